// progress.cpp: a sprite shown partly: a bar growing from its midpoint, or a clockwise radial
// sweep from 12 o'clock drawn as a triangle fan clipped to the picture's rectangle.
#include "engine/progress.h"

#include <algorithm>  // clamp
#include <cmath>      // sin, cos, atan2
#include <numbers>    // pi
#include <vector>

#include "engine/draw_context.h"  // DrawContext, Vertex

namespace engine {

ProgressSprite::ProgressSprite() = default;

std::unique_ptr<ProgressSprite> ProgressSprite::create(const std::string& picture, Kind kind) {
    auto p = std::make_unique<ProgressSprite>();
    p->kind_ = kind;
    p->setPicture(picture);
    return p;
}

void ProgressSprite::setPercentage(float p) {
    percentage_ = std::isnan(p) ? 0.0f : std::clamp(p, 0.0f, 100.0f);
}

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

// Where the ray from c in direction d leaves the rectangle (0, 0, w, h); c lies inside.
Vec2 rayExit(Vec2 c, Vec2 d, float w, float h) {
    float t = 1e30f;
    if (d.x > 1e-6f) t = std::min(t, (w - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -c.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (h - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -c.y / d.y);
    if (t > 1e29f) t = 0;
    return c + d * t;
}

// Clockwise angle from 12 o'clock of the vector v, in 0..2pi.
float clockAngle(Vec2 v) {
    float a = std::atan2(v.x, v.y);
    if (a < 0) a += kTwoPi;
    return a;
}

}  // namespace

void ProgressSprite::draw(DrawContext& ctx, const Affine& nodeToWorld) {
    const std::shared_ptr<Texture>& tex = texture();
    if (!tex || percentage_ <= 0) return;
    const Size s = contentSize();
    const Color3 tint = color();
    const Color4 colour{tint.r, tint.g, tint.b, opacity()};
    const float alpha = percentage_ / 100.0f;

    if (kind_ == Kind::Bar) {
        // Per axis: with rate 1 the shown span is alpha long and grows from the midpoint;
        // with rate 0 the axis is shown whole.
        const float ox = (1 - rate_.x) + rate_.x * alpha;
        const float oy = (1 - rate_.y) + rate_.y * alpha;
        const float minX = midpoint_.x * (1 - ox), minY = midpoint_.y * (1 - oy);
        const float maxX = minX + ox, maxY = minY + oy;
        ctx.drawQuad(
            tex.get(), nodeToWorld,
            {minX * s.width, minY * s.height, (maxX - minX) * s.width, (maxY - minY) * s.height},
            {minX, 1 - maxY, maxX - minX, maxY - minY}, colour);
        return;
    }

    // Radial: a fan about the midpoint through the rectangle's boundary, from 12 o'clock
    // clockwise to alpha of a full turn, passing the corners on the way.
    const Vec2 c{std::clamp(midpoint_.x, 0.0f, 1.0f) * s.width,
                 std::clamp(midpoint_.y, 0.0f, 1.0f) * s.height};
    const float end = alpha * kTwoPi;
    std::vector<Vec2> rim;
    rim.push_back(rayExit(c, {0, 1}, s.width, s.height));
    const Vec2 corners[4] = {{s.width, s.height}, {s.width, 0}, {0, 0}, {0, s.height}};
    for (const Vec2& k : corners) {
        const float a = clockAngle(k - c);
        if (a > 0 && a < end) rim.push_back(k);
    }
    rim.push_back(rayExit(c, {std::sin(end), std::cos(end)}, s.width, s.height));

    auto vertex = [&](Vec2 p) {
        const float u = s.width > 0 ? std::clamp(p.x / s.width, 0.0f, 1.0f) : 0;
        const float v = s.height > 0 ? std::clamp(1 - p.y / s.height, 0.0f, 1.0f) : 0;
        return Vertex{nodeToWorld.apply(p), colour, {u, v}};
    };
    std::vector<Vertex> tris;
    tris.reserve((rim.size() - 1) * 3);
    for (size_t i = 0; i + 1 < rim.size(); ++i) {
        tris.push_back(vertex(c));
        tris.push_back(vertex(rim[i]));
        tris.push_back(vertex(rim[i + 1]));
    }
    ctx.drawTriangles(tex.get(), tris);
}

}  // namespace engine
