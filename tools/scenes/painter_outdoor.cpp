// Painter: outdoor brushes for the things in the snow (snowman, bench, bush, rock, ice, sea,
// stalls, sled).
// Depends on cairo and the Painter basics.
#include <cmath>

#include "painter.hpp"

namespace frostlark::scenes {

namespace {
// Paints single things for a snowy scene, along with the ice and water they may stand by. Most
// brushes work upwards from baseY, the ground line: a shadow first, then the body, then snow on
// top, so the order within a brush matters. The snowman, bush and rock take x as their middle,
// while the bench, stall and sled take it as their left edge. Random variation is drawn from the
// shared rng_, so the order of the calls affects the result.
const Rgb kSnow = hex(0xF4F8FF);
const Rgb kSnowShade = hex(0xB9CBEA);
// Colours for the goods on the stall's shelves, which are picked by an index from 0 to 5; keep
// that bound in step with the length.
const Rgb kBulbs[] = {hex(0xFF4D4D), hex(0xFFD23F), hex(0x4DD6FF),
                      hex(0x7CFF6B), hex(0xFF7BE0), hex(0xFFA23F)};
}  // namespace

void Painter::snowman(double x, double baseY, double h) {
    const double r1 = h * 0.22, r2 = h * 0.16, r3 = h * 0.12;
    shadow(x + 10, baseY, r1 * 1.4, r1 * 0.25, 0.35);
    const double c1 = baseY - r1, c2 = c1 - r1 - r2 * 0.7, c3 = c2 - r2 - r3 * 0.7;
    for (int i = 0; i < 3; ++i) {
        const double cy = i == 0 ? c1 : i == 1 ? c2 : c3, r = i == 0 ? r1 : i == 1 ? r2 : r3;
        // The inner circle is moved up and to the left, so the light seems to come from there. It
        // still lies wholly inside the ball, which lets the gradient cover all of it.
        cairo_pattern_t* p =
            cairo_pattern_create_radial(x - r * 0.4, cy - r * 0.4, r * 0.1, x, cy, r);
        cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
        cairo_pattern_add_color_stop_rgb(p, 1, kSnowShade.r, kSnowShade.g, kSnowShade.b);
        cairo_arc(cr_, x, cy, r, 0, 2 * M_PI);
        cairo_set_source(cr_, p);
        cairo_fill(cr_);
        cairo_pattern_destroy(p);
    }
    colour(hex(0x222233));
    cairo_arc(cr_, x - r3 * 0.35, c3 - r3 * 0.2, r3 * 0.1, 0, 2 * M_PI);
    // Cairo links this circle to the first with a straight line. Both circles start and end at the
    // same height, so the link encloses no area and does not show in the fill.
    cairo_arc(cr_, x + r3 * 0.35, c3 - r3 * 0.2, r3 * 0.1, 0, 2 * M_PI);
    cairo_fill(cr_);
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr_, x, c2 - r2 * 0.4 + i * r2 * 0.4, r2 * 0.08, 0, 2 * M_PI);
        cairo_fill(cr_);
    }
    colour(hex(0xFF8A2A));
    cairo_move_to(cr_, x, c3 - r3 * 0.05);
    cairo_line_to(cr_, x + r3 * 0.9, c3 + r3 * 0.1);
    cairo_line_to(cr_, x, c3 + r3 * 0.2);
    cairo_close_path(cr_);
    cairo_fill(cr_);
    // A green scarf and stick arms.
    colour(hex(0x2F9E6A));
    // Laid where the head sinks into the middle ball, to hide that joint.
    roundRect(x - r2 * 0.95, c2 - r2 - 4, r2 * 1.9, r3 * 0.35, 8);
    cairo_fill(cr_);
    colour(hex(0x6B4423));
    cairo_set_line_width(cr_, 5);
    cairo_move_to(cr_, x - r2 * 0.8, c2);
    cairo_line_to(cr_, x - r2 * 2.2, c2 - r2 * 0.8);
    cairo_move_to(cr_, x + r2 * 0.8, c2);
    cairo_line_to(cr_, x + r2 * 2.2, c2 - r2 * 0.9);
    cairo_stroke(cr_);
}

// Only the length follows w; all heights are fixed. The slats of the seat and back therefore fit
// the snow strips, which lie on the topmost slat of each, at baseY - 102 and baseY - 176.
void Painter::bench(double x, double baseY, double w, Rgb c) {
    shadow(x + w / 2, baseY, w * 0.55, 14, 0.35);
    colour(hex(0x2B2F45));
    cairo_rectangle(cr_, x + w * 0.08, baseY - 70, 12, 70);
    cairo_rectangle(cr_, x + w * 0.9, baseY - 70, 12, 70);
    cairo_fill(cr_);
    colour(c);
    for (int i = 0; i < 2; ++i) cairo_rectangle(cr_, x, baseY - 80 - i * 22, w, 16);
    for (int i = 0; i < 2; ++i) cairo_rectangle(cr_, x, baseY - 150 - i * 26, w, 18);
    cairo_fill(cr_);
    colour(kSnow);
    roundRect(x - 4, baseY - 190, w + 8, 16, 8);
    roundRect(x + 10, baseY - 112, w * 0.7, 14, 7);
    cairo_fill(cr_);
}

void Painter::bush(double x, double baseY, double w, Rgb c) {
    shadow(x, baseY, w * 0.6, w * 0.1, 0.3);
    for (int i = 0; i < 5; ++i) {
        const double bx = x + rng_.range(-w * 0.35, w * 0.35), r = w * rng_.range(0.18, 0.28);
        colour(shade(c, rng_.range(0.8, 1.1)));
        // The centre lies 0.9 r above the ground, so each lump dips slightly below baseY and the
        // bush does not seem to float.
        blob(bx, baseY - r * 0.9, r, 0.1, 6);
        cairo_fill(cr_);
    }
    for (int i = 0; i < 4; ++i) {
        const double bx = x + rng_.range(-w * 0.3, w * 0.3), r = w * rng_.range(0.1, 0.16);
        colour(kSnow, 0.95);
        cairo_save(cr_);
        cairo_translate(cr_, bx, baseY - w * 0.38);
        // The flattening applies only while the path is built; the fill comes after the restore
        // and uses the finished ellipse.
        cairo_scale(cr_, 1.6, 0.6);
        cairo_arc(cr_, 0, 0, r, 0, 2 * M_PI);
        cairo_restore(cr_);
        cairo_fill(cr_);
    }
    for (int i = 0; i < 5; ++i) {
        colour(hex(0xE3262E));
        cairo_arc(cr_, x + rng_.range(-w * 0.35, w * 0.35), baseY - rng_.range(w * 0.1, w * 0.3), 6,
                  0, 2 * M_PI);
        cairo_fill(cr_);
    }
}

// Builds a flattened blob with its centre 0.22 w above the ground and about 0.275 w tall to each
// side of it, so the foot sinks a little below baseY.
void Painter::rock(double x, double baseY, double w, Rgb c) {
    shadow(x, baseY, w * 0.6, w * 0.1, 0.35);
    cairo_save(cr_);
    cairo_translate(cr_, x, baseY - w * 0.22);
    cairo_scale(cr_, 1.0, 0.55);
    blob(0, 0, w * 0.5, 0.07, 3);
    cairo_restore(cr_);
    // The gradient is made after the restore and so runs in scene coordinates, unflattened. The
    // outline from blob is still waiting as the current path, so nothing may draw between it and
    // the fill.
    cairo_pattern_t* p = cairo_pattern_create_linear(x - w / 2, baseY - w * 0.5, x + w / 2, baseY);
    const Rgb l = shade(c, 1.2), d = shade(c, 0.7);
    cairo_pattern_add_color_stop_rgb(p, 0, l.r, l.g, l.b);
    cairo_pattern_add_color_stop_rgb(p, 1, d.r, d.g, d.b);
    cairo_set_source(cr_, p);
    cairo_fill(cr_);
    cairo_pattern_destroy(p);
    colour(kSnow);
    cairo_save(cr_);
    cairo_translate(cr_, x - w * 0.05, baseY - w * 0.46);
    cairo_scale(cr_, 1.0, 0.35);
    cairo_arc(cr_, 0, 0, w * 0.32, 0, 2 * M_PI);
    cairo_restore(cr_);
    cairo_fill(cr_);
}

void Painter::iceSheet(double cx, double cy, double rx, double ry) {
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    // The ellipse is a unit circle stretched by rx and ry. Neither may be zero, as cairo puts the
    // context into an error state for a scale that cannot be inverted.
    cairo_scale(cr_, rx, ry);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
    // Restoring before the stroke gives the rim an even width of 10; under the scaling the pen
    // would be stretched as well.
    cairo_restore(cr_);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - ry, 0, cy + ry);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.62, 0.82, 0.95);
    cairo_pattern_add_color_stop_rgb(p, 0.5, 0.80, 0.92, 0.99);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.55, 0.75, 0.92);
    cairo_set_source(cr_, p);
    // Keeps the path, because the white rim is stroked along the same ellipse.
    cairo_fill_preserve(cr_);
    cairo_pattern_destroy(p);
    colour({1, 1, 1}, 0.9);
    cairo_set_line_width(cr_, 10);
    cairo_stroke(cr_);
    // Reflections and skate marks.
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    cairo_scale(cr_, rx, ry);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr_);
    // Starting points are drawn from the box around the ellipse and the lines run on from there,
    // so the clip has to trim whatever falls off the ice.
    cairo_clip(cr_);
    for (int i = 0; i < 10; ++i) {
        colour({1, 1, 1}, rng_.range(0.15, 0.4));
        const double x0 = cx + rng_.range(-rx, rx), y0 = cy + rng_.range(-ry, ry);
        cairo_move_to(cr_, x0, y0);
        cairo_line_to(cr_, x0 + rng_.range(100, 300), y0 - rng_.range(20, 90));
        cairo_set_line_width(cr_, rng_.range(4, 18));
        cairo_stroke(cr_);
    }
    for (int i = 0; i < 12; ++i) {
        colour(hex(0x7FA7CC), 0.5);
        cairo_set_line_width(cr_, 2.5);
        const double x0 = cx + rng_.range(-rx, rx), y0 = cy + rng_.range(-ry, ry);
        const double len = rng_.range(120, 420);
        cairo_move_to(cr_, x0, y0);
        cairo_curve_to(cr_, x0 + len * 0.3, y0 - 40, x0 + len * 0.7, y0 + 40, x0 + len, y0);
        cairo_stroke(cr_);
    }
    // Drops any clip on the context, not just the ellipse, so a caller must not rely on a clip of
    // its own across this call.
    cairo_reset_clip(cr_);
}

// Fills the band with a gradient and strews 160 wave crests over it, whatever its size. The height
// is a divisor below, so bottomY must lie under topY.
void Painter::sea(double topY, double bottomY, Rgb c) {
    verticalGradient(0, topY, width_, bottomY - topY, shade(c, 1.2), shade(c, 0.75));
    for (int i = 0; i < 160; ++i) {
        const double x = rng_.range(0, width_), y = rng_.range(topY, bottomY);
        // Crests lengthen towards the viewer: the factor goes from 0.5 at the top to 1.5 at the
        // bottom, so a length of 60 becomes 30 or 90.
        const double w = rng_.range(30, 110) * (0.5 + (y - topY) / (bottomY - topY));
        colour({1, 1, 1}, rng_.range(0.15, 0.45));
        cairo_set_line_width(cr_, 3);
        cairo_move_to(cr_, x, y);
        cairo_curve_to(cr_, x + w * 0.3, y - 8, x + w * 0.6, y - 8, x + w, y);
        cairo_stroke(cr_);
    }
}

// Built from back to front: rear wall and light, shelves with goods, posts, counter, awning and
// lights. Each step hides the raw edges of the one before, so the order must stay.
void Painter::stall(double x, double baseY, double w, double h, Rgb awning, Rgb wood) {
    const double top = baseY - h;
    shadow(x + w / 2, baseY, w * 0.6, 24, 0.35);
    // Back wall and lit inside.
    colour(shade(wood, 0.6));
    cairo_rectangle(cr_, x + 10, top + 80, w - 20, h - 80);
    cairo_fill(cr_);
    glow(x + w / 2, top + h * 0.45, w * 0.6, hex(0xFFC96B), 0.5);
    // Shelves with little goods (painted boxes and jars).
    for (int s = 0; s < 2; ++s) {
        const double sy = top + 150 + s * (h * 0.25);
        colour(shade(wood, 0.9));
        cairo_rectangle(cr_, x + 20, sy, w - 40, 10);
        cairo_fill(cr_);
        // The step is at least 34 and a piece at most 34 wide, so neighbours never overlap.
        // Stopping 60 before the right side keeps the last piece on the shelf, which ends at x + w
        // - 20.
        for (double gx = x + 30; gx < x + w - 60; gx += rng_.range(34, 56)) {
            const double gh = rng_.range(22, 46), gw = rng_.range(20, 34);
            const Rgb gc = kBulbs[rng_.between(0, 5)];
            colour(shade(gc, 0.85));
            roundRect(gx, sy - gh, gw, gh, 5);
            cairo_fill(cr_);
        }
    }
    // Posts.
    colour(wood);
    cairo_rectangle(cr_, x, top + 40, 18, h - 40);
    cairo_rectangle(cr_, x + w - 18, top + 40, 18, h - 40);
    cairo_fill(cr_);
    // Counter.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, baseY - h * 0.32, 0, baseY);
    cairo_pattern_add_color_stop_rgb(p, 0, wood.r, wood.g, wood.b);
    const Rgb dk = shade(wood, 0.65);
    cairo_pattern_add_color_stop_rgb(p, 1, dk.r, dk.g, dk.b);
    // Reaches 10 beyond both posts and covers their feet.
    cairo_rectangle(cr_, x - 10, baseY - h * 0.32, w + 20, h * 0.32);
    cairo_set_source(cr_, p);
    cairo_fill(cr_);
    cairo_pattern_destroy(p);
    colour(shade(wood, 0.55), 0.6);
    cairo_set_line_width(cr_, 3);
    for (double px = x + 40; px < x + w; px += 60) {
        cairo_move_to(cr_, px, baseY - h * 0.3);
        cairo_line_to(cr_, px, baseY);
    }
    cairo_stroke(cr_);
    // Striped awning with scalloped edge and snow.
    const int stripes = 8;
    // The awning overhangs by 30 on both sides; with w = 420 each of the 8 stripes is 60 wide.
    const double aw = (w + 60) / stripes;
    for (int i = 0; i < stripes; ++i) {
        colour(i % 2 ? hex(0xFFF6EC) : awning);
        cairo_move_to(cr_, x - 30 + i * aw + aw * 0.2, top);
        // The two terms in aw add up to +0.2, the same shift as at the left corner, so the upper
        // edge is as wide as the lower one and the stripe leans.
        cairo_line_to(cr_, x - 30 + (i + 1) * aw - aw * 0.2 + aw * 0.4, top);
        cairo_line_to(cr_, x - 30 + (i + 1) * aw, top + 90);
        // With y pointing down, the arc from 0 to pi hangs below the edge. It starts exactly at
        // the corner just reached and ends at the left one, forming the scallop.
        cairo_arc(cr_, x - 30 + i * aw + aw / 2, top + 90, aw / 2, 0, M_PI);
        cairo_close_path(cr_);
        cairo_fill(cr_);
    }
    colour(kSnow);
    roundRect(x - 10, top - 24, w + 20, 32, 16);
    cairo_fill(cr_);
    stringLights(x, top + 100, x + w, top + 100, 30, 9);
}

// The front is on the right: the runner continues past x + w and curls up there, so the sled needs
// some room beyond its width.
void Painter::sledDecor(double x, double baseY, double w, Rgb c) {
    shadow(x + w / 2, baseY, w * 0.6, 12, 0.35);
    colour(hex(0x8A6A3A));
    cairo_set_line_width(cr_, 8);
    cairo_move_to(cr_, x, baseY - 10);
    cairo_line_to(cr_, x + w, baseY - 10);
    cairo_curve_to(cr_, x + w + 40, baseY - 10, x + w + 40, baseY - 60, x + w + 10, baseY - 60);
    cairo_stroke(cr_);
    colour(c);
    roundRect(x + 10, baseY - 70, w - 10, 40, 10);
    cairo_fill(cr_);
    colour(kSnow);
    roundRect(x + 14, baseY - 78, w - 20, 14, 7);
    cairo_fill(cr_);
}

}  // namespace frostlark::scenes
