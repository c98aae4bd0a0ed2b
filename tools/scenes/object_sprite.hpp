// Object sprites: an emoji picture scaled, turned and given a soft contact shadow, as it is
// saved for an object ("Level%d_obj_%d.png") or stamped into a scene as a decoy.
#pragma once

#include "picture.hpp"

namespace frostlark::scenes {

struct SpriteLook {
    double longSide = 100;     ///< longer side of the turned emoji, pixels
    double angle = 0;          ///< clockwise turn, radians
    double shadowAlpha = 0.3;  ///< 0-1
    double tint = 1.0;         ///< brightness factor, 1 = as drawn
    int canvas = 0;            ///< when > 0 the result is exactly canvas x canvas, centred
};

/// Draws `emoji` with `look`; the result is cropped to its visible pixels unless `canvas` is set.
Picture spriteMake(const Picture& emoji, const SpriteLook& look);

/// Paints `sprite` centred on (cx, cy) (cairo coordinates) into `target`.
void spritePaint(Picture& target, const Picture& sprite, double cx, double cy);

}  // namespace frostlark::scenes
