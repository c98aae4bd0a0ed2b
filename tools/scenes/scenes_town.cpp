// The town scenes: the church square, the Christmas market and the village street, each a
// composition of its own with the counters, sills, benches and rails its things rest on
// listed in its frame.
// Depends on scenes_town.hpp and cairo.
#include "scenes_town.hpp"

#include <cmath>

namespace frostlark::scenes {

namespace {

const Rgb kPine = hex(0x2F7A4E);
const Rgb kWood = hex(0x8A5A34);

// A row of houses side by side; heights in unscaled pixels (the roof adds 45 % on top).
void houseRow(Painter& p, double baseY, double scale, bool night, int seed, double hMin = 300,
              double hMax = 440) {
    const Rgb walls[] = {hex(0xE0574F), hex(0xF2C14E), hex(0x5FA8D3), hex(0xF4EBD9),
                         hex(0x8CC084), hex(0xE58F5C), hex(0xB07CC6)};
    const Rgb roofs[] = {hex(0x3D4A6B), hex(0x7A3B2E), hex(0x4E3B5A), hex(0x2F5A4A)};
    double x = -80;
    int i = seed;
    while (x < p.width()) {
        const double w = p.rng().range(300, 460) * scale, h = p.rng().range(hMin, hMax) * scale;
        p.house(x, baseY - p.rng().range(0, 20) * scale, w, h, walls[i % 7], roofs[i % 4], night);
        x += w + p.rng().range(40, 120) * scale;
        ++i;
    }
}

// A pointed arch path from the sill (x, y) of width w and height h.
void pointedArch(cairo_t* cr, double x, double y, double w, double h) {
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y - h + w * 0.6);
    cairo_curve_to(cr, x, y - h + w * 0.1, x + w * 0.4, y - h, x + w / 2, y - h);
    cairo_curve_to(cr, x + w * 0.6, y - h, x + w, y - h + w * 0.1, x + w, y - h + w * 0.6);
    cairo_line_to(cr, x + w, y);
    cairo_close_path(cr);
}

void stainedGlass(Painter& p, double x, double y, double w, double h) {
    cairo_t* cr = p.cr();
    const Rgb glass[] = {hex(0xFF5A5A), hex(0x4DA6FF), hex(0xFFD23F), hex(0x6BD66B)};
    p.glow(x + w / 2, y - h / 2, w * 1.4, hex(0xFFC96B), 0.45);
    pointedArch(cr, x - 8, y + 6, w + 16, h + 14);
    p.colour(hex(0x6A6070));
    cairo_fill(cr);
    cairo_save(cr);
    pointedArch(cr, x, y, w, h);
    cairo_clip(cr);
    for (double yy = y - h; yy < y; yy += 34) {
        for (double xx = x; xx < x + w; xx += w / 2) {
            p.colour(glass[p.rng().between(0, 3)]);
            cairo_rectangle(cr, xx, yy, w / 2, 34);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
    p.colour(hex(0x3A3440));
    cairo_rectangle(cr, x + w / 2 - 3, y - h, 6, h);
    cairo_fill(cr);
}

// A stone church seen from the square: a tower with an open belfry and spire on the left of
// a tall gabled nave with a rose window, and a landing of steps before the doors.
void church(Painter& p, double towerX0, double towerX1, double naveX1, double groundY,
            double landingY, double corniceY, double belfrySill) {
    cairo_t* cr = p.cr();
    const Rgb stone = hex(0xB8A89A), roof = hex(0x3D5A7A), snow = hex(0xF4F8FF);
    const double tw = towerX1 - towerX0, tcx = (towerX0 + towerX1) / 2;
    p.shadow((towerX0 + naveX1) / 2, groundY, (naveX1 - towerX0) * 0.6, 40, 0.4);
    // Nave: walls up to the cornice, then the gable.
    p.verticalGradient(towerX1, corniceY, naveX1 - towerX1, groundY - corniceY, shade(stone, 1.0),
                       shade(stone, 0.72));
    const double gableTop = corniceY - (naveX1 - towerX1) * 0.5;
    cairo_move_to(cr, towerX1, corniceY);
    cairo_line_to(cr, (towerX1 + naveX1) / 2, gableTop);
    cairo_line_to(cr, naveX1, corniceY);
    cairo_close_path(cr);
    p.colour(shade(stone, 0.92));
    cairo_fill(cr);
    cairo_move_to(cr, towerX1 - 20, corniceY + 6);
    cairo_line_to(cr, (towerX1 + naveX1) / 2, gableTop - 26);
    cairo_line_to(cr, naveX1 + 20, corniceY + 6);
    cairo_line_to(cr, naveX1 + 20, corniceY - 16);
    cairo_line_to(cr, (towerX1 + naveX1) / 2, gableTop - 48);
    cairo_line_to(cr, towerX1 - 20, corniceY - 16);
    cairo_close_path(cr);
    p.colour(snow);
    cairo_fill(cr);
    // Stone courses.
    p.colour(shade(stone, 0.6), 0.35);
    cairo_set_line_width(cr, 3);
    for (double y = corniceY + 40; y < groundY; y += 46) {
        cairo_move_to(cr, towerX0, y);
        cairo_line_to(cr, naveX1, y);
    }
    cairo_stroke(cr);
    // The cornice ledge, with snow on it.
    p.verticalGradient(towerX1 - 10, corniceY, naveX1 - towerX1 + 20, 24, shade(stone, 1.2),
                       shade(stone, 0.7));
    p.colour(snow);
    p.roundRect(towerX1 - 6, corniceY - 8, naveX1 - towerX1 + 12, 12, 6);
    cairo_fill(cr);
    // Rose window in the gable and tall windows in the wall.
    const double rcx = (towerX1 + naveX1) / 2, rcy = (corniceY + gableTop) / 2 + 40;
    const double rr = (naveX1 - towerX1) * 0.12;
    p.glow(rcx, rcy, rr * 2.2, hex(0xFFC96B), 0.6);
    const Rgb glass[] = {hex(0xFF5A5A), hex(0x4DA6FF), hex(0xFFD23F), hex(0x6BD66B)};
    p.colour(hex(0x6A6070));
    cairo_arc(cr, rcx, rcy, rr + 12, 0, 2 * M_PI);
    cairo_fill(cr);
    for (int k = 0; k < 12; ++k) {
        cairo_move_to(cr, rcx, rcy);
        cairo_arc(cr, rcx, rcy, rr, k * M_PI / 6, (k + 1) * M_PI / 6);
        cairo_close_path(cr);
        p.colour(glass[k % 4]);
        cairo_fill(cr);
    }
    const double naveW = naveX1 - towerX1;
    for (double wx : {towerX1 + naveW * 0.1, towerX1 + naveW * 0.78}) {
        stainedGlass(p, wx, landingY - 110, naveW * 0.12, 260);
    }
    // Doors with a wreath under a pointed arch.
    const double dw = naveW * 0.3, dx = rcx - dw / 2;
    pointedArch(cr, dx - 20, landingY, dw + 40, 320);
    p.colour(shade(stone, 0.6));
    cairo_fill(cr);
    pointedArch(cr, dx, landingY, dw, 290);
    p.colour(hex(0x6B3A22));
    cairo_fill(cr);
    p.colour(hex(0x4A2816));
    cairo_rectangle(cr, rcx - 3, landingY - 230, 6, 230);
    cairo_fill(cr);
    p.colour(hex(0x2E8B3E));
    cairo_set_line_width(cr, 16);
    cairo_arc(cr, rcx, landingY - 180, 40, 0, 2 * M_PI);
    cairo_stroke(cr);
    p.colour(hex(0xE02B2B));
    cairo_arc(cr, rcx, landingY - 140, 12, 0, 2 * M_PI);
    cairo_fill(cr);
    // Tower: walls, clock, open belfry with its bell, spire.
    p.verticalGradient(towerX0, belfrySill - 260, tw, groundY - belfrySill + 260, shade(stone, 1.1),
                       shade(stone, 0.78));
    p.clock(tcx, belfrySill + 130, tw * 0.26, hex(0xE8C462));
    p.colour(hex(0x1E1A2A));
    pointedArch(cr, towerX0 + tw * 0.22, belfrySill, tw * 0.56, 200);
    cairo_fill(cr);
    p.colour(hex(0xD9A43A));
    cairo_move_to(cr, tcx - 34, belfrySill - 70);
    cairo_curve_to(cr, tcx - 30, belfrySill - 150, tcx + 30, belfrySill - 150, tcx + 34,
                   belfrySill - 70);
    cairo_close_path(cr);
    cairo_fill(cr);
    p.verticalGradient(towerX0 - 14, belfrySill, tw + 28, 20, shade(stone, 1.2), shade(stone, 0.7));
    p.verticalGradient(towerX0 - 14, belfrySill - 280, tw + 28, 24, shade(stone, 1.2),
                       shade(stone, 0.7));
    const double spireTop = belfrySill - 280 - tw * 1.6;
    cairo_move_to(cr, towerX0 - 8, belfrySill - 280);
    cairo_line_to(cr, tcx, spireTop);
    cairo_line_to(cr, towerX1 + 8, belfrySill - 280);
    cairo_close_path(cr);
    p.colour(roof);
    cairo_fill(cr);
    cairo_move_to(cr, towerX0 - 4, belfrySill - 284);
    cairo_line_to(cr, tcx, spireTop + 10);
    cairo_line_to(cr, tcx - tw * 0.12, belfrySill - 290);
    cairo_close_path(cr);
    p.colour(snow);
    cairo_fill(cr);
    p.colour(hex(0xE8C462));
    cairo_set_line_width(cr, 6);
    cairo_move_to(cr, tcx, spireTop);
    cairo_line_to(cr, tcx, spireTop - 60);
    cairo_move_to(cr, tcx - 20, spireTop - 40);
    cairo_line_to(cr, tcx + 20, spireTop - 40);
    cairo_stroke(cr);
    // Landing and steps.
    for (int s = 0; s < 3; ++s) {
        const double y = landingY + s * (groundY - landingY) / 3;
        p.verticalGradient(towerX0 - 40 - s * 30, y, naveX1 - towerX0 + 80 + s * 60,
                           (groundY - landingY) / 3 + 2, hex(0xD8D0C8), hex(0x9A9088));
        p.colour(snow);
        p.roundRect(towerX0 - 40 - s * 30, y - 4, naveX1 - towerX0 + 80 + s * 60, 8, 4);
        cairo_fill(cr);
    }
}

// A lit window whose sill top is at sillY, centred on cx, with a box of greenery if `box`.
void litWindow(Painter& p, double cx, double sillY, double w, double h, Rgb wall, bool box) {
    cairo_t* cr = p.cr();
    p.glow(cx, sillY - h / 2, w * 1.2, hex(0xFFD27A), 0.45);
    p.colour(shade(wall, 0.5));
    cairo_rectangle(cr, cx - w / 2 - 8, sillY - h - 8, w + 16, h + 8);
    cairo_fill(cr);
    p.verticalGradient(cx - w / 2, sillY - h, w, h, hex(0xFFEBA0), hex(0xFFB050));
    p.colour(shade(wall, 0.45));
    cairo_rectangle(cr, cx - 3, sillY - h, 6, h);
    cairo_rectangle(cr, cx - w / 2, sillY - h * 0.55, w, 6);
    cairo_fill(cr);
    p.verticalGradient(cx - w / 2 - 18, sillY, w + 36, 18, hex(0xE8E0D8), hex(0x9A9088));
    p.colour(hex(0xF4F8FF));
    p.roundRect(cx - w / 2 - 18, sillY - 6, w + 36, 10, 5);
    cairo_fill(cr);
    if (box) {
        p.verticalGradient(cx - w / 2 - 10, sillY + 18, w + 20, 40, hex(0x8A5A34), hex(0x5A3A22));
        for (double x = cx - w / 2; x < cx + w / 2; x += 26) {
            p.colour(hex(0x2F7A45));
            p.blob(x + 13, sillY + 20, 18, 0.3, 5);
            cairo_fill(cr);
        }
    }
}

// A shop front from x0 to x1 standing on baseY with its wall up to topY under a gabled roof:
// a lit display window from wx0 to wx1 whose board's top is at boardY, and the door beside.
void shopFront(Painter& p, double x0, double x1, double baseY, double topY, Rgb wall, Rgb roof,
               double boardY, double wx0, double wx1) {
    cairo_t* cr = p.cr();
    const double w = x1 - x0;
    p.shadow((x0 + x1) / 2, baseY, w * 0.6, 26, 0.35);
    p.verticalGradient(x0, topY, w, baseY - topY, shade(wall, 1.05), shade(wall, 0.8));
    cairo_move_to(cr, x0 - 40, topY + 10);
    cairo_line_to(cr, (x0 + x1) / 2, topY - w * 0.32);
    cairo_line_to(cr, x1 + 40, topY + 10);
    cairo_close_path(cr);
    p.colour(roof);
    cairo_fill(cr);
    cairo_move_to(cr, x0 - 40, topY + 10);
    cairo_line_to(cr, (x0 + x1) / 2, topY - w * 0.32);
    cairo_line_to(cr, x1 + 40, topY + 10);
    cairo_line_to(cr, x1 + 40, topY - 12);
    cairo_line_to(cr, (x0 + x1) / 2, topY - w * 0.32 - 22);
    cairo_line_to(cr, x0 - 40, topY - 12);
    cairo_close_path(cr);
    p.colour(hex(0xF4F8FF));
    cairo_fill(cr);
    // The display window: its frame, the lit room behind the glass, the board it stands on.
    const double wy = boardY - 300;
    p.colour(shade(wall, 0.45));
    cairo_rectangle(cr, wx0 - 14, wy - 14, wx1 - wx0 + 28, boardY - wy + 14);
    cairo_fill(cr);
    p.glow((wx0 + wx1) / 2, boardY - 150, (wx1 - wx0) * 0.7, hex(0xFFD27A), 0.45);
    p.verticalGradient(wx0, wy, wx1 - wx0, boardY - wy, hex(0xD8B880), hex(0x9A6A40));
    // A shelf across the window halfway up.
    p.verticalGradient(wx0, boardY - 160, wx1 - wx0, 14, hex(0xB07A48), hex(0x6A4428));
    p.colour(shade(wall, 0.45), 0.8);
    for (double x = wx0 + (wx1 - wx0) / 3; x < wx1 - 10; x += (wx1 - wx0) / 3) {
        cairo_rectangle(cr, x - 3, wy, 6, boardY - wy);
    }
    cairo_fill(cr);
    p.verticalGradient(wx0 - 24, boardY, wx1 - wx0 + 48, 26, hex(0xC28A52), hex(0x7A4A2A));
    p.verticalGradient(wx0 - 14, boardY + 26, wx1 - wx0 + 28, baseY - boardY - 26, shade(wall, 0.7),
                       shade(wall, 0.55));
    // The door, on whichever side has room.
    const double dx = wx0 - x0 > x1 - wx1 ? x0 + (wx0 - x0) / 2 - 60 : wx1 + (x1 - wx1) / 2 - 60;
    p.verticalGradient(dx, baseY - 260, 120, 260, hex(0x6B3A22), hex(0x4A2816));
    p.colour(hex(0x2E8B3E));
    cairo_set_line_width(cr, 12);
    cairo_arc(cr, dx + 60, baseY - 190, 28, 0, 2 * M_PI);
    cairo_stroke(cr);
}

// A wrought-iron sign bracket from a wall at x, hook tip at (x + reach, y).
void signBracket(Painter& p, double x, double y, double reach, Rgb signColour) {
    cairo_t* cr = p.cr();
    p.colour(hex(0x2B2F45));
    cairo_set_line_width(cr, 8);
    cairo_move_to(cr, x, y - 40);
    cairo_line_to(cr, x + reach, y - 40);
    cairo_move_to(cr, x, y + 20);
    cairo_curve_to(cr, x + reach * 0.4, y - 10, x + reach * 0.7, y - 30, x + reach, y - 40);
    cairo_stroke(cr);
    p.hook(x + reach, y, hex(0x2B2F45));
    p.colour(signColour);
    p.roundRect(x + reach * 0.15, y - 34, reach * 0.5, 50, 8);
    cairo_fill(cr);
}

void musicStand(Painter& p, double x, double baseY) {
    cairo_t* cr = p.cr();
    p.colour(hex(0x2B2F45));
    cairo_set_line_width(cr, 6);
    cairo_move_to(cr, x, baseY);
    cairo_line_to(cr, x, baseY - 170);
    cairo_move_to(cr, x - 40, baseY);
    cairo_line_to(cr, x, baseY - 40);
    cairo_line_to(cr, x + 40, baseY);
    cairo_stroke(cr);
    p.colour(hex(0xF4EBD9));
    cairo_rectangle(cr, x - 50, baseY - 240, 100, 70);
    cairo_fill(cr);
    p.colour(hex(0x2B2F45), 0.6);
    cairo_set_line_width(cr, 2);
    for (double y = baseY - 228; y < baseY - 178; y += 12) {
        cairo_move_to(cr, x - 44, y);
        cairo_line_to(cr, x + 44, y);
    }
    cairo_stroke(cr);
}

// A band stand: a raised wooden deck from x0 to x1 whose top is at deckY, a skirt of boards to
// the cobbles, a rail at the back and posts at the corners.
void bandStand(Painter& p, double x0, double x1, double deckY) {
    cairo_t* cr = p.cr();
    const Rgb wood = hex(0x7A4A2A);
    p.shadow((x0 + x1) / 2, deckY + 80, (x1 - x0) * 0.6, 26, 0.4);
    p.colour(shade(wood, 0.7));
    for (double x : {x0 + 10, x1 - 26, (x0 + x1) / 2 - 8})
        cairo_rectangle(cr, x, deckY - 210, 16, 210);
    cairo_fill(cr);
    p.verticalGradient(x0, deckY - 200, x1 - x0, 14, shade(wood, 1.1), shade(wood, 0.8));
    p.colour(shade(wood, 0.8));
    for (double x = x0 + 30; x < x1 - 20; x += 46) cairo_rectangle(cr, x, deckY - 190, 8, 190);
    cairo_fill(cr);
    p.verticalGradient(x0 - 16, deckY, x1 - x0 + 32, 22, shade(wood, 1.25), shade(wood, 0.9));
    p.verticalGradient(x0 - 6, deckY + 22, x1 - x0 + 12, 70, shade(wood, 0.85), shade(wood, 0.55));
    p.colour(shade(wood, 0.45), 0.7);
    cairo_set_line_width(cr, 3);
    for (double x = x0 + 40; x < x1; x += 60) {
        cairo_move_to(cr, x, deckY + 22);
        cairo_line_to(cr, x, deckY + 92);
    }
    cairo_stroke(cr);
    p.bunting(x0 - 10, deckY - 206, x1 + 10, deckY - 206, 40, 12);
}

}  // namespace

SceneFrame paintChurchSquare(Painter& p) {
    SceneFrame f;
    const double W = p.width(), H = p.height();
    cairo_t* cr = p.cr();
    p.sky(hex(0x0B1236), hex(0x2C3470), 900);
    p.stars(220, 800);
    p.moon(2600, 150, 80);
    houseRow(p, 1000, 0.6, true, 1, 700, 900);
    // Townhouses on the left of the church.
    const Rgb wallA = hex(0xB8704A), wallB = hex(0x5F88B3), wallC = hex(0xE0B44E);
    const Rgb wallD = hex(0x8CA070);
    p.house(20, 1000, 420, 650, wallD, hex(0x3D4A6B), true);
    p.house(420, 1000, 560, 760, wallA, hex(0x4E3B5A), true);
    litWindow(p, 700, 749, 130, 150, wallA, false);
    signBracket(p, 560, 380, 150, hex(0xE8C462));
    signBracket(p, 800, 560, 150, hex(0x2E6B4E));
    // Townhouses on the right.
    p.house(1870, 1010, 520, 760, wallB, hex(0x3D4A6B), true);
    p.house(2380, 1010, 440, 700, wallC, hex(0x7A3B2E), true);
    litWindow(p, 1949, 359, 130, 120, wallB, false);
    litWindow(p, 2296, 668, 130, 150, wallB, false);
    signBracket(p, 1880, 700, 140, hex(0xD23B3B));
    church(p, 1180, 1420, 1850, 1010, 872, 476, 600);
    p.snowGround(1000, hex(0xB8C4E6));
    // Cobbles.
    for (int i = 0; i < 500; ++i) {
        p.colour(hex(0x9AA6CC), 0.35);
        const double x = p.rng().range(0, W), y = p.rng().range(1030, H);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 1.0, 0.45);
        cairo_arc(cr, 0, 0, p.rng().range(18, 34), 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_fill(cr);
    }
    // The market stall in front of the right houses: its counter board carries the wares.
    p.stall(1700, 1330, 760, 440, hex(0xD23B3B), kWood);
    p.verticalGradient(1690, 1121, 780, 24, hex(0xC28A52), hex(0x7A4A2A));
    p.hook(2284, 985, hex(0x2B2F45));
    f.stands.push_back(
        {1720, 2440, 1121, Support::Table, "🔑🍪🫙🌟🧁🍯🥨🍬🪆🧸"});
    // The band stand on the left: a raised deck with a rail, its music stands and the
    // band's instruments set down between the tunes.
    bandStand(p, 500, 1130, 1190);
    musicStand(p, 640, 1190);
    musicStand(p, 1010, 1190);
    f.stands.push_back({530, 1100, 1190, Support::Table, "🎷🥁🎻🪗🎼🪕🎸📻"});
    // The church steps, the shop windows' sills and the cornice.
    f.stands.push_back({1150, 1560, 872, Support::Ledge, "🪔💐🌲🪴📖🌹🫖🧺"});
    f.stands.push_back({1710, 1880, 872, Support::Ledge, "🪔💐🌲🪴🌹"});
    f.stands.push_back({620, 780, 749, Support::Ledge, "🪴🌲🧸📚🪆", 1.2});
    f.stands.push_back({1870, 2030, 359, Support::Ledge, "🌟🪆🪴", 1.2});
    f.stands.push_back({2215, 2375, 668, Support::Ledge, "⌛🪴📚🧸⏰", 1.2});
    f.stands.push_back({1440, 1840, 470, Support::Ledge, "🕊🦉", 0.6});
    p.christmasTree(300, 1330, 620);
    p.presents(420, 1380, 3);
    // The framing lamp posts, a bench and a sled with things set on them in front.
    for (double x : {120.0, 2700.0}) p.lampPost(x, 1400, 560);
    p.stringLights(0, 270, 1180, 250, 80, 16);
    p.stringLights(1850, 330, W, 300, 90, 14);
    p.hook(1003, 250, hex(0x2B2F45));
    p.bench(2400, 1460, 280, hex(0x5A3A2A));
    f.stands.push_back({2410, 2670, 1358, Support::Ledge, "📕☕🧶👜🥾"});
    p.sledDecor(1150, 1440, 260, hex(0xD23B3B));
    f.stands.push_back({1165, 1400, 1362, Support::Ledge, "📦🧺🛍🧸"});
    // The hot drinks table in the middle of the square.
    p.table(1380, 1180, 340, 250, hex(0x6A4A2E), hex(0xF4EBD9), true);
    f.stands.push_back({1390, 1710, 1180, Support::Table, "☕🍷🫖🥨🍪🧁🫙", 3.0});
    p.snowPiles(1490, 8, 0, W);
    f.floorShare = 0;
    f.decoyTop = 200;
    f.ambient = 0.8;
    return f;
}

SceneFrame paintChristmasMarket(Painter& p) {
    SceneFrame f;
    const double W = p.width();
    // The far ground: the night sky and the gabled houses round the market place, the town's
    // lit tree between them.
    p.sky(hex(0x101A44), hex(0x3A3E88), 820);
    p.stars(160, 700);
    p.moon(420, 200, 70);
    houseRow(p, 820, 0.75, true, 2, 620, 860);
    p.christmasTree(1400, 900, 640);
    p.snowGround(880, hex(0xC8D2EE));
    // The stalls, each with its own wares on its counter: the baker's, the sweet stall, the
    // gift stall and the mulled wine and fruit stall; what hangs hangs from hooks under the
    // awnings.
    const Rgb awnings[] = {hex(0xD23B3B), hex(0x2E8B4E), hex(0xD23B3B), hex(0x3A6FBF)};
    const char* wares[] = {"🍞🥖🥯🍪🧇🥧🧀🌰", "🍩🍪🍫🍰🎂🍡🍮🥜",
                           "🧸🪔🧦🎄⭐🧶🛍🌟", "🫖☕🍵🍊🍐🥂🍒🧀"};
    for (int i = 0; i < 4; ++i) {
        const double x = 130 + i * 680;
        p.stall(x, 1250, 520, 520, awnings[i], kWood);
        p.verticalGradient(x - 14, 1076, 548, 22, hex(0xC28A52), hex(0x7A4A2A));
        f.stands.push_back({x + 10, x + 510, 1078, Support::Table, wares[i], 3.0});
        f.stands.push_back({x + 30, x + 490, 1010, Support::Shelf, wares[i], 1.4});
    }
    for (double x : {540.0, 1120.0, 1650.0, 1950.0}) p.hook(x, 830, hex(0x2B2F45));
    for (int i = 0; i < 5; ++i) p.stringLights(i * 600, 380, (i + 1) * 600, 380, 140, 14);
    p.bunting(0, 300, W, 300, 120, 28);
    // The framing lamp posts between the stalls, and in front a handcart of greenery and a
    // bench for the shoppers.
    for (double x = 80; x < W; x += 680) p.lampPost(x, 1330, 480);
    p.table(300, 1330, 320, 110, hex(0x6A4A2E), hex(0xF4EBD9), false);
    f.stands.push_back({310, 610, 1330, Support::Table, "🌲🎄📦🧺🪵", 1.6});
    p.bench(2250, 1440, 300, hex(0x5A3A2A));
    f.stands.push_back({2260, 2540, 1338, Support::Ledge, "🛍🧺🧶☕", 1.6});
    p.snowPiles(1450, 10, 0, W);
    f.decoyTop = 480;
    f.ambient = 0.85;
    f.floorShare = 0;
    return f;
}

SceneFrame paintVillageStreet(Painter& p) {
    SceneFrame f;
    const double W = p.width();
    // The far ground: the dusk sky, the mountains and the upper village up the hill.
    p.sky(hex(0x28336E), hex(0xF2A7A0), 900);
    p.stars(90, 500);
    p.moon(2250, 230, 80);
    p.mountains(900, 380, 560, hex(0x7E88B8), 7);
    p.hills(880, 40, hex(0xCCD6F0), 3);
    houseRow(p, 880, 0.7, true, 3, 640, 860);
    p.snowGround(900, hex(0xD8E2F6));
    // The shops along the street: the toy and hat shop, the café and the draper's, each with a
    // lit display window and its board, the rooms above with their sills and window boxes.
    const char* hats = "🧸🪆🎈🧶🪀🪁🧩";
    shopFront(p, 150, 960, 1120, 470, hex(0xE0574F), hex(0x3D4A6B), 1000, 300, 850);
    f.stands.push_back({310, 840, 1000, Support::Ledge, hats, 3.0});
    f.stands.push_back({300, 850, 840, Support::Shelf, hats, 2.6});
    litWindow(p, 420, 700, 130, 150, hex(0xE0574F), true);
    f.stands.push_back({345, 495, 700, Support::Ledge, "🪴🌲🎈", 1.2});
    litWindow(p, 700, 700, 130, 150, hex(0xE0574F), true);
    f.stands.push_back({625, 775, 700, Support::Ledge, "🪴🧸🪆", 1.2});
    signBracket(p, 330, 650, 138, hex(0xE8C462));
    shopFront(p, 990, 1820, 1120, 440, hex(0xF2C14E), hex(0x7A3B2E), 1003, 1240, 1760);
    f.stands.push_back({1262, 1750, 1003, Support::Ledge, "🥐🧁🍪🫖🥨🍰🫙", 3.0});
    f.stands.push_back({1240, 1760, 843, Support::Shelf, "🫙🍰🥨🍪🥛", 2.6});
    litWindow(p, 1634, 776, 150, 170, hex(0xF2C14E), true);
    litWindow(p, 1300, 776, 150, 170, hex(0xF2C14E), true);
    f.stands.push_back({1555, 1715, 776, Support::Ledge, "🪴🫖🍵", 1.2});
    f.stands.push_back({1220, 1380, 776, Support::Ledge, "🪴🌟🪆", 1.2});
    signBracket(p, 1703, 550, 138, hex(0x2E6B4E));
    shopFront(p, 1850, 2660, 1120, 480, hex(0x5FA8D3), hex(0x4E3B5A), 987, 1900, 2420);
    f.stands.push_back({1910, 2410, 987, Support::Ledge, "👛🧶👒🧢👜🧵🪡", 3.0});
    f.stands.push_back({1900, 2420, 827, Support::Shelf, "🧶👒🧢🧵👜", 2.6});
    litWindow(p, 2460, 720, 130, 150, hex(0x5FA8D3), true);
    f.stands.push_back({2385, 2535, 720, Support::Ledge, "🪴🕰📚", 1.2});
    litWindow(p, 2150, 720, 130, 150, hex(0x5FA8D3), true);
    f.stands.push_back({2075, 2225, 720, Support::Ledge, "🪴🧸🌲", 1.2});
    for (double x = 300; x < W; x += 620) p.stringLights(x, 520, x + 620, 520, 90, 12);
    p.snowGround(1120, hex(0xDDE6F8));
    // In front: the framing lamp posts and pines, a fence, a bench and a sled.
    for (double x : {180.0, 2620.0}) p.lampPost(x, 1300, 520);
    p.fence(900, 1500, 1380, 90, hex(0x8A5A34));
    p.bench(1700, 1330, 260, hex(0x7A4A2A));
    f.stands.push_back({1710, 1950, 1228, Support::Ledge, "📦🧺📰🧶", 1.6});
    p.pine(120, 1240, 520, kPine);
    p.pine(2680, 1260, 560, kPine);
    p.snowPiles(1460, 10, 0, W);
    p.sledDecor(560, 1420, 200, hex(0xD23B3B));
    f.stands.push_back({570, 760, 1342, Support::Ledge, "📦🧺🪵", 1.6});
    f.decoyTop = 520;
    f.ambient = 0.9;
    f.floorShare = 0;
    return f;
}

}  // namespace frostlark::scenes
