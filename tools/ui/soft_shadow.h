// Soft shadow and glow: a shape's silhouette blurred and painted under or around it.
// Lengths are pixels of the target picture (cairo orientation, y down).
#pragma once

#include <cairo.h>

#include <functional>

#include "paint.h"

namespace frostlark::uiart {

/// Builds the shape's path on the given context (no fill); called once, on a mask surface.
using ShapePath = std::function<void(cairo_t*)>;

/// Paints the blurred silhouette of `shape` onto `cr`'s target surface, offset by (dx, dy),
/// blurred by `blur` pixels (about the radius of the soft edge), in colour `c` (its alpha is
/// the peak opacity). The shape is drawn with `cr`'s current transform, so a picture drawn on a
/// padded canvas gets its shadow in the same place. Where the canvas is too small to hold the
/// whole shadow, it fades to nothing towards the surface's edge instead of being cut off.
void paintSoftShadow(cairo_t* cr, const ShapePath& shape, double dx, double dy, double blur,
                     const Colour& c);

}  // namespace frostlark::uiart
