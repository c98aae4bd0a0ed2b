// Paint: colour helpers and path primitives.
#include "paint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace frostlark::uiart {

// Mixes colours and draws shapes on a cairo context, whose current path, source and line width are
// the state shared by all the drawing calls here. The path functions only add a closed outline;
// the fill and stroke functions paint the current path and keep it, so one outline can be filled
// and then stroked. A caller must therefore clear the path before starting an unrelated shape.
Colour Colour::shade(double t) const {
    double target = t >= 0 ? 1.0 : 0.0;
    double k = std::abs(t);
    return {r + (target - r) * k, g + (target - g) * k, b + (target - b) * k, a};
}

void colourSet(cairo_t* cr, const Colour& c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void gradientStop(cairo_pattern_t* p, double offset, const Colour& c) {
    cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, c.a);
}

void pathRoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // A 100 x 20 box asked for radius 15 gets 10; a larger radius would make the corner arcs
    // overlap.
    r = std::min({r, w / 2, h / 2});
    const double pi = std::numbers::pi;
    // Without a new sub-path, cairo_arc would draw a line from the previous current point to the
    // first corner. The straight edges need no calls, as each arc is joined to the end of the one
    // before.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

void pathStar(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double rotation) {
    const double pi = std::numbers::pi;
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Tips and valleys alternate every 180 / points degrees: five points give steps of 36,
        // with the first tip at -90, which is straight up because y grows downwards. A positive
        // rotation turns the star clockwise.
        double a = (rotation - 90.0) * pi / 180.0 + i * pi / points;
        double rad = (i % 2 == 0) ? outer : inner;
        double x = cx + rad * std::cos(a);
        double y = cy + rad * std::sin(a);
        if (i == 0) {
            cairo_move_to(cr, x, y);
        } else {
            cairo_line_to(cr, x, y);
        }
    }
    cairo_close_path(cr);
}

void pathSoftStar(cairo_t* cr, double cx, double cy, double outer, double inner, double round) {
    const double pi = std::numbers::pi;
    const int n = 10;
    double px[n], py[n];
    for (int i = 0; i < n; ++i) {
        double a = -pi / 2 + i * pi / 5;
        double rad = (i % 2 == 0) ? outer : inner;
        px[i] = cx + rad * std::cos(a);
        py[i] = cy + rad * std::sin(a);
    }
    // Each corner is cut back towards its neighbours by `round` of half an edge and replaced
    // by a quadratic-like curve through the corner's control point.
    auto mid = [&](int i, int j, double t, double& x, double& y) {
        x = px[i] + (px[j] - px[i]) * t;
        y = py[i] + (py[j] - py[i]) * t;
    };
    // The cut is at most half an edge, where the curves of neighbouring corners meet at its
    // midpoint; more would make them cross. A round of 0.3 cuts 0.15 of each edge.
    double t = std::clamp(round, 0.0, 1.0) * 0.5;
    cairo_new_sub_path(cr);
    for (int i = 0; i < n; ++i) {
        int prev = (i + n - 1) % n, next = (i + 1) % n;
        double ax, ay, bx, by;
        mid(i, prev, t, ax, ay);
        mid(i, next, t, bx, by);
        if (i == 0) {
            cairo_move_to(cr, ax, ay);
        } else {
            cairo_line_to(cr, ax, ay);
        }
        // Control points two thirds of the way to the corner make this cubic equal to a quadratic
        // curve: from 0 towards a corner at 3, the control lies at (0 + 2 x 3) / 3 = 2.
        cairo_curve_to(cr, (ax + 2 * px[i]) / 3, (ay + 2 * py[i]) / 3, (bx + 2 * px[i]) / 3,
                       (by + 2 * py[i]) / 3, bx, by);
    }
    cairo_close_path(cr);
}

void pathCircle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * std::numbers::pi);
    cairo_close_path(cr);
}

void fillVertical(cairo_t* cr, double y0, double y1, const Colour& top, const Colour& bottom) {
    // The gradient is placed by y0 and y1, not by the path's own bounds; parts of the path beyond
    // them take the nearer end colour.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    gradientStop(p, 0, top);
    gradientStop(p, 1, bottom);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so this releases only the one created
    // here.
    cairo_pattern_destroy(p);
}

void fillRadial(cairo_t* cr, double cx, double cy, double r, const Colour& inner,
                const Colour& outer) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    gradientStop(p, 0, inner);
    gradientStop(p, 1, outer);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

void strokeKeep(cairo_t* cr, double width, const Colour& c) {
    cairo_set_line_width(cr, width);
    colourSet(cr, c);
    cairo_stroke_preserve(cr);
}

}  // namespace frostlark::uiart
