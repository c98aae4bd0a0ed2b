// progress.h: a sprite shown partly, by a percentage: a bar or a radial sweep.
// Bar: the visible part grows from the midpoint (normalised 0..1 in the picture) along the
// axes whose change rate is 1; an axis with rate 0 is always shown whole. Midpoint (0, y) with
// rate (1, 0) fills from the left edge. Radial: a clockwise sweep from 12 o'clock about the
// midpoint (default centre).
#pragma once

#include <memory>
#include <string>

#include "engine/sprite.h"

namespace engine {

class ProgressSprite : public Sprite {
  public:
    enum class Kind { Bar, Radial };
    ProgressSprite();
    static std::unique_ptr<ProgressSprite> create(const std::string& picture, Kind kind);
    /// 0 (nothing shown) to 100 (all shown); clamped.
    void setPercentage(float p);
    float percentage() const { return percentage_; }
    void setMidpoint(Vec2 m) { midpoint_ = m; }
    Vec2 midpoint() const { return midpoint_; }
    void setBarChangeRate(Vec2 r) { rate_ = r; }
    Kind kind() const { return kind_; }

    float percentageValue() const override { return percentage_; }
    void draw(DrawContext& ctx, const Affine& nodeToWorld) override;
    const char* typeName() const override { return "progress"; }

  private:
    Kind kind_ = Kind::Bar;
    float percentage_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 rate_{1, 1};
};

}  // namespace engine
