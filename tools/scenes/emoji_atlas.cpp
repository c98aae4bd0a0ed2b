// EmojiAtlas: reading the vector art set and drawing its things with librsvg into cairo.
#include "emoji_atlas.hpp"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace frostlark::scenes {

namespace {

// Pixels a unit of the drawing's box at which the reference pictures are drawn: 256 pixels
// for the set's 32-unit box, sharper than any size a thing is shown at.
constexpr double kReferenceScale = 8;
// Alpha at or below which a pixel counts as empty when a picture is cropped.
constexpr unsigned kEmptyAlpha = 6;

// Turns an icon set of SVG fragments into cropped pictures of single codepoints. open() comes
// first and fills one table of drawings by name and one of names by codepoint. load() ties a
// codepoint to its drawing, renders it once at the reference scale and keeps the crop and the box
// of its visible part. document() and draw() work only for a codepoint that load() has accepted;
// draw() renders the text document() builds, with its colours rewritten if asked.
std::string keyOf(char32_t c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%x", static_cast<unsigned>(c));
    return buf;
}

// This spelling is for error messages only; the lookups use keyOf(), which has lower-case digits
// and no padding: a9 there, U+00A9 here.
std::string hexOf(char32_t c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
    return buf;
}

bool fileRead(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

// The -1 for any other character is what ends the digit count in svgRecolour().
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The part of `p` whose alpha is above kEmptyAlpha, and where it starts.
Picture cropVisible(const Picture& p, int& left, int& top) {
    // The bounds start inside out, so the first visible pixel sets all four, and x1 still at -1
    // afterwards means that there was none.
    int x0 = p.width, y0 = p.height, x1 = -1, y1 = -1;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            if ((p.pixels[static_cast<size_t>(y) * p.width + x] >> 24) > kEmptyAlpha) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
    }
    Picture crop;
    left = x0;
    top = y0;
    // For a picture with nothing visible, left and top are just its width and height and mean no
    // position. load() recognises the case by the crop's zero width.
    if (x1 < 0) return crop;
    crop.width = x1 - x0 + 1;
    crop.height = y1 - y0 + 1;
    crop.pixels.resize(static_cast<size_t>(crop.width) * crop.height);
    for (int y = 0; y < crop.height; ++y) {
        for (int x = 0; x < crop.width; ++x) {
            std::uint32_t q = p.pixels[static_cast<size_t>(y + y0) * p.width + x + x0];
            // Faint pixels inside the box are cleared by the same limit that kept them from
            // widening it.
            if ((q >> 24) <= kEmptyAlpha) q = 0;
            crop.pixels[static_cast<size_t>(y) * crop.width + x] = q;
        }
    }
    return crop;
}

// Renders `svg` into `cr`'s current user space, its box mapped onto (0, 0, width, height).
bool svgRender(cairo_t* cr, const std::string& svg, double width, double height) {
    // GLib wants the error pointer to be null before a call that may set it.
    GError* err = nullptr;
    RsvgHandle* h =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &err);
    if (!h) {
        if (err) g_error_free(err);
        return false;
    }
    const RsvgRectangle viewport{0, 0, width, height};
    const bool ok = rsvg_handle_render_document(h, cr, &viewport, &err);
    // The reason is dropped here, and the caller learns only that the rendering failed.
    if (err) g_error_free(err);
    g_object_unref(h);
    return ok;
}

}  // namespace

// Fills the tables as it reads, so a failure part way leaves in them what came before. The atlas
// is ready only when this returns true.
bool EmojiAtlas::open(const std::string& setDir, std::string& error) {
    dir_ = setDir;
    const std::string iconsPath = setDir + "/icons.json", charsPath = setDir + "/chars.json";
    std::string text;
    if (!fileRead(iconsPath, text)) {
        error = iconsPath + ": cannot read the art set (scripts/bootstrap installs it)";
        return false;
    }
    // With the last argument false, broken JSON gives a discarded value instead of an exception,
    // and it is turned into an error message below.
    const nlohmann::json icons = nlohmann::json::parse(text, nullptr, false);
    if (icons.is_discarded() || !icons.is_object() || !icons.contains("icons") ||
        !icons["icons"].is_object()) {
        error = iconsPath + ": not an icon set (no \"icons\" table)";
        return false;
    }
    // The size for drawings that give none of their own, with 16 where the set gives none either.
    const double width = icons.value("width", 16.0), height = icons.value("height", 16.0);
    for (const auto& [name, icon] : icons["icons"].items()) {
        if (!icon.is_object() || !icon.contains("body") || !icon["body"].is_string()) {
            error = iconsPath + ": drawing \"" + name + "\" has no body";
            return false;
        }
        Drawing d;
        d.body = icon["body"].get<std::string>();
        d.width = icon.value("width", width);
        d.height = icon.value("height", height);
        drawings_.emplace(name, std::move(d));
    }
    // Another name for a drawing, perhaps mirrored.
    if (icons.contains("aliases") && icons["aliases"].is_object()) {
        for (const auto& [name, alias] : icons["aliases"].items()) {
            const std::string parent = alias.value("parent", "");
            const auto it = drawings_.find(parent);
            // An alias whose parent is not in the table is passed over without an error. Aliases
            // added earlier in this loop can be parents too.
            if (it == drawings_.end()) continue;
            Drawing d = it->second;
            // The two flags cancel out: a flipped alias of a drawing that is already mirrored is
            // the plain drawing again.
            d.mirrored = alias.value("hFlip", false) != d.mirrored;
            drawings_.emplace(name, std::move(d));
        }
    }
    if (!fileRead(charsPath, text)) {
        error = charsPath + ": cannot read the art set's codepoint table";
        return false;
    }
    const nlohmann::json chars = nlohmann::json::parse(text, nullptr, false);
    if (chars.is_discarded() || !chars.is_object()) {
        error = charsPath + ": not a table of codepoints";
        return false;
    }
    for (const auto& [key, name] : chars.items()) {
        if (name.is_string()) names_.emplace(key, name.get<std::string>());
    }
    return true;
}

bool EmojiAtlas::load(char32_t codepoint, std::string& error) {
    if (has(codepoint)) return true;
    auto name = names_.find(keyOf(codepoint));
    // Some keys carry the emoji variation selector, so for U+2764 the table is asked for "2764"
    // and then for "2764-fe0f".
    if (name == names_.end()) name = names_.find(keyOf(codepoint) + "-fe0f");
    const auto drawing = name == names_.end() ? drawings_.end() : drawings_.find(name->second);
    if (drawing == drawings_.end()) {
        error = dir_ + ": the art set has no drawing for " + hexOf(codepoint);
        return false;
    }
    // This has to be set before the rendering, as document() looks the drawing up here. It is
    // taken out again if nothing can be drawn. The pointer leads into drawings_, whose entries
    // must therefore stay.
    loaded_[codepoint] = &drawing->second;
    const Drawing& d = drawing->second;
    Picture full;
    // Rounding up keeps the last part-pixel of a box of fractional size; 32 units give exactly
    // 256.
    full.width = static_cast<int>(std::ceil(d.width * kReferenceScale));
    full.height = static_cast<int>(std::ceil(d.height * kReferenceScale));
    full.pixels.assign(static_cast<size_t>(full.width) * full.height, 0);
    cairo_surface_t* s = full.surface();
    cairo_t* cr = cairo_create(s);
    cairo_scale(cr, kReferenceScale, kReferenceScale);
    const bool ok = svgRender(cr, document(codepoint), d.width, d.height);
    cairo_destroy(cr);
    // The crop below reads full.pixels directly, so cairo must have finished writing to them.
    cairo_surface_flush(s);
    cairo_surface_destroy(s);
    int left = 0, top = 0;
    Picture crop = cropVisible(full, left, top);
    if (!ok || crop.width == 0) {
        error = dir_ + ": the drawing \"" + name->second + "\" of " + hexOf(codepoint) +
                " cannot be drawn or is empty";
        loaded_.erase(codepoint);
        return false;
    }
    pictures_.emplace(codepoint, std::move(crop));
    // Back from reference pixels to units of the drawing, the ones draw() works in: a crop that
    // starts 40 pixels in has its box at 5.
    boxes_[codepoint] = {left / kReferenceScale, top / kReferenceScale,
                         pictures_.at(codepoint).width / kReferenceScale,
                         pictures_.at(codepoint).height / kReferenceScale};
    return true;
}

std::string EmojiAtlas::document(char32_t codepoint, const ColourMap& colours) const {
    const Drawing& d = *loaded_.at(codepoint);
    char head[256];
    std::snprintf(head, sizeof head,
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" "
                  "xmlns:xlink=\"http://www.w3.org/1999/xlink\" viewBox=\"0 0 %g %g\" "
                  "width=\"%g\" height=\"%g\">",
                  d.width, d.height, d.width, d.height);
    std::string svg = head;
    if (d.mirrored) {
        char flip[96];
        // The scaling acts first and turns x into -x, then the shift brings it back into the box:
        // in a width of 32, x = 5 lands on 27.
        std::snprintf(flip, sizeof flip, "<g transform=\"translate(%g 0) scale(-1 1)\">", d.width);
        svg += flip;
    }
    // With an empty colour function the body goes in unchanged.
    svg += colours ? svgRecolour(d.body, colours) : d.body;
    if (d.mirrored) svg += "</g>";
    svg += "</svg>";
    return svg;
}

Picture EmojiAtlas::draw(char32_t codepoint, const VectorLook& look,
                         const ColourMap& colours) const {
    const Drawing& d = *loaded_.at(codepoint);
    const Box& box = boxes_.at(codepoint);
    // A positive canvas asks for a square picture of that size, with the thing upright and not
    // cropped. Otherwise the thing is turned by the angle, sized by its longer side and cropped.
    const double angle = look.canvas > 0 ? 0.0 : look.angle;
    const double c = std::fabs(std::cos(angle)), s = std::fabs(std::sin(angle));
    // The box that holds the turned rectangle: 20 by 10 at a quarter turn becomes 10 by 20.
    const double bw = box.w * c + box.h * s, bh = box.w * s + box.h * c;
    const int pad = 10;
    double scale = look.longSide / std::max(bw, bh);
    // Leaves 6 pixels free on each side: on a canvas of 64 the longer side gets 52.
    if (look.canvas > 0) scale = (look.canvas - 2.0 * 6) / std::max(bw, bh);
    const int w = look.canvas > 0 ? look.canvas : static_cast<int>(std::ceil(bw * scale)) + 2 * pad;
    const int h = look.canvas > 0 ? look.canvas : static_cast<int>(std::ceil(bh * scale)) + 2 * pad;
    Picture out;
    out.width = w;
    out.height = h;
    out.pixels.assign(static_cast<size_t>(w) * h, 0);
    cairo_surface_t* surface = out.surface();
    cairo_t* cr = cairo_create(surface);
    cairo_save(cr);
    // Cairo applies the last of these first: the middle of the visible box goes to the origin, is
    // scaled and turned about it, and then moves to the middle of the picture.
    cairo_translate(cr, w / 2.0, h / 2.0);
    cairo_rotate(cr, angle);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -(box.x + box.w / 2), -(box.y + box.h / 2));
    svgRender(cr, document(codepoint, colours), d.width, d.height);
    // Back to plain pixels, so the shade below runs straight down the picture however the thing is
    // turned.
    cairo_restore(cr);
    if (look.shade > 0) {
        // The light of the scene falls from above: the lower part of the thing, as it lies,
        // is in its own shade, the top catches a little light.
        const double top = h / 2.0 - bh * scale / 2, bottom = h / 2.0 + bh * scale / 2;
        cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, bottom);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.97, 0.9, 0.10 * look.shade);
        // The light has faded to nothing at 45 % of the height, and from there the dark grows to
        // the bottom, where it reaches 34 % at a shade of 1.
        cairo_pattern_add_color_stop_rgba(g, 0.45, 1, 0.97, 0.9, 0);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.08, 0.06, 0.18, 0.34 * look.shade);
        // ATOP paints only where something is already drawn and keeps its alpha, so the empty
        // background stays empty.
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    // A canvas keeps its margin, so all pictures asked for with the same canvas have the same
    // size.
    if (look.canvas > 0) return out;
    int left = 0, top = 0;
    return cropVisible(out, left, top);
}

std::string svgRecolour(const std::string& svg, const ColourMap& colours) {
    std::string out;
    out.reserve(svg.size());
    for (size_t i = 0; i < svg.size();) {
        // A colour is '#' and 3 or 6 hex digits inside an attribute's quotes.
        if (svg[i] == '#' && i > 0 && svg[i - 1] == '"') {
            size_t n = 0;
            while (i + 1 + n < svg.size() && hexDigit(svg[i + 1 + n]) >= 0) ++n;
            // The closing quote must follow at once, so values with another number of digits, or
            // with other text after them, are copied as they are.
            if ((n == 3 || n == 6) && i + 1 + n < svg.size() && svg[i + 1 + n] == '"') {
                double ch[3];
                for (int k = 0; k < 3; ++k) {
                    // One digit times 17 is the same as writing it twice: 8 gives 136, which is
                    // 0x88, and f gives 255.
                    const int v =
                        n == 3 ? hexDigit(svg[i + 1 + k]) * 17
                               : hexDigit(svg[i + 1 + 2 * k]) * 16 + hexDigit(svg[i + 2 + 2 * k]);
                    ch[k] = v / 255.0;
                }
                // The function changes the three channels in place. It may push them out of 0-1,
                // so they are clamped before being written, with six digits whatever the input
                // had.
                colours(ch[0], ch[1], ch[2]);
                char buf[8];
                std::snprintf(
                    buf, sizeof buf, "#%02x%02x%02x",
                    static_cast<unsigned>(std::lround(std::clamp(ch[0], 0.0, 1.0) * 255)),
                    static_cast<unsigned>(std::lround(std::clamp(ch[1], 0.0, 1.0) * 255)),
                    static_cast<unsigned>(std::lround(std::clamp(ch[2], 0.0, 1.0) * 255)));
                out += buf;
                // Steps past '#' and the digits to the closing quote, which the next round copies.
                i += 1 + n;
                continue;
            }
        }
        out += svg[i++];
    }
    return out;
}

std::vector<char32_t> codepointsOf(const std::string& utf8) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        char32_t cp = 0;
        int extra = 0;
        if (c < 0x80) {
            cp = c;
        } else if ((c >> 5) == 6) {
            cp = c & 0x1F;
            extra = 1;
        } else if ((c >> 4) == 14) {
            cp = c & 0x0F;
            extra = 2;
        } else {
            cp = c & 0x07;
            extra = 3;
        }
        ++i;
        // Text that ends in the middle of a character stops the loop, and what was gathered so far
        // is used.
        for (int k = 0; k < extra && i < utf8.size(); ++k, ++i) {
            // Each following byte adds its low six bits: E2 9D A4 gives 2, then 0x1D and 0x24,
            // together 0x2764.
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3F);
        }
        // Variation selectors, joiners and spaces are no drawings of their own, so a joined
        // sequence comes back as its separate parts.
        if (cp == 0xFE0F || cp == 0xFE0E || cp == ' ' || cp == 0x200D) continue;
        out.push_back(cp);
    }
    return out;
}

}  // namespace frostlark::scenes
