// Hall compositions: music room, feast hall, observatory, museum hall, theatre stage and
// castle ballroom, the grand rooms with columns, chandeliers and tall windows.
// Depends on scene_book.hpp and cairo for the shapes that only one scene needs.
#include <algorithm>
#include <cmath>
#include <vector>

#include "scene_book.hpp"

namespace frostlark::scenes {

namespace {

const Rgb kWood = hex(0x8A5A34);
const Rgb kDarkWood = hex(0x5A3A22);
const Rgb kGold = hex(0xD9A43A);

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

// One bay of a glass cabinet: its side edges and the tops of its shelf boards.
struct Bay {
    double x0, x1;
    std::vector<double> boards;
    Goods goods;
};

// A tall glass display cabinet on a plinth, velvet inside, bays with boards at their heights.
void vitrine(Painter& p, double x0, double x1, double top, double bottom,
             const std::vector<Bay>& bays) {
    cairo_t* cr = p.cr();
    p.shadow((x0 + x1) / 2, bottom, (x1 - x0) * 0.6, 22, 0.4);
    p.verticalGradient(x0, top, x1 - x0, bottom - top, hex(0x6A1E2A), hex(0x3A1018));
    for (const Bay& b : bays) {
        for (double y : b.boards) {
            p.goods(b.x0 + 14, y, (b.x1 - b.x0) * 0.35, b.goods);
            p.goods(b.x1 - (b.x1 - b.x0) * 0.3, y, (b.x1 - b.x0) * 0.28, b.goods);
            p.verticalGradient(b.x0, y, b.x1 - b.x0, 14, hex(0xF4EBD9), hex(0xB8A890));
        }
    }
    p.colour(hex(0xE8C462));
    for (const Bay& b : bays) {
        cairo_rectangle(cr, b.x0 - 6, top, 12, bottom - top);
        cairo_rectangle(cr, b.x1 - 6, top, 12, bottom - top);
    }
    cairo_fill(cr);
    // Glass: a few soft diagonal glints.
    p.colour({1, 1, 1}, 0.1);
    for (double x = x0 + 30; x < x1 - 60; x += 170) {
        cairo_move_to(cr, x, top);
        cairo_line_to(cr, x + 50, top);
        cairo_line_to(cr, x - 40, bottom);
        cairo_line_to(cr, x - 90, bottom);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    p.verticalGradient(x0 - 24, top - 30, x1 - x0 + 48, 32, hex(0x8A5A34), hex(0x4A2E1A));
    p.verticalGradient(x0 - 16, bottom - 4, x1 - x0 + 32, 60, hex(0x6A4424), hex(0x3A2414));
}

// Velvet rope on brass posts.
void ropeLine(Painter& p, double x0, double x1, double baseY) {
    cairo_t* cr = p.cr();
    const int posts = std::max(2, static_cast<int>((x1 - x0) / 420) + 1);
    const double step = (x1 - x0) / (posts - 1);
    p.colour(hex(0xB8202A));
    cairo_set_line_width(cr, 12);
    for (int i = 0; i + 1 < posts; ++i) {
        const double a = x0 + i * step, b = a + step;
        cairo_move_to(cr, a, baseY - 140);
        cairo_curve_to(cr, a + step * 0.3, baseY - 80, b - step * 0.3, baseY - 80, b, baseY - 140);
    }
    cairo_stroke(cr);
    for (int i = 0; i < posts; ++i) {
        const double x = x0 + i * step;
        p.shadow(x, baseY, 40, 8, 0.35);
        p.verticalGradient(x - 7, baseY - 150, 14, 150, hex(0xF4D478), hex(0xA8802A));
        p.colour(hex(0xE8C462));
        cairo_arc(cr, x, baseY - 156, 14, 0, 2 * M_PI);
        cairo_save(cr);
        cairo_translate(cr, x, baseY - 4);
        cairo_scale(cr, 40, 10);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_fill(cr);
    }
}

// A bronze bust on its own plinth.
void bust(Painter& p, double x, double topY) {
    cairo_t* cr = p.cr();
    const Rgb bronze = hex(0x7A5A3A);
    p.colour(bronze);
    cairo_move_to(cr, x - 70, topY);
    cairo_curve_to(cr, x - 70, topY - 60, x - 30, topY - 70, x, topY - 70);
    cairo_curve_to(cr, x + 30, topY - 70, x + 70, topY - 60, x + 70, topY);
    cairo_close_path(cr);
    cairo_fill(cr);
    p.colour(shade(bronze, 1.2));
    cairo_save(cr);
    cairo_translate(cr, x, topY - 110);
    cairo_scale(cr, 40, 52);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_fill(cr);
}

void telescope(Painter& p, double x, double baseY) {
    cairo_t* cr = p.cr();
    p.shadow(x, baseY, 200, 24, 0.4);
    p.colour(kDarkWood);
    cairo_set_line_width(cr, 18);
    cairo_move_to(cr, x, baseY - 300);
    cairo_line_to(cr, x - 160, baseY);
    cairo_move_to(cr, x, baseY - 300);
    cairo_line_to(cr, x + 160, baseY);
    cairo_move_to(cr, x, baseY - 300);
    cairo_line_to(cr, x, baseY);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, x, baseY - 320);
    cairo_rotate(cr, -0.6);
    p.verticalGradient(-260, -40, 600, 80, hex(0xE8C462), hex(0x9A7A2A));
    p.verticalGradient(300, -55, 90, 110, hex(0xC9A23A), hex(0x7A5A1A));
    cairo_restore(cr);
}

void globe(Painter& p, double x, double baseY, double r) {
    cairo_t* cr = p.cr();
    p.shadow(x, baseY, r, 14, 0.35);
    p.colour(kDarkWood);
    cairo_rectangle(cr, x - 10, baseY - r * 1.1, 20, r * 1.1);
    cairo_rectangle(cr, x - r * 0.6, baseY - 20, r * 1.2, 20);
    cairo_fill(cr);
    p.colour(hex(0x3A7FC0));
    cairo_arc(cr, x, baseY - r * 1.9, r, 0, 2 * M_PI);
    cairo_fill(cr);
    p.colour(hex(0x5BBF6A));
    p.blob(x - r * 0.3, baseY - r * 2.1, r * 0.4, 0.2, 3);
    cairo_fill(cr);
    p.blob(x + r * 0.4, baseY - r * 1.7, r * 0.3, 0.2, 4);
    cairo_fill(cr);
    p.colour(kGold);
    cairo_set_line_width(cr, 8);
    cairo_arc(cr, x, baseY - r * 1.9, r * 1.12, M_PI * 0.6, M_PI * 2.4);
    cairo_stroke(cr);
}

void stageCurtains(Painter& p) {
    const double W = p.width();
    p.curtainDrape(-60, 0, 620, 1300, hex(0xB8202A));
    p.curtainDrape(W - 560, 0, 620, 1300, hex(0xB8202A));
    cairo_t* cr = p.cr();
    for (int i = 0; i < 9; ++i) {
        const double x = i * W / 8;
        cairo_arc(cr, x, 40, W / 16, 0, M_PI);
    }
    p.colour(hex(0x8E1820));
    cairo_fill(cr);
    p.verticalGradient(0, 0, W, 60, hex(0xC8303A), hex(0x8E1820));
    p.colour(kGold);
    cairo_rectangle(cr, 0, 56, W, 14);
    cairo_fill(cr);
}

}  // namespace

SceneFrame scenePaintHall(int number, Painter& p) {
    SceneFrame f;
    const double W = p.width();
    switch (number) {
        case 19: {  // Music room.
            p.wall(0, 1080, hex(0x5A3A7A), WallPattern::Damask, hex(0xE8C462));
            p.wainscot(800, 1080, hex(0x3A2418));
            p.floor(1080, FloorKind::Checker, hex(0xF0E4D0), hex(0x3A2418));
            archWindow(p, 1200, 180, 400, 620, true);
            p.curtainDrape(1000, 100, 260, 900, hex(0xB8202A));
            p.curtainDrape(1540, 100, 260, 900, hex(0xB8202A));
            p.piano(200, 1280, 800, 420);
            p.chandelier(1400, 160, 420);
            p.frame(2000, 260, 300, 240, kGold);
            p.frame(400, 300, 240, 200, kGold);
            p.armchair(2100, 1320, 400, 400, hex(0xB8202A));
            p.shelf(1950, 680, 600, kDarkWood, true);
            p.rug(1500, 1350, 700, 120, hex(0xB8202A), kGold);
            p.pottedPlant(1150, 1420, 280);
            p.candleDecor(2600, 1200, 120);
            p.garland(0, W, 20, 60);
            f.ambient = 0.9;
            break;
        }
        case 23: {  // Feast hall.
            p.wall(0, 1100, hex(0x9A8E80), WallPattern::Stone, hex(0x6A5A4A));
            p.floor(1100, FloorKind::Stone, hex(0x7A6A5A), {});
            for (int i = 0; i < 3; ++i) archWindow(p, 300 + i * 900, 200, 300, 520, true);
            for (int i = 0; i < 4; ++i)
                banner(p, 80 + i * 900, 150, 160, 500, i % 2 ? hex(0x2E6B4E) : hex(0xB8202A));
            p.fireplace(1050, 1100, 700, 380, hex(0x8A8478));
            p.table(150, 1200, 2500, 220, kDarkWood, hex(0xF4EBD9), true);
            for (int i = 0; i < 7; ++i) p.candleDecor(300 + i * 360, 1180, 90);
            p.chandelier(800, 120, 380);
            p.chandelier(2000, 120, 380);
            p.barrel(2500, 1100, 180, 240, kWood);
            p.garland(0, W, 20, 70);
            f.ambient = 0.85;
            break;
        }
        case 25: {  // Observatory.
            p.wall(0, 1080, hex(0x1E2A5A), WallPattern::Plain, hex(0xFFFFFF));
            p.stars(200, 1000);
            p.floor(1080, FloorKind::Planks, hex(0x6A4A3A), {});
            // The great round window onto the night sky.
            cairo_t* cr = p.cr();
            p.colour(hex(0x3A3A50));
            cairo_arc(cr, 1400, 520, 430, 0, 2 * M_PI);
            cairo_fill(cr);
            cairo_save(cr);
            cairo_arc(cr, 1400, 520, 390, 0, 2 * M_PI);
            cairo_clip(cr);
            p.verticalGradient(1000, 120, 800, 800, hex(0x060A24), hex(0x2A2A6A));
            p.aurora(350, hex(0x6BFFB0));
            p.stars(120, 900);
            p.moon(1560, 380, 90);
            cairo_restore(cr);
            p.colour(hex(0x3A3A50));
            for (int k = 0; k < 4; ++k) {
                cairo_save(cr);
                cairo_translate(cr, 1400, 520);
                cairo_rotate(cr, k * M_PI / 4);
                cairo_rectangle(cr, -400, -8, 800, 16);
                cairo_restore(cr);
            }
            cairo_fill(cr);
            telescope(p, 1400, 1250);
            p.bookcase(60, 200, 600, 940, kDarkWood, 4);
            p.bookcase(2140, 200, 600, 940, kDarkWood, 4);
            globe(p, 800, 1330, 110);
            p.table(1900, 1150, 600, 220, kWood, hex(0x2A3A7A), true);
            p.rug(1400, 1380, 700, 110, hex(0x2A3A7A), kGold);
            p.candleDecor(2100, 1130, 70);
            p.hangingLamp(700, 0, 100, kGold);
            p.hangingLamp(2100, 0, 100, kGold);
            f.ambient = 0.8;
            break;
        }
        case 33: {  // Museum hall: cabinets of curiosities, consoles, a tiered dais, paintings.
            p.wall(0, 1010, hex(0x3E5A6E), WallPattern::Damask, hex(0xC8B890));
            p.wainscot(930, 1010, hex(0x4A2E1A));
            p.floor(1010, FloorKind::Checker, hex(0xF0E8D8), hex(0x5A4A40));
            p.verticalGradient(0, 0, W, 70, hex(0xC8B8A0), hex(0x8A7A60));
            for (double x : {40.0, 2760.0}) column(p, x, 70, 1040, 90, hex(0xF0E8DC));
            // Paintings on the free walls at the ends.
            p.frame(120, 180, 230, 300, kGold);
            p.frame(2380, 150, 320, 240, kGold);
            p.frame(2420, 470, 240, 190, hex(0xB8B0C8));
            // Left cabinet: two bays with boards at different heights.
            vitrine(
                p, 430, 900, 380, 1190,
                {{430, 665, {555, 751, 979}, Goods::Vases}, {665, 900, {538, 769}, Goods::Plates}});
            p.hook(788, 420, hex(0xE8C462));
            p.hook(698, 250, hex(0x4A4A55));
            // Right cabinet, the globe and a standing picture on its cornice.
            vitrine(p, 1790, 2300, 360, 1190,
                    {{1790, 2010, {524, 710, 963}, Goods::Vases},
                     {2010, 2300, {596, 1055}, Goods::Plates}});
            // Wall consoles and hooks between the cabinets.
            p.hook(1199, 190, hex(0x4A4A55));
            p.hook(1011, 275, hex(0x4A4A55));
            p.hook(1293, 425, hex(0x4A4A55));
            p.ledge(1330, 346, 150, kDarkWood);
            p.ledge(1676, 327, 140, kDarkWood);
            p.ledge(1610, 537, 150, kDarkWood);
            p.ledge(945, 680, 150, kDarkWood);
            // A tiered display dais of red velvet under the middle pieces.
            const double tiers[][3] = {{1220, 1390, 879}, {1390, 1570, 898}, {1570, 1750, 936}};
            for (const auto& t : tiers) {
                p.verticalGradient(t[0], t[2], t[1] - t[0], 1010 - t[2], hex(0xB8202A),
                                   hex(0x6A1018));
                p.verticalGradient(t[0] - 6, t[2] - 4, t[1] - t[0] + 12, 16, hex(0xF4D478),
                                   hex(0xA8802A));
            }
            p.frame(1390, 600, 200, 170, kGold);
            p.plinth(1031, 940, 1060, 200, hex(0xE8E0D0));
            p.verticalGradient(1220, 1120, 530, 60, hex(0xE8E0D0), hex(0xA8A090));
            p.verticalGradient(1500, 1179, 300, 40, hex(0xE8E0D0), hex(0xA8A090));
            p.goods(1240, 1120, 70, Goods::Vases);
            // The end plinths: a bust on the left, armour's helmet on the right.
            p.plinth(250, 1020, 1330, 200, hex(0xE8E0D0));
            bust(p, 250, 1020);
            p.christmasTree(2560, 1330, 620);
            p.presents(2380, 1360, 3);
            ropeLine(p, 300, 2500, 1430);
            p.chandelier(1000, 90, 360);
            p.chandelier(2000, 90, 360);
            p.garland(0, W, 70, 60);
            f.decoyTop = 150;
            f.ambient = 0.95;
            break;
        }
        case 34: {  // Theatre stage with a painted winter backdrop.
            p.sky(hex(0x2A3A8A), hex(0xB8C8F0), 900);
            p.stars(80, 500);
            p.moon(1900, 280, 90);
            p.mountains(900, 420, 620, hex(0x7A88C0), 5);
            p.hills(960, 60, hex(0xE8F0FC), 3);
            for (int i = 0; i < 7; ++i)
                p.pine(500 + i * 300 + p.rng().range(-60, 60), 1020, p.rng().range(260, 420),
                       hex(0x2F7A4E));
            p.floor(1000, FloorKind::Planks, hex(0x8A5A34), {});
            p.verticalGradient(0, 1450, W, 90, hex(0x3A2418), hex(0x1E120C));
            stageCurtains(p);
            // Spotlights.
            for (int i = 0; i < 3; ++i) {
                const double sx = 800 + i * 600;
                cairo_t* cr = p.cr();
                cairo_move_to(cr, sx - 40, 70);
                cairo_line_to(cr, sx + 40, 70);
                cairo_line_to(cr, sx + 300, 1300);
                cairo_line_to(cr, sx - 300, 1300);
                cairo_close_path(cr);
                p.colour(hex(0xFFF4C8), 0.12);
                cairo_fill(cr);
                p.glow(sx, 1250, 320, hex(0xFFF4C8), 0.25);
            }
            p.crate(700, 1300, 200, 180, kWood);
            p.presents(1800, 1300, 4);
            p.christmasTree(1250, 1290, 520);
            p.stairs(2050, 1380, 300, 200, kDarkWood, 4);
            p.snowman(2100, 1120, 300);
            f.decoyTop = 200;
            f.ambient = 0.9;
            break;
        }
        case 35: {  // Castle ballroom.
            p.wall(0, 1080, hex(0xF0DCC0), WallPattern::Damask, hex(0xC89A4A));
            p.floor(1080, FloorKind::Checker, hex(0xF8F0E4), hex(0x6A4A7A));
            for (int i = 0; i < 4; ++i) archWindow(p, 230 + i * 640, 220, 280, 640, true);
            for (int i = 0; i < 5; ++i) column(p, 80 + i * 640, 80, 1100, 90, hex(0xF4EBD9));
            for (int i = 0; i < 4; ++i) {
                p.curtainDrape(160 + i * 640, 120, 130, 800, hex(0x6A2A7A));
                p.curtainDrape(460 + i * 640, 120, 130, 800, hex(0x6A2A7A));
            }
            p.chandelier(700, 150, 460);
            p.chandelier(2100, 150, 460);
            p.christmasTree(1400, 1200, 800);
            p.presents(1150, 1270, 6);
            p.rug(1400, 1370, 1100, 120, hex(0x6A2A7A), kGold);
            p.verticalGradient(0, 0, W, 70, hex(0xD9A43A), hex(0x9A7020));
            p.garland(0, W, 70, 60);
            f.ambient = 0.95;
            break;
        }
        default:
            break;
    }
    return f;
}

}  // namespace frostlark::scenes
