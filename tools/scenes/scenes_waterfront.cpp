// The station, the harbour and the lighthouse: compositions with a far ground, a middle ground
// and framing pieces at the edges, whose things stand on the boards, sills, decks and shelves
// they paint (each listed in the frame with what belongs on it).
// Depends on scenes_waterfront.hpp, waterfront_brushes.hpp and cairo.
#include "scenes_waterfront.hpp"

#include <array>
#include <cmath>
#include <vector>

#include "waterfront_brushes.hpp"

namespace frostlark::scenes {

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
    f.stands.push_back(
        board(p, 120, 330, 420, hex(0xE8E0D8), true, "🪴💐🕯🌿🎀🐦⭐🎈🧁"));
    f.stands.push_back(
        board(p, 450, 660, 420, hex(0xE8E0D8), true, "🕯🪴🎀🕊⭐💐🫖🧁🎈"));
    f.stands.push_back(
        board(p, 770, 980, 420, hex(0xE8E0D8), true, "🌿🕯🪴💐🐦🎀⭐🫖"));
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
    f.stands.push_back(board(p, 446, 754, 660, hex(0x9A6A44), false,
                             "🕰📕📗📘🗺✉🪴📷📻☎📒🏷🔑", Support::Shelf,
                             14));
    f.stands.push_back(board(p, 410, 790, 760, hex(0x7A4A2A), false,
                             "🎟✉📰🕰🖋📕🏷🔑👓⌚📒📯", Support::Shelf));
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
    f.stands.push_back(board(p, 806, 1014, 800, hex(0x6A4424), false, "✉📰🗺🎟🏷📒",
                             Support::Shelf, 18));

    // The long bench against the hall under its windows.
    p.shadow(680, 1040, 340, 12, 0.35);
    p.verticalGradient(340, 830, 680, 26, hex(0x8A5A34), hex(0x5A3A22));
    p.verticalGradient(340, 876, 680, 26, hex(0x8A5A34), hex(0x5A3A22));
    f.stands.push_back(board(p, 330, 1030, 950, hex(0x9A6A44), false,
                             "👜💼🧥👒🐈📰🛍🧢🧦👞🧺👓"));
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
    f.stands.push_back(board(p, kx0 + 10, kx1 - 10, 770, hex(0xA87A4A), false,
                             "📰📕📗📘🍫🍬📒🧃🥤🎈🍩", Support::Shelf, 16));
    f.stands.push_back(board(p, kx0 + 10, kx1 - 10, 880, hex(0xA87A4A), false,
                             "🍎🍊🥨🥐🍫🧃🥛🍵🥤🍩🍐🫖🧁", Support::Shelf,
                             16));
    p.counter(kx0 - 10, 990, kx1 - kx0 + 20, 100, hex(0x7A4A2A), hex(0xC8A070));
    f.stands.push_back({kx0 + 0, kx1 - 0, 962, Support::Table,
                        "📰🍵🥨🍎💐🥤🍫🍩🫖📻🕰🍐"});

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
    FrameStand seatStand = board(p, bx0, bx1, seat, hex(0x9A6A44), false,
                                 "👜💼🛍🧥🐈📰🧺👒🧢🧦👞📒🍎🕊");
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
    FrameStand deckStand = board(p, tx0, tx1, deck, hex(0x9A6A44), false,
                                 "📦💼👜🧺🛍🏷🧰🔒🐈", Support::Table, 28);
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

SceneFrame paintHarbour(Painter& p) {
    SceneFrame f;
    cairo_t* cr = p.cr();
    const double W = p.width(), H = p.height();
    // The far ground: the dusk sky, the hills and the town across the water.
    p.sky(hex(0x344488), hex(0xF7B58A), 620);
    p.stars(50, 300);
    p.mountains(600, 140, 280, hex(0x7078A8), 5);
    farTown(p, 960, W, 626, 0.9, hex(0x8A90C0));
    p.sea(620, 965, hex(0x2F5F98));
    for (int i = 0; i < 40; ++i) {
        p.colour(hex(0xFFD27A), p.rng().range(0.15, 0.35));
        p.roundRect(p.rng().range(1000, W), p.rng().range(640, 700), p.rng().range(20, 60), 6, 3);
        cairo_fill(cr);
    }
    // The middle ground on the water: the brig at anchor, the fishing boat alongside.
    sailingShip(p, {1560, 700, 2150, 655, 2760, 636}, 850,
                {{1760, 150, {270, 430}, 230, 0}, {2300, 110, {240, 410, 560}, 300, 0}},
                hex(0x1E3050), hex(0xB8202A), false);
    fishingBoat(p, 1900, 2640, 880, 958);
    f.stands.push_back(board(p, 1950, 2395, 880, hex(0x9A6A44), false,
                             "📦🧰🛢🦞🦑🧥👢🐈🦐⛓", Support::Table, 16));
    f.stands.push_back({2390, 2590, 622, Support::Ledge, "🕊", 0.6});
    f.stands.push_back({1496, 1880, 945, Support::Water, "🦢🪵", 1.2});

    // The quay: its stone edge, the paving running to the front.
    p.verticalGradient(0, 962, W, H - 962, hex(0xA8A4B8), hex(0x7A7690));
    p.colour(hex(0x6A667E), 0.35);
    cairo_set_line_width(cr, 3);
    for (double y = 1010; y < H; y += 50 + (y - 960) * 0.15) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, W, y);
    }
    for (double x = -600; x < W + 600; x += 220) {
        cairo_move_to(cr, x, 985);
        cairo_line_to(cr, x + (x - 1500) * 0.8, H);
    }
    cairo_stroke(cr);
    p.verticalGradient(0, 962, W, 24, hex(0xC8C4D4), hex(0x8A869A));
    p.colour(kSnowWhite);
    p.roundRect(-20, 956, W + 40, 14, 7);
    cairo_fill(cr);

    // The chandlery on the left: upper windows with sills, its sign, the shop window with
    // three shelves of its wares, the door, and crates along its front.
    const Rgb wall = hex(0x3E6E78);
    p.shadow(520, 990, 560, 24, 0.4);
    p.verticalGradient(0, 150, 1030, 840, shade(wall, 1.1), shade(wall, 0.7));
    p.colour(shade(wall, 0.6), 0.45);
    cairo_set_line_width(cr, 3);
    for (double x = 20; x < 1030; x += 44) {
        cairo_move_to(cr, x, 160);
        cairo_line_to(cr, x, 990);
    }
    cairo_stroke(cr);
    p.verticalGradient(-20, 120, 1080, 40, hex(0x5A3A2A), hex(0x3A2414));
    p.colour(kSnowWhite);
    p.roundRect(-30, 108, 1090, 22, 11);
    cairo_fill(cr);
    p.garland(0, 1030, 166, 34);
    const Rgb trim = hex(0xE8E0D0);
    for (double x : {150.0, 530.0, 800.0}) warmWindow(p, x, 300, 170, 130, trim);
    f.stands.push_back(
        board(p, 130, 340, 300, trim, true, "🪴🕊🪔🎄🎁🫖🧶", Support::Ledge, 16));
    f.stands.push_back(
        board(p, 510, 720, 300, trim, true, "🪴🕊🪔🎄🎁🫖🧶", Support::Ledge, 16));
    f.stands.push_back(
        board(p, 780, 990, 300, trim, true, "🪴🕊🪔🎄🎁🫖", Support::Ledge, 16));
    p.verticalGradient(420, 350, 460, 46, hex(0x1E3C68), hex(0x142A4A));
    p.colour(hex(0xE8C462));
    for (double x = 450; x < 850; x += 52) cairo_rectangle(cr, x, 364, 32, 16);
    cairo_fill(cr);
    // The shop window: a warm room of shelves behind the glass.
    p.colour(trim);
    cairo_rectangle(cr, 400, 410, 500, 470);
    cairo_fill(cr);
    p.verticalGradient(418, 428, 464, 434, hex(0xF0C880), hex(0xB87A40));
    p.glow(650, 640, 300, hex(0xFFE0A0), 0.35);
    const char* shelfThings[] = {"⌚🕰📯🔑⛓🔩🪔⛵🗺",
                                 "🪔💡📜📕⛵🗺⌚🕰🧶",
                                 "🪸🦪💡🪔✂🔩🧶⛓📜"};
    for (int k = 0; k < 3; ++k) {
        f.stands.push_back(board(p, 418, 882, 520 + 160 * k, hex(0x7A4A2A), false, shelfThings[k],
                                 Support::Shelf, 16));
    }
    p.verticalGradient(390, 862, 520, 26, hex(0xF0E8DC), hex(0xA89C8C));
    // The door, with a wreath and a ring buoy on the wall beside it.
    p.verticalGradient(120, 560, 220, 430, hex(0x5A3A2A), hex(0x3A2414));
    p.colour(hex(0xFFD27A), 0.8);
    p.roundRect(150, 590, 160, 130, 10);
    cairo_fill(cr);
    wreath(p, 230, 780, 40);
    p.colour(hex(0xE84545));
    cairo_set_line_width(cr, 26);
    cairo_arc(cr, 60, 520, 42, 0, 2 * M_PI);
    cairo_stroke(cr);
    p.colour(kSnowWhite);
    cairo_set_line_width(cr, 26);
    for (int k = 0; k < 4; ++k) {
        cairo_arc(cr, 60, 520, 42, k * M_PI / 2, k * M_PI / 2 + 0.5);
        cairo_stroke(cr);
    }
    for (double x : {430.0, 620.0, 810.0}) p.crate(x, 1090, 190, 100, kPlank);
    f.stands.push_back(
        {440, 990, 990, Support::Table, "🛢🧰🔧🔨🧹🥫🫙⛓🧶🪜👢"});

    // The fishmonger's stall: its awning, a shelf of jars and lemons, the bed of ice.
    const double sx0 = 1050, sx1 = 1480;
    p.shadow((sx0 + sx1) / 2, 1070, 250, 20, 0.4);
    p.verticalGradient(sx0, 600, sx1 - sx0, 330, hex(0x5A3A2A), hex(0x3A2012));
    p.glow((sx0 + sx1) / 2, 780, 240, hex(0xFFC96B), 0.4);
    for (int i = 0; i < 8; ++i) {
        p.colour(i % 2 ? hex(0xF4EFE4) : hex(0x2E5A9A));
        const double step = (sx1 - sx0 + 40) / 8, x = sx0 - 20 + i * step;
        cairo_move_to(cr, x, 570);
        cairo_line_to(cr, x + step, 570);
        cairo_line_to(cr, x + step, 630);
        cairo_curve_to(cr, x + step * 0.7, 660, x + step * 0.3, 660, x, 630);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    p.colour(kSnowWhite);
    p.roundRect(sx0 - 26, 556, sx1 - sx0 + 52, 18, 9);
    cairo_fill(cr);
    for (double x : {sx0 - 14, sx1 - 4}) {
        p.verticalGradient(x, 574, 18, 496, hex(0x5A3A24), hex(0x3A2414));
    }
    f.stands.push_back(board(p, sx0 + 10, sx1 - 10, 740, hex(0xA87A4A), false,
                             "🍋🧂🫙🥫🦪🦐🐠", Support::Shelf, 16));
    p.verticalGradient(sx0 - 10, 926, sx1 - sx0 + 20, 144, hex(0x6A4424), hex(0x3A2414));
    f.stands.push_back(board(p, sx0 - 10, sx1 + 10, 900, hex(0xD8E8F4), false,
                             "🐠🦐🦑🦞🦪🍋", Support::Table, 26));

    // On the quay in front: a bench, a café table, crates of pots; framing pieces at the
    // edges (a lamp and a bollard on the left, the net rack and a coil of rope on the right).
    const double benchY = 1110;
    p.verticalGradient(1500, benchY - 120, 380, 26, hex(0x8A5A34), hex(0x5A3A22));
    FrameStand bench = board(p, 1490, 1890, benchY, hex(0x9A6A44), false,
                             "🧥🧢👒🧦🧶👢🐕🐈📕", Support::Table);
    bench.weight = 3;
    f.stands.push_back(bench);
    p.colour(kIron);
    cairo_set_line_width(cr, 10);
    for (double x : {1510.0, 1870.0}) {
        cairo_move_to(cr, x, benchY - 130);
        cairo_line_to(cr, x, benchY + 80);
    }
    cairo_stroke(cr);
    p.shadow(2150, benchY + 90, 240, 14, 0.35);
    p.colour(hex(0x4A2E1E));
    for (double x : {1950.0, 2340.0}) cairo_rectangle(cr, x, benchY, 16, 90);
    cairo_fill(cr);
    FrameStand cafe = board(p, 1920, 2380, benchY, hex(0xE8D8C0), false,
                            "🍵🫖🥛🍞🥖🍎🍺🍋🕰", Support::Table, 30);
    cafe.weight = 3;
    f.stands.push_back(cafe);
    for (double x : {440.0, 670.0}) p.crate(x, 1250, 230, 90, shade(kPlank, 1.25));
    f.stands.push_back({460, 840, 1160, Support::Table, "📦🦞🐠🧰🥔🧅🍎🛢"});
    p.lampPost(200, 1300, 620);
    bollard(p, 360, 1280);
    netRack(p, 2470, 2770, 620, 1240);
    ropeCoil(p, 2600, 1290, 110);
    p.snowPiles(1480, 8, 0, W);
    f.ambient = 0.9;
    f.floorShare = 0;
    return f;
}

namespace {

// ---- The lighthouse -----------------------------------------------------------------------

// A boathouse with its front open on a dim room: two shelves and a workbench inside, tools
// on the back wall. Returns the stands of its shelves and bench.
std::vector<FrameStand> boathouse(Painter& p, double x0, double x1, double baseY) {
    cairo_t* cr = p.cr();
    const Rgb boards = hex(0x7A4A32);
    std::vector<FrameStand> stands;
    p.shadow((x0 + x1) / 2, baseY, (x1 - x0) * 0.55, 20, 0.4);
    p.verticalGradient(x0, 540, x1 - x0, baseY - 540, shade(boards, 1.1), shade(boards, 0.75));
    cairo_move_to(cr, x0 - 30, 560);
    cairo_line_to(cr, (x0 + x1) / 2, 400);
    cairo_line_to(cr, x1 + 30, 560);
    cairo_close_path(cr);
    p.colour(hex(0x4A3A4A));
    cairo_fill(cr);
    p.colour(kSnowWhite);
    cairo_move_to(cr, x0 - 40, 566);
    cairo_line_to(cr, (x0 + x1) / 2, 390);
    cairo_line_to(cr, x1 + 40, 566);
    cairo_line_to(cr, x1 + 20, 580);
    cairo_line_to(cr, (x0 + x1) / 2, 412);
    cairo_line_to(cr, x0 - 20, 580);
    cairo_close_path(cr);
    cairo_fill(cr);
    // The open front and the room behind it.
    const double ix0 = x0 + 40, ix1 = x1 - 40;
    p.verticalGradient(ix0, 580, ix1 - ix0, baseY - 580, hex(0x4A3A3A), hex(0x2A2024));
    p.glow((ix0 + ix1) / 2, 760, 260, hex(0xFFC070), 0.35);
    p.colour(hex(0x1E1A1E), 0.7);
    cairo_set_line_width(cr, 10);
    for (double x = ix0 + 60; x < ix1 - 40; x += 120) {
        cairo_move_to(cr, x, 800);
        cairo_line_to(cr, x + 30, 840);
        cairo_move_to(cr, x + 15, 790);
        cairo_line_to(cr, x + 15, 860);
    }
    cairo_stroke(cr);
    stands.push_back(board(p, ix0 + 10, ix1 - 10, 600, hex(0x9A6A44), false,
                           "🪣🧺📦🫙🥫🧶⛓🔩🪔🧰🕰📕", Support::Shelf, 16));
    stands.push_back(board(p, ix0 + 10, ix1 - 10, 740, hex(0x9A6A44), false,
                           "🫙🥫🧶🧵⛓🔩🪔🧲📜🗺🪣", Support::Shelf, 16));
    p.colour(hex(0x4A2E1E));
    for (double x : {ix0 + 30, ix1 - 50}) cairo_rectangle(cr, x, 920, 20, baseY - 920);
    cairo_fill(cr);
    stands.push_back(board(p, ix0, ix1, 900, hex(0xB08050), false,
                           "🔧🔨🪛🧰🪚🔩🪔🫙🥫🧶🦐🦑", Support::Table, 24));
    // Door posts framing the opening.
    for (double x : {x0, x1 - 40})
        p.verticalGradient(x, 560, 40, baseY - 560, shade(boards, 0.9), shade(boards, 0.6));
    return stands;
}

// The keeper's hut: clapboard walls, a red roof under snow, two lit windows with sills and
// a door, a porch deck in front. Returns the stands of its sills and porch.
std::vector<FrameStand> keepersHut(Painter& p, double x0, double x1, double baseY) {
    cairo_t* cr = p.cr();
    std::vector<FrameStand> stands;
    const Rgb wall = hex(0xF0E8DA);
    p.shadow((x0 + x1) / 2, baseY, (x1 - x0) * 0.55, 20, 0.4);
    p.verticalGradient(x0, 680, x1 - x0, baseY - 680, wall, shade(wall, 0.8));
    p.colour(shade(wall, 0.7), 0.6);
    cairo_set_line_width(cr, 2);
    for (double y = 700; y < baseY; y += 28) {
        cairo_move_to(cr, x0, y);
        cairo_line_to(cr, x1, y);
    }
    cairo_stroke(cr);
    cairo_move_to(cr, x0 - 40, 690);
    cairo_line_to(cr, (x0 + x1) / 2, 540);
    cairo_line_to(cr, x1 + 40, 690);
    cairo_close_path(cr);
    p.colour(hex(0xC23A3A));
    cairo_fill(cr);
    p.colour(kSnowWhite);
    cairo_move_to(cr, x0 - 46, 692);
    cairo_line_to(cr, (x0 + x1) / 2, 532);
    cairo_line_to(cr, x1 + 46, 692);
    cairo_line_to(cr, x1 + 20, 700);
    cairo_line_to(cr, (x0 + x1) / 2, 560);
    cairo_line_to(cr, x0 - 20, 700);
    cairo_close_path(cr);
    cairo_fill(cr);
    const Rgb frame = hex(0x3A5A7A);
    const double mid = (x0 + x1) / 2;
    warmWindow(p, x0 + 30, 800, 170, 110, frame);
    warmWindow(p, x1 - 200, 800, 170, 110, frame);
    stands.push_back(
        board(p, x0 + 16, x0 + 214, 800, frame, true, "🪴🕯🫖☕🥛🎄🎁🍵"));
    stands.push_back(
        board(p, x1 - 214, x1 - 16, 800, frame, true, "🪴🕯🫖☕🕰🎁🍵🥛"));
    p.verticalGradient(mid - 60, 830, 120, baseY - 830, hex(0x2E5A7A), hex(0x1E3C58));
    wreath(p, mid, 880, 30);
    FrameStand porch =
        board(p, x0 - 30, x1 + 30, baseY, hex(0x9A6A44), false,
              "🥾👢🧥🪵🧺🪣🐈🫖🧶🧹🧢🦞", Support::Table, 26);
    porch.weight = 3;
    stands.push_back(porch);
    return stands;
}

}  // namespace

SceneFrame paintLighthouse(Painter& p) {
    SceneFrame f;
    cairo_t* cr = p.cr();
    const double W = p.width(), H = p.height();
    // The far ground: the night sky, the moon, the far coast and the open sea.
    p.sky(hex(0x1E2460), hex(0xE89AB0), 700);
    p.stars(110, 520);
    p.moon(700, 200, 60);
    p.mountains(700, 520, 600, hex(0x6A6E9E), 4);
    p.sea(700, 1100, hex(0x3A6FA8));
    // A far iceberg on the horizon.
    cairo_move_to(cr, 300, 712);
    cairo_line_to(cr, 360, 640);
    cairo_line_to(cr, 420, 655);
    cairo_line_to(cr, 470, 612);
    cairo_line_to(cr, 560, 712);
    cairo_close_path(cr);
    p.colour(hex(0xC8DCF0));
    cairo_fill(cr);
    // The point on the right with the lighthouse.
    cairo_move_to(cr, 2090, H);
    cairo_curve_to(cr, 2120, 980, 2170, 860, 2260, 820);
    cairo_line_to(cr, W, 790);
    cairo_line_to(cr, W, H);
    cairo_close_path(cr);
    p.colour(hex(0x5E5A70));
    cairo_fill(cr);
    cairo_move_to(cr, 2160, 900);
    cairo_curve_to(cr, 2190, 850, 2230, 826, 2280, 812);
    cairo_line_to(cr, W, 782);
    cairo_line_to(cr, W, 830);
    cairo_curve_to(cr, 2400, 850, 2260, 870, 2180, 930);
    cairo_close_path(cr);
    p.colour(kSnowWhite);
    cairo_fill(cr);
    lighthouse(p, 2420, 820, 680);
    // The snowy shore, and the cove between the boathouse and the hut open to the sea.
    p.snowGround(1000, hex(0xDDE6F8));
    cairo_move_to(cr, 1090, 990);
    cairo_line_to(cr, 1610, 990);
    cairo_curve_to(cr, 1640, 1040, 1630, 1090, 1600, 1112);
    cairo_line_to(cr, 1110, 1112);
    cairo_curve_to(cr, 1080, 1090, 1070, 1040, 1090, 990);
    cairo_close_path(cr);
    {
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 990, 0, 1112);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.27, 0.50, 0.76);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.17, 0.36, 0.58);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    // The ice floe out in the cove, where the seal and the penguins rest.
    cairo_move_to(cr, 1170, 800);
    cairo_line_to(cr, 1500, 800);
    cairo_line_to(cr, 1470, 836);
    cairo_line_to(cr, 1200, 840);
    cairo_close_path(cr);
    p.colour(hex(0xB8D4F0));
    cairo_fill(cr);
    f.stands.push_back(
        board(p, 1170, 1500, 800, hex(0xE8F2FF), false, "🐦🕊🪨", Support::Ledge, 12));

    // The middle ground: the boathouse, the jetty across the cove, the keeper's hut.
    for (const FrameStand& st : boathouse(p, 420, 1110, 1010)) f.stands.push_back(st);
    for (double x = 1120; x < 1600; x += 96) {
        p.verticalGradient(x, 960, 22, 130, hex(0x5A3A24), hex(0x3A2414));
    }
    FrameStand jetty = board(p, 1100, 1600, 960, hex(0x9A6A44), true,
                             "📦🪣🧺🦞🐙🪵⛓🛢🐦", Support::Table, 30);
    jetty.weight = 3;
    f.stands.push_back(jetty);
    for (const FrameStand& st : keepersHut(p, 1620, 2100, 1010)) f.stands.push_back(st);

    // The rowing boat moored to the jetty, its thwart a seat for the catch.
    cairo_move_to(cr, 1170, 1010);
    cairo_line_to(cr, 1540, 1010);
    cairo_curve_to(cr, 1520, 1070, 1480, 1090, 1420, 1092);
    cairo_line_to(cr, 1260, 1092);
    cairo_curve_to(cr, 1210, 1090, 1180, 1060, 1170, 1010);
    cairo_close_path(cr);
    p.colour(hex(0x2E6B8E));
    cairo_fill(cr);
    p.colour(kSnowWhite);
    p.roundRect(1160, 1000, 390, 14, 7);
    cairo_fill(cr);
    FrameStand boat = board(p, 1230, 1480, 1024, hex(0xB08050), false, "🪣🧺🦐🦞🐙🪵",
                            Support::Table, 14);
    f.stands.push_back(boat);

    // The front: snowy rocks along the shore and a rock shelf with its pool; an upturned boat
    // and lobster pots framing the left edge.
    for (int i = 0; i < 5; ++i) {
        p.rock(120 + i * 560 + p.rng().range(-40, 40), 1400 + p.rng().range(-20, 30), 200,
               hex(0x7A7F90));
    }
    // Stones, driftwood and a fence of posts half buried along the shore.
    for (double x = 950; x < 2400; x += p.rng().range(90, 170)) {
        p.rock(x, 1215 + p.rng().range(-20, 20), p.rng().range(50, 110), hex(0x8A8FA0));
    }
    for (double x = 60; x < 420; x += 48) {
        p.verticalGradient(x, 1010 + std::fmod(x, 30), 18, 120, hex(0x6A4424), hex(0x3A2414));
        p.colour(kSnowWhite);
        p.roundRect(x - 3, 1004 + std::fmod(x, 30), 24, 10, 5);
        cairo_fill(cr);
    }
    // Fishing boats and a far ship out at sea.
    for (const double x : {260.0, 1500.0, 1900.0}) {
        p.colour(hex(0x2A3A5A));
        cairo_move_to(cr, x, 760);
        cairo_line_to(cr, x + 90, 760);
        cairo_line_to(cr, x + 76, 776);
        cairo_line_to(cr, x + 12, 776);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_rectangle(cr, x + 42, 712, 4, 48);
        cairo_fill(cr);
        p.colour(hex(0xE8E0D0), 0.9);
        cairo_move_to(cr, x + 48, 716);
        cairo_line_to(cr, x + 80, 756);
        cairo_line_to(cr, x + 48, 756);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    p.verticalGradient(1240, 1150, 560, 60, hex(0x8A8FA0), hex(0x5A5E70));
    p.colour(kSnowWhite);
    p.roundRect(1232, 1142, 576, 14, 7);
    cairo_fill(cr);
    p.colour(hex(0x4A7AB0), 0.8);
    p.roundRect(1300, 1168, 200, 22, 11);
    cairo_fill(cr);
    f.stands.push_back({1250, 1790, 1150, Support::Ledge, "🪨🦞🦪🪸🦐🐦🐠"});
    cairo_move_to(cr, -20, 1260);
    cairo_curve_to(cr, 40, 1120, 340, 1110, 420, 1260);
    cairo_close_path(cr);
    p.colour(hex(0x8A3A2A));
    cairo_fill(cr);
    p.colour(kSnowWhite);
    p.roundRect(30, 1126, 330, 18, 9);
    cairo_fill(cr);
    for (double x : {440.0, 600.0, 760.0}) p.crate(x, 1250, 160, 100, shade(kPlank, 1.2));
    f.stands.push_back({450, 910, 1150, Support::Table, "🦞📦🪣🧺🪵🛢🧰🪜"});
    // The keeper's table for cleaning the catch, on the snow in front of the hut.
    p.colour(hex(0x4A2E1E));
    for (double x : {1850.0, 2220.0}) cairo_rectangle(cr, x, 1150, 18, 110);
    cairo_fill(cr);
    p.shadow(2040, 1262, 240, 12, 0.35);
    FrameStand table = board(p, 1820, 2270, 1150, hex(0xB08050), true,
                             "🐠🦐🦑🪣🧺🫙🥔🧅🐡🪵", Support::Table, 26);
    table.weight = 3;
    f.stands.push_back(table);
    p.snowPiles(1480, 8, 0, W);
    f.ambient = 0.85;
    f.floorShare = 0;
    return f;
}

}  // namespace frostlark::scenes
