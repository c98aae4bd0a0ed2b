// Open-air compositions: the ice rink, the frozen lake and the ski slope. Each paints the
// surfaces its things rest on (boards, counters, racks, sills, benches) and lists them as the
// frame's stands with the things of that place, so nothing lies loose on the ice or floats.
// Depends on scenes_open_air.hpp and cairo for the shapes only these scenes need.
#include "scenes_open_air.hpp"

#include <cmath>

namespace frostlark::scenes {

namespace {

const Rgb kSnowWhite = hex(0xF4F8FF);
const Rgb kPineGreen = hex(0x2F7A4E);
const Rgb kPineShadow = hex(0x1F5A44);
const Rgb kPlankWood = hex(0x8A5A34);

// A plank whose top face (flat in colour, so what stands on it is seen to stand on it) runs
// from x0 to x1 at y, with a darker front edge `depth` high below it.
void plank(Painter& p, double x0, double x1, double y, double depth, Rgb wood) {
    cairo_t* cr = p.cr();
    p.shadow((x0 + x1) / 2, y + depth + 14, (x1 - x0) * 0.5, 12, 0.25);
    p.colour(wood);
    cairo_rectangle(cr, x0, y, x1 - x0, 22);
    cairo_fill(cr);
    p.verticalGradient(x0, y + 22, x1 - x0, depth, shade(wood, 0.78), shade(wood, 0.55));
}

// The rink's boards from x0 to x1: red and white panels `h` high under a wooden cap rail
// whose top is at `top`.
void rinkBoardsRow(Painter& p, double x0, double x1, double top, double h) {
    cairo_t* cr = p.cr();
    const double panel = 150;
    for (double x = x0; x < x1; x += panel) {
        const bool red = static_cast<int>((x - x0) / panel) % 2 == 0;
        p.verticalGradient(x, top + 22, std::min(panel, x1 - x), h - 22,
                           red ? hex(0xD23B3B) : hex(0xF3EEE6),
                           red ? hex(0x9A2630) : hex(0xC9C4CE));
        p.colour(hex(0x2B2F45), 0.35);
        cairo_rectangle(cr, x, top + 22, 3, h - 22);
        cairo_fill(cr);
    }
    p.colour(hex(0x2B2F45), 0.25);
    cairo_rectangle(cr, x0, top + h - 16, x1 - x0, 16);
    cairo_fill(cr);
    p.colour(hex(0x6E4A2E));
    cairo_rectangle(cr, x0, top, x1 - x0, 22);
    cairo_fill(cr);
}

// A skater on the ice seen from the side: legs, coat, scarf and hat, `h` tall, feet at baseY.
void skater(Painter& p, double x, double baseY, double h, Rgb coat, Rgb scarf, double lean) {
    cairo_t* cr = p.cr();
    p.shadow(x, baseY, h * 0.25, 6, 0.3);
    p.colour(hex(0x2B2F45));
    cairo_set_line_width(cr, h * 0.07);
    cairo_move_to(cr, x - h * 0.02, baseY - h * 0.45);
    cairo_line_to(cr, x - h * 0.12 + lean * h * 0.1, baseY - h * 0.02);
    cairo_move_to(cr, x + h * 0.03, baseY - h * 0.45);
    cairo_line_to(cr, x + h * 0.14 + lean * h * 0.1, baseY - h * 0.05);
    cairo_stroke(cr);
    p.colour(hex(0xD8DCE8));
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, x - h * 0.2 + lean * h * 0.1, baseY);
    cairo_line_to(cr, x - h * 0.04 + lean * h * 0.1, baseY);
    cairo_stroke(cr);
    p.colour(coat);
    cairo_move_to(cr, x - h * 0.12, baseY - h * 0.42);
    cairo_line_to(cr, x + h * 0.12, baseY - h * 0.42);
    cairo_line_to(cr, x + h * 0.08 + lean * h * 0.15, baseY - h * 0.82);
    cairo_line_to(cr, x - h * 0.08 + lean * h * 0.15, baseY - h * 0.82);
    cairo_close_path(cr);
    cairo_fill(cr);
    p.colour(hex(0xF2C8A0));
    cairo_arc(cr, x + lean * h * 0.17, baseY - h * 0.9, h * 0.08, 0, 2 * M_PI);
    cairo_fill(cr);
    p.colour(scarf);
    cairo_rectangle(cr, x - h * 0.08 + lean * h * 0.15, baseY - h * 0.84, h * 0.16, h * 0.05);
    cairo_rectangle(cr, x - h * 0.14 + lean * h * 0.15, baseY - h * 0.84, h * 0.06, h * 0.16);
    cairo_fill(cr);
    cairo_arc(cr, x + lean * h * 0.17, baseY - h * 0.94, h * 0.08, M_PI, 2 * M_PI);
    cairo_fill(cr);
}

// A wooden hut's front from x0 to x1, its walls from the eave at `eave` down to `ground`,
// with a gabled roof `roofH` high and a fringe of snow and icicles along the eave.
void hut(Painter& p, double x0, double x1, double eave, double ground, double roofH, Rgb wall,
         Rgb roof) {
    cairo_t* cr = p.cr();
    p.shadow((x0 + x1) / 2, ground, (x1 - x0) * 0.6, 22, 0.35);
    p.verticalGradient(x0, eave, x1 - x0, ground - eave, wall, shade(wall, 0.72));
    p.colour(shade(wall, 0.6), 0.5);
    cairo_set_line_width(cr, 3);
    for (double y = eave + 44; y < ground; y += 44) {
        cairo_move_to(cr, x0, y);
        cairo_line_to(cr, x1, y);
    }
    cairo_stroke(cr);
    const double mid = (x0 + x1) / 2;
    p.colour(roof);
    cairo_move_to(cr, x0 - 50, eave + 10);
    cairo_line_to(cr, mid, eave - roofH);
    cairo_line_to(cr, x1 + 50, eave + 10);
    cairo_close_path(cr);
    cairo_fill(cr);
    p.colour(kSnowWhite);
    cairo_move_to(cr, x0 - 56, eave + 2);
    cairo_line_to(cr, mid, eave - roofH - 14);
    cairo_line_to(cr, x1 + 56, eave + 2);
    cairo_line_to(cr, x1 + 30, eave - 12);
    cairo_line_to(cr, mid, eave - roofH + 16);
    cairo_line_to(cr, x0 - 30, eave - 12);
    cairo_close_path(cr);
    cairo_fill(cr);
    p.colour(hex(0xDDEBFA), 0.9);
    for (double x = x0 - 30; x < x1 + 30; x += p.rng().range(22, 40)) {
        const double len = p.rng().range(14, 46);
        cairo_move_to(cr, x - 5, eave + 8);
        cairo_line_to(cr, x + 5, eave + 8);
        cairo_line_to(cr, x, eave + 8 + len);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
}

// A lit opening in a wall (a hatch or a window) with its dark inside and warm glow.
void litOpening(Painter& p, double x0, double y0, double x1, double y1, Rgb frameColour) {
    cairo_t* cr = p.cr();
    p.verticalGradient(x0, y0, x1 - x0, y1 - y0, hex(0x6A3E22), hex(0x3A2214));
    p.glow((x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) * 0.6, hex(0xFFC96B), 0.45);
    p.colour(frameColour);
    cairo_set_line_width(cr, 14);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_stroke(cr);
}

// A sign board on two posts or hooks, with a pictogram: 0 a skate, 1 a steaming mug.
void signBoard(Painter& p, double cx, double cy, double w, double h, Rgb board, int picture) {
    cairo_t* cr = p.cr();
    p.colour(hex(0x3A2A20));
    cairo_set_line_width(cr, 5);
    cairo_move_to(cr, cx - w * 0.35, cy - h / 2 - 40);
    cairo_line_to(cr, cx - w * 0.35, cy - h / 2);
    cairo_move_to(cr, cx + w * 0.35, cy - h / 2 - 40);
    cairo_line_to(cr, cx + w * 0.35, cy - h / 2);
    cairo_stroke(cr);
    p.verticalGradient(cx - w / 2, cy - h / 2, w, h, board, shade(board, 0.75));
    p.colour(hex(0xF4E6C8));
    cairo_set_line_width(cr, 6);
    if (picture == 0) {
        cairo_move_to(cr, cx - 40, cy - 30);
        cairo_line_to(cr, cx - 40, cy + 10);
        cairo_line_to(cr, cx + 40, cy + 10);
        cairo_curve_to(cr, cx + 40, cy - 10, cx, cy - 10, cx - 10, cy - 30);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_move_to(cr, cx - 55, cy + 24);
        cairo_line_to(cr, cx + 55, cy + 24);
        cairo_stroke(cr);
    } else {
        p.roundRect(cx - 34, cy - 20, 56, 50, 8);
        cairo_fill(cr);
        cairo_arc(cr, cx + 28, cy + 4, 14, -M_PI / 2, M_PI / 2);
        cairo_stroke(cr);
        for (int k = -1; k <= 1; ++k) {
            cairo_move_to(cr, cx - 6 + k * 16, cy - 28);
            cairo_curve_to(cr, cx + 4 + k * 16, cy - 40, cx - 14 + k * 16, cy - 50, cx - 4 + k * 16,
                           cy - 62);
        }
        cairo_stroke(cr);
    }
}

// A block of ice cut from a fishing hole: a pale cube with a lit top and a blue side.
void iceBlock(Painter& p, double x, double baseY, double w) {
    cairo_t* cr = p.cr();
    p.shadow(x + w / 2, baseY, w * 0.6, 6, 0.25);
    p.verticalGradient(x, baseY - w * 0.7, w, w * 0.7, hex(0xB8DEF5), hex(0x7FB4DE));
    p.colour(hex(0xE8F6FF));
    cairo_move_to(cr, x, baseY - w * 0.7);
    cairo_line_to(cr, x + w * 0.25, baseY - w * 0.9);
    cairo_line_to(cr, x + w * 1.2, baseY - w * 0.9);
    cairo_line_to(cr, x + w, baseY - w * 0.7);
    cairo_close_path(cr);
    cairo_fill(cr);
    p.colour(hex(0x6A9ACB));
    cairo_move_to(cr, x + w, baseY - w * 0.7);
    cairo_line_to(cr, x + w * 1.2, baseY - w * 0.9);
    cairo_line_to(cr, x + w * 1.2, baseY - w * 0.2);
    cairo_line_to(cr, x + w, baseY);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// A wooden post standing in the ice or the snow, its foot at baseY.
void post(Painter& p, double x, double top, double baseY, double w, Rgb wood) {
    p.verticalGradient(x - w / 2, top, w, baseY - top, wood, shade(wood, 0.6));
    p.shadow(x, baseY, w, 6, 0.3);
}

}  // namespace

SceneFrame paintIceRink(Painter& p) {
    SceneFrame f;
    cairo_t* cr = p.cr();
    const double W = p.width(), H = p.height();
    // The town beyond the rink at dusk, the lit tree rising over the far boards.
    p.sky(hex(0x26306E), hex(0xF2B8A0), 600);
    p.stars(70, 360);
    p.mountains(560, 80, 200, hex(0x6E78A8), 5);
    for (double x = -60; x < W; x += p.rng().range(300, 380)) {
        p.house(x, 600 + p.rng().range(-10, 10), p.rng().range(220, 300), p.rng().range(200, 300),
                mix(hex(0x8A6A9A), hex(0x5A6A9A), p.rng().range(0, 1)), hex(0x2E2E52), true);
    }
    p.snowGround(590, hex(0xD2DCF2));
    for (double x = 700; x < 2300; x += 190) p.pine(x, 650, p.rng().range(170, 240), kPineShadow);
    p.christmasTree(1440, 660, 470);
    // The ice, from the far boards to the near ones, with skate marks and the lights on it.
    p.verticalGradient(0, 700, W, 520, hex(0xA9C9EA), hex(0xD9ECFA));
    for (int i = 0; i < 26; ++i) {
        p.colour(hex(0x7FA7CC), 0.45);
        cairo_set_line_width(cr, 2.5);
        const double x0 = p.rng().range(700, 2300), y0 = p.rng().range(740, 1120);
        const double len = p.rng().range(160, 480);
        cairo_move_to(cr, x0, y0);
        cairo_curve_to(cr, x0 + len * 0.3, y0 - 30, x0 + len * 0.7, y0 + 30, x0 + len, y0);
        cairo_stroke(cr);
    }
    for (double x : {1000.0, 1440.0, 2080.0}) p.glow(x, 900, 220, hex(0xFFE2A8), 0.25);
    rinkBoardsRow(p, 0, W, 640, 90);
    f.stands.push_back(
        {960, 1330, 640, Support::Ledge, "🥤🍵🧦🏑🥍🪖🥾🕶📣🧃"});
    f.stands.push_back({1560, 2000, 640, Support::Ledge, "🧦🏑🥍🪖🥤🎧🕶📣🧋"});
    // Skaters going round.
    skater(p, 1180, 930, 190, hex(0x3A6FBF), hex(0xD23B3B), 0.4);
    skater(p, 1330, 860, 160, hex(0x7A3B8E), hex(0xF2C14E), 0.3);
    skater(p, 1660, 980, 200, hex(0x2E8B4E), hex(0xF3EEE6), -0.4);
    skater(p, 1880, 880, 170, hex(0xD23B3B), hex(0x3A6FBF), -0.2);
    skater(p, 1510, 1060, 210, hex(0x2B3B5A), hex(0xE58F5C), 0.5);
    // Bunting and lights strung between the two huts over the ice.
    p.stringLights(700, 200, 2330, 230, 120, 22);
    p.bunting(660, 260, 2380, 270, 90, 26);

    // The skate-hire hut on the left: racks of skates and boots inside its hatch, a counter,
    // the sign above, a bench in front for lacing up.
    hut(p, 380, 960, 330, 1060, 170, hex(0xB0703E), hex(0x7A3B2E));
    signBoard(p, 670, 300, 220, 90, hex(0x2E5A8A), 0);
    litOpening(p, 430, 420, 910, 800, hex(0x6E4A2E));
    plank(p, 445, 895, 540, 14, hex(0x9A6A44));
    plank(p, 445, 895, 660, 14, hex(0x9A6A44));
    f.stands.push_back(
        {460, 880, 540, Support::Shelf, "🥾👢🛼🎿🪖⛑🏅🥈🥉🔔⏱🧸"});
    f.stands.push_back(
        {460, 880, 660, Support::Shelf, "🥾👢🛼🎿🧦🪖⛑🏑🥍🧶🎒"});
    plank(p, 410, 930, 800, 40, hex(0x6E4A2E));
    f.stands.push_back(
        {425, 915, 800, Support::Table, "🕶👓🎫🎟🪙⏱🏅🥈🥉🧦🎧🔦"});
    p.verticalGradient(430, 862, 480, 190, hex(0x8A5430), hex(0x5A341E));
    // The bench in front of it.
    p.shadow(660, 1150, 260, 14, 0.35);
    p.colour(hex(0x2B2F45));
    for (double x : {450.0, 860.0}) {
        cairo_rectangle(cr, x, 1080, 14, 70);
    }
    cairo_fill(cr);
    plank(p, 410, 910, 1080, 16, hex(0x7A4A2A));
    f.stands.push_back(
        {425, 895, 1080, Support::Ledge, "🎒👜🧦🧥🥾👢🎩🧶🎧🛼"});
    // A rack of hire skates and sticks leaning on the hut's side.
    for (int i = 0; i < 6; ++i) {
        p.colour(i % 2 ? hex(0x3A2A20) : hex(0x6E4A2E));
        cairo_set_line_width(cr, 10);
        cairo_move_to(cr, 975 + i * 18, 1060);
        cairo_line_to(cr, 965 + i * 22, 820);
        cairo_stroke(cr);
    }

    // The warming hut on the right: its window sill with lanterns and candles, the hatch
    // where hot drinks and pretzels are sold, the mug on its sign.
    hut(p, 2020, 2640, 340, 1060, 180, hex(0x7A4A2A), hex(0x2E5A4A));
    signBoard(p, 2330, 300, 230, 100, hex(0xD23B3B), 1);
    litOpening(p, 2090, 440, 2330, 600, hex(0xE8D8B8));
    plank(p, 2070, 2350, 600, 18, hex(0xE8D8B8));
    f.stands.push_back({2085, 2335, 600, Support::Ledge, "🕯🏮🍭🍫🎁🧸🔔🫖🌰"});
    litOpening(p, 2060, 690, 2420, 830, hex(0x4A2E1C));
    plank(p, 2040, 2440, 830, 40, hex(0xC8A070));
    f.stands.push_back(
        {2055, 2425, 830, Support::Table, "🍵🫖🥤🧃🧋🥛🍩🥯🥐🌰🍭🍫"});
    p.verticalGradient(2060, 892, 360, 160, hex(0x5A3A22), hex(0x3A2414));
    for (double x : {2470.0, 2560.0}) p.barrel(x, 1060, 80, 110, kPlankWood);

    // Lamp posts at the rink's corners; a balloon seller's string tied to the right one.
    p.lampPost(1000, 1150, 520);
    p.lampPost(1990, 1150, 520);
    p.colour(hex(0xF4F8FF), 0.8);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, 1950, 612);
    cairo_curve_to(cr, 1960, 680, 1975, 700, 1990, 760);
    cairo_stroke(cr);

    // The near boards across the front, and pines framing the view.
    rinkBoardsRow(p, 0, W, 1150, 120);
    f.stands.push_back(
        {560, 1380, 1150, Support::Ledge, "🥤🍵🥛🧃🧦🥾🎧🕶🏑🥍📣🪖"});
    f.stands.push_back(
        {1480, 2380, 1150, Support::Ledge, "🥤🍵🧃🧦🎧🕶🏑🥍📣🪖🧥🎒"});
    p.verticalGradient(0, 1270, W, H - 1270, hex(0xE4ECFA), hex(0xC8D4EE));
    p.snowPiles(1480, 7, 0, W);
    p.pine(120, 1300, 700, kPineGreen);
    p.pine(2700, 1320, 720, kPineGreen);
    f.decoyTop = 200;
    f.ambient = 0.9;
    return f;
}

SceneFrame paintFrozenLake(Painter& p) {
    SceneFrame f;
    cairo_t* cr = p.cr();
    const double W = p.width(), H = p.height();
    // The far shore: mountains, the wood, a cabin with its smoke.
    p.sky(hex(0x5F9CE6), hex(0xEAF4FF), 600);
    p.mountains(600, 110, 300, hex(0x8FA6CF), 6);
    p.hills(590, 26, hex(0xE3ECFA), 3);
    for (double x = -40; x < W + 60; x += 70 * p.rng().range(0.7, 1.3)) {
        p.pine(x, 640 + p.rng().range(-8, 8), p.rng().range(120, 210), kPineShadow);
    }
    p.house(1900, 650, 220, 170, hex(0xB04A3A), hex(0x3D4A6B), false);
    p.colour(hex(0xE4ECFA));
    cairo_rectangle(cr, 0, 640, W, 30);
    cairo_fill(cr);
    // The lake: ice from the far shore to the near one, wind-swept snow and skate marks on it.
    p.verticalGradient(0, 660, W, H - 660, hex(0x9CC6EA), hex(0xD8ECFA));
    for (int i = 0; i < 18; ++i) {
        p.colour(kSnowWhite, p.rng().range(0.25, 0.55));
        const double x0 = p.rng().range(0, W), y0 = p.rng().range(690, 1250);
        p.roundRect(x0, y0, p.rng().range(160, 520), p.rng().range(8, 20), 8);
        cairo_fill(cr);
    }
    for (int i = 0; i < 16; ++i) {
        p.colour(hex(0x7FA7CC), 0.45);
        cairo_set_line_width(cr, 2.5);
        const double x0 = p.rng().range(300, 2500), y0 = p.rng().range(700, 1200);
        const double len = p.rng().range(160, 420);
        cairo_move_to(cr, x0, y0);
        cairo_curve_to(cr, x0 + len * 0.3, y0 - 30, x0 + len * 0.7, y0 + 30, x0 + len, y0);
        cairo_stroke(cr);
    }
    // A bench on the far shore by the cabin.
    for (double x : {1750.0, 2110.0}) post(p, x, 655, 700, 10, hex(0x4A3424));
    plank(p, 1720, 2140, 655, 8, hex(0x6A4A34));
    f.stands.push_back({1735, 2125, 655, Support::Ledge, "🪵🪣🧺🐦🪓🐇🐿"});
    // Far off, a family skating.
    skater(p, 1060, 760, 120, hex(0xD23B3B), hex(0xF3EEE6), 0.4);
    skater(p, 1140, 770, 90, hex(0x3A6FBF), hex(0xF2C14E), 0.3);
    skater(p, 2350, 790, 130, hex(0x2E8B4E), hex(0xD23B3B), -0.3);

    // The ice-fishing hut in the middle: its window sill, the bench by its door, its flag.
    hut(p, 1240, 1660, 560, 920, 150, hex(0xC2703A), hex(0x6A3A22));
    p.colour(hex(0x3A2A20));
    cairo_set_line_width(cr, 6);
    cairo_move_to(cr, 1450, 410);
    cairo_line_to(cr, 1450, 300);
    cairo_stroke(cr);
    p.colour(hex(0x3A6FBF));
    cairo_move_to(cr, 1450, 300);
    cairo_line_to(cr, 1540, 325);
    cairo_line_to(cr, 1450, 350);
    cairo_close_path(cr);
    cairo_fill(cr);
    litOpening(p, 1300, 600, 1600, 700, hex(0xE8D8B8));
    plank(p, 1285, 1615, 700, 18, hex(0xE8D8B8));
    f.stands.push_back(
        {1300, 1600, 700, Support::Ledge, "🕯🏮🫖🍵🥤🧃🥛🥫🍎🧭📷🔔"});
    p.verticalGradient(1620, 760, 30, 160, hex(0x5A3A22), hex(0x3A2414));
    for (double x : {1300.0, 1620.0}) post(p, x, 870, 930, 16, hex(0x5A3A22));
    plank(p, 1270, 1650, 860, 14, hex(0x8A5A34));
    f.stands.push_back(
        {1285, 1635, 860, Support::Ledge, "🪣🧺🐟🐠🪝🧰🧶🧦🥫🐦🪢"});
    // The fishing hole beside it, the blocks of ice cut from it.
    p.colour(kSnowWhite);
    cairo_save(cr);
    cairo_translate(cr, 1790, 1080);
    cairo_scale(cr, 1.0, 0.3);
    cairo_arc(cr, 0, 0, 110, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_fill(cr);
    p.colour(hex(0x1E3C68));
    cairo_save(cr);
    cairo_translate(cr, 1790, 1082);
    cairo_scale(cr, 1.0, 0.3);
    cairo_arc(cr, 0, 0, 84, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_fill(cr);
    iceBlock(p, 1670, 1060, 56);
    iceBlock(p, 1700, 1110, 44);
    iceBlock(p, 1900, 1110, 60);

    // The jetty on the left, reaching out from the shore on its posts, a bench at its root.
    for (double x = 60; x < 1040; x += 140) post(p, x, 880, 960 + x * 0.02, 20, hex(0x4A3424));
    plank(p, -20, 1040, 880, 30, hex(0x9A6A44));
    p.colour(hex(0x6A4A30), 0.6);
    cairo_set_line_width(cr, 2);
    for (double x = 40; x < 1040; x += 60) {
        cairo_move_to(cr, x, 902);
        cairo_line_to(cr, x, 932);
    }
    cairo_stroke(cr);
    f.stands.push_back(
        {400, 1020, 880, Support::Ledge, "🪣🧺🪵🐟🪝🧰🪢🥫🐠🐡🪓🐦"});
    p.colour(hex(0x2B2F45));
    for (double x : {320.0, 640.0}) cairo_rectangle(cr, x, 800, 14, 80);
    cairo_fill(cr);
    plank(p, 290, 690, 800, 14, hex(0x7A4A2A));
    p.verticalGradient(300, 700, 380, 20, hex(0x7A4A2A), hex(0x5A341E));
    for (double x : {320.0, 640.0}) cairo_rectangle(cr, x, 700, 12, 100);
    p.colour(hex(0x5A341E));
    cairo_fill(cr);
    f.stands.push_back({305, 675, 800, Support::Ledge, "🧥🎒👜🧶🧦🫖🍵🥤🧺🔔"});
    // A lamp at the jetty's end.
    p.lampPost(1000, 880, 420);

    // A rowing boat turned over on the ice for the winter, below the jetty.
    p.shadow(800, 1040, 260, 16, 0.35);
    p.colour(hex(0x2E5A8A));
    cairo_move_to(cr, 540, 1040);
    cairo_curve_to(cr, 560, 990, 620, 975, 700, 975);
    cairo_line_to(cr, 960, 975);
    cairo_curve_to(cr, 1010, 980, 1050, 1010, 1070, 1040);
    cairo_close_path(cr);
    cairo_fill(cr);
    p.colour(hex(0xE8D8B8));
    cairo_rectangle(cr, 560, 1030, 500, 12);
    cairo_fill(cr);
    p.colour(hex(0x2E5A8A));
    cairo_rectangle(cr, 640, 975, 360, 22);
    cairo_fill(cr);
    f.stands.push_back({650, 990, 975, Support::Ledge, "🪣🧺🪵🐟🪝🧰🪢🐦🐠"});
    // The sled with the day's gear, pulled out onto the ice; the crates of the catch.
    p.sledDecor(990, 1130, 320, hex(0xD23B3B));
    plank(p, 1000, 1300, 1110, 10, hex(0xC89A60));
    f.stands.push_back({1010, 1290, 1110, Support::Ledge, "🪣🧺🪵🐟🪝🧰🪢🧥🎒"});
    p.crate(1680, 930, 130, 100, kPlankWood);
    p.crate(1700, 830, 100, 80, shade(kPlankWood, 1.1));
    f.stands.push_back({1705, 1795, 750, Support::Ledge, "🐟🐠🥫🪝🧺🪢"});
    // A picnic table on the near shore.
    for (double x : {1530.0, 1820.0}) post(p, x, 1180, 1290, 18, hex(0x5A3A22));
    plank(p, 1480, 1870, 1180, 24, hex(0xA8703E));
    f.stands.push_back(
        {1495, 1855, 1180, Support::Table, "🫖🍵🥤🧃🥛🥫🍎🥐🧺🕯🌰"});

    // The near shore on the right: a bare tree with its birds and a nesting box over a log
    // bench, reeds and snow along the bottom.
    p.verticalGradient(2380, 260, 70, 900, hex(0x5A4030), hex(0x3A2A20));
    p.colour(hex(0x5A4030));
    cairo_set_line_width(cr, 22);
    cairo_move_to(cr, 2400, 380);
    cairo_line_to(cr, 2600, 200);
    cairo_move_to(cr, 2440, 640);
    cairo_line_to(cr, 2700, 560);
    cairo_stroke(cr);
    plank(p, 2060, 2420, 480, 16, hex(0x6A4A34));
    f.stands.push_back({2075, 2405, 480, Support::Ledge, "🐦🪶🌰🍂🐿🍁"});
    for (double x : {2030.0, 2330.0}) post(p, x, 800, 1000, 16, hex(0x5A3A22));
    plank(p, 2000, 2360, 800, 12, hex(0x7A5A3A));
    f.stands.push_back({2015, 2345, 800, Support::Ledge, "🐟🐠🪝🪢🧺🪣🐦🧦"});
    p.verticalGradient(2470, 700, 90, 110, hex(0xB04A3A), hex(0x7A2A20));
    p.colour(hex(0x2B2F45));
    cairo_arc(cr, 2515, 745, 16, 0, 2 * M_PI);
    cairo_fill(cr);
    p.verticalGradient(0, 1230, W, H - 1230, hex(0xEEF3FC), hex(0xC8D4EE));
    for (double x : {1960.0, 2380.0}) post(p, x, 1120, 1210, 24, hex(0x4A3424));
    plank(p, 1900, 2440, 1120, 40, hex(0x8A5A34));
    f.stands.push_back(
        {1935, 2305, 1120, Support::Ledge, "🫖🍵🥤🧃🧦🧥🎒👜🧶🧺🍎🥐"});
    for (int i = 0; i < 40; ++i) {
        const double x = i < 20 ? p.rng().range(0, 420) : p.rng().range(2450, W);
        p.colour(mix(hex(0xB89A60), hex(0x7A6040), p.rng().range(0, 1)));
        cairo_set_line_width(cr, 5);
        cairo_move_to(cr, x, 1290);
        cairo_line_to(cr, x + p.rng().range(-30, 30), 1290 - p.rng().range(80, 220));
        cairo_stroke(cr);
    }
    p.snowPiles(1470, 7, 0, W);
    p.pine(150, 1320, 760, kPineGreen);
    p.pine(2720, 1340, 700, kPineGreen);
    f.decoyTop = 200;
    return f;
}

SceneFrame paintSkiSlope(Painter& p) {
    SceneFrame f;
    cairo_t* cr = p.cr();
    const double W = p.width(), H = p.height();
    // The peaks and the piste coming down from the right, pines along its edges.
    p.sky(hex(0x3F86E0), hex(0xE3F1FF), 620);
    p.mountains(700, 120, 320, hex(0x8CA3D0), 6);
    cairo_move_to(cr, 0, 820);
    cairo_curve_to(cr, 900, 760, 1800, 420, W, 260);
    cairo_line_to(cr, W, H);
    cairo_line_to(cr, 0, H);
    cairo_close_path(cr);
    {
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 260, 0, H);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.97, 0.98, 1);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.82, 0.88, 0.97);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    for (int i = 0; i < 30; ++i) {
        const double x = p.rng().range(0, W), t = x / W;
        const double edge = 820 - t * 560;
        if (x > 1100 && x < 2500 && p.rng().chance(0.6)) continue;
        p.pine(x, edge + p.rng().range(30, 160), p.rng().range(140, 260), kPineShadow);
    }
    for (int i = 0; i < 6; ++i) {
        const double x0 = p.rng().range(1600, 2700), y0 = 820 - x0 / W * 560 + 20;
        p.colour(hex(0xB9CBEA), 0.6);
        cairo_set_line_width(cr, 4);
        for (int k = 0; k < 2; ++k) {
            cairo_move_to(cr, x0 + k * 12, y0);
            cairo_curve_to(cr, x0 - 200 + k * 12, y0 + 120, x0 + 60 + k * 12, y0 + 240,
                           x0 - 380 + k * 12, 880);
        }
        cairo_stroke(cr);
    }
    skater(p, 2200, 520, 110, hex(0xD23B3B), hex(0xF2C14E), 0.5);
    skater(p, 1900, 640, 120, hex(0x3A6FBF), hex(0xF3EEE6), -0.5);
    // The ski patrol's hut up on the piste, its window sill.
    hut(p, 1150, 1450, 500, 660, 90, hex(0xD23B3B), hex(0x3A3E50));
    litOpening(p, 1190, 530, 1410, 600, hex(0xF4F8FF));
    plank(p, 1180, 1420, 600, 12, hex(0xF4F8FF));
    f.stands.push_back({1195, 1405, 600, Support::Ledge, "🪖⛑🧰🧲🕯🥤🧃🎫"});
    // The chair lift: towers, the cable from the station up the hill, its chairs.
    p.colour(hex(0x33384A));
    cairo_set_line_width(cr, 4);
    cairo_move_to(cr, 1960, 390);
    cairo_line_to(cr, W, 60);
    cairo_stroke(cr);
    for (const double tx : {2350.0, 2700.0}) {
        const double ty = 390 - (tx - 1960) / (W - 1960) * 330;
        p.verticalGradient(tx - 10, ty, 20, 760 - ty - (tx - 1960) * 0.4, hex(0x555B70),
                           hex(0x3A3E50));
        cairo_rectangle(cr, tx - 50, ty - 6, 100, 12);
        cairo_fill(cr);
    }
    for (const double cx : {2080.0, 2520.0}) {
        const double cy = 390 - (cx - 1960) / (W - 1960) * 330;
        p.colour(hex(0x33384A));
        cairo_rectangle(cr, cx - 3, cy, 6, 70);
        cairo_fill(cr);
        p.colour(cx < 2300 ? hex(0xE84545) : hex(0x3FA7E0));
        p.roundRect(cx - 40, cy + 64, 80, 36, 10);
        cairo_fill(cr);
    }
    // The hanger of the cabin that comes down the line.
    p.colour(hex(0x33384A));
    cairo_rectangle(cr, 2247, 272, 6, 64);
    cairo_fill(cr);
    // The flat at the foot of the piste.
    p.verticalGradient(0, 880, W, H - 880, hex(0xEEF3FC), hex(0xCAD6EE));

    // The lodge on the left: its window sill, the lantern and the bell under the eave, its
    // sign, the table on the terrace in front.
    hut(p, 380, 1100, 430, 1000, 200, hex(0xA8703E), hex(0xD23B3B));
    signBoard(p, 740, 330, 240, 90, hex(0x2E5A4A), 1);
    litOpening(p, 450, 480, 780, 600, hex(0xE8D8B8));
    plank(p, 440, 790, 600, 16, hex(0xE8D8B8));
    f.stands.push_back({455, 775, 600, Support::Ledge, "🕯🫖🥛🥤🧃🍎🍊🔭🎫"});
    p.verticalGradient(860, 560, 150, 440, hex(0x5A341E), hex(0x3A2414));
    for (const double hx : {820.0, 1000.0}) p.hook(hx, 452, hex(0x4A4A55));
    for (double x : {470.0, 1060.0}) post(p, x, 920, 1060, 18, hex(0x5A3A22));
    plank(p, 430, 1110, 920, 26, hex(0xB07A48));
    f.stands.push_back(
        {445, 1095, 920, Support::Table, "🥖🍞🥐🥯🫖🥣🍲🥛🥤🧃🍎🍊"});

    // The prize podium of the morning's race, and a bench below it.
    const struct {
        double x0, x1, top;
        Rgb c;
    } steps[] = {{1110, 1250, 830, hex(0xB8BCC8)},
                 {1250, 1400, 760, hex(0xF2C14E)},
                 {1400, 1550, 850, hex(0xC8874A)}};
    for (const auto& s : steps) {
        p.shadow((s.x0 + s.x1) / 2, 930, 80, 10, 0.3);
        p.colour(s.c);
        cairo_rectangle(cr, s.x0, s.top, s.x1 - s.x0, 22);
        cairo_fill(cr);
        p.verticalGradient(s.x0, s.top + 22, s.x1 - s.x0, 930 - s.top - 22, shade(s.c, 0.85),
                           shade(s.c, 0.6));
        f.stands.push_back(
            {s.x0 + 10, s.x1 - 10, s.top, Support::Ledge, "🏅🥈🥉🎖🚩🎫"});
    }
    p.bunting(1100, 650, 1560, 650, 40, 8);
    for (double x : {1130.0, 1530.0}) post(p, x, 1000, 1090, 16, hex(0x3A2A20));
    plank(p, 1100, 1560, 1000, 16, hex(0x7A4A2A));
    f.stands.push_back({1115, 1545, 1000, Support::Ledge, "🧥🧦🎽👢🛼🪖🥤🧃🎫"});

    // The lift station: the ticket window and its counter, the bull wheel on top, a bench.
    hut(p, 1600, 2060, 480, 1000, 130, hex(0x8A8FA0), hex(0x3A4A6A));
    p.colour(hex(0x33384A));
    cairo_arc(cr, 1960, 400, 46, 0, 2 * M_PI);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    litOpening(p, 1640, 560, 1900, 700, hex(0xE8ECF5));
    plank(p, 1630, 1910, 700, 30, hex(0x5A6A8A));
    f.stands.push_back({1645, 1895, 700, Support::Table, "🎫🎟🗞📰🔭🧲🕯🥤"});
    for (double x : {1640.0, 2040.0}) post(p, x, 920, 1010, 14, hex(0x3A2A20));
    plank(p, 1620, 2060, 920, 16, hex(0x7A4A2A));
    f.stands.push_back({1635, 2045, 920, Support::Ledge, "🎿🪖⛑🧦🎫🗞🥤🧃🧰"});

    // The ski rack on the right, skis and poles leaning on its bar.
    for (double x : {2110.0, 2400.0}) post(p, x, 760, 960, 14, hex(0x5A3A22));
    for (int i = 0; i < 9; ++i) {
        const double x = 2120 + i * 32;
        p.colour(i % 3 == 0 ? hex(0xE84545) : i % 3 == 1 ? hex(0xF5C542) : hex(0x3F7FE0));
        p.roundRect(x, 700, 14, 260, 7);
        cairo_fill(cr);
    }
    plank(p, 2090, 2420, 760, 12, hex(0x8A5A34));
    f.stands.push_back({2105, 2405, 760, Support::Ledge, "🪖⛑👓🧦🎽🥤"});

    // The snowcat parked in front of it: its cab's roof and its track guard carry tools.
    p.shadow(2200, 1200, 300, 20, 0.4);
    p.verticalGradient(1980, 1100, 460, 100, hex(0x3A3E50), hex(0x22252F));
    for (double x = 2010; x < 2440; x += 60) {
        p.colour(hex(0x555B70));
        cairo_arc(cr, x, 1160, 22, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    p.verticalGradient(2150, 940, 220, 160, hex(0xE84545), hex(0xA82A2A));
    p.colour(hex(0xBFE0F5));
    cairo_rectangle(cr, 2175, 960, 170, 70);
    cairo_fill(cr);
    plank(p, 2140, 2380, 920, 14, hex(0xC83A3A));
    f.stands.push_back({2150, 2300, 920, Support::Ledge, "🧰🪣🔧🪛🐦🪵🧲"});
    plank(p, 1970, 2450, 1100, 10, hex(0xE84545));
    f.stands.push_back({1985, 2435, 1100, Support::Ledge, "🧰🪣🔧🪛🪵🐦🧺"});

    // The fence along the front with its flat rail, pines at both edges.
    for (double x = 200; x < 1900; x += 160) post(p, x, 1130, 1280, 18, hex(0x6A4A30));
    plank(p, 180, 1900, 1130, 18, hex(0x8A5A34));
    f.stands.push_back(
        {395, 1885, 1130, Support::Ledge, "🧦🧥👢🛼🪖🥤🧃🐦🎿🎽"});
    p.snowPiles(1480, 8, 0, W);
    p.pine(130, 1330, 760, kPineGreen);
    p.pine(2700, 1340, 760, kPineGreen);
    f.decoyTop = 200;
    return f;
}

}  // namespace frostlark::scenes
