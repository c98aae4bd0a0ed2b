// Canvas: owned cairo surface and context; PNG output through cairo's deterministic writer.
#include "canvas.h"

#include <utility>

namespace frostlark::uiart {

Canvas::Canvas(int width, int height, Padding pad) : width_(width), height_(height), pad_(pad) {
    // A failed creation gives cairo's error object, not null, so the failure first surfaces as a
    // status in writePng.
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, surfaceWidth(), surfaceHeight());
    cr_ = cairo_create(surface_);
    // The drawing area's origin; drawing code that resets the transform must restore this.
    cairo_translate(cr_, pad.left, pad.top);
}

Canvas::~Canvas() {
    // The context goes before the surface it draws on. Both are null in a canvas that has been
    // moved from.
    if (cr_) cairo_destroy(cr_);
    if (surface_) cairo_surface_destroy(surface_);
}

// The source keeps its sizes but loses both handles, so it may be destroyed or assigned to, not
// drawn on.
Canvas::Canvas(Canvas&& other) noexcept
    : width_(other.width_),
      height_(other.height_),
      pad_(other.pad_),
      surface_(std::exchange(other.surface_, nullptr)),
      cr_(std::exchange(other.cr_, nullptr)) {}

Canvas& Canvas::operator=(Canvas&& other) noexcept {
    // Without this test a self-move would destroy the handles and then keep them.
    if (this != &other) {
        if (cr_) cairo_destroy(cr_);
        if (surface_) cairo_surface_destroy(surface_);
        width_ = other.width_;
        height_ = other.height_;
        pad_ = other.pad_;
        surface_ = std::exchange(other.surface_, nullptr);
        cr_ = std::exchange(other.cr_, nullptr);
    }
    return *this;
}

bool Canvas::writePng(const std::string& path, std::string& error) const {
    // Pending drawing must reach the surface before it is read. `error` stays untouched on
    // success.
    cairo_surface_flush(surface_);
    cairo_status_t status = cairo_surface_write_to_png(surface_, path.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        error = path + ": cannot write PNG (" + cairo_status_to_string(status) + ")";
        return false;
    }
    return true;
}

}  // namespace frostlark::uiart
