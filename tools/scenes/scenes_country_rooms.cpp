// The country rooms: the winter greenhouse, the sleigh barn and the forest cabin, each composed
// in a function of its own with the shapes only it paints.
// Depends on scenes_country_rooms.hpp and cairo.
#include "scenes_country_rooms.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace frostlark::scenes {

namespace {

// Paints three interiors in layers through a Painter and its cairo context, so whatever is drawn
// later covers what came before. Each public function lays out one room at fixed canvas
// coordinates, calls the local shape helpers where the Painter has no ready shape, and returns a
// SceneFrame with the values the room sets. The greenhouse also records the boards and basket rims
// as stands while it paints them. Helpers draw many of their variations from the Painter's one
// random stream, so adding, removing or reordering calls can change the random details of later
// shapes as well as the overlap.
const Rgb kWood = hex(0x8A5A34);
const Rgb kDarkWood = hex(0x5A3A22);
const Rgb kLightWood = hex(0xC28A52);

// Works from the far view to the near side of the glass: sky, hills, pines, snow, bars, glare,
// frost, vines. Bars, frost and vines share one grid of 240 by 260, repeated as literals, so the
// steps must change together. Frost and vines use a generator of their own, which keeps their
// draws out of the Painter's stream. Its seed comes from the span, 10877 for 0 to 900, and that
// sum must not be negative because it is cast to an unsigned type.
void glassWall(Painter& p, double y0, double y1) {
    cairo_t* cr = p.cr();
    p.verticalGradient(0, y0, p.width(), y1 - y0, hex(0x9CC8EE), hex(0xE8F4FF));
    p.hills(y1 - 120, 60, hex(0xF2F6FF), 3);
    for (double x = 40; x < p.width(); x += 240)
        p.pine(x + p.rng().range(-40, 40), y1 - 80, p.rng().range(200, 340), hex(0x4A8A6A));
    // The snow goes on after the pines, so it covers whatever they have below y1 - 100; they are
    // placed at y1 - 80, inside this strip.
    p.verticalGradient(0, y1 - 100, p.width(), 100, hex(0xF4F8FF), hex(0xDDE6F8));
    p.colour(hex(0xF4F8FF));
    // Upright and level bars are gathered into one path and filled once. Each upright is centred
    // on its grid line, reaching 10 to either side, which the frost below relies on.
    for (double x = 0; x <= p.width(); x += 240) {
        cairo_rectangle(cr, x - 10, y0, 20, y1 - y0);
    }
    for (double y = y0; y < y1; y += 260) cairo_rectangle(cr, 0, y - 8, p.width(), 16);
    cairo_fill(cr);
    p.colour({1, 1, 1}, 0.25);
    // Each glare band is a parallelogram that shifts 60 to the left from top to foot. One fill for
    // the whole set lays the translucent white down in a single pass.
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
    for (double x = 0; x < p.width(); x += 240) {
        // Here y is the foot of a pane, not its top. For a wall from 0 to 900 the rows end at 260,
        // 520 and 780, so the short row beneath 780 gets no frost.
        for (double y = y0 + 260; y <= y1 + 1; y += 260) {
            for (const double side : {0.0, 1.0}) {
                if (!frost.chance(0.7)) continue;
                // Side 0 starts at x + 10 and side 1 at x + 230, the inner edges of the two bars
                // that frame the pane.
                const double cx = x + 10 + side * 220, cy = std::min(y, y1) - 8;
                for (int k = 0; k < 7; ++k) {
                    const double r = frost.range(14, 46);
                    p.colour(hex(0xF8FBFF), frost.range(0.35, 0.6));
                    // The sign turns the sideways spread inward from either bar, and subtracting
                    // from cy makes the frost climb from the foot of the pane.
                    p.blob(cx + (side ? -1 : 1) * frost.range(0, 70), cy - frost.range(0, 50), r,
                           0.3, frost.between(4, 7));
                    cairo_fill(cr);
                }
            }
            for (int k = 0; k < 3; ++k) {
                // Subtracting 260 gives the top of this pane, so a run starts 40 to 200 below it.
                const double dx = x + frost.range(30, 210), top = y - 260 + frost.range(40, 200);
                p.colour(hex(0xFFFFFF), 0.35);
                p.roundRect(dx, top, 4, frost.range(30, 90), 2);
                cairo_fill(cr);
            }
        }
    }
    // Vines climbing the glazing bars.
    for (double x = 0; x <= p.width(); x += 240) {
        if (!frost.chance(0.6)) continue;
        const double top = y0 + frost.range(60, 400);
        p.colour(hex(0x3E6A32));
        cairo_set_line_width(cr, 5);
        cairo_move_to(cr, x, y1);
        // The stem is a polyline rising 40 at a time, with a sine sway of up to 16 to either side
        // of the bar. The last step may end as much as 40 above top.
        for (double y = y1; y > top; y -= 40) {
            cairo_line_to(cr, x + 16 * std::sin(y / 37.0), y - 40);
        }
        cairo_stroke(cr);
        for (double y = y1 - 20; y > top; y -= frost.range(26, 44)) {
            const double lx = x + 16 * std::sin(y / 37.0), side = frost.chance(0.5) ? 1 : -1;
            const double len = frost.range(16, 30);
            // Cairo fixes path points with the transform in force when they are added. The unit
            // circle therefore stays a tilted ellipse after the restore, and the fill can follow
            // with the normal transform back in place.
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

// All sizes scale from r, and baseY is the foot of the pot. With r = 90 the pot is 54 tall and the
// flower's centre sits 99 above the foot.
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
            // Seven leaves stand about 0.9 radians apart, and the second layer is turned by 0.45,
            // half that gap, so red falls between green. The red layer is shorter, 54 against 76.5
            // for r = 90, which leaves the green tips showing.
            const double a = k * 2 * M_PI / 7 + layer * 0.45, len = r * (layer ? 0.6 : 0.85);
            p.colour(layer ? hex(0xE8343A) : hex(0x2F7A45));
            cairo_save(cr);
            cairo_translate(cr, x, cy);
            cairo_rotate(cr, a);
            cairo_move_to(cr, 0, 0);
            // Two mirrored curves run from the centre to the tip and back, closing the leaf
            // without a separate line.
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
    cairo_t* cr = p.cr();
    p.colour(hex(0x4A4A55));
    cairo_set_line_width(cr, 3);
    for (int k = -1; k <= 1; ++k) {
        cairo_move_to(cr, x, chainTop);
        cairo_line_to(cr, x + k * r, rimY);
    }
    cairo_stroke(cr);
    // Angles grow clockwise on a canvas whose y points down, so 0 to pi is the lower half. Closing
    // the path draws the straight edge along the rim.
    cairo_arc(cr, x, rimY, r, 0, M_PI);
    cairo_close_path(cr);
    p.colour(hex(0x8A6A3A));
    cairo_fill(cr);
    for (int k = 0; k < 9; ++k) {
        // Steps of r / 4 spread nine tufts from the left end of the rim to the right end, both
        // included.
        const double lx = x - r + k * r / 4;
        p.colour(shade(hex(0x3E8E4E), p.rng().range(0.75, 1.15)));
        p.blob(lx, rimY + p.rng().range(10, 60), p.rng().range(12, 20), 0.3, 5);
        cairo_fill(cr);
    }
    // The rim band comes last to cover the chain ends and the bowl's top edge. It is centred on
    // rimY, so its upper edge is rimY - 6, the height the greenhouse uses for the basket's stand.
    p.verticalGradient(x - r - 6, rimY - 6, 2 * r + 12, 12, hex(0x6A4A2A), hex(0x4A2E1A));
}

// A slatted staging board of the glasshouse with its top at y, on two legs down to floorY.
void staging(Painter& p, double x0, double x1, double y, double floorY) {
    cairo_t* cr = p.cr();
    const Rgb wood = hex(0x8A6A4A);
    p.colour(shade(wood, 0.6));
    // Both legs are inset by 20: the right one starts at x1 - 36 because it is 16 wide. They are
    // painted before the board, which then covers their tops.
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

// The mound is two mirrored curves meeting at the crown, baseY - h, with loose straws scattered
// over it.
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
    // The straw count follows the width: a stack 420 wide gets 70, and a fraction is cut off.
    for (int k = 0; k < static_cast<int>(w / 6); ++k) {
        const double x = cx + p.rng().range(-w * 0.45, w * 0.45);
        // A parabola limits how high a straw may start, so its foot stays within the mound. It
        // allows 0.95 h at the centre but only about 0.18 h at the outermost x, 0.45 w away.
        const double top = baseY - h * (1 - std::pow((x - cx) / (w / 2), 2)) * 0.95;
        const double y = p.rng().range(top, baseY);
        const double a = p.rng().range(-0.8, 0.8);
        p.colour(k % 3 ? hex(0xF0D070) : hex(0xA8802A), 0.8);
        cairo_move_to(cr, x, y);
        // The angle is measured from straight up, so each straw is 26 long and leans at most 0.8
        // radians. Its tip may poke out of the outline, which roughens the edge.
        cairo_line_to(cr, x + 26 * std::sin(a), y - 26 * std::cos(a));
        cairo_stroke(cr);
    }
}

// A sleigh seen from the side, facing left: its rim runs at rimY from x0 to x1, its runners
// on the floor at runnerY; the seat back rises in the middle.
void sleigh(Painter& p, double x0, double rimY, double x1, double runnerY) {
    cairo_t* cr = p.cr();
    const Rgb red = hex(0xC8282A), gold = hex(0xE8C462);
    p.shadow((x0 + x1) / 2, runnerY + 6, (x1 - x0) * 0.55, 30, 0.45);
    // Runners with a curl at the front.
    p.colour(gold);
    cairo_set_line_width(cr, 18);
    cairo_move_to(cr, x1 + 40, runnerY - 20);
    cairo_curve_to(cr, x1 + 20, runnerY, x1, runnerY, x1 - 40, runnerY);
    cairo_line_to(cr, x0 + 40, runnerY);
    // The runner sweeps out to the left of x0 and ends in the curl, so the sleigh needs free room
    // well beyond x0.
    cairo_curve_to(cr, x0 - 120, runnerY, x0 - 150, rimY - 40, x0 - 70, rimY - 120);
    cairo_curve_to(cr, x0 - 20, rimY - 179, x0 + 20, rimY - 100, x0 - 30, rimY - 90);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 12);
    // The step divides the remaining length by four, and the strict comparison drops the one at
    // x1. From 690 to 1960 the struts stand at 810, 1097.5, 1385 and 1672.5.
    for (double x = x0 + 120; x < x1; x += (x1 - x0 - 120) / 4) {
        cairo_move_to(cr, x, runnerY);
        // Struts end at rimY + 110, just inside the tub whose floor is at rimY + 120, so the body
        // painted later hides the joint. The runners must lie lower than that floor to stay
        // visible.
        cairo_line_to(cr, x + 20, rimY + 110);
    }
    cairo_stroke(cr);
    // Seat back in the middle.
    const double sx0 = x0 + (x1 - x0) * 0.44, sx1 = x0 + (x1 - x0) * 0.7;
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
    cairo_pattern_t* g = cairo_pattern_create_linear(0, rimY - 60, 0, rimY + 120);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.92, 0.24, 0.22);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.5, 0.08, 0.1);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // The pattern is released only after the fill; cairo holds its own reference while it is the
    // current source.
    cairo_pattern_destroy(g);
    // Rim, gold scrolls and a row of bells painted on the side.
    p.verticalGradient(x0 - 10, rimY - 6, x1 - x0 + 20, 16, hex(0xF4D478), hex(0xB08A2A));
    p.colour(gold);
    cairo_set_line_width(cr, 6);
    for (double x = x0 + 140; x < x1 - 100; x += 260) {
        // Each arc is stroked at once, since cairo_arc would otherwise join it to the previous one
        // with a straight line. The large scroll opens to the right and the small one to the left,
        // so they face each other.
        cairo_arc(cr, x, rimY + 60, 34, M_PI * 0.2, M_PI * 1.8);
        cairo_stroke(cr);
        cairo_arc(cr, x + 70, rimY + 60, 20, M_PI * 1.2, M_PI * 2.8);
        cairo_stroke(cr);
    }
    p.colour(hex(0x2E6B4E));
    cairo_rectangle(cr, x0 + 40, rimY + 96, x1 - x0 - 120, 10);
    cairo_fill(cr);
}

// Stacks a stepped pile in which each row has one bale fewer and shifts by 115, half the 230
// pitch. Two columns and two rows from x = 60 put bales at 60 and 290, with one at 175 on top.
// Rows beyond the column count add nothing.
void hayBales(Painter& p, double x, double baseY, int cols, int rows) {
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols - r; ++c) {
            const double bx = x + c * 230 + r * 115, by = baseY - r * 130;
            p.crate(bx, by, 220, 128, hex(0xE0B84A));
        }
    }
}

}  // namespace

// Builds the room from the glass wall forward to the floor pieces. Walls and lights follow the
// canvas width, but the furniture has fixed positions reaching past x = 2700, so a narrower canvas
// cuts it off.
SceneFrame paintWinterGreenhouse(Painter& p) {
    SceneFrame f;
    const double W = p.width();
    cairo_t* cr = p.cr();
    glassWall(p, 0, 900);
    // Arched iron ribs of the roof and a rafter for the baskets.
    p.colour(hex(0xE8ECF2));
    cairo_set_line_width(cr, 14);
    // Each rib ends 480 to the right of its foot, directly above the foot of the next. Starting at
    // -200 carries the pattern in from beyond the left edge.
    for (double x = -200; x < W + 200; x += 480) {
        cairo_move_to(cr, x, 900);
        cairo_curve_to(cr, x + 60, 400, x + 200, 120, x + 480, 60);
    }
    cairo_stroke(cr);
    p.verticalGradient(0, 96, W, 26, hex(0x5A6A5A), hex(0x3A4A3A));
    p.stringLights(0, 130, W / 2, 130, 80, 16);
    p.stringLights(W / 2, 130, W, 130, 80, 16);
    // Brick footing under the glass, and the stone floor.
    p.verticalGradient(0, 900, W, 110, hex(0xA8583A), hex(0x7A3A2A));
    // The floor starts at 1000 and overlaps the last 10 of the brick footing, so no gap can show
    // between them.
    p.floor(1000, FloorKind::Checker, hex(0xC8845A), hex(0x9A5A3A));
    // Staging: boards at the heights of the pots they carry.
    const double boards[][3] = {{430, 700, 372},   {560, 860, 665},   {1000, 1260, 602},
                                {1750, 2010, 488}, {1990, 2310, 379}, {1950, 2250, 832},
                                {1150, 1420, 890}, {1500, 1780, 922}, {60, 400, 520},
                                {90, 420, 800},    {2350, 2720, 600}, {2380, 2740, 860},
                                {880, 1120, 800},  {1660, 1900, 700}};
    // Each entry is left edge, right edge and top. List order is paint order: the board at 520
    // comes before the one at 800 below it, whose pots therefore stand in front of its right leg.
    for (const auto& b : boards) {
        // Tiered: two narrower steps behind the front board, each full of pots (their
        // boards mostly hidden behind the pots in front).
        for (int k = 2; k >= 1; --k) {
            // Counting k down paints the farthest step first. For the board 430 to 700 at 372, the
            // back step spans 478 to 652 at 248 and the middle one 454 to 676 at 310.
            const double t0 = b[0] + 24 * k, t1 = b[1] - 24 * k, ty = b[2] - 62 * k;
            // Plants go down before their board, so the board's front edge covers anything that
            // reaches below its top.
            p.goods(t0 + 10, ty, t1 - t0 - 20, Goods::Plants);
            staging(p, t0, t1, ty, b[2]);
        }
        // The front board's legs reach the floor, while the steps behind stop at its top. Only
        // this front board becomes a stand, inset by 15 at both ends.
        p.goods(b[0] + 10, b[2], b[1] - b[0] - 20, Goods::Plants);
        staging(p, b[0], b[1], b[2], 1010);
        // More pots, seedlings and a can among what grows there.
        f.stands.push_back({b[0] + 15, b[1] - 15, b[2], Support::Shelf,
                            "🪴🌸🌱🥀🌿🪴🌼🍀🪣🍎🍒🧺"});
    }
    // Baskets hanging from the rafter, trailing greenery over their rims.
    const double baskets[][3] = {{1366, 345, 70}, {820, 300, 60},  {2520, 320, 70},
                                 {300, 300, 65},  {1100, 260, 60}, {1850, 240, 60}};
    for (const auto& b : baskets) {
        // The chains start at 122, the underside of the rafter, which runs from 96 to 122.
        hangingBasket(p, b[0], b[1], 122, b[2]);
        // The stand keeps 6 clear of each end of the rim. The first basket gives 1302 to 1430 at
        // height 339.
        f.stands.push_back({b[0] - b[2] + 6, b[0] + b[2] - 6, b[1] - 6, Support::Shelf,
                            "🌿🍃🌸🍀🌼🥀"});
    }
    p.hook(1594, 592, hex(0x4A4A55));
    p.verticalGradient(1580, 140, 28, 760, hex(0xE8ECF2), hex(0xB8C0C8));
    // Poinsettias, a lemon tree, tomatoes in a grow bag, a potted conifer on the floor.
    for (double x : {300.0, 960.0, 1850.0, 2650.0}) poinsettia(p, x, 1160, 90);
    p.pottedPlant(500, 1360, 380);
    p.colour(hex(0xF5D23A));
    for (int k = 0; k < 6; ++k) {
        // The lemons alternate between 1140 and 1100 so that they do not form a straight row.
        cairo_arc(cr, 430 + k * 28, 1140 - (k % 2) * 40, 14, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    p.verticalGradient(2100, 1200, 360, 70, hex(0x3A5A3A), hex(0x2A3A2A));
    for (double x = 2130; x < 2440; x += 60) p.pottedPlant(x, 1205, 200);
    p.christmasTree(1180, 1420, 360);
    // A watering can and stacked pots.
    {
        // Galvanised, with a hoop handle, a long spout and its rose.
        p.colour(hex(0x3E6270));
        cairo_set_line_width(cr, 12);
        cairo_arc(cr, 1675, 1250, 58, M_PI * 1.05, M_PI * 1.95);
        cairo_stroke(cr);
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
        cairo_pattern_t* g = cairo_pattern_create_linear(1600, 0, 1750, 0);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.30, 0.46, 0.52);
        cairo_pattern_add_color_stop_rgb(g, 0.35, 0.62, 0.78, 0.82);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.28, 0.42, 0.48);
        // The body is painted after the handle and spout and hides where they join it. The
        // gradient spans the same 1600 to 1750, so its bright stop at 35% falls left of the middle
        // and makes the can look round.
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
    for (int k = 0; k < 4; ++k) {
        p.colour(shade(hex(0xC4643A), 1.0 - k * 0.05));
        // The wide edge is the lower one, so the pots stand upside down. Each is 40 tall but rises
        // only 36, overlapping the one beneath by 4, and grows slightly darker.
        cairo_move_to(cr, 2600 - 60, 1420 - k * 36);
        cairo_line_to(cr, 2600 + 60, 1420 - k * 36);
        cairo_line_to(cr, 2600 + 45, 1380 - k * 36);
        cairo_line_to(cr, 2600 - 45, 1380 - k * 36);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    p.barrel(1350, 1330, 140, 160, kWood);
    f.decoyTop = 160;
    return f;
}

// Paints wall and loft first, then the stall and the tack, then the sleigh, and last what stands
// or hangs in front of it. The frame gets decoyTop and ambient but no stands.
SceneFrame paintSleighBarn(Painter& p) {
    SceneFrame f;
    const double W = p.width();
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
    // The loft edge is painted after the hay and crates, whose base at 342 lies 2 below its top,
    // so it covers their lowest part.
    p.verticalGradient(1040, 340, W - 1040, 44, hex(0x8A5A34), hex(0x4A2E1A));
    p.colour(hex(0x3A2414));
    for (double x = 1040; x < W; x += 120) cairo_rectangle(cr, x, 340, 4, 44);
    cairo_fill(cr);
    for (double x : {1080.0, 2620.0}) {
        // Posts start at 384, the underside of the loft, and run 4 past the floor line at 1060.
        p.verticalGradient(x - 22, 384, 44, 680, hex(0x6A4424), hex(0x4A2E1A));
    }
    // Two pegs under the loft edge for the spare sleigh, a tool board, the lantern hook.
    p.hook(1430, 470, hex(0x4A4A55));
    p.hook(1560, 470, hex(0x4A4A55));
    p.verticalGradient(860, 560, 240, 230, hex(0x9A6A44), hex(0x6A4424));
    // These two hooks sit on the tool board, which spans 860 to 1100 and 560 to 790; moving the
    // board means moving them too.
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
    for (double x : {620.0, 2360.0}) {
        // The arc runs from 0.15 to 1.85 pi, leaving the horseshoe open to the right.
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
    // Moving to a corner before each diagonal keeps the braces apart from the frame, so a single
    // stroke draws all of them.
    cairo_move_to(cr, 2080, 1090);
    cairo_line_to(cr, 2740, 1354);
    cairo_move_to(cr, 2740, 1090);
    cairo_line_to(cr, 2080, 1354);
    cairo_stroke(cr);
    // This rail covers 1058 to 1082 and closes the strip between the dark opening, which ends at
    // 1060, and the door, which starts at 1072.
    p.verticalGradient(2040, 1058, 740, 24, hex(0xC28A52), hex(0x7A4A2A));
    p.verticalGradient(2040, 680, 40, 700, hex(0x6A4424), hex(0x4A2E1A));
    p.verticalGradient(2740, 680, 40, 700, hex(0x6A4424), hex(0x4A2E1A));
    // Hay bales, a barrel and a cart wheel on the left.
    hayBales(p, 60, 1470, 2, 2);
    p.barrel(560, 1440, 150, 200, kWood);
    p.colour(hex(0x6A4424));
    cairo_set_line_width(cr, 16);
    // Rim and spokes need separate strokes because cairo applies the line width current at the
    // moment of stroking.
    cairo_arc(cr, 480, 1000, 120, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 8);
    for (int k = 0; k < 6; ++k) {
        cairo_move_to(cr, 480, 1000);
        cairo_line_to(cr, 480 + 120 * std::cos(k * M_PI / 3), 1000 + 120 * std::sin(k * M_PI / 3));
    }
    cairo_stroke(cr);
    // Tack and tools on the wall behind the sleigh: sleigh bells on a strap, a horse
    // collar, a bridle, and a pitchfork, rake and shovel leaning on the planks.
    p.colour(hex(0x5A3420));
    cairo_set_line_width(cr, 16);
    cairo_move_to(cr, 1100, 640);
    cairo_curve_to(cr, 1300, 740, 1600, 740, 1800, 640);
    cairo_stroke(cr);
    for (int k = 0; k < 9; ++k) {
        const double t = (k + 0.5) / 9, bx = 1100 + 700 * t;
        // The strap's curve has the height 640 + 300 t (1 - t), which this repeats as 4 * 75, with
        // 14 added so the bells hang below its centre line. The middle bell, at t = 0.5, lands at
        // 1450, 729.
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
    for (int k = 0; k < 3; ++k) {
        // Every handle leans 40 to the left, so its top is at x - 40, and all three heads are
        // centred there. The rake bar, for example, runs from x - 85 to x + 5.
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
    // The sleigh comes after the wall tack and tools so that it hides what lies behind it. Its
    // arguments alternate: left end, rim height, right end, runner height.
    sleigh(p, 690, 950, 1960, 1110);
    haystack(p, 1700, 1480, 500, 120);
    p.crate(2450, 1480, 220, 170, kLightWood);
    for (double x : {600.0, 1500.0, 2300.0}) p.hangingLamp(x, 150, 90, hex(0x2B2F45));
    p.garland(0, W, 160, 50);
    f.decoyTop = 260;
    f.ambient = 0.9;
    return f;
}

// Uses only the Painter's ready shapes, at fixed positions, and call order alone decides depth:
// the armchair follows the rug and the beams come last. Like the barn, it returns no stands.
SceneFrame paintForestCabin(Painter& p) {
    SceneFrame f;
    p.wall(0, 1080, hex(0x9A6A3E), WallPattern::Logs, hex(0x4A2E1A));
    p.floor(1080, FloorKind::Planks, hex(0x7A4A2A), {});
    p.fireplace(1500, 1120, 800, 700, hex(0x8A8478));
    p.window(450, 260, 460, 440, hex(0x5A3A22), hex(0xC23A3A), true);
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
    return f;
}

}  // namespace frostlark::scenes
