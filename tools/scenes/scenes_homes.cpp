// The rooms of a family's home, each from a camera of its own: the bedroom from the foot of
// the bed, the kitchen over its baking table, the workshop over its long bench. Every thing
// stands on the room's own furniture; the floors stay clear.
// Depends on scenes_homes.hpp and cairo for the shapes only these rooms need.
#include "scenes_homes.hpp"

#include <cmath>
#include <vector>

namespace frostlark::scenes {

namespace {

const Rgb kWood = hex(0x8A5A34);
const Rgb kDarkWood = hex(0x5A3A22);
const Rgb kLightWood = hex(0xC28A52);

/// A board seen from a little above: its top face from y and its front edge below.
void board(Painter& p, double x0, double x1, double y, Rgb wood, double depth = 16) {
    p.shadow((x0 + x1) / 2, y + depth + 22, (x1 - x0) * 0.5, 12, 0.3);
    p.verticalGradient(x0, y - 4, x1 - x0, depth + 4, shade(wood, 1.12), shade(wood, 1.0));
    p.verticalGradient(x0, y + depth, x1 - x0, 14, shade(wood, 0.7), shade(wood, 0.55));
}

/// A deep board: a back row of things at y and a front row before it.
void deepShelf(Painter& p, SceneFrame& f, double x0, double x1, double y, Rgb wood,
               const char* things, Support kind = Support::Shelf) {
    board(p, x0, x1, y, wood, 34);
    f.stands.push_back({x0 + 10, x1 - 10, y, kind, things});
    f.stands.push_back({x0 + 10, x1 - 10, y + 22, kind, things});
}

/// A squared post or beam, lit from the left.
void timber(Painter& p, double x, double y, double w, double h, Rgb wood) {
    cairo_t* cr = p.cr();
    p.colour(shade(wood, 0.8));
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    p.colour(shade(wood, 1.1));
    cairo_rectangle(cr, x, y, w * 0.3, h);
    cairo_fill(cr);
}

/// A bay of wall shelves from top to floorY with a dark back, boards at the given heights.
void shelfBay(Painter& p, SceneFrame& f, double x0, double x1, double top, double floorY,
              const std::vector<double>& boards, Rgb wood, Rgb back, const char* things) {
    p.verticalGradient(x0, top, x1 - x0, floorY - top, back, shade(back, 0.75));
    for (const double y : boards) deepShelf(p, f, x0, x1, y, wood, things);
    p.verticalGradient(x0 - 24, top - 36, x1 - x0 + 48, 40, shade(wood, 1.15), shade(wood, 0.85));
    timber(p, x0 - 24, top, 24, floorY - top + 20, wood);
    timber(p, x1, top, 24, floorY - top + 20, wood);
}

/// A cupboard of drawers from topY to baseY, its top a stand for the room's things.
void drawers(Painter& p, SceneFrame& f, double x, double topY, double w, double baseY, Rgb wood,
             const char* things) {
    cairo_t* cr = p.cr();
    p.shadow(x + w / 2, baseY, w * 0.6, 22, 0.4);
    p.verticalGradient(x, topY + 10, w, baseY - topY - 10, shade(wood, 1.0), shade(wood, 0.72));
    const int rows = 3;
    const double dh = (baseY - topY - 40) / rows;
    for (int d = 0; d < rows; ++d) {
        const double dy = topY + 30 + d * dh;
        p.colour(shade(wood, 0.55), 0.7);
        cairo_set_line_width(cr, 5);
        p.roundRect(x + 16, dy, w - 32, dh - 12, 8);
        cairo_stroke(cr);
        p.colour(hex(0xE8C462));
        for (const double hx : {x + w * 0.3, x + w * 0.7}) {
            cairo_arc(cr, hx, dy + dh / 2 - 6, 8, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    }
    deepShelf(p, f, x - 14, x + w + 14, topY, shade(wood, 1.1), things, Support::Table);
}

/// A chest with its lid thrown back against the wall, its rim at rimY.
void openChest(Painter& p, SceneFrame& f, double x, double rimY, double w, double h, Rgb paint,
               const char* things) {
    cairo_t* cr = p.cr();
    p.shadow(x + w / 2, rimY + h, w * 0.6, 26, 0.45);
    cairo_move_to(cr, x + 10, rimY);
    cairo_line_to(cr, x + 30, rimY - h * 0.8);
    cairo_line_to(cr, x + w - 30, rimY - h * 0.8);
    cairo_line_to(cr, x + w - 10, rimY);
    cairo_close_path(cr);
    p.colour(shade(paint, 0.6));
    cairo_fill(cr);
    p.colour(hex(0x2A1A14));
    cairo_rectangle(cr, x, rimY, w, 24);
    cairo_fill(cr);
    p.verticalGradient(x, rimY + 20, w, h - 20, paint, shade(paint, 0.7));
    p.colour(hex(0xF4E8C8), 0.8);
    for (double sx = x + 60; sx < x + w - 40; sx += 110) {
        // Painted stars along the front.
        for (int k = 0; k < 5; ++k) {
            const double a = -M_PI / 2 + k * 4 * M_PI / 5;
            const double px = sx + std::cos(a) * 22, py = rimY + h * 0.55 + std::sin(a) * 22;
            if (k == 0) {
                cairo_move_to(cr, px, py);
            } else {
                cairo_line_to(cr, px, py);
            }
        }
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    board(p, x - 8, x + w + 8, rimY - 6, shade(paint, 0.8), 10);
    f.stands.push_back({x + 20, x + w - 20, rimY - 4, Support::Table, things});
}

/// A rail of hooks along y from x0 to x1.
void hookRail(Painter& p, double x0, double x1, double y, double step, Rgb wood) {
    p.verticalGradient(x0, y - 20, x1 - x0, 22, shade(wood, 1.1), shade(wood, 0.8));
    for (double x = x0 + step / 2; x < x1; x += step) p.hook(x, y + 40, hex(0x8A8A90));
}

// What stands about a child's bedroom on Christmas Eve besides the things on the list.
// clang-format off
const char* kBedroomShelves = "📚📕📗📘🧩🎲🧶🪁🎨🚂🤖🎠🦆🚗🪴🕰💡🖼🧺🧤🔔🏮🃏🥁🎺🛼⚽🪃🐻🦄🐴⏰🪞🚀🏀🧁🥛🍪";
// What is put away in a toy chest.
const char* kToyChest = "🧩🎲🪁🚂🤖🦆🚗🥁🎺🛼⚽🏀🪃🐻🦄🐴🚀🃏🧶";
// clang-format on

/// A bed seen from its foot: the headboard against the wall with a shelf along its top, the
/// quilt, the pillows; returns the quilt's top line.
double bedWithHeadboard(Painter& p, SceneFrame& f, double x0, double x1, double floorY) {
    cairo_t* cr = p.cr();
    const double headTop = 640, quilt = 930;
    p.shadow((x0 + x1) / 2, floorY + 40, (x1 - x0) * 0.6, 30, 0.45);
    p.verticalGradient(x0, headTop, x1 - x0, floorY - headTop, hex(0x7A4A8A), hex(0x4A2A5A));
    deepShelf(p, f, x0 - 20, x1 + 20, headTop, kLightWood, kBedroomShelves);
    p.colour(hex(0xF4F1FF));
    p.roundRect(x0 + 60, quilt - 150, 260, 110, 44);
    cairo_fill(cr);
    p.roundRect(x1 - 320, quilt - 150, 260, 110, 44);
    cairo_fill(cr);
    p.verticalGradient(x0 - 30, quilt, x1 - x0 + 60, floorY + 60 - quilt, hex(0x5A7FD0),
                       hex(0x3A5AA8));
    p.colour(hex(0xFFE7A8), 0.5);
    for (double yy = quilt + 50; yy < floorY + 40; yy += 90) {
        for (double xx = x0; xx < x1; xx += 120) {
            cairo_rectangle(cr, xx, yy, 50, 4);
        }
    }
    cairo_fill(cr);
    p.verticalGradient(x0 - 40, floorY + 60, x1 - x0 + 80, 60, kWood, kDarkWood);
    return quilt;
}

}  // namespace

SceneFrame paintChildsBedroom(Painter& p) {
    SceneFrame f;
    cairo_t* cr = p.cr();
    const double floorY = 1100;
    p.wall(0, floorY, hex(0x3A4A8A), WallPattern::Dots, hex(0xFFE7A8));
    p.floor(floorY, FloorKind::Carpet, hex(0x6A5AA0), hex(0xFFFFFF));
    // The window on the left with its seat, the snowy night and the moon beyond.
    p.window(330, 210, 400, 500, hex(0xF4EBD9), hex(0x6B3F8E), true);
    p.glow(530, 460, 320, hex(0xBFD4FF), 0.15);
    p.verticalGradient(300, 780, 500, floorY - 780, hex(0x8A5AA0), hex(0x5A3A70));
    deepShelf(p, f, 290, 810, 760, hex(0xF4EBD9), kBedroomShelves);
    // The bed against the wall, its headboard shelf, the quilt a stand of its own.
    const double quilt = bedWithHeadboard(p, f, 880, 1560, floorY);
    f.stands.push_back({960, 1480, quilt + 20, Support::Table, kBedroomShelves, 1.4});
    // The fireplace with its mantel and the rail of hooks for the stockings under it.
    p.frame(1700, 210, 320, 220, hex(0xD9A43A));
    p.fireplace(1640, floorY + 20, 440, 440, hex(0xB8A48E));
    deepShelf(p, f, 1610, 2110, 620, kDarkWood, kBedroomShelves);
    for (double x = 1680; x < 2080; x += 110) p.hook(x, 690, hex(0xD9C27A));
    // The dresser on the right under two shelves.
    shelfBay(p, f, 2190, 2540, 240, 640, {380, 560}, kLightWood, hex(0x2A3466), kBedroomShelves);
    drawers(p, f, 2170, 780, 390, floorY + 30, kLightWood, kBedroomShelves);
    // The toy chest open at the foot of the bed, in front.
    openChest(p, f, 1060, 1220, 520, 230, hex(0xC23A3A), kToyChest);
    // A curtain at the left edge, the bedpost at the right, a garland across the top.
    p.curtainDrape(0, 0, 260, p.height(), hex(0x6B3F8E));
    timber(p, 2600, 0, 200, p.height(), kDarkWood);
    p.garland(0, p.width(), 40, 60);
    p.colour(hex(0xFFE7A8), 0.12);
    cairo_arc(cr, 1860, 900, 280, 0, 2 * M_PI);
    cairo_fill(cr);
    f.decoyTop = 220;
    f.decoyBottom = 1300;
    f.ambient = 0.8;
    f.floorClutter = false;
    f.floorShare = 0;
    return f;
}

namespace {

// What a cookie kitchen's dresser, worktop, mantel and sill carry besides the list.
// clang-format off
const char* kKitchenThings = "🍎🍊🍋🥕🧅🫙🧀🍞🥖🍴🍐🥐🥨🧄🥔🌾🥫🔪☕🍩🎂🍫🥜🍏🍌🫐🍑🧃🕯🪴🧺🍵🥯🧇🥞";
// clang-format on

/// The dresser of plates: a rack of plates standing at the back of two boards, a cupboard
/// below with its top at topY a stand.
void plateDresser(Painter& p, SceneFrame& f, double x0, double x1, double top, double topY,
                  double floorY) {
    cairo_t* cr = p.cr();
    const Rgb paint = hex(0x6FA88A);
    p.verticalGradient(x0, top, x1 - x0, topY - 20 - top, shade(paint, 0.7), shade(paint, 0.55));
    const Rgb plates[] = {hex(0xF4F4F4), hex(0x9CC8E8), hex(0xE86A6A), hex(0xF4E0A0)};
    int k = 0;
    for (const double y : {420.0, 620.0}) {
        for (double x = x0 + 60; x < x1 - 40; x += 95) {
            p.colour(shade(plates[k % 4], 0.8));
            cairo_arc(cr, x, y - 60, 44, 0, 2 * M_PI);
            cairo_fill(cr);
            p.colour(plates[k % 4]);
            cairo_arc(cr, x, y - 60, 30, 0, 2 * M_PI);
            cairo_fill(cr);
            ++k;
        }
        deepShelf(p, f, x0, x1, y, shade(paint, 1.1), kKitchenThings);
    }
    p.verticalGradient(x0 - 20, top - 36, x1 - x0 + 40, 40, shade(paint, 1.15), shade(paint, 0.85));
    p.verticalGradient(x0, topY, x1 - x0, floorY + 20 - topY, paint, shade(paint, 0.7));
    p.colour(shade(paint, 0.5), 0.7);
    cairo_set_line_width(cr, 5);
    for (double x = x0 + 20; x < x1 - 40; x += (x1 - x0) / 2) {
        p.roundRect(x, topY + 50, (x1 - x0) / 2 - 40, floorY - topY - 80, 10);
        cairo_stroke(cr);
    }
    deepShelf(p, f, x0 - 16, x1 + 16, topY, shade(paint, 1.1), kKitchenThings, Support::Table);
}

/// The range: black iron, the oven's glow, a hood and a mantel shelf over it.
void range(Painter& p, SceneFrame& f, double x0, double x1, double topY, double floorY) {
    cairo_t* cr = p.cr();
    p.verticalGradient(x0 - 40, 260, x1 - x0 + 80, topY - 260, hex(0xB85A3A), hex(0x8A3A2A));
    deepShelf(p, f, x0 - 70, x1 + 70, 420, kDarkWood, kKitchenThings);
    p.colour(hex(0x2A2A30));
    p.roundRect(x0, topY, x1 - x0, floorY + 20 - topY, 14);
    cairo_fill(cr);
    p.colour(hex(0xFF9A3A), 0.8);
    p.roundRect(x0 + 50, topY + 90, x1 - x0 - 100, 140, 10);
    cairo_fill(cr);
    p.glow((x0 + x1) / 2, topY + 160, 220, hex(0xFFB060), 0.25);
    p.colour(hex(0xB8B8C0));
    cairo_rectangle(cr, x0 + 30, topY + 260, x1 - x0 - 60, 10);
    cairo_fill(cr);
}

}  // namespace

SceneFrame paintCookieKitchen(Painter& p) {
    SceneFrame f;
    const double floorY = 1120;
    p.wall(0, floorY, hex(0xF4EFE4), WallPattern::Tiles, hex(0x9CC8E8));
    p.floor(floorY, FloorKind::Checker, hex(0xF4EBD9), hex(0xC23A3A));
    // The dresser of plates on the left.
    plateDresser(p, f, 140, 840, 200, 855, floorY);
    // The long worktop along the back wall, jars at its back.
    p.counter(880, 900, 1780, 240, hex(0x6FA88A), hex(0xE8E0D0));
    f.stands.push_back({900, 1240, 890, Support::Table, kKitchenThings});
    f.stands.push_back({1700, 2620, 890, Support::Table, kKitchenThings});
    // The range in the middle of the worktop, its mantel shelf above.
    range(p, f, 1280, 1660, 820, floorY);
    // The window over the worktop's right end, its sill deep enough for things.
    p.window(1900, 220, 520, 500, hex(0xF4F4F4), hex(0xE86A6A), false);
    deepShelf(p, f, 1860, 2460, 745, hex(0xF4F4F4), kKitchenThings);
    // A rail of hooks over the worktop's left for what hangs.
    hookRail(p, 920, 1240, 540, 90, kWood);
    // The baking table in front, seen from just above its top.
    cairo_t* cr = p.cr();
    p.colour(kDarkWood);
    for (const double x : {560.0, 1380.0, 2200.0}) cairo_rectangle(cr, x, 1240, 30, 300);
    cairo_fill(cr);
    deepShelf(p, f, 480, 2300, 1210, kLightWood, kKitchenThings, Support::Table);
    p.colour(hex(0xFFFFFF), 0.5);
    cairo_arc(cr, 900, 1240, 70, 0, 2 * M_PI);  // a dusting of flour
    cairo_fill(cr);
    // A tall cupboard at the right edge, a beam across the top.
    timber(p, 2680, 0, 120, p.height(), hex(0x4E8A6A));
    timber(p, 0, 0, p.width(), 50, kDarkWood);
    for (const double x : {1000.0, 2150.0}) p.hangingLamp(x, 50, 80, hex(0xE86A6A));
    f.decoyTop = 200;
    f.decoyBottom = 1300;
    f.floorClutter = false;
    f.floorShare = 0;
    return f;
}

namespace {

// What a toy workshop's shelves, bench and tables carry besides the things on the list.
// clang-format off
const char* kWorkshopShelves = "📦🪵🧶🎈🚗🚀🛼⚽🏀🎳🎯🦆🐴🦄🐻🚒🚜🏎⛵🪕🎺🥏🫙🧰🕯☕";
const char* kWorkbenchThings = "🪛🖌🖍✂📏🧵📐🔩⚙🧲🪝💡🧰🪵🫙☕🍎🚗🦆";
// clang-format on

/// A pegboard of tools from (x0, y0) to (x1, y1): holes in rows, a few tools on their pegs,
/// a ledge along its foot for what is laid there.
void pegboard(Painter& p, SceneFrame& f, double x0, double y0, double x1, double y1) {
    cairo_t* cr = p.cr();
    p.verticalGradient(x0, y0, x1 - x0, y1 - y0, hex(0xD8B888), hex(0xC0A070));
    p.colour(hex(0x6A4A2A), 0.6);
    for (double y = y0 + 30; y < y1 - 10; y += 40) {
        for (double x = x0 + 30; x < x1 - 10; x += 40) {
            cairo_arc(cr, x, y, 4, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    }
    // Painted outlines where each tool goes back, some of them empty.
    p.colour(hex(0x5A3A22), 0.35);
    cairo_set_line_width(cr, 6);
    for (double x = x0 + 120; x < x1 - 80; x += 210) {
        cairo_rectangle(cr, x, y0 + 70, 26, 160);
        cairo_rectangle(cr, x - 30, y0 + 60, 86, 30);
    }
    cairo_stroke(cr);
    for (double x = x0 + 90; x < x1 - 40; x += 140) p.hook(x, y0 + 300, hex(0x8A8A90));
    board(p, x0 - 10, x1 + 10, y1, kDarkWood, 20);
    f.stands.push_back({x0 + 10, x1 - 10, y1, Support::Shelf, kWorkbenchThings});
    timber(p, x0 - 30, y0 - 20, x1 - x0 + 60, 24, kDarkWood);
}

/// A sled up on trestles, one runner off: its seat slats at seatY carry what is being fitted.
void sledOnTrestles(Painter& p, SceneFrame& f, double x0, double x1, double seatY, double floorY) {
    cairo_t* cr = p.cr();
    p.colour(kDarkWood);
    for (const double x : {x0 + 60, x1 - 90}) {
        cairo_move_to(cr, x, seatY + 60);
        cairo_line_to(cr, x - 50, floorY + 300);
        cairo_line_to(cr, x - 20, floorY + 300);
        cairo_line_to(cr, x + 30, seatY + 60);
        cairo_close_path(cr);
        cairo_move_to(cr, x + 30, seatY + 60);
        cairo_line_to(cr, x + 80, floorY + 300);
        cairo_line_to(cr, x + 110, floorY + 300);
        cairo_line_to(cr, x + 60, seatY + 60);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    // The runner still on, curling up at the front.
    p.colour(hex(0xC23A3A));
    cairo_set_line_width(cr, 18);
    cairo_move_to(cr, x0 + 20, seatY + 90);
    cairo_line_to(cr, x1 - 80, seatY + 90);
    cairo_curve_to(cr, x1, seatY + 90, x1 + 20, seatY - 20, x1 - 40, seatY - 40);
    cairo_stroke(cr);
    // The seat's slats, one missing, a new one lying across.
    for (int s = 0; s < 4; ++s) {
        if (s == 2) continue;
        p.verticalGradient(x0, seatY + s * 14, x1 - x0 - 60, 12, hex(0xE08A5A), hex(0xB8603A));
    }
    p.verticalGradient(x0 + 80, seatY - 16, x1 - x0 - 220, 14, hex(0xF0C890), hex(0xD0A060));
    f.stands.push_back({x0 + 20, x1 - 100, seatY - 6, Support::Table, kWorkbenchThings, 1.6});
}

/// The paint table: a cloth over it, pots of paint in a row and a jar of brushes.
void paintTable(Painter& p, SceneFrame& f, double x0, double x1, double topY) {
    cairo_t* cr = p.cr();
    p.colour(kDarkWood);
    for (const double x : {x0 + 40, x1 - 70}) cairo_rectangle(cr, x, topY + 40, 30, 360);
    cairo_fill(cr);
    p.verticalGradient(x0, topY + 30, x1 - x0, 90, hex(0xE8E0D0), hex(0xB8B0A0));
    const Rgb splash[] = {hex(0xC23A3A), hex(0x3A6FBF), hex(0xE8C462), hex(0x2E6B4E)};
    for (int k = 0; k < 12; ++k) {
        p.colour(splash[k % 4], 0.6);
        cairo_arc(cr, x0 + 30 + p.rng().range(0, x1 - x0 - 60), topY + 60 + p.rng().range(0, 50),
                  p.rng().range(5, 14), 0, 2 * M_PI);
        cairo_fill(cr);
    }
    deepShelf(p, f, x0, x1, topY, kLightWood, kWorkbenchThings, Support::Table);
}

}  // namespace

SceneFrame paintToyWorkshop(Painter& p) {
    SceneFrame f;
    cairo_t* cr = p.cr();
    const double floorY = 1060;
    p.wall(0, floorY, hex(0xC89A64), WallPattern::Planks, hex(0x6A4424));
    p.floor(floorY, FloorKind::Planks, hex(0x8A5A34), {});
    // Shelves of toys in progress on the left, the pegboard over the bench, a window, more
    // shelves on the right.
    shelfBay(p, f, 170, 700, 200, floorY, {340, 560, 780, 980}, kLightWood, hex(0x7A4A2A),
             kWorkshopShelves);
    pegboard(p, f, 860, 230, 1620, 700);
    p.window(1700, 240, 340, 380, hex(0x6A4424), hex(0xC23A3A), false);
    deepShelf(p, f, 1670, 2080, 660, kWood, kWorkshopShelves);
    shelfBay(p, f, 2180, 2540, 200, floorY, {360, 580, 800}, kLightWood, hex(0x7A4A2A),
             kWorkshopShelves);
    // The long workbench across the back, its vice at the right end, shavings under it.
    p.colour(kDarkWood);
    for (const double x : {800.0, 1480.0, 2160.0}) cairo_rectangle(cr, x, 930, 40, floorY - 900);
    cairo_fill(cr);
    deepShelf(p, f, 760, 2240, 900, kLightWood, kWorkbenchThings, Support::Table);
    p.colour(hex(0x6A6A78));
    cairo_rectangle(cr, 2120, 850, 90, 60);
    cairo_fill(cr);
    for (int i = 0; i < 18; ++i) {
        p.colour(hex(0xE8C28A), 0.9);
        cairo_set_line_width(cr, 4);
        const double sx = 820 + p.rng().range(0, 1380), sy = floorY + p.rng().range(0, 60);
        cairo_arc(cr, sx, sy, p.rng().range(6, 14), 0, M_PI * 1.5);
        cairo_stroke(cr);
    }
    // The paint table in front on the left, the sled being mended on the right.
    paintTable(p, f, 300, 1100, 1190);
    sledOnTrestles(p, f, 1620, 2460, 1180, floorY);
    // A beam across the top with lamps, a post at each edge.
    p.beams(130, kDarkWood, 6);
    for (const double x : {900.0, 1900.0}) p.hangingLamp(x, 130, 90, hex(0x2E6B4E));
    timber(p, 0, 0, 110, p.height(), kDarkWood);
    timber(p, 2700, 0, 110, p.height(), kDarkWood);
    f.decoyTop = 240;
    f.decoyBottom = 1300;
    f.floorClutter = false;
    f.floorShare = 0;
    return f;
}

}  // namespace frostlark::scenes
