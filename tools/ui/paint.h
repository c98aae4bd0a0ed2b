// Paint: colour type and path/fill primitives shared by every interface picture.
// All lengths are pixels of the picture being drawn, cairo orientation (y down);
// angles are degrees.
#pragma once

#include <cairo.h>

#include <cstdint>

namespace frostlark::uiart {

/// A colour with channels 0..1 (straight alpha).
struct Colour {
    double r = 0, g = 0, b = 0, a = 1;
    /// From 0xRRGGBB and an alpha 0..1.
    static Colour hex(std::uint32_t rgb, double alpha = 1.0) {
        return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0,
                alpha};
    }
    /// Mixes towards white (t > 0) or black (t < 0) by |t| (0..1).
    Colour shade(double t) const;
    Colour withAlpha(double alpha) const { return {r, g, b, alpha}; }
};

void colourSet(cairo_t* cr, const Colour& c);
void gradientStop(cairo_pattern_t* p, double offset, const Colour& c);

/// Rounded rectangle path with corner radius `r` (clamped to half the smaller side).
void pathRoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
/// Star path centred on (cx, cy); `points` tips, first tip at `rotation` degrees from straight up.
void pathStar(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double rotation = 0.0);
/// Rounded five-point star: as pathStar but the tips and valleys are softened by `round` (0..1).
void pathSoftStar(cairo_t* cr, double cx, double cy, double outer, double inner, double round);
void pathCircle(cairo_t* cr, double cx, double cy, double r);

/// Fills the current path with a vertical gradient from `top` (at y0) to `bottom` (at y1),
/// keeping the path.
void fillVertical(cairo_t* cr, double y0, double y1, const Colour& top, const Colour& bottom);
/// Fills the current path with a radial gradient centred on (cx, cy), keeping the path.
void fillRadial(cairo_t* cr, double cx, double cy, double r, const Colour& inner,
                const Colour& outer);
/// Strokes the current path with `width` in `c`, keeping the path.
void strokeKeep(cairo_t* cr, double width, const Colour& c);

}  // namespace frostlark::uiart
