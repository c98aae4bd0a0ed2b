// Picture: a plain premultiplied-ARGB pixel buffer in cairo's native layout.
// cairo wraps the buffer as a surface to paint from or into.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

namespace frostlark::scenes {

struct Picture {
    int width = 0;                      ///< pixels
    int height = 0;                     ///< pixels
    std::vector<std::uint32_t> pixels;  ///< row-major, 0xAARRGGBB premultiplied

    /// Wraps the buffer (no copy); the caller destroys the surface before the picture dies.
    cairo_surface_t* surface() const {
        return cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels.data())),
            CAIRO_FORMAT_ARGB32, width, height, width * 4);
    }
    /// Copies a cairo image surface of format ARGB32 or RGB24.
    static Picture fromSurface(cairo_surface_t* s);
};

}  // namespace frostlark::scenes
