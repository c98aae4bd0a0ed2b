// picture_compare.h: comparing a drawn picture with its reference within a tolerance, and the
// pictures that show a failed comparison to a person (the two side by side, the difference).
#pragma once

#include <cstdint>

#include "engine/texture.h"

namespace reference_test {

/// How far apart two pictures are.
struct PictureDifference {
    bool sameSize = false;
    int64_t pixels = 0;     // pixels compared (0 when the sizes differ)
    int64_t differing = 0;  // pixels with a channel further off than the tolerance
    int largestStep = 0;    // the largest difference of one channel, 0-255
    /// The share of pixels that differ, 0..1 (1 when the sizes differ).
    double share() const { return pixels == 0 ? 1.0 : double(differing) / double(pixels); }
};

/// Compares every channel (red, green, blue, alpha) of every pixel: a pixel differs when one
/// of its channels is more than channelTolerance (0-255) off.
PictureDifference comparePictures(const engine::Image& reference, const engine::Image& actual,
                                  int channelTolerance);

/// True when the sizes match and at most maxShare (0..1) of the pixels differ.
bool withinTolerance(const PictureDifference& d, double maxShare);

/// The reference on the left, the actual picture on the right (the taller height; what one
/// of them does not cover is transparent).
engine::Image sideBySide(const engine::Image& reference, const engine::Image& actual);

/// The reference dimmed to grey, with each pixel that differs (as comparePictures counts it)
/// in opaque red; where only one picture has a pixel it counts as differing.
engine::Image differencePicture(const engine::Image& reference, const engine::Image& actual,
                                int channelTolerance);

}  // namespace reference_test
