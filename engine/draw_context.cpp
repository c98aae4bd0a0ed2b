// draw_context.cpp: the draw context that maps design units to window pixels, keeps the
// frame's triangles and clip changes, and hands them over.
#include "engine/draw_context.h"

#include <algorithm>  // min/max for clip intersection
#include <cmath>      // abs of the clip extent

namespace engine {

namespace {

// A picture with a half-size copy is drawn from the copy where it shows at more than a
// quarter of its size and at most half of it (a hair over, for rounding): there the copy is
// drawn at its own size or shrunk less than 2:1. At half size linear filtering of the whole
// picture gives the copy's pixels exactly, so zooming in past it shows no step. Smaller than
// a quarter both would be shrunk past 2:1, filtering skips pixels of either, and the whole
// picture is drawn as it always was.
constexpr float kHalfSizeFrom = 0.25f * (1.0f + 1e-4f);
constexpr float kHalfSizeTo = 0.5f * (1.0f + 1e-4f);

}  // namespace

DrawContext::DrawContext(Renderer* renderer, Vec2 scale, Size window, FrameStorage* storage)
    : renderer_(renderer),
      scale_(scale),
      window_(window),
      vertices_(storage ? storage->vertices : own_.vertices),
      commands_(storage ? storage->commands : own_.commands),
      clips_(storage ? storage->clips : own_.clips) {
    vertices_.clear();
    commands_.clear();
    clips_.clear();
}

DrawContext::~DrawContext() {
    flush();
}

Vec2 DrawContext::toWindow(Vec2 world) const {
    return {world.x * scale_.x, window_.height - world.y * scale_.y};
}

namespace {

// True when the clip on top of the stack leaves nothing to draw.
bool clipIsEmpty(const std::vector<Rect>& clips) {
    return !clips.empty() && (clips.back().size.width <= 0 || clips.back().size.height <= 0);
}

}  // namespace

bool DrawContext::hidden(float x0, float x1, float y0, float y1) const {
    if (!(x1 > x0) || !(y1 > y0)) return true;  // no area (or not a number)
    float vx0 = 0, vy0 = 0, vx1 = window_.width, vy1 = window_.height;
    if (!clips_.empty()) {
        const Rect& c = clips_.back();
        vx0 = std::max(vx0, c.minX());
        vy0 = std::max(vy0, c.minY());
        vx1 = std::min(vx1, c.maxX());
        vy1 = std::min(vy1, c.maxY());
    }
    return x1 <= vx0 || x0 >= vx1 || y1 <= vy0 || y0 >= vy1;
}

bool DrawContext::hidden(std::initializer_list<Vec2> corners) const {
    const Vec2 first = *corners.begin();
    float x0 = first.x, x1 = first.x, y0 = first.y, y1 = first.y;
    for (const Vec2 p : corners) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return hidden(x0, x1, y0, y1);
}

void DrawContext::leaveOut(Texture* texture) {
    if (!texture || !renderer_) return;
    if (texture->decodePending()) {
        if (decodeBudget_ == 0) {
            ++deferred_;
            return;
        }
        if (decodeBudget_ > 0) --decodeBudget_;
    }
    renderer_->prepare(*texture);
}

void DrawContext::drawQuad(Texture* texture, const Affine& nodeToWorld, Rect rect, Rect uvRect,
                           Color4 colour, Blend blend) {
    if (colour.a == 0 || clipIsEmpty(clips_)) return;
    const Vec2 bl = toWindow(nodeToWorld.apply({rect.minX(), rect.minY()}));
    const Vec2 br = toWindow(nodeToWorld.apply({rect.maxX(), rect.minY()}));
    const Vec2 tr = toWindow(nodeToWorld.apply({rect.maxX(), rect.maxY()}));
    const Vec2 tl = toWindow(nodeToWorld.apply({rect.minX(), rect.maxY()}));
    if (hidden({bl, br, tr, tl})) {
        ++culled_;
        leaveOut(texture);
        return;
    }
    if (Texture* half = texture ? texture->halfSize() : nullptr) {
        // Shown at a quarter to half its size: the half-size copy draws the same from a
        // quarter of the pixels. The whole picture is still made ready, so zooming in past
        // half size waits for no upload.
        const float across = bl.distance(br) / (texture->width() * std::abs(uvRect.size.width));
        const float down = bl.distance(tl) / (texture->height() * std::abs(uvRect.size.height));
        if (std::max(across, down) <= kHalfSizeTo && std::min(across, down) > kHalfSizeFrom) {
            if (renderer_) renderer_->prepare(*texture);
            texture = half;
        }
    }
    const size_t at = vertices_.size();
    drawCommand(texture, blend, at).count += 6;
    // uv origin is the picture's top-left: node-space top (maxY) is uv minY.
    const Vec2 uvBl{uvRect.minX(), uvRect.maxY()}, uvBr{uvRect.maxX(), uvRect.maxY()};
    const Vec2 uvTr{uvRect.maxX(), uvRect.minY()}, uvTl{uvRect.minX(), uvRect.minY()};
    vertices_.resize(at + 6);
    Vertex* v = vertices_.data() + at;
    v[0] = {bl, colour, uvBl};
    v[1] = {br, colour, uvBr};
    v[2] = {tr, colour, uvTr};
    v[3] = v[0];
    v[4] = v[2];
    v[5] = {tl, colour, uvTl};
}

DrawCommand& DrawContext::drawCommand(Texture* texture, Blend blend, size_t first) {
    if (commands_.empty() || commands_.back().setsClip || commands_.back().texture != texture ||
        commands_.back().blend != blend) {
        DrawCommand c;
        c.texture = texture;
        c.blend = blend;
        c.first = first;
        commands_.push_back(c);
    }
    return commands_.back();
}

void DrawContext::drawTriangles(Texture* texture, const std::vector<Vertex>& worldVertices,
                                Blend blend) {
    const size_t n = worldVertices.size() - worldVertices.size() % 3;
    if (n == 0 || clipIsEmpty(clips_)) return;
    // Mapped straight into the frame; a triangle wholly outside the window or the clip is
    // written over by the next one (a snowfall wider than the screen sends its flakes
    // beyond the edges no further).
    const size_t at = vertices_.size();
    vertices_.resize(at + n);
    Vertex* out = vertices_.data() + at;
    size_t kept = 0;
    for (size_t i = 0; i < n; i += 3) {
        Vertex* t = out + kept;
        for (size_t k = 0; k < 3; ++k) {
            const Vertex& v = worldVertices[i + k];
            t[k] = {toWindow(v.position), v.color, v.uv};
        }
        if (hidden({t[0].position, t[1].position, t[2].position})) {
            ++culled_;
            continue;
        }
        kept += 3;
    }
    vertices_.resize(at + kept);
    if (kept == 0) {
        leaveOut(texture);
        return;
    }
    drawCommand(texture, blend, at).count += kept;
}

void DrawContext::pushClip(Rect world) {
    // World rect -> window pixels (origin top-left), then intersect with the current clip.
    const float x0 = world.minX() * scale_.x, x1 = world.maxX() * scale_.x;
    const float y0 = window_.height - world.maxY() * scale_.y;
    const float y1 = window_.height - world.minY() * scale_.y;
    Rect px{std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
    if (!clips_.empty()) {
        const Rect& top = clips_.back();
        const float ix0 = std::max(px.minX(), top.minX()), ix1 = std::min(px.maxX(), top.maxX());
        const float iy0 = std::max(px.minY(), top.minY()), iy1 = std::min(px.maxY(), top.maxY());
        px = {ix0, iy0, std::max(0.0f, ix1 - ix0), std::max(0.0f, iy1 - iy0)};
    }
    clips_.push_back(px);
    DrawCommand c;
    c.setsClip = true;
    c.clip = px;
    commands_.push_back(c);
}

void DrawContext::popClip() {
    if (clips_.empty()) return;
    clips_.pop_back();
    DrawCommand c;
    c.setsClip = true;
    if (!clips_.empty()) c.clip = clips_.back();
    commands_.push_back(c);
}

void DrawContext::flush() {
    if (commands_.empty()) return;
    if (renderer_) {
        std::vector<Texture*> pending;
        for (const DrawCommand& c : commands_)
            if (c.texture && c.texture->decodePending()) pending.push_back(c.texture);
        if (!pending.empty()) decodeTogether(pending);
        for (const DrawCommand& c : commands_) {
            if (c.setsClip) {
                renderer_->setClip(c.clip);
            } else if (c.count > 0) {
                renderer_->drawTriangles(c.texture, vertices_.data() + c.first,
                                         static_cast<int>(c.count), c.blend);
                ++drawCalls_;
            }
        }
    }
    commands_.clear();
    vertices_.clear();
}

}  // namespace engine
