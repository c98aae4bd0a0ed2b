// Painter: indoor brushes for the room itself (walls and their wear, wainscot, floors, beams,
// windows, curtains, fireplace).
// Depends on cairo and the Painter basics.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "painter.hpp"

namespace frostlark::scenes {

namespace {
// Paints the room's parts with cairo on the Painter's context cr_, each brush covering what lies
// under it, so walls and floor have to be laid before the windows and fireplace that stand on
// them. Variation comes from the shared generator rng_, so adding, dropping or reordering a draw
// changes how later shapes come out. The wall brush is the exception in its last step: it hands
// over to a wear pass that runs on a local generator. Most shapes follow one pattern: set a
// source, build a path, then fill or stroke, which empties the path for the next shape.
const Rgb kSnow = hex(0xF4F8FF);
const Rgb kWarm = hex(0xFFD27A);
// House colours for the rooftop view. The window brush picks an index from 0 to 7, so the length
// of this array and that bound must change together.
const Rgb kBook[] = {hex(0xB83A3A), hex(0x2F6E9E), hex(0x3E8E4E), hex(0xD9A43A),
                     hex(0x6B3F8E), hex(0x8E5A32), hex(0x2B4F6E), hex(0xC7643A)};
}  // namespace

// Fills the band from y0 to y1 with a gradient, lays one pattern over it and ends with the wear.
// The patterns are free to overrun the band, because one clip holds for all of them.
void Painter::wall(double y0, double y1, Rgb base, WallPattern pattern, Rgb accent) {
    verticalGradient(0, y0, width_, y1 - y0, shade(base, 0.85), shade(base, 1.05));
    // This save is paired with the restore at the very end, so the clip also covers wallWear.
    // Without it the last course of bricks, logs or stones would run down over whatever lies below
    // y1.
    cairo_save(cr_);
    cairo_rectangle(cr_, 0, y0, width_, y1 - y0);
    cairo_clip(cr_);
    switch (pattern) {
        case WallPattern::Plain:
            break;
        case WallPattern::Stripes:
            colour(accent, 0.35);
            // Each period of 120 holds a broad stripe from 0 to 44, and the second loop adds a
            // thin line from 60 to 66.
            for (double x = 0; x < width_; x += 120) cairo_rectangle(cr_, x, y0, 44, y1 - y0);
            cairo_fill(cr_);
            colour(accent, 0.2);
            for (double x = 60; x < width_; x += 120) cairo_rectangle(cr_, x, y0, 6, y1 - y0);
            cairo_fill(cr_);
            break;
        case WallPattern::Damask:
            colour(accent, 0.28);
            for (double y = y0 + 40; y < y1; y += 140) {
                // Odd rows start half a column further right. The first row sits at y0 + 40, so 40
                // / 140 truncates to row 0 and 180 / 140 to row 1; that offset also keeps the
                // quotient well away from whole numbers, where rounding could flip the row.
                for (double x = (static_cast<int>((y - y0) / 140) % 2) * 80; x < width_; x += 160) {
                    cairo_save(cr_);
                    cairo_translate(cr_, x, y);
                    // The quarter turns add up, so the same petal is laid four times around the
                    // centre.
                    for (int k = 0; k < 4; ++k) {
                        cairo_rotate(cr_, M_PI / 2);
                        cairo_move_to(cr_, 0, 0);
                        cairo_curve_to(cr_, 18, -10, 30, -34, 0, -46);
                        cairo_curve_to(cr_, -30, -34, -18, -10, 0, 0);
                    }
                    // Cairo stores path points already transformed and does not keep the path in
                    // the saved state. The petals therefore stay where they are, while the dot
                    // that follows can use wall coordinates again.
                    cairo_restore(cr_);
                    cairo_fill(cr_);
                    cairo_arc(cr_, x, y, 7, 0, 2 * M_PI);
                    cairo_fill(cr_);
                }
            }
            break;
        case WallPattern::Dots:
            colour(accent, 0.35);
            for (double y = y0 + 30; y < y1; y += 70) {
                for (double x = (static_cast<int>((y - y0) / 70) % 2) * 35; x < width_; x += 70) {
                    cairo_arc(cr_, x, y, 9, 0, 2 * M_PI);
                    cairo_fill(cr_);
                }
            }
            break;
        case WallPattern::Diamonds:
            colour(accent, 0.22);
            cairo_set_line_width(cr_, 4);
            // Each start point sends one line down to the right and one to the left, both at 45
            // degrees since the sideways shift equals the wall height. Starting 2000 outside both
            // sides keeps the corners covered for walls up to 2000 high.
            for (double x = -2000; x < width_ + 2000; x += 150) {
                cairo_move_to(cr_, x, y0);
                cairo_line_to(cr_, x + (y1 - y0), y1);
                cairo_move_to(cr_, x, y0);
                cairo_line_to(cr_, x - (y1 - y0), y1);
            }
            // One stroke for the whole lattice paints every crossing once; stroking line by line
            // would darken the crossings, as the colour is translucent.
            cairo_stroke(cr_);
            break;
        case WallPattern::Brick:
            for (double y = y0; y < y1; y += 56) {
                const double off = (static_cast<int>((y - y0) / 56) % 2) * 70;
                // Bricks are 132 by 48 in cells of 140 by 56, so the wall gradient shows through
                // as 8 wide joints. Odd courses begin at -70, half a brick outside, to break the
                // vertical joints.
                for (double x = -off; x < width_; x += 140) {
                    colour(shade(base, rng_.range(0.85, 1.1)));
                    roundRect(x + 4, y + 4, 132, 48, 6);
                    cairo_fill(cr_);
                }
            }
            break;
        case WallPattern::Planks:
            for (double x = 0; x < width_; x += 110) {
                verticalGradient(x, y0, 108, y1 - y0, shade(base, rng_.range(0.85, 1.05)),
                                 shade(base, rng_.range(0.8, 0.95)));
                colour(accent, 0.5);
                // Covers x + 106 to x + 110: the last 2 units of the board, which is 108 wide, and
                // the gap of 2 before the next one.
                cairo_rectangle(cr_, x + 106, y0, 4, y1 - y0);
                cairo_fill(cr_);
                colour(accent, 0.35);
                // The knot keeps 40 away from both ends of the board, which presumes a wall more
                // than 80 high.
                cairo_arc(cr_, x + 20, y0 + rng_.range(40, y1 - y0 - 40), 5, 0, 2 * M_PI);
                cairo_fill(cr_);
            }
            break;
        case WallPattern::Logs:
            for (double y = y0; y < y1; y += 90) {
                cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + 88);
                const Rgb l = shade(base, 1.15), d = shade(base, 0.65);
                cairo_pattern_add_color_stop_rgb(p, 0, d.r, d.g, d.b);
                cairo_pattern_add_color_stop_rgb(p, 0.35, l.r, l.g, l.b);
                cairo_pattern_add_color_stop_rgb(p, 1, d.r, d.g, d.b);
                // The radius of 43 is half the height of 86, so the ends are full half circles.
                // They lie 20 outside the picture on both sides, and only the straight part of the
                // log is seen.
                roundRect(-20, y + 2, width_ + 40, 86, 43);
                cairo_set_source(cr_, p);
                cairo_fill(cr_);
                // The context holds its own reference to the source, so this gives up only the one
                // from the create call. Leaving it out would leak a pattern for each log.
                cairo_pattern_destroy(p);
                colour(accent, 0.3);
                cairo_set_line_width(cr_, 2);
                for (int k = 0; k < 8; ++k) {
                    const double x = rng_.range(0, width_);
                    cairo_move_to(cr_, x, y + rng_.range(25, 60));
                    cairo_line_to(cr_, x + rng_.range(80, 240), y + rng_.range(25, 60));
                }
                cairo_stroke(cr_);
            }
            break;
        case WallPattern::Stone:
            for (double y = y0; y < y1; y += 90) {
                // The loop has no step of its own: x moves on by the width just drawn, at least
                // 110, so it ends. A fresh random start for each course keeps the joints from
                // lining up.
                for (double x = rng_.range(-80, 0); x < width_;) {
                    const double w = rng_.range(110, 190);
                    colour(shade(base, rng_.range(0.8, 1.12)));
                    roundRect(x + 5, y + 5, w - 10, 80, 22);
                    cairo_fill(cr_);
                    x += w;
                }
            }
            break;
        case WallPattern::Tiles:
            for (double y = y0; y < y1; y += 80) {
                for (double x = 0; x < width_; x += 80) {
                    // Column plus row decides the colour: the tile at column 0, row 0 gives 0 and
                    // takes base, its neighbours to the right and below give 1 and take the
                    // accent.
                    colour(((static_cast<int>(x / 80) + static_cast<int>((y - y0) / 80)) % 2)
                               ? accent
                               : base,
                           0.9);
                    roundRect(x + 3, y + 3, 74, 74, 8);
                    cairo_fill(cr_);
                }
            }
            break;
    }
    // Runs after the pattern, so that the marks lie on top of it, and before the restore, since
    // wallWear sets no clip and its shapes may cross y0 and y1.
    wallWear(y0, y1, base, accent);
    cairo_restore(cr_);
}

// Lays three layers over a finished wall: soft patches, holiday decorations, then small marks.
// Their numbers follow the area, so a wall of 1920 by 900 gets 19 patches, 28 decorations and 108
// marks, and one under 16000 square units gets none. The seed is made from the band's edges, the
// base colour and the accent's red, so equal arguments on an equally wide picture repeat the same
// wear. The caller must have clipped to the band.
void Painter::wallWear(double y0, double y1, Rgb base, Rgb accent) {
    // A source of its own, so that the wear changes nothing else a composition draws.
    Rng wear(static_cast<std::uint64_t>(y0 * 131 + y1 * 7 + base.r * 9973 + base.g * 7919 +
                                        base.b * 6007 + accent.r * 4001));
    const double h = y1 - y0;
    const double area = width_ * h;
    // Damp and sun: broad patches a little darker or lighter than the wall.
    for (int i = 0, n = static_cast<int>(area / 90000); i < n; ++i) {
        const double cx = wear.range(0, width_), cy = y0 + wear.range(0, h);
        const double r = wear.range(50, 170);
        const bool dark = wear.chance(0.6);
        const Rgb c = dark ? shade(base, 0.55) : shade(base, 1.5);
        cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
        cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, wear.range(0.12, 0.24));
        cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
        // The source is set before the scaling because cairo fixes a pattern to the matrix in
        // force at that moment. The gradient thus stays a circle of radius r and only the outline
        // is squashed or stretched.
        cairo_set_source(cr_, g);
        cairo_save(cr_);
        // Moving the centre to the origin, scaling and moving back leaves cx, cy in place; scaling
        // alone would shift the patch up or down the wall.
        cairo_translate(cr_, cx, cy);
        cairo_scale(cr_, 1, wear.range(0.6, 1.4));
        cairo_translate(cr_, -cx, -cy);
        cairo_arc(cr_, cx, cy, r, 0, 2 * M_PI);
        cairo_restore(cr_);
        cairo_fill(cr_);
        cairo_pattern_destroy(g);
    }
    // Paper snowflakes, pinned cards and ribbon bows put up for the holidays.
    const Rgb papers[] = {hex(0xF4F8FF), hex(0xE8D8B0), hex(0xC23A3A),
                          hex(0x2E6B4E), hex(0xE8C462), hex(0x5F88B3)};
    for (int i = 0, n = static_cast<int>(area / 60000); i < n; ++i) {
        // The max keeps the upper bound above the lower one on low walls: with h = 50 the range is
        // 30 to 31 and not 30 to 20.
        const double x = wear.range(0, width_), y = y0 + wear.range(30, std::max(31.0, h - 30));
        // The colour is drawn for snowflakes as well, which do not use it. Moving the draw into
        // the cases would shift the sequence for all wear that follows.
        const Rgb c = papers[wear.between(0, 5)];
        switch (wear.between(0, 2)) {
            case 0: {  // a paper snowflake
                const double r = wear.range(22, 48);
                colour(hex(0xF4F8FF), 0.85);
                cairo_set_line_width(cr_, r * 0.16);
                for (int k = 0; k < 6; ++k) {
                    // Arms stand 60 degrees apart with a jitter of up to 0.05 radians, so that the
                    // flake looks cut by hand.
                    const double a = k * M_PI / 3 + wear.range(-0.05, 0.05);
                    const double ex = x + r * std::cos(a), ey = y + r * std::sin(a);
                    cairo_move_to(cr_, x, y);
                    cairo_line_to(cr_, ex, ey);
                    const double mx = x + r * 0.6 * std::cos(a), my = y + r * 0.6 * std::sin(a);
                    // Two twigs branch off at 60 percent of the arm, 0.6 radians to either side,
                    // each 0.3 r long.
                    for (const double side : {-0.6, 0.6}) {
                        cairo_move_to(cr_, mx, my);
                        cairo_line_to(cr_, mx + r * 0.3 * std::cos(a + side),
                                      my + r * 0.3 * std::sin(a + side));
                    }
                }
                cairo_stroke(cr_);
                break;
            }
            case 1: {  // a card pinned up, a little askew
                const double w = wear.range(40, 70), hh = w * wear.range(0.7, 1.3);
                cairo_save(cr_);
                // With the origin at the card's centre the tilt turns it about its middle, and
                // shadow, mark and pin can be placed relative to 0, 0 and tilt along with it.
                cairo_translate(cr_, x, y);
                cairo_rotate(cr_, wear.range(-0.25, 0.25));
                colour(hex(0x000000), 0.18);
                cairo_rectangle(cr_, -w / 2 + 4, -hh / 2 + 5, w, hh);
                cairo_fill(cr_);
                colour(c);
                cairo_rectangle(cr_, -w / 2, -hh / 2, w, hh);
                cairo_fill(cr_);
                // The mark has to stand out from the paper, so the sum of the channels picks the
                // direction. 0xF4F8FF adds up to about 2.93 and gets a darker mark, 0xC23A3A to
                // about 1.22 and gets a lighter one.
                colour(shade(c, c.r + c.g + c.b > 2.2 ? 0.6 : 1.7));
                blob(0, 0, w * 0.22, 0.3, 5);
                cairo_fill(cr_);
                colour(hex(0xC8C8D0));
                cairo_arc(cr_, 0, -hh / 2 + 5, 3.5, 0, 2 * M_PI);
                cairo_fill(cr_);
                cairo_restore(cr_);
                break;
            }
            default: {  // a ribbon bow with its tails
                const double r = wear.range(16, 28);
                colour(c);
                for (const double side : {-1.0, 1.0}) {
                    cairo_move_to(cr_, x, y);
                    // The curve starts and ends at the knot, with its control points above and
                    // below on one side, so it closes into a loop. The sign in side mirrors it for
                    // the other half.
                    cairo_curve_to(cr_, x + side * r * 1.4, y - r, x + side * r * 1.4, y + r, x, y);
                    cairo_fill(cr_);
                    cairo_move_to(cr_, x, y);
                    cairo_line_to(cr_, x + side * r * 0.8, y + r * 1.8);
                    cairo_line_to(cr_, x + side * r * 0.3, y + r * 1.7);
                    cairo_close_path(cr_);
                    cairo_fill(cr_);
                }
                colour(shade(c, 0.7));
                cairo_arc(cr_, x, y, r * 0.3, 0, 2 * M_PI);
                cairo_fill(cr_);
                break;
            }
        }
    }
    // Scuffs, scratches and old nail holes of the size of the things that stand about.
    for (int i = 0, n = static_cast<int>(area / 16000); i < n; ++i) {
        const double x = wear.range(0, width_), y = y0 + wear.range(0, h);
        const Rgb c = wear.chance(0.7) ? shade(base, 0.5) : shade(base, 1.6);
        colour(c, wear.range(0.18, 0.4));
        switch (wear.between(0, 3)) {
            case 0: {  // a scratch
                cairo_set_line_width(cr_, wear.range(2, 4));
                // The value a is a slope and not an angle: the scratch ends len * a lower than it
                // began, so 0.5 over a length of 100 drops 50.
                const double a = wear.range(-0.6, 0.6), len = wear.range(30, 110);
                cairo_move_to(cr_, x, y);
                cairo_curve_to(cr_, x + len * 0.3, y + len * a * 0.5 + wear.range(-8, 8),
                               x + len * 0.7, y + len * a * 0.6, x + len, y + len * a);
                cairo_stroke(cr_);
                break;
            }
            case 1: {  // a nail hole with its rust run
                cairo_arc(cr_, x, y, wear.range(3, 6), 0, 2 * M_PI);
                cairo_fill(cr_);
                // The same colour at a fainter alpha makes the run; it starts at the centre of the
                // hole, so the two join without a gap.
                colour(c, 0.12);
                roundRect(x - 3, y, 6, wear.range(20, 60), 3);
                cairo_fill(cr_);
                break;
            }
            case 2: {  // a chip out of the paint
                blob(x, y, wear.range(8, 22), 0.35, wear.between(3, 6));
                cairo_fill(cr_);
                break;
            }
            default: {  // a faded patch where something once hung
                roundRect(x, y, wear.range(50, 130), wear.range(40, 110), 6);
                cairo_set_line_width(cr_, 3);
                cairo_stroke(cr_);
                break;
            }
        }
    }
}

// Draws panelling from yTop to yBottom: a gradient, a rail 14 high along the top, and panels 190
// wide every 240. Panels begin 40 below the top and end 30 above the bottom, so the height must
// exceed 70.
void Painter::wainscot(double yTop, double yBottom, Rgb c) {
    verticalGradient(0, yTop, width_, yBottom - yTop, shade(c, 1.05), shade(c, 0.8));
    colour(shade(c, 1.25));
    cairo_rectangle(cr_, 0, yTop, width_, 14);
    cairo_fill(cr_);
    for (double x = 30; x < width_; x += 240) {
        colour(shade(c, 0.7), 0.6);
        cairo_set_line_width(cr_, 5);
        roundRect(x, yTop + 40, 190, yBottom - yTop - 70, 10);
        cairo_stroke(cr_);
        colour(shade(c, 1.2), 0.4);
        cairo_set_line_width(cr_, 2);
        // The light outline repeats the dark one, shifted by 5 right and down, which makes the
        // panel edge look raised.
        roundRect(x + 5, yTop + 45, 190, yBottom - yTop - 70, 10);
        cairo_stroke(cr_);
    }
}

// Covers everything from y0 to the bottom of the picture, so it belongs before furniture and
// figures. The kinds Planks and Checker fake depth by narrowing towards y0; the others are flat
// patterns.
void Painter::floor(double y0, FloorKind kind, Rgb c, Rgb c2) {
    verticalGradient(0, y0, width_, height_ - y0, shade(c, 0.8), shade(c, 1.05));
    cairo_save(cr_);
    cairo_rectangle(cr_, 0, y0, width_, height_ - y0);
    cairo_clip(cr_);
    const double vx = width_ / 2.0, vy = y0 - 900;  // vanishing point of the floor lines
    switch (kind) {
        case FloorKind::Planks:
            colour(shade(c, 0.6), 0.55);
            cairo_set_line_width(cr_, 4);
            for (double x = -3000; x < width_ + 3000; x += 170) {
                // The upper end is drawn in to 72 percent of its distance from the middle, so the
                // boards fan out towards the viewer. In a picture 1920 wide, the board edge at x =
                // 1960 meets the wall at 960 + 720 = 1680.
                cairo_move_to(cr_, vx + (x - vx) * 0.72, y0);
                cairo_line_to(cr_, x, height_ + (height_ - vy) * 0.0);
            }
            cairo_stroke(cr_);
            // The gaps between rows of grain widen downwards: the rows lie 60, 129 and about 208
            // below y0.
            for (double y = y0 + 60; y < height_; y += 60 + (y - y0) * 0.15) {
                colour(shade(c, 0.7), 0.25);
                cairo_set_line_width(cr_, 2);
                for (int k = 0; k < 10; ++k) {
                    const double x = rng_.range(0, width_);
                    cairo_move_to(cr_, x, y);
                    cairo_line_to(cr_, x + rng_.range(60, 200), y);
                }
                cairo_stroke(cr_);
            }
            break;
        case FloorKind::Checker: {
            // Rows grow towards the viewer; columns converge on the vanishing point.
            double y = y0, h = 40;
            int row = 0;
            while (y < height_) {
                // The scale runs from 0.72 at the wall to 1 at the lower edge. The bottom of a row
                // is computed by the same formula as the top of the next, so the column edges meet
                // without steps.
                const double scaleTop = 0.72 + 0.28 * (y - y0) / (height_ - y0);
                const double scaleBottom = 0.72 + 0.28 * (y + h - y0) / (height_ - y0);
                const double twTop = 160 * scaleTop, twBottom = 160 * scaleBottom;
                colour(c2, 0.9);
                for (int k = -30; k <= 30; ++k) {
                    // In C++ the remainder of a negative number is negative, and k starts at -30.
                    // Adding 2 brings it back to 0 or 1: k = -3 in row 0 gives -1, then 1, and the
                    // tile is skipped.
                    if (((k + row) % 2 + 2) % 2) continue;
                    cairo_move_to(cr_, vx + k * twTop, y);
                    cairo_line_to(cr_, vx + (k + 1) * twTop, y);
                    cairo_line_to(cr_, vx + (k + 1) * twBottom, y + h);
                    cairo_line_to(cr_, vx + k * twBottom, y + h);
                    cairo_close_path(cr_);
                }
                cairo_fill(cr_);
                // The heights run 40, 47.2, about 55.7 and so on; the last row usually passes the
                // lower edge and is cut by the clip.
                y += h;
                h *= 1.18;
                ++row;
            }
            break;
        }
        case FloorKind::Carpet:
            colour(c2, 0.25);
            for (double y = y0 + 30; y < height_; y += 50) {
                for (double x = 0; x < width_; x += 50) {
                    // The row's parity comes from the absolute y, not from its distance to y0. It
                    // still flips with each step of 50, but y0 decides whether the first row is
                    // the shifted one: 730 / 50 is 14, unshifted, and 780 / 50 is 15, shifted by
                    // 25.
                    cairo_arc(cr_, x + ((static_cast<int>(y) / 50) % 2) * 25, y, 5, 0, 2 * M_PI);
                    cairo_fill(cr_);
                }
            }
            break;
        case FloorKind::Stone:
            for (double y = y0; y < height_; y += 70) {
                for (double x = rng_.range(-100, 0); x < width_;) {
                    const double w = rng_.range(160, 260);
                    colour(shade(c, rng_.range(0.8, 1.15)));
                    roundRect(x + 4, y + 4, w - 8, 62, 14);
                    cairo_fill(cr_);
                    x += w;
                }
            }
            break;
        case FloorKind::Straw:
            // The number of stalks is fixed, so a lower floor looks more thickly strewn. Each has
            // its own shade and therefore needs its own stroke.
            for (int i = 0; i < 900; ++i) {
                const double x = rng_.range(0, width_), y = rng_.range(y0, height_);
                colour(shade(c2, rng_.range(0.8, 1.2)), 0.8);
                cairo_set_line_width(cr_, 3);
                const double a = rng_.range(-0.6, 0.6);
                cairo_move_to(cr_, x, y);
                cairo_line_to(cr_, x + 40 * std::cos(a), y + 40 * std::sin(a));
                cairo_stroke(cr_);
            }
            break;
    }
    cairo_restore(cr_);
    // The skirting line where wall and floor meet.
    colour(shade(c, 0.45), 0.7);
    // Drawn after the restore because it starts 6 above y0, where the floor's clip would cut it
    // off.
    cairo_rectangle(cr_, 0, y0 - 6, width_, 10);
    cairo_fill(cr_);
}

// Paints the ceiling from the top of the picture down to y, then count cross beams and a long beam
// below them. A count of 0 skips the loop, so nothing is divided by it.
void Painter::beams(double y, Rgb c, int count) {
    verticalGradient(0, 0, width_, y, shade(c, 0.6), shade(c, 0.75));
    for (int i = 0; i < count; ++i) {
        // Centres each beam in an equal share of the width; 40 is half its thickness. With 4 beams
        // across 1920 the first is centred on 240 and starts at 200.
        const double x = (i + 0.5) * width_ / count - 40;
        verticalGradient(x, 0, 80, y + 30, shade(c, 1.1), shade(c, 0.8));
    }
    // Comes last to hide the lower ends of the cross beams, which reach y + 30, behind a beam
    // reaching y + 40.
    verticalGradient(0, y, width_, 40, shade(c, 1.0), shade(c, 0.7));
}

// The rectangle x, y, w, h is the glass alone. The frame adds 26 all round, the curtain rod
// reaches 150 beyond each side and 86 above, and the curtains hang 80 below, so the caller must
// leave that room. The work goes from the view outwards to the curtains.
void Painter::window(double x, double y, double w, double h, Rgb frame, Rgb curtain, bool night) {
    glow(x + w / 2, y + h / 2, w * 1.1, night ? hex(0x9BB8FF) : hex(0xFFFFFF), 0.25);
    colour(shade(frame, 0.7));
    roundRect(x - 26, y - 26, w + 52, h + 52, 18);
    cairo_fill(cr_);
    // The view outside.
    cairo_save(cr_);
    // The clip to the glass lasts until the frost is done, so trees, roofs and snow may start or
    // end outside it.
    cairo_rectangle(cr_, x, y, w, h);
    cairo_clip(cr_);
    verticalGradient(x, y, w, h, night ? hex(0x1B2450) : hex(0x8EC5F2),
                     night ? hex(0x5A5FA8) : hex(0xE6F2FF));
    // A night window makes 120 more draws from rng_ than a day one, four for each star, so
    // switching night also changes the view behind the glass and what later brushes draw.
    if (night) {
        for (int i = 0; i < 30; ++i) {
            colour({1, 1, 0.9}, rng_.range(0.5, 1));
            cairo_arc(cr_, x + rng_.range(0, w), y + rng_.range(0, h * 0.6), rng_.range(1.5, 3), 0,
                      2 * M_PI);
            cairo_fill(cr_);
        }
        colour(hex(0xFFF4D0));
        cairo_arc(cr_, x + w * 0.72, y + h * 0.22, w * 0.08, 0, 2 * M_PI);
        cairo_fill(cr_);
    }
    // The view: pines, snowy rooftops, or a steeple over the hills, one per window.
    const int view = rng_.between(0, 2);
    if (view == 0) {
        colour(night ? hex(0x2C4A3A) : hex(0x3C7A52));
        // The trees end at 0.78 h, where the snow bank painted later hides their feet.
        for (int i = 0; i < 6; ++i) {
            const double tx = x + rng_.range(0, w), th = rng_.range(h * 0.2, h * 0.4);
            cairo_move_to(cr_, tx, y + h * 0.75 - th);
            cairo_line_to(cr_, tx + th * 0.3, y + h * 0.78);
            cairo_line_to(cr_, tx - th * 0.3, y + h * 0.78);
            cairo_close_path(cr_);
            cairo_fill(cr_);
        }
    } else if (view == 1) {
        // Houses are 0.3 w wide and follow each other at 0.22 to 0.34 w, so they mostly overlap
        // with a small gap now and then. The step is a share of w, so w must be above zero for the
        // loop to advance.
        for (double rx = x - 20; rx < x + w; rx += rng_.range(w * 0.22, w * 0.34)) {
            const double rw = w * 0.3, ry = y + h * rng_.range(0.55, 0.66);
            colour(kBook[rng_.between(0, 7)]);
            cairo_rectangle(cr_, rx, ry, rw, y + h - ry);
            cairo_fill(cr_);
            colour(night ? hex(0xC8D4F5) : kSnow);
            cairo_move_to(cr_, rx - 8, ry);
            cairo_line_to(cr_, rx + rw / 2, ry - h * 0.12);
            cairo_line_to(cr_, rx + rw + 8, ry);
            cairo_close_path(cr_);
            cairo_fill(cr_);
            colour(kWarm, night ? 1.0 : 0.7);
            cairo_rectangle(cr_, rx + rw * 0.35, ry + h * 0.05, rw * 0.3, h * 0.07);
            cairo_fill(cr_);
        }
    } else {
        colour(night ? hex(0x8A90B8) : hex(0xB8C4E0));
        cairo_move_to(cr_, x, y + h * 0.72);
        cairo_curve_to(cr_, x + w * 0.3, y + h * 0.55, x + w * 0.6, y + h * 0.62, x + w,
                       y + h * 0.5);
        cairo_line_to(cr_, x + w, y + h);
        cairo_line_to(cr_, x, y + h);
        cairo_close_path(cr_);
        cairo_fill(cr_);
        // The tower runs from 0.44 h to 0.64 h, its foot set into the hill drawn before it, and
        // the spire ends at 0.26 h.
        const double sx = x + w * rng_.range(0.25, 0.75), sy = y + h * 0.62;
        colour(hex(0xE8DCC8));
        cairo_rectangle(cr_, sx - w * 0.04, sy - h * 0.18, w * 0.08, h * 0.2);
        cairo_fill(cr_);
        colour(hex(0x3D5A7A));
        cairo_move_to(cr_, sx - w * 0.05, sy - h * 0.18);
        cairo_line_to(cr_, sx, sy - h * 0.36);
        cairo_line_to(cr_, sx + w * 0.05, sy - h * 0.18);
        cairo_close_path(cr_);
        cairo_fill(cr_);
    }
    colour(night ? hex(0xC8D4F5) : kSnow);
    // Painted over each of the three views, so that they all end in the same snow bank.
    cairo_move_to(cr_, x, y + h * 0.78);
    cairo_curve_to(cr_, x + w * 0.3, y + h * 0.7, x + w * 0.6, y + h * 0.84, x + w, y + h * 0.74);
    cairo_line_to(cr_, x + w, y + h);
    cairo_line_to(cr_, x, y + h);
    cairo_close_path(cr_);
    cairo_fill(cr_);
    for (int i = 0; i < 40; ++i) {
        colour({1, 1, 1}, 0.8);
        cairo_arc(cr_, x + rng_.range(0, w), y + rng_.range(0, h), rng_.range(2, 5), 0, 2 * M_PI);
        cairo_fill(cr_);
    }
    // Frost in the corners.
    glow(x, y + h, w * 0.35, {1, 1, 1}, 0.6);
    glow(x + w, y + h, w * 0.3, {1, 1, 1}, 0.5);
    cairo_restore(cr_);
    // Mullions and sill.
    colour(frame);
    cairo_rectangle(cr_, x + w / 2 - 9, y, 18, h);
    cairo_rectangle(cr_, x, y + h * 0.45 - 9, w, 18);
    cairo_fill(cr_);
    verticalGradient(x - 50, y + h + 20, w + 100, 34, shade(frame, 1.15), shade(frame, 0.8));
    colour(kSnow);
    roundRect(x + 4, y + h - 22, w - 8, 22, 11);
    cairo_fill(cr_);
    // Curtains.
    curtainDrape(x - 120, y - 70, 170, h + 150, curtain);
    curtainDrape(x + w - 50, y - 70, 170, h + 150, curtain);
    colour(shade(frame, 0.5));
    roundRect(x - 150, y - 86, w + 300, 20, 10);
    cairo_fill(cr_);
}

// Draws one curtain drawn in at half height. Both curves are symmetric in their heights, so
// halfway along they pass y + h / 2, with the edges at about 0.31 w and 0.69 w; the tieback from
// 0.3 w to 0.7 w just spans that waist.
void Painter::curtainDrape(double x, double y, double w, double h, Rgb c) {
    cairo_move_to(cr_, x, y);
    cairo_line_to(cr_, x + w, y);
    cairo_curve_to(cr_, x + w * 0.7, y + h * 0.45, x + w * 0.55, y + h * 0.55, x + w * 0.8, y + h);
    cairo_line_to(cr_, x + w * 0.2, y + h);
    cairo_curve_to(cr_, x + w * 0.45, y + h * 0.55, x + w * 0.3, y + h * 0.45, x, y);
    cairo_close_path(cr_);
    cairo_pattern_t* p = cairo_pattern_create_linear(x, 0, x + w, 0);
    // Seven stops alternate light and dark across the width, which gives three dark folds; an even
    // last index makes both edges light.
    for (int i = 0; i <= 6; ++i) {
        const Rgb k = shade(c, i % 2 ? 0.7 : 1.1);
        cairo_pattern_add_color_stop_rgb(p, i / 6.0, k.r, k.g, k.b);
    }
    cairo_set_source(cr_, p);
    cairo_fill(cr_);
    cairo_pattern_destroy(p);
    colour(hex(0xE8B84A));
    roundRect(x + w * 0.3, y + h * 0.5, w * 0.4, 22, 10);
    cairo_fill(cr_);
}

// Here x is the left edge and baseY the floor line. Stones and firebox scale with w and h, while
// mantel, logs and stockings have fixed heights, so a very small fireplace would be crowded by
// them.
void Painter::fireplace(double x, double baseY, double w, double h, Rgb stone) {
    const double top = baseY - h;
    shadow(x + w / 2, baseY, w * 0.65, 30, 0.4);
    // Surround of stones.
    colour(shade(stone, 0.75));
    cairo_rectangle(cr_, x, top, w, h);
    cairo_fill(cr_);
    for (double yy = top; yy < baseY; yy += 60) {
        for (double xx = x + (static_cast<int>((yy - top) / 60) % 2) * 45; xx < x + w; xx += 90) {
            colour(shade(stone, rng_.range(0.85, 1.15)));
            // No clip is set here, so the last stone of a row is shortened to end at the right
            // edge: with w = 300, the one starting at 270 is 27 wide and not 84.
            roundRect(xx + 3, yy + 3, std::fmin(84, x + w - xx - 3), 54, 14);
            cairo_fill(cr_);
        }
    }
    // Firebox and fire.
    const double fx = x + w * 0.22, fw = w * 0.56, fy = top + h * 0.35, fh = h * 0.65;
    // Painted before the dark opening, which covers its middle, so that the light is left on the
    // stones around.
    glow(x + w / 2, baseY - fh * 0.3, w * 0.9, hex(0xFF9A3A), 0.5);
    colour(hex(0x1E1410));
    cairo_move_to(cr_, fx, baseY);
    cairo_line_to(cr_, fx, fy + fw / 2);
    // With y pointing down, the arc from pi to 2 pi passes over the top. It begins where the left
    // side ends, and the sides stay upright as long as fh is greater than fw / 2.
    cairo_arc(cr_, fx + fw / 2, fy + fw / 2, fw / 2, M_PI, 2 * M_PI);
    cairo_line_to(cr_, fx + fw, baseY);
    cairo_close_path(cr_);
    cairo_fill(cr_);
    colour(hex(0x6B3B1E));
    roundRect(fx + fw * 0.15, baseY - 40, fw * 0.7, 30, 14);
    roundRect(fx + fw * 0.25, baseY - 62, fw * 0.5, 28, 14);
    cairo_fill(cr_);
    const Rgb flames[] = {hex(0xE8401C), hex(0xFF8A1E), hex(0xFFD34A), hex(0xFFF3B0)};
    for (int layer = 0; layer < 4; ++layer) {
        // The layers shrink to 1, 0.78, 0.56 and 0.34 while their colours go from red to pale
        // yellow, so each paler tongue leaves a rim of the one behind it. All stand on baseY - 50,
        // within the upper log.
        const double s = 1.0 - layer * 0.22;
        for (int k = 0; k < 4; ++k) {
            const double cx = fx + fw * (0.25 + 0.17 * k),
                         fhh = fh * 0.55 * s * rng_.range(0.7, 1.0);
            const double fww = fw * 0.16 * s;
            colour(flames[layer], 0.95);
            cairo_move_to(cr_, cx - fww, baseY - 50);
            cairo_curve_to(cr_, cx - fww, baseY - 50 - fhh * 0.5, cx - fww * 0.2,
                           baseY - 50 - fhh * 0.7, cx, baseY - 50 - fhh);
            cairo_curve_to(cr_, cx + fww * 0.3, baseY - 50 - fhh * 0.6, cx + fww,
                           baseY - 50 - fhh * 0.5, cx + fww, baseY - 50);
            cairo_close_path(cr_);
            cairo_fill(cr_);
        }
    }
    // Mantel shelf with garland.
    verticalGradient(x - 50, top - 10, w + 100, 46, hex(0x8A5A32), hex(0x5A3A20));
    garland(x - 40, x + w + 40, top + 40, 70);
    // Stockings hanging from the mantel.
    for (int i = 0; i < 3; ++i) {
        const double sx = x + w * (0.2 + 0.3 * i);
        const Rgb sc = i % 2 ? hex(0x2E8B4E) : hex(0xD42F2F);
        colour(sc);
        // Starts at the lower edge of the mantel, top - 10 + 46. The white cuff comes last and
        // covers this seam.
        cairo_move_to(cr_, sx - 26, top + 36);
        cairo_line_to(cr_, sx + 26, top + 36);
        cairo_line_to(cr_, sx + 26, top + 130);
        cairo_curve_to(cr_, sx + 26, top + 170, sx - 10, top + 180, sx - 50, top + 165);
        cairo_curve_to(cr_, sx - 70, top + 150, sx - 40, top + 130, sx - 26, top + 125);
        cairo_close_path(cr_);
        cairo_fill(cr_);
        colour(kSnow);
        roundRect(sx - 32, top + 30, 64, 30, 12);
        cairo_fill(cr_);
    }
}

}  // namespace frostlark::scenes
