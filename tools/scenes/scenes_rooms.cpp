// The rooms of a house and the back rooms of a shop, each from a camera of its own: the attic
// from its corner under the roof, the toy shop from behind its counter, the living room over
// its low table, the post office over its counter, the wrapping room over its worktable.
// Depends on scenes_rooms.hpp and cairo for the shapes only these rooms need.
#include "scenes_rooms.hpp"

#include <cmath>
#include <vector>

namespace frostlark::scenes {

namespace {

const Rgb kWood = hex(0x8A5A34);
const Rgb kDarkWood = hex(0x5A3A22);
const Rgb kLightWood = hex(0xC28A52);

/// A board seen from a little above: its top face from y (what stands on it rests there) and
/// its front edge below, with a shadow under it.
void board(Painter& p, double x0, double x1, double y, Rgb wood, double depth = 16) {
    p.shadow((x0 + x1) / 2, y + depth + 22, (x1 - x0) * 0.5, 12, 0.3);
    p.verticalGradient(x0, y - 4, x1 - x0, depth + 4, shade(wood, 1.12), shade(wood, 1.0));
    p.verticalGradient(x0, y + depth, x1 - x0, 14, shade(wood, 0.7), shade(wood, 0.55));
}

/// A post or beam painted as a squared timber, lit from the left.
void timber(Painter& p, double x, double y, double w, double h, Rgb wood) {
    cairo_t* cr = p.cr();
    p.colour(shade(wood, 0.8));
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    p.colour(shade(wood, 1.1));
    cairo_rectangle(cr, x, y, w * 0.3, h);
    cairo_fill(cr);
    p.colour(shade(wood, 0.55), 0.6);
    cairo_set_line_width(cr, 3);
    for (double yy = y + 40; yy < y + h; yy += 130) {
        cairo_move_to(cr, x + w * 0.4, yy);
        cairo_curve_to(cr, x + w * 0.6, yy + 30, x + w * 0.5, yy + 60, x + w * 0.8, yy + 90);
    }
    cairo_stroke(cr);
}

/// The underside of a roof falling from (xTop, 0) at the ridge to (0, yLow) at the eaves: boards
/// between rafters that run down the slope, a purlin across them.
void roofUnderside(Painter& p, double xTop, double yLow, Rgb c) {
    cairo_t* cr = p.cr();
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, xTop, 0);
    cairo_line_to(cr, 0, yLow);
    cairo_close_path(cr);
    p.colour(shade(c, 0.62));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // Boards along the slope, a seam every so often.
    p.colour(shade(c, 0.5), 0.7);
    cairo_set_line_width(cr, 3);
    for (double t = 0.08; t < 1; t += 0.07) {
        cairo_move_to(cr, xTop * t, 0);
        cairo_line_to(cr, 0, yLow * t);
    }
    cairo_stroke(cr);
    // Rafters down the slope, nearer ones wider.
    const double len = std::hypot(xTop, yLow);
    const double ux = -xTop / len, uy = yLow / len;  // down the slope
    for (int k = 0; k < 6; ++k) {
        const double s = 0.12 + k * 0.17;  // where along the ridge line it starts
        const double sx = xTop * s, w = 34 + k * 6;
        cairo_move_to(cr, sx, 0);
        cairo_line_to(cr, sx + w, 0);
        cairo_line_to(cr, sx + w + ux * 2400, uy * 2400);
        cairo_line_to(cr, sx + ux * 2400, uy * 2400);
        cairo_close_path(cr);
        p.colour(shade(kDarkWood, 0.9));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // The edge where the slope meets the gable wall.
    p.colour(shade(kDarkWood, 0.7));
    cairo_set_line_width(cr, 26);
    cairo_move_to(cr, xTop, 0);
    cairo_line_to(cr, 0, yLow);
    cairo_stroke(cr);
}

/// A chest of drawers with its top at topY and the second drawer pulled out; returns the rim
/// line of the open drawer.
double chestOfDrawers(Painter& p, double x, double topY, double w, double baseY, Rgb wood) {
    cairo_t* cr = p.cr();
    p.shadow(x + w / 2, baseY, w * 0.6, 22, 0.4);
    p.verticalGradient(x, topY + 10, w, baseY - topY - 10, shade(wood, 1.0), shade(wood, 0.72));
    const int drawers = 4;
    const double dh = (baseY - topY - 40) / drawers;
    double open = topY;
    for (int d = 0; d < drawers; ++d) {
        const double dy = topY + 24 + d * dh;
        if (d == 1) {
            // Pulled out towards us: a dark inside, its front lower and wider.
            p.colour(hex(0x2A1A10));
            cairo_rectangle(cr, x + 16, dy, w - 32, dh - 10);
            cairo_fill(cr);
            open = dy + 40;
            p.verticalGradient(x - 10, open, w + 20, dh - 6, shade(wood, 1.1), shade(wood, 0.8));
            p.colour(hex(0xE8C462));
            cairo_arc(cr, x + w / 2, open + dh / 2, 9, 0, 2 * M_PI);
            cairo_fill(cr);
            continue;
        }
        p.colour(shade(wood, 0.55), 0.7);
        cairo_set_line_width(cr, 5);
        p.roundRect(x + 16, dy, w - 32, dh - 10, 8);
        cairo_stroke(cr);
        p.colour(hex(0xE8C462));
        for (const double hx : {x + w * 0.3, x + w * 0.7}) {
            cairo_arc(cr, hx, dy + dh / 2 - 5, 8, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    }
    board(p, x - 16, x + w + 16, topY, shade(wood, 1.1), 34);
    return open;
}

/// A travelling trunk open in front of us: its lid thrown back, its rim at rimY.
void openTrunk(Painter& p, double x, double rimY, double w, double h) {
    cairo_t* cr = p.cr();
    p.shadow(x + w / 2, rimY + h, w * 0.6, 26, 0.45);
    // The lid behind, tilted back, its inside lined.
    cairo_move_to(cr, x + 10, rimY);
    cairo_line_to(cr, x + 40, rimY - h * 0.9);
    cairo_line_to(cr, x + w - 40, rimY - h * 0.9);
    cairo_line_to(cr, x + w - 10, rimY);
    cairo_close_path(cr);
    p.colour(hex(0x7A2E2E));
    cairo_fill(cr);
    p.colour(hex(0xB8A060));
    cairo_set_line_width(cr, 10);
    cairo_move_to(cr, x + 40, rimY - h * 0.9);
    cairo_line_to(cr, x + w - 40, rimY - h * 0.9);
    cairo_stroke(cr);
    // The dark inside and the front.
    p.colour(hex(0x2A1A14));
    cairo_rectangle(cr, x, rimY, w, 24);
    cairo_fill(cr);
    p.verticalGradient(x, rimY + 20, w, h - 20, hex(0x5A7A9A), hex(0x3A5270));
    p.colour(hex(0xB8A060));
    for (const double bx : {x + 40.0, x + w - 70}) {
        cairo_rectangle(cr, bx, rimY + 20, 30, h - 20);
    }
    cairo_rectangle(cr, x, rimY + h * 0.55, w, 16);
    cairo_fill(cr);
    p.colour(hex(0xD9C27A));
    p.roundRect(x + w / 2 - 26, rimY + 28, 52, 56, 8);
    cairo_fill(cr);
    board(p, x - 8, x + w + 8, rimY - 6, hex(0x6A3A2A), 10);
}

/// The stair coming up through the floor at the hatch: its top steps and a handrail.
void stairHatch(Painter& p, double x, double floorY, double w) {
    cairo_t* cr = p.cr();
    p.colour(hex(0x1E140E));
    cairo_move_to(cr, x, floorY + 20);
    cairo_line_to(cr, x + w, floorY + 20);
    cairo_line_to(cr, x + w + 120, p.height());
    cairo_line_to(cr, x - 120, p.height());
    cairo_close_path(cr);
    cairo_fill(cr);
    for (int s = 0; s < 4; ++s) {
        const double y = floorY + 70 + s * 110, grow = s * 30;
        p.verticalGradient(x - grow, y, w + 2 * grow, 26, kLightWood, kWood);
    }
    // The handrail on its posts.
    p.colour(kDarkWood);
    cairo_set_line_width(cr, 16);
    cairo_move_to(cr, x + w + 10, floorY - 120);
    cairo_line_to(cr, x + w + 130, p.height());
    cairo_stroke(cr);
    timber(p, x + w - 6, floorY - 160, 34, 200, kWood);
}

/// Cobwebs in a corner at (cx, cy), spread over `r` in the quarter that opens towards `a0`.
void cobweb(Painter& p, double cx, double cy, double r, double a0) {
    cairo_t* cr = p.cr();
    p.colour({1, 1, 1}, 0.35);
    cairo_set_line_width(cr, 2);
    for (int k = 0; k <= 6; ++k) {
        const double a = a0 + k * (M_PI / 2) / 6;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
    }
    for (double rr = r * 0.25; rr < r; rr += r * 0.22) {
        cairo_arc(cr, cx, cy, rr, a0, a0 + M_PI / 2);
        cairo_new_sub_path(cr);
    }
    cairo_stroke(cr);
}

/// A deep shelf board, with a back row of things at y and a front row before it.
void deepShelf(Painter& p, SceneFrame& f, double x0, double x1, double y, Rgb wood,
               const char* things, Support kind = Support::Shelf) {
    board(p, x0, x1, y, wood, 34);
    f.stands.push_back({x0 + 10, x1 - 10, y, kind, things});
    f.stands.push_back({x0 + 10, x1 - 10, y + 22, kind, things});
}

}  // namespace

// What the attic's boards carry: everything put away up here.
const char* kAtticShelves =
    "📚📕📗📘📒🗃🪔🏮🎨🖌🗺📜🎒👜💼👢👒🎁🎲🧩🥁🎺🪕📻📷⌛"
    "🧭"
    "🔦"
    "🏺"
    "🫖"
    "☕"
    "⏰"
    "🔔"
    "🪣"
    "🧺"
    "🐭";
// What lies in drawers and trunks: clothes and sewing.
const char* kAtticLinen = "🧣🧤🧦🧥🧵🪡🧷🎀📜👒👜📕🧺🎁";

SceneFrame paintAttic(Painter& p) {
    SceneFrame f;
    cairo_t* cr = p.cr();
    const Rgb wall = hex(0x9A7A5A);
    const double floorY = 1100;
    // The gable wall ahead, the roof coming down over the left, the floor boards running away.
    p.wall(0, floorY, wall, WallPattern::Planks, hex(0x5A3A22));
    p.floor(floorY, FloorKind::Planks, hex(0x8A6A4A), {});
    roofUnderside(p, 1900, 1150, wall);
    // Daylight from the round gable window, falling across the boards.
    p.glow(1960, 420, 520, hex(0xFFF0D0), 0.25);
    cairo_move_to(cr, 1860, 480);
    cairo_line_to(cr, 2060, 480);
    cairo_line_to(cr, 1700, 1500);
    cairo_line_to(cr, 1150, 1500);
    cairo_close_path(cr);
    p.colour(hex(0xFFF4D8), 0.1);
    cairo_fill(cr);
    // The round window, a shelf on brackets under it.
    p.glow(1960, 400, 220, hex(0xFFFFFF), 0.3);
    p.colour(kDarkWood);
    cairo_arc(cr, 1960, 400, 150, 0, 2 * M_PI);
    cairo_fill(cr);
    p.verticalGradient(1830, 270, 260, 260, hex(0xB8D4F0), hex(0xE8F0FA));
    p.colour(kDarkWood);
    cairo_set_line_width(cr, 16);
    cairo_move_to(cr, 1960, 262);
    cairo_line_to(cr, 1960, 538);
    cairo_move_to(cr, 1822, 400);
    cairo_line_to(cr, 2098, 400);
    cairo_stroke(cr);
    p.colour(kDarkWood);
    cairo_set_line_width(cr, 34);
    cairo_arc(cr, 1960, 400, 140, 0, 2 * M_PI);
    cairo_stroke(cr);
    deepShelf(p, f, 1760, 2160, 590, kWood, kAtticShelves);

    // Shelves fitted under the slope on the left, shorter the higher they are.
    deepShelf(p, f, 430, 830, 520, kLightWood, kAtticShelves);
    deepShelf(p, f, 430, 1060, 790, kLightWood, kAtticShelves);
    // The knee wall under them.
    p.verticalGradient(0, 960, 1100, 140, shade(wall, 0.75), shade(wall, 0.6));
    board(p, 0, 1100, 950, kDarkWood, 10);
    f.stands.push_back({130, 1090, 950, Support::Shelf, kAtticShelves, 3.0});

    // A long shelf on the gable wall between the slope and the window.
    deepShelf(p, f, 1230, 1680, 430, kLightWood, kAtticShelves);

    // The chest of drawers, a frame leaning on its top.
    p.frame(1240, 560, 200, 170, hex(0xB8A060));
    const double drawer = chestOfDrawers(p, 1130, 760, 460, floorY + 40, kWood);
    f.stands.push_back({1130, 1590, 760, Support::Table, kAtticShelves});
    f.stands.push_back({1130, 1590, 782, Support::Table, kAtticShelves});
    f.stands.push_back({1140, 1580, drawer, Support::Shelf, kAtticLinen});

    // The shelf unit on the right, its side as the room's right edge.
    const double ux0 = 2230, ux1 = 2560;
    p.verticalGradient(ux0, 200, ux1 - ux0, floorY - 160, hex(0x4A3020), hex(0x3A2418));
    const double shelves[] = {360, 580, 800, 1000};
    for (int s = 0; s < 4; ++s) {
        deepShelf(p, f, ux0, ux1, shelves[s], kWood, kAtticShelves);
    }
    board(p, ux0, ux1, 200, kDarkWood);
    f.stands.push_back({ux0 + 10, std::min(ux1, 2370.0), 200, Support::Shelf, kAtticShelves});
    timber(p, ux1, 120, 120, floorY + 60, kDarkWood);
    timber(p, ux0 - 40, 200, 40, floorY - 100, kWood);

    // A collar beam across the top, with hooks for what hangs up here.
    timber(p, 0, 110, p.width(), 70, kDarkWood);
    p.verticalGradient(0, 100, p.width(), 22, shade(kDarkWood, 1.2), kDarkWood);
    for (double x = 560; x < 2300; x += 230) p.hook(x, 230, hex(0x8A8A90));

    // The stair hatch in the floor on the left and the post beside it, in front.
    stairHatch(p, 520, floorY, 300);
    // Crates stacked by the hatch, boards laid over them.
    p.crate(130, 1300, 360, 170, kLightWood);
    p.crate(180, 1135, 250, 150, kWood);
    board(p, 130, 490, 1130, kWood, 12);
    board(p, 170, 440, 985, kLightWood, 12);
    f.stands.push_back({140, 480, 1130, Support::Table, kAtticShelves});
    f.stands.push_back({180, 430, 985, Support::Table, kAtticShelves});
    // The trunk open in front on the right.
    openTrunk(p, 1700, 1190, 470, 240);
    f.stands.push_back({1710, 2160, 1184, Support::Table, kAtticLinen});
    timber(p, 0, 0, 120, p.height(), kDarkWood);

    cobweb(p, 120, 180, 240, 0);
    cobweb(p, ux0 - 40, 180, 180, M_PI / 2);
    p.hangingLamp(900, 180, 60, hex(0x5A5A66));
    f.decoyTop = 220;
    f.decoyBottom = 1300;
    f.ambient = 0.9;
    f.floorClutter = false;
    return f;
}

namespace {

// What a toy shop's shelves and counter carry besides the toys on the list.
const char* kToyShelves =
    "📦🖍✏📏✂🪅🧵🖌🍭🍬🍫🎊🃏🎴🪇🎷🎸🪕🎻🪘🦖🦕🐻🦄🐴🏎🚓🚒🚜🚁⛵"
    "🚲"
    "🛹"
    "🥏"
    "🏐"
    "🏈"
    "⚾"
    "🎾"
    "👑"
    "📚"
    "📕";

/// The snowy street seen through a shop's bay window from x0 to x1, its sill at sillY.
void shopWindow(Painter& p, double x0, double y0, double x1, double sillY, bool lettering = true) {
    cairo_t* cr = p.cr();
    p.verticalGradient(x0, y0, x1 - x0, sillY - y0, hex(0x8FB8E8), hex(0xE4EEFA));
    cairo_save(cr);
    cairo_rectangle(cr, x0, y0, x1 - x0, sillY - y0);
    cairo_clip(cr);
    p.house(x0 - 40, sillY - 40, 300, 260, hex(0xC8704A), hex(0x5A3A3A), false);
    p.house(x0 + 300, sillY - 60, 260, 300, hex(0x6A8AB0), hex(0x3A3A4A), false);
    p.snowGround(sillY - 70, hex(0xF4F8FF));
    p.lampPost(x1 - 80, sillY - 40, 300);
    for (int k = 0; k < 60; ++k) {
        p.colour(hex(0xFFFFFF), 0.8);
        cairo_arc(cr, p.rng().range(x0, x1), p.rng().range(y0, sillY), p.rng().range(2, 5), 0,
                  2 * M_PI);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // Glazing bars and the frame.
    p.colour(hex(0xF4F1E8));
    const double w = x1 - x0;
    for (int k = 0; k <= 3; ++k) cairo_rectangle(cr, x0 + k * w / 3 - 9, y0, 18, sillY - y0);
    cairo_rectangle(cr, x0, y0 + (sillY - y0) * 0.3, w, 14);
    cairo_fill(cr);
    p.colour(hex(0x2E4E8E));
    cairo_set_line_width(cr, 26);
    cairo_rectangle(cr, x0 - 13, y0 - 13, w + 26, sillY - y0 + 13);
    cairo_stroke(cr);
    if (!lettering) return;
    // Lettering on the glass, seen from inside.
    p.colour(hex(0xD9A43A), 0.7);
    cairo_set_line_width(cr, 8);
    cairo_arc(cr, (x0 + x1) / 2, y0 + (sillY - y0) * 0.16, 70, M_PI * 1.1, M_PI * 1.9);
    cairo_stroke(cr);
}

/// A bay of shelves from x0 to x1 standing on the floor, its boards at `boards`.
void shelfBay(Painter& p, SceneFrame& f, double x0, double x1, double top, double floorY,
              const std::vector<double>& boards, Rgb wood, const char* things = kToyShelves) {
    p.verticalGradient(x0, top, x1 - x0, floorY - top, hex(0x7A4A3A), hex(0x5A3428));
    for (const double y : boards) deepShelf(p, f, x0, x1, y, wood, things);
    p.verticalGradient(x0 - 30, top - 40, x1 - x0 + 60, 44, shade(wood, 1.15), shade(wood, 0.85));
    timber(p, x0 - 30, top, 30, floorY - top + 20, wood);
    timber(p, x1, top, 30, floorY - top + 20, wood);
}

/// The shop door ajar on the right, with its bell, the street's light through its glass.
void shopDoor(Painter& p, double x, double y, double w, double floorY) {
    cairo_t* cr = p.cr();
    p.verticalGradient(x, y, w, floorY - y, hex(0x2A5A3A), hex(0x1E4028));
    p.verticalGradient(x + 40, y + 40, w - 80, (floorY - y) * 0.4, hex(0xBCD4F0), hex(0xE8F0FA));
    p.colour(hex(0x1E4028));
    cairo_rectangle(cr, x + w / 2 - 8, y + 40, 16, (floorY - y) * 0.4);
    cairo_fill(cr);
    p.colour(shade(hex(0x2A5A3A), 0.7), 0.8);
    cairo_set_line_width(cr, 6);
    p.roundRect(x + 40, y + (floorY - y) * 0.5 + 20, w - 80, (floorY - y) * 0.4, 10);
    cairo_stroke(cr);
    p.colour(hex(0xE8C462));
    cairo_arc(cr, x + 40, y + (floorY - y) * 0.55, 12, 0, 2 * M_PI);
    cairo_fill(cr);
}

/// The shop counter across the front: its front panels, a till at one end, its top at topY.
void shopCounter(Painter& p, SceneFrame& f, double x0, double x1, double topY,
                 const char* things = kToyShelves) {
    cairo_t* cr = p.cr();
    const Rgb wood = hex(0x3A6FBF);
    p.verticalGradient(x0, topY + 30, x1 - x0, p.height() - topY, shade(wood, 1.0),
                       shade(wood, 0.7));
    for (double px = x0 + 30; px + 220 < x1; px += 260) {
        p.colour(shade(wood, 0.6), 0.7);
        cairo_set_line_width(cr, 6);
        p.roundRect(px, topY + 90, 220, p.height() - topY - 60, 14);
        cairo_stroke(cr);
        p.colour(hex(0xF2D478), 0.8);
        cairo_arc(cr, px + 110, topY + 200, 26, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    board(p, x0 - 20, x1 + 20, topY, hex(0xE8D8B8), 34);
    f.stands.push_back({x0, 2120, topY, Support::Table, things});
    f.stands.push_back({x0, 2120, topY + 22, Support::Table, things});
    // The till at the right end.
    const double tx = 2180;
    p.verticalGradient(tx, topY - 150, 260, 150, hex(0xC8A04A), hex(0x8A6A2A));
    p.verticalGradient(tx + 30, topY - 230, 200, 90, hex(0xB8904A), hex(0x7A5A22));
    p.colour(hex(0x2A2A30));
    cairo_rectangle(cr, tx + 60, topY - 215, 140, 50);
    cairo_fill(cr);
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 5; ++c) {
            p.colour(hex(0xF4EBD9));
            cairo_arc(cr, tx + 40 + c * 45, topY - 110 + r * 45, 14, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    }
}

}  // namespace

SceneFrame paintToyShop(Painter& p) {
    SceneFrame f;
    cairo_t* cr = p.cr();
    const double floorY = 1060;
    p.wall(0, floorY, hex(0xF2D478), WallPattern::Stripes, hex(0xE8A23A));
    p.glow(1600, 600, 900, hex(0xFFF4D8), 0.2);
    p.floor(floorY, FloorKind::Planks, hex(0xA0683A), {});
    // The bay window on the left, its deep sill a display of the best toys.
    shopWindow(p, 470, 210, 1000, 740);
    deepShelf(p, f, 440, 1030, 740, hex(0xF4F1E8), kToyShelves);
    p.verticalGradient(440, 790, 590, floorY - 790, hex(0xE8E0D0), hex(0xC8C0B0));
    // A step of the display under the sill, a board over the window, a narrow case beside it.
    deepShelf(p, f, 440, 1030, 960, hex(0xF4F1E8), kToyShelves);
    deepShelf(p, f, 430, 1040, 150, hex(0xE8C28A), kToyShelves);
    p.verticalGradient(160, 260, 250, floorY - 260, hex(0x2E4E8E), hex(0x22386A));
    for (const double y : {380.0, 580.0, 780.0, 980.0}) {
        deepShelf(p, f, 160, 410, y, hex(0xF4F1E8), kToyShelves);
    }
    // Two bays of shelves along the back wall.
    shelfBay(p, f, 1080, 1520, 190, floorY, {300, 530, 761, 960}, hex(0xF4F1E8));
    shelfBay(p, f, 1570, 2100, 190, floorY, {320, 522, 722, 922}, hex(0xF4F1E8));
    // The door on the right, its frame the picture's edge, a shelf unit's side beyond it.
    shopDoor(p, 2190, 240, 330, floorY);
    timber(p, 2150, 200, 40, floorY - 180, hex(0x2E4E8E));
    timber(p, 2520, 200, 40, floorY - 180, hex(0x2E4E8E));
    p.verticalGradient(2140, 170, 430, 40, hex(0x3A5A9A), hex(0x2E4E8E));
    // A rail across the top with hooks for what hangs, and a mobile of stars over the counter.
    p.verticalGradient(0, 120, p.width(), 26, hex(0xE8E0D0), hex(0xB8B0A0));
    for (double x = 520; x < 2300; x += 180) p.hook(x, 176, hex(0x8A8A90));
    p.colour(hex(0x6A6A78));
    cairo_set_line_width(cr, 4);
    cairo_move_to(cr, 760, 146);
    cairo_line_to(cr, 760, 200);
    cairo_move_to(cr, 640, 200);
    cairo_line_to(cr, 880, 200);
    cairo_stroke(cr);
    // The counter across the front, seen from low behind it.
    shopCounter(p, f, 300, 2480, 1120);
    // The side of a shelf unit in front on the left, the edge of the picture.
    timber(p, 0, 0, 140, p.height(), hex(0x2E4E8E));
    timber(p, 2660, 0, 140, p.height(), hex(0x2E4E8E));
    f.ambient = 1.0;
    f.floorClutter = false;
    return f;
}

namespace {

// What stands about a living room at Christmas besides the things on the list.
const char* kLivingThings =
    "📕📗📘📙💡🍎🍊🎈🪴📻🎲🧩🥛🫖🍵🧁🥧🃏🪁🪀🚂🤖🧣🧤🏮🔮🪞🗝⏰⌛🧭📷🎻"
    "🎺"
    "🥨"
    "🍬"
    "🍭"
    "🌰"
    "🍇"
    "🍐";

}  // namespace

SceneFrame paintLivingRoom(Painter& p) {
    SceneFrame f;
    const double floorY = 1080;
    p.wall(0, floorY, hex(0xB8423E), WallPattern::Damask, hex(0xFFD9A0));
    p.wainscot(820, floorY, hex(0x7A4A2A));
    p.floor(floorY, FloorKind::Planks, hex(0xA0683A), {});
    p.rug(1250, 1330, 900, 150, hex(0x2E6B4E), hex(0xD9A43A));
    // The bay on the left with its window seat, the street at dusk beyond.
    p.verticalGradient(140, 150, 520, floorY - 150, hex(0x8E2F2E), hex(0x6E2422));
    shopWindow(p, 200, 220, 600, 760, false);
    deepShelf(p, f, 160, 640, 800, hex(0x2E6B4E), kLivingThings);
    p.verticalGradient(160, 850, 480, floorY - 850, hex(0x244F3A), hex(0x1A3A2A));
    // The fireplace, a deep mantel over it, a painting above.
    p.frame(880, 250, 400, 230, hex(0xD9A43A));
    p.fireplace(700, 1100, 760, 560, hex(0xB8A48E));
    deepShelf(p, f, 640, 1520, 528, kDarkWood, kLivingThings);
    // The bookcase on the right wall.
    shelfBay(p, f, 1700, 2250, 200, floorY, {300, 500, 700, 900}, kDarkWood, kLivingThings);
    // The tree in the corner, a curtain in front of it at the picture's edge.
    p.christmasTree(2480, 1280, 980);
    p.curtainDrape(2580, 0, 220, p.height(), hex(0x2E6B4E));
    timber(p, 0, 0, 110, p.height(), hex(0x5A2A22));
    // The low table in front, seen from just above its top.
    cairo_t* cr = p.cr();
    p.colour(kDarkWood);
    for (const double x : {760.0, 1640.0}) {
        cairo_rectangle(cr, x, 1180, 30, 260);
    }
    cairo_fill(cr);
    deepShelf(p, f, 700, 1720, 1150, kWood, kLivingThings, Support::Table);
    p.hangingLamp(1950, 0, 90, hex(0xD9A43A));
    f.ambient = 0.95;
    f.floorClutter = false;
    return f;
}

namespace {

// What a post office's rack, shelves and counter carry besides the things on the list.
const char* kPostThings =
    "📬📪📫📭🗳📕📒📓📔📘🗂📁🗃🖇📐📏🧵🪴☕🎁📰📜🗺🕯💡🧾🪪📇📋📅📆🧷🔏🔑🪙"
    "⚖"
    "🧺"
    "🗄"
    "🖊"
    "🖍";

/// The sorting rack behind the counter: pigeonholes of letters between rows of boards.
void sortingRack(Painter& p, SceneFrame& f, double x0, double x1, double top,
                 const std::vector<double>& rows) {
    cairo_t* cr = p.cr();
    p.verticalGradient(x0, top, x1 - x0, rows.back() + 60 - top, hex(0x3A2418), hex(0x2A1A10));
    double above = top;
    for (const double y : rows) {
        p.colour(kWood);
        for (double x = x0; x <= x1 + 1; x += (x1 - x0) / 6) {
            cairo_rectangle(cr, x - 7, above, 14, y - above);
        }
        cairo_fill(cr);
        // Letters standing at the back of each hole.
        for (double x = x0 + 20; x < x1 - 40; x += (x1 - x0) / 6) {
            for (int k = 0; k < 3; ++k) {
                p.colour(k % 2 ? hex(0xF4EBD9) : hex(0xE8D8B8), 0.9);
                cairo_rectangle(cr, x + k * 26, y - 70 + k * 6, 60, 70 - k * 6);
                cairo_fill(cr);
            }
        }
        deepShelf(p, f, x0 - 10, x1 + 10, y, kLightWood, kPostThings);
        above = y + 34;
    }
    p.verticalGradient(x0 - 30, top - 40, x1 - x0 + 60, 44, kLightWood, kDarkWood);
}

/// The counter's brass grille along the top of the picture: bars and an arch over each window.
void counterGrille(Painter& p, double x0, double x1, double bottom) {
    cairo_t* cr = p.cr();
    p.colour(hex(0xC8A04A));
    for (double x = x0; x < x1; x += 46) cairo_rectangle(cr, x, 0, 8, bottom);
    cairo_fill(cr);
    p.verticalGradient(x0, bottom - 24, x1 - x0, 24, hex(0xE8C462), hex(0xA07A2A));
    p.verticalGradient(x0, 0, x1 - x0, 20, hex(0xE8C462), hex(0xA07A2A));
}

}  // namespace

SceneFrame paintPostOffice(Painter& p) {
    SceneFrame f;
    cairo_t* cr = p.cr();
    const double floorY = 1060;
    p.wall(0, floorY, hex(0x5A7FB0), WallPattern::Diamonds, hex(0xF4EBD9));
    p.wainscot(900, floorY, hex(0x5A3A22));
    p.floor(floorY, FloorKind::Planks, hex(0x9A6A44), {});
    // Parcel shelves on the left wall, the clock over them.
    p.clock(760, 230, 90, kDarkWood);
    deepShelf(p, f, 440, 1120, 440, kWood, kPostThings);
    deepShelf(p, f, 440, 1120, 720, kWood, kPostThings);
    // The sorting rack behind the counter.
    sortingRack(p, f, 1300, 2260, 190, {340, 510, 680, 850});
    // A notice board by the door on the right.
    p.verticalGradient(2340, 300, 300, 400, hex(0xC8A070), hex(0xA8804A));
    for (int k = 0; k < 6; ++k) {
        p.colour(k % 2 ? hex(0xF4EBD9) : hex(0xFFE7A8));
        cairo_rectangle(cr, 2360 + (k % 3) * 90, 320 + (k / 3) * 180, 80, 120);
        cairo_fill(cr);
        p.colour(hex(0xD23B3B));
        cairo_arc(cr, 2400 + (k % 3) * 90, 330 + (k / 3) * 180, 8, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    // The door jamb at the left edge, the counter and its grille across the front.
    timber(p, 0, 0, 130, p.height(), hex(0x3A2418));
    counterGrille(p, 130, p.width(), 110);
    shopCounter(p, f, 280, 2520, 1130, kPostThings);
    f.ambient = 0.95;
    f.floorClutter = false;
    return f;
}

namespace {

// What a wrapping room's shelves, sill and table carry besides the things on the list.
const char* kWrapThings =
    "📜📕🧩🪁🧺📏🗞📰🧾📋🗂📁🖇📐🪢🧣🧤🧦🏮🧁🍫🥨🍩🎂🍰🫖☕🪴💡🕰📚📗📘🃏🎻🎺"
    "🪕"
    "🚂"
    "🤖"
    "🦆🚗🎯";

/// Rolls of wrapping paper standing in a rack from x0 to x1, their feet at baseY.
void paperRolls(Painter& p, double x0, double x1, double baseY) {
    cairo_t* cr = p.cr();
    const Rgb paper[] = {hex(0xD23B3B), hex(0x2E7A45), hex(0xF5C542),
                         hex(0x3FA7E0), hex(0xB46BE0), hex(0xF4EBD9)};
    int k = 0;
    for (double x = x0 + 10; x + 40 < x1; x += 50, ++k) {
        const double h = 380 + (k * 37) % 120;
        p.verticalGradient(x, baseY - h, 40, h, shade(paper[k % 6], 1.1), shade(paper[k % 6], 0.8));
        p.colour(shade(paper[k % 6], 0.6));
        cairo_save(cr);
        cairo_translate(cr, x + 20, baseY - h);
        cairo_scale(cr, 20, 7);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_fill(cr);
        p.colour(hex(0xFFFFFF), 0.35);
        for (double y = baseY - h + 30; y < baseY; y += 60) {
            cairo_arc(cr, x + 20, y, 6, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    }
    p.verticalGradient(x0, baseY - 120, x1 - x0, 24, kLightWood, kWood);
    p.verticalGradient(x0, baseY, x1 - x0, 30, kWood, kDarkWood);
}

}  // namespace

SceneFrame paintWrappingRoom(Painter& p) {
    SceneFrame f;
    cairo_t* cr = p.cr();
    const double floorY = 1060;
    p.wall(0, floorY, hex(0x4A8A6A), WallPattern::Dots, hex(0xF4D478));
    p.floor(floorY, FloorKind::Planks, hex(0x9A6A44), {});
    // The window on the left, its sill deep enough for things, a rail of hooks over it.
    shopWindow(p, 480, 230, 960, 700, false);
    deepShelf(p, f, 440, 1010, 720, hex(0xF4EBD9), kWrapThings);
    p.verticalGradient(420, 130, 700, 22, kLightWood, kDarkWood);
    for (double x = 520; x < 1100; x += 170) p.hook(x, 196, hex(0x8A8A90));
    // Two bays of shelves and the paper rolls in their rack.
    shelfBay(p, f, 1080, 1560, 190, floorY, {300, 500, 700, 900}, kDarkWood, kWrapThings);
    shelfBay(p, f, 1620, 2100, 190, floorY, {320, 520, 720, 920}, kDarkWood, kWrapThings);
    paperRolls(p, 2160, 2560, 1000);
    // The edge of a cupboard at the right, a beam across the top.
    timber(p, 2620, 0, 180, p.height(), hex(0x2E5A3A));
    timber(p, 0, 0, p.width(), 60, kDarkWood);
    // The worktable in front, seen from low behind it, a bolt of ribbon at its end.
    p.colour(kDarkWood);
    for (const double x : {360.0, 1380.0, 2400.0}) cairo_rectangle(cr, x, 1150, 34, 400);
    cairo_fill(cr);
    p.verticalGradient(280, 1150, 2240, 60, shade(kLightWood, 0.8), shade(kLightWood, 0.6));
    deepShelf(p, f, 280, 2520, 1120, kLightWood, kWrapThings, Support::Table);
    timber(p, 0, 0, 110, p.height(), kDarkWood);
    f.ambient = 0.95;
    f.floorClutter = false;
    return f;
}

}  // namespace frostlark::scenes
