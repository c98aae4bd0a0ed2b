// Brushes of the waterfront scenes: boards and windows, the train and the station's iron,
// the ships, the lighthouse and the things of a quay.
// Depends on waterfront_brushes.hpp and cairo.
#include "waterfront_brushes.hpp"

#include <cmath>

namespace frostlark::scenes {

// A board whose top is at y from x0 to x1, `thick` deep, capped with snow when `snowy`; the
// line things rest on is y. Returns it as a stand carrying `things`.
FrameStand board(Painter& p, double x0, double x1, double y, Rgb wood, bool snowy,
                 const char* things, Support kind, double thick) {
    // The shadow lies 8 below the underside and is drawn first, so the wood and the snow go over
    // it.
    p.shadow((x0 + x1) / 2, y + thick + 8, (x1 - x0) * 0.5, 10, 0.25);
    p.verticalGradient(x0, y, x1 - x0, thick, shade(wood, 1.12), shade(wood, 0.78));
    if (snowy) {
        p.colour(kSnowWhite);
        // The cap runs from y - 7 to y + 5 and 4 past either end, so it straddles the resting line
        // and hides the board's upper edge.
        p.roundRect(x0 - 4, y - 7, x1 - x0 + 8, 12, 6);
        cairo_fill(p.cr());
    }
    // The stand is 10 shorter at both ends than the board and lies at y, not on top of the snow,
    // so things sink slightly into the cap.
    return {x0 + 10, x1 - 10, y, kind, things};
}

// A small far town along baseY: roofs and lit windows only, in the haze.
void farTown(Painter& p, double x0, double x1, double baseY, double scale, Rgb haze) {
    cairo_t* cr = p.cr();
    // The step is at the foot of the loop, and it is a multiple of `scale`: a scale of zero or
    // less would keep x from ever reaching x1. A house starts wherever x is still short of x1, so
    // the last one may stick out past it.
    for (double x = x0; x < x1;) {
        const double w = p.rng().range(90, 170) * scale, h = p.rng().range(70, 150) * scale;
        const Rgb wall = mix(haze, hex(0x4A4F7A), p.rng().range(0.2, 0.5));
        p.colour(wall);
        cairo_rectangle(cr, x, baseY - h, w, h);
        cairo_fill(cr);
        p.colour(mix(wall, hex(0x2A2E55), 0.4));
        cairo_move_to(cr, x - 8 * scale, baseY - h);
        cairo_line_to(cr, x + w / 2, baseY - h - w * 0.45);
        cairo_line_to(cr, x + w + 8 * scale, baseY - h);
        cairo_close_path(cr);
        cairo_fill(cr);
        p.colour(mix(haze, kSnowWhite, 0.6));
        // Snow lies on the left slope alone: a sliver from the left eave to the ridge and back
        // from a point 0.15 w below the ridge.
        cairo_move_to(cr, x - 8 * scale, baseY - h);
        cairo_line_to(cr, x + w / 2, baseY - h - w * 0.45);
        cairo_line_to(cr, x + w / 2, baseY - h - w * 0.3);
        cairo_close_path(cr);
        cairo_fill(cr);
        // Rows start 20 below the wall's top and stop 20 above the ground, before scaling. A wall
        // 120 wide and 100 high at scale 1 has rows at 80 and 40 above baseY and columns at 14, 48
        // and 82: six places, of which chance lights some.
        for (double wy = baseY - h + 20 * scale; wy < baseY - 20 * scale; wy += 40 * scale) {
            for (double wx = x + 14 * scale; wx < x + w - 20 * scale; wx += 34 * scale) {
                if (!p.rng().chance(0.45)) continue;
                p.colour(hex(0xFFD27A), 0.8);
                cairo_rectangle(cr, wx, wy, 12 * scale, 16 * scale);
                cairo_fill(cr);
            }
        }
        // The eaves stick out 8 on both sides, so at the smallest gap of 10 neighbouring roofs
        // overlap by 6 (times `scale`) and the town reads as one row.
        x += w + p.rng().range(10, 60) * scale;
    }
}

// A window with a warm light inside, its sill's top at sillY; the sill is left to the caller.
void warmWindow(Painter& p, double x, double sillY, double w, double h, Rgb frame) {
    cairo_t* cr = p.cr();
    p.glow(x + w / 2, sillY - h / 2, w * 1.1, hex(0xFFD27A), 0.35);
    p.colour(shade(frame, 0.7));
    // The surround is 10 wider at the sides and the top but ends exactly at sillY, where the
    // caller's sill takes over.
    cairo_rectangle(cr, x - 10, sillY - h - 10, w + 20, h + 10);
    cairo_fill(cr);
    p.verticalGradient(x, sillY - h, w, h, hex(0xFFE6A6), hex(0xE89A48));
    p.colour(frame);
    // Glazing bars: an upright in the middle and a crossbar whose top is at 0.55 of the height, so
    // 110 above the sill in a window 200 high.
    cairo_rectangle(cr, x + w / 2 - 4, sillY - h, 8, h);
    cairo_rectangle(cr, x, sillY - h * 0.55, w, 7);
    cairo_fill(cr);
}

// A wreath of fir with a red bow, centred at (cx, cy).
void wreath(Painter& p, double cx, double cy, double r) {
    cairo_t* cr = p.cr();
    p.colour(hex(0x2E7A45));
    // The ring is one thick stroke centred on r, so it covers 0.79 r to 1.21 r: with r = 34, about
    // 27 to 41. Leave room for that outside r.
    cairo_set_line_width(cr, r * 0.42);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_stroke(cr);
    p.colour(hex(0xD23B3B));
    cairo_arc(cr, cx, cy + r, r * 0.28, 0, 2 * M_PI);
    cairo_fill(cr);
}

// ---- The station --------------------------------------------------------------------------

// A steam locomotive facing left with its tender, its wheels on railY, front at x.
void locomotive(Painter& p, double x, double railY) {
    cairo_t* cr = p.cr();
    const Rgb body = hex(0x1E5A3E), trim = hex(0xE8C462), black = hex(0x1A1A22);
    const Rgb red = hex(0xC23A3A);
    p.shadow(x + 560, railY + 6, 620, 18, 0.45);
    for (int i = 0; i < 7; ++i) {
        // Seven puffs trail back to the right, growing from 70 to 154 while their strength falls
        // from 0.6 to 0.24; the odd ones are lifted 20 more to break the line. They come before
        // the engine so that it covers them.
        p.glow(x + 230 + i * 110, railY - 330 - i * 26 - (i % 2) * 20, 70 + i * 14, hex(0xF0F2F8),
               0.6 - i * 0.06);
    }
    p.verticalGradient(x + 60, railY - 130, 860, 22, hex(0x3A3A44), black);
    p.verticalGradient(x + 170, railY - 290, 560, 160, shade(body, 1.25), shade(body, 0.7));
    // This darker front overlaps the first 30 of the boiler, which begins at x + 170, so it has to
    // be drawn after it.
    p.verticalGradient(x + 110, railY - 300, 90, 180, hex(0x3A3A44), black);
    p.colour(trim);
    // Bands fall at 290, 440 and 590 from the front; the next, at 740, is past the limit. They
    // gather in one path and are filled together.
    for (double bx = x + 290; bx < x + 730; bx += 150)
        cairo_rectangle(cr, bx, railY - 290, 10, 160);
    cairo_fill(cr);
    p.verticalGradient(x + 130, railY - 400, 50, 110, hex(0x3A3A44), black);
    p.colour(black);
    p.roundRect(x + 115, railY - 420, 80, 26, 6);
    cairo_fill(cr);
    p.colour(trim);
    // With y pointing down, the angles from pi to 2 pi sweep the upper half of the circle, and the
    // fill closes it along the boiler's top.
    cairo_arc(cr, x + 460, railY - 290, 40, M_PI, 2 * M_PI);
    cairo_fill(cr);
    p.glow(x + 110, railY - 230, 80, hex(0xFFE7A0), 0.7);
    p.colour(hex(0xFFF2B8));
    cairo_arc(cr, x + 112, railY - 230, 22, 0, 2 * M_PI);
    cairo_fill(cr);
    p.verticalGradient(x + 720, railY - 420, 220, 300, shade(body, 1.15), shade(body, 0.7));
    p.colour(black);
    p.roundRect(x + 700, railY - 440, 260, 30, 8);
    cairo_fill(cr);
    p.glow(x + 830, railY - 330, 120, hex(0xFFB85A), 0.5);
    p.colour(hex(0xFFD88A));
    p.roundRect(x + 770, railY - 380, 120, 100, 10);
    cairo_fill(cr);
    p.colour(red);
    cairo_move_to(cr, x + 60, railY - 110);
    cairo_line_to(cr, x + 150, railY - 110);
    cairo_line_to(cr, x + 150, railY - 16);
    // The foot of this sloping guard is the engine's foremost point, so x is the front at rail
    // level, while the top edge starts 60 further back.
    cairo_line_to(cr, x, railY - 16);
    cairo_close_path(cr);
    cairo_fill(cr);
    // Pairs of hub position and radius. The hub is raised by the radius, so wheels of any size
    // stand on railY.
    const double wheels[][2] = {{x + 230, 46}, {x + 420, 78}, {x + 600, 78}, {x + 820, 60}};
    for (const auto& w : wheels) {
        p.colour(black);
        cairo_arc(cr, w[0], railY - w[1], w[1], 0, 2 * M_PI);
        cairo_fill(cr);
        p.colour(red);
        cairo_arc(cr, w[0], railY - w[1], w[1] - 12, 0, 2 * M_PI);
        cairo_fill(cr);
        p.colour(trim);
        cairo_arc(cr, w[0], railY - w[1], 10, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    p.colour(hex(0xB8B8C4));
    cairo_set_line_width(cr, 12);
    // The rod joins the two large wheels 30 behind and 20 below both hubs. The offset must stay
    // equal for the two, or the rod would no longer lie level between them.
    cairo_move_to(cr, x + 450, railY - 58);
    cairo_line_to(cr, x + 630, railY - 58);
    cairo_stroke(cr);
    p.verticalGradient(x + 960, railY - 300, 300, 210, shade(body, 1.1), shade(body, 0.65));
    p.colour(black);
    cairo_move_to(cr, x + 975, railY - 298);
    // With ends at 298 and control points at 350 the heap peaks at 298 + 0.75 * 52 = 337 above the
    // rail, which is why the snow below spans 328 to 346.
    cairo_curve_to(cr, x + 1020, railY - 350, x + 1200, railY - 350, x + 1245, railY - 298);
    cairo_close_path(cr);
    cairo_fill(cr);
    p.colour(kSnowWhite);
    p.roundRect(x + 1030, railY - 346, 160, 18, 9);
    cairo_fill(cr);
    for (double wx : {x + 1020, x + 1200}) {
        p.colour(black);
        cairo_arc(cr, wx, railY - 44, 44, 0, 2 * M_PI);
        cairo_fill(cr);
        p.colour(red);
        cairo_arc(cr, wx, railY - 44, 30, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

// A passenger carriage with lit windows, wheels on railY.
void carriage(Painter& p, double x, double railY, double w) {
    cairo_t* cr = p.cr();
    const Rgb maroon = hex(0x7A2030), gold = hex(0xE8C462);
    p.verticalGradient(x, railY - 300, w, 230, shade(maroon, 1.2), shade(maroon, 0.7));
    cairo_move_to(cr, x - 10, railY - 296);
    // The roof overhangs the body by 10 at both ends and, by its control points, rises to about
    // 329 above the rail.
    cairo_curve_to(cr, x + w * 0.2, railY - 340, x + w * 0.8, railY - 340, x + w + 10, railY - 296);
    cairo_close_path(cr);
    p.colour(hex(0x3A3A44));
    cairo_fill(cr);
    // A window is added only if its full 90 fits before the end. A carriage 600 wide gets four, at
    // 40, 170, 300 and 430; at 130 or less there are none.
    for (double wx = x + 40; wx + 90 < x + w; wx += 130) {
        p.glow(wx + 45, railY - 215, 90, hex(0xFFD27A), 0.35);
        p.colour(hex(0xFFE2A0));
        p.roundRect(wx, railY - 270, 90, 100, 14);
        cairo_fill(cr);
    }
    p.colour(gold);
    cairo_rectangle(cr, x, railY - 150, w, 8);
    cairo_fill(cr);
    // Two wheels are measured from either end. Below a width of 452 the inner ones, 36 in radius,
    // start to overlap.
    for (double wx : {x + 90, x + 190, x + w - 190, x + w - 90}) {
        p.colour(hex(0x1A1A22));
        cairo_arc(cr, wx, railY - 36, 36, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

// A travel trunk whose lid is at topY, standing on baseY.
void trunk(Painter& p, double x0, double x1, double topY, double baseY, Rgb c) {
    cairo_t* cr = p.cr();
    p.shadow((x0 + x1) / 2, baseY, (x1 - x0) * 0.55, 10, 0.35);
    p.verticalGradient(x0, topY, x1 - x0, baseY - topY, shade(c, 1.15), shade(c, 0.7));
    p.colour(hex(0xC8A060));
    cairo_rectangle(cr, x0, topY, x1 - x0, 10);
    cairo_rectangle(cr, x0 + (x1 - x0) * 0.2, topY, 10, baseY - topY);
    // The right strap also takes off its own thickness of 10 to mirror the left: on a trunk from 0
    // to 200 they cover 40 to 50 and 150 to 160.
    cairo_rectangle(cr, x1 - (x1 - x0) * 0.2 - 10, topY, 10, baseY - topY);
    cairo_fill(cr);
    p.colour(hex(0xE8C462));
    p.roundRect((x0 + x1) / 2 - 14, topY + 12, 28, 22, 4);
    cairo_fill(cr);
}

// An iron column of the canopy from the roof down to the platform at baseY, with a bracket
// arm at armY reaching `reach` (negative: to the left) and a lamp on it.
void canopyColumn(Painter& p, double x, double baseY, double armY, double reach) {
    cairo_t* cr = p.cr();
    p.shadow(x, baseY, 60, 12, 0.4);
    // The roof line is fixed at y = 150, whatever baseY is, so baseY must lie well below it; the
    // capital further down starts at the same height.
    p.verticalGradient(x - 18, 150, 36, baseY - 150, hex(0x4A5A7A), hex(0x2A3450));
    p.verticalGradient(x - 32, baseY - 40, 64, 40, hex(0x4A5A7A), hex(0x2A3450));
    p.verticalGradient(x - 30, 150, 60, 26, hex(0x5A6A8A), hex(0x2A3450));
    p.colour(kIron);
    cairo_set_line_width(cr, 9);
    cairo_move_to(cr, x, armY);
    cairo_line_to(cr, x + reach, armY);
    cairo_move_to(cr, x, armY + 70);
    // The brace leaves the column 70 below the arm and meets the arm's tip. Its control points are
    // fractions of `reach`, so a negative reach mirrors it without a separate case.
    cairo_curve_to(cr, x + reach * 0.4, armY + 30, x + reach * 0.7, armY + 10, x + reach, armY);
    cairo_stroke(cr);
    // The lamp hangs from the arm's tip, its parts stacked by offsets from armY: rod to 30, cap to
    // 46, glass to 96, base to 106. Moving one part means moving those under it.
    const double lx = x + reach;
    cairo_set_line_width(cr, 4);
    cairo_move_to(cr, lx, armY);
    cairo_line_to(cr, lx, armY + 30);
    cairo_stroke(cr);
    p.glow(lx, armY + 70, 150, hex(0xFFD58A), 0.55);
    p.colour(kIron);
    p.roundRect(lx - 26, armY + 30, 52, 16, 6);
    cairo_fill(cr);
    p.colour(hex(0xFFE7A8));
    cairo_rectangle(cr, lx - 20, armY + 46, 40, 50);
    cairo_fill(cr);
    p.colour(kIron);
    cairo_rectangle(cr, lx - 26, armY + 96, 52, 10);
    cairo_fill(cr);
    // The wreath hangs on the column itself and its bow reaches about 244 below the arm, so armY
    // needs at least that much height above baseY.
    wreath(p, x, armY + 200, 34);
}

// The lantern, gallery and roof have fixed sizes measured from the top; the bands alone stretch
// with `h`, which must therefore be well over 120. The roof's tip rises 40 above the nominal
// height. The beam comes first so that the tower covers its source.
void lighthouse(Painter& p, double x, double baseY, double h) {
    cairo_t* cr = p.cr();
    const double top = baseY - h;
    // Beam of light.
    cairo_move_to(cr, x, top + 60);
    cairo_line_to(cr, x - 1400, top - 140);
    cairo_line_to(cr, x - 1400, top + 300);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(x, 0, x - 1400, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.7, 0.55);
    // The light fades to nothing at the far edge, so the straight end of the beam 1400 to the left
    // does not show.
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.95, 0.7, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // The context holds its own reference to the pattern while it is the source; this releases
    // ours, which would otherwise leak.
    cairo_pattern_destroy(g);
    // Tower in red and white bands.
    for (int band = 0; band < 6; ++band) {
        const double y0 = top + 120 + band * (h - 120) / 6, y1 = y0 + (h - 120) / 6;
        // The half-width grows linearly from 70 at the top to 140 at the base, so one band's lower
        // edge matches the next one's upper edge. With h = 720 a band is 100 high and the first
        // starts at 70 + 70 * 120 / 720, about 81.7.
        const double t0 = (y0 - top) / h, t1 = (y1 - top) / h;
        const double w0 = 70 + 70 * t0, w1 = 70 + 70 * t1;
        cairo_move_to(cr, x - w0, y0);
        cairo_line_to(cr, x + w0, y0);
        cairo_line_to(cr, x + w1, y1);
        cairo_line_to(cr, x - w1, y1);
        cairo_close_path(cr);
        p.colour(band % 2 ? hex(0xF6F1E8) : hex(0xD23B3B));
        cairo_fill(cr);
    }
    p.colour(hex(0x2B2F45));
    // The gallery covers 100 to 124 below the top and so hides the upper edge of the first band,
    // which starts at 120.
    cairo_rectangle(cr, x - 95, top + 100, 190, 24);
    cairo_rectangle(cr, x - 60, top + 20, 120, 8);
    cairo_fill(cr);
    p.glow(x, top + 60, 260, hex(0xFFE7A0), 0.8);
    p.colour(hex(0xFFF2B8));
    cairo_rectangle(cr, x - 55, top + 28, 110, 72);
    cairo_fill(cr);
    p.colour(hex(0xD23B3B));
    cairo_move_to(cr, x - 75, top + 24);
    cairo_line_to(cr, x, top - 40);
    cairo_line_to(cr, x + 75, top + 24);
    cairo_close_path(cr);
    cairo_fill(cr);
    p.colour(hex(0xF4F8FF));
    cairo_move_to(cr, x - 60, top + 14);
    cairo_line_to(cr, x, top - 36);
    cairo_line_to(cr, x + 50, top + 6);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// A sailing ship facing left, its sails furled on the yards (or set, with `sailsSet`), the
// hull's rail on `sheer`, its keel at waterY.
void sailingShip(Painter& p, const Sheer& sheer, double waterY, const std::vector<Mast>& masts,
                 Rgb hull, Rgb band, bool sailsSet) {
    cairo_t* cr = p.cr();
    // The bow is the left end, so x0 must be less than x2. The sheer's three x values must differ
    // too, since `at` divides by their differences.
    const double bowX = sheer.x0, sternX = sheer.x2;
    const Rgb spar = hex(0x4A2E1E), canvas = hex(0xF0E8D8), snow = hex(0xF4F8FF);
    const double bowY = sheer.at(bowX);
    // Bowsprit and the stays from it and between the mast tops.
    p.colour(spar);
    cairo_set_line_width(cr, 14);
    cairo_move_to(cr, bowX + 40, bowY + 10);
    cairo_line_to(cr, bowX - 300, bowY - 150);
    cairo_stroke(cr);
    p.colour(hex(0x3A2A20), 0.85);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, bowX - 300, bowY - 150);
    // `masts` must hold at least one mast, as front() and back() are used unchecked, and must run
    // from bow to stern, or the stays would cross.
    cairo_line_to(cr, masts.front().x, masts.front().top + 30);
    for (size_t m = 1; m < masts.size(); ++m) {
        cairo_move_to(cr, masts[m - 1].x, masts[m - 1].top + 20);
        cairo_line_to(cr, masts[m].x, masts[m].top + 60);
    }
    cairo_move_to(cr, masts.back().x, masts.back().top + 20);
    cairo_line_to(cr, sternX + 60, sheer.at(sternX) - 10);
    cairo_stroke(cr);
    // Masts, shrouds with their ratlines, yards with sails.
    for (const Mast& m : masts) {
        const double rail = sheer.at(m.x);
        p.verticalGradient(m.x - 11, m.top, 22, rail - m.top, shade(spar, 1.3), spar);
        // Shrouds meet 20 below the last yard listed, or 100 below the mast's top when it has no
        // yards.
        const double shroudTop = m.yards.empty() ? m.top + 100 : m.yards.back() + 20;
        p.colour(hex(0x2A1E16), 0.8);
        cairo_set_line_width(cr, 3);
        for (int side = -1; side <= 1; side += 2) {
            for (int k = 0; k < 3; ++k) {
                // Three shrouds a side stand on the rail 60, 95 and 130 from the mast and close in
                // to 8 from it at the top.
                cairo_move_to(cr, m.x + side * (60 + k * 35), rail);
                cairo_line_to(cr, m.x + side * 8, shroudTop);
            }
        }
        cairo_stroke(cr);
        cairo_set_line_width(cr, 2);
        for (double y = rail - 30; y > shroudTop + 20; y -= 30) {
            const double t = (rail - y) / (rail - shroudTop);
            // Same ends as the outermost shroud, 130 at the rail and 8 at the top, so the rungs
            // stop on it: halfway up they reach 69 to either side. The loop's limits keep rail -
            // shroudTop above 50, so the division is sound.
            const double half = 130 * (1 - t) + 8 * t;
            cairo_move_to(cr, m.x - half, y);
            cairo_line_to(cr, m.x + half, y);
        }
        cairo_stroke(cr);
        for (size_t k = 0; k < m.yards.size(); ++k) {
            // Yards shorten by 12 percent of yardHalf with their index: 200, 176, 152. The first
            // entry is thus the longest, and the length stays positive for up to nine yards.
            const double y = m.yards[k], half = m.yardHalf * (1.0 - 0.12 * k);
            if (sailsSet) {
                const double below = k + 1 < m.yards.size() ? m.yards[k + 1] : rail - 60;
                const double y1 = std::fmin(rail - 60, y + (below - y) * 0.0 + 150);
                cairo_move_to(cr, m.x - half, y);
                cairo_line_to(cr, m.x + half, y);
                // Both side edges bow to the right, the right one outwards and the left one
                // inwards, so the sail looks filled by one wind.
                cairo_curve_to(cr, m.x + half + 20, y + (y1 - y) * 0.5, m.x + half + 10, y1 - 10,
                               m.x + half - 10, y1);
                cairo_line_to(cr, m.x - half + 10, y1);
                cairo_curve_to(cr, m.x - half + 30, y1 - 10, m.x - half + 30, y + (y1 - y) * 0.5,
                               m.x - half, y);
                cairo_close_path(cr);
                cairo_pattern_t* g = cairo_pattern_create_linear(m.x - half, 0, m.x + half, 0);
                cairo_pattern_add_color_stop_rgb(g, 0, 0.82, 0.78, 0.70);
                cairo_pattern_add_color_stop_rgb(g, 0.45, 0.98, 0.96, 0.9);
                cairo_pattern_add_color_stop_rgb(g, 1, 0.78, 0.74, 0.66);
                cairo_set_source(cr, g);
                cairo_fill(cr);
                cairo_pattern_destroy(g);
                p.colour(hex(0xB8A890), 0.6);
                cairo_set_line_width(cr, 2);
                // Seams start 40 in from the left and stop short of the right edge: a half-width
                // of 100 gives four, at -60, -20, 20 and 60 from the mast.
                for (double sx = m.x - half + 40; sx < m.x + half - 20; sx += 40) {
                    cairo_move_to(cr, sx, y + 4);
                    cairo_line_to(cr, sx + 4, y1 - 4);
                }
                cairo_stroke(cr);
            } else {
                // The sail rolled up under its yard, tied in bunches.
                for (double sx = m.x - half + 10; sx < m.x + half - 10; sx += 46) {
                    // Bunches are 50 wide but set 46 apart, so they overlap by 4 and leave no gap;
                    // a slightly different shade for each keeps them distinct.
                    p.colour(shade(canvas, p.rng().range(0.85, 1.0)));
                    p.roundRect(sx, y + 6, 50, 26, 13);
                    cairo_fill(cr);
                }
            }
            // The yard goes over the sail to hide its upper edge, and the snow then goes over the
            // yard.
            p.verticalGradient(m.x - half, y - 6, 2 * half, 14, shade(spar, 1.4), spar);
            p.colour(snow);
            p.roundRect(m.x - half + 6, y - 12, 2 * half - 12, 8, 4);
            cairo_fill(cr);
        }
        // Zero stands for no platform, so a real one must lie below y = 0.
        if (m.platform > 0) {
            p.verticalGradient(m.x - 80, m.platform, 160, 24, hex(0x8A5A34), spar);
            p.colour(snow);
            p.roundRect(m.x - 76, m.platform - 6, 152, 10, 5);
            cairo_fill(cr);
        }
        // The first mast is recognised by its x, so another mast at exactly the same x would get
        // the red pennant too.
        p.colour(m.x == masts.front().x ? hex(0xD23B3B) : hex(0x2E8B4E));
        cairo_move_to(cr, m.x + 10, m.top);
        cairo_line_to(cr, m.x + 100, m.top + 24);
        cairo_line_to(cr, m.x + 10, m.top + 48);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    // Lights strung along the stays.
    p.stringLights(bowX - 300, bowY - 150, masts.front().x, masts.front().top + 30, 30, 9);
    // The lights repeat the end points of the stays drawn above, so change both together. The stay
    // from the last mast to the stern carries none.
    for (size_t m = 1; m < masts.size(); ++m) {
        p.stringLights(masts[m - 1].x, masts[m - 1].top + 20, masts[m].x, masts[m].top + 60, 30, 8);
    }
    // Hull: rail along the sheer, a rounded bow, a square stern.
    auto railPath = [&]() {
        cairo_move_to(cr, bowX, bowY);
        // Steps of 20 can stop up to 20 short of the stern: over a length of 1010 the last point
        // is at 1000. The hull's outline bridges that gap with its next line; the gold stroke
        // simply ends there.
        for (double x = bowX; x <= sternX; x += 20) cairo_line_to(cr, x, sheer.at(x));
    };
    railPath();
    // The outline goes on clockwise: out over the stern, down to 10 below waterY, along the bottom
    // and up round the bow to where the rail began.
    cairo_line_to(cr, sternX + 30, sheer.at(sternX) - 10);
    cairo_curve_to(cr, sternX + 10, waterY - 80, sternX - 20, waterY, sternX - 80, waterY + 10);
    cairo_line_to(cr, bowX + 180, waterY + 10);
    cairo_curve_to(cr, bowX + 60, waterY, bowX - 10, bowY + 80, bowX, bowY);
    cairo_close_path(cr);
    // The gradient starts at the rail's height amidships. Where bow or stern rise above that,
    // cairo extends the first colour.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, sheer.at((bowX + sternX) / 2), 0, waterY);
    const Rgb hl = shade(hull, 1.25), hd = shade(hull, 0.6);
    cairo_pattern_add_color_stop_rgb(g, 0, hl.r, hl.g, hl.b);
    cairo_pattern_add_color_stop_rgb(g, 1, hd.r, hd.g, hd.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Planking, the painted band with its lit ports, the gold wale.
    p.colour(shade(hull, 0.55), 0.5);
    cairo_set_line_width(cr, 2);
    // Six plank lines, 60 to 180 below the rail and parallel to it. Nothing clips them, so the
    // hull must be deeper than that along its length.
    for (double d = 60; d < 200; d += 24) {
        cairo_move_to(cr, bowX + 40, sheer.at(bowX + 40) + d);
        for (double x = bowX + 40; x <= sternX - 20; x += 20) cairo_line_to(cr, x, sheer.at(x) + d);
    }
    cairo_stroke(cr);
    p.colour(band);
    cairo_set_line_width(cr, 34);
    cairo_move_to(cr, bowX + 30, sheer.at(bowX + 30) + 62);
    for (double x = bowX + 30; x <= sternX - 10; x += 20) cairo_line_to(cr, x, sheer.at(x) + 62);
    cairo_stroke(cr);
    for (double x = bowX + 110; x < sternX - 60; x += 86) {
        p.glow(x, sheer.at(x) + 62, 34, hex(0xFFD27A), 0.5);
        p.colour(hex(0xFFD88A));
        // The ports cover 52 to 72 below the rail, centred in the painted band, whose stroke of 34
        // around 62 covers 45 to 79.
        cairo_rectangle(cr, x - 11, sheer.at(x) + 52, 22, 20);
        cairo_fill(cr);
    }
    p.colour(hex(0xE8C462));
    cairo_set_line_width(cr, 8);
    railPath();
    cairo_stroke(cr);
    cairo_set_line_width(cr, 5);
    cairo_move_to(cr, bowX + 20, sheer.at(bowX + 20) + 22);
    for (double x = bowX + 20; x <= sternX; x += 20) cairo_line_to(cr, x, sheer.at(x) + 22);
    cairo_stroke(cr);
    // Rail stanchions under the capping, snow along it, a wreath on the bow.
    p.colour(spar);
    // The posts span 4 to 20 below the rail, filling the space between the two gold lines.
    for (double x = bowX + 30; x < sternX; x += 40) cairo_rectangle(cr, x, sheer.at(x) + 4, 6, 16);
    cairo_fill(cr);
    p.colour(snow);
    cairo_set_line_width(cr, 7);
    cairo_move_to(cr, bowX + 10, sheer.at(bowX + 10) - 5);
    // A stroke of 7 centred 5 above the rail lies across the upper half of the gold line, so it
    // must come after it.
    for (double x = bowX + 10; x <= sternX; x += 20) cairo_line_to(cr, x, sheer.at(x) - 5);
    cairo_stroke(cr);
    p.colour(hex(0x2E8B3E));
    cairo_set_line_width(cr, 14);
    cairo_arc(cr, bowX + 70, bowY + 90, 34, 0, 2 * M_PI);
    cairo_stroke(cr);
    p.colour(hex(0xE02B2B));
    cairo_arc(cr, bowX + 70, bowY + 124, 10, 0, 2 * M_PI);
    cairo_fill(cr);
    // Stern windows, lit.
    for (int k = 0; k < 3; ++k) {
        const double wy = sheer.at(sternX) + 40 + k * 0;
        p.colour(hex(0xFFD88A));
        // The windows step 40 to the left from the stern and start 80 below its rail, just clear
        // of the painted band.
        cairo_rectangle(cr, sternX - 30 - k * 40, wy + 40, 26, 30);
        cairo_fill(cr);
    }
}

// ---- The harbour --------------------------------------------------------------------------

// A fishing boat lying alongside, facing left: its hull between x0 and x1 with the deck at
// deckY and its keel in the water at waterY, a wheelhouse at the stern and a short mast.
void fishingBoat(Painter& p, double x0, double x1, double deckY, double waterY) {
    cairo_t* cr = p.cr();
    const Rgb hull = hex(0xD8822E), cabin = hex(0xF0E6D2);
    p.colour(hex(0x4A2E1E));
    // The mast, like the wheelhouse, reaches down to deckY and is drawn before the hull, whose
    // upper edge 10 to 20 above the deck then hides its foot.
    cairo_rectangle(cr, x0 + 140, deckY - 330, 14, 330);
    cairo_fill(cr);
    for (double sx = x0 + 100; sx < x0 + 200; sx += 40) {
        p.colour(shade(hex(0xF0E8D8), p.rng().range(0.85, 1.0)));
        p.roundRect(sx, deckY - 300, 44, 24, 12);
        cairo_fill(cr);
    }
    // The wheelhouse with lit windows and a snowy roof.
    const double wx0 = x1 - 240, wx1 = x1 - 40;
    p.verticalGradient(wx0, deckY - 230, wx1 - wx0, 230, cabin, shade(cabin, 0.8));
    p.glow((wx0 + wx1) / 2, deckY - 160, 120, hex(0xFFD27A), 0.4);
    p.colour(hex(0xFFE2A0));
    // Windows need their full 50 inside the wall; the wheelhouse is 200 wide, so two fit, at 24
    // and 94. The single fill afterwards relies on roundRect adding to the current path.
    for (double x = wx0 + 24; x + 50 < wx1; x += 70) p.roundRect(x, deckY - 200, 50, 60, 8);
    cairo_fill(cr);
    p.verticalGradient(wx0 - 16, deckY - 250, wx1 - wx0 + 32, 22, hex(0x3A6A8A), hex(0x24465E));
    p.colour(kSnowWhite);
    p.roundRect(wx0 - 20, deckY - 258, wx1 - wx0 + 40, 14, 7);
    cairo_fill(cr);
    // Hull: bulwark, planks, a white band.
    cairo_move_to(cr, x0 - 40, deckY - 20);
    // The hull sticks out 40 past x0 at the bow and 10 past x1 at the stern, so the caller must
    // leave that room.
    cairo_line_to(cr, x1 + 10, deckY - 10);
    cairo_line_to(cr, x1 - 20, waterY);
    cairo_line_to(cr, x0 + 80, waterY);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, deckY, 0, waterY);
    cairo_pattern_add_color_stop_rgb(g, 0, hull.r, hull.g, hull.b);
    const Rgb dk = shade(hull, 0.6);
    cairo_pattern_add_color_stop_rgb(g, 1, dk.r, dk.g, dk.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    p.colour(kSnowWhite, 0.85);
    cairo_rectangle(cr, x0 + 20, deckY + 20, x1 - x0 - 40, 10);
    cairo_fill(cr);
}

// A rack of poles on the quay with a net drying on it and red floats.
void netRack(Painter& p, double x0, double x1, double topY, double baseY) {
    cairo_t* cr = p.cr();
    for (double x : {x0, x1})
        p.verticalGradient(x - 12, topY, 24, baseY - topY, hex(0x6A4424), hex(0x3A2414));
    p.verticalGradient(x0 - 20, topY, x1 - x0 + 40, 18, hex(0x7A5434), hex(0x4A2E1E));
    cairo_move_to(cr, x0, topY + 18);
    cairo_curve_to(cr, x0 + 60, topY + 300, x1 - 60, topY + 300, x1, topY + 18);
    cairo_line_to(cr, x1 - 30, topY + 420);
    cairo_curve_to(cr, x1 - 120, topY + 470, x0 + 120, topY + 470, x0 + 30, topY + 420);
    cairo_close_path(cr);
    p.colour(hex(0x4A6A5A), 0.55);
    // The path is kept after the fill because the clip on the next line uses the same outline to
    // hold the mesh inside the net.
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    p.colour(hex(0x2A3A32), 0.8);
    cairo_set_line_width(cr, 2);
    // Two mirrored sets of 45-degree lines make the mesh. They start far outside the net and the
    // clip trims them; they cover its whole width up to about 596.
    for (double d = -600; d < 600; d += 22) {
        cairo_move_to(cr, x0 + d, topY);
        cairo_line_to(cr, x0 + d + 500, topY + 500);
        cairo_move_to(cr, x1 - d, topY);
        cairo_line_to(cr, x1 - d - 500, topY + 500);
    }
    cairo_stroke(cr);
    // This lifts any clip set before the call as well, not just the net's own, so a caller that
    // clips must set its clip again.
    cairo_reset_clip(cr);
    for (double x = x0 + 40; x < x1 - 20; x += 70) {
        p.colour(hex(0xE84545));
        // Floats hang in a shallow V, 120 below the top in the middle and 0.3 higher for each unit
        // away from it: 160 from the middle gives 72.
        cairo_arc(cr, x, topY + 30 + std::fabs(x - (x0 + x1) / 2) * -0.3 + 90, 14, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

// A coil of rope lying on the quay, seen from the front.
void ropeCoil(Painter& p, double cx, double cy, double r) {
    cairo_t* cr = p.cr();
    p.shadow(cx, cy + r * 0.35, r * 1.1, r * 0.2, 0.35);
    for (int k = 0; k < 5; ++k) {
        p.colour(k % 2 ? hex(0xC8A878) : hex(0xA8885A));
        cairo_set_line_width(cr, 12);
        cairo_save(cr);
        cairo_translate(cr, cx, cy - k * 10);
        cairo_scale(cr, 1.0, 0.38);
        cairo_arc(cr, 0, 0, r - k * 6, 0, 2 * M_PI);
        // The squashed scale is undone before the stroke, so the ring is an ellipse but the rope
        // stays 12 thick all round. The path survives the restore, as cairo does not save it.
        // Rings shrink by 6 and rise by 10, so r must be over 24.
        cairo_restore(cr);
        cairo_stroke(cr);
    }
}

// A mooring bollard on the quay.
void bollard(Painter& p, double x, double baseY) {
    p.shadow(x, baseY, 50, 10, 0.4);
    p.verticalGradient(x - 30, baseY - 80, 60, 80, hex(0x3A3E55), hex(0x1E2233));
    // The head overlaps the post by 6, so no gap shows between them, and the snow in turn overlaps
    // the head by 4.
    p.verticalGradient(x - 44, baseY - 96, 88, 22, hex(0x4A4E66), hex(0x2A2E45));
    p.colour(kSnowWhite);
    p.roundRect(x - 42, baseY - 104, 84, 12, 6);
    cairo_fill(p.cr());
}

}  // namespace frostlark::scenes
