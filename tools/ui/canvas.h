// Canvas: an owned cairo ARGB32 image surface with its drawing context, written out as PNG.
// Pictures are drawn in cairo's own pixel coordinates (origin top-left,
// y down); `yUp` converts the game's bottom-left, y-up picture coordinates into them.
// A canvas may carry a transparent margin (padding) around its drawing area, room for soft
// shadows: the drawing code sees only the drawing area (its origin and size), the written
// picture is the whole surface.
#pragma once

#include <cairo.h>

#include <string>

namespace frostlark::uiart {

/// Transparent margins around a drawing area, pixels.
struct Padding {
    int left = 0, top = 0, right = 0, bottom = 0;
    /// The same margin on every side.
    static Padding all(int p) { return {p, p, p, p}; }
    /// `x` on the left and right, `y` on the top and bottom.
    static Padding sides(int x, int y) { return {x, y, x, y}; }
};

class Canvas {
  public:
    /// A transparent canvas with a drawing area of `width` x `height` pixels inside `pad`.
    Canvas(int width, int height, Padding pad = {});
    ~Canvas();
    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(Canvas&& other) noexcept;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const { return width_; }    ///< drawing area, pixels
    int height() const { return height_; }  ///< drawing area, pixels
    const Padding& padding() const { return pad_; }
    int surfaceWidth() const { return width_ + pad_.left + pad_.right; }    ///< written picture
    int surfaceHeight() const { return height_ + pad_.top + pad_.bottom; }  ///< written picture
    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    /// Cairo's y (down, from the top edge) for the game's y (up, from the bottom edge), pixels.
    double yUp(double y) const { return height_ - y; }

    /// Writes an RGBA PNG. False with `error` set when the file cannot be written.
    bool writePng(const std::string& path, std::string& error) const;

  private:
    int width_ = 0;
    int height_ = 0;
    Padding pad_;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
};

}  // namespace frostlark::uiart
