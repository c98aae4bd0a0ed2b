// Picture: copying cairo image surfaces into plain buffers.
#include "picture.hpp"

#include <cstring>

namespace frostlark::scenes {

// Copies a surface row by row into a tightly packed buffer, because cairo's stride may be larger
// than width * 4, and gives RGB24 pixels a full alpha byte.
Picture Picture::fromSurface(cairo_surface_t* s) {
    // Pending drawing must reach memory before the data is read.
    cairo_surface_flush(s);
    Picture p;
    p.width = cairo_image_surface_get_width(s);
    p.height = cairo_image_surface_get_height(s);
    p.pixels.resize(static_cast<size_t>(p.width) * p.height);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const bool opaque = cairo_image_surface_get_format(s) == CAIRO_FORMAT_RGB24;
    for (int y = 0; y < p.height; ++y) {
        std::memcpy(&p.pixels[static_cast<size_t>(y) * p.width],
                    data + static_cast<size_t>(y) * stride, static_cast<size_t>(p.width) * 4);
        // RGB24 leaves the top byte undefined, so 0x00336699 has to become 0xFF336699.
        if (opaque) {
            for (int x = 0; x < p.width; ++x)
                p.pixels[static_cast<size_t>(y) * p.width + x] |= 0xFF000000u;
        }
    }
    return p;
}

}  // namespace frostlark::scenes
