// Saliency: how much each hidden object draws the eye in its finished scene, measured with the
// spectral residual model (Hou and Zhang 2007) over the L, a and b channels of the composite
// picture as the player sees it at 1x (the picture at half scale).
// FFTW (double precision) does the transforms. Plans are made under one lock, so the
// measure may run on several painting threads at once.
//
// The map is computed at a quarter of the 1x view (one cell = 4 x 4 screen pixels at 1x, 8 x 8
// picture pixels): the model is a coarse-scale one, and at that size an object of 50 to 60
// screen pixels still covers a dozen cells. An object's saliency is the mean of the map over
// its box; it is compared with the mean of the whole map, and with the means of every box of
// the same size elsewhere in the part of the picture every screen shows (boxes whose centre
// falls on an object are left out, so the comparison is with the scene's own areas).
#pragma once

#include <cstddef>
#include <vector>

#include "picture.hpp"

namespace frostlark::scenes {

/// Picture pixels per map cell along each axis (2 for the 1x view, 4 within it).
constexpr int kSaliencyCell = 8;

/// A saliency map over the picture, one value per cell, row-major from the top-left.
struct SaliencyMap {
    int width = 0;   ///< cells
    int height = 0;  ///< cells
    std::vector<double> values;
    double mean = 0;  ///< mean over the whole map
    double at(int x, int y) const { return values[static_cast<std::size_t>(y) * width + x]; }
};

/// The spectral residual map of `composite` (a full-size, opaque scene picture).
SaliencyMap saliencyMapOf(const Picture& composite);

/// An object's box on the picture, picture pixels from the top-left (cairo coordinates).
struct SaliencyBox {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

/// What the measure says of one object.
struct ObjectSaliency {
    double ratio = 0;       ///< the object's box mean / the map's mean
    double percentile = 0;  ///< share (0-1) of the scene's own same-sized areas below it
};

/// What the measure says of one scene.
struct SceneSaliency {
    std::vector<ObjectSaliency> objects;  ///< in object order
    double medianRatio = 0;               ///< median of the objects' ratios
    double shareAboveP90 = 0;  ///< share (0-1) of objects above 90 % of the scene's own areas
};

/// Measures every object of `boxes` on `map`. Only areas whose picture x lies between `panX0`
/// and `panX1` count as the scene's own (the part of the picture every screen shows).
SceneSaliency saliencyMeasure(const SaliencyMap& map, const std::vector<SaliencyBox>& boxes,
                              double panX0, double panX1);

/// Median of a list of values (0 when empty).
double saliencyMedian(std::vector<double> values);

}  // namespace frostlark::scenes
