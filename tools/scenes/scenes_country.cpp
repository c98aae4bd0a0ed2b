// The country scenes: the snowman park, the mountain chalet and the cabin in the woods, each a
// composition of its own with the counters, porches, benches and racks its things rest on
// listed in its frame.
// Depends on scenes_country.hpp and cairo.
#include "scenes_country.hpp"

#include <cmath>

namespace frostlark::scenes {

namespace {

const Rgb kPine = hex(0x2F7A4E);
const Rgb kPineDark = hex(0x1F5A44);
const Rgb kWood = hex(0x8A5A34);
const Rgb kSnow = hex(0xF4F8FF);

void treeLine(Painter& p, double baseY, double hMin, double hMax, Rgb c, double spacing) {
    for (double x = -40; x < p.width() + 60; x += spacing * p.rng().range(0.6, 1.3)) {
        p.pine(x, baseY + p.rng().range(-10, 10), p.rng().range(hMin, hMax), c);
    }
}

void woodpile(Painter& p, double x, double baseY, int cols, int rows) {
    cairo_t* cr = p.cr();
    p.shadow(x + cols * 30, baseY, cols * 40, 18, 0.35);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols - r % 2; ++c) {
            const double cx = x + 30 + c * 60 + (r % 2) * 30, cy = baseY - 30 - r * 52;
            p.colour(hex(0x8A5A34));
            cairo_arc(cr, cx, cy, 29, 0, 2 * M_PI);
            cairo_fill(cr);
            p.colour(hex(0xE8C28A));
            cairo_arc(cr, cx, cy, 22, 0, 2 * M_PI);
            cairo_fill(cr);
            p.colour(hex(0xB98A5A));
            cairo_set_line_width(cr, 2);
            cairo_arc(cr, cx, cy, 12, 0, 2 * M_PI);
            cairo_stroke(cr);
        }
    }
    p.colour(hex(0xF4F8FF));
    p.roundRect(x + 10, baseY - 30 - (rows - 1) * 52 - 40, cols * 60 - 20, 24, 12);
    cairo_fill(cr);
}

// A plank with snow on its top from x0 to x1 whose top is at y, on two brackets or legs.
void snowyBoard(Painter& p, double x0, double x1, double y, double thick, Rgb wood) {
    p.verticalGradient(x0, y, x1 - x0, thick, shade(wood, 1.2), shade(wood, 0.75));
    p.colour(kSnow);
    p.roundRect(x0 + 6, y - 5, x1 - x0 - 12, 8, 4);
    cairo_fill(p.cr());
}

// The park's hot chocolate hut: a little log hut from x0 to x1 standing on baseY with a
// serving hatch, its counter board's top at counterY and a shelf behind at shelfY.
void cocoaHut(Painter& p, double x0, double x1, double baseY, double counterY, double shelfY) {
    cairo_t* cr = p.cr();
    const Rgb logs = hex(0x9A6438), roof = hex(0xB23A32);
    const double w = x1 - x0, topY = shelfY - 170;
    p.shadow((x0 + x1) / 2, baseY, w * 0.62, 28, 0.35);
    p.verticalGradient(x0, topY, w, baseY - topY, shade(logs, 1.05), shade(logs, 0.78));
    p.colour(shade(logs, 0.6), 0.6);
    cairo_set_line_width(cr, 3);
    for (double y = topY + 34; y < baseY; y += 34) {
        cairo_move_to(cr, x0, y);
        cairo_line_to(cr, x1, y);
    }
    cairo_stroke(cr);
    // The hatch: the lit room behind, its shelf, the counter, the striped awning above.
    const double hx0 = x0 + 40, hx1 = x1 - 40, hy0 = topY + 30;
    p.colour(shade(logs, 0.45));
    cairo_rectangle(cr, hx0 - 12, hy0 - 12, hx1 - hx0 + 24, counterY - hy0 + 12);
    cairo_fill(cr);
    p.glow((hx0 + hx1) / 2, (hy0 + counterY) / 2, w * 0.5, hex(0xFFC96B), 0.5);
    p.verticalGradient(hx0, hy0, hx1 - hx0, counterY - hy0, hex(0xE8C088), hex(0xA8703E));
    p.verticalGradient(hx0, shelfY, hx1 - hx0, 14, hex(0xB07A48), hex(0x6A4428));
    p.verticalGradient(x0 - 20, counterY, w + 40, 24, hex(0xC28A52), hex(0x7A4A2A));
    p.colour(kSnow);
    p.roundRect(x0 - 14, counterY - 5, 40, 8, 4);
    p.roundRect(x1 - 26, counterY - 5, 40, 8, 4);
    cairo_fill(cr);
    for (int k = 0; k < 8; ++k) {
        const double sx = x0 - 30 + k * (w + 60) / 8;
        p.colour(k % 2 ? kSnow : roof);
        cairo_move_to(cr, sx, hy0 - 12);
        cairo_line_to(cr, sx + (w + 60) / 8, hy0 - 12);
        cairo_line_to(cr, sx + (w + 60) / 8, hy0 + 22);
        cairo_curve_to(cr, sx + (w + 60) / 12, hy0 + 34, sx + (w + 60) / 24, hy0 + 34, sx,
                       hy0 + 22);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    // The roof under its snow, and a chimney with a wisp of smoke.
    cairo_move_to(cr, x0 - 60, topY);
    cairo_line_to(cr, (x0 + x1) / 2, topY - w * 0.34);
    cairo_line_to(cr, x1 + 60, topY);
    cairo_close_path(cr);
    p.colour(shade(logs, 0.55));
    cairo_fill(cr);
    cairo_move_to(cr, x0 - 64, topY + 4);
    cairo_line_to(cr, (x0 + x1) / 2, topY - w * 0.34 - 4);
    cairo_line_to(cr, x1 + 64, topY + 4);
    cairo_line_to(cr, x1 + 64, topY - 20);
    cairo_line_to(cr, (x0 + x1) / 2, topY - w * 0.34 - 30);
    cairo_line_to(cr, x0 - 64, topY - 20);
    cairo_close_path(cr);
    p.colour(kSnow);
    cairo_fill(cr);
    p.verticalGradient(x1 - w * 0.28, topY - w * 0.3, 44, 90, hex(0x8A5040), hex(0x5A3020));
    for (int k = 0; k < 4; ++k) {
        p.colour(hex(0xFFFFFF), 0.45 - k * 0.09);
        cairo_arc(cr, x1 - w * 0.28 + 22 + k * 16, topY - w * 0.3 - 20 - k * 34, 18 + k * 6, 0,
                  2 * M_PI);
        cairo_fill(cr);
    }
    // The board under the counter, with a painted cup.
    p.colour(hex(0xF4EBD9));
    p.roundRect((x0 + x1) / 2 - 90, counterY + 60, 180, 70, 10);
    cairo_fill(cr);
    p.colour(hex(0x6A3A22));
    p.roundRect((x0 + x1) / 2 - 26, counterY + 78, 44, 38, 8);
    cairo_fill(cr);
    cairo_set_line_width(cr, 6);
    cairo_arc(cr, (x0 + x1) / 2 + 22, counterY + 96, 10, -M_PI / 2, M_PI / 2);
    cairo_stroke(cr);
}

// A round band stand seen from the front: a deck from x0 to x1 whose top is at deckY, white
// posts and a rail, and a green domed roof with its snow and a string of lights.
void parkBandStand(Painter& p, double x0, double x1, double deckY, double roofY) {
    cairo_t* cr = p.cr();
    const double w = x1 - x0, cx = (x0 + x1) / 2;
    const Rgb white = hex(0xF4EBD9), roof = hex(0x2F6B5A);
    p.shadow(cx, deckY + 70, w * 0.6, 30, 0.35);
    p.colour(shade(white, 0.8));
    for (int i = 0; i < 5; ++i)
        cairo_rectangle(cr, x0 + 6 + i * (w - 30) / 4, roofY, 18, deckY - roofY);
    cairo_fill(cr);
    // The rail at the back, between the posts.
    p.colour(shade(white, 0.7));
    cairo_rectangle(cr, x0, deckY - 130, w, 10);
    cairo_fill(cr);
    for (double x = x0 + 24; x < x1 - 10; x += 30) cairo_rectangle(cr, x, deckY - 120, 6, 120);
    cairo_fill(cr);
    // The deck and its skirt of lattice.
    p.verticalGradient(x0 - 30, deckY, w + 60, 24, hex(0xC28A52), hex(0x8A5A34));
    p.colour(kSnow);
    p.roundRect(x0 - 30, deckY - 5, 60, 8, 4);
    p.roundRect(x1 - 30, deckY - 5, 60, 8, 4);
    cairo_fill(cr);
    p.verticalGradient(x0 - 20, deckY + 24, w + 40, 70, shade(white, 0.85), shade(white, 0.6));
    p.colour(shade(white, 0.45), 0.7);
    cairo_set_line_width(cr, 4);
    for (double x = x0 - 20; x < x1 + 20; x += 34) {
        cairo_move_to(cr, x, deckY + 24);
        cairo_line_to(cr, x + 34, deckY + 94);
        cairo_move_to(cr, x + 34, deckY + 24);
        cairo_line_to(cr, x, deckY + 94);
    }
    cairo_stroke(cr);
    // The dome.
    cairo_move_to(cr, x0 - 70, roofY + 10);
    cairo_curve_to(cr, x0 + w * 0.2, roofY - 40, cx - w * 0.12, roofY - w * 0.3, cx,
                   roofY - w * 0.42);
    cairo_curve_to(cr, cx + w * 0.12, roofY - w * 0.3, x1 - w * 0.2, roofY - 40, x1 + 70,
                   roofY + 10);
    cairo_close_path(cr);
    p.colour(roof);
    cairo_fill(cr);
    cairo_move_to(cr, x0 - 70, roofY + 10);
    cairo_curve_to(cr, x0 + w * 0.2, roofY - 44, cx - w * 0.12, roofY - w * 0.3, cx,
                   roofY - w * 0.42);
    cairo_curve_to(cr, cx + w * 0.1, roofY - w * 0.32, x1 - w * 0.3, roofY - 60, x1 - 20,
                   roofY - 20);
    cairo_curve_to(cr, x1 - w * 0.4, roofY - 70, cx, roofY - w * 0.2, x0 - 40, roofY - 4);
    cairo_close_path(cr);
    p.colour(kSnow);
    cairo_fill(cr);
    p.colour(hex(0xE8C462));
    cairo_arc(cr, cx, roofY - w * 0.42 - 14, 14, 0, 2 * M_PI);
    cairo_fill(cr);
    p.stringLights(x0 - 60, roofY + 14, x1 + 60, roofY + 14, 40, 12);
}

// The sled hire: a rack from x0 to x1 standing on baseY, sleds stood on end in it, a top
// board at topY and a sign above.
void sledRack(Painter& p, double x0, double x1, double baseY, double topY) {
    cairo_t* cr = p.cr();
    const Rgb wood = hex(0x7A4A2A);
    const Rgb sleds[] = {hex(0xD23B3B), hex(0x3A6FBF), hex(0x2E8B4E), hex(0xE8A33A)};
    p.shadow((x0 + x1) / 2, baseY, (x1 - x0) * 0.6, 20, 0.35);
    p.colour(shade(wood, 0.8));
    cairo_rectangle(cr, x0, topY, 22, baseY - topY);
    cairo_rectangle(cr, x1 - 22, topY, 22, baseY - topY);
    cairo_fill(cr);
    const int n = static_cast<int>((x1 - x0 - 44) / 62);
    for (int i = 0; i < n; ++i) {
        const double sx = x0 + 30 + i * 62, sy = topY + 40;
        p.verticalGradient(sx, sy, 46, baseY - sy - 12, shade(sleds[i % 4], 1.15),
                           shade(sleds[i % 4], 0.75));
        p.colour(hex(0x3A3F55));
        cairo_set_line_width(cr, 5);
        cairo_move_to(cr, sx - 4, baseY - 8);
        cairo_line_to(cr, sx - 4, sy + 20);
        cairo_curve_to(cr, sx - 4, sy - 6, sx + 10, sy - 10, sx + 18, sy);
        cairo_stroke(cr);
        p.colour(shade(sleds[i % 4], 0.6));
        for (double y = sy + 30; y < baseY - 30; y += 40) cairo_rectangle(cr, sx + 4, y, 38, 5);
        cairo_fill(cr);
    }
    p.colour(shade(wood, 0.7));
    cairo_rectangle(cr, x0, (topY + baseY) / 2, x1 - x0, 14);
    cairo_fill(cr);
    snowyBoard(p, x0 - 16, x1 + 16, topY, 22, wood);
    // The hire sign on two posts above the board.
    p.colour(shade(wood, 0.7));
    cairo_rectangle(cr, x0 + 30, topY - 130, 10, 130);
    cairo_rectangle(cr, x1 - 40, topY - 130, 10, 130);
    cairo_fill(cr);
    p.colour(hex(0x2E6B4E));
    p.roundRect(x0 + 10, topY - 190, x1 - x0 - 20, 70, 12);
    cairo_fill(cr);
    p.colour(hex(0xF4EBD9));
    cairo_set_line_width(cr, 6);
    const double mx = (x0 + x1) / 2;
    cairo_move_to(cr, mx - 50, topY - 140);
    cairo_line_to(cr, mx + 40, topY - 140);
    cairo_curve_to(cr, mx + 60, topY - 140, mx + 60, topY - 164, mx + 44, topY - 164);
    cairo_move_to(cr, mx - 40, topY - 140);
    cairo_line_to(cr, mx - 40, topY - 156);
    cairo_move_to(cr, mx + 20, topY - 140);
    cairo_line_to(cr, mx + 20, topY - 156);
    cairo_move_to(cr, mx - 52, topY - 158);
    cairo_line_to(cr, mx + 34, topY - 158);
    cairo_stroke(cr);
}

// A chalet's window whose sill top is at sillY, centred on cx: a lit pane behind a cross of
// glazing bars, carved shutters, the sill board with its snow and a flower box under it.
void chaletWindow(Painter& p, double cx, double sillY, double w, double h, Rgb wall) {
    cairo_t* cr = p.cr();
    p.glow(cx, sillY - h / 2, w, hex(0xFFD27A), 0.35);
    p.colour(shade(wall, 0.45));
    cairo_rectangle(cr, cx - w / 2 - 10, sillY - h - 10, w + 20, h + 10);
    cairo_fill(cr);
    p.verticalGradient(cx - w / 2, sillY - h, w, h, hex(0xFFEBA0), hex(0xFFB050));
    p.colour(shade(wall, 0.45));
    cairo_rectangle(cr, cx - 3, sillY - h, 6, h);
    cairo_rectangle(cr, cx - w / 2, sillY - h * 0.55, w, 6);
    cairo_fill(cr);
    for (const double side : {-1.0, 1.0}) {
        const double sx = side < 0 ? cx - w / 2 - 10 - w * 0.3 : cx + w / 2 + 10;
        p.verticalGradient(sx, sillY - h - 6, w * 0.3, h + 6, hex(0x2E6B4E), hex(0x1F4A36));
        p.colour(hex(0xF4EBD9));
        cairo_arc(cr, sx + w * 0.15, sillY - h * 0.6, w * 0.05, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    snowyBoard(p, cx - w / 2 - 20, cx + w / 2 + 20, sillY, 16, hex(0x8A5A34));
    p.verticalGradient(cx - w / 2 - 6, sillY + 16, w + 12, 36, hex(0x9A3A2A), hex(0x6A2418));
    for (double x = cx - w / 2; x < cx + w / 2; x += 28) {
        p.colour(hex(0x2F7A45));
        p.blob(x + 14, sillY + 18, 16, 0.3, 5);
        cairo_fill(cr);
        p.colour(hex(0xE02B2B));
        cairo_arc(cr, x + 14, sillY + 12, 5, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

// A rack of skis stood on end from x0 to x1 on baseY, with a top board at topY.
void skiRack(Painter& p, double x0, double x1, double baseY, double topY) {
    cairo_t* cr = p.cr();
    const Rgb wood = hex(0x7A4A2A);
    const Rgb skis[] = {hex(0xD23B3B), hex(0x3A6FBF), hex(0xE8A33A), hex(0x2E8B4E), hex(0xF4EBD9)};
    p.shadow((x0 + x1) / 2, baseY, (x1 - x0) * 0.6, 18, 0.35);
    p.colour(shade(wood, 0.8));
    cairo_rectangle(cr, x0, topY, 18, baseY - topY);
    cairo_rectangle(cr, x1 - 18, topY, 18, baseY - topY);
    cairo_fill(cr);
    int i = 0;
    for (double x = x0 + 28; x < x1 - 34; x += 26, ++i) {
        p.colour(skis[i % 5]);
        p.roundRect(x, topY - 90 + (i % 3) * 14, 14, baseY - topY + 80 - (i % 3) * 14, 7);
        cairo_fill(cr);
    }
    p.colour(shade(wood, 0.7));
    cairo_rectangle(cr, x0, (topY + baseY) / 2, x1 - x0, 12);
    cairo_fill(cr);
    snowyBoard(p, x0 - 12, x1 + 12, topY, 20, wood);
}

// A woodshed from x0 to x1 on baseY: corner posts, a lean-to roof with snow at roofY and a
// shelf board at shelfY under it; the stack inside is painted by the caller.
void woodshed(Painter& p, double x0, double x1, double baseY, double roofY, double shelfY) {
    cairo_t* cr = p.cr();
    const Rgb wood = hex(0x6A4428);
    p.verticalGradient(x0, roofY, x1 - x0, baseY - roofY, hex(0x4A3020), hex(0x2E1E14));
    p.colour(shade(wood, 1.1));
    cairo_rectangle(cr, x0, roofY, 20, baseY - roofY);
    cairo_rectangle(cr, x1 - 20, roofY + 30, 20, baseY - roofY - 30);
    cairo_fill(cr);
    cairo_move_to(cr, x0 - 40, roofY - 20);
    cairo_line_to(cr, x1 + 40, roofY + 30);
    cairo_line_to(cr, x1 + 40, roofY + 50);
    cairo_line_to(cr, x0 - 40, roofY);
    cairo_close_path(cr);
    p.colour(hex(0x5A3320));
    cairo_fill(cr);
    cairo_move_to(cr, x0 - 44, roofY - 22);
    cairo_line_to(cr, x1 + 44, roofY + 28);
    cairo_line_to(cr, x1 + 44, roofY + 8);
    cairo_line_to(cr, x0 - 44, roofY - 46);
    cairo_close_path(cr);
    p.colour(kSnow);
    cairo_fill(cr);
    p.verticalGradient(x0 + 10, shelfY, x1 - x0 - 20, 16, hex(0xB07A48), hex(0x6A4428));
}

}  // namespace

SceneFrame paintSnowmanPark(Painter& p) {
    SceneFrame f;
    const double W = p.width(), H = p.height();
    cairo_t* cr = p.cr();
    // The far ground: the winter sky, the hills and the woods round the park.
    p.sky(hex(0x5AA0EA), hex(0xE6F3FF), 760);
    p.hills(760, 70, hex(0xDCE8FA), 2);
    treeLine(p, 780, 480, 720, hex(0x1F5A44), 150);
    treeLine(p, 800, 120, 220, kPineDark, 110);
    p.hills(900, 60, hex(0xEDF3FD), 3);
    p.snowGround(900, hex(0xE6EEFB));
    p.fence(0, W, 930, 70, hex(0xF4EBD9));
    // What walkers left on the fence's top rail between the huts.
    f.stands.push_back({1030, 1450, 862, Support::Ledge, "🧦🧢🪶🥤🧃", 3.0});
    f.stands.push_back({2330, 2760, 862, Support::Ledge, "🧦🧢🪶", 3.0});
    // The path from the gate down through the middle.
    cairo_move_to(cr, 1320, 930);
    cairo_curve_to(cr, 1150, 1100, 1500, 1300, 1250, H);
    cairo_line_to(cr, 1750, H);
    cairo_curve_to(cr, 1950, 1300, 1500, 1100, 1460, 930);
    cairo_close_path(cr);
    p.colour(hex(0xC4CDE0));
    cairo_fill(cr);
    p.bareTree(230, 1120, 760, hex(0x5A4030));
    p.bareTree(2620, 1000, 640, hex(0x5A4030));
    p.stringLights(0, 330, 560, 420, 60, 10);
    // The hot chocolate hut on the left: the cups and cakes on its counter, the tins behind.
    cocoaHut(p, 470, 1010, 1160, 1000, 820);
    f.stands.push_back(
        {470, 1010, 1000, Support::Table, "☕🍵🫖🥛🍪🥨🧁🍩🥤🍫", 6.0});
    f.stands.push_back({520, 960, 820, Support::Shelf, "🫙🫖☕🥛🍪🧃", 4.0});
    // The band stand on the right, its players' instruments set down on the deck.
    parkBandStand(p, 1760, 2300, 1070, 760);
    f.stands.push_back(
        {1780, 2280, 1070, Support::Table, "🎺🎷🥁🎻🪗📯🎼🪕📻", 5.0});
    f.stands.push_back({1780, 2280, 940, Support::Ledge, "🧦🧢🪶📯🎼", 2.0});
    // The sled hire between them by the gate, its top board with what the children left.
    sledRack(p, 1480, 1720, 1120, 930);
    f.stands.push_back({1470, 1730, 930, Support::Ledge, "🧢👢🧦🎿🥤🧃🪖", 4.0});
    // The snowman builders' table beside a snowman half made: coal, twigs, a pail, a spoon.
    p.snowman(1300, 1200, 360);
    p.table(1010, 1080, 300, 120, hex(0x6A4A2E), hex(0xF4EBD9), false);
    f.stands.push_back({1020, 1290, 1080, Support::Table, "🪨🪵🍂🪶🍁🧺🍎", 5.0});
    // In front: the benches by the path, the lamp posts and the big snowman.
    p.bench(640, 1300, 320, hex(0x2E6B4E));
    f.stands.push_back({650, 950, 1198, Support::Ledge, "📰📕🧶👜🍎🧺📦☕", 4.0});
    p.bench(1960, 1310, 320, hex(0x2E6B4E));
    f.stands.push_back({1970, 2270, 1208, Support::Ledge, "📰📕🧶👜🍎🧺🥨", 4.0});
    // The picnic table on the right with the park keeper's things.
    p.table(2360, 1130, 380, 130, hex(0x6A4A2E), hex(0xD23B3B), true);
    f.stands.push_back({2370, 2720, 1122, Support::Table, "☕🫖🥨🍎🧺📰🧃🍪", 4.0});
    for (double x : {420.0, 2420.0}) p.lampPost(x, 1380, 540);
    p.snowman(2700, 1420, 420);
    p.bush(150, 1440, 280, hex(0x3E8A52));
    p.bush(1050, 1470, 220, hex(0x3E8A52));
    p.snowPiles(1480, 8, 0, W);
    f.decoyTop = 500;
    f.floorShare = 0;
    return f;
}

SceneFrame paintMountainChalet(Painter& p) {
    SceneFrame f;
    const double W = p.width();
    cairo_t* cr = p.cr();
    // The far ground: the peaks, the woods below them and the snow of the meadow.
    p.sky(hex(0x4F8FE0), hex(0xDDEEFF), 700);
    p.mountains(760, 80, 260, hex(0x7F95C4), 5);
    p.mountains(820, 380, 560, hex(0xA3B3D8), 6);
    p.hills(820, 60, hex(0xE8F0FC), 2);
    treeLine(p, 860, 160, 260, kPineDark, 90);
    p.snowGround(860, hex(0xE4ECFA));
    // The chalet: a plank wall under a wide gable, a balcony along the upper floor.
    const Rgb wall = hex(0xA8703E), roof = hex(0x5A3320);
    p.shadow(1400, 1200, 700, 40, 0.35);
    p.verticalGradient(900, 600, 1000, 600, shade(wall, 1.05), shade(wall, 0.8));
    p.colour(shade(wall, 0.6), 0.5);
    cairo_set_line_width(cr, 3);
    for (double x = 930; x < 1900; x += 40) {
        cairo_move_to(cr, x, 600);
        cairo_line_to(cr, x, 1200);
    }
    cairo_stroke(cr);
    cairo_move_to(cr, 900, 620);
    cairo_line_to(cr, 1400, 360);
    cairo_line_to(cr, 1900, 620);
    cairo_close_path(cr);
    p.colour(shade(wall, 0.95));
    cairo_fill(cr);
    cairo_move_to(cr, 780, 660);
    cairo_line_to(cr, 1400, 320);
    cairo_line_to(cr, 2020, 660);
    cairo_line_to(cr, 2020, 620);
    cairo_line_to(cr, 1400, 280);
    cairo_line_to(cr, 780, 620);
    cairo_close_path(cr);
    p.colour(roof);
    cairo_fill(cr);
    cairo_move_to(cr, 770, 626);
    cairo_line_to(cr, 1400, 276);
    cairo_line_to(cr, 2030, 626);
    cairo_line_to(cr, 2030, 596);
    cairo_line_to(cr, 1400, 246);
    cairo_line_to(cr, 770, 596);
    cairo_close_path(cr);
    p.colour(kSnow);
    cairo_fill(cr);
    chaletWindow(p, 1400, 590, 150, 130, wall);
    f.stands.push_back({1310, 1490, 584, Support::Ledge, "🪴🕯🏮", 2.0});
    // The balcony: its floor, its carved balusters and the rail's cap with its boxes.
    p.verticalGradient(860, 800, 1080, 26, hex(0x8A5A34), hex(0x5A3A20));
    p.colour(hex(0x7A4A2A));
    for (double x = 870; x < 1930; x += 36) {
        cairo_rectangle(cr, x, 724, 16, 78);
    }
    cairo_fill(cr);
    snowyBoard(p, 860, 1940, 718, 20, hex(0x8A5A34));
    f.stands.push_back({880, 1920, 718, Support::Ledge, "🪴🌲🕯🏮🧺📚🫖🪵", 6.0});
    // The ground floor: two windows with their sills and boxes, the door and its porch.
    for (double cx : {1060.0, 1740.0}) chaletWindow(p, cx, 1000, 190, 170, wall);
    f.stands.push_back({950, 1170, 994, Support::Ledge, "🪴🫖🕯🍎🍪🧶🥛🍞", 6.0});
    f.stands.push_back({1630, 1850, 994, Support::Ledge, "🪴🫖🕯🍎🥨🧶", 6.0});
    p.verticalGradient(1330, 920, 140, 220, hex(0x6B3A22), hex(0x4A2816));
    p.colour(hex(0x2E8B3E));
    cairo_set_line_width(cr, 12);
    cairo_arc(cr, 1400, 990, 30, 0, 2 * M_PI);
    cairo_stroke(cr);
    p.verticalGradient(1150, 1130, 520, 24, hex(0xC28A52), hex(0x7A4A2A));
    p.verticalGradient(1160, 1154, 500, 50, hex(0x8A5A34), hex(0x5A3A20));
    p.colour(kSnow);
    p.roundRect(1150, 1125, 520, 9, 4);
    cairo_fill(cr);
    f.stands.push_back({1290, 1650, 1130, Support::Table, "🧺🪵📦🥨👢🧦🧹🎄", 6.0});
    // A brazier on the porch for warming hands.
    p.colour(hex(0x3A3F55));
    cairo_set_line_width(cr, 6);
    cairo_move_to(cr, 1195, 1130);
    cairo_line_to(cr, 1210, 1090);
    cairo_move_to(cr, 1255, 1130);
    cairo_line_to(cr, 1240, 1090);
    cairo_stroke(cr);
    cairo_move_to(cr, 1180, 1076);
    cairo_curve_to(cr, 1190, 1100, 1260, 1100, 1270, 1076);
    cairo_close_path(cr);
    cairo_fill(cr);
    // The ski rack on the left, skis stood on end, and its top board.
    skiRack(p, 460, 770, 1180, 960);
    f.stands.push_back({450, 780, 960, Support::Ledge, "🧢👢🧦🥤🎿🪖", 6.0});
    // The woodshed on the right: its lean-to roof, a shelf under it and the stack's top.
    woodshed(p, 2020, 2380, 1180, 820, 880);
    f.stands.push_back({2040, 2360, 880, Support::Shelf, "🪣🏮🧰🕯🪝🧺", 6.0});
    woodpile(p, 2040, 1180, 5, 4);
    f.stands.push_back({2060, 2320, 954, Support::Ledge, "🪵🧺🪣🍂", 2.4});
    // The chopping block in front of the shed.
    p.verticalGradient(2200, 1190, 110, 70, hex(0x9A6A40), hex(0x6A4428));
    p.colour(hex(0xE8C28A));
    p.roundRect(2196, 1184, 118, 16, 8);
    cairo_fill(cr);
    f.stands.push_back({2205, 2305, 1190, Support::Ledge, "🪵🍂", 1.0});
    // In front: the framing pines, a bench, the fence.
    p.pine(250, 1250, 700, kPine);
    p.pine(2600, 1230, 680, kPine);
    p.bench(450, 1320, 300, hex(0x7A4A2A));
    f.stands.push_back({460, 740, 1218, Support::Ledge, "🧢📰🧶🥤🍎🧺", 6.0});
    p.fence(800, 2000, 1400, 90, kWood);
    f.stands.push_back({820, 1980, 1312, Support::Ledge, "🧦🧢🪶🐦🥤🧺", 4.0});
    p.snowPiles(1470, 8, 0, W);
    f.decoyTop = 500;
    f.floorShare = 0;
    return f;
}

SceneFrame paintCabinInTheWoods(Painter& p) {
    SceneFrame f;
    const double W = p.width();
    p.sky(hex(0x07122E), hex(0x243C6E), 820);
    p.stars(240, 800);
    p.aurora(180, hex(0x6BFFB0));
    p.aurora(260, hex(0xA06BFF));
    treeLine(p, 720, 500, 700, hex(0x173A36), 80);
    treeLine(p, 820, 240, 380, hex(0x1F4A40), 90);
    p.snowGround(800, hex(0xB8C8EA));
    p.house(1000, 1120, 760, 440, hex(0x8A5A34), hex(0x4A2E1E), true);
    woodpile(p, 1860, 1140, 5, 4);
    p.lampPost(1950, 1300, 460);
    treeLine(p, 1500, 480, 620, kPineDark, 700);
    p.pine(250, 1300, 760, kPine);
    p.pine(2600, 1320, 760, kPine);
    p.bush(700, 1300, 280, hex(0x2F6B4A));
    p.rock(2300, 1350, 200, hex(0x6B7088));
    p.snowPiles(1480, 8, 0, W);
    f.decoyTop = 560;
    f.ambient = 0.75;
    return f;
}

}  // namespace frostlark::scenes
