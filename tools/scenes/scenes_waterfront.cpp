// The station, the harbour and the lighthouse: compositions with a far ground, a middle ground
// and framing pieces at the edges, whose things stand on the boards, sills, decks and shelves
// they paint (each listed in the frame with what belongs on it).
// Depends on scenes_waterfront.hpp and cairo for the shapes only these scenes need.
#include "scenes_waterfront.hpp"

#include <cmath>
#include <vector>

namespace frostlark::scenes {

namespace {

const Rgb kSnowWhite = hex(0xF4F8FF);
const Rgb kIron = hex(0x2B2F45);
const Rgb kPlank = hex(0x8A5A34);

// A board whose top is at y from x0 to x1, `thick` deep, capped with snow when `snowy`; the
// line things rest on is y. Returns it as a stand carrying `things`.
FrameStand board(Painter& p, double x0, double x1, double y, Rgb wood, bool snowy,
                 const char* things, Support kind = Support::Shelf, double thick = 22) {
    p.shadow((x0 + x1) / 2, y + thick + 8, (x1 - x0) * 0.5, 10, 0.25);
    p.verticalGradient(x0, y, x1 - x0, thick, shade(wood, 1.12), shade(wood, 0.78));
    if (snowy) {
        p.colour(kSnowWhite);
        p.roundRect(x0 - 4, y - 7, x1 - x0 + 8, 12, 6);
        cairo_fill(p.cr());
    }
    return {x0 + 10, x1 - 10, y, kind, things};
}

// A small far town along baseY: roofs and lit windows only, in the haze.
void farTown(Painter& p, double x0, double x1, double baseY, double scale, Rgb haze) {
    cairo_t* cr = p.cr();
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
        cairo_move_to(cr, x - 8 * scale, baseY - h);
        cairo_line_to(cr, x + w / 2, baseY - h - w * 0.45);
        cairo_line_to(cr, x + w / 2, baseY - h - w * 0.3);
        cairo_close_path(cr);
        cairo_fill(cr);
        for (double wy = baseY - h + 20 * scale; wy < baseY - 20 * scale; wy += 40 * scale) {
            for (double wx = x + 14 * scale; wx < x + w - 20 * scale; wx += 34 * scale) {
                if (!p.rng().chance(0.45)) continue;
                p.colour(hex(0xFFD27A), 0.8);
                cairo_rectangle(cr, wx, wy, 12 * scale, 16 * scale);
                cairo_fill(cr);
            }
        }
        x += w + p.rng().range(10, 60) * scale;
    }
}

// A window with a warm light inside, its sill's top at sillY; the sill is left to the caller.
void warmWindow(Painter& p, double x, double sillY, double w, double h, Rgb frame) {
    cairo_t* cr = p.cr();
    p.glow(x + w / 2, sillY - h / 2, w * 1.1, hex(0xFFD27A), 0.35);
    p.colour(shade(frame, 0.7));
    cairo_rectangle(cr, x - 10, sillY - h - 10, w + 20, h + 10);
    cairo_fill(cr);
    p.verticalGradient(x, sillY - h, w, h, hex(0xFFE6A6), hex(0xE89A48));
    p.colour(frame);
    cairo_rectangle(cr, x + w / 2 - 4, sillY - h, 8, h);
    cairo_rectangle(cr, x, sillY - h * 0.55, w, 7);
    cairo_fill(cr);
}

// A wreath of fir with a red bow, centred at (cx, cy).
void wreath(Painter& p, double cx, double cy, double r) {
    cairo_t* cr = p.cr();
    p.colour(hex(0x2E7A45));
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
        p.glow(x + 230 + i * 110, railY - 330 - i * 26 - (i % 2) * 20, 70 + i * 14, hex(0xF0F2F8),
               0.6 - i * 0.06);
    }
    p.verticalGradient(x + 60, railY - 130, 860, 22, hex(0x3A3A44), black);
    p.verticalGradient(x + 170, railY - 290, 560, 160, shade(body, 1.25), shade(body, 0.7));
    p.verticalGradient(x + 110, railY - 300, 90, 180, hex(0x3A3A44), black);
    p.colour(trim);
    for (double bx = x + 290; bx < x + 730; bx += 150)
        cairo_rectangle(cr, bx, railY - 290, 10, 160);
    cairo_fill(cr);
    p.verticalGradient(x + 130, railY - 400, 50, 110, hex(0x3A3A44), black);
    p.colour(black);
    p.roundRect(x + 115, railY - 420, 80, 26, 6);
    cairo_fill(cr);
    p.colour(trim);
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
    cairo_line_to(cr, x, railY - 16);
    cairo_close_path(cr);
    cairo_fill(cr);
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
    cairo_move_to(cr, x + 450, railY - 58);
    cairo_line_to(cr, x + 630, railY - 58);
    cairo_stroke(cr);
    p.verticalGradient(x + 960, railY - 300, 300, 210, shade(body, 1.1), shade(body, 0.65));
    p.colour(black);
    cairo_move_to(cr, x + 975, railY - 298);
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
    cairo_curve_to(cr, x + w * 0.2, railY - 340, x + w * 0.8, railY - 340, x + w + 10, railY - 296);
    cairo_close_path(cr);
    p.colour(hex(0x3A3A44));
    cairo_fill(cr);
    for (double wx = x + 40; wx + 90 < x + w; wx += 130) {
        p.glow(wx + 45, railY - 215, 90, hex(0xFFD27A), 0.35);
        p.colour(hex(0xFFE2A0));
        p.roundRect(wx, railY - 270, 90, 100, 14);
        cairo_fill(cr);
    }
    p.colour(gold);
    cairo_rectangle(cr, x, railY - 150, w, 8);
    cairo_fill(cr);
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
    p.verticalGradient(x - 18, 150, 36, baseY - 150, hex(0x4A5A7A), hex(0x2A3450));
    p.verticalGradient(x - 32, baseY - 40, 64, 40, hex(0x4A5A7A), hex(0x2A3450));
    p.verticalGradient(x - 30, 150, 60, 26, hex(0x5A6A8A), hex(0x2A3450));
    p.colour(kIron);
    cairo_set_line_width(cr, 9);
    cairo_move_to(cr, x, armY);
    cairo_line_to(cr, x + reach, armY);
    cairo_move_to(cr, x, armY + 70);
    cairo_curve_to(cr, x + reach * 0.4, armY + 30, x + reach * 0.7, armY + 10, x + reach, armY);
    cairo_stroke(cr);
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
    wreath(p, x, armY + 200, 34);
}

}  // namespace

SceneFrame paintStation(Painter& p) {
    SceneFrame f;
    cairo_t* cr = p.cr();
    const double W = p.width(), H = p.height();
    // The far ground: the evening sky, the hills and the town beyond the tracks.
    p.sky(hex(0x3A447F), hex(0xE9B8C8), 640);
    p.stars(60, 380);
    p.mountains(640, 240, 380, hex(0x7E88B8), 5);
    farTown(p, 900, W, 650, 1.0, hex(0x9A9CC8));
    p.snowGround(640, hex(0xD8E2F6));
    // The track and the train standing at the far platform.
    p.verticalGradient(0, 680, W, 90, hex(0x6A6478), hex(0x4A4658));
    p.colour(hex(0x3A3648));
    for (double x = 0; x < W; x += 60) cairo_rectangle(cr, x, 742, 34, 14);
    cairo_fill(cr);
    p.colour(hex(0x9A9FB0));
    cairo_rectangle(cr, 0, 736, W, 7);
    cairo_fill(cr);
    locomotive(p, 1480, 752);
    carriage(p, 2760, 752, 640);
    // The platform: stone slabs running away to the far end, the yellow edge.
    p.verticalGradient(0, 770, W, H - 770, hex(0xB8B4C4), hex(0x8A869A));
    p.colour(hex(0x6A667E), 0.35);
    cairo_set_line_width(cr, 3);
    for (double y = 810; y < H; y += 60 + (y - 770) * 0.15) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, W, y);
    }
    for (double x = -600; x < W + 600; x += 240) {
        cairo_move_to(cr, x, 782);
        cairo_line_to(cr, x + (x - 1600) * 0.9, H);
    }
    cairo_stroke(cr);
    p.colour(hex(0xF2C230));
    cairo_rectangle(cr, 0, 770, W, 12);
    cairo_fill(cr);
    // The canopy over the platform: a glass roof on trusses with a fringe of snow.
    p.verticalGradient(900, 0, W - 900, 150, hex(0x5A6A8A), hex(0x2A3450));
    p.colour(hex(0x2A3450));
    cairo_set_line_width(cr, 6);
    for (double x = 900; x < W; x += 150) {
        cairo_move_to(cr, x, 150);
        cairo_line_to(cr, x + 75, 0);
        cairo_line_to(cr, x + 150, 150);
    }
    cairo_stroke(cr);
    p.verticalGradient(900, 146, W - 900, 26, hex(0x4A5A7A), hex(0x2A3450));
    p.colour(kSnowWhite);
    p.roundRect(890, 138, W - 880, 16, 8);
    cairo_fill(cr);
    p.garland(900, W, 178, 34);
    // The departure board and the clock hang from the canopy.
    p.colour(kIron);
    cairo_set_line_width(cr, 5);
    for (double x : {1990.0, 2250.0, 1210.0}) {
        cairo_move_to(cr, x, 172);
        cairo_line_to(cr, x, x < 1500 ? 236 : 250);
    }
    cairo_stroke(cr);
    p.verticalGradient(1950, 248, 340, 120, hex(0x1E2A40), hex(0x12182A));
    p.colour(hex(0xFFC84A));
    for (int r = 0; r < 3; ++r) {
        for (double x = 1972; x < 2270; x += 30) {
            if (p.rng().chance(0.7)) cairo_rectangle(cr, x, 266 + r * 32, 22, 14);
        }
    }
    cairo_fill(cr);
    p.clock(1210, 290, 56, hex(0x3A4A6A));
    f.stands.push_back({1960, 2280, 248, Support::Ledge, "🐦🕊", 0.8});
    // The columns with their lamp brackets: one in the middle, one framing the right edge.
    canopyColumn(p, 1660, 800, 330, 120);
    canopyColumn(p, 2520, 860, 300, -130);

    // The ticket hall on the left: its wall, upper windows, the ticket window and the door.
    const Rgb stone = hex(0xD8C8B0);
    p.shadow(520, 980, 560, 24, 0.4);
    p.verticalGradient(0, 210, 1030, 770, shade(stone, 1.05), shade(stone, 0.78));
    p.colour(shade(stone, 0.7), 0.4);
    cairo_set_line_width(cr, 2);
    for (double y = 240; y < 980; y += 46) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, 1030, y);
    }
    cairo_stroke(cr);
    p.verticalGradient(-20, 180, 1080, 40, hex(0x6A4A3A), hex(0x3A2A22));
    p.colour(kSnowWhite);
    p.roundRect(-30, 166, 1090, 22, 11);
    cairo_fill(cr);
    p.garland(0, 1030, 224, 36);
    const Rgb frame = hex(0x3A4A6A);
    for (double x : {140.0, 470.0, 790.0}) {
        warmWindow(p, x, 420, 170, 140, frame);
    }
    f.stands.push_back(board(p, 120, 330, 420, hex(0xE8E0D8), true, "🪴💐🕯🌿🎀🐦⭐🎈🧁"));
    f.stands.push_back(board(p, 450, 660, 420, hex(0xE8E0D8), true, "🕯🪴🎀🕊⭐💐🫖🧁🎈"));
    f.stands.push_back(board(p, 770, 980, 420, hex(0xE8E0D8), true, "🌿🕯🪴💐🐦🎀⭐🫖"));
    // The ticket window: a lit office behind glass with its sill.
    p.verticalGradient(420, 520, 360, 40, hex(0x2E5A8A), hex(0x1E3C68));
    p.colour(hex(0xF2E6C8));
    for (double x = 450; x < 760; x += 48) cairo_rectangle(cr, x, 532, 30, 14);
    cairo_fill(cr);
    warmWindow(p, 440, 760, 320, 190, frame);
    p.colour(frame);
    cairo_set_line_width(cr, 4);
    for (double x = 520; x < 760; x += 80) {
        cairo_move_to(cr, x, 570);
        cairo_line_to(cr, x, 760);
    }
    cairo_stroke(cr);
    // The office's back shelf, seen through the glass.
    f.stands.push_back(board(p, 446, 754, 660, hex(0x9A6A44), false, "🕰📕📗📘🗺✉🪴📷📻☎📒🏷🔑", Support::Shelf, 14));
    f.stands.push_back(board(p, 410, 790, 760, hex(0x7A4A2A), false, "🎟✉📰🕰🖋📕🏷🔑👓⌚📒📯", Support::Shelf));
    // The door of the waiting room with its wreath.
    p.verticalGradient(120, 600, 200, 380, hex(0x5A3A2A), hex(0x3A2414));
    p.colour(hex(0xFFD27A), 0.8);
    p.roundRect(150, 630, 140, 120, 10);
    cairo_fill(cr);
    wreath(p, 220, 810, 40);
    // The timetable on the wall beside the ticket window, with its leaflet shelf.
    p.verticalGradient(820, 560, 180, 230, hex(0xF4EFE4), hex(0xD8D0C0));
    p.colour(hex(0x3A4A6A), 0.7);
    for (double y = 590; y < 780; y += 22) cairo_rectangle(cr, 836, y, 60 + std::fmod(y, 70), 8);
    cairo_fill(cr);
    p.colour(frame);
    cairo_set_line_width(cr, 6);
    cairo_rectangle(cr, 820, 560, 180, 230);
    cairo_stroke(cr);
    f.stands.push_back(board(p, 806, 1014, 800, hex(0x6A4424), false, "✉📰🗺🎟🏷📒", Support::Shelf, 18));

    // The long bench against the hall under its windows.
    p.shadow(680, 1040, 340, 12, 0.35);
    p.verticalGradient(340, 830, 680, 26, hex(0x8A5A34), hex(0x5A3A22));
    p.verticalGradient(340, 876, 680, 26, hex(0x8A5A34), hex(0x5A3A22));
    f.stands.push_back(board(p, 330, 1030, 950, hex(0x9A6A44), false, "👜💼🧥👒🐈📰🛍🧢🧦👞🧺👓"));
    p.colour(kIron);
    cairo_set_line_width(cr, 10);
    for (double x : {360.0, 680.0, 1000.0}) {
        cairo_move_to(cr, x, 972);
        cairo_line_to(cr, x, 1040);
    }
    cairo_stroke(cr);

    // The kiosk between the hall and the train: an awning, two shelves, the counter.
    const double kx0 = 1050, kx1 = 1460;
    p.shadow((kx0 + kx1) / 2, 1090, 240, 20, 0.4);
    p.verticalGradient(kx0, 620, kx1 - kx0, 470, hex(0x6A3A2A), hex(0x3A2012));
    p.glow((kx0 + kx1) / 2, 800, 260, hex(0xFFC96B), 0.45);
    for (int i = 0; i < 8; ++i) {
        p.colour(i % 2 ? hex(0xF4EFE4) : hex(0x2E7A45));
        const double sx = kx0 - 20 + i * (kx1 - kx0 + 40) / 8;
        cairo_move_to(cr, sx, 600);
        cairo_line_to(cr, sx + (kx1 - kx0 + 40) / 8, 600);
        cairo_line_to(cr, sx + (kx1 - kx0 + 40) / 8, 660);
        cairo_curve_to(cr, sx + (kx1 - kx0 + 40) / 12, 690, sx + 10, 690, sx, 660);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    p.colour(kSnowWhite);
    p.roundRect(kx0 - 26, 588, kx1 - kx0 + 52, 18, 9);
    cairo_fill(cr);
    p.verticalGradient(kx0 - 14, 606, 18, 490, hex(0x5A3A24), hex(0x3A2414));
    p.verticalGradient(kx1 - 4, 606, 18, 490, hex(0x5A3A24), hex(0x3A2414));
    f.stands.push_back(board(p, kx0 + 10, kx1 - 10, 770, hex(0xA87A4A), false, "📰📕📗📘🍫🍬📒🧃🥤🎈🍩",
                             Support::Shelf, 16));
    f.stands.push_back(board(p, kx0 + 10, kx1 - 10, 880, hex(0xA87A4A), false, "🍎🍊🥨🥐🍫🧃🥛🍵🥤🍩🍐🫖🧁",
                             Support::Shelf, 16));
    p.counter(kx0 - 10, 990, kx1 - kx0 + 20, 100, hex(0x7A4A2A), hex(0xC8A070));
    f.stands.push_back({kx0 + 0, kx1 - 0, 962, Support::Table, "📰🍵🥨🍎💐🥤🍫🍩🫖📻🕰🍐"});

    // The waiting bench under the canopy, with a crate of parcels beside it.
    const double bx0 = 1480, bx1 = 2020, seat = 1050;
    p.shadow((bx0 + bx1) / 2, seat + 110, 260, 14, 0.35);
    for (double y = seat - 140; y < seat - 20; y += 40)
        p.verticalGradient(bx0 + 10, y, bx1 - bx0 - 20, 28, hex(0x9A6A44), hex(0x6A4424));
    p.colour(kIron);
    cairo_set_line_width(cr, 12);
    for (double x : {bx0 + 30, bx1 - 30}) {
        cairo_move_to(cr, x, seat - 150);
        cairo_line_to(cr, x, seat + 110);
    }
    cairo_stroke(cr);
    FrameStand seatStand = board(p, bx0, bx1, seat, hex(0x9A6A44), false, "👜💼🛍🧥🐈📰🧺👒🧢🧦👞📒🍎🕊");
    seatStand.weight = 4;
    f.stands.push_back(seatStand);

    // The luggage trolley: its deck, two trunks on it and the handle.
    const double tx0 = 2060, tx1 = 2480, deck = 1010;
    p.colour(kIron);
    cairo_set_line_width(cr, 10);
    cairo_move_to(cr, tx1, deck + 10);
    cairo_line_to(cr, tx1 + 110, deck - 120);
    cairo_stroke(cr);
    for (double x : {tx0 + 60, tx1 - 60}) {
        cairo_arc(cr, x, deck + 70, 40, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    FrameStand deckStand =
        board(p, tx0, tx1, deck, hex(0x9A6A44), false, "📦💼👜🧺🛍🏷🧰🔒🐈", Support::Table, 28);
    deckStand.weight = 4;
    f.stands.push_back(deckStand);
    trunk(p, 2250, 2470, 900, deck + 2, hex(0x2E5A8A));
    f.stands.push_back({2260, 2460, 900, Support::Table, "📦🛍🧺👒🎀🧢🏷💼", 3.5});

    // Framing pieces at the front edges: the hall's corner column with its poster on the
    // left, milk churns and a stack of cases; on the right a lit tree and a post box.
    p.verticalGradient(0, 0, 90, H, hex(0x3A4A6A), hex(0x1E2A40));
    p.verticalGradient(90, 0, 20, H, hex(0x2A3450), hex(0x12182A));
    for (double x : {150.0, 270.0}) {
        p.shadow(x, 1420, 60, 10, 0.35);
        p.verticalGradient(x - 50, 1240, 100, 180, hex(0xD8DCE8), hex(0x8A8FA0));
        p.verticalGradient(x - 32, 1206, 64, 40, hex(0xE8ECF5), hex(0xA8ACB8));
    }
    p.crate(420, 1170, 200, 120, hex(0xC8A060));
    p.crate(600, 1170, 180, 100, shade(hex(0xC8A060), 0.85));
    f.stands.push_back({430, 610, 1050, Support::Table, "📦🧰🪣🧹🧺🍎🍊🍐"});
    f.stands.push_back({610, 770, 1070, Support::Table, "📦🧰🧺🍎🍊🪣🐈"});
    trunk(p, 2460, 2780, 1250, 1420, hex(0x6A3A22));
    trunk(p, 2480, 2760, 1130, 1250, hex(0x2E6B4E));
    f.stands.push_back({2490, 2750, 1130, Support::Table, "📦🛍🧺👜🎀💼🏷"});
    p.christmasTree(2740, 1000, 460);
    p.snowPiles(1480, 8, 0, W);
    f.ambient = 0.9;
    f.floorShare = 0;
    return f;
}

}  // namespace frostlark::scenes
