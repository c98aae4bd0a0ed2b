// Style: glossy buttons, popup frames, snow caps, holly and snowflakes.
#include "style.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "rng.h"

namespace frostlark::uiart {
namespace {
// Paints ornaments with cairo in layers from back to front: a blurred shadow, a light rim, a
// shaded body, then gloss or outlines. Most sizes are fractions of the shape's radius, height or
// border, with lower limits that keep thin lines visible on small pictures. The current path
// outlives a fill here so that the outline can be stroked on it, and cairo_new_path then clears it
// before the next shape. drawPopupFrame combines the flake pattern and the snow cap, whose random
// shapes depend on the seed passed in.
constexpr double kPi = std::numbers::pi;

void highlight(cairo_t* cr, double cx, double top, double rx, double ry, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, top + ry);
    cairo_scale(cr, rx, ry);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    // The path keeps its place after the restore, while the gradient below is given in picture
    // pixels; filling under the scale would stretch it.
    cairo_restore(cr);
    fillVertical(cr, top, top + 2 * ry, palette::snow.withAlpha(alpha),
                 palette::snow.withAlpha(0.0));
    cairo_new_path(cr);
}
}  // namespace

// With r = 50 the body has radius 42, leaving a rim 8 pixels wide. A radial glow lightens the
// bottom of the body, and the highlight ellipse ends just above the centre, so the two don't meet.
void drawGlossyDisc(Canvas& cv, double cx, double cy, double r, const Colour& base) {
    cairo_t* cr = cv.cr();
    paintSoftShadow(
        cr, [&](cairo_t* m) { pathCircle(m, cx, cy, r); }, 0, r * 0.07, std::max(2.0, r * 0.12),
        palette::navy.withAlpha(0.45));
    cairo_new_path(cr);
    pathCircle(cr, cx, cy, r);
    fillVertical(cr, cy - r, cy + r, palette::snow, Colour::hex(0xb9dcf3));
    strokeKeep(cr, std::max(1.0, r * 0.035), palette::navy.withAlpha(0.55));
    cairo_new_path(cr);
    double body = r * 0.84;
    pathCircle(cr, cx, cy, body);
    fillVertical(cr, cy - body, cy + body, base.shade(0.28), base.shade(-0.3));
    cairo_new_path(cr);
    pathCircle(cr, cx, cy, body);
    fillRadial(cr, cx, cy + body * 0.9, body * 1.1, base.shade(0.35).withAlpha(0.55),
               base.withAlpha(0.0));
    strokeKeep(cr, std::max(1.0, r * 0.03), base.shade(-0.5).withAlpha(0.6));
    cairo_new_path(cr);
    highlight(cr, cx, cy - body * 0.93, body * 0.68, body * 0.42, 0.7);
}

// With h = 100 the rim is b = 8 and the body 84 high; below a height of 37.5 the rim stays at 3
// pixels.
void drawGlossyPill(Canvas& cv, double x, double y, double w, double h, double radius,
                    const Colour& base) {
    cairo_t* cr = cv.cr();
    paintSoftShadow(
        cr, [&](cairo_t* m) { pathRoundedRect(m, x, y, w, h, radius); }, 0, h * 0.06,
        std::max(2.0, h * 0.1), palette::navy.withAlpha(0.45));
    cairo_new_path(cr);
    pathRoundedRect(cr, x, y, w, h, radius);
    fillVertical(cr, y, y + h, palette::snow, Colour::hex(0xb9dcf3));
    strokeKeep(cr, std::max(1.0, h * 0.03), palette::navy.withAlpha(0.55));
    cairo_new_path(cr);
    double b = std::max(3.0, h * 0.08);
    // Taking b off the radius keeps the inner corners concentric with the outer ones, so the rim
    // has an even width around them.
    pathRoundedRect(cr, x + b, y + b, w - 2 * b, h - 2 * b, std::max(1.0, radius - b));
    fillVertical(cr, y + b, y + h - b, base.shade(0.28), base.shade(-0.3));
    strokeKeep(cr, std::max(1.0, h * 0.025), base.shade(-0.5).withAlpha(0.6));
    cairo_new_path(cr);
    double ih = (h - 2 * b);
    cairo_save(cr);
    pathRoundedRect(cr, x + b, y + b, w - 2 * b, h - 2 * b, std::max(1.0, radius - b));
    // The clip stops the gloss strip from spilling over the body's rounded ends; it lasts until
    // the restore at the end.
    cairo_clip(cr);
    // The strip spans 0.06 to 0.48 of the body's height, within the gradient's 0 to 0.5, and its
    // radius of half its height gives it round ends.
    pathRoundedRect(cr, x + b + ih * 0.18, y + b + ih * 0.06, w - 2 * b - ih * 0.36, ih * 0.42,
                    ih * 0.21);
    fillVertical(cr, y + b, y + b + ih * 0.5, palette::snow.withAlpha(0.6),
                 palette::snow.withAlpha(0.05));
    cairo_new_path(cr);
    cairo_restore(cr);
}

void drawSnowCap(Canvas& cv, double x0, double x1, double y, double depth, std::uint64_t seed) {
    cairo_t* cr = cv.cr();
    Rng rng(seed);
    auto capPath = [&](cairo_t* c) {
        // The path is built twice, once for the shadow mask and once for the fill. Restarting from
        // the seed each time gives both the same drips; a shared generator would cast the shadow
        // of a different cap.
        Rng local(seed);
        cairo_new_sub_path(c);
        cairo_move_to(c, x0, y + depth * 0.25);
        // Upper edge: a gentle mound.
        double topY = y - depth * 0.55;
        cairo_curve_to(c, x0, topY, x0 + depth, topY, x0 + depth * 1.5, topY);
        // The cap should be at least 3 x depth wide, or this line would run backwards between the
        // two rounded ends.
        cairo_line_to(c, x1 - depth * 1.5, topY);
        cairo_curve_to(c, x1 - depth, topY, x1, topY, x1, y + depth * 0.25);
        // Lower edge: bumps and drips from right to left.
        double x = x1;
        // Each drip is 1.2 to 2.4 depths wide, cut to what remains so that the last one lands on
        // x0. The depth must be positive, since a step of zero would never get there.
        while (x > x0 + 1) {
            double step = std::min(x - x0, depth * local.range(1.2, 2.4));
            double drip = depth * local.range(0.35, 0.95);
            double nx = x - step;
            cairo_curve_to(c, x - step * 0.1, y + drip, nx + step * 0.1, y + drip, nx,
                           y + depth * local.range(0.15, 0.35));
            x = nx;
        }
        cairo_close_path(c);
    };
    (void)rng;
    paintSoftShadow(cr, capPath, 0, depth * 0.18, depth * 0.35, palette::navy.withAlpha(0.3));
    cairo_new_path(cr);
    capPath(cr);
    // The gradient reaches from just above the mound (0.55 depth up) to below the longest drip
    // (0.95 depth down).
    fillVertical(cr, y - depth * 0.6, y + depth, palette::snow, Colour::hex(0xdcecf8));
    strokeKeep(cr, std::max(1.0, depth * 0.06), Colour::hex(0x9cc9ea));
    cairo_new_path(cr);
}

// Works inwards from the shadow to the icy border and the snowy panel, then lays the snow cap last
// so that it covers the border's top edge.
void drawPopupFrame(Canvas& cv, double x, double y, double w, double h, double radius,
                    double border, std::uint64_t seed) {
    cairo_t* cr = cv.cr();
    paintSoftShadow(
        cr, [&](cairo_t* m) { pathRoundedRect(m, x, y, w, h, radius); }, 0, border * 0.4,
        border * 0.9, palette::navy.withAlpha(0.5));
    cairo_new_path(cr);
    pathRoundedRect(cr, x, y, w, h, radius);
    fillVertical(cr, y, y + h, Colour::hex(0x8ad8fb), palette::iceDeep);
    strokeKeep(cr, std::max(2.0, border * 0.14), palette::navy);
    cairo_new_path(cr);
    // A light bevel along the border's top.
    pathRoundedRect(cr, x + border * 0.2, y + border * 0.2, w - border * 0.4, h - border * 0.4,
                    radius - border * 0.2);
    strokeKeep(cr, std::max(1.0, border * 0.1), palette::snow.withAlpha(0.35));
    cairo_new_path(cr);
    double ix = x + border, iy = y + border, iw = w - 2 * border, ih = h - 2 * border;
    // The panel is inset by the full border but its radius shrinks by only 0.8 of it, so its
    // corners stay a little rounder.
    double ir = std::max(2.0, radius - border * 0.8);
    pathRoundedRect(cr, ix, iy, iw, ih, ir);
    fillVertical(cr, iy, iy + ih, palette::snow, Colour::hex(0xe2f0fb));
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // The preserved path must go before the flakes are drawn: drawSnowflake doesn't clear the
    // path, and its first stroke would outline the panel too.
    cairo_new_path(cr);
    // The count follows the area: a 400 x 300 panel gets 24 + 4 = 28 flakes, and the 4 keeps small
    // panels from being bare.
    drawFlakePattern(cr, ix, iy, iw, ih, static_cast<int>(iw * ih / 5000) + 4, border * 0.35,
                     border * 0.8, Colour::hex(0x6cb6e6, 0.16), seed);
    // Inner shadow under the border's top edge.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, iy, 0, iy + border * 0.8);
    gradientStop(p, 0, palette::navy.withAlpha(0.22));
    gradientStop(p, 1, palette::navy.withAlpha(0.0));
    cairo_rectangle(cr, ix, iy, iw, border * 0.8);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Lifts the clip before the panel's outline is stroked, as the clip would cut off the outer
    // half of that line.
    cairo_restore(cr);
    cairo_new_path(cr);
    pathRoundedRect(cr, ix, iy, iw, ih, ir);
    strokeKeep(cr, std::max(1.0, border * 0.12), Colour::hex(0x1d5d9c, 0.7));
    cairo_new_path(cr);
    // The changed seed gives the cap a random sequence of its own instead of the one that placed
    // the flakes.
    drawSnowCap(cv, x + radius * 0.3, x + w - radius * 0.3, y + border * 0.2, border * 0.95,
                seed ^ 0x51);
}

// Drawn in a design space 100 units wide and scaled by size / 100, so line widths scale too. The
// rotation is in degrees, clockwise on screen, and size must not be zero.
void drawHolly(cairo_t* cr, double cx, double cy, double size, double rotation) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, rotation * kPi / 180.0);
    double s = size / 100.0;
    cairo_scale(cr, s, s);
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        // Mirroring before the tilt lets one leaf outline serve both sides, with both tips lifted
        // equally.
        cairo_scale(cr, side, 1);
        cairo_rotate(cr, -0.25);
        // A holly leaf: pointed ends and three scallops on each side.
        cairo_new_path(cr);
        cairo_move_to(cr, 4, 0);
        const double pts[][2] = {{14, -12}, {24, -8}, {30, -20}, {38, -14}, {46, -22}, {50, -6},
                                 {44, 4},   {36, 0},  {30, 10},  {20, 6},   {14, 14},  {4, 0}};
        for (const auto& pt : pts) cairo_line_to(cr, pt[0], pt[1]);
        cairo_close_path(cr);
        fillVertical(cr, -22, 14, palette::green.shade(0.2), palette::greenDark);
        strokeKeep(cr, 2.0, palette::greenDark.shade(-0.3));
        cairo_new_path(cr);
        cairo_move_to(cr, 6, 0);
        cairo_line_to(cr, 46, -10);
        cairo_set_line_width(cr, 1.6);
        colourSet(cr, palette::green.shade(0.45).withAlpha(0.8));
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    // Berries come after the leaves to hide the point where these meet.
    const double berries[][2] = {{-7, 4}, {7, 4}, {0, -6}};
    for (const auto& b : berries) {
        cairo_new_path(cr);
        pathCircle(cr, b[0], b[1], 8);
        fillRadial(cr, b[0] - 2.5, b[1] - 3, 10, palette::berry.shade(0.35), palette::hollyDark);
        strokeKeep(cr, 1.2, palette::hollyDark.shade(-0.4));
        cairo_new_path(cr);
        pathCircle(cr, b[0] - 2.6, b[1] - 2.8, 2.2);
        colourSet(cr, palette::snow.withAlpha(0.85));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// Draws one arm pointing up, with two twigs branching at 0.55 r, and repeats it at 60-degree
// steps. The path must be empty on entry.
void drawSnowflake(cairo_t* cr, double cx, double cy, double r, double width, const Colour& c) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    colourSet(cr, c);
    for (int i = 0; i < 6; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, i * kPi / 3);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 0, -r);
        cairo_move_to(cr, 0, -r * 0.55);
        cairo_line_to(cr, r * 0.25, -r * 0.78);
        cairo_move_to(cr, 0, -r * 0.55);
        cairo_line_to(cr, -r * 0.25, -r * 0.78);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

// Centres lie inside the rectangle but arms may reach past it, so clip where that matters. Each
// flake uses three draws, so a higher count adds flakes without moving the earlier ones.
void drawFlakePattern(cairo_t* cr, double x, double y, double w, double h, int count, double rMin,
                      double rMax, const Colour& c, std::uint64_t seed) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        double fx = x + rng.range(0, w);
        double fy = y + rng.range(0, h);
        double fr = rng.range(rMin, rMax);
        drawSnowflake(cr, fx, fy, fr, std::max(1.0, fr * 0.16), c);
    }
}

// Calls path twice, for the shadow's mask and for the fill, so it must build the same outline each
// time.
void fillIcon(Canvas& cv, const ShapePath& path, const Colour& fill, double shadowAlpha) {
    cairo_t* cr = cv.cr();
    cairo_new_path(cr);
    paintSoftShadow(cr, path, 0, 2.5, 4.0, palette::navy.withAlpha(shadowAlpha));
    cairo_new_path(cr);
    path(cr);
    colourSet(cr, fill);
    cairo_fill(cr);
}

}  // namespace frostlark::uiart
