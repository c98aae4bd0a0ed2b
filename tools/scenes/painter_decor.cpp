// Painter: indoor brushes for the things of a room (pictures, chandelier, lamps, garland,
// tree, presents, crates, barrels, jars, clock, armchair, plants, candles, piano, stairs).
// Depends on cairo and the Painter basics.
#include <cmath>

#include "painter.hpp"

namespace frostlark::scenes {

namespace {
const Rgb kSnow = hex(0xF4F8FF);
const Rgb kWarm = hex(0xFFD27A);
// The village picture indexes this with % 8, so the count and that modulus must change together.
const Rgb kBook[] = {hex(0xB83A3A), hex(0x2F6E9E), hex(0x3E8E4E), hex(0xD9A43A),
                     hex(0x6B3F8E), hex(0x8E5A32), hex(0x2B4F6E), hex(0xC7643A)};
// Callers pick from this with between(0, 5) or % 6, so removing an entry would let them read past
// the end, and an added one would not be picked.
const Rgb kToy[] = {hex(0xE84545), hex(0x3FA7E0), hex(0xF5C542),
                    hex(0x5BBF6A), hex(0xB46BE0), hex(0xFF8A3D)};
}  // namespace

// Paints one picture into the given rectangle, with most shapes placed as fractions of w and h so
// they follow the frame's size. Subjects 0 to 5 have their own case, and any other number gives
// the wreath.
void Painter::frameSubject(double x, double y, double w, double h, int subject) {
    // Drawn before the switch, so every subject uses up this random number, even those that ignore
    // the tone. Moving it into the cases would shift the random sequence for everything painted
    // later.
    const Rgb tone = kToy[rng_.between(0, 5)];
    switch (subject) {
        case 0: {  // Snowy peaks.
            verticalGradient(x, y, w, h, shade(tone, 1.5), shade(tone, 1.2));
            colour(hex(0x3C6E58));
            cairo_move_to(cr_, x, y + h * 0.7);
            cairo_line_to(cr_, x + w * 0.35, y + h * 0.3);
            cairo_line_to(cr_, x + w * 0.6, y + h * 0.6);
            cairo_line_to(cr_, x + w * 0.8, y + h * 0.4);
            cairo_line_to(cr_, x + w, y + h * 0.65);
            cairo_line_to(cr_, x + w, y + h);
            cairo_line_to(cr_, x, y + h);
            cairo_close_path(cr_);
            cairo_fill(cr_);
            colour(kSnow);
            // The cap shares its tip with the left peak at (0.35, 0.3), and its lower corners lie
            // close to the two slopes. Moving the peak means moving these points too.
            cairo_move_to(cr_, x + w * 0.27, y + h * 0.38);
            cairo_line_to(cr_, x + w * 0.35, y + h * 0.3);
            cairo_line_to(cr_, x + w * 0.43, y + h * 0.39);
            cairo_close_path(cr_);
            cairo_fill(cr_);
            cairo_rectangle(cr_, x, y + h * 0.8, w, h * 0.2);
            cairo_fill(cr_);
            break;
        }
        case 1: {  // A portrait in a dark room.
            verticalGradient(x, y, w, h, hex(0x3A2E2A), hex(0x1E1614));
            colour(shade(tone, 0.8));
            // A unit arc under a scale gives an ellipse. The restore comes before the fill because
            // the path is kept across it, while the scale must not leak into later shapes. With y
            // downwards, the angles from pi to 2 pi are the upper half, here the shoulders.
            cairo_save(cr_);
            cairo_translate(cr_, x + w / 2, y + h);
            cairo_scale(cr_, w * 0.42, h * 0.38);
            cairo_arc(cr_, 0, 0, 1, M_PI, 2 * M_PI);
            cairo_restore(cr_);
            cairo_fill(cr_);
            colour(hex(0xE8C4A0));
            cairo_save(cr_);
            cairo_translate(cr_, x + w / 2, y + h * 0.42);
            cairo_scale(cr_, w * 0.16, h * 0.17);
            cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr_);
            cairo_fill(cr_);
            // The hair is a half ellipse slightly wider than the head, 0.18 against 0.16 of the
            // width, and it is painted after the head so that it covers the top of it.
            colour(rng_.chance(0.5) ? hex(0x5A3A22) : hex(0xC8A060));
            cairo_save(cr_);
            cairo_translate(cr_, x + w / 2, y + h * 0.33);
            cairo_scale(cr_, w * 0.18, h * 0.11);
            cairo_arc(cr_, 0, 0, 1, M_PI, 2 * M_PI);
            cairo_restore(cr_);
            cairo_fill(cr_);
            break;
        }
        case 2: {  // Still life: a vase of red flowers.
            verticalGradient(x, y, w, h, hex(0xE8D8B8), hex(0xB8A078));
            colour(hex(0x7A5A3A));
            cairo_rectangle(cr_, x, y + h * 0.78, w, h * 0.22);
            cairo_fill(cr_);
            colour(shade(tone, 0.8));
            // The vase ends at 0.82 of the height, below the table's edge at 0.78, so it appears
            // to stand on the table rather than behind it.
            cairo_move_to(cr_, x + w * 0.4, y + h * 0.5);
            cairo_curve_to(cr_, x + w * 0.3, y + h * 0.7, x + w * 0.38, y + h * 0.82, x + w * 0.5,
                           y + h * 0.82);
            cairo_curve_to(cr_, x + w * 0.62, y + h * 0.82, x + w * 0.7, y + h * 0.7, x + w * 0.6,
                           y + h * 0.5);
            cairo_close_path(cr_);
            cairo_fill(cr_);
            for (int k = 0; k < 6; ++k) {
                colour(k % 2 ? hex(0xD23B3B) : hex(0xF5C542));
                // The flowers step to the right while their height cycles through three levels.
                // For k = 4 the centre is at 0.62 of the width and 0.35 of the height, and the
                // even index makes it yellow.
                cairo_arc(cr_, x + w * (0.3 + 0.08 * k), y + h * (0.3 + 0.05 * (k % 3)), w * 0.07,
                          0, 2 * M_PI);
                cairo_fill(cr_);
            }
            colour(hex(0xE84545));
            cairo_arc(cr_, x + w * 0.78, y + h * 0.74, w * 0.06, 0, 2 * M_PI);
            cairo_fill(cr_);
            break;
        }
        case 3: {  // A ship on a winter sea.
            verticalGradient(x, y, w, h * 0.6, hex(0xF0B8A0), hex(0xF8E0C8));
            verticalGradient(x, y + h * 0.6, w, h * 0.4, hex(0x3A6FA8), hex(0x1E3C68));
            colour(hex(0x5A3A24));
            // The hull spans 0.56 to 0.64 of the height, across the waterline at 0.6, so it must
            // be painted after the sea. The mast runs down to 0.58 and therefore joins the hull
            // without a gap.
            cairo_rectangle(cr_, x + w * 0.3, y + h * 0.56, w * 0.4, h * 0.08);
            cairo_rectangle(cr_, x + w * 0.49, y + h * 0.2, w * 0.02, h * 0.38);
            cairo_fill(cr_);
            colour(hex(0xF4EFE4));
            cairo_move_to(cr_, x + w * 0.52, y + h * 0.22);
            cairo_line_to(cr_, x + w * 0.68, y + h * 0.52);
            cairo_line_to(cr_, x + w * 0.52, y + h * 0.52);
            cairo_close_path(cr_);
            // A second closed triangle in the same path, so one fill paints both sails, with the
            // mast left showing between them.
            cairo_move_to(cr_, x + w * 0.48, y + h * 0.26);
            cairo_line_to(cr_, x + w * 0.34, y + h * 0.52);
            cairo_line_to(cr_, x + w * 0.48, y + h * 0.52);
            cairo_close_path(cr_);
            cairo_fill(cr_);
            break;
        }
        case 4: {  // A village at night.
            verticalGradient(x, y, w, h, hex(0x141C48), hex(0x4A4F98));
            colour(kSnow);
            cairo_rectangle(cr_, x, y + h * 0.8, w, h * 0.2);
            cairo_fill(cr_);
            for (int k = 0; k < 3; ++k) {
                // The three houses start at 0.08, 0.38 and 0.68 of the width. Their walls end at
                // 0.82 of the height, just past the snow's edge at 0.8, so no sky shows beneath
                // them.
                const double hx = x + w * (0.08 + 0.3 * k), hw = w * 0.24, hy = y + h * 0.55;
                colour(kBook[(k + 2) % 8]);
                cairo_rectangle(cr_, hx, hy, hw, h * 0.27);
                cairo_fill(cr_);
                colour(kSnow);
                // The eaves overhang each wall by a fixed 6 pixels, whatever the size of the
                // picture.
                cairo_move_to(cr_, hx - 6, hy);
                cairo_line_to(cr_, hx + hw / 2, hy - h * 0.15);
                cairo_line_to(cr_, hx + hw + 6, hy);
                cairo_close_path(cr_);
                cairo_fill(cr_);
                colour(kWarm);
                cairo_rectangle(cr_, hx + hw * 0.35, hy + h * 0.07, hw * 0.3, h * 0.08);
                cairo_fill(cr_);
            }
            colour(hex(0xFFF4C8));
            cairo_arc(cr_, x + w * 0.8, y + h * 0.2, w * 0.07, 0, 2 * M_PI);
            cairo_fill(cr_);
            break;
        }
        case 5: {  // A stag among pines.
            verticalGradient(x, y, w, h, hex(0xC8D8F0), hex(0xF4F8FF));
            colour(hex(0x2F6A50));
            for (int k = 0; k < 4; ++k) {
                // The trees are centred at 0.1, 0.37, 0.64 and 0.91 of the width. Their spread
                // follows the height of the picture, not its width, so they keep their proportions
                // in a wide frame.
                const double tx = x + w * (0.1 + 0.27 * k), th = h * 0.45;
                cairo_move_to(cr_, tx, y + h * 0.75 - th);
                cairo_line_to(cr_, tx + th * 0.3, y + h * 0.75);
                cairo_line_to(cr_, tx - th * 0.3, y + h * 0.75);
                cairo_close_path(cr_);
            }
            cairo_fill(cr_);
            colour(hex(0x6A4428));
            const double sx = x + w * 0.5, sy = y + h * 0.7;
            cairo_save(cr_);
            cairo_translate(cr_, sx, sy);
            cairo_scale(cr_, w * 0.16, h * 0.07);
            cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr_);
            cairo_fill(cr_);
            // Set after the body's scale has been restored, so legs, neck and antlers are stroked
            // with an even width.
            cairo_set_line_width(cr_, w * 0.025);
            for (int k = -1; k <= 1; k += 2) {
                cairo_move_to(cr_, sx + k * w * 0.1, sy);
                cairo_line_to(cr_, sx + k * w * 0.1, sy + h * 0.17);
            }
            cairo_move_to(cr_, sx + w * 0.14, sy - h * 0.02);
            cairo_line_to(cr_, sx + w * 0.2, sy - h * 0.15);
            cairo_line_to(cr_, sx + w * 0.26, sy - h * 0.28);
            cairo_move_to(cr_, sx + w * 0.2, sy - h * 0.15);
            cairo_line_to(cr_, sx + w * 0.14, sy - h * 0.27);
            cairo_stroke(cr_);
            colour(kSnow);
            // Painted last on purpose: the legs reach 0.87 of the height and the snow starts at
            // 0.86, so the feet sink into it.
            cairo_rectangle(cr_, x, y + h * 0.86, w, h * 0.14);
            cairo_fill(cr_);
            break;
        }
        default: {  // A holly wreath on green.
            verticalGradient(x, y, w, h, hex(0x2E6B4E), hex(0x1E4A36));
            // Taking the smaller side keeps the wreath round and inside a frame of any shape.
            const double r = std::fmin(w, h) * 0.3;
            for (int k = 0; k < 18; ++k) {
                const double a = 2 * M_PI * k / 18;
                colour(shade(hex(0x3E8E4E), rng_.range(0.8, 1.2)));
                // Leaves sit 20 degrees apart, about 0.35 r along the ring, while each has a
                // radius of 0.3 r, so neighbours overlap into a closed wreath.
                blob(x + w / 2 + r * std::cos(a), y + h / 2 + r * std::sin(a), r * 0.3, 0.25, 5);
                cairo_fill(cr_);
            }
            colour(hex(0xD42F2F));
            for (int k = 0; k < 3; ++k) {
                // Three berries at -12, 0 and +12 pixels around the lowest point of the ring.
                // Their size is fixed and does not follow the frame.
                cairo_arc(cr_, x + w / 2 - 12 + k * 12, y + h / 2 + r, 9, 0, 2 * M_PI);
                cairo_fill(cr_);
            }
            break;
        }
    }
}

// x is the centre and y the top of the candles. The rod starts at the top edge of the picture, and
// the bowl hangs from y + 40, where the candles stand.
void Painter::chandelier(double x, double y, double w) {
    colour(hex(0x8A6A2A));
    cairo_set_line_width(cr_, 6);
    cairo_move_to(cr_, x, 0);
    cairo_line_to(cr_, x, y);
    cairo_stroke(cr_);
    // The wide glow goes down before the metal so that it lights the wall without washing out the
    // bowl.
    glow(x, y + 40, w * 1.3, kWarm, 0.45);
    colour(hex(0xC9A23A));
    cairo_save(cr_);
    cairo_translate(cr_, x, y + 40);
    cairo_scale(cr_, w / 2, 26);
    cairo_arc(cr_, 0, 0, 1, 0, M_PI);
    cairo_restore(cr_);
    cairo_fill(cr_);
    for (int i = 0; i < 7; ++i) {
        // Dividing by 6 for seven candles puts the first and last on the ends of the rim. With w =
        // 300 they stand 50 pixels apart, from x - 150 to x + 150.
        const double cx = x - w / 2 + w * i / 6.0;
        colour(hex(0xFFF6E0));
        cairo_rectangle(cr_, cx - 7, y, 14, 40);
        cairo_fill(cr_);
        colour(hex(0xFFC23A));
        cairo_move_to(cr_, cx, y - 26);
        cairo_curve_to(cr_, cx + 10, y - 10, cx + 6, y, cx, y);
        cairo_curve_to(cr_, cx - 6, y, cx - 10, y - 10, cx, y - 26);
        cairo_fill(cr_);
        glow(cx, y - 12, 40, kWarm, 0.6);
    }
}

// The lower rim of the shade is at y + len, and the cord runs there from the top edge of the
// picture. With y = 100 and len = 200 the cord ends at 240 and the shade covers 240 to 300.
void Painter::hangingLamp(double x, double y, double len, Rgb shadeColour) {
    colour(hex(0x33302A));
    cairo_set_line_width(cr_, 4);
    cairo_move_to(cr_, x, 0);
    cairo_line_to(cr_, x, y + len - 60);
    cairo_stroke(cr_);
    glow(x, y + len + 20, 320, kWarm, 0.5);
    colour(shadeColour);
    cairo_move_to(cr_, x - 30, y + len - 60);
    cairo_line_to(cr_, x + 30, y + len - 60);
    cairo_line_to(cr_, x + 90, y + len);
    cairo_line_to(cr_, x - 90, y + len);
    cairo_close_path(cr_);
    cairo_fill(cr_);
    colour(hex(0xFFF3C4));
    cairo_save(cr_);
    cairo_translate(cr_, x, y + len);
    // The half width of 90 matches the shade's lower edge above; change both together or the lit
    // opening will not fit the rim.
    cairo_scale(cr_, 90, 14);
    cairo_arc(cr_, 0, 0, 1, 0, M_PI);
    cairo_restore(cr_);
    cairo_fill(cr_);
}

void Painter::garland(double x0, double x1, double y, double sag) {
    // One tuft of green about every 18 pixels. The span has to be at least that long, because n is
    // the divisor below.
    const int n = static_cast<int>((x1 - x0) / 18);
    for (int i = 0; i <= n; ++i) {
        const double t = static_cast<double>(i) / n;
        const double px = x0 + (x1 - x0) * t;
        // The term 4t(1 - t) is 0 at both ends and 1 in the middle, and the sine lifts the line by
        // up to 30 percent to form swags. With sag = 100 the drop is about 89 at t = 1/3 but only
        // 70 at t = 1/2.
        const double py = y + sag * 4 * t * (1 - t) * (1 - std::fabs(std::sin(t * M_PI * 3)) * 0.3);
        colour(shade(hex(0x2F7A45), rng_.range(0.75, 1.15)));
        blob(px, py, rng_.range(18, 26), 0.25, 7);
        cairo_fill(cr_);
        // Baubles hang on tufts 2, 7, 12 and so on, taking the colours in order; tuft 32 starts
        // again with the first.
        if (i % 5 == 2) {
            const Rgb c = kToy[(i / 5) % 6];
            glow(px, py + 10, 30, c, 0.5);
            colour(c);
            cairo_arc(cr_, px, py + 10, 9, 0, 2 * M_PI);
            cairo_fill(cr_);
        }
    }
}

// Builds the tree from back to front: glow, pot, pine, ornaments, star. The tree scales with h,
// but ornaments and star keep fixed pixel sizes.
void Painter::christmasTree(double x, double baseY, double h) {
    glow(x, baseY - h * 0.45, h * 0.7, kWarm, 0.3);
    // Pot.
    colour(hex(0xB0342E));
    cairo_move_to(cr_, x - h * 0.09, baseY - h * 0.1);
    cairo_line_to(cr_, x + h * 0.09, baseY - h * 0.1);
    cairo_line_to(cr_, x + h * 0.07, baseY);
    cairo_line_to(cr_, x - h * 0.07, baseY);
    cairo_close_path(cr_);
    cairo_fill(cr_);
    // The pine starts below the pot's rim and is painted over it, so no gap shows. Its height of
    // 0.95 h brings the top to h above baseY, just under the star's centre.
    pine(x, baseY - h * 0.05, h * 0.95, hex(0x2E7D4A));
    // Ornaments and lights over the tiers.
    for (int i = 0; i < 40; ++i) {
        const double t = rng_.range(0.15, 0.85);
        const double yy = baseY - h * 0.1 - t * h * 0.8;
        // The allowed spread shrinks towards the top so that ornaments stay on the branches. With
        // h = 400 and t = 0.5 they lie 200 above baseY and at most about 52 to either side.
        const double half = h * 0.55 / 2 * (1 - t) * 0.95;
        const double xx = x + rng_.range(-half, half);
        const Rgb c = kToy[rng_.between(0, 5)];
        if (i % 2) {
            glow(xx, yy, 26, c, 0.6);
            colour(shade(c, 1.4));
            cairo_arc(cr_, xx, yy, 5, 0, 2 * M_PI);
        } else {
            // The inner circle is shifted up and left to give the bauble a highlight. This branch
            // fills and releases its pattern itself, then skips the shared fill, which serves only
            // the lights.
            cairo_pattern_t* p = cairo_pattern_create_radial(xx - 4, yy - 4, 1, xx, yy, 14);
            const Rgb l = shade(c, 1.5);
            cairo_pattern_add_color_stop_rgb(p, 0, l.r, l.g, l.b);
            cairo_pattern_add_color_stop_rgb(p, 1, c.r, c.g, c.b);
            cairo_set_source(cr_, p);
            cairo_arc(cr_, xx, yy, 14, 0, 2 * M_PI);
            cairo_fill(cr_);
            cairo_pattern_destroy(p);
            continue;
        }
        cairo_fill(cr_);
    }
    // Star on top.
    const double sy = baseY - h * 1.02;
    glow(x, sy, 90, hex(0xFFE27A), 0.7);
    colour(hex(0xFFD23A));
    for (int k = 0; k < 10; ++k) {
        // Ten points 36 degrees apart, starting straight up, alternate between radius 40 and 16,
        // which gives a star with five tips.
        const double a = -M_PI / 2 + k * M_PI / 5, r = k % 2 ? 16 : 40;
        if (k == 0) {
            cairo_move_to(cr_, x + r * std::cos(a), sy + r * std::sin(a));
        } else {
            cairo_line_to(cr_, x + r * std::cos(a), sy + r * std::sin(a));
        }
    }
    cairo_close_path(cr_);
    cairo_fill(cr_);
}

void Painter::presents(double x, double baseY, int count) {
    double px = x;
    for (int i = 0; i < count; ++i) {
        const double w = rng_.range(70, 130), h = rng_.range(50, 100);
        const Rgb c = kToy[rng_.between(0, 5)], rib = kToy[rng_.between(0, 5)];
        shadow(px + w / 2, baseY, w * 0.6, 10, 0.3);
        verticalGradient(px, baseY - h, w, h, shade(c, 1.1), shade(c, 0.8));
        colour(shade(rib, 1.3));
        cairo_rectangle(cr_, px + w / 2 - 7, baseY - h, 14, h);
        cairo_rectangle(cr_, px, baseY - h * 0.6, w, 12);
        cairo_fill(cr_);
        // The next parcel starts between 20 pixels inside this one and 10 pixels past it. Later
        // parcels cover earlier ones, and the row's total width is random.
        px += w + rng_.range(-20, 10);
    }
}

void Painter::crate(double x, double baseY, double w, double h, Rgb wood) {
    shadow(x + w / 2, baseY, w * 0.6, 14, 0.35);
    verticalGradient(x, baseY - h, w, h, shade(wood, 1.1), shade(wood, 0.8));
    colour(shade(wood, 0.55));
    cairo_set_line_width(cr_, 6);
    // The inset of 3 is half the line width, so the outer edge of the stroke falls exactly on the
    // crate's outline.
    cairo_rectangle(cr_, x + 3, baseY - h + 3, w - 6, h - 6);
    cairo_move_to(cr_, x + 6, baseY - h + 6);
    cairo_line_to(cr_, x + w - 6, baseY - 6);
    cairo_stroke(cr_);
    colour(shade(wood, 0.7), 0.5);
    cairo_set_line_width(cr_, 2);
    // Board joints at quarter heights: for h = 100 they lie 75, 50 and 25 above baseY.
    for (double yy = baseY - h + h / 4; yy < baseY; yy += h / 4) {
        cairo_move_to(cr_, x, yy);
        cairo_line_to(cr_, x + w, yy);
    }
    cairo_stroke(cr_);
}

void Painter::barrel(double x, double baseY, double w, double h, Rgb wood) {
    shadow(x + w / 2, baseY, w * 0.6, 14, 0.35);
    cairo_move_to(cr_, x + w * 0.1, baseY);
    // The control points lie 0.05 w outside the box, but the curve itself bulges only about 0.0125
    // w past each side at mid height.
    cairo_curve_to(cr_, x - w * 0.05, baseY - h * 0.3, x - w * 0.05, baseY - h * 0.7, x + w * 0.1,
                   baseY - h);
    cairo_line_to(cr_, x + w * 0.9, baseY - h);
    cairo_curve_to(cr_, x + w * 1.05, baseY - h * 0.7, x + w * 1.05, baseY - h * 0.3, x + w * 0.9,
                   baseY);
    cairo_close_path(cr_);
    // Both ends have the same y, so the shading runs across the barrel. The light stop at 0.4 puts
    // the highlight a little left of centre. The path built above stays current while the source
    // is changed.
    cairo_pattern_t* p = cairo_pattern_create_linear(x, 0, x + w, 0);
    const Rgb l = shade(wood, 1.2), d = shade(wood, 0.6);
    cairo_pattern_add_color_stop_rgb(p, 0, d.r, d.g, d.b);
    cairo_pattern_add_color_stop_rgb(p, 0.4, l.r, l.g, l.b);
    cairo_pattern_add_color_stop_rgb(p, 1, d.r, d.g, d.b);
    cairo_set_source(cr_, p);
    cairo_fill(cr_);
    cairo_pattern_destroy(p);
    colour(hex(0x4A4A55));
    cairo_rectangle(cr_, x + w * 0.02, baseY - h * 0.25, w * 0.96, 10);
    cairo_rectangle(cr_, x + w * 0.02, baseY - h * 0.78, w * 0.96, 10);
    cairo_fill(cr_);
}

// Here x is the centre, not the left edge as for crate and barrel. The lid rises 10 pixels above
// h, so a jar needs that much extra headroom.
void Painter::jar(double x, double baseY, double w, double h, Rgb c) {
    colour(hex(0xDDEEF5), 0.55);
    roundRect(x - w / 2, baseY - h, w, h, w * 0.25);
    cairo_fill(cr_);
    colour(c, 0.85);
    // The contents are inset by 5 pixels at each side and stop at 0.65 of the height, leaving
    // clear glass around and above them.
    roundRect(x - w / 2 + 5, baseY - h * 0.65, w - 10, h * 0.6, w * 0.2);
    cairo_fill(cr_);
    colour(shade(c, 0.7));
    roundRect(x - w / 2 - 3, baseY - h - 10, w + 6, 16, 5);
    cairo_fill(cr_);
    colour({1, 1, 1}, 0.6);
    cairo_rectangle(cr_, x - w / 2 + 6, baseY - h + 10, 5, h * 0.6);
    cairo_fill(cr_);
}

void Painter::clock(double cx, double cy, double r, Rgb wood) {
    shadow(cx + 8, cy + 10, r * 1.1, r * 1.1, 0.25);
    colour(wood);
    cairo_arc(cr_, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr_);
    colour(hex(0xFFF8E8));
    cairo_arc(cr_, cx, cy, r * 0.82, 0, 2 * M_PI);
    cairo_fill(cr_);
    colour(hex(0x333333));
    for (int k = 0; k < 12; ++k) {
        const double a = k * M_PI / 6;
        cairo_arc(cr_, cx + r * 0.68 * std::cos(a), cy + r * 0.68 * std::sin(a), r * 0.05, 0,
                  2 * M_PI);
        // Filled one at a time, because cairo_arc would otherwise join each dot to the previous
        // one with a line.
        cairo_fill(cr_);
    }
    cairo_set_line_width(cr_, r * 0.07);
    // The hands have a fixed pose: the short one is 0.5 r long, the other about 0.61 r, and both
    // end inside the ring of dots.
    cairo_move_to(cr_, cx, cy);
    cairo_line_to(cr_, cx + r * 0.4, cy - r * 0.3);
    cairo_move_to(cr_, cx, cy);
    cairo_line_to(cr_, cx - r * 0.1, cy - r * 0.6);
    cairo_stroke(cr_);
}

// Painted back, seat, arms, then legs, each over the one before. The legs start at 0.12 h and the
// arms end at 0.1 h above baseY, so they overlap slightly.
void Painter::armchair(double x, double baseY, double w, double h, Rgb c) {
    shadow(x + w / 2, baseY, w * 0.6, 20, 0.4);
    verticalGradient(x + w * 0.12, baseY - h, w * 0.76, h * 0.7, shade(c, 1.1), shade(c, 0.8));
    colour(shade(c, 0.9));
    roundRect(x + w * 0.1, baseY - h * 0.45, w * 0.8, h * 0.3, 20);
    cairo_fill(cr_);
    verticalGradient(x, baseY - h * 0.6, w * 0.18, h * 0.5, shade(c, 1.15), shade(c, 0.75));
    verticalGradient(x + w * 0.82, baseY - h * 0.6, w * 0.18, h * 0.5, shade(c, 1.15),
                     shade(c, 0.75));
    colour(hex(0x4A2C1A));
    cairo_rectangle(cr_, x + w * 0.08, baseY - h * 0.12, 16, h * 0.12);
    cairo_rectangle(cr_, x + w * 0.88, baseY - h * 0.12, 16, h * 0.12);
    cairo_fill(cr_);
}

void Painter::pottedPlant(double x, double baseY, double h) {
    shadow(x, baseY, h * 0.3, 10, 0.3);
    colour(hex(0xC4643A));
    cairo_move_to(cr_, x - h * 0.18, baseY - h * 0.3);
    cairo_line_to(cr_, x + h * 0.18, baseY - h * 0.3);
    cairo_line_to(cr_, x + h * 0.13, baseY);
    cairo_line_to(cr_, x - h * 0.13, baseY);
    cairo_close_path(cr_);
    cairo_fill(cr_);
    for (int i = 0; i < 9; ++i) {
        // Leaves fan out up to 1.1 radians, about 63 degrees, either side of upright. From the rim
        // at 0.3 h the longest, 0.7 h, can just reach the full height h.
        const double a = -M_PI / 2 + rng_.range(-1.1, 1.1), len = h * rng_.range(0.45, 0.7);
        colour(shade(hex(0x3E9A52), rng_.range(0.7, 1.2)));
        cairo_save(cr_);
        cairo_translate(cr_, x, baseY - h * 0.3);
        cairo_rotate(cr_, a);
        cairo_move_to(cr_, 0, 0);
        // Each leaf is drawn along the x axis and turned by the rotation set above, so both edges
        // stay symmetrical at any angle.
        cairo_curve_to(cr_, len * 0.3, -len * 0.15, len * 0.7, -len * 0.12, len, 0);
        cairo_curve_to(cr_, len * 0.7, len * 0.12, len * 0.3, len * 0.15, 0, 0);
        cairo_restore(cr_);
        cairo_fill(cr_);
    }
}

// h measures the wax only; the flame adds a fixed 28 pixels above it.
void Painter::candleDecor(double x, double baseY, double h) {
    glow(x, baseY - h - 12, h * 1.2, kWarm, 0.55);
    verticalGradient(x - h * 0.12, baseY - h, h * 0.24, h, hex(0xFFF6E4), hex(0xE8D8B8));
    colour(hex(0xFFB52A));
    cairo_move_to(cr_, x, baseY - h - 28);
    cairo_curve_to(cr_, x + 10, baseY - h - 10, x + 6, baseY - h, x, baseY - h);
    cairo_curve_to(cr_, x - 6, baseY - h, x - 10, baseY - h - 10, x, baseY - h - 28);
    cairo_fill(cr_);
}

void Painter::piano(double x, double baseY, double w, double h) {
    shadow(x + w / 2, baseY, w * 0.6, 24, 0.4);
    verticalGradient(x, baseY - h, w, h, hex(0x3A2A24), hex(0x1E1614));
    colour(hex(0xFFFFF4));
    cairo_rectangle(cr_, x + 20, baseY - h * 0.45, w - 40, h * 0.12);
    cairo_fill(cr_);
    colour(hex(0x111111));
    for (double kx = x + 34; kx < x + w - 40; kx += 28) {
        // Leaving out every seventh key breaks the row into groups. The first offsets, 34, 62 and
        // 90, give indices 1, 2 and 3, so the second key is the first one skipped.
        if (static_cast<int>((kx - x) / 28) % 7 == 2) continue;
        cairo_rectangle(cr_, kx, baseY - h * 0.45, 14, h * 0.07);
    }
    cairo_fill(cr_);
    // The candles stand on the top of the case, 60 pixels in from each side, so they add to the
    // piano's height.
    candleDecor(x + 60, baseY - h, 60);
    candleDecor(x + w - 60, baseY - h, 60);
}

void Painter::stairs(double x, double baseY, double w, double h, Rgb wood, int steps) {
    for (int i = 0; i < steps; ++i) {
        // Steps share their right edge and get narrower, so the stairs climb to the right. With w
        // = 300 and three steps the widths are 300, 200 and 100. Without the cast, i / steps would
        // be an integer division giving 0, and every step would be full width.
        const double sw = w * (1.0 - static_cast<double>(i) / steps);
        const double sy = baseY - (i + 1) * h / steps;
        verticalGradient(x + w - sw, sy, sw, h / steps, shade(wood, 1.1), shade(wood, 0.75));
    }
}

}  // namespace frostlark::scenes
