// The music room, the museum hall, the feast hall and the castle ballroom: rooms with a far
// wall, a gallery or balcony above and framing pieces at the edges, whose things stand on the
// surfaces they paint (each listed in the frame with what belongs on it), none on the floor.
// Depends on scenes_grand_rooms.hpp, waterfront_brushes.hpp (the board) and cairo.
#include "scenes_grand_rooms.hpp"

#include <cmath>

#include "waterfront_brushes.hpp"

namespace frostlark::scenes {

namespace {

const Rgb kWood = hex(0x8A5A34);
const Rgb kDarkWood = hex(0x5A3A22);
const Rgb kGold = hex(0xD9A43A);
const Rgb kMarble = hex(0xEDE4D4);

void column(Painter& p, double x, double top, double bottom, double w, Rgb c) {
    cairo_t* cr = p.cr();
    cairo_pattern_t* g = cairo_pattern_create_linear(x - w / 2, 0, x + w / 2, 0);
    const Rgb l = shade(c, 1.2), d = shade(c, 0.7);
    cairo_pattern_add_color_stop_rgb(g, 0, d.r, d.g, d.b);
    cairo_pattern_add_color_stop_rgb(g, 0.35, l.r, l.g, l.b);
    cairo_pattern_add_color_stop_rgb(g, 1, d.r, d.g, d.b);
    cairo_rectangle(cr, x - w / 2, top, w, bottom - top);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    p.colour(shade(c, 0.6), 0.35);
    cairo_set_line_width(cr, 3);
    for (double fx = x - w * 0.3; fx <= x + w * 0.31; fx += w * 0.15) {
        cairo_move_to(cr, fx, top + 40);
        cairo_line_to(cr, fx, bottom - 40);
    }
    cairo_stroke(cr);
    p.verticalGradient(x - w * 0.7, top - 10, w * 1.4, 50, shade(c, 1.15), shade(c, 0.8));
    p.verticalGradient(x - w * 0.7, bottom - 40, w * 1.4, 50, shade(c, 1.1), shade(c, 0.75));
}

void archWindow(Painter& p, double x, double y, double w, double h, bool night) {
    cairo_t* cr = p.cr();
    p.glow(x + w / 2, y + h / 2, w * 1.2, night ? hex(0x9BB8FF) : hex(0xFFFFFF), 0.3);
    auto archPath = [&](double inset) {
        cairo_move_to(cr, x + inset, y + h - inset);
        cairo_line_to(cr, x + inset, y + w / 2);
        cairo_arc(cr, x + w / 2, y + w / 2, w / 2 - inset, M_PI, 2 * M_PI);
        cairo_line_to(cr, x + w - inset, y + h - inset);
        cairo_close_path(cr);
    };
    archPath(-24);
    p.colour(hex(0x6A6070));
    cairo_fill(cr);
    cairo_save(cr);
    archPath(0);
    cairo_clip(cr);
    p.verticalGradient(x, y, w, h, night ? hex(0x141C48) : hex(0x8EC5F2),
                       night ? hex(0x5A5FA8) : hex(0xF0F6FF));
    p.colour(hex(0xF4F8FF));
    for (int i = 0; i < 30; ++i) {
        cairo_arc(cr, x + p.rng().range(0, w), y + p.rng().range(0, h), p.rng().range(2, 5), 0,
                  2 * M_PI);
        cairo_fill(cr);
    }
    p.colour(hex(0x2C4A3A));
    for (int i = 0; i < 4; ++i) {
        const double tx = x + p.rng().range(0, w), th = h * 0.25;
        cairo_move_to(cr, tx, y + h - th);
        cairo_line_to(cr, tx + th * 0.3, y + h);
        cairo_line_to(cr, tx - th * 0.3, y + h);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    p.colour(hex(0x6A6070));
    cairo_rectangle(cr, x + w / 2 - 7, y, 14, h);
    for (double yy = y + w / 2; yy < y + h; yy += 150) cairo_rectangle(cr, x, yy, w, 10);
    cairo_fill(cr);
}

void banner(Painter& p, double x, double y, double w, double h, Rgb c) {
    cairo_t* cr = p.cr();
    p.colour(kGold);
    cairo_rectangle(cr, x - 20, y - 14, w + 40, 16);
    cairo_fill(cr);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + w, y);
    cairo_line_to(cr, x + w, y + h);
    cairo_line_to(cr, x + w / 2, y + h - w * 0.35);
    cairo_line_to(cr, x, y + h);
    cairo_close_path(cr);
    p.colour(c);
    cairo_fill(cr);
    p.colour(kGold);
    for (int k = 0; k < 10; ++k) {
        const double a = -M_PI / 2 + k * M_PI / 5, r = k % 2 ? w * 0.12 : w * 0.28;
        const double cx = x + w / 2, cy = y + h * 0.35;
        if (k == 0) {
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        } else {
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        }
    }
    cairo_close_path(cr);
    cairo_fill(cr);
}

// A gallery across the upper wall: its floor's edge from slabY down 60 pixels, balusters
// under a rail whose top is at railY. Returns the rail as a ledge carrying `things`.
FrameStand gallery(Painter& p, double x0, double x1, double railY, double slabY, Rgb stone,
                   const char* things) {
    cairo_t* cr = p.cr();
    p.shadow((x0 + x1) / 2, slabY + 70, (x1 - x0) * 0.5, 18, 0.35);
    p.verticalGradient(x0, slabY, x1 - x0, 60, shade(stone, 0.95), shade(stone, 0.6));
    p.colour(shade(stone, 0.85));
    for (double x = x0 + 24; x < x1 - 20; x += 46) {
        cairo_move_to(cr, x - 9, slabY);
        cairo_curve_to(cr, x - 16, slabY - 30, x - 4, railY + 40, x - 7, railY + 16);
        cairo_line_to(cr, x + 7, railY + 16);
        cairo_curve_to(cr, x + 4, railY + 40, x + 16, slabY - 30, x + 9, slabY);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    p.verticalGradient(x0 - 10, railY, x1 - x0 + 20, 20, shade(stone, 1.15), shade(stone, 0.75));
    return {x0 + 20, x1 - 20, railY, Support::Ledge, things, 2.6};
}

// A table top from x0 to x1 at topY on two legs to baseY, a cloth hanging `drop` over its
// front when `cloth` is not the wood. Returns the top as a stand carrying `things`.
FrameStand laidTable(Painter& p, double x0, double x1, double topY, double baseY, Rgb wood,
                     Rgb cloth, double drop, const char* things) {
    cairo_t* cr = p.cr();
    p.shadow((x0 + x1) / 2, baseY, (x1 - x0) * 0.55, 22, 0.4);
    p.colour(shade(wood, 0.65));
    cairo_rectangle(cr, x0 + 30, topY, 26, baseY - topY);
    cairo_rectangle(cr, x1 - 56, topY, 26, baseY - topY);
    cairo_fill(cr);
    p.verticalGradient(x0 - 8, topY, x1 - x0 + 16, 26, shade(wood, 1.15), shade(wood, 0.8));
    if (drop > 0) {
        p.verticalGradient(x0 - 14, topY + 4, x1 - x0 + 28, drop, cloth, shade(cloth, 0.8));
        p.colour(shade(cloth, 0.75), 0.5);
        cairo_set_line_width(cr, 3);
        for (double x = x0 + 30; x < x1; x += 70) {
            cairo_move_to(cr, x, topY + 12);
            cairo_line_to(cr, x, topY + drop);
        }
        cairo_stroke(cr);
    }
    return {x0 + 10, x1 - 10, topY + 2, Support::Table, things, 3.4};
}

// A glass vitrine on its base: velvet behind, glass shelves at `boards` (their tops), a cornice.
// Returns each shelf as a stand carrying `things`.
std::vector<FrameStand> vitrine(Painter& p, double x0, double x1, double top, double bottom,
                                const std::vector<double>& boards, const char* things) {
    cairo_t* cr = p.cr();
    std::vector<FrameStand> out;
    p.shadow((x0 + x1) / 2, bottom + 50, (x1 - x0) * 0.6, 22, 0.4);
    p.verticalGradient(x0, top, x1 - x0, bottom - top, hex(0x6A1E2A), hex(0x3A1018));
    for (double y : boards) {
        p.colour(hex(0xDDEBF2), 0.75);
        cairo_rectangle(cr, x0, y, x1 - x0, 8);
        cairo_fill(cr);
        p.colour(hex(0x1E0A10), 0.3);
        cairo_rectangle(cr, x0, y + 8, x1 - x0, 10);
        cairo_fill(cr);
        out.push_back({x0 + 14, x1 - 14, y, Support::Shelf, things, 3.4});
    }
    p.colour(hex(0xE8C462));
    cairo_rectangle(cr, x0 - 6, top, 12, bottom - top);
    cairo_rectangle(cr, x1 - 6, top, 12, bottom - top);
    cairo_fill(cr);
    p.verticalGradient(x0 - 24, top - 30, x1 - x0 + 48, 32, hex(0x8A5A34), hex(0x4A2E1A));
    p.verticalGradient(x0 - 16, bottom, x1 - x0 + 32, 60, hex(0x6A4424), hex(0x3A2414));
    return out;
}

// A candle sconce on the wall at (x, y).
void sconce(Painter& p, double x, double y) {
    cairo_t* cr = p.cr();
    p.glow(x, y - 30, 90, hex(0xFFD27A), 0.4);
    p.colour(kGold);
    cairo_rectangle(cr, x - 6, y - 10, 12, 50);
    cairo_rectangle(cr, x - 26, y - 14, 52, 10);
    cairo_fill(cr);
    p.colour(hex(0xF4EBD9));
    cairo_rectangle(cr, x - 7, y - 54, 14, 40);
    cairo_fill(cr);
    p.colour(hex(0xFFC84A));
    cairo_arc(cr, x, y - 62, 7, 0, 2 * M_PI);
    cairo_fill(cr);
}

// Steps up to a dais from baseY: `steps` treads each `rise` high, narrowing by `inset`.
// Returns the y of the dais's top.
double steps(Painter& p, double x0, double x1, double baseY, int count, double rise, double inset,
             Rgb c) {
    double y = baseY;
    for (int i = 0; i < count; ++i) {
        const double a = x0 + i * inset, b = x1 - i * inset;
        p.verticalGradient(a, y - rise, b - a, rise, shade(c, 1.1 - i * 0.05), shade(c, 0.7));
        p.verticalGradient(a, y - rise, b - a, 8, shade(c, 1.3), shade(c, 1.1));
        y -= rise;
    }
    return y;
}

// A tiered cake stand's plates, painted: three gold-rimmed plates on a stem.
void cakeStand(Painter& p, double x, double baseY, double h) {
    cairo_t* cr = p.cr();
    p.colour(kGold);
    cairo_rectangle(cr, x - 4, baseY - h, 8, h);
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
        const double w = 90 - i * 22, y = baseY - 8 - i * h / 3;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, w, 9);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_fill(cr);
    }
}

}  // namespace

SceneFrame paintMusicRoom(Painter& p) {
    SceneFrame f;
    cairo_t* cr = p.cr();
    const double W = p.width(), H = p.height();
    // The back wall, the left wall turning away into the corner and the floor.
    p.wall(0, 1040, hex(0x5A3A7A), WallPattern::Damask, hex(0xE8C462));
    p.wainscot(880, 1040, hex(0x3A2418));
    p.floor(1040, FloorKind::Checker, hex(0xF0E4D0), hex(0x3A2418));
    p.colour(hex(0x3E2656));
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 380, 0);
    cairo_line_to(cr, 380, 1040);
    cairo_line_to(cr, 0, 1260);
    cairo_close_path(cr);
    cairo_fill(cr);
    p.colour(hex(0x2A1838));
    cairo_move_to(cr, 0, 930);
    cairo_line_to(cr, 380, 880);
    cairo_line_to(cr, 380, 1040);
    cairo_line_to(cr, 0, 1260);
    cairo_close_path(cr);
    cairo_fill(cr);
    // The gallery over the back wall, with the organ's pipes and the paintings above it.
    for (int i = 0; i < 9; ++i) {
        const double x = 1500 + i * 46, h = 150 + 40 * std::sin(i * 0.7);
        p.verticalGradient(x, 230 - h, 30, h, hex(0xE8D8A0), hex(0x9A7A3A));
    }
    p.frame(560, 90, 220, 150, kGold);
    p.frame(2200, 80, 260, 160, kGold);
    f.stands.push_back(
        gallery(p, 380, 2400, 300, 380, hex(0x7A5A3A), "🕯🪴🌹💐🎀📚🕰🪈🪇"));
    // Sconces on the side wall, where the bells and headphones hang on their hooks.
    sconce(p, 200, 560);
    p.hook(120, 430, kGold);
    p.hook(290, 470, kGold);
    p.hook(250, 700, kGold);
    // The tall window with its seat and cushions.
    archWindow(p, 1200, 420, 320, 440, true);
    p.curtainDrape(1100, 380, 140, 560, hex(0xB8202A));
    p.curtainDrape(1480, 380, 140, 560, hex(0xB8202A));
    f.stands.push_back(laidTable(p, 1170, 1560, 900, 1040, kDarkWood, hex(0xB8202A), 90,
                                 "🧸🌹🫖☕📒📓🪴🎀🕯🧣"));
    // The shelves of scores on the right wall.
    const double bx0 = 1880, bx1 = 2420;
    p.shadow((bx0 + bx1) / 2, 1050, 300, 20, 0.4);
    p.verticalGradient(bx0 - 20, 380, bx1 - bx0 + 40, 670, hex(0x6A4424), hex(0x3A2414));
    p.verticalGradient(bx0, 400, bx1 - bx0, 630, hex(0x2A1A10), hex(0x1A0E08));
    const char* scores = "📚📕📗📘📙📒📓📜🕰🪴🎫🗞🪈🛎🎙";
    for (double y : {540.0, 700.0, 860.0}) {
        f.stands.push_back(board(p, bx0, bx1, y, hex(0x8A5A34), false, scores, Support::Shelf, 18));
    }
    p.goods(bx0 + 20, 1020, 200, Goods::Books);
    sconce(p, 1760, 560);
    sconce(p, 2560, 560);
    // The grand piano: its body, the lid raised on its stick and the music rack.
    const double px0 = 460, px1 = 1240, lidY = 800;
    p.shadow((px0 + px1) / 2, 1130, 420, 28, 0.45);
    p.colour(hex(0x1E1614));
    cairo_rectangle(cr, px0 + 40, lidY, 20, 330);
    cairo_rectangle(cr, px1 - 120, lidY, 20, 320);
    cairo_rectangle(cr, px0 + 400, lidY, 20, 300);
    cairo_fill(cr);
    p.verticalGradient(px0, lidY, px1 - px0, 90, hex(0x3A2A24), hex(0x141010));
    // The lid, hinged along the far side and propped open on its stick.
    p.colour(hex(0x141010));
    cairo_set_line_width(cr, 8);
    cairo_move_to(cr, 980, lidY);
    cairo_line_to(cr, 1010, 560);
    cairo_stroke(cr);
    cairo_move_to(cr, 780, lidY);
    cairo_curve_to(cr, 880, 640, 1000, 520, 1120, 470);
    cairo_curve_to(cr, 1200, 450, 1250, 520, px1, lidY);
    cairo_close_path(cr);
    p.colour(hex(0x2A1E1A));
    cairo_fill(cr);
    p.colour(hex(0x4A3A34), 0.6);
    cairo_set_line_width(cr, 5);
    cairo_move_to(cr, 800, lidY - 10);
    cairo_curve_to(cr, 900, 650, 1010, 540, 1120, 490);
    cairo_stroke(cr);
    // The strings and the gold frame glimpsed under the lid.
    p.verticalGradient(790, lidY - 26, px1 - 800, 26, hex(0xC8A048), hex(0x7A5A1A));
    p.colour(hex(0xFFFFF4));
    cairo_rectangle(cr, px0 + 10, lidY + 30, 290, 22);
    cairo_fill(cr);
    p.colour(hex(0x111111));
    for (double x = px0 + 20; x < px0 + 300; x += 22) cairo_rectangle(cr, x, lidY + 30, 10, 13);
    cairo_fill(cr);
    p.verticalGradient(px0 + 40, 700, 240, 14, hex(0x3A2A24), hex(0x141010));
    f.stands.push_back({px0 + 50, px0 + 270, 700, Support::Ledge, "📜📒📓📙", 1.5});
    f.stands.push_back(
        {px0 + 10, px0 + 300, lidY, Support::Table, "🕯🌹💐🎀📜☕🫖🪴", 2.4});
    // The piano stool.
    p.verticalGradient(px0 + 60, 1010, 200, 30, hex(0xB8202A), hex(0x6A1018));
    p.colour(hex(0x1E1614));
    cairo_rectangle(cr, px0 + 80, 1040, 14, 90);
    cairo_rectangle(cr, px0 + 226, 1040, 14, 90);
    cairo_fill(cr);
    // The open instrument case in the middle of the room.
    const double cx0 = 1320, cx1 = 1820, caseY = 1140;
    p.shadow((cx0 + cx1) / 2, caseY + 60, 280, 20, 0.4);
    p.colour(hex(0x2A1A10));
    p.roundRect(cx0, caseY - 250, cx1 - cx0, 230, 30);
    cairo_fill(cr);
    p.verticalGradient(cx0 + 20, caseY - 230, cx1 - cx0 - 40, 190, hex(0x4A2A6A), hex(0x2A1838));
    p.verticalGradient(cx0 - 10, caseY, cx1 - cx0 + 20, 60, hex(0x3A2418), hex(0x1E120C));
    f.stands.push_back(
        {cx0 + 10, cx1 - 10, caseY, Support::Table, "🪈🪇🎙🧣🎀📒🛎", 2.6});
    // The table of instruments at the right front, a column framing the right edge.
    f.stands.push_back(laidTable(p, 2040, 2620, 1130, 1400, kWood, hex(0x2E4A7A), 110,
                                 "🪇🪈🎙🛎🔑🕯🥂🎀📜🧣🎫👓"));
    column(p, W - 60, 0, H, 120, hex(0xEDE4D4));
    // A music stand at the left front, its desk holding loose sheets.
    p.colour(hex(0x2A2A30));
    cairo_set_line_width(cr, 10);
    cairo_move_to(cr, 200, 1150);
    cairo_line_to(cr, 200, 1460);
    cairo_move_to(cr, 120, 1500);
    cairo_line_to(cr, 200, 1460);
    cairo_line_to(cr, 280, 1500);
    cairo_stroke(cr);
    p.verticalGradient(60, 1000, 300, 150, hex(0x3A3A44), hex(0x1E1E24));
    f.stands.push_back(board(p, 50, 350, 1150, hex(0x2A2A30), false, "📜📒📓🎫", Support::Ledge, 14));
    p.chandelier(1600, 120, 380);
    p.garland(380, 2400, 390, 40);
    f.ambient = 0.9;
    f.floorShare = 0;
    return f;
}

SceneFrame paintMuseumHall(Painter& p) {
    SceneFrame f;
    cairo_t* cr = p.cr();
    const double W = p.width(), H = p.height();
    p.wall(0, 1010, hex(0x3E5A6E), WallPattern::Damask, hex(0xC8B890));
    p.wainscot(930, 1010, hex(0x4A2E1A));
    p.floor(1010, FloorKind::Checker, hex(0xF0E8D8), hex(0x5A4A40));
    // The gallery above: paintings on its wall, busts and urns along its rail.
    p.frame(300, 60, 200, 150, kGold);
    p.frame(1250, 50, 300, 170, kGold);
    p.frame(2150, 70, 220, 150, hex(0xB8B0C8));
    f.stands.push_back(
        gallery(p, 160, 2640, 300, 380, hex(0xC8BCA8), "🏛⚱🪴📕🎖🏅🦣🐘"));
    for (double x : {160.0, 2640.0}) column(p, x, 0, 1040, 90, hex(0xF0E8DC));
    // The left vitrine: four glass shelves.
    const double v0 = 430, v1 = 900;
    const char* curios = "⚱🧿📿🏅🥈🥉🎖🔑🦣🐘🪨👓🖋📕🏛🎩";
    for (const FrameStand& st : vitrine(p, v0, v1, 400, 1150, {560, 740, 920, 1100}, curios)) {
        f.stands.push_back(st);
    }
    // The wall between: a rack of arms on two boards, the hanging lamps and a clock's hook.
    f.stands.push_back(board(p, 1000, 1420, 560, kDarkWood, false, "🏹🪃🗡🪓🎗🔑",
                             Support::Shelf, 18));
    f.stands.push_back(
        board(p, 1000, 1420, 760, kDarkWood, false, "🏹🪃🗡🪓⚱🧿", Support::Shelf, 18));
    p.hook(1500, 420, hex(0x4A4A55));
    p.hook(1660, 480, kGold);
    // Steps up to a low dais in the middle, with three plinths on it.
    const double daisY = steps(p, 1440, 2040, 1080, 2, 34, 30, kMarble);
    p.plinth(1560, 860, daisY, 150, kMarble);
    p.plinth(1740, 800, daisY, 150, kMarble);
    p.plinth(1920, 880, daisY, 150, kMarble);
    f.stands.push_back({1500, 1620, 862, Support::Table, "⚱🪨🏛🦣", 3});
    f.stands.push_back({1680, 1800, 802, Support::Table, "⚱🏛🐘🎖", 3});
    f.stands.push_back({1860, 1980, 882, Support::Table, "⚱🪨🦣🧿", 3});
    // The right vitrine: three shelves.
    const double r0 = 2160, r1 = 2580;
    for (const FrameStand& st : vitrine(p, r0, r1, 420, 1150, {600, 800, 1000}, curios)) {
        f.stands.push_back(st);
    }
    // The flat case in front: a table of glass with its things seen from above.
    f.stands.push_back(laidTable(p, 1000, 1800, 1150, 1420, kDarkWood, hex(0x6A1E2A), 70,
                                 "📿🧿🔑🏅🥈🥉🎖🖋👓📕🪨🎫"));
    // The side of a vitrine framing the left edge, and a bench at the right front.
    p.verticalGradient(0, 300, 150, H - 300, hex(0x6A4424), hex(0x3A2414));
    p.colour(hex(0xDDEBF2), 0.25);
    cairo_rectangle(cr, 20, 320, 110, H - 340);
    cairo_fill(cr);
    f.stands.push_back(
        board(p, 0, 170, 900, hex(0x8A5A34), false, "⚱🪨📿", Support::Shelf, 16));
    f.stands.push_back(laidTable(p, 2100, 2640, 1300, 1460, kDarkWood, hex(0x2E4A5A), 0,
                                 "🎩👓📕🖋🎫🪴"));
    for (double x : {900.0, 1460.0, 2080.0}) sconce(p, x, 470);
    p.garland(160, 2640, 390, 40);
    (void)W;
    f.decoyTop = 150;
    f.ambient = 0.95;
    f.floorShare = 0;
    return f;
}

SceneFrame paintFeastHall(Painter& p) {
    SceneFrame f;
    const double W = p.width(), H = p.height();
    p.wall(0, 1000, hex(0x9A8E80), WallPattern::Stone, hex(0x6A5A4A));
    p.floor(1000, FloorKind::Planks, hex(0x6A4A34), {});
    // The minstrels' gallery across the far wall, its banners hanging from the rail.
    f.stands.push_back(gallery(p, 500, 2300, 300, 380, hex(0x6A4A34), "🪴🏮🎺🥁🪕🎀"));
    for (int i = 0; i < 4; ++i) {
        banner(p, 620 + i * 460, 390, 130, 300, i % 2 ? hex(0x2E6B4E) : hex(0xB8202A));
    }
    archWindow(p, 2440, 180, 220, 440, true);
    p.frame(120, 160, 300, 220, kGold);
    // The dais at the far end and the high table on it.
    const double daisY = steps(p, 900, 2300, 1000, 3, 30, 40, hex(0x8A7A6A));
    f.stands.push_back(
        laidTable(p, 1000, 2150, 800, daisY, kDarkWood, hex(0xF4EBD9), 80,
                  "🍖🥨🍐🍒🥖🫖🧂🍋🍝🥗🍲🍮🧁🍰🌹💐"));
    // The sideboard on the left: two shelves of plates over its counter.
    f.stands.push_back(board(p, 430, 830, 560, kDarkWood, false, "🫖🧂🍐🥨🫕🍯🥛",
                             Support::Shelf, 18));
    f.stands.push_back(board(p, 430, 830, 720, kDarkWood, false, "🫖🍋🥖🍐🍒🥕🫙",
                             Support::Shelf, 18));
    p.cabinet(420, 880, 420, 240, kWood);
    f.stands.push_back(
        {440, 820, 880, Support::Table, "🥖🥨🍐🍒🧂🫖🥕🍯🫙🍮", 2.6});
    // The fireplace on the right with its mantel.
    p.fireplace(2100, 1080, 560, 380, hex(0x8A8478));
    f.stands.push_back(board(p, 2060, 2700, 690, hex(0x6A6258), false,
                             "🫖🧂🌹💐🍯🪴🏮", Support::Shelf, 24));
    // A serving table at the left front and the end of a long laid table in front.
    f.stands.push_back(laidTable(p, 240, 780, 1120, 1360, kWood, hex(0xB8202A), 110,
                                 "🥖🍐🥕🍋🥨🧂🍲🍝🥗🫙"));
    f.stands.push_back(laidTable(p, 1000, 2000, 1160, 1536, kDarkWood, hex(0xF4EBD9), 180,
                                 "🍖🥗🍒🍐🥨🧂🥖🍰🧁🍮🫖🍝"));
    p.chandelier(900, 60, 340);
    p.chandelier(1900, 60, 340);
    p.barrel(2560, 1300, 160, 220, kWood);
    column(p, 40, 0, H, 90, hex(0xB8B0A0));
    (void)W;
    f.ambient = 0.85;
    f.floorShare = 0;
    return f;
}

SceneFrame paintCastleBallroom(Painter& p) {
    SceneFrame f;
    const double W = p.width(), H = p.height();
    p.wall(0, 1060, hex(0xB88A6A), WallPattern::Damask, hex(0xE8C462));
    p.wainscot(900, 1060, hex(0x5A3A2A));
    p.floor(1060, FloorKind::Checker, hex(0xF8F0E4), hex(0x6A4A7A));
    // The balcony above the left half, the windows under it.
    f.stands.push_back(gallery(p, 140, 1300, 300, 380, hex(0xE8D8B8), "🪴🌷🎈🥀🪭"));
    for (int i = 0; i < 2; ++i) {
        archWindow(p, 440 + i * 340, 430, 240, 440, true);
        f.stands.push_back(laidTable(p, 420 + i * 340, 700 + i * 340, 900, 1060, kGold,
                                     hex(0x6A2A7A), 80, "🎈🌷🪭🧣🍫🍬🫖"));
    }
    // The musicians' dais at the right with its steps, chairs and stands.
    const double daisY = steps(p, 1500, 2700, 1060, 3, 34, 50, hex(0xC89A4A));
    p.curtainDrape(1560, 60, 300, 900, hex(0x6A2A7A));
    p.curtainDrape(2360, 60, 300, 900, hex(0x6A2A7A));
    p.frame(1960, 200, 260, 200, kGold);
    sconce(p, 1800, 330);
    sconce(p, 2380, 330);
    sconce(p, 730, 560);
    f.stands.push_back(
        board(p, 1700, 2360, 580, kGold, false, "🌷🪴🥀🪭🎈", Support::Shelf, 20));
    f.stands.push_back(laidTable(p, 1660, 2540, daisY - 140, daisY, kDarkWood, hex(0x6A2A7A), 0,
                                 "🎼🪈🪇🎙📯🥁"));
    // A cushion on the second step for the crown, a bracket under the painting.
    p.verticalGradient(2190, 972, 190, 22, hex(0xB8202A), hex(0x6A1018));
    f.stands.push_back({2190, 2380, 994, Support::Table, "🌷🪭🥀🎈", 1.2});
    FrameStand bracket =
        board(p, 1600, 1800, 396, kGold, false, "🌷🪴🥀🪭🎈", Support::Ledge, 16);
    bracket.weight = 6;
    f.stands.push_back(bracket);
    // The buffet in front of the dais and the gift table by the tree.
    f.stands.push_back(laidTable(p, 1480, 2420, 1120, 1420, kDarkWood, hex(0xF4EBD9), 120,
                                 "🍫🍬🍎🍊🥖🫖🍓🍮🍩🍪🥮🧃🍋🍐"));
    cakeStand(p, 1600, 1120, 110);
    cakeStand(p, 2330, 1120, 110);
    p.christmasTree(1290, 1200, 700);
    f.stands.push_back(laidTable(p, 480, 1000, 1120, 1400, kWood, hex(0xB8202A), 100,
                                 "🎈🍫🍬🧸🪆🪅🎊🫖"));
    // Columns framing both edges, the chandeliers.
    column(p, 60, 0, H, 120, hex(0xF4EBD9));
    column(p, W - 60, 0, H, 120, hex(0xF4EBD9));
    p.chandelier(2100, 60, 420);
    f.ambient = 0.88;
    f.floorShare = 0;
    return f;
}

}  // namespace frostlark::scenes
