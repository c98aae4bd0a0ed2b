// Outdoor compositions: the frozen lake, the ice rink and the ski slope (the town and
// country scenes are in scenes_town.cpp, the waterfront in scenes_waterfront.cpp).
// Depends on scene_book.hpp and cairo for the few shapes that only one scene needs.
#include <array>
#include <cmath>
#include <vector>

#include "scene_book.hpp"
#include "scenes_town.hpp"
#include "scenes_waterfront.hpp"

namespace frostlark::scenes {

namespace {

const Rgb kPine = hex(0x2F7A4E);
const Rgb kPineDark = hex(0x1F5A44);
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

void treeLine(Painter& p, double baseY, double hMin, double hMax, Rgb c, double spacing) {
    for (double x = -40; x < p.width() + 60; x += spacing * p.rng().range(0.6, 1.3)) {
        p.pine(x, baseY + p.rng().range(-10, 10), p.rng().range(hMin, hMax), c);
    }
}

void skiLift(Painter& p, double x0, double y0, double x1, double y1) {
    cairo_t* cr = p.cr();
    p.colour(hex(0x33384A));
    cairo_set_line_width(cr, 4);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
    for (int i = 0; i <= 3; ++i) {
        const double t = i / 3.0, px = x0 + (x1 - x0) * t, py = y0 + (y1 - y0) * t;
        p.colour(hex(0x555B70));
        cairo_rectangle(cr, px - 10, py, 20, 420);
        cairo_fill(cr);
        cairo_rectangle(cr, px - 60, py - 6, 120, 14);
        cairo_fill(cr);
    }
    for (int i = 0; i < 7; ++i) {
        const double t = (i + 0.5) / 7, px = x0 + (x1 - x0) * t, py = y0 + (y1 - y0) * t;
        p.colour(hex(0x33384A));
        cairo_rectangle(cr, px - 3, py, 6, 90);
        cairo_fill(cr);
        p.colour(i % 2 ? hex(0xE84545) : hex(0x3FA7E0));
        p.roundRect(px - 50, py + 80, 100, 50, 12);
        cairo_fill(cr);
    }
}

void rinkBoards(Painter& p, double cx, double cy, double rx, double ry) {
    cairo_t* cr = p.cr();
    for (int i = 0; i < 72; ++i) {
        const double a = 2 * M_PI * i / 72;
        const double x = cx + rx * std::cos(a), y = cy + ry * std::sin(a);
        if (std::sin(a) < -0.2) continue;  // the far side stays open to the view
        p.colour(i % 2 ? hex(0xF6F1E8) : hex(0xD23B3B));
        p.roundRect(x - 36, y - 64, 72, 64, 6);
        cairo_fill(cr);
    }
}

}  // namespace

SceneFrame scenePaintOutdoor(int number, Painter& p) {
    SceneFrame f;
    const double W = p.width(), H = p.height();
    switch (number) {
        case 1:
            return paintVillageStreet(p);
        case 2: {  // Frozen lake on a bright morning.
            p.sky(hex(0x6FA8E8), hex(0xEAF4FF), 760);
            p.mountains(760, 90, 260, hex(0x8FA6CF), 6);
            p.hills(740, 30, hex(0xE3ECFA), 2);
            treeLine(p, 800, 140, 230, kPineDark, 80);
            p.snowGround(790, hex(0xE4ECFA));
            p.house(2050, 860, 300, 230, hex(0xB04A3A), hex(0x3D4A6B), false);
            p.iceSheet(1400, 1090, 1250, 260);
            for (int i = 0; i < 6; ++i)
                p.rock(200 + i * 480 + p.rng().range(-80, 80), 1410 + p.rng().range(-20, 30), 150,
                       hex(0x8A8FA0));
            p.pine(140, 1100, 620, kPine);
            p.pine(330, 1000, 420, kPine);
            p.pine(2620, 1120, 640, kPine);
            p.bareTree(2400, 1000, 520, hex(0x5A4030));
            p.bench(560, 860, 240, hex(0x7A4A2A));
            p.snowPiles(1480, 8, 0, W);
            p.snowman(880, 900, 260);
            f.decoyTop = 700;
            break;
        }
        case 4:
            return paintChristmasMarket(p);
        case 11:
            return paintStation(p);
        case 15:
            return paintLighthouse(p);
        case 16:
            return paintMountainChalet(p);
        case 20:
            return paintChurchSquare(p);
        case 21: {  // Ice rink in the evening.
            p.sky(hex(0x2A3478), hex(0xF2B8A0), 760);
            p.stars(60, 400);
            houseRow(p, 760, 0.65, true, 4, 640, 840);
            p.snowGround(740, hex(0xD2DCF2));
            p.iceSheet(1400, 1050, 1150, 270);
            rinkBoards(p, 1400, 1050, 1190, 300);
            p.christmasTree(1400, 880, 420);
            for (int i = 0; i < 4; ++i) p.stringLights(i * 700, 240, (i + 1) * 700, 240, 160, 14);
            p.lampPost(180, 1200, 560);
            p.lampPost(2620, 1200, 560);
            p.stall(2150, 880, 420, 380, hex(0xD23B3B), kWood);
            p.bench(300, 1440, 280, hex(0x7A4A2A));
            p.pine(80, 900, 380, kPine);
            p.snowPiles(1480, 6, 0, W);
            f.decoyTop = 420;
            f.ambient = 0.9;
            break;
        }
        case 24:
            return paintSnowmanPark(p);
        case 27:
            return paintForestCabin(p);
        case 28: {  // Ski slope with a chair lift.
            p.sky(hex(0x3F86E0), hex(0xE3F1FF), 620);
            p.mountains(760, 70, 220, hex(0x8CA3D0), 6);
            // The slope runs down from the right.
            cairo_move_to(p.cr(), 0, 1000);
            cairo_curve_to(p.cr(), 900, 900, 1800, 500, W, 380);
            cairo_line_to(p.cr(), W, H);
            cairo_line_to(p.cr(), 0, H);
            cairo_close_path(p.cr());
            {
                cairo_pattern_t* g = cairo_pattern_create_linear(0, 400, 0, H);
                cairo_pattern_add_color_stop_rgb(g, 0, 0.97, 0.98, 1);
                cairo_pattern_add_color_stop_rgb(g, 1, 0.8, 0.86, 0.96);
                cairo_set_source(p.cr(), g);
                cairo_fill(p.cr());
                cairo_pattern_destroy(g);
            }
            // Ski tracks curving down the slope.
            for (int i = 0; i < 7; ++i) {
                const double x0 = p.rng().range(1200, 2700), y0 = 1000 - x0 / W * 560 + 30;
                p.colour(hex(0xB9CBEA), 0.6);
                cairo_set_line_width(p.cr(), 5);
                for (int k = 0; k < 2; ++k) {
                    cairo_move_to(p.cr(), x0 + k * 16, y0);
                    cairo_curve_to(p.cr(), x0 - 300 + k * 16, y0 + 200, x0 + 100 + k * 16, y0 + 400,
                                   x0 - 500 + k * 16, H);
                }
                cairo_stroke(p.cr());
            }
            skiLift(p, 300, 760, 2500, 300);
            p.snowman(2150, 1420, 300);
            p.sledDecor(1500, 1440, 220, hex(0x3F7FE0));
            p.rock(700, 1380, 180, hex(0x7A7F90));
            p.bush(1900, 1420, 220, hex(0x2F6B4A));
            // Skis and poles standing in the snow by the lodge.
            for (int i = 0; i < 4; ++i) {
                p.colour(i % 2 ? hex(0xE84545) : hex(0xF5C542));
                p.roundRect(980 + i * 40, 1130, 18, 200, 9);
                cairo_fill(p.cr());
            }
            for (int i = 0; i < 24; ++i) {
                const double x = p.rng().range(0, W), t = x / W;
                p.pine(x, 1000 - t * 560 + p.rng().range(40, 220), p.rng().range(200, 360), kPine);
            }
            p.house(300, 1250, 620, 360, hex(0xA8703E), hex(0xD23B3B), false);
            p.bunting(900, 1150, 2000, 1000, 60, 18);
            p.fence(1900, 2700, 1330, 90, hex(0xE84545));
            for (int i = 0; i < 5; ++i) {
                p.colour(i % 2 ? hex(0xE84545) : hex(0x3F7FE0));
                cairo_rectangle(p.cr(), 1200 + i * 240, 1200 - i * 90, 12, 110);
                cairo_fill(p.cr());
            }
            p.snowPiles(1480, 8, 0, W);
            f.decoyTop = 500;
            break;
        }
        case 29:
            return paintHarbour(p);
        default:
            break;
    }
    return f;
}

}  // namespace frostlark::scenes
