// Painter: outdoor brushes for trees and the street (pines, bare trees, houses, lamp posts,
// fences, string lights, bunting).
// Depends on cairo and the Painter basics.
#include <algorithm>
#include <cmath>

#include "painter.hpp"

namespace frostlark::scenes {

namespace {
// These brushes build trees, houses and street decorations from filled and stroked cairo paths,
// working from back to front so that later parts hide the joins of earlier ones. Sizes are mostly
// fractions of the given height or width, while small details such as snow edges and bulbs are in
// fixed pixels. Bare trees and houses draw from the shared rng_, and how many draws they take
// depends on their size and style, so changing one can move whatever is drawn from rng_
// afterwards. The house also reads its style from look_, which chooses its walls, roof and window
// trim. The other brushes take no random numbers of their own.
const Rgb kSnow = hex(0xF4F8FF);
const Rgb kWarm = hex(0xFFD27A);
// The string lights pick from this table with a fixed modulus of 6, so that number has to change
// along with the table.
const Rgb kBulbs[] = {hex(0xFF4D4D), hex(0xFFD23F), hex(0x4DD6FF),
                      hex(0x7CFF6B), hex(0xFF7BE0), hex(0xFFA23F)};
}  // namespace

// The x is the middle of the trunk and baseY the ground. The tree stands somewhat taller than h,
// since the tip of the top tier is 1.12 h above the ground.
void Painter::pine(double x, double baseY, double h, Rgb c) {
    const double w = h * 0.55;
    shadow(x + w * 0.1, baseY, w * 0.6, h * 0.05, 0.3);
    colour(hex(0x6B4423));
    // The trunk reaches 0.14 h up while the lowest tier starts at 0.1 h, so the foliage covers its
    // upper end.
    cairo_rectangle(cr_, x - w * 0.06, baseY - h * 0.14, w * 0.12, h * 0.14);
    cairo_fill(cr_);
    const int tiers = 4;
    for (int t = 0; t < tiers; ++t) {
        // Tiers are painted from the bottom up, each one over the top of the one below. With h at
        // 100 the bottoms lie 10, 30, 50 and 70 above the ground and the tops 52, 72, 92 and 112.
        const double tb = baseY - h * 0.1 - t * h * 0.2;  // tier bottom
        const double tt = tb - h * 0.42;                  // tier top
        // This is half the tier's width, shrinking by a fifth of the full size each time: with h
        // at 100 it is 27.5, 22, 16.5 and 11.
        const double tw = w * (1.0 - t * 0.2) / 2;
        cairo_move_to(cr_, x, tt);
        cairo_curve_to(cr_, x + tw * 0.3, tt + h * 0.2, x + tw * 0.7, tb - h * 0.05, x + tw, tb);
        cairo_curve_to(cr_, x + tw * 0.5, tb - h * 0.03, x - tw * 0.5, tb - h * 0.03, x - tw, tb);
        cairo_curve_to(cr_, x - tw * 0.7, tb - h * 0.05, x - tw * 0.3, tt + h * 0.2, x, tt);
        cairo_close_path(cr_);
        cairo_pattern_t* p = cairo_pattern_create_linear(x - tw, 0, x + tw, 0);
        const Rgb lit = shade(c, 1.2), dark = shade(c, 0.7);
        cairo_pattern_add_color_stop_rgb(p, 0, lit.r, lit.g, lit.b);
        cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
        cairo_set_source(cr_, p);
        cairo_fill(cr_);
        cairo_pattern_destroy(p);
        // Snow resting on the tier.
        colour(kSnow, 0.95);
        cairo_move_to(cr_, x - tw * 0.95, tb - 2);
        cairo_curve_to(cr_, x - tw * 0.5, tb - h * 0.06, x + tw * 0.3, tb - h * 0.07, x + tw * 0.9,
                       tb - 3);
        cairo_curve_to(cr_, x + tw * 0.5, tb - h * 0.02, x - tw * 0.5, tb - h * 0.015,
                       x - tw * 0.95, tb - 2);
        cairo_fill(cr_);
    }
    colour(kSnow, 0.95);
    // The 3 is the index of the top tier, so it must follow any change to tiers. The ball's centre
    // is 1.1 h up and its radius 0.03 h, just enough to cover the tip at 1.12 h.
    cairo_arc(cr_, x, baseY - h * 0.1 - 3 * h * 0.2 - h * 0.4, h * 0.03, 0, 2 * M_PI);
    cairo_fill(cr_);
}

// Grows the tree with an explicit stack instead of recursion: each round takes one branch, strokes
// it and pushes its children, which start at its end point.
void Painter::bareTree(double x, double baseY, double h, Rgb c) {
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    struct Branch {
        double x, y, a, len, w;
        int depth;
    };
    Branch stack[256];
    int n = 0;
    // The trunk points straight up, as y grows downwards and -M_PI / 2 is therefore up.
    stack[n++] = {x, baseY, -M_PI / 2, h * 0.35, h * 0.05, 0};
    while (n > 0) {
        // This has to be a copy, because the children pushed below overwrite the slot it came
        // from.
        const Branch b = stack[--n];
        const double ex = b.x + b.len * std::cos(b.a), ey = b.y + b.len * std::sin(b.a);
        colour(c);
        cairo_set_line_width(cr_, b.w);
        cairo_move_to(cr_, b.x, b.y);
        cairo_line_to(cr_, ex, ey);
        cairo_stroke(cr_);
        // The trunk and first branches always fork; after that a branch forks only while it is
        // wider than 2. With h at 200 the widths run 10, 6.2, 3.84, 2.38 and 1.48, so the fourth
        // level of branches is the last.
        if (b.depth < 2 || (b.depth < 5 && b.w > 2)) {
            // A line of snow on top of thick branches.
            if (b.depth > 0 && b.w > 4) {
                colour(kSnow, 0.85);
                cairo_set_line_width(cr_, b.w * 0.45);
                cairo_move_to(cr_, b.x, b.y - b.w * 0.4);
                cairo_line_to(cr_, ex, ey - b.w * 0.4);
                cairo_stroke(cr_);
            }
            // The limits here and in the loop keep n inside the 256 slots. Normal growth stays far
            // below them, as each level adds at most two waiting branches to the stack.
            if (b.depth < 5 && n < 250) {
                const int kids = 2 + (rng_.chance(0.4) ? 1 : 0);
                for (int k = 0; k < kids && n < 254; ++k) {
                    stack[n++] = {ex,
                                  ey,
                                  b.a + rng_.range(-0.7, 0.7),
                                  b.len * rng_.range(0.6, 0.78),
                                  b.w * 0.62,
                                  b.depth + 1};
                }
            }
        }
    }
}

// The x is the left edge of the wall, not the middle as for trees and lamp posts, and baseY is the
// ground line. The roof rises above h by up to another 0.45 h. The roof colour is used for the
// pitched roof and for cottage shutters.
void Painter::house(double x, double baseY, double w, double h, Rgb wallColour, Rgb roof,
                    bool night) {
    // Chalets are of wood and stone houses of stone, whatever colour the street gives them.
    const Rgb wall = look_.houses == HouseStyle::Chalet  ? mix(wallColour, hex(0x9A6238), 0.6)
                     : look_.houses == HouseStyle::Stone ? mix(wallColour, hex(0xC8B8A4), 0.5)
                                                         : wallColour;
    const double top = baseY - h, roofH = h * 0.45;
    shadow(x + w / 2 + 30, baseY, w * 0.65, 30, 0.35);
    // Chimney behind the roof.
    const double chx = x + w * rng_.range(0.6, 0.75);
    colour(hex(0x9A4B3A));
    cairo_rectangle(cr_, chx, top - roofH * 0.9, w * 0.1, roofH * 0.8);
    cairo_fill(cr_);
    colour(kSnow);
    roundRect(chx - 6, top - roofH * 0.9 - 14, w * 0.1 + 12, 22, 10);
    cairo_fill(cr_);
    if (rng_.chance(0.6)) {
        for (int i = 0; i < 4; ++i) {
            // Each puff of smoke is 18 further right, 38 higher, 8 larger and 0.08 fainter than
            // the last, so the opacity goes 0.4, 0.32, 0.24, 0.16.
            glow(chx + w * 0.05 + i * 18, top - roofH * 0.9 - 40 - i * 38, 20 + i * 8,
                 hex(0xE8ECF5), 0.4 - i * 0.08);
        }
    }
    // Walls.
    cairo_pattern_t* p = cairo_pattern_create_linear(x, 0, x + w, 0);
    const Rgb wl = shade(wall, 1.1), wd = shade(wall, 0.8);
    cairo_pattern_add_color_stop_rgb(p, 0, wl.r, wl.g, wl.b);
    cairo_pattern_add_color_stop_rgb(p, 1, wd.r, wd.g, wd.b);
    cairo_rectangle(cr_, x, top, w, h);
    cairo_set_source(cr_, p);
    cairo_fill(cr_);
    cairo_pattern_destroy(p);
    const HouseStyle style = look_.houses;
    switch (style) {
        case HouseStyle::Timbered: {  // Dark beams over pale plaster.
            colour(mix(wall, kSnow, 0.55));
            cairo_rectangle(cr_, x + 10, top + 10, w - 20, h - 20);
            cairo_fill(cr_);
            colour(hex(0x4A2E1E));
            cairo_set_line_width(cr_, 12);
            cairo_rectangle(cr_, x + 6, top + 6, w - 12, h - 12);
            // This gives beams at one and two thirds of the height. The margin of 20 stops a third
            // one from landing on the ground line through rounding.
            for (double yy = top + h / 3; yy < baseY - 20; yy += h / 3) {
                cairo_move_to(cr_, x, yy);
                cairo_line_to(cr_, x + w, yy);
            }
            // On walls wider than 160 this makes four braces, each rising by a quarter of the
            // width from the first beam to the top.
            for (double xx = x; xx < x + w - 40; xx += w / 4) {
                cairo_move_to(cr_, xx, top + h / 3);
                cairo_line_to(cr_, xx + w / 4, top);
            }
            // Frame, beams and braces are one path, stroked together.
            cairo_stroke(cr_);
            break;
        }
        case HouseStyle::Stone: {  // Courses of cut stone.
            for (double yy = top; yy < baseY; yy += 34) {
                // Every other course is shifted by 35, half the stone pitch of 70, so that the
                // joints do not line up.
                const double off = (static_cast<int>((yy - top) / 34) % 2) * 35;
                for (double xx = x - off; xx < x + w; xx += 70) {
                    // Stones are cut off at the wall's sides. In a shifted course the first would
                    // run from x - 33 to x + 33 and is trimmed to start at x. Slivers under 8 wide
                    // are skipped, and they take no random draw.
                    const double x0 = std::fmax(x, xx + 2), x1 = std::fmin(x + w, xx + 68);
                    if (x1 - x0 < 8) continue;
                    colour(shade(wall, rng_.range(0.82, 1.05)), 0.6);
                    // The last course is shortened so that it does not run below the ground line.
                    roundRect(x0, yy + 2, x1 - x0, std::fmin(30, baseY - yy - 2), 5);
                    cairo_fill(cr_);
                }
            }
            break;
        }
        case HouseStyle::Chalet: {  // Upright boards.
            colour(shade(wall, 0.65), 0.5);
            cairo_set_line_width(cr_, 3);
            for (double xx = x + 22; xx < x + w; xx += 22) {
                cairo_move_to(cr_, xx, top);
                cairo_line_to(cr_, xx, baseY);
            }
            cairo_stroke(cr_);
            break;
        }
        // Cottages and stepped gables share this plain finish; they differ in roof and window
        // trim.
        default: {  // Plank lines.
            colour(shade(wall, 0.7), 0.35);
            cairo_set_line_width(cr_, 3);
            for (double yy = top + 28; yy < baseY; yy += 28) {
                cairo_move_to(cr_, x, yy);
                cairo_line_to(cr_, x + w, yy);
            }
            cairo_stroke(cr_);
            break;
        }
    }
    if (style == HouseStyle::SteppedGable) {
        // A stepped gable facing the street instead of a pitched roof.
        const int steps = 4;
        // Four steps on each side and one piece in the middle make nine equal widths: a wall of
        // 360 gives steps of 40.
        const double stepW = w / (2 * steps + 1), stepH = roofH / steps;
        cairo_move_to(cr_, x, top);
        for (int k = 0; k < steps; ++k) {
            cairo_line_to(cr_, x + k * stepW, top - (k + 1) * stepH);
            cairo_line_to(cr_, x + (k + 1) * stepW, top - (k + 1) * stepH);
        }
        // The right side counts down so that the outline continues from the top back to the eaves
        // without crossing itself.
        for (int k = steps - 1; k >= 0; --k) {
            cairo_line_to(cr_, x + w - (k + 1) * stepW, top - (k + 1) * stepH);
            cairo_line_to(cr_, x + w - k * stepW, top - (k + 1) * stepH);
        }
        cairo_line_to(cr_, x + w, top);
        cairo_close_path(cr_);
        colour(shade(wall, 0.92));
        cairo_fill(cr_);
        colour(kSnow);
        for (int k = 0; k < steps; ++k) {
            roundRect(x + k * stepW - 4, top - (k + 1) * stepH - 10, stepW + 8, 16, 7);
            roundRect(x + w - (k + 1) * stepW - 4, top - (k + 1) * stepH - 10, stepW + 8, 16, 7);
        }
        // The middle piece gets its own strip of snow, as the loop covers only the steps on either
        // side.
        roundRect(x + steps * stepW - 4, top - steps * stepH - 10, w - 2 * steps * stepW + 8, 16,
                  7);
        cairo_fill(cr_);
        // A round loft window in the gable.
        glow(x + w / 2, top - roofH * 0.45, w * 0.12, kWarm, night ? 0.6 : 0.2);
        colour(night ? kWarm : hex(0x9FC6F0));
        cairo_arc(cr_, x + w / 2, top - roofH * 0.45, w * 0.07, 0, 2 * M_PI);
        cairo_fill(cr_);
    } else {
        // Roof with overhang and thick snow; chalets reach out further under a flatter roof.
        const double over = style == HouseStyle::Chalet ? 0.18 : 0.08;
        const double rh = style == HouseStyle::Chalet ? roofH * 0.7 : roofH;
        cairo_move_to(cr_, x - w * over, top + 10);
        cairo_line_to(cr_, x + w / 2, top - rh);
        cairo_line_to(cr_, x + w * (1 + over), top + 10);
        cairo_close_path(cr_);
        colour(roof);
        cairo_fill(cr_);
        cairo_move_to(cr_, x - w * (over + 0.02), top + 14);
        // The snow's outer edge passes 12 above the ridge and its inner edge returns 18 below it,
        // so the layer is 30 thick there and covers the roof's edge.
        cairo_line_to(cr_, x + w / 2, top - rh - 12);
        cairo_line_to(cr_, x + w * (1.02 + over), top + 14);
        cairo_line_to(cr_, x + w * (0.98 + over), top + 30);
        cairo_curve_to(cr_, x + w * 0.8, top + 10, x + w * 0.7, top - rh * 0.3, x + w / 2,
                       top - rh + 18);
        cairo_curve_to(cr_, x + w * 0.3, top - rh * 0.3, x + w * 0.2, top + 10,
                       x + w * (0.02 - over), top + 30);
        cairo_close_path(cr_);
        colour(kSnow);
        cairo_fill(cr_);
    }
    // Icicles.
    colour(hex(0xDDEBFF), 0.9);
    // The spacing is drawn again after each icicle, so their number varies from house to house
    // even at the same width.
    for (double ix = x; ix < x + w; ix += rng_.range(18, 40)) {
        const double len = rng_.range(12, 40);
        cairo_move_to(cr_, ix - 5, top + 14);
        cairo_line_to(cr_, ix + 5, top + 14);
        cairo_line_to(cr_, ix, top + 14 + len);
        cairo_close_path(cr_);
        cairo_fill(cr_);
    }
    // Windows, lit at night or reflecting by day, one row a storey.
    const int cols = w > 360 ? 3 : 2;
    // One storey for every full 160 of height, held between 1 and 4: a height of 500 gives 3, 100
    // still gives 1 and 900 gives 4.
    const int rows = std::max(1, std::min(4, static_cast<int>(h / 160)));
    // Up to two storeys the first limit decides, at 0.22 h. From three on the second one does:
    // with three rows a window is about 0.18 h tall in a storey of 0.29 h, which leaves room for
    // sill and trim.
    const double ww = w * 0.17, wh = std::min(h * 0.22, h * 0.55 / rows);
    for (int r = 0; r < rows; ++r) {
        for (int cidx = 0; cidx < cols; ++cidx) {
            // Windows are centred in equal columns: at a quarter and three quarters of the width
            // for two, and at one sixth, a half and five sixths for three.
            const double wx = x + w * (cidx + 0.5) / cols - ww / 2;
            const double wy = top + h * 0.1 + r * (h * 0.88 / rows);
            // With three columns cols / 2 is 1, the middle one, whose centre is also that of the
            // door.
            if (r == rows - 1 && cidx == cols / 2) continue;  // the door goes here
            // At night the random draw is skipped altogether, so the same scene by day and by
            // night takes a different number of values from rng_ from here on.
            const bool lit = night || rng_.chance(0.5);
            // The glow comes before the frame and the glass so that it shows only around them.
            if (lit) glow(wx + ww / 2, wy + wh / 2, ww * 1.4, kWarm, night ? 0.55 : 0.25);
            colour(shade(wall, 0.55));
            cairo_rectangle(cr_, wx - 8, wy - 8, ww + 16, wh + 16);
            cairo_fill(cr_);
            if (lit) {
                cairo_pattern_t* g = cairo_pattern_create_linear(0, wy, 0, wy + wh);
                cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.92, 0.6);
                cairo_pattern_add_color_stop_rgb(g, 1, 1.0, 0.7, 0.3);
                cairo_set_source(cr_, g);
                cairo_rectangle(cr_, wx, wy, ww, wh);
                cairo_fill(cr_);
                cairo_pattern_destroy(g);
            } else {
                verticalGradient(wx, wy, ww, wh, hex(0x9FC6F0), hex(0x5C7FB5));
            }
            colour(shade(wall, 0.5));
            cairo_rectangle(cr_, wx + ww / 2 - 3, wy, 6, wh);
            cairo_rectangle(cr_, wx, wy + wh / 2 - 3, ww, 6);
            cairo_fill(cr_);
            colour(kSnow);
            roundRect(wx - 12, wy + wh + 4, ww + 24, 14, 7);
            cairo_fill(cr_);
            // A style without a case here simply keeps the plain window.
            switch (style) {
                case HouseStyle::Cottage:  // Painted shutters.
                    colour(shade(roof, 1.3));
                    // The shutters mirror each other, each leaving a gap of 0.04 ww to the frame,
                    // which reaches 8 beyond the glass.
                    cairo_rectangle(cr_, wx - 8 - ww * 0.4, wy - 6, ww * 0.36, wh + 12);
                    cairo_rectangle(cr_, wx + ww + 8 + ww * 0.04, wy - 6, ww * 0.36, wh + 12);
                    cairo_fill(cr_);
                    break;
                case HouseStyle::Stone:  // A round arch over the window.
                    colour(shade(wall, 0.55));
                    // With y pointing down, the angles from M_PI to 2 * M_PI trace the upper half
                    // of the circle. The outer arc is 8 larger than the inner one and so continues
                    // the frame.
                    cairo_arc(cr_, wx + ww / 2, wy - 8, ww / 2 + 8, M_PI, 2 * M_PI);
                    cairo_fill(cr_);
                    // The arch repeats the lit or unlit state of the window below it, so that the
                    // two read as one opening.
                    colour(lit ? hex(0xFFE7A0) : hex(0x9FC6F0));
                    cairo_arc(cr_, wx + ww / 2, wy - 8, ww / 2, M_PI, 2 * M_PI);
                    cairo_fill(cr_);
                    break;
                case HouseStyle::Timbered:  // A box of greenery under the window.
                    colour(hex(0x6A3A22));
                    cairo_rectangle(cr_, wx - 6, wy + wh + 16, ww + 12, 18);
                    cairo_fill(cr_);
                    colour(hex(0x2F7A45));
                    for (double bx = wx; bx < wx + ww; bx += 16) {
                        cairo_arc(cr_, bx + 8, wy + wh + 14, 9, 0, 2 * M_PI);
                        cairo_fill(cr_);
                    }
                    break;
                case HouseStyle::Chalet:  // A balcony rail along the storey.
                    // The rail spans the whole wall, so it is drawn once per storey, at the first
                    // column, and left out on the ground floor.
                    if (cidx == 0 && r + 1 < rows) {
                        colour(hex(0x5A3320));
                        cairo_rectangle(cr_, x - 10, wy + wh + 26, w + 20, 10);
                        for (double bx = x - 6; bx < x + w + 10; bx += 22)
                            cairo_rectangle(cr_, bx, wy + wh + 30, 8, 44);
                        cairo_rectangle(cr_, x - 10, wy + wh + 72, w + 20, 8);
                        cairo_fill(cr_);
                    }
                    break;
                case HouseStyle::SteppedGable:  // A white lintel.
                    colour(kSnow, 0.9);
                    // The lintel is 10 high and ends at wy - 8, exactly where the frame begins.
                    cairo_rectangle(cr_, wx - 10, wy - 18, ww + 20, 10);
                    cairo_fill(cr_);
                    break;
            }
        }
    }
    // Door with a wreath.
    const double dw = w * 0.2, dh = h * 0.38, dx = x + w / 2 - dw / 2;
    colour(hex(0x7A3B22));
    roundRect(dx, baseY - dh, dw, dh, dw * 0.4);
    cairo_fill(cr_);
    colour(hex(0x5A2A18));
    cairo_rectangle(cr_, dx + dw * 0.15, baseY - dh * 0.75, dw * 0.7, dh * 0.3);
    cairo_stroke(cr_);
    colour(hex(0x2E8B3E));
    cairo_set_line_width(cr_, dw * 0.12);
    cairo_arc(cr_, dx + dw / 2, baseY - dh * 0.72, dw * 0.2, 0, 2 * M_PI);
    cairo_stroke(cr_);
    colour(hex(0xE02B2B));
    cairo_arc(cr_, dx + dw / 2, baseY - dh * 0.56, dw * 0.06, 0, 2 * M_PI);
    cairo_fill(cr_);
    colour(hex(0xFFD45A));
    cairo_arc(cr_, dx + dw * 0.82, baseY - dh * 0.45, 5, 0, 2 * M_PI);
    cairo_fill(cr_);
}

// Only the post stretches with h; the lantern, bow and foot have fixed sizes. The bow ends 134
// below the top and the foot is 30 high, so h should be above 164 to keep them apart.
void Painter::lampPost(double x, double baseY, double h) {
    const double top = baseY - h;
    glow(x, top + 30, 220, kWarm, 0.45);
    shadow(x, baseY, 50, 10, 0.4);
    colour(hex(0x2B2F45));
    cairo_rectangle(cr_, x - 7, top + 50, 14, h - 50);
    cairo_fill(cr_);
    cairo_rectangle(cr_, x - 18, baseY - 30, 36, 30);
    cairo_fill(cr_);
    // The dark lantern body is filled first and the smaller pane is laid over it, which leaves a
    // rim 8 wide at the top and 5 at the bottom.
    cairo_move_to(cr_, x - 34, top + 18);
    cairo_line_to(cr_, x + 34, top + 18);
    cairo_line_to(cr_, x + 24, top + 68);
    cairo_line_to(cr_, x - 24, top + 68);
    cairo_close_path(cr_);
    cairo_fill(cr_);
    colour(hex(0xFFE7A8));
    cairo_move_to(cr_, x - 26, top + 24);
    cairo_line_to(cr_, x + 26, top + 24);
    cairo_line_to(cr_, x + 19, top + 62);
    cairo_line_to(cr_, x - 19, top + 62);
    cairo_close_path(cr_);
    cairo_fill(cr_);
    colour(hex(0x2B2F45));
    // The cap goes on after the pane and its lower edge at top + 20 covers the upper edge of the
    // body at top + 18.
    cairo_move_to(cr_, x - 40, top + 20);
    cairo_line_to(cr_, x, top - 6);
    cairo_line_to(cr_, x + 40, top + 20);
    cairo_close_path(cr_);
    cairo_fill(cr_);
    colour(kSnow);
    roundRect(x - 36, top - 8, 72, 16, 8);
    cairo_fill(cr_);
    // A red bow on the post.
    colour(hex(0xE0303A));
    cairo_move_to(cr_, x, top + 120);
    cairo_line_to(cr_, x - 26, top + 106);
    cairo_line_to(cr_, x - 26, top + 134);
    cairo_close_path(cr_);
    cairo_move_to(cr_, x, top + 120);
    cairo_line_to(cr_, x + 26, top + 106);
    cairo_line_to(cr_, x + 26, top + 134);
    cairo_close_path(cr_);
    cairo_fill(cr_);
}

void Painter::fence(double x0, double x1, double baseY, double h, Rgb c) {
    // Pickets stand at a fixed pitch of 70 from x0, so one lands on x1 only if the span is a
    // multiple of that. From 0 to 300 the last is at 280, while the rails still run to 320.
    for (double x = x0; x <= x1; x += 70) {
        colour(shade(c, 0.85));
        cairo_move_to(cr_, x - 12, baseY);
        cairo_line_to(cr_, x - 12, baseY - h + 12);
        cairo_line_to(cr_, x, baseY - h);
        cairo_line_to(cr_, x + 12, baseY - h + 12);
        cairo_line_to(cr_, x + 12, baseY);
        cairo_close_path(cr_);
        cairo_fill(cr_);
        colour(kSnow);
        cairo_arc(cr_, x, baseY - h + 4, 11, M_PI, 2 * M_PI);
        cairo_fill(cr_);
    }
    // The rails come after the pickets and therefore pass in front of them.
    colour(c);
    cairo_rectangle(cr_, x0 - 20, baseY - h * 0.75, x1 - x0 + 40, 14);
    cairo_rectangle(cr_, x0 - 20, baseY - h * 0.35, x1 - x0 + 40, 14);
    cairo_fill(cr_);
    colour(kSnow, 0.95);
    // The snow is 7 high but starts only 6 above the rail, and the overlap of 1 closes the seam.
    // Only the upper rail gets it.
    cairo_rectangle(cr_, x0 - 20, baseY - h * 0.75 - 6, x1 - x0 + 40, 7);
    cairo_fill(cr_);
}

void Painter::stringLights(double x0, double y0, double x1, double y1, double sag, int bulbs) {
    colour(hex(0x1F2A22));
    cairo_set_line_width(cr_, 3);
    // Both control points take this y, so the middle of the wire hangs by three quarters of sag:
    // 80 gives 60 below the midpoint of the ends.
    const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2 + sag;
    cairo_move_to(cr_, x0, y0);
    cairo_curve_to(cr_, x0 + (mx - x0) * 0.6, my, x1 - (x1 - mx) * 0.6, my, x1, y1);
    cairo_stroke(cr_);
    // Starting at 1 keeps the two ends free, so 10 bulbs means 9 drawn, and 1 or fewer draws none.
    for (int i = 1; i < bulbs; ++i) {
        const double t = static_cast<double>(i) / bulbs;
        // Cubic Bezier through the same control points.
        const double cx1 = x0 + (mx - x0) * 0.6, cx2 = x1 - (x1 - mx) * 0.6;
        const double u = 1 - t;
        const double bx =
            u * u * u * x0 + 3 * u * u * t * cx1 + 3 * u * t * t * cx2 + t * t * t * x1;
        const double by = u * u * u * y0 + 3 * u * u * t * my + 3 * u * t * t * my + t * t * t * y1;
        const Rgb c = kBulbs[i % 6];
        glow(bx, by + 12, 40, c, 0.5);
        colour(c);
        cairo_save(cr_);
        // The bulb's centre is 12 below the wire and its half height is 11, so its top just
        // touches the stroke.
        cairo_translate(cr_, bx, by + 12);
        cairo_scale(cr_, 0.7, 1.0);
        cairo_arc(cr_, 0, 0, 11, 0, 2 * M_PI);
        cairo_restore(cr_);
        cairo_fill(cr_);
        colour({1, 1, 1}, 0.7);
        cairo_arc(cr_, bx - 2, by + 8, 3, 0, 2 * M_PI);
        cairo_fill(cr_);
    }
}

void Painter::bunting(double x0, double y0, double x1, double y1, double sag, int flags) {
    colour(hex(0x5A3A2A));
    cairo_set_line_width(cr_, 3);
    const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2 + sag;
    cairo_move_to(cr_, x0, y0);
    // Both control points coincide, which makes a sharper dip than that of the string lights.
    cairo_curve_to(cr_, mx, my, mx, my, x1, y1);
    cairo_stroke(cr_);
    const Rgb fc[] = {hex(0xE23B3B), hex(0x2E9E56), hex(0xF2C230), hex(0xFFFFFF)};
    for (int i = 0; i < flags; ++i) {
        // The half step centres each flag in its share of t, so none hangs on an end and exactly
        // flags of them are drawn: 4 flags give 0.125, 0.375, 0.625 and 0.875.
        const double t = (i + 0.5) / flags, u = 1 - t;
        // Equal steps of t are not equal distances here. On a cord from 0 to 1000 those 4 flags
        // hang at about 166, 404, 596 and 834, a little closer together in the middle.
        const double bx = u * u * u * x0 + 3 * u * u * t * mx + 3 * u * t * t * mx + t * t * t * x1;
        const double by = u * u * u * y0 + 3 * u * u * t * my + 3 * u * t * t * my + t * t * t * y1;
        // The modulus is the number of colours in fc, so the two have to change together.
        colour(fc[i % 4]);
        cairo_move_to(cr_, bx - 22, by);
        cairo_line_to(cr_, bx + 22, by);
        cairo_line_to(cr_, bx, by + 48);
        cairo_close_path(cr_);
        cairo_fill(cr_);
    }
}

}  // namespace frostlark::scenes
