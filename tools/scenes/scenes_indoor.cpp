// Indoor compositions: living room, workshop, kitchen, library, attic, bakery, greenhouse,
// candy shop, post office, bedroom, sleigh barn, cabin, tea room, toy shop, wrapping room,
// sewing room and pantry.
// Depends on scene_book.hpp and cairo for the shapes that only one scene needs.
#include <algorithm>
#include <cmath>

#include "scene_book.hpp"
#include "scenes_homes.hpp"
#include "scenes_rooms.hpp"

namespace frostlark::scenes {

namespace {

const Rgb kWood = hex(0x8A5A34);
const Rgb kDarkWood = hex(0x5A3A22);
const Rgb kLightWood = hex(0xC28A52);

// Fills a board whose top is at y with a row of loaves. Each ellipse is centred half its height
// above y, so it rests on the board whatever its size. Steps of 70 to 110 against widths of 60 to
// 90 let neighbours overlap by up to 20 or stand up to 50 apart. A loaf 80 wide is 40 high, with
// its three slashes at -20, 0 and 20 from the middle, running from y - 30 to y - 12.
void loaves(Painter& p, double x, double y, double w) {
    cairo_t* cr = p.cr();
    for (double lx = x + 40; lx < x + w - 40; lx += p.rng().range(70, 110)) {
        const double lw = p.rng().range(60, 90), lh = lw * 0.5;
        // The scale turns a unit circle into an ellipse. It is undone before the slashes are
        // stroked, as it would otherwise distort their pen; the path itself survives the restore.
        cairo_save(cr);
        cairo_translate(cr, lx, y - lh / 2);
        cairo_scale(cr, lw / 2, lh / 2);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        p.colour(hex(0xC8843A));
        cairo_fill(cr);
        p.colour(hex(0xF2C27A), 0.8);
        cairo_set_line_width(cr, 4);
        for (int k = -1; k <= 1; ++k) {
            cairo_move_to(cr, lx + k * lw * 0.25 - 8, y - lh * 0.75);
            cairo_line_to(cr, lx + k * lw * 0.25 + 8, y - lh * 0.3);
        }
        cairo_stroke(cr);
    }
}

// Paints from far to near: sky, hills, pines, a snow bank over the pines' feet, then the glazing
// bars, the glare, the frost and the vines on top. The panes are 240 wide and 260 high, and each
// loop below repeats those two steps, so a new pane size has to be changed in all of them.
void glassWall(Painter& p, double y0, double y1) {
    cairo_t* cr = p.cr();
    p.verticalGradient(0, y0, p.width(), y1 - y0, hex(0x9CC8EE), hex(0xE8F4FF));
    p.hills(y1 - 120, 60, hex(0xF2F6FF), 3);
    for (double x = 40; x < p.width(); x += 240)
        p.pine(x + p.rng().range(-40, 40), y1 - 80, p.rng().range(200, 340), hex(0x4A8A6A));
    p.verticalGradient(0, y1 - 100, p.width(), 100, hex(0xF4F8FF), hex(0xDDE6F8));
    p.colour(hex(0xF4F8FF));
    for (double x = 0; x <= p.width(); x += 240) {
        cairo_rectangle(cr, x - 10, y0, 20, y1 - y0);
    }
    for (double y = y0; y < y1; y += 260) cairo_rectangle(cr, 0, y - 8, p.width(), 16);
    cairo_fill(cr);
    p.colour({1, 1, 1}, 0.25);
    // One slanting streak for each 240 of width, running the full height and leaning left by 100
    // as it goes down. They share one fill at a quarter opacity, so the view still shows through.
    for (double x = 0; x < p.width(); x += 240) {
        cairo_move_to(cr, x + 40, y0);
        cairo_line_to(cr, x + 120, y0);
        cairo_line_to(cr, x + 20, y1);
        cairo_line_to(cr, x - 60, y1);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    // Frost grown in from the panes' corners, and the runs of condensation below it.
    Rng frost(static_cast<std::uint64_t>(y0 * 3 + y1 * 11 + 977));
    // The frost has its own generator, seeded from y0 and y1 alone (0 and 900 give 10877), so a
    // wall of the same height and width gets the same frost and vines each time. Here y is the
    // foot of a pane: for 0 to 900 that is 260, 520 and 780, and the part row below 780 gets none.
    // The extra 1 in the test keeps a row that ends on y1 in spite of rounding.
    for (double x = 0; x < p.width(); x += 240) {
        for (double y = y0 + 260; y <= y1 + 1; y += 260) {
            for (const double side : {0.0, 1.0}) {
                if (!frost.chance(0.7)) continue;
                // Side 0 starts at the left bar's edge, x + 10, and side 1 at the next bar's edge,
                // x + 230. The sign below then pushes the blobs into the pane, and the subtraction
                // from cy pushes them up from its foot. Each blob is partly clear, so the frost
                // thickens where several overlap.
                const double cx = x + 10 + side * 220, cy = std::min(y, y1) - 8;
                for (int k = 0; k < 7; ++k) {
                    const double r = frost.range(14, 46);
                    p.colour(hex(0xF8FBFF), frost.range(0.35, 0.6));
                    p.blob(cx + (side ? -1 : 1) * frost.range(0, 70), cy - frost.range(0, 50), r,
                           0.3, frost.between(4, 7));
                    cairo_fill(cr);
                }
            }
            for (int k = 0; k < 3; ++k) {
                const double dx = x + frost.range(30, 210), top = y - 260 + frost.range(40, 200);
                p.colour(hex(0xFFFFFF), 0.35);
                p.roundRect(dx, top, 4, frost.range(30, 90), 2);
                cairo_fill(cr);
            }
        }
    }
    // Vines climbing the glazing bars.
    for (double x = 0; x <= p.width(); x += 240) {
        // About six bars in ten carry a vine. The stem climbs in steps of 40 from y1, swaying up
        // to 16 either way, and its last step may pass top by less than 40. With y1 900 and top
        // 300 it takes 15 steps and stops exactly at 300.
        if (!frost.chance(0.6)) continue;
        const double top = y0 + frost.range(60, 400);
        p.colour(hex(0x3E6A32));
        cairo_set_line_width(cr, 5);
        cairo_move_to(cr, x, y1);
        for (double y = y1; y > top; y -= 40) {
            cairo_line_to(cr, x + 16 * std::sin(y / 37.0), y - 40);
        }
        cairo_stroke(cr);
        for (double y = y1 - 20; y > top; y -= frost.range(26, 44)) {
            // The leaf's centre is 0.6 of its half-length out from the stem line, so its inner end
            // crosses that line. Side also sets the sign of the turn, which makes the leaves on
            // both sides droop outwards.
            const double lx = x + 16 * std::sin(y / 37.0), side = frost.chance(0.5) ? 1 : -1;
            const double len = frost.range(16, 30);
            cairo_save(cr);
            cairo_translate(cr, lx + side * len * 0.6, y);
            cairo_rotate(cr, side * frost.range(0.3, 0.9));
            cairo_scale(cr, len, len * 0.5);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            p.colour(frost.chance(0.5) ? hex(0x4E8A3E) : hex(0x6BA84E));
            cairo_fill(cr);
        }
    }
}

// The pot is 0.6 r high and the flower's centre sits 1.1 r above the base, so the lower leaves
// hang over the rim. With r 90 and baseY 1160 the rim is at 1106 and the centre at 1061.
void poinsettia(Painter& p, double x, double baseY, double r) {
    cairo_t* cr = p.cr();
    p.colour(hex(0xC4643A));
    cairo_move_to(cr, x - r * 0.45, baseY - r * 0.6);
    cairo_line_to(cr, x + r * 0.45, baseY - r * 0.6);
    cairo_line_to(cr, x + r * 0.35, baseY);
    cairo_line_to(cr, x - r * 0.35, baseY);
    cairo_close_path(cr);
    cairo_fill(cr);
    const double cy = baseY - r * 1.1;
    for (int layer = 0; layer < 2; ++layer) {
        for (int k = 0; k < 7; ++k) {
            // Layer 0 is the green leaves, 0.85 r long, and layer 1 the shorter red ones painted
            // over them. The offset of 0.45 is about half the 0.898 between neighbours, so the red
            // ones fall in the gaps and the green tips stay in sight.
            const double a = k * 2 * M_PI / 7 + layer * 0.45, len = r * (layer ? 0.6 : 0.85);
            p.colour(layer ? hex(0xE8343A) : hex(0x2F7A45));
            cairo_save(cr);
            cairo_translate(cr, x, cy);
            cairo_rotate(cr, a);
            cairo_move_to(cr, 0, 0);
            cairo_curve_to(cr, len * 0.3, -len * 0.22, len * 0.7, -len * 0.18, len, 0);
            cairo_curve_to(cr, len * 0.7, len * 0.18, len * 0.3, len * 0.22, 0, 0);
            cairo_restore(cr);
            cairo_fill(cr);
        }
    }
    p.colour(hex(0xF5C542));
    cairo_arc(cr, x, cy, r * 0.1, 0, 2 * M_PI);
    cairo_fill(cr);
}

// A wire basket hung on chains from chainTop, its rim at rimY, trailing greenery.
void hangingBasket(Painter& p, double x, double rimY, double chainTop, double r) {
    // The chains spread from one point to both ends and the middle of the rim. The bowl is the
    // lower half of a disc, since angles from 0 to pi pass through the bottom when y grows
    // downwards. The rim strip comes last to cover the chain ends and the bowl's flat top; its own
    // top is at rimY - 6, the height the greenhouse uses for the basket's stand.
    cairo_t* cr = p.cr();
    p.colour(hex(0x4A4A55));
    cairo_set_line_width(cr, 3);
    for (int k = -1; k <= 1; ++k) {
        cairo_move_to(cr, x, chainTop);
        cairo_line_to(cr, x + k * r, rimY);
    }
    cairo_stroke(cr);
    cairo_arc(cr, x, rimY, r, 0, M_PI);
    cairo_close_path(cr);
    p.colour(hex(0x8A6A3A));
    cairo_fill(cr);
    for (int k = 0; k < 9; ++k) {
        // Nine tufts a quarter of r apart run exactly from one end of the rim to the other, so the
        // spread follows the basket's size while the droop of 10 to 60 does not.
        const double lx = x - r + k * r / 4;
        p.colour(shade(hex(0x3E8E4E), p.rng().range(0.75, 1.15)));
        p.blob(lx, rimY + p.rng().range(10, 60), p.rng().range(12, 20), 0.3, 5);
        cairo_fill(cr);
    }
    p.verticalGradient(x - r - 6, rimY - 6, 2 * r + 12, 12, hex(0x6A4A2A), hex(0x4A2E1A));
}

// A slatted staging board of the glasshouse with its top at y, on two legs down to floorY.
void staging(Painter& p, double x0, double x1, double y, double floorY) {
    cairo_t* cr = p.cr();
    const Rgb wood = hex(0x8A6A4A);
    // Both legs are set in by 20 from their end of the board and start at its top, so the board
    // painted afterwards hides where they join. The floor has to lie below y for the legs to have
    // any height.
    p.colour(shade(wood, 0.6));
    cairo_rectangle(cr, x0 + 20, y, 16, floorY - y);
    cairo_rectangle(cr, x1 - 36, y, 16, floorY - y);
    cairo_fill(cr);
    p.verticalGradient(x0, y, x1 - x0, 18, shade(wood, 1.2), shade(wood, 0.75));
    p.colour(shade(wood, 0.5), 0.6);
    cairo_set_line_width(cr, 2);
    for (double x = x0 + 30; x < x1; x += 30) {
        cairo_move_to(cr, x, y + 2);
        cairo_line_to(cr, x, y + 16);
    }
    cairo_stroke(cr);
}

// Sacks stand 150 apart with radii of 70 to 90, so two large ones overlap by about 30 and the
// later one lies in front. The tie is placed from the same radius, which keeps it across the neck:
// for r 80 it runs from 156 down to 132 above the base.
void sacks(Painter& p, double x, double baseY, int count) {
    cairo_t* cr = p.cr();
    for (int i = 0; i < count; ++i) {
        const double sx = x + i * 150, r = p.rng().range(70, 90);
        p.shadow(sx, baseY, r * 1.2, 14, 0.35);
        p.colour(hex(0xC8A878));
        p.blob(sx, baseY - r * 0.9, r, 0.06, 3);
        cairo_fill(cr);
        p.colour(hex(0x8A6A3A));
        cairo_rectangle(cr, sx - 20, baseY - r * 1.95, 40, 24);
        cairo_fill(cr);
    }
}

// The mound is two mirrored curves meeting at the top, cx and baseY - h, filled flat. Loose straws
// give it its texture, one for each 6 of width, so a stack 420 wide gets 70.
void haystack(Painter& p, double cx, double baseY, double w, double h) {
    cairo_t* cr = p.cr();
    p.shadow(cx, baseY, w * 0.55, 14, 0.3);
    cairo_move_to(cr, cx - w / 2, baseY);
    cairo_curve_to(cr, cx - w * 0.45, baseY - h * 0.8, cx - w * 0.2, baseY - h, cx, baseY - h);
    cairo_curve_to(cr, cx + w * 0.2, baseY - h, cx + w * 0.45, baseY - h * 0.8, cx + w / 2, baseY);
    cairo_close_path(cr);
    p.colour(hex(0xD8B048));
    cairo_fill(cr);
    cairo_set_line_width(cr, 3);
    for (int k = 0; k < static_cast<int>(w / 6); ++k) {
        const double x = cx + p.rng().range(-w * 0.45, w * 0.45);
        // The roots stay under a parabola a little lower than the mound, so no straw starts in the
        // air. At the middle the limit is 0.95 h; at the outermost x, 0.45 w away, it is 1 - 0.81
        // = 0.19 of that. The tips, 26 further on, may poke out.
        const double top = baseY - h * (1 - std::pow((x - cx) / (w / 2), 2)) * 0.95;
        const double y = p.rng().range(top, baseY);
        const double a = p.rng().range(-0.8, 0.8);
        p.colour(k % 3 ? hex(0xF0D070) : hex(0xA8802A), 0.8);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 26 * std::sin(a), y - 26 * std::cos(a));
        cairo_stroke(cr);
    }
}

// A sleigh seen from the side, facing left: its rim runs at rimY from x0 to x1, its runners
// on the floor at runnerY; the seat back rises in the middle.
void sleigh(Painter& p, double x0, double rimY, double x1, double runnerY) {
    // The parts go on from back to front: shadow, runners and struts, seat back, tub, then the rim
    // and the ornaments. The tub's underside is at rimY + 120, so runnerY has to be larger than
    // that for the struts to show. In the barn the rim is at 950, the underside at 1070 and the
    // runners at 1110, which leaves 40 between them.
    cairo_t* cr = p.cr();
    const Rgb red = hex(0xC8282A), gold = hex(0xE8C462);
    p.shadow((x0 + x1) / 2, runnerY + 6, (x1 - x0) * 0.55, 30, 0.45);
    // Runners with a curl at the front.
    p.colour(gold);
    cairo_set_line_width(cr, 18);
    cairo_move_to(cr, x1 + 40, runnerY - 20);
    cairo_curve_to(cr, x1 + 20, runnerY, x1, runnerY, x1 - 40, runnerY);
    cairo_line_to(cr, x0 + 40, runnerY);
    cairo_curve_to(cr, x0 - 120, runnerY, x0 - 150, rimY - 40, x0 - 70, rimY - 120);
    cairo_curve_to(cr, x0 - 20, rimY - 179, x0 + 20, rimY - 100, x0 - 30, rimY - 90);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 12);
    // The step is a quarter of the length left after the first 120. From 690 to 1960 it is 287.5,
    // giving struts at 810, 1097.5, 1385 and 1672.5. Their upper ends lie 10 inside the tub, which
    // is painted later and hides them.
    for (double x = x0 + 120; x < x1; x += (x1 - x0 - 120) / 4) {
        cairo_move_to(cr, x, runnerY);
        cairo_line_to(cr, x + 20, rimY + 110);
    }
    cairo_stroke(cr);
    // Seat back in the middle.
    const double sx0 = x0 + (x1 - x0) * 0.44, sx1 = x0 + (x1 - x0) * 0.7;
    // The back spans 44 to 70 per cent of the length, so it keeps its place when the sleigh is
    // stretched, but its height of 192 is fixed. Its foot is on the rim line, where the tub and
    // the rim strip cover the seam. The gold line repeats the outline 13 below the top edge.
    p.colour(shade(red, 0.8));
    cairo_move_to(cr, sx0, rimY);
    cairo_curve_to(cr, sx0 - 30, rimY - 120, sx0, rimY - 192, sx0 + 60, rimY - 192);
    cairo_line_to(cr, sx1 - 40, rimY - 192);
    cairo_curve_to(cr, sx1 + 20, rimY - 192, sx1 + 40, rimY - 120, sx1 + 10, rimY);
    cairo_close_path(cr);
    cairo_fill(cr);
    p.colour(gold);
    cairo_set_line_width(cr, 8);
    cairo_move_to(cr, sx0 + 10, rimY - 20);
    cairo_curve_to(cr, sx0 - 10, rimY - 120, sx0 + 10, rimY - 179, sx0 + 60, rimY - 179);
    cairo_line_to(cr, sx1 - 40, rimY - 179);
    cairo_stroke(cr);
    // Body: a deep tub that sweeps up into a scrolled dash at the front.
    cairo_move_to(cr, x1, rimY);
    cairo_curve_to(cr, x1 + 10, rimY + 60, x1 - 20, rimY + 110, x1 - 90, rimY + 120);
    cairo_line_to(cr, x0 + 60, rimY + 120);
    cairo_curve_to(cr, x0 - 20, rimY + 110, x0 - 40, rimY + 40, x0 - 20, rimY - 40);
    cairo_curve_to(cr, x0 - 10, rimY - 90, x0 + 30, rimY - 60, x0 + 10, rimY);
    cairo_close_path(cr);
    // Shades the tub from the front scroll down to the underside; above rimY - 60 cairo carries on
    // the first colour. The context keeps its own reference to the pattern, so it can be destroyed
    // after the fill, and the next colour call replaces it as the source.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, rimY - 60, 0, rimY + 120);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.92, 0.24, 0.22);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.5, 0.08, 0.1);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Rim, gold scrolls and a row of bells painted on the side.
    p.verticalGradient(x0 - 10, rimY - 6, x1 - x0 + 20, 16, hex(0xF4D478), hex(0xB08A2A));
    p.colour(gold);
    cairo_set_line_width(cr, 6);
    // Pairs of open rings that face each other: the large one has its gap on the right, the small
    // one on the left. Each is stroked separately, because cairo would otherwise draw a line from
    // one arc to the next. From 690 to 1960 the pairs start at 830, 1090, 1350 and 1610.
    for (double x = x0 + 140; x < x1 - 100; x += 260) {
        cairo_arc(cr, x, rimY + 60, 34, M_PI * 0.2, M_PI * 1.8);
        cairo_stroke(cr);
        cairo_arc(cr, x + 70, rimY + 60, 20, M_PI * 1.2, M_PI * 2.8);
        cairo_stroke(cr);
    }
    p.colour(hex(0x2E6B4E));
    cairo_rectangle(cr, x0 + 40, rimY + 96, x1 - x0 - 120, 10);
    cairo_fill(cr);
}

// Stacks bales like bricks: each row has one fewer, is shifted by 115, half the pitch of 230, and
// is raised by 130. Two columns and two rows from x 60 and base 1470 give bales at 60 and 290 with
// one at 175 on base 1340. Rows beyond the number of columns come out empty.
void hayBales(Painter& p, double x, double baseY, int cols, int rows) {
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols - r; ++c) {
            const double bx = x + c * 230 + r * 115, by = baseY - r * 130;
            p.crate(bx, by, 220, 128, hex(0xE0B84A));
        }
    }
}

// A disc 26 larger than the opening makes the frame. The view is then painted under a circular
// clip, which trims the square sky, the snow bank and the flakes to the glass. The restore has to
// come before the crossbars, which lie over the view and end on the frame. Night changes the glow
// and the sky but not the snow.
void roundWindow(Painter& p, double cx, double cy, double r, bool night) {
    cairo_t* cr = p.cr();
    p.glow(cx, cy, r * 2.2, night ? hex(0x9BB8FF) : hex(0xFFFFFF), 0.35);
    p.colour(kDarkWood);
    cairo_arc(cr, cx, cy, r + 26, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_clip(cr);
    p.verticalGradient(cx - r, cy - r, 2 * r, 2 * r, night ? hex(0x1B2450) : hex(0x8EC5F2),
                       night ? hex(0x6A6FB8) : hex(0xF0F6FF));
    p.colour(hex(0xF4F8FF));
    cairo_rectangle(cr, cx - r, cy + r * 0.45, 2 * r, r);
    cairo_fill(cr);
    for (int i = 0; i < 20; ++i) {
        cairo_arc(cr, cx + p.rng().range(-r, r), cy + p.rng().range(-r, r), p.rng().range(2, 5), 0,
                  2 * M_PI);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    p.colour(kDarkWood);
    cairo_rectangle(cr, cx - 8, cy - r, 16, 2 * r);
    cairo_rectangle(cr, cx - r, cy - 8, 2 * r, 16);
    cairo_fill(cr);
}

}  // namespace

// Paints the scene with this number and returns its frame. Some numbers go straight to a function
// that paints the whole room and builds its own frame; the rest are painted here and leave the
// switch with f filled in. A number without a case paints nothing and gets a default frame. Within
// a scene the order of calls is the order of depth: whatever is painted later covers what came
// before, so moving a call can hide a thing or bring it forward.
SceneFrame scenePaintIndoor(int number, Painter& p) {
    SceneFrame f;
    const double W = p.width();
    switch (number) {
        case 3:
            return paintLivingRoom(p);
        case 5:
            return paintToyWorkshop(p);
        case 6:
            return paintCookieKitchen(p);
        // The bookcases mirror each other about x 1400, where the window, the table, the candle
        // and the lamp are centred too. The calls and their values match those of paintLibrary in
        // scenes_house.cpp, which this case does not call, so a change here does not reach that
        // function.
        case 7: {  // Library.
            p.wall(0, 1100, hex(0x2F5A4A), WallPattern::Stripes, hex(0x1E3C32));
            p.floor(1100, FloorKind::Planks, hex(0x7A4A2A), {});
            p.rug(1400, 1330, 800, 140, hex(0x8E2F3A), hex(0xD9A43A));
            p.bookcase(40, 80, 700, 1060, kDarkWood, 5);
            p.bookcase(2060, 80, 700, 1060, kDarkWood, 5);
            p.window(1150, 180, 500, 520, hex(0x5A3A22), hex(0x8E2F3A), true);
            p.table(1000, 1060, 800, 220, kWood, {}, false);
            p.armchair(780, 1320, 380, 400, hex(0x8E2F3A));
            p.armchair(1680, 1320, 380, 400, hex(0x8E2F3A));
            p.candleDecor(1400, 1050, 80);
            p.hangingLamp(1400, 0, 90, hex(0xD9A43A));
            p.frame(870, 380, 180, 220, hex(0xD9A43A));
            p.frame(1760, 380, 180, 220, hex(0xD9A43A));
            p.stairs(1900, 1300, 200, 300, kWood, 5);
            f.ambient = 0.85;
            break;
        }
        case 8:
            return paintAttic(p);
        case 9: {  // Bakery.
            p.wall(0, 1050, hex(0xC8704A), WallPattern::Brick, hex(0xA05030));
            p.floor(1120, FloorKind::Checker, hex(0xF0E4D0), hex(0x8A5A34));
            p.fireplace(1100, 900, 600, 620, hex(0xB86A4A));
            // Boards at 320, 560 and 800 on both sides of the oven. The loaves take the same x, y
            // and width as their board, so the two calls have to be changed together or the bread
            // floats.
            for (int s = 0; s < 3; ++s) {
                p.shelf(80, 320 + s * 240, 800, kWood, false);
                loaves(p, 80, 320 + s * 240, 800);
                p.shelf(1920, 320 + s * 240, 800, kWood, false);
                loaves(p, 1920, 320 + s * 240, 800);
            }
            p.counter(300, 1000, 2200, 260, hex(0x7A4A2A), hex(0xE8D8C0));
            for (double x = 500; x < 2500; x += 600) p.hangingLamp(x, 0, 100, hex(0x2E6B4E));
            sacks(p, 120, 1450, 3);
            p.garland(0, W, 30, 70);
            f.decoyTop = 200;
            break;
        }
        case 10: {  // Winter greenhouse: iron and glass, tiered staging, hanging baskets.
            cairo_t* cr = p.cr();
            glassWall(p, 0, 900);
            // Arched iron ribs of the roof and a rafter for the baskets.
            p.colour(hex(0xE8ECF2));
            cairo_set_line_width(cr, 14);
            // Each rib rises from the foot of the glass to the point 480 to the right, just above
            // the next rib's foot. Starting at -200 and going on past W lets ribs cut by the
            // picture's edges fill both sides.
            for (double x = -200; x < W + 200; x += 480) {
                cairo_move_to(cr, x, 900);
                cairo_curve_to(cr, x + 60, 400, x + 200, 120, x + 480, 60);
            }
            cairo_stroke(cr);
            // The rafter's lower edge is at 96 + 26 = 122, the height the baskets' chains start
            // from below.
            p.verticalGradient(0, 96, W, 26, hex(0x5A6A5A), hex(0x3A4A3A));
            p.stringLights(0, 130, W / 2, 130, 80, 16);
            p.stringLights(W / 2, 130, W, 130, 80, 16);
            // Brick footing under the glass, and the stone floor.
            p.verticalGradient(0, 900, W, 110, hex(0xA8583A), hex(0x7A3A2A));
            // The floor starts 10 above the lower edge of the brick footing, so no gap can show
            // between them. The staging legs end at 1010, on that lower edge.
            p.floor(1000, FloorKind::Checker, hex(0xC8845A), hex(0x9A5A3A));
            // Staging: boards at the heights of the pots they carry.
            const double boards[][3] = {{430, 700, 372},   {560, 860, 665},   {1000, 1260, 602},
                                        {1750, 2010, 488}, {1990, 2310, 379}, {1950, 2250, 832},
                                        {1150, 1420, 890}, {1500, 1780, 922}, {60, 400, 520},
                                        {90, 420, 800},    {2350, 2720, 600}, {2380, 2740, 860},
                                        {880, 1120, 800},  {1660, 1900, 700}};
            // Each row holds left end, right end and height. The two back steps are painted first,
            // the farther one before the nearer, and the front board with its pots last, so nearer
            // pots cover the boards behind. Only the front board is entered in the frame as a
            // stand.
            for (const auto& b : boards) {
                // Tiered: two narrower steps behind the front board, each full of pots (their
                // boards mostly hidden behind the pots in front).
                for (int k = 2; k >= 1; --k) {
                    // Each step back is 24 shorter at both ends and 62 higher. For the board from
                    // 430 to 700 at 372, step 1 runs from 454 to 676 at 310 and step 2 from 478 to
                    // 652 at 248. Their legs end at the front board's height, so none show beneath
                    // it.
                    const double t0 = b[0] + 24 * k, t1 = b[1] - 24 * k, ty = b[2] - 62 * k;
                    p.goods(t0 + 10, ty, t1 - t0 - 20, Goods::Plants);
                    staging(p, t0, t1, ty, b[2]);
                }
                p.goods(b[0] + 10, b[2], b[1] - b[0] - 20, Goods::Plants);
                staging(p, b[0], b[1], b[2], 1010);
                // More pots, seedlings and a can among what grows there.
                f.stands.push_back({b[0] + 15, b[1] - 15, b[2], Support::Shelf,
                                    "🪴🌸🌱🥀🌿🪴🌼🍀🪣🍎🍒🧺"});
            }
            // Baskets hanging from the rafter, trailing greenery over their rims.
            const double baskets[][3] = {{1366, 345, 70}, {820, 300, 60},  {2520, 320, 70},
                                         {300, 300, 65},  {1100, 260, 60}, {1850, 240, 60}};
            // Each row holds centre, rim height and radius. The stand lies on the top of the
            // painted rim and is 6 short of the radius at both ends: the first basket gives 1296 +
            // 6 = 1302 to 1430 at y 339.
            for (const auto& b : baskets) {
                hangingBasket(p, b[0], b[1], 122, b[2]);
                f.stands.push_back({b[0] - b[2] + 6, b[0] + b[2] - 6, b[1] - 6, Support::Shelf,
                                    "🌿🍃🌸🍀🌼🥀"});
            }
            p.hook(1594, 592, hex(0x4A4A55));
            p.verticalGradient(1580, 140, 28, 760, hex(0xE8ECF2), hex(0xB8C0C8));
            // Poinsettias, a lemon tree, tomatoes in a grow bag, a potted conifer on the floor.
            for (double x : {300.0, 960.0, 1850.0, 2650.0}) poinsettia(p, x, 1160, 90);
            p.pottedPlant(500, 1360, 380);
            p.colour(hex(0xF5D23A));
            // Six lemons 28 apart run from 430 to 570, evenly about the plant's x of 500, and
            // alternate between y 1140 and 1100 so that they do not form a row.
            for (int k = 0; k < 6; ++k) {
                cairo_arc(cr, 430 + k * 28, 1140 - (k % 2) * 40, 14, 0, 2 * M_PI);
                cairo_fill(cr);
            }
            p.verticalGradient(2100, 1200, 360, 70, hex(0x3A5A3A), hex(0x2A3A2A));
            // Six plants from 2130 to 2430, all within the bag's 2100 to 2460. Their base is 5
            // below the bag's top, so they seem to grow out of it.
            for (double x = 2130; x < 2440; x += 60) p.pottedPlant(x, 1205, 200);
            p.christmasTree(1180, 1420, 360);
            // A watering can and stacked pots.
            {
                // Galvanised, with a hoop handle, a long spout and its rose.
                p.colour(hex(0x3E6270));
                cairo_set_line_width(cr, 12);
                cairo_arc(cr, 1675, 1250, 58, M_PI * 1.05, M_PI * 1.95);
                cairo_stroke(cr);
                // The spout starts at x 1605, inside the body that begins at 1600, so the body has
                // to be painted after it to cover the joint.
                cairo_set_line_width(cr, 16);
                cairo_move_to(cr, 1605, 1345);
                cairo_line_to(cr, 1515, 1235);
                cairo_stroke(cr);
                cairo_save(cr);
                cairo_translate(cr, 1508, 1226);
                cairo_rotate(cr, -0.7);
                cairo_scale(cr, 14, 26);
                cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
                cairo_restore(cr);
                cairo_fill(cr);
                // The gradient runs across the can and is brightest at 35 per cent, x 1652.5, with
                // darker sides, which makes a flat rounded rectangle look like a cylinder.
                cairo_pattern_t* g = cairo_pattern_create_linear(1600, 0, 1750, 0);
                cairo_pattern_add_color_stop_rgb(g, 0, 0.30, 0.46, 0.52);
                cairo_pattern_add_color_stop_rgb(g, 0.35, 0.62, 0.78, 0.82);
                cairo_pattern_add_color_stop_rgb(g, 1, 0.28, 0.42, 0.48);
                p.roundRect(1600, 1250, 150, 120, 14);
                cairo_set_source(cr, g);
                cairo_fill(cr);
                cairo_pattern_destroy(g);
                p.colour(hex(0x2E4A56));
                for (const double y : {1262.0, 1356.0}) {
                    cairo_rectangle(cr, 1600, y, 150, 6);
                }
                cairo_fill(cr);
            }
            // Upside-down pots, 120 wide at the mouth and 90 at the foot. Each is 40 high but only
            // 36 above the last, so it covers the top 4 of the one below, and each is 5 per cent
            // darker to keep the edges apart.
            for (int k = 0; k < 4; ++k) {
                p.colour(shade(hex(0xC4643A), 1.0 - k * 0.05));
                cairo_move_to(cr, 2600 - 60, 1420 - k * 36);
                cairo_line_to(cr, 2600 + 60, 1420 - k * 36);
                cairo_line_to(cr, 2600 + 45, 1380 - k * 36);
                cairo_line_to(cr, 2600 - 45, 1380 - k * 36);
                cairo_close_path(cr);
                cairo_fill(cr);
            }
            p.barrel(1350, 1330, 140, 160, kWood);
            f.decoyTop = 160;
            break;
        }
        case 12: {  // Candy shop.
            p.wall(0, 1080, hex(0xFFD6E4), WallPattern::Stripes, hex(0xFF7FA8));
            p.floor(1080, FloorKind::Checker, hex(0xFFF4F8), hex(0x7FC8B8));
            // Three pairs of shelves at 330, 560 and 790. The left ones run from 60 to 910 and the
            // right ones from 1890 to 2740, mirrored about x 1400, which leaves the middle to the
            // window and the counter.
            for (int s = 0; s < 3; ++s) {
                p.shelf(60, 330 + s * 230, 850, hex(0xF4F4F4), true);
                p.shelf(1890, 330 + s * 230, 850, hex(0xF4F4F4), true);
            }
            p.window(1150, 200, 500, 420, hex(0xFFFFFF), hex(0xFF7FA8), false);
            p.counter(700, 960, 1400, 300, hex(0xFF9AB8), hex(0xFFFFFF));
            for (int i = 0; i < 6; ++i) p.jar(820 + i * 230, 930, 110, 150, hex(0xFF5A8A));
            for (double x = 400; x < 2600; x += 700) p.hangingLamp(x, 0, 100, hex(0x7FC8B8));
            p.garland(0, W, 20, 70);
            p.presents(200, 1430, 4);
            p.presents(2300, 1430, 3);
            f.decoyTop = 170;
            break;
        }
        case 13:
            return paintPostOffice(p);
        case 14:
            return paintChildsBedroom(p);
        case 17: {  // Sleigh barn: the sleigh on the straw, the hayloft above, the stall.
            cairo_t* cr = p.cr();
            p.wall(0, 1060, hex(0xA8403A), WallPattern::Planks, hex(0x5A2020));
            p.floor(1060, FloorKind::Straw, hex(0x8A6A3A), hex(0xE0C060));
            p.beams(150, kDarkWood, 5);
            p.window(170, 300, 300, 330, hex(0xF4EBD9), hex(0x8A6A3A), false);
            // Hayloft: a plank floor on posts, heaped with hay and sacks.
            haystack(p, 1160, 342, 420, 150);
            haystack(p, 1640, 342, 360, 120);
            haystack(p, 2300, 342, 520, 170);
            p.crate(1440, 342, 120, 90, kWood);
            p.crate(1960, 342, 150, 110, kLightWood);
            // The loft floor goes on after the hay and the crates. Their base of 342 is 2 below
            // its top at 340, so the plank edge covers their feet and nothing seems to hover.
            p.verticalGradient(1040, 340, W - 1040, 44, hex(0x8A5A34), hex(0x4A2E1A));
            p.colour(hex(0x3A2414));
            for (double x = 1040; x < W; x += 120) cairo_rectangle(cr, x, 340, 4, 44);
            cairo_fill(cr);
            for (double x : {1080.0, 2620.0}) {
                // The posts start at the loft floor's underside, 340 + 44, and end at 1064, a
                // little below the floor line at 1060, so they look planted.
                p.verticalGradient(x - 22, 384, 44, 680, hex(0x6A4424), hex(0x4A2E1A));
            }
            // Two pegs under the loft edge for the spare sleigh, a tool board, the lantern hook.
            p.hook(1430, 470, hex(0x4A4A55));
            p.hook(1560, 470, hex(0x4A4A55));
            p.verticalGradient(860, 560, 240, 230, hex(0x9A6A44), hex(0x6A4424));
            p.hook(957, 610, hex(0x4A4A55));
            p.hook(1050, 640, hex(0x4A4A55));
            p.colour(hex(0x33302A));
            cairo_set_line_width(cr, 5);
            cairo_move_to(cr, 920, 170);
            cairo_line_to(cr, 920, 335);
            cairo_stroke(cr);
            // Shelves with horseshoes, harness and feed.
            p.ledge(480, 575, 430, kDarkWood);
            p.ledge(1890, 600, 420, kDarkWood);
            p.goods(540, 575, 80, Goods::Tins);
            p.goods(820, 575, 80, Goods::Bottles);
            p.goods(2160, 600, 140, Goods::Tins);
            p.colour(hex(0x8A8FA0));
            cairo_set_line_width(cr, 12);
            // Both arcs leave a gap of 0.3 pi facing right, which makes the horseshoe. The test on
            // x only picks the height: 760 for the left one and 790 for the right one.
            for (double x : {620.0, 2360.0}) {
                cairo_arc(cr, x, x < 1000 ? 760 : 790, 34, M_PI * 0.15, M_PI * 0.85 + M_PI);
                cairo_stroke(cr);
            }
            p.colour(hex(0x5A3A22));
            cairo_set_line_width(cr, 10);
            cairo_arc(cr, 2400, 470, 70, 0, 2 * M_PI);
            cairo_stroke(cr);
            // The stall on the right, a half door the horse looks over.
            p.verticalGradient(2060, 700, 700, 360, hex(0x4A2418), hex(0x2A140C));
            p.verticalGradient(2060, 1072, 700, 300, hex(0x9A5A34), hex(0x6A3A20));
            p.colour(hex(0x5A3420));
            cairo_set_line_width(cr, 14);
            cairo_rectangle(cr, 2080, 1090, 660, 264);
            cairo_move_to(cr, 2080, 1090);
            cairo_line_to(cr, 2740, 1354);
            cairo_move_to(cr, 2740, 1090);
            cairo_line_to(cr, 2080, 1354);
            cairo_stroke(cr);
            // This rail covers the strip between the dark stall, which ends at 1060, and the half
            // door, which starts at 1072. The posts that follow hide the outer 20 of both at each
            // side, so rail and posts have to come after them.
            p.verticalGradient(2040, 1058, 740, 24, hex(0xC28A52), hex(0x7A4A2A));
            p.verticalGradient(2040, 680, 40, 700, hex(0x6A4424), hex(0x4A2E1A));
            p.verticalGradient(2740, 680, 40, 700, hex(0x6A4424), hex(0x4A2E1A));
            // Hay bales, a barrel and a cart wheel on the left.
            hayBales(p, 60, 1470, 2, 2);
            p.barrel(560, 1440, 150, 200, kWood);
            p.colour(hex(0x6A4424));
            cairo_set_line_width(cr, 16);
            cairo_arc(cr, 480, 1000, 120, 0, 2 * M_PI);
            cairo_stroke(cr);
            cairo_set_line_width(cr, 8);
            // Six spokes 60 degrees apart. Each starts again from the hub with its own move, so
            // one stroke draws them all without lines joining their outer ends.
            for (int k = 0; k < 6; ++k) {
                cairo_move_to(cr, 480, 1000);
                cairo_line_to(cr, 480 + 120 * std::cos(k * M_PI / 3),
                              1000 + 120 * std::sin(k * M_PI / 3));
            }
            cairo_stroke(cr);
            // Tack and tools on the wall behind the sleigh: sleigh bells on a strap, a horse
            // collar, a bridle, and a pitchfork, rake and shovel leaning on the planks.
            p.colour(hex(0x5A3420));
            cairo_set_line_width(cr, 16);
            cairo_move_to(cr, 1100, 640);
            cairo_curve_to(cr, 1300, 740, 1600, 740, 1800, 640);
            cairo_stroke(cr);
            // The bells follow the strap without asking cairo for points on it. With end heights
            // of 640 and control heights of 740 the curve's y is 640 + 300 t (1 - t), which is the
            // 4 * 75 here; x is taken as even along the strap, which is close enough. The extra 14
            // hangs the bell below the strap. The fifth bell has t 0.5 and lands at (1450, 729).
            for (int k = 0; k < 9; ++k) {
                const double t = (k + 0.5) / 9, bx = 1100 + 700 * t;
                const double by = 640 + 4 * 75 * t * (1 - t) + 14;
                p.colour(hex(0xE8C462));
                cairo_arc(cr, bx, by, 16, 0, 2 * M_PI);
                cairo_fill(cr);
                p.colour(hex(0x8A6A1A));
                cairo_arc(cr, bx, by + 6, 4, 0, 2 * M_PI);
                cairo_fill(cr);
            }
            p.colour(hex(0x6A3A20));
            cairo_set_line_width(cr, 26);
            // The scale narrows the circle to an ellipse 64 by 80. It is undone before the stroke,
            // so the line keeps an even width all round. The same path is then stroked again at 8
            // over the 26 to give a light seam along the middle of the leather.
            cairo_save(cr);
            cairo_translate(cr, 1760, 760);
            cairo_scale(cr, 0.8, 1.0);
            cairo_arc(cr, 0, 0, 80, 0, 2 * M_PI);
            cairo_restore(cr);
            cairo_stroke(cr);
            p.colour(hex(0xC8A060));
            cairo_set_line_width(cr, 8);
            cairo_save(cr);
            cairo_translate(cr, 1760, 760);
            cairo_scale(cr, 0.8, 1.0);
            cairo_arc(cr, 0, 0, 80, 0, 2 * M_PI);
            cairo_restore(cr);
            cairo_stroke(cr);
            p.colour(hex(0x4A2E1A));
            cairo_set_line_width(cr, 7);
            cairo_move_to(cr, 1150, 480);
            cairo_line_to(cr, 1130, 600);
            cairo_line_to(cr, 1180, 620);
            cairo_line_to(cr, 1170, 480);
            cairo_stroke(cr);
            // Three handles 55 apart lean the same way, from the floor at x to x - 40 at y 640.
            // Each head is centred on that upper end, so a change to the lean has to be made in
            // the heads too. The value of k picks fork, rake or shovel.
            for (int k = 0; k < 3; ++k) {
                const double x = 1990 + k * 55;
                p.colour(hex(0x9A6A3A));
                cairo_set_line_width(cr, 10);
                cairo_move_to(cr, x, 1060);
                cairo_line_to(cr, x - 40, 640);
                cairo_stroke(cr);
                p.colour(hex(0x6A6E80));
                cairo_set_line_width(cr, 6);
                if (k == 0) {
                    for (int tine = -1; tine <= 1; ++tine) {
                        cairo_move_to(cr, x - 40 + tine * 14, 650);
                        cairo_line_to(cr, x - 44 + tine * 18, 580);
                    }
                    cairo_stroke(cr);
                } else if (k == 1) {
                    cairo_rectangle(cr, x - 85, 636, 90, 10);
                    cairo_fill(cr);
                } else {
                    p.roundRect(x - 70, 600, 60, 60, 14);
                    cairo_fill(cr);
                }
            }
            // The sleigh comes after the wall, the tack and the tools so that it stands in front
            // of them. The haystack and the crate that follow have their base at 1480, well below
            // the runners at 1110, so they are nearer still.
            sleigh(p, 690, 950, 1960, 1110);
            haystack(p, 1700, 1480, 500, 120);
            p.crate(2450, 1480, 220, 170, kLightWood);
            for (double x : {600.0, 1500.0, 2300.0}) p.hangingLamp(x, 150, 90, hex(0x2B2F45));
            p.garland(0, W, 160, 50);
            f.decoyTop = 260;
            f.ambient = 0.9;
            break;
        }
        case 18: {  // Forest cabin.
            p.wall(0, 1080, hex(0x9A6A3E), WallPattern::Logs, hex(0x4A2E1A));
            p.floor(1080, FloorKind::Planks, hex(0x7A4A2A), {});
            p.fireplace(1500, 1120, 800, 700, hex(0x8A8478));
            p.window(450, 260, 460, 440, hex(0x5A3A22), hex(0xC23A3A), true);
            // The rug has to be down before the armchair, or it would be painted over the chair's
            // feet.
            p.rug(1100, 1340, 800, 140, hex(0xC23A3A), hex(0x2E6B4E));
            p.armchair(900, 1300, 400, 400, hex(0x2E6B4E));
            p.table(200, 1060, 500, 240, kLightWood, hex(0xC23A3A), true);
            p.shelf(150, 820, 450, kDarkWood, true);
            p.shelf(2400, 500, 380, kDarkWood, true);
            p.pottedPlant(2500, 1300, 260);
            p.crate(2380, 1420, 180, 140, kWood);
            p.beams(100, kDarkWood, 5);
            f.decoyTop = 200;
            f.ambient = 0.9;
            break;
        }
        case 22: {  // Tea room: the dresser of china, cake shelves, the trolley, laid tables.
            cairo_t* cr = p.cr();
            p.wall(0, 1000, hex(0x8E4456), WallPattern::Damask, hex(0xF4D9A8));
            p.wainscot(900, 1000, hex(0x4A2E1E));
            p.floor(1000, FloorKind::Checker, hex(0xF4EBD9), hex(0x2E5A4A));
            p.window(390, 470, 480, 210, hex(0xF4EBD9), hex(0x2E6B4E), false);
            // Cake shelves above the window and by it.
            p.ledge(440, 448, 440, kDarkWood);
            p.goods(740, 448, 120, Goods::Tins);
            p.goods(450, 448, 120, Goods::Plates);
            p.ledge(960, 496, 290, kDarkWood);
            p.goods(1160, 496, 80, Goods::Cups);
            // Sill plants beside the hiding place on the sill.
            p.pottedPlant(470, 705, 120);
            p.pottedPlant(660, 705, 100);
            // The dresser: shelves of china over a counter and cupboards.
            const double dx0 = 1240, dx1 = 2160;
            p.shadow((dx0 + dx1) / 2, 1010, 520, 24, 0.4);
            p.verticalGradient(dx0, 180, dx1 - dx0, 680, hex(0x2E5A4A), hex(0x1E3C32));
            p.verticalGradient(dx0 - 30, 150, dx1 - dx0 + 60, 40, hex(0x8A5A34), hex(0x5A3A22));
            // The side posts stand just outside the painted back, from dx0 - 30 to dx0 and from
            // dx1 to dx1 + 30, so the boards can run the full width between them. They end at
            // 1010, level with the foot of the counter.
            for (double x : {dx0 - 30, dx1}) p.verticalGradient(x, 180, 30, 830, kWood, kDarkWood);
            const double boards[] = {300, 441, 576, 711};
            // Plates on the first and third boards, cups on the second and fourth. The board is
            // painted after its china, so its front edge lies over anything reaching below the
            // line the china stands on.
            for (int i = 0; i < 4; ++i) {
                p.goods(dx0 + 20, boards[i], dx1 - dx0 - 40, i % 2 ? Goods::Cups : Goods::Plates);
                p.verticalGradient(dx0, boards[i], dx1 - dx0, 16, kLightWood, kDarkWood);
            }
            p.counter(dx0 - 10, 878, dx1 - dx0 + 20, 132, kWood, hex(0xF4EBD9));
            // Cake stand and tea caddies on the counter.
            p.goods(dx0 + 20, 848, 180, Goods::Tins);
            // Things on a counter are placed 30 above the y it was given: 848 for 878 here, as the
            // candy shop's jars are at 930 for 960. On a table they take the table's own y.
            p.goods(dx1 - 200, 848, 180, Goods::Tins);
            // A spoon rack with hooks.
            p.verticalGradient(2240, 430, 220, 30, kLightWood, kDarkWood);
            for (double x = 2270; x < 2460; x += 50) p.hook(x, 470, hex(0xB8B0A4));
            p.frame(2500, 300, 200, 240, hex(0xD9A43A));
            p.frame(120, 260, 170, 200, hex(0xD9A43A));
            // The tea trolley.
            p.shadow(560, 1340, 180, 16, 0.35);
            p.colour(hex(0x6A6A78));
            cairo_set_line_width(cr, 10);
            // The poles run from the upper tray at 829 to 1320, and the wheels below are centred
            // at 1330 with radius 18, so each pole ends inside its wheel. Trays and crockery go on
            // afterwards, in front of the poles.
            for (double x : {430.0, 690.0}) {
                cairo_move_to(cr, x, 829);
                cairo_line_to(cr, x, 1320);
            }
            cairo_stroke(cr);
            p.verticalGradient(410, 829, 300, 18, hex(0xE8E0D0), hex(0xA8A0A0));
            p.verticalGradient(410, 1080, 300, 18, hex(0xE8E0D0), hex(0xA8A0A0));
            p.goods(420, 829, 90, Goods::Cups);
            p.goods(420, 1080, 120, Goods::Plates);
            for (double x : {430.0, 690.0}) {
                p.colour(hex(0x2A2A30));
                cairo_arc(cr, x, 1330, 18, 0, 2 * M_PI);
                cairo_fill(cr);
            }
            // Laid tables in front, chairs behind them.
            for (double x : {900.0, 1600.0, 2520.0}) {
                p.colour(kDarkWood);
                cairo_set_line_width(cr, 12);
                // Angles from pi to 2 pi give the upper half of the circle, the rounded chair
                // back. It ends at y 980 on both sides, where the two uprights begin. The tables
                // come later and cover the chairs where they overlap.
                cairo_arc(cr, x, 980, 70, M_PI, 2 * M_PI);
                cairo_stroke(cr);
                cairo_move_to(cr, x - 70, 980);
                cairo_line_to(cr, x - 70, 1250);
                cairo_move_to(cr, x + 70, 980);
                cairo_line_to(cr, x + 70, 1250);
                cairo_stroke(cr);
            }
            p.table(800, 1101, 400, 300, kWood, hex(0xFFF4F8), true);
            p.table(1240, 1120, 360, 300, kWood, hex(0xF4D478), true);
            p.table(1800, 1113, 640, 300, kWood, hex(0xFFF4F8), true);
            p.goods(1100, 1101, 90, Goods::Cups);
            p.goods(1250, 1120, 90, Goods::Plates);
            p.goods(2060, 1113, 130, Goods::Cups);
            p.candleDecor(1540, 1120, 60);
            p.pottedPlant(2600, 1480, 300);
            p.christmasTree(200, 1480, 460);
            p.presents(60, 1500, 3);
            // A wreath crowning the dresser.
            p.colour(hex(0x2E7A45));
            cairo_set_line_width(cr, 22);
            cairo_arc(cr, (dx0 + dx1) / 2, 110, 46, 0, 2 * M_PI);
            cairo_stroke(cr);
            p.colour(hex(0xD23B3B));
            cairo_arc(cr, (dx0 + dx1) / 2, 160, 14, 0, 2 * M_PI);
            cairo_fill(cr);
            for (double x : {700.0, 1700.0, 2600.0}) p.hangingLamp(x, 0, 90, hex(0x2E6B4E));
            p.garland(0, W, 20, 60);
            f.decoyTop = 150;
            f.ambient = 0.95;
            break;
        }
        case 26:
            return paintToyShop(p);
        case 30:
            return paintWrappingRoom(p);
        case 31: {  // Sewing room.
            p.wall(0, 1060, hex(0xE8B8C8), WallPattern::Damask, hex(0xFFFFFF));
            p.wainscot(800, 1060, hex(0xF4EBD9));
            p.floor(1060, FloorKind::Planks, hex(0xB07A4A), {});
            p.window(1800, 200, 460, 460, hex(0xFFFFFF), hex(0x6B3F8E), false);
            p.table(300, 1000, 1100, 280, kWood, hex(0xB8D8F0), true);
            p.cabinet(2350, 560, 380, 560, kLightWood);
            p.shelf(200, 400, 800, kLightWood, true);
            p.shelf(200, 650, 800, kLightWood, true);
            p.frame(1200, 250, 240, 180, hex(0xD9A43A));
            p.armchair(1500, 1350, 380, 380, hex(0x6B3F8E));
            p.rug(1400, 1380, 800, 110, hex(0xF4D478), hex(0x6B3F8E));
            // Fabric bolts.
            for (int i = 0; i < 6; ++i) {
                const Rgb c[] = {hex(0xE84545), hex(0x3FA7E0), hex(0x5BBF6A), hex(0xF5C542)};
                // Bolts 60 wide at a pitch of 70 leave 10 between them. There are six bolts and
                // four colours, so the last two repeat the first two.
                p.verticalGradient(80 + i * 70, 1150, 60, 300, c[i % 4], shade(c[i % 4], 0.7));
            }
            p.hangingLamp(850, 0, 100, hex(0x6B3F8E));
            p.pottedPlant(2200, 1440, 260);
            p.garland(0, W, 20, 60);
            f.decoyTop = 150;
            break;
        }
        case 32: {  // Pantry.
            p.wall(0, 1080, hex(0xA89A86), WallPattern::Stone, hex(0x6A5A4A));
            p.floor(1080, FloorKind::Stone, hex(0x8A7A6A), {});
            // Four pairs of shelves 220 apart, from 260 down to 920. The left ones end at 1060 and
            // the right ones start at 1740; the round window, centred at 1400 and 352 wide with
            // its frame, fits in that gap.
            for (int s = 0; s < 4; ++s) {
                p.shelf(60, 260 + s * 220, 1000, kWood, true);
                p.shelf(1740, 260 + s * 220, 1000, kWood, true);
            }
            roundWindow(p, 1400, 300, 150, false);
            for (int i = 0; i < 4; ++i) p.barrel(1100 + i * 170, 1200, 150, 210, kWood);
            p.crate(200, 1450, 240, 200, kLightWood);
            p.crate(460, 1450, 200, 170, kWood);
            p.crate(2300, 1450, 260, 220, kLightWood);
            sacks(p, 1800, 1460, 3);
            p.hangingLamp(1400, 0, 140, hex(0x5A5A66));
            // Strings of onions and garlic.
            for (int k = 0; k < 2; ++k) {
                const double x = k == 0 ? 1180 : 1620;
                p.colour(hex(0x8A6A3A));
                cairo_set_line_width(p.cr(), 4);
                cairo_move_to(p.cr(), x, 0);
                cairo_line_to(p.cr(), x, 700);
                cairo_stroke(p.cr());
                // Bulbs hang 22 to the left and right of the string in turn. With a radius of
                // about 26 each still covers the string, so they look tied to it. The last is
                // centred at 680 and hides the string's end at 700.
                for (int i = 0; i < 6; ++i) {
                    p.colour(k == 0 ? hex(0xC8843A) : hex(0xF4EBD9));
                    p.blob(x + (i % 2 ? 22 : -22), 500 + i * 36, 26, 0.08, 3);
                    cairo_fill(p.cr());
                }
            }
            f.decoyTop = 150;
            f.ambient = 0.9;
            break;
        }
        default:
            break;
    }
    return f;
}

}  // namespace frostlark::scenes
