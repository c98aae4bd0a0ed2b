// Soft shadow and glow: a shape's silhouette blurred and painted under or around it.
// Depends on cairo. Lengths are pixels of the target picture (cairo orientation, y down).
#pragma once

#include <cairo.h>

#include <functional>

#include "paint.hpp"

namespace frostlark::ui {

/// Builds the shape's path on the given context (no fill); called once, on a mask surface.
using ShapePath = std::function<void(cairo_t*)>;

/// Paints the blurred silhouette of `shape` onto `cr`, offset by (dx, dy), blurred by `blur`
/// pixels (about the radius of the soft edge), in colour `c` (its alpha is the peak opacity).
/// `width` x `height` is the size of the target surface.
void paintSoftShadow(cairo_t* cr, int width, int height, const ShapePath& shape, double dx,
                     double dy, double blur, const Colour& c);

}  // namespace frostlark::ui
