// Icons: fillable symbol paths.
#include "icons.h"

#include <cmath>
#include <numbers>

#include "paint.h"

namespace frostlark::uiart::icon {
namespace {
// Builds button symbols as outlines on the caller's cairo context, with every measure a fraction
// of the side s, so that a symbol scales as a whole. The outlines are added to the current path
// and no colour is set or painted here; the caller starts a fresh path beforehand and fills it
// afterwards. Sub-paths are opened explicitly so that cairo does not join a new shape to the
// previous one by a line. The gear's hole and the cross's overlap depend on the default winding
// fill rule. Angles grow clockwise on screen, because y points down.
constexpr double kPi = std::numbers::pi;
}

void pause(cairo_t* cr, double cx, double cy, double s) {
    // For s = 100 the bars are 24 wide and 78 high, spanning -31 to -7 and 7 to 31 around cx.
    double bw = s * 0.24, bh = s * 0.78, gap = s * 0.14;
    pathRoundedRect(cr, cx - gap / 2 - bw, cy - bh / 2, bw, bh, bw * 0.3);
    pathRoundedRect(cr, cx + gap / 2, cy - bh / 2, bw, bh, bw * 0.3);
}

void play(cairo_t* cr, double cx, double cy, double s) {
    // A rounded triangle pointing right, its visual centre on (cx, cy).
    double h = s * 0.82, w = h * 0.88;
    // Less of the width lies left of cx than right, because a triangle carries most of its area
    // near its base. For s = 100 it spans about -30 to +42.
    double x0 = cx - w * 0.42, x1 = cx + w * 0.58;
    double r = s * 0.07;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x0 + r, cy - h / 2 + r * 0.6);
    cairo_line_to(cr, x1 - r, cy - r * 0.6);
    // The control points pass x1 by 0.2r, but the curve itself peaks at x1 - 0.1r, so the rounded
    // tip stays inside x1.
    cairo_curve_to(cr, x1 + r * 0.2, cy - r * 0.1, x1 + r * 0.2, cy + r * 0.1, x1 - r,
                   cy + r * 0.6);
    cairo_line_to(cr, x0 + r, cy + h / 2 - r * 0.6);
    cairo_curve_to(cr, x0, cy + h / 2, x0, cy + h / 2 - r, x0, cy + h / 2 - 2 * r);
    cairo_line_to(cr, x0, cy - h / 2 + 2 * r);
    // Mirrors the lower corner and ends exactly on the starting point, so closing the path adds no
    // visible edge.
    cairo_curve_to(cr, x0, cy - h / 2 + r, x0, cy - h / 2, x0 + r, cy - h / 2 + r * 0.6);
    cairo_close_path(cr);
}

void replay(cairo_t* cr, double cx, double cy, double s) {
    double ro = s * 0.44, ri = s * 0.28;
    // The ring runs from -63 to 225 degrees, a sweep of 288, which leaves a gap of 72 degrees at
    // the top.
    double a0 = -0.35 * kPi, a1 = 1.25 * kPi;  // open at the upper right
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, ro, a0, a1);
    // The inner arc runs back from a1 to a0. Cairo joins it to the end of the outer arc by a
    // straight line, which forms one end of the band; closing the path forms the other.
    cairo_arc_negative(cr, cx, cy, ri, a1, a0);
    cairo_close_path(cr);
    // Arrowhead at the start of the arc, pointing clockwise.
    double rm = (ro + ri) / 2, hw = (ro - ri) * 1.05;
    double ax = cx + rm * std::cos(a0), ay = cy + rm * std::sin(a0);
    double tx = -std::sin(a0), ty = std::cos(a0);  // tangent towards a0 decreasing = backwards
    double nx = std::cos(a0), ny = std::sin(a0);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, ax + nx * hw * 1.35, ay + ny * hw * 1.35);
    cairo_line_to(cr, ax - nx * hw * 1.35, ay - ny * hw * 1.35);
    // The tip is placed against (tx, ty), the direction of growing angle, so the head points into
    // the gap. For s = 100 the band is 16 thick, the head's base about 45 wide and its length
    // about 32.
    cairo_line_to(cr, ax - tx * hw * 1.9, ay - ty * hw * 1.9);
    cairo_close_path(cr);
}

void menu(cairo_t* cr, double cx, double cy, double s) {
    double t = s * 0.34, g = s * 0.1;
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            // i picks the column and j the row. For s = 100 the tiles start at -39 and +5, so the
            // block spans -39 to +39 both ways.
            pathRoundedRect(cr, cx - g / 2 - t + i * (t + g), cy - g / 2 - t + j * (t + g), t, t,
                            t * 0.25);
        }
    }
}

void next(cairo_t* cr, double cx, double cy, double s) {
    double h = s * 0.7, w = s * 0.3, th = s * 0.17;
    for (int k = 0; k < 2; ++k) {
        // For s = 100 the chevrons start at -30 and 0. Each is 17 thick measured horizontally,
        // which leaves an even gap of 13 between them.
        double x = cx - s * 0.3 + k * s * 0.3;
        cairo_new_sub_path(cr);
        cairo_move_to(cr, x, cy - h / 2);
        cairo_line_to(cr, x + th, cy - h / 2);
        cairo_line_to(cr, x + th + w, cy);
        cairo_line_to(cr, x + th, cy + h / 2);
        cairo_line_to(cr, x, cy + h / 2);
        // The notch is set in by the same w as the tip sticks out, which keeps both edges
        // parallel.
        cairo_line_to(cr, x + w, cy);
        cairo_close_path(cr);
    }
}

void arrowLeft(cairo_t* cr, double cx, double cy, double s) {
    // hw and shaft are half heights: for s = 100 the head is 84 high and the shaft 40 thick. head
    // is the length from the tip to the head's base.
    double hw = s * 0.42, shaft = s * 0.2, head = s * 0.46;
    double x0 = cx - s * 0.42, x1 = cx + s * 0.4;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x0, cy);
    cairo_line_to(cr, x0 + head, cy - hw);
    cairo_line_to(cr, x0 + head, cy - shaft);
    cairo_line_to(cr, x1, cy - shaft);
    cairo_line_to(cr, x1, cy + shaft);
    cairo_line_to(cr, x0 + head, cy + shaft);
    cairo_line_to(cr, x0 + head, cy + hw);
    cairo_close_path(cr);
}

void gear(cairo_t* cr, double cx, double cy, double s) {
    int teeth = 8;
    double ro = s * 0.46, rb = s * 0.36, rh = s * 0.15;
    cairo_new_sub_path(cr);
    for (int i = 0; i < teeth; ++i) {
        double a = i * 2 * kPi / teeth;
        // Half the pitch between teeth, 22.5 degrees for eight. Each tooth spans 0.95 of it either
        // side at the root and 0.5 at the tip, leaving 2.25 degrees of root between neighbours.
        double d = kPi / teeth;
        double pts[4][2] = {
            {rb, a - d * 0.95}, {ro, a - d * 0.5}, {ro, a + d * 0.5}, {rb, a + d * 0.95}};
        for (int k = 0; k < 4; ++k) {
            double x = cx + pts[k][0] * std::cos(pts[k][1]);
            double y = cy + pts[k][0] * std::sin(pts[k][1]);
            // Only the very first point starts the outline; the later ones, across all teeth,
            // extend the same polygon.
            if (i == 0 && k == 0) {
                cairo_move_to(cr, x, y);
            } else {
                cairo_line_to(cr, x, y);
            }
        }
    }
    cairo_close_path(cr);
    // The hole, wound the other way so that it stays empty under the default fill rule.
    cairo_new_sub_path(cr);
    // Going from 0 down to -2 pi makes a full turn against the teeth, so the winding count inside
    // the hole sums to zero.
    cairo_arc_negative(cr, cx, cy, rh, 0, -2 * kPi);
    cairo_close_path(cr);
}

void star(cairo_t* cr, double cx, double cy, double s) {
    // The star's centre is set 0.04 s below cy, since y grows downwards.
    pathSoftStar(cr, cx, cy + s * 0.04, s * 0.5, s * 0.22, 0.35);
}

void share(cairo_t* cr, double cx, double cy, double s) {
    double r = s * 0.15;
    double ax = cx + s * 0.27, ay = cy - s * 0.27;
    double bx = cx - s * 0.27, by = cy;
    double dx = cx + s * 0.27, dy = cy + s * 0.27;
    pathCircle(cr, ax, ay, r);
    pathCircle(cr, bx, by, r);
    pathCircle(cr, dx, dy, r);
    auto bar = [&](double x0, double y0, double x1, double y1) {
        double len = std::hypot(x1 - x0, y1 - y0);
        // The unit normal of the bar scaled to half its thickness, so a bar is 10 thick for s =
        // 100. The ends must differ, as len is a divisor; they do for any s above zero.
        double nx = -(y1 - y0) / len * s * 0.05, ny = (x1 - x0) / len * s * 0.05;
        cairo_new_sub_path(cr);
        cairo_move_to(cr, x0 + nx, y0 + ny);
        cairo_line_to(cr, x1 + nx, y1 + ny);
        cairo_line_to(cr, x1 - nx, y1 - ny);
        cairo_line_to(cr, x0 - nx, y0 - ny);
        cairo_close_path(cr);
    };
    bar(bx, by, ax, ay);
    bar(bx, by, dx, dy);
}

void cross(cairo_t* cr, double cx, double cy, double s) {
    double l = s * 0.42, t = s * 0.12;
    for (int k = 0; k < 2; ++k) {
        // The bars lie at 45 and 135 degrees. Both are wound the same way, so their overlap stays
        // filled. For s = 100 the corners reach (42 + 12) x 0.707, about 38, from the centre along
        // each axis.
        double a = (k == 0 ? 0.25 : 0.75) * kPi;
        double ux = std::cos(a), uy = std::sin(a);
        double vx = -uy, vy = ux;
        cairo_new_sub_path(cr);
        cairo_move_to(cr, cx + ux * l + vx * t, cy + uy * l + vy * t);
        cairo_line_to(cr, cx - ux * l + vx * t, cy - uy * l + vy * t);
        cairo_line_to(cr, cx - ux * l - vx * t, cy - uy * l - vy * t);
        cairo_line_to(cr, cx + ux * l - vx * t, cy + uy * l - vy * t);
        cairo_close_path(cr);
    }
}

void videoCamera(cairo_t* cr, double cx, double cy, double s) {
    double bw = s * 0.6, bh = s * 0.46;
    // For s = 100 the body spans -48 to +12 and the wedge below starts at +16, leaving a gap of 4
    // that separates the two shapes.
    pathRoundedRect(cr, cx - s * 0.48, cy - bh / 2, bw, bh, s * 0.1);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx + s * 0.16, cy - s * 0.06);
    cairo_line_to(cr, cx + s * 0.48, cy - bh / 2);
    cairo_line_to(cr, cx + s * 0.48, cy + bh / 2);
    cairo_line_to(cr, cx + s * 0.16, cy + s * 0.06);
    cairo_close_path(cr);
}

void bulb(cairo_t* cr, double cx, double cy, double s) {
    double r = s * 0.3;
    double gy = cy - s * 0.12;
    cairo_new_sub_path(cr);
    // The glass sweeps about 259 degrees over the top, from lower left to lower right, and stays
    // open below for the neck.
    cairo_arc(cr, cx, gy, r, 0.78 * kPi, 2.22 * kPi);
    cairo_curve_to(cr, cx + r * 0.5, gy + r * 1.05, cx + r * 0.48, gy + r * 1.2, cx + r * 0.45,
                   gy + r * 1.45);
    cairo_line_to(cr, cx - r * 0.45, gy + r * 1.45);
    // Ends on the point where the arc began, so the closed outline has no seam.
    cairo_curve_to(cr, cx - r * 0.48, gy + r * 1.2, cx - r * 0.5, gy + r * 1.05,
                   cx + r * std::cos(0.78 * kPi), gy + r * std::sin(0.78 * kPi));
    cairo_close_path(cr);
    // The collar starts 0.1r below the neck and the base 0.07r below the collar, so thin gaps show
    // between the parts.
    pathRoundedRect(cr, cx - r * 0.5, gy + r * 1.55, r, r * 0.28, r * 0.1);
    pathRoundedRect(cr, cx - r * 0.42, gy + r * 1.9, r * 0.84, r * 0.26, r * 0.1);
}

}  // namespace frostlark::uiart::icon
