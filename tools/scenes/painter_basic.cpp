// Painter: colours, gradients, glows, shadows and the picture-wide vignette.
// Depends on cairo.
#include <cmath>

#include "painter.hpp"

namespace frostlark::scenes {

Rgb mix(Rgb a, Rgb b, double t) {
    // t is not clamped: 0 gives a, 1 gives b, and values outside that range overshoot.
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb shade(Rgb c, double f) {
    if (f <= 1.0) return {c.r * f, c.g * f, c.b * f};
    // Above 1 the colour moves towards white by f - 1 instead of being multiplied, so channels
    // stay within 1. A channel of 0.4 with f = 1.25 becomes 0.4 + 0.6 * 0.25 = 0.55, and f of 2 or
    // more is pure white.
    return mix(c, {1, 1, 1}, std::fmin(1.0, f - 1.0));
}

void Painter::colour(Rgb c, double alpha) {
    cairo_set_source_rgba(cr_, c.r, c.g, c.b, alpha);
}

void Painter::verticalGradient(double x, double y, double w, double h, Rgb top, Rgb bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    // The rectangle joins whatever path is pending, so callers must fill or clear their own
    // outline first.
    cairo_rectangle(cr_, x, y, w, h);
    cairo_set_source(cr_, p);
    cairo_fill(cr_);
    // The context holds its own reference to the pattern, so only the local one is released.
    cairo_pattern_destroy(p);
}

void Painter::roundRect(double x, double y, double w, double h, double r) {
    // A radius beyond half the shorter side would make the corner arcs overlap.
    r = std::fmin(r, std::fmin(w, h) / 2);
    // Starting a new sub-path stops cairo from joining the first arc to an earlier point, which
    // lets several rectangles share one fill.
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr_, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr_, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr_, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr_);
}

void Painter::glow(double cx, double cy, double r, Rgb c, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
    // Falling to 45% by a third of the way out gives a bright core with a wide, faint halo.
    cairo_pattern_add_color_stop_rgba(p, 0.35, c.r, c.g, c.b, alpha * 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_arc(cr_, cx, cy, r, 0, 2 * M_PI);
    cairo_set_source(cr_, p);
    cairo_fill(cr_);
    cairo_pattern_destroy(p);
}

void Painter::shadow(double cx, double cy, double rx, double ry, double alpha) {
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    // A unit circle is stretched into the ellipse together with its gradient, so rx and ry must
    // not be zero.
    cairo_scale(cr_, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.05, 0.05, 0.15, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.05, 0.05, 0.15, 0);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
    cairo_set_source(cr_, p);
    cairo_fill(cr_);
    cairo_pattern_destroy(p);
    cairo_restore(cr_);
}

void Painter::blob(double cx, double cy, double r, double wobble, int lobes) {
    const int n = 48;
    const double phase = rng_.range(0, 2 * M_PI);
    for (int i = 0; i <= n; ++i) {
        const double a = 2 * M_PI * i / n;
        // The radius swings between r * (1 - wobble) and r * (1 + wobble): 15 to 25 for r = 20 and
        // wobble = 0.25.
        const double rr = r * (1 + wobble * std::sin(lobes * a + phase));
        const double px = cx + rr * std::cos(a), py = cy + rr * std::sin(a);
        if (i == 0) {
            cairo_move_to(cr_, px, py);
        } else {
            cairo_line_to(cr_, px, py);
        }
    }
    cairo_close_path(cr_);
}

void Painter::vignette(double strength) {
    const double cx = width_ / 2.0, cy = height_ / 2.0;
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0.55, 0, 0, 1.15);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.04, 0.03, 0.12, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.04, 0.03, 0.12, strength);
    // The pattern maps picture pixels onto a unit circle stretched over the picture.
    cairo_matrix_t m;
    // The matrix takes picture pixels to gradient space, moving the centre to the origin before
    // scaling. The middle of a side edge lands at 0.5 / 0.62 = 0.81 and a corner at about 1.05, so
    // corners get roughly 83% of strength and side edges 43%.
    cairo_matrix_init_scale(&m, 1.0 / (width_ * 0.62), 1.0 / (height_ * 0.75));
    cairo_matrix_translate(&m, -cx, -cy);
    cairo_pattern_set_matrix(p, &m);
    cairo_rectangle(cr_, 0, 0, width_, height_);
    cairo_set_source(cr_, p);
    cairo_fill(cr_);
    cairo_pattern_destroy(p);
}

}  // namespace frostlark::scenes
