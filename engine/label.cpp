// label.cpp: TrueType labels: layout from real font metrics (lines, word wrap, alignment,
// outline), and one cached texture of the whole label rasterised at the window's pixel scale.
#include "engine/label.h"

#include <algorithm>  // max, clamp
#include <cmath>      // lround, ceil
#include <vector>

#include "engine/assets.h"        // Assets::fonts, resolve
#include "engine/engine.h"        // Engine::current()
#include "engine/draw_context.h"  // Texture, Image, DrawContext
#include "engine/sdl_text.h"      // TextFonts: metrics and line coverage

namespace engine {

namespace {

// One laid-out line: its text and the top-left of its glyph box (outline excluded), in
// design units from the label's top-left corner (y down).
struct Line {
    std::string text;
    float x = 0;
    float top = 0;
    float width = 0;  // measured at the design size
};

// Bytes in the UTF-8 sequence that starts with byte c (1 for stray continuation bytes).
size_t utf8Length(unsigned char c) {
    if (c >= 0xF0) return 4;
    if (c >= 0xE0) return 3;
    if (c >= 0xC0) return 2;
    return 1;
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> out;
    std::string cur;
    for (char ch : text) {
        if (ch == '\n') {
            out.push_back(cur);
            cur.clear();
        } else if (ch != '\r') {
            cur.push_back(ch);
        }
    }
    out.push_back(cur);
    return out;
}

// Premultiplied-alpha float canvas the label's layers are composed on.
struct Canvas {
    int w, h;
    std::vector<float> px;  // r g b a, premultiplied, 0..1
    Canvas(int width, int height) : w(width), h(height), px(static_cast<size_t>(w) * h * 4, 0) {}

    // Composes coverage cov at (ox, oy) in colour c over what is there.
    void over(const Coverage& cov, int ox, int oy, Color4 c) {
        const float cr = c.r / 255.0f, cg = c.g / 255.0f, cb = c.b / 255.0f, ca = c.a / 255.0f;
        for (int y = 0; y < cov.height; ++y) {
            const int ty = oy + y;
            if (ty < 0 || ty >= h) continue;
            for (int x = 0; x < cov.width; ++x) {
                const int tx = ox + x;
                if (tx < 0 || tx >= w) continue;
                const float a = cov.alpha[static_cast<size_t>(y) * cov.width + x] / 255.0f * ca;
                if (a <= 0) continue;
                float* d = &px[(static_cast<size_t>(ty) * w + tx) * 4];
                d[0] = cr * a + d[0] * (1 - a);
                d[1] = cg * a + d[1] * (1 - a);
                d[2] = cb * a + d[2] * (1 - a);
                d[3] = a + d[3] * (1 - a);
            }
        }
    }

    Image toImage() const {
        Image img;
        img.width = w;
        img.height = h;
        img.rgba.resize(static_cast<size_t>(w) * h * 4);
        for (size_t i = 0; i < static_cast<size_t>(w) * h; ++i) {
            const float a = px[i * 4 + 3];
            auto chan = [&](float v) {
                return static_cast<uint8_t>(std::clamp(a > 0 ? v / a : 0.0f, 0.0f, 1.0f) * 255 +
                                            0.5f);
            };
            img.rgba[i * 4] = chan(px[i * 4]);
            img.rgba[i * 4 + 1] = chan(px[i * 4 + 1]);
            img.rgba[i * 4 + 2] = chan(px[i * 4 + 2]);
            img.rgba[i * 4 + 3] = static_cast<uint8_t>(std::clamp(a, 0.0f, 1.0f) * 255 + 0.5f);
        }
        return img;
    }
};

}  // namespace

struct Label::Impl {
    bool bold = false;
    int outline = 0;  // design units
    Color4 outlineColor{0, 0, 0, 255};
    bool shadow = false;
    Color4 shadowColor{0, 0, 0, 255};
    Size shadowOffset;
    std::vector<Line> lines;
    bool fontOk = false;
    std::shared_ptr<Texture> texture;
    float rasterScale = 0;
    bool rasterDirty = true;
};

Label::Label() : impl_(std::make_unique<Impl>()) {
    setAnchorPoint({0.5f, 0.5f});
}

Label::~Label() = default;

std::unique_ptr<Label> Label::createWithTTF(const std::string& text, const std::string& fontFile,
                                            float pointSize, Size dimensions, HAlign h, VAlign v) {
    auto label = std::make_unique<Label>();
    label->text_ = text;
    label->font_ = fontFile;
    label->pointSize_ = pointSize;
    label->dimensions_ = dimensions;
    label->halign_ = h;
    label->valign_ = v;
    label->relayout();
    return label;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    relayout();
}

void Label::setTextColor(Color4 c) {
    if (c == textColor_) return;
    textColor_ = c;
    impl_->rasterDirty = true;
}

void Label::enableOutline(Color4 c, int width) {
    impl_->outlineColor = c;
    impl_->outline = std::max(0, width);
    relayout();
}

void Label::enableShadow(Color4 c, Size offset) {
    impl_->shadow = true;
    impl_->shadowColor = c;
    impl_->shadowOffset = offset;
    impl_->rasterDirty = true;
}

void Label::enableBold() {
    if (impl_->bold) return;
    impl_->bold = true;
    relayout();
}

bool Label::isBold() const {
    return impl_->bold;
}

int Label::outlineWidth() const {
    return impl_->outline;
}

Color4 Label::outlineColor() const {
    return impl_->outlineColor;
}

const Texture* Label::texture() const {
    return impl_->texture.get();
}

namespace {

// Greedy word wrap of one paragraph to maxWidth pixels; words wider than a line are broken
// between characters.
std::vector<std::string> wrapParagraph(TextFonts& fonts, TextFonts::Face* face,
                                       const std::string& para, float maxWidth) {
    std::vector<std::string> out;
    std::vector<std::string> words;
    {
        std::string w;
        for (char ch : para) {
            if (ch == ' ') {
                words.push_back(w);
                w.clear();
            } else {
                w.push_back(ch);
            }
        }
        words.push_back(w);
    }
    auto fits = [&](const std::string& s) { return fonts.lineWidth(face, s) <= maxWidth; };
    std::string cur;
    bool curEmpty = true;
    for (const std::string& word : words) {
        std::string candidate = curEmpty ? word : cur + " " + word;
        if (fits(candidate)) {
            cur = std::move(candidate);
            curEmpty = false;
            continue;
        }
        if (!curEmpty) out.push_back(cur);
        cur.clear();
        curEmpty = true;
        if (fits(word)) {
            cur = word;
            curEmpty = false;
            continue;
        }
        // Break the long word into pieces that fit (at least one character each).
        std::string piece;
        for (size_t i = 0; i < word.size();) {
            const size_t n =
                std::min(utf8Length(static_cast<unsigned char>(word[i])), word.size() - i);
            std::string next = piece + word.substr(i, n);
            if (!piece.empty() && !fits(next)) {
                out.push_back(piece);
                piece = word.substr(i, n);
            } else {
                piece = std::move(next);
            }
            i += n;
        }
        cur = piece;
        curEmpty = piece.empty();
    }
    out.push_back(cur);
    return out;
}

int pixelsFor(float points) {
    return std::max(1, static_cast<int>(std::lround(points)));
}

}  // namespace

void Label::relayout() {
    impl_->rasterDirty = true;
    impl_->lines.clear();
    Assets& assets = Engine::current().assets();
    TextFonts& fonts = assets.fonts();
    TextFonts::Face* face = fonts.face(assets.resolve(font_), pixelsFor(pointSize_), impl_->bold);
    impl_->fontOk = face != nullptr;
    if (!face) {
        setContentSize({0, 0});
        return;
    }
    const float o = static_cast<float>(impl_->outline);
    const float skip = static_cast<float>(fonts.lineSkip(face));

    std::vector<std::string> texts;
    if (!text_.empty()) {
        for (const std::string& para : splitLines(text_)) {
            if (dimensions_.width > 0) {
                for (std::string& l : wrapParagraph(fonts, face, para, dimensions_.width - 2 * o))
                    texts.push_back(std::move(l));
            } else {
                texts.push_back(para);
            }
        }
    }
    std::vector<float> widths;
    float widest = 0;
    for (const std::string& t : texts) {
        widths.push_back(static_cast<float>(fonts.lineWidth(face, t)));
        widest = std::max(widest, widths.back());
    }
    const float blockH = skip * static_cast<float>(texts.size());
    const float textW = texts.empty() ? 0 : widest + 2 * o;
    const float textH = texts.empty() ? 0 : blockH + 2 * o;
    const float cw = dimensions_.width > 0 ? dimensions_.width : textW;
    const float ch = dimensions_.height > 0 ? dimensions_.height : textH;
    setContentSize({cw, ch});

    float top = o;
    if (valign_ == VAlign::Center) top = (ch - blockH) / 2;
    if (valign_ == VAlign::Bottom) top = ch - blockH - o;
    for (size_t i = 0; i < texts.size(); ++i) {
        float x = o;
        if (halign_ == HAlign::Center) x = (cw - widths[i]) / 2;
        if (halign_ == HAlign::Right) x = cw - widths[i] - o;
        impl_->lines.push_back({texts[i], x, top + skip * static_cast<float>(i), widths[i]});
    }
}

void Label::draw(DrawContext& ctx, const Affine& nodeToWorld) {
    if (!impl_->fontOk || impl_->lines.empty()) return;
    const Size size = contentSize();
    if (size.width <= 0 || size.height <= 0) return;
    float s = std::max(ctx.scale().x, ctx.scale().y);
    if (!(s > 0)) s = 1;
    if (impl_->rasterDirty || s != impl_->rasterScale) {
        impl_->rasterDirty = false;
        impl_->rasterScale = s;
        impl_->texture.reset();
        Assets& assets = Engine::current().assets();
        TextFonts& fonts = assets.fonts();
        TextFonts::Face* face =
            fonts.face(assets.resolve(font_), pixelsFor(pointSize_ * s), impl_->bold);
        if (!face) return;
        const int op = impl_->outline > 0 ? std::max(1, pixelsFor(impl_->outline * s)) : 0;
        const int shx = static_cast<int>(std::lround(impl_->shadowOffset.width * s));
        const int shy = static_cast<int>(std::lround(-impl_->shadowOffset.height * s));
        // Glyphs at the larger size do not scale exactly with it: a line may come out a little
        // wider than its measured width times s. Each line keeps its alignment within its
        // measured box, and where one sticks out the canvas grows to hold it; the whole canvas
        // is then drawn into the content box, a squeeze of a few per cent instead of a cut-off
        // last glyph.
        struct Placed {
            const Line* line;
            Coverage fill, outline;
            float x;
        };
        std::vector<Placed> placed;
        const float boxW = size.width * s;
        float minX = 0, maxX = boxW;
        for (const Line& line : impl_->lines) {
            if (line.text.empty()) continue;
            Placed p{&line, fonts.renderLine(face, line.text, 0), {}, 0};
            if (op > 0) p.outline = fonts.renderLine(face, line.text, op);
            const float x0 = line.x * s, x1 = (line.x + line.width) * s;
            const auto rw = static_cast<float>(p.fill.width);
            p.x = halign_ == HAlign::Left    ? x0
                  : halign_ == HAlign::Right ? x1 - rw
                                             : (x0 + x1 - rw) / 2;
            minX = std::min(minX, p.x - static_cast<float>(op));
            maxX = std::max(maxX, p.x + rw + static_cast<float>(op));
            placed.push_back(std::move(p));
        }
        // Rounding of the outline's pixels is no reason to squeeze.
        if (minX > -0.5f) minX = 0;
        if (maxX < boxW + 0.5f) maxX = boxW;
        const int w = std::clamp(static_cast<int>(std::ceil(maxX - minX)), 1, 8192);
        const int h = std::clamp(static_cast<int>(std::ceil(size.height * s)), 1, 8192);
        Canvas canvas(w, h);
        for (const Placed& p : placed) {
            const int fx = static_cast<int>(std::lround(p.x - minX));
            const int fy = static_cast<int>(std::lround(p.line->top * s));
            if (impl_->shadow) {
                if (op > 0) {
                    canvas.over(p.outline, fx - op + shx, fy - op + shy, impl_->shadowColor);
                } else {
                    canvas.over(p.fill, fx + shx, fy + shy, impl_->shadowColor);
                }
            }
            if (op > 0) canvas.over(p.outline, fx - op, fy - op, impl_->outlineColor);
            canvas.over(p.fill, fx, fy, textColor_);
        }
        impl_->texture = std::make_shared<Texture>(canvas.toImage());
    }
    if (!impl_->texture) return;
    const Color3 tint = color();
    ctx.drawQuad(impl_->texture.get(), nodeToWorld, {0, 0, size.width, size.height}, {0, 0, 1, 1},
                 {tint.r, tint.g, tint.b, opacity()});
}

}  // namespace engine
