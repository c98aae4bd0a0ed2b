// Fairness: how well an object stands out from the part of the scene picture under it.
// The measure is the mean over the object's mostly opaque pixels
// (alpha >= 128) of the per-channel absolute colour difference to the scene pixel below, 0-255.
#pragma once

#include "picture.hpp"

namespace frostlark::scenes {

/// Mean colour difference (0-255) of `sprite` centred at (cx, cy) (cairo coordinates) on `scene`.
double fairnessContrast(const Picture& scene, const Picture& sprite, double cx, double cy);

/// Mean CIE76 colour difference (Delta E, L*a*b*) between the sprite's mostly opaque pixels
/// centred at (cx, cy) and the scene pixels under them: about 2 is the least an eye can see.
double fairnessDeltaE(const Picture& scene, const Picture& sprite, double cx, double cy);

/// Mean brightness (0-255) of the sprite's mostly opaque pixels.
double fairnessBrightness(const Picture& sprite);

}  // namespace frostlark::scenes
