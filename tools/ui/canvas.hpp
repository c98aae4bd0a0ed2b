// Canvas: an owned cairo ARGB32 image surface with its drawing context, written out as PNG.
// Depends on cairo. Pictures are drawn in cairo's own pixel coordinates (origin top-left,
// y down); `yUp` converts the game's bottom-left, y-up picture coordinates into them.
#pragma once

#include <cairo.h>

#include <string>

namespace frostlark::ui {

class Canvas {
  public:
    /// A transparent canvas of `width` x `height` pixels.
    Canvas(int width, int height);
    ~Canvas();
    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(Canvas&& other) noexcept;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const { return width_; }    ///< pixels
    int height() const { return height_; }  ///< pixels
    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    /// Cairo's y (down, from the top edge) for the game's y (up, from the bottom edge), pixels.
    double yUp(double y) const { return height_ - y; }

    /// Writes an RGBA PNG. False with `error` set when the file cannot be written.
    bool writePng(const std::string& path, std::string& error) const;

  private:
    int width_ = 0;
    int height_ = 0;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
};

}  // namespace frostlark::ui
