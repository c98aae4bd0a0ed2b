// Outdoor compositions: village street, frozen lake, market, station, lighthouse, chalet,
// church square, ice rink, snowman park, cabin in the woods, ski slope and harbour.
// Depends on scene_book.hpp and cairo for the few shapes that only one scene needs.
#include <array>
#include <cmath>
#include <vector>

#include "scene_book.hpp"
#include "scenes_open_air.hpp"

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

// A steam locomotive facing left with its tender, its wheels on railY, front at x.
void locomotive(Painter& p, double x, double railY) {
    cairo_t* cr = p.cr();
    const Rgb body = hex(0x1E5A3E), trim = hex(0xE8C462), black = hex(0x1A1A22);
    const Rgb red = hex(0xC23A3A);
    p.shadow(x + 560, railY + 6, 620, 18, 0.45);
    // Steam drifting back from the chimney.
    for (int i = 0; i < 7; ++i) {
        p.glow(x + 230 + i * 110, railY - 330 - i * 26 - (i % 2) * 20, 70 + i * 14, hex(0xF0F2F8),
               0.6 - i * 0.06);
    }
    // Running board, boiler, smokebox, chimney and dome.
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
    // Cab with a lit window, and its roof.
    p.verticalGradient(x + 720, railY - 420, 220, 300, shade(body, 1.15), shade(body, 0.7));
    p.colour(black);
    p.roundRect(x + 700, railY - 440, 260, 30, 8);
    cairo_fill(cr);
    p.glow(x + 830, railY - 330, 120, hex(0xFFB85A), 0.5);
    p.colour(hex(0xFFD88A));
    p.roundRect(x + 770, railY - 380, 120, 100, 10);
    cairo_fill(cr);
    // Cowcatcher, buffers and the red driving wheels with their rod.
    p.colour(red);
    cairo_move_to(cr, x + 60, railY - 110);
    cairo_line_to(cr, x + 150, railY - 110);
    cairo_line_to(cr, x + 150, railY - 16);
    cairo_line_to(cr, x, railY - 16);
    cairo_close_path(cr);
    cairo_fill(cr);
    p.colour(black);
    cairo_rectangle(cr, x + 20, railY - 100, 44, 24);
    cairo_fill(cr);
    const double wheels[][2] = {{x + 230, 46}, {x + 420, 78}, {x + 600, 78}, {x + 820, 60}};
    for (const auto& w : wheels) {
        p.colour(black);
        cairo_arc(cr, w[0], railY - w[1], w[1], 0, 2 * M_PI);
        cairo_fill(cr);
        p.colour(red);
        cairo_arc(cr, w[0], railY - w[1], w[1] - 12, 0, 2 * M_PI);
        cairo_fill(cr);
        p.colour(black);
        cairo_set_line_width(cr, 5);
        for (int k = 0; k < 8; ++k) {
            cairo_move_to(cr, w[0], railY - w[1]);
            cairo_line_to(cr, w[0] + (w[1] - 12) * std::cos(k * M_PI / 4),
                          railY - w[1] + (w[1] - 12) * std::sin(k * M_PI / 4));
        }
        cairo_stroke(cr);
        p.colour(trim);
        cairo_arc(cr, w[0], railY - w[1], 10, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    p.colour(hex(0xB8B8C4));
    cairo_set_line_width(cr, 12);
    cairo_move_to(cr, x + 420 + 30, railY - 78 + 20);
    cairo_line_to(cr, x + 600 + 30, railY - 78 + 20);
    cairo_stroke(cr);
    // Tender, heaped with coal and a cap of snow.
    p.verticalGradient(x + 960, railY - 300, 300, 210, shade(body, 1.1), shade(body, 0.65));
    p.colour(trim);
    cairo_rectangle(cr, x + 960, railY - 200, 300, 10);
    cairo_fill(cr);
    // Coal heaped in a low mound above the tender's sides, capped with snow.
    p.colour(black);
    cairo_move_to(cr, x + 975, railY - 298);
    cairo_curve_to(cr, x + 1020, railY - 350, x + 1200, railY - 350, x + 1245, railY - 298);
    cairo_close_path(cr);
    cairo_fill(cr);
    p.colour(hex(0xF4F8FF));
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
    p.colour(hex(0xF4F8FF));
    cairo_move_to(cr, x + 10, railY - 312);
    cairo_curve_to(cr, x + w * 0.2, railY - 345, x + w * 0.8, railY - 345, x + w - 10, railY - 312);
    cairo_curve_to(cr, x + w * 0.7, railY - 330, x + w * 0.3, railY - 330, x + 10, railY - 312);
    cairo_fill(cr);
    for (double wx = x + 40; wx + 90 < x + w; wx += 130) {
        p.glow(wx + 45, railY - 215, 90, hex(0xFFD27A), 0.35);
        p.colour(hex(0xFFE2A0));
        p.roundRect(wx, railY - 270, 90, 100, 14);
        cairo_fill(cr);
        p.colour(shade(maroon, 0.6), 0.6);
        cairo_rectangle(cr, wx, railY - 215, 90, 6);
        cairo_fill(cr);
    }
    p.colour(gold);
    cairo_rectangle(cr, x, railY - 150, w, 8);
    cairo_rectangle(cr, x, railY - 290, w, 5);
    cairo_fill(cr);
    p.colour(hex(0x1A1A22));
    cairo_rectangle(cr, x + 20, railY - 72, w - 40, 20);
    cairo_fill(cr);
    for (double wx : {x + 90, x + 190, x + w - 190, x + w - 90}) {
        p.colour(hex(0x1A1A22));
        cairo_arc(cr, wx, railY - 36, 36, 0, 2 * M_PI);
        cairo_fill(cr);
        p.colour(hex(0x6A6A78));
        cairo_arc(cr, wx, railY - 36, 18, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

// A platform bench with a back rest; its seat top at seatY.
void platformBench(Painter& p, double x0, double x1, double seatY, double legH) {
    cairo_t* cr = p.cr();
    const Rgb wood = hex(0x7A4A2A), iron = hex(0x2B2F45);
    p.shadow((x0 + x1) / 2, seatY + legH, (x1 - x0) * 0.55, 14, 0.35);
    for (double y = seatY - 130; y < seatY - 20; y += 38)
        p.verticalGradient(x0 + 10, y, x1 - x0 - 20, 26, shade(wood, 1.15), shade(wood, 0.8));
    p.verticalGradient(x0, seatY, x1 - x0, 22, shade(wood, 1.2), shade(wood, 0.75));
    p.colour(iron);
    cairo_set_line_width(cr, 12);
    for (double x : {x0 + 30, x1 - 30}) {
        cairo_move_to(cr, x, seatY - 140);
        cairo_line_to(cr, x, seatY + legH);
    }
    cairo_stroke(cr);
}

// Mail sacks heaped on the platform.
void sacksOnPlatform(Painter& p, double x, double baseY) {
    cairo_t* cr = p.cr();
    for (int i = 0; i < 4; ++i) {
        const double sx = x + i * 95 + (i % 2) * 20, sy = baseY - (i == 3 ? 80 : 0);
        const double r = p.rng().range(55, 70);
        p.shadow(sx, sy, r * 1.1, 12, 0.3);
        p.colour(i % 2 ? hex(0xC8B088) : hex(0xB8A078));
        p.blob(sx, sy - r * 0.8, r, 0.07, 3);
        cairo_fill(cr);
        p.colour(hex(0x8A3A2A));
        cairo_rectangle(cr, sx - 18, sy - r * 1.75, 36, 16);
        cairo_fill(cr);
    }
}

// A travel trunk or case whose lid is at topY, standing on baseY.
void trunk(Painter& p, double x0, double x1, double topY, double baseY, Rgb c) {
    cairo_t* cr = p.cr();
    p.shadow((x0 + x1) / 2, baseY, (x1 - x0) * 0.55, 10, 0.35);
    p.verticalGradient(x0, topY, x1 - x0, baseY - topY, shade(c, 1.15), shade(c, 0.7));
    p.colour(hex(0xC8A060));
    cairo_rectangle(cr, x0, topY, x1 - x0, 8);
    cairo_rectangle(cr, x0 + (x1 - x0) * 0.2, topY, 10, baseY - topY);
    cairo_rectangle(cr, x1 - (x1 - x0) * 0.2 - 10, topY, 10, baseY - topY);
    cairo_fill(cr);
    p.colour(hex(0xE8C462));
    p.roundRect((x0 + x1) / 2 - 14, topY + 8, 28, 22, 4);
    cairo_fill(cr);
}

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
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.95, 0.7, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Tower in red and white bands.
    for (int band = 0; band < 6; ++band) {
        const double y0 = top + 120 + band * (h - 120) / 6, y1 = y0 + (h - 120) / 6;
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

void boat(Painter& p, double x, double baseY, double w, Rgb hull) {
    cairo_t* cr = p.cr();
    p.colour(hex(0x6B4423));
    cairo_rectangle(cr, x + w * 0.48, baseY - w * 0.9, 8, w * 0.8);
    cairo_fill(cr);
    p.colour(hex(0xF4EFE4));
    cairo_move_to(cr, x + w * 0.5 + 10, baseY - w * 0.85);
    cairo_line_to(cr, x + w * 0.85, baseY - w * 0.2);
    cairo_line_to(cr, x + w * 0.5 + 10, baseY - w * 0.2);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_move_to(cr, x, baseY - w * 0.18);
    cairo_line_to(cr, x + w, baseY - w * 0.18);
    cairo_line_to(cr, x + w * 0.85, baseY);
    cairo_line_to(cr, x + w * 0.12, baseY);
    cairo_close_path(cr);
    p.colour(hull);
    cairo_fill(cr);
    p.colour(hex(0xF4F8FF));
    p.roundRect(x - 4, baseY - w * 0.2, w + 8, 14, 7);
    cairo_fill(cr);
}

// A mast of a sailing ship: where it stands, how high it goes, the heights of its yards (the
// spars that carry the sails), and the height of its platform (0 for none).
struct Mast {
    double x, top;
    std::vector<double> yards;
    double yardHalf;
    double platform = 0;
};

// The rail of a ship's hull follows a sheer curve through three points: bow, waist, stern.
struct Sheer {
    double x0, y0, x1, y1, x2, y2;
    double at(double x) const {
        const double a = (x - x1) * (x - x2) / ((x0 - x1) * (x0 - x2));
        const double b = (x - x0) * (x - x2) / ((x1 - x0) * (x1 - x2));
        const double c = (x - x0) * (x - x1) / ((x2 - x0) * (x2 - x1));
        return y0 * a + y1 * b + y2 * c;
    }
};

// A sailing ship facing left, its sails furled on the yards (or set, with `sailsSet`), the
// hull's rail on `sheer`, its keel at waterY.
void sailingShip(Painter& p, const Sheer& sheer, double waterY, const std::vector<Mast>& masts,
                 Rgb hull, Rgb band, bool sailsSet) {
    cairo_t* cr = p.cr();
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
        const double shroudTop = m.yards.empty() ? m.top + 100 : m.yards.back() + 20;
        p.colour(hex(0x2A1E16), 0.8);
        cairo_set_line_width(cr, 3);
        for (int side = -1; side <= 1; side += 2) {
            for (int k = 0; k < 3; ++k) {
                cairo_move_to(cr, m.x + side * (60 + k * 35), rail);
                cairo_line_to(cr, m.x + side * 8, shroudTop);
            }
        }
        cairo_stroke(cr);
        cairo_set_line_width(cr, 2);
        for (double y = rail - 30; y > shroudTop + 20; y -= 30) {
            const double t = (rail - y) / (rail - shroudTop);
            const double half = 130 * (1 - t) + 8 * t;
            cairo_move_to(cr, m.x - half, y);
            cairo_line_to(cr, m.x + half, y);
        }
        cairo_stroke(cr);
        for (size_t k = 0; k < m.yards.size(); ++k) {
            const double y = m.yards[k], half = m.yardHalf * (1.0 - 0.12 * k);
            if (sailsSet) {
                const double below = k + 1 < m.yards.size() ? m.yards[k + 1] : rail - 60;
                const double y1 = std::fmin(rail - 60, y + (below - y) * 0.0 + 150);
                cairo_move_to(cr, m.x - half, y);
                cairo_line_to(cr, m.x + half, y);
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
                for (double sx = m.x - half + 40; sx < m.x + half - 20; sx += 40) {
                    cairo_move_to(cr, sx, y + 4);
                    cairo_line_to(cr, sx + 4, y1 - 4);
                }
                cairo_stroke(cr);
            } else {
                // The sail rolled up under its yard, tied in bunches.
                for (double sx = m.x - half + 10; sx < m.x + half - 10; sx += 46) {
                    p.colour(shade(canvas, p.rng().range(0.85, 1.0)));
                    p.roundRect(sx, y + 6, 50, 26, 13);
                    cairo_fill(cr);
                }
            }
            p.verticalGradient(m.x - half, y - 6, 2 * half, 14, shade(spar, 1.4), spar);
            p.colour(snow);
            p.roundRect(m.x - half + 6, y - 12, 2 * half - 12, 8, 4);
            cairo_fill(cr);
        }
        if (m.platform > 0) {
            p.verticalGradient(m.x - 80, m.platform, 160, 24, hex(0x8A5A34), spar);
            p.colour(snow);
            p.roundRect(m.x - 76, m.platform - 6, 152, 10, 5);
            cairo_fill(cr);
        }
        p.colour(m.x == masts.front().x ? hex(0xD23B3B) : hex(0x2E8B4E));
        cairo_move_to(cr, m.x + 10, m.top);
        cairo_line_to(cr, m.x + 100, m.top + 24);
        cairo_line_to(cr, m.x + 10, m.top + 48);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    // Lights strung along the stays.
    p.stringLights(bowX - 300, bowY - 150, masts.front().x, masts.front().top + 30, 30, 9);
    for (size_t m = 1; m < masts.size(); ++m) {
        p.stringLights(masts[m - 1].x, masts[m - 1].top + 20, masts[m].x, masts[m].top + 60, 30, 8);
    }
    // Hull: rail along the sheer, a rounded bow, a square stern.
    auto railPath = [&]() {
        cairo_move_to(cr, bowX, bowY);
        for (double x = bowX; x <= sternX; x += 20) cairo_line_to(cr, x, sheer.at(x));
    };
    railPath();
    cairo_line_to(cr, sternX + 30, sheer.at(sternX) - 10);
    cairo_curve_to(cr, sternX + 10, waterY - 80, sternX - 20, waterY, sternX - 80, waterY + 10);
    cairo_line_to(cr, bowX + 180, waterY + 10);
    cairo_curve_to(cr, bowX + 60, waterY, bowX - 10, bowY + 80, bowX, bowY);
    cairo_close_path(cr);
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
    for (double x = bowX + 30; x < sternX; x += 40) cairo_rectangle(cr, x, sheer.at(x) + 4, 6, 16);
    cairo_fill(cr);
    p.colour(snow);
    cairo_set_line_width(cr, 7);
    cairo_move_to(cr, bowX + 10, sheer.at(bowX + 10) - 5);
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
        cairo_rectangle(cr, sternX - 30 - k * 40, wy + 40, 26, 30);
        cairo_fill(cr);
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

void gazebo(Painter& p, double x, double baseY, double w, double h) {
    cairo_t* cr = p.cr();
    p.shadow(x + w / 2, baseY, w * 0.6, 30, 0.35);
    p.colour(hex(0xF4EBD9));
    for (int i = 0; i < 4; ++i)
        cairo_rectangle(cr, x + 20 + i * (w - 60) / 3, baseY - h * 0.7, 20, h * 0.7);
    cairo_fill(cr);
    p.verticalGradient(x - 10, baseY - 50, w + 20, 50, hex(0xE0D5C0), hex(0xB0A490));
    cairo_move_to(cr, x - 50, baseY - h * 0.68);
    cairo_curve_to(cr, x + w * 0.3, baseY - h * 0.8, x + w * 0.45, baseY - h * 1.05, x + w / 2,
                   baseY - h * 1.2);
    cairo_curve_to(cr, x + w * 0.55, baseY - h * 1.05, x + w * 0.7, baseY - h * 0.8, x + w + 50,
                   baseY - h * 0.68);
    cairo_close_path(cr);
    p.colour(hex(0x2F6B5A));
    cairo_fill(cr);
    p.colour(hex(0xF4F8FF));
    cairo_move_to(cr, x - 50, baseY - h * 0.68);
    cairo_curve_to(cr, x + w * 0.3, baseY - h * 0.82, x + w * 0.45, baseY - h * 1.05, x + w / 2,
                   baseY - h * 1.2);
    cairo_curve_to(cr, x + w * 0.52, baseY - h * 1.0, x + w * 0.3, baseY - h * 0.76, x - 30,
                   baseY - h * 0.62);
    cairo_close_path(cr);
    cairo_fill(cr);
    p.stringLights(x - 40, baseY - h * 0.66, x + w + 40, baseY - h * 0.66, 50, 10);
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

}  // namespace

SceneFrame scenePaintOutdoor(int number, Painter& p) {
    SceneFrame f;
    const double W = p.width(), H = p.height();
    switch (number) {
        case 1: {  // Village street at dusk.
            p.sky(hex(0x28336E), hex(0xF2A7A0), 900);
            p.stars(90, 500);
            p.moon(2250, 230, 80);
            p.mountains(900, 380, 560, hex(0x7E88B8), 7);
            p.hills(880, 40, hex(0xCCD6F0), 3);
            houseRow(p, 880, 0.7, true, 3, 640, 860);
            p.snowGround(900, hex(0xD8E2F6));
            houseRow(p, 1120, 1.0, true, 0);
            for (double x = 300; x < W; x += 620) p.stringLights(x, 720, x + 620, 720, 110, 12);
            p.snowGround(1120, hex(0xDDE6F8));
            for (double x = 180; x < W; x += 700) p.lampPost(x, 1300, 520);
            p.fence(900, 1500, 1380, 90, hex(0x8A5A34));
            p.bench(1700, 1330, 260, hex(0x7A4A2A));
            p.snowman(2350, 1400, 360);
            p.pine(120, 1240, 520, kPine);
            p.pine(2680, 1260, 560, kPine);
            p.snowPiles(1460, 10, 0, W);
            p.sledDecor(560, 1420, 200, hex(0xD23B3B));
            f.decoyTop = 520;
            f.ambient = 0.9;
            break;
        }
        case 2:
            return paintFrozenLake(p);
        case 4: {  // Christmas market at night.
            p.sky(hex(0x101A44), hex(0x3A3E88), 820);
            p.stars(160, 700);
            p.moon(420, 200, 70);
            houseRow(p, 820, 0.75, true, 2, 620, 860);
            p.christmasTree(1400, 900, 640);
            p.snowGround(880, hex(0xC8D2EE));
            const Rgb awnings[] = {hex(0xD23B3B), hex(0x2E8B4E), hex(0xD23B3B), hex(0x3A6FBF)};
            for (int i = 0; i < 4; ++i) p.stall(130 + i * 680, 1250, 520, 520, awnings[i], kWood);
            for (int i = 0; i < 5; ++i) p.stringLights(i * 600, 380, (i + 1) * 600, 380, 140, 14);
            for (double x = 80; x < W; x += 680) p.lampPost(x, 1330, 480);
            p.snowPiles(1450, 10, 0, W);
            p.bunting(0, 300, W, 300, 120, 28);
            f.decoyTop = 480;
            f.ambient = 0.85;
            break;
        }
        case 11: {  // Snowy station: the steam train at the platform under the iron canopy.
            cairo_t* cr = p.cr();
            p.sky(hex(0x3A447F), hex(0xE9B8C8), 700);
            p.stars(60, 420);
            p.mountains(620, 200, 340, hex(0x7E88B8), 5);
            houseRow(p, 600, 0.4, true, 5, 500, 640);
            p.snowGround(590, hex(0xD8E2F6));
            // The track behind the platform.
            p.verticalGradient(0, 690, W, 60, hex(0x6A6478), hex(0x4A4658));
            p.colour(hex(0x8A8FA0));
            cairo_rectangle(cr, 0, 728, W, 8);
            cairo_fill(cr);
            locomotive(p, 120, 735);
            carriage(p, 1420, 735, 660);
            carriage(p, 2110, 735, 700);
            // Platform: stone slabs, the yellow edge, a dusting of snow.
            p.verticalGradient(0, 740, W, H - 740, hex(0xB8B4C4), hex(0x8A869A));
            p.colour(hex(0x6A667E), 0.35);
            cairo_set_line_width(cr, 3);
            for (double y = 780; y < H; y += 70 + (y - 740) * 0.12) {
                cairo_move_to(cr, 0, y);
                cairo_line_to(cr, W, y);
            }
            for (double x = -200; x < W + 200; x += 220) {
                cairo_move_to(cr, x, 750);
                cairo_line_to(cr, x + (x - W / 2) * 0.6, H);
            }
            cairo_stroke(cr);
            p.colour(hex(0xF2C230));
            cairo_rectangle(cr, 0, 748, W, 12);
            cairo_fill(cr);
            // Canopy: glass roof on iron columns, with a fringe of snow.
            for (double x : {300.0, 1200.0, 2450.0}) {
                p.verticalGradient(x - 16, 180, 32, 590, hex(0x4A5A7A), hex(0x2A3450));
                p.verticalGradient(x - 30, 750, 60, 30, hex(0x4A5A7A), hex(0x2A3450));
            }
            p.verticalGradient(0, 0, W, 190, hex(0x5A6A8A), hex(0x2A3450));
            p.colour(hex(0x2A3450));
            cairo_set_line_width(cr, 6);
            for (double x = 0; x < W; x += 150) {
                cairo_move_to(cr, x, 190);
                cairo_line_to(cr, x + 75, 0);
                cairo_line_to(cr, x + 150, 190);
            }
            cairo_stroke(cr);
            p.colour(hex(0xF4F8FF));
            p.roundRect(-20, 176, W + 40, 26, 13);
            cairo_fill(cr);
            p.garland(0, W, 196, 40);
            for (double x : {300.0, 1200.0, 2450.0}) {
                p.colour(hex(0x2E7A45));
                cairo_set_line_width(cr, 18);
                cairo_arc(cr, x, 420, 50, 0, 2 * M_PI);
                cairo_stroke(cr);
                p.colour(hex(0xD23B3B));
                cairo_arc(cr, x, 470, 14, 0, 2 * M_PI);
                cairo_fill(cr);
            }
            // Hanging things: the platform sign, the station clock, the departure board, the
            // bell on its bracket.
            p.colour(hex(0x2B2F45));
            cairo_set_line_width(cr, 5);
            for (double x : {560.0, 770.0, 1030.0, 1136.0, 1380.0, 1780.0}) {
                cairo_move_to(cr, x, 200);
                cairo_line_to(cr, x, x < 900 ? 220 : x < 1300 ? 360 : 470);
            }
            cairo_move_to(cr, 2034, 200);
            cairo_line_to(cr, 2034, 240);
            cairo_stroke(cr);
            p.verticalGradient(520, 210, 290, 40, hex(0x2E5A8A), hex(0x1E3C68));
            p.hook(665, 260, hex(0x8A8FA0));
            p.verticalGradient(995, 357, 180, 150, hex(0x3A4A6A), hex(0x1E2A40));
            p.clock(1085, 432, 58, hex(0x3A4A6A));
            p.verticalGradient(1335, 467, 500, 130, hex(0x1E2A40), hex(0x12182A));
            p.colour(hex(0xFFC84A));
            for (int r = 0; r < 3; ++r) {
                for (double x = 1360; x < 1800; x += 34) {
                    if (p.rng().chance(0.75)) cairo_rectangle(cr, x, 490 + r * 34, 24, 16);
                }
            }
            cairo_fill(cr);
            p.verticalGradient(1330, 462, 510, 10, hex(0x8A8FA0), hex(0x4A4F60));
            // Luggage, benches and the trolley on the platform.
            p.crate(400, 762, 190, 40, hex(0xC8A060));
            p.goods(400, 722, 150, Goods::Boxes);
            platformBench(p, 1940, 2300, 690, 70);
            trunk(p, 1240, 1380, 790, 835, hex(0x2E5A8A));
            platformBench(p, 640, 1110, 1131, 120);
            trunk(p, 1610, 1830, 1029, 1130, hex(0x6A3A22));
            trunk(p, 1590, 1850, 1130, 1240, hex(0x2E6B4E));
            trunk(p, 1250, 1480, 1194, 1300, hex(0xB8402A));
            // The luggage trolley.
            p.verticalGradient(1980, 976, 480, 26, hex(0x9A6A44), hex(0x6A4424));
            p.colour(hex(0x2B2F45));
            cairo_set_line_width(cr, 10);
            cairo_move_to(cr, 2460, 990);
            cairo_line_to(cr, 2560, 880);
            cairo_stroke(cr);
            for (double x : {2040.0, 2400.0}) {
                cairo_arc(cr, x, 1040, 40, 0, 2 * M_PI);
                cairo_fill(cr);
            }
            trunk(p, 2240, 2440, 880, 976, hex(0x7A5A3A));
            p.goods(2010, 976, 80, Goods::Boxes);
            // Milk churns, parcels and sacks waiting in front.
            for (double x : {330.0, 440.0, 560.0}) {
                p.shadow(x, 1420, 60, 10, 0.35);
                p.verticalGradient(x - 45, 1260, 90, 160, hex(0xD8DCE8), hex(0x8A8FA0));
                p.verticalGradient(x - 30, 1230, 60, 40, hex(0xE8ECF5), hex(0xA8ACB8));
                p.colour(hex(0x6A6E80));
                cairo_rectangle(cr, x - 45, 1320, 90, 10);
                cairo_fill(cr);
            }
            sacksOnPlatform(p, 900, 1460);
            p.goods(1950, 1440, 260, Goods::Boxes);
            p.crate(1000, 1300, 160, 120, kWood);
            trunk(p, 1960, 2200, 1300, 1400, hex(0x2E5A8A));
            p.lampPost(120, 1380, 560);
            p.christmasTree(2600, 1420, 520);
            p.presents(2300, 1440, 3);
            p.snowPiles(1480, 8, 0, W);
            for (double x : {800.0, 1650.0}) p.hangingLamp(x, 190, 60, hex(0x3A4A6A));
            f.decoyTop = 260;
            f.ambient = 0.9;
            break;
        }
        case 15: {  // Lighthouse on the winter coast: a ship at the pier, an iceberg, the cliff.
            cairo_t* cr = p.cr();
            p.sky(hex(0x2A2E6E), hex(0xF0A3B8), 820);
            p.stars(80, 500);
            p.sea(820, 1200, hex(0x3A6FA8));
            const Sheer sheer{360, 880, 992, 947, 1529, 883};
            const std::vector<Mast> masts = {{590, 140, {250, 480}, 200, 389},
                                             {1000, 100, {330, 560}, 260},
                                             {1330, 190, {300, 500}, 200}};
            sailingShip(p, sheer, 1010, masts, hex(0x6B3A22), hex(0x1E3C68), false);
            // Gulls on the snowy yards and the top, the cargo along the rail.
            for (const Mast& m : masts) {
                for (size_t k = 0; k < m.yards.size(); ++k) {
                    const double half = m.yardHalf * (1.0 - 0.12 * k);
                    f.stands.push_back({m.x - half + 12, m.x + half - 12, m.yards[k] - 12,
                                        Support::Ledge, "🐦🐦🧺"});
                }
                if (m.platform > 0) {
                    f.stands.push_back(
                        {m.x - 70, m.x + 70, m.platform - 6, Support::Ledge, "🐦🧺🪣"});
                }
            }
            // (On the snow along the rail's capping, in short runs that follow its sheer.)
            for (double x = 440; x < 1480; x += 80) {
                f.stands.push_back(
                    {x, x + 80, sheer.at(x + 40) - 8, Support::Ledge, "📦🪣🧺🪵📦"});
            }
            p.hook(1308, 312, hex(0x4A4A55));
            p.hook(857, 584, hex(0x4A4A55));
            // An iceberg with a shoulder, a peak and a ledge.
            cairo_move_to(cr, 1440, 1010);
            cairo_line_to(cr, 1470, 700);
            cairo_line_to(cr, 1480, 432);
            cairo_line_to(cr, 1615, 432);
            cairo_line_to(cr, 1690, 310);
            cairo_line_to(cr, 1760, 295);
            cairo_line_to(cr, 1895, 295);
            cairo_line_to(cr, 1880, 596);
            cairo_line_to(cr, 1995, 596);
            cairo_line_to(cr, 2030, 800);
            cairo_line_to(cr, 2080, 1010);
            cairo_close_path(cr);
            {
                cairo_pattern_t* g = cairo_pattern_create_linear(1440, 0, 2080, 0);
                cairo_pattern_add_color_stop_rgb(g, 0, 0.93, 0.97, 1.0);
                cairo_pattern_add_color_stop_rgb(g, 0.6, 0.72, 0.86, 0.97);
                cairo_pattern_add_color_stop_rgb(g, 1, 0.52, 0.7, 0.9);
                cairo_set_source(cr, g);
                cairo_fill(cr);
                cairo_pattern_destroy(g);
            }
            p.colour(hex(0x8FB8E0), 0.6);
            cairo_set_line_width(cr, 4);
            for (double x = 1500; x < 2040; x += 70) {
                cairo_move_to(cr, x, 640 + (x - 1500) * 0.2);
                cairo_line_to(cr, x + 40, 980);
            }
            cairo_stroke(cr);
            // A shelf of ice out of the berg's foot, under the shell.
            cairo_move_to(cr, 1436, 878);
            cairo_line_to(cr, 1640, 878);
            cairo_line_to(cr, 1610, 912);
            cairo_line_to(cr, 1450, 918);
            cairo_close_path(cr);
            p.colour(hex(0xB8D4F0));
            cairo_fill(cr);
            // Two more shelves up its face, where the gulls rest.
            for (const auto& s :
                 {std::array<double, 3>{1490, 1700, 690}, std::array<double, 3>{1730, 1985, 770}}) {
                cairo_move_to(cr, s[0], s[2]);
                cairo_line_to(cr, s[1], s[2]);
                cairo_line_to(cr, s[1] - 30, s[2] + 30);
                cairo_line_to(cr, s[0] + 14, s[2] + 36);
                cairo_close_path(cr);
                p.colour(hex(0xB8D4F0));
                cairo_fill(cr);
            }
            p.colour(hex(0xFFFFFF));
            const double caps[][3] = {{1480, 1615, 432}, {1760, 1895, 295}, {1880, 1995, 596},
                                      {1440, 1636, 878}, {1490, 1700, 690}, {1730, 1985, 770}};
            for (const auto& c : caps) {
                p.roundRect(c[0] - 4, c[2] - 8, c[1] - c[0] + 8, 14, 7);
                cairo_fill(cr);
                f.stands.push_back(
                    {c[0] + 6, c[1] - 6, c[2] - 8, Support::Ledge, "🐦🪨🐦🐙"});
            }
            // Cliff, lighthouse with a long arm for a lantern, the keeper's house.
            cairo_move_to(cr, 2060, H);
            cairo_curve_to(cr, 2120, 900, 2180, 760, 2300, 720);
            cairo_line_to(cr, W, 700);
            cairo_line_to(cr, W, H);
            cairo_close_path(cr);
            p.colour(hex(0x6B6478));
            cairo_fill(cr);
            cairo_move_to(cr, 2100, 1000);
            cairo_curve_to(cr, 2150, 840, 2200, 740, 2300, 705);
            cairo_line_to(cr, W, 690);
            cairo_line_to(cr, W, 760);
            cairo_curve_to(cr, 2350, 780, 2220, 860, 2140, 1020);
            cairo_close_path(cr);
            p.colour(hex(0xF4F8FF));
            cairo_fill(cr);
            lighthouse(p, 2420, 720, 620);
            p.colour(hex(0x2B2F45));
            cairo_set_line_width(cr, 8);
            cairo_move_to(cr, 2330, 210);
            cairo_line_to(cr, 2110, 210);
            cairo_move_to(cr, 2330, 260);
            cairo_line_to(cr, 2200, 210);
            cairo_move_to(cr, 2310, 440);
            cairo_line_to(cr, 2205, 440);
            cairo_stroke(cr);
            p.hook(2120, 228, hex(0x2B2F45));
            p.hook(2213, 462, hex(0x2B2F45));
            p.house(2560, 760, 240, 190, hex(0xF4EBD9), hex(0xD23B3B), true);
            // Shore, the pier on its piles, and the things of the harbour on the snow.
            p.snowGround(1080, hex(0xDDE6F8));
            for (double x = 300; x < 1520; x += 120) {
                p.verticalGradient(x, 1005, 26, 190, hex(0x5A3A24), hex(0x3A2414));
            }
            p.verticalGradient(260, 1005, 1300, 36, hex(0x9A6A44), hex(0x6B4423));
            p.colour(hex(0xF4F8FF));
            p.roundRect(250, 995, 1320, 16, 8);
            cairo_fill(cr);
            f.stands.push_back({280, 1540, 995, Support::Ledge, "📦🪣🧺🪵🦞🐙"});
            p.barrel(380, 1005, 90, 110, kWood);
            p.goods(720, 1005, 160, Goods::Boxes);
            p.verticalGradient(1840, 1000, 20, 140, hex(0x5A3A24), hex(0x3A2414));
            for (int i = 0; i < 6; ++i)
                p.rock(150 + i * 470 + p.rng().range(-40, 40), 1360 + p.rng().range(-30, 30), 170,
                       hex(0x7A7F90));
            p.rock(2266, 1233, 200, hex(0x7A7F90));
            // An upturned rowing boat and lobster pots.
            cairo_move_to(cr, 1330, 1300);
            cairo_curve_to(cr, 1360, 1180, 1620, 1180, 1700, 1300);
            cairo_close_path(cr);
            p.colour(hex(0x2E6B8E));
            cairo_fill(cr);
            p.colour(hex(0xF4F8FF));
            p.roundRect(1380, 1196, 260, 16, 8);
            cairo_fill(cr);
            for (double x : {620.0, 760.0}) {
                p.verticalGradient(x - 60, 1230, 120, 90, hex(0x8A6A4A), hex(0x5A3A22));
                p.colour(hex(0x3A2414), 0.7);
                cairo_set_line_width(cr, 3);
                for (double gx = x - 50; gx < x + 60; gx += 20) {
                    cairo_move_to(cr, gx, 1232);
                    cairo_line_to(cr, gx, 1318);
                }
                cairo_stroke(cr);
            }
            // Oars leaning on a crate stack, a heap of net with floats, a coil of chain.
            p.crate(2420, 1420, 180, 150, kWood);
            p.crate(2440, 1270, 150, 120, shade(kWood, 1.2));
            p.colour(hex(0xC8A060));
            cairo_set_line_width(cr, 12);
            for (double x : {2380.0, 2410.0}) {
                cairo_move_to(cr, x, 1420);
                cairo_line_to(cr, x + 80, 1160);
            }
            cairo_stroke(cr);
            cairo_move_to(cr, 900, 1440);
            cairo_curve_to(cr, 940, 1330, 1180, 1320, 1240, 1440);
            cairo_close_path(cr);
            p.colour(hex(0x5A7A6A));
            cairo_fill(cr);
            p.colour(hex(0x3A5A4A));
            cairo_set_line_width(cr, 3);
            for (double x = 920; x < 1240; x += 24) {
                cairo_move_to(cr, x, 1440);
                cairo_line_to(cr, x + 30, 1350);
            }
            cairo_stroke(cr);
            for (double x : {960.0, 1060.0, 1160.0}) {
                p.colour(hex(0xE84545));
                cairo_arc(cr, x, 1380 + (x == 1060.0 ? -20 : 0), 16, 0, 2 * M_PI);
                cairo_fill(cr);
            }
            p.colour(hex(0x6A6E80));
            cairo_set_line_width(cr, 8);
            for (int k = 0; k < 5; ++k) {
                cairo_save(cr);
                cairo_translate(cr, 1950 + k * 22, 1420 - k * 6);
                cairo_scale(cr, 1.0, 0.6);
                cairo_arc(cr, 0, 0, 24, 0, 2 * M_PI);
                cairo_restore(cr);
                cairo_stroke(cr);
            }
            p.lampPost(1620, 1240, 420);
            p.snowPiles(1470, 8, 0, W);
            f.decoyTop = 600;
            f.ambient = 0.9;
            break;
        }
        case 16: {  // Mountain chalet.
            p.sky(hex(0x4F8FE0), hex(0xDDEEFF), 700);
            p.mountains(760, 80, 260, hex(0x7F95C4), 5);
            p.mountains(820, 380, 560, hex(0xA3B3D8), 6);
            p.hills(820, 60, hex(0xE8F0FC), 2);
            treeLine(p, 860, 160, 260, kPineDark, 90);
            p.snowGround(860, hex(0xE4ECFA));
            // The chalet: a wide wooden house with a balcony.
            p.house(900, 1180, 1000, 560, hex(0xA8703E), hex(0x5A3320), false);
            p.verticalGradient(880, 880, 1040, 26, hex(0x8A5A34), hex(0x5A3A20));
            for (double x = 890; x < 1920; x += 40) {
                p.colour(hex(0x7A4A2A));
                cairo_rectangle(p.cr(), x, 820, 14, 70);
                cairo_fill(p.cr());
            }
            p.colour(hex(0xF4F8FF));
            p.roundRect(870, 806, 1060, 20, 10);
            cairo_fill(p.cr());
            woodpile(p, 2000, 1200, 6, 4);
            p.pine(250, 1250, 700, kPine);
            p.pine(2600, 1230, 680, kPine);
            p.pine(520, 1120, 380, kPine);
            p.fence(200, 800, 1380, 100, kWood);
            p.sledDecor(1500, 1400, 260, hex(0x2E8B4E));
            p.snowman(2300, 1420, 320);
            p.snowPiles(1470, 8, 0, W);
            f.decoyTop = 560;
            break;
        }
        case 20: {  // Church square at night: the church, townhouses, a market stall, a band.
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
            // The market stall in front of the right houses, its counter under the hiding
            // place and lanterns under its awning.
            p.stall(1700, 1330, 760, 440, hex(0xD23B3B), kWood);
            p.verticalGradient(1690, 1121, 780, 24, hex(0xC28A52), hex(0x7A4A2A));
            p.goods(1720, 1121, 60, Goods::Jars);
            p.goods(1960, 1121, 200, Goods::Candles);
            p.goods(2340, 1121, 100, Goods::Boxes);
            p.hook(2284, 985, hex(0x2B2F45));
            // The brass band's corner: music stands on the cobbles.
            musicStand(p, 780, 1240);
            musicStand(p, 1460, 1230);
            musicStand(p, 1060, 1260);
            p.christmasTree(300, 1330, 620);
            p.presents(420, 1380, 3);
            for (double x : {120.0, 2700.0}) p.lampPost(x, 1400, 560);
            p.stringLights(0, 270, 1180, 250, 80, 16);
            p.stringLights(1850, 330, W, 300, 90, 14);
            p.hook(1003, 250, hex(0x2B2F45));
            p.bench(2400, 1460, 280, hex(0x5A3A2A));
            p.sledDecor(1150, 1440, 260, hex(0xD23B3B));
            p.presents(1120, 1380, 3);
            p.snowman(1750, 1470, 300);
            p.snowPiles(1490, 8, 0, W);
            f.decoyTop = 200;
            f.ambient = 0.8;
            break;
        }
        case 21:
            return paintIceRink(p);
        case 24: {  // Snowman park on a sunny day.
            p.sky(hex(0x5AA0EA), hex(0xE6F3FF), 760);
            p.hills(760, 70, hex(0xDCE8FA), 2);
            treeLine(p, 780, 480, 720, hex(0x1F5A44), 150);
            treeLine(p, 800, 120, 220, kPineDark, 110);
            p.hills(900, 60, hex(0xEDF3FD), 3);
            p.snowGround(900, hex(0xE6EEFB));
            gazebo(p, 1900, 1020, 520, 480);
            // The path.
            cairo_move_to(p.cr(), 1100, 900);
            cairo_curve_to(p.cr(), 900, 1100, 1500, 1300, 1200, H);
            cairo_line_to(p.cr(), 1700, H);
            cairo_curve_to(p.cr(), 1900, 1300, 1300, 1100, 1250, 900);
            cairo_close_path(p.cr());
            p.colour(hex(0xC4CDE0));
            cairo_fill(p.cr());
            p.snowman(600, 1180, 420);
            p.snowman(1000, 1000, 260);
            p.snowman(2500, 1300, 460);
            p.bareTree(300, 1100, 700, hex(0x5A4030));
            p.bareTree(2600, 950, 560, hex(0x5A4030));
            p.bench(1500, 1050, 260, hex(0x2E6B4E));
            p.lampPost(1700, 1300, 520);
            p.bush(200, 1420, 260, hex(0x3E8A52));
            p.bush(1000, 1450, 220, hex(0x3E8A52));
            p.fence(0, 700, 900, 80, hex(0xF4EBD9));
            p.snowPiles(1480, 8, 0, W);
            f.decoyTop = 650;
            break;
        }
        case 27: {  // Cabin in the woods under the northern lights.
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
            break;
        }
        case 28:
            return paintSkiSlope(p);
        case 29: {  // Harbour at dusk: a warehouse on the quay, a brig alongside, the far town.
            cairo_t* cr = p.cr();
            p.sky(hex(0x344488), hex(0xF7B58A), 640);
            p.stars(50, 300);
            p.mountains(560, 120, 260, hex(0x7078A8), 5);
            houseRow(p, 650, 0.45, true, 6, 500, 700);
            p.sea(640, 1060, hex(0x2F5F98));
            for (int i = 0; i < 50; ++i) {
                p.colour(hex(0xFFD27A), p.rng().range(0.15, 0.35));
                p.roundRect(p.rng().range(1300, W), p.rng().range(660, 760), p.rng().range(20, 60),
                            6, 3);
                cairo_fill(cr);
            }
            sailingShip(p, {1380, 950, 2091, 861, 2440, 845}, 1010,
                        {{1490, 200, {260}, 260, 469}, {2000, 150, {203, 395, 580}, 330}},
                        hex(0x1E3050), hex(0xB8202A), false);
            boat(p, 2500, 1000, 230, hex(0xE8A23A));
            // Hooks and lines on the yards for the things hung from them.
            const double hooks[][3] = {{1665, 260, 256}, {2021, 203, 200}, {2304, 203, 198},
                                       {2157, 395, 392}, {1820, 395, 440}, {2002, 580, 578},
                                       {1787, 580, 612}};
            for (const auto& h : hooks) {
                p.colour(hex(0x3A2A20));
                cairo_set_line_width(cr, 3);
                cairo_move_to(cr, h[0], h[1]);
                cairo_line_to(cr, h[0], h[2] - 20);
                cairo_stroke(cr);
                p.hook(h[0], h[2], hex(0x4A4A55));
            }
            // The ship's bell in its frame on deck.
            p.colour(hex(0x4A2E1E));
            cairo_set_line_width(cr, 10);
            cairo_move_to(cr, 1580, 915);
            cairo_line_to(cr, 1580, 790);
            cairo_line_to(cr, 1664, 790);
            cairo_line_to(cr, 1664, 905);
            cairo_stroke(cr);
            p.hook(1622, 812, hex(0x4A4A55));
            // The warehouse on the quay: stepped gable, hoist beam, sills, a balcony.
            const Rgb brick = hex(0xA8583A);
            p.shadow(850, 1040, 520, 30, 0.4);
            p.verticalGradient(380, 160, 950, 880, shade(brick, 1.05), shade(brick, 0.75));
            p.colour(shade(brick, 0.6), 0.35);
            cairo_set_line_width(cr, 2);
            for (double y = 180; y < 1040; y += 26) {
                cairo_move_to(cr, 380, y);
                cairo_line_to(cr, 1330, y);
            }
            cairo_stroke(cr);
            p.verticalGradient(360, 140, 990, 30, hex(0xD8D0C8), hex(0x9A9088));
            p.colour(hex(0xF4F8FF));
            p.roundRect(356, 128, 998, 18, 9);
            cairo_fill(cr);
            p.garland(380, 1330, 175, 40);
            p.verticalGradient(900, 290, 160, 14, hex(0x6A4424), hex(0x3A2414));
            p.hook(1010, 318, hex(0x2B2F45));
            litWindow(p, 512, 299, 110, 120, brick, false);
            litWindow(p, 838, 566, 150, 150, brick, false);
            litWindow(p, 1043, 703, 120, 140, brick, true);
            litWindow(p, 760, 410, 110, 110, brick, false);
            p.verticalGradient(560, 380, 120, 16, hex(0x6A4424), hex(0x3A2414));
            p.hook(621, 418, hex(0x2B2F45));
            // Balcony with a railing.
            p.verticalGradient(400, 692, 240, 20, hex(0x6A4424), hex(0x3A2414));
            p.colour(hex(0x2B2F45));
            cairo_set_line_width(cr, 5);
            cairo_move_to(cr, 400, 640);
            cairo_line_to(cr, 640, 640);
            for (double x = 410; x < 640; x += 30) {
                cairo_move_to(cr, x, 640);
                cairo_line_to(cr, x, 692);
            }
            cairo_stroke(cr);
            // An annex roof on the right with a ledge, loading doors, hooks and brackets.
            p.verticalGradient(1150, 575, 200, 20, hex(0x5A3A2A), hex(0x3A2414));
            p.colour(hex(0xF4F8FF));
            p.roundRect(1150, 568, 200, 10, 5);
            cairo_fill(cr);
            p.verticalGradient(820, 820, 240, 220, hex(0x6A3A22), hex(0x3A2012));
            p.hook(740, 770, hex(0x2B2F45));
            signBracket(p, 390, 775, 150, hex(0x2E6B4E));
            p.crate(1175, 1040, 130, 126, kWood);
            p.crate(1170, 914, 140, 126, shade(kWood, 1.2));
            // The quay.
            p.verticalGradient(0, 1040, W, H - 1040, hex(0xA8A4B8), hex(0x7A7690));
            for (double x = 0; x < W; x += 180) {
                for (double y = 1060; y < H; y += 90) {
                    p.colour(hex(0x6A667E), 0.35);
                    p.roundRect(x + (static_cast<int>(y / 90) % 2) * 90 + 4, y, 170, 84, 14);
                    cairo_stroke(cr);
                }
            }
            p.colour(hex(0xF4F8FF));
            p.roundRect(-20, 1030, W + 40, 26, 13);
            cairo_fill(cr);
            p.snowGround(1250, hex(0xDDE6F8));
            // Posts with hooks, barrels, fish crates, rope coils on the quay.
            for (double x : {678.0, 1161.0}) {
                p.verticalGradient(x - 12, 960, 24, 160, hex(0x5A3A24), hex(0x3A2414));
                p.hook(x, x < 700 ? 972 : 988, hex(0x4A4A55));
            }
            p.barrel(1395, 1168, 110, 130, kWood);
            p.crate(2240, 1156, 150, 80, shade(kWood, 1.1));
            p.goods(2000, 1300, 200, Goods::Boxes);
            p.barrel(300, 1320, 120, 150, kWood);
            p.barrel(2600, 1320, 120, 150, kWood);
            for (double x : {900.0, 1950.0}) {
                p.colour(hex(0xC8A878));
                cairo_set_line_width(cr, 10);
                for (int k = 0; k < 4; ++k) {
                    cairo_save(cr);
                    cairo_translate(cr, x, 1360);
                    cairo_scale(cr, 1.0, 0.4);
                    cairo_arc(cr, 0, 0, 70 - k * 14, 0, 2 * M_PI);
                    cairo_restore(cr);
                    cairo_stroke(cr);
                }
            }
            p.lampPost(150, 1240, 500);
            p.lampPost(2650, 1240, 500);
            p.christmasTree(2450, 1440, 360);
            for (double x = 800; x < W; x += 700) {
                p.colour(hex(0x2B2F45));
                p.roundRect(x - 26, 1180, 52, 80, 20);
                cairo_fill(cr);
            }
            p.stringLights(1330, 300, 1490, 200, 40, 6);
            p.snowPiles(1480, 8, 0, W);
            f.decoyTop = 200;
            f.ambient = 0.9;
            break;
        }
        default:
            break;
    }
    return f;
}

}  // namespace frostlark::scenes
