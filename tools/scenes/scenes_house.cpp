// Rooms of the house: the library and the bedroom on Christmas Eve, each composed in a function
// of its own with the shapes only it paints.
// Depends on scenes_house.hpp and cairo.
#include "scenes_house.hpp"

#include <cmath>

namespace frostlark::scenes {

namespace {

const Rgb kWood = hex(0x8A5A34);
const Rgb kDarkWood = hex(0x5A3A22);
const Rgb kLightWood = hex(0xC28A52);

void bed(Painter& p, double x, double baseY, double w, double h) {
    cairo_t* cr = p.cr();
    p.shadow(x + w / 2, baseY, w * 0.6, 30, 0.4);
    p.verticalGradient(x, baseY - h * 1.5, 60, h * 1.5, kLightWood, kWood);
    p.verticalGradient(x + w - 60, baseY - h * 1.1, 60, h * 1.1, kLightWood, kWood);
    p.verticalGradient(x + 40, baseY - h, w - 80, h * 0.7, hex(0x5A7FD0), hex(0x3A5AA8));
    p.colour(hex(0xF4F1FF));
    p.roundRect(x + 70, baseY - h - 40, 220, 90, 40);
    cairo_fill(cr);
    p.colour(hex(0xFFFFFF), 0.3);
    for (double xx = x + 80; xx < x + w - 80; xx += 80) {
        cairo_arc(cr, xx, baseY - h * 0.6, 14, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

}  // namespace

SceneFrame paintLibrary(Painter& p) {
    SceneFrame f;
    p.wall(0, 1100, hex(0x2F5A4A), WallPattern::Stripes, hex(0x1E3C32));
    p.floor(1100, FloorKind::Planks, hex(0x7A4A2A), {});
    p.rug(1400, 1330, 800, 140, hex(0x8E2F3A), hex(0xD9A43A));
    p.bookcase(40, 80, 700, 1060, kDarkWood, 5);
    p.bookcase(2060, 80, 700, 1060, kDarkWood, 5);
    p.window(1150, 180, 500, 520, hex(0x5A3A22), hex(0x8E2F3A), true);
    p.table(1000, 1060, 800, 220, kWood, {}, false);
    p.armchair(780, 1320, 380, 400, hex(0x8E2F3A));
    p.armchair(1680, 1320, 380, 400, hex(0x8E2F3A));
    p.candleDecor(1400, 1050, 80);
    p.hangingLamp(1400, 0, 90, hex(0xD9A43A));
    p.frame(870, 380, 180, 220, hex(0xD9A43A));
    p.frame(1760, 380, 180, 220, hex(0xD9A43A));
    p.stairs(1900, 1300, 200, 300, kWood, 5);
    f.ambient = 0.85;
    return f;
}

SceneFrame paintChristmasEveBedroom(Painter& p) {
    SceneFrame f;
    const double W = p.width();
    p.wall(0, 1080, hex(0x3A4A8A), WallPattern::Dots, hex(0xFFE7A8));
    p.floor(1080, FloorKind::Carpet, hex(0x6A5AA0), hex(0xFFFFFF));
    p.window(1200, 180, 460, 480, hex(0xF4EBD9), hex(0x6B3F8E), true);
    bed(p, 150, 1280, 900, 300);
    p.christmasTree(2300, 1250, 720);
    p.presents(2050, 1300, 4);
    p.rug(1500, 1340, 500, 110, hex(0xD9A43A), hex(0xC23A3A));
    p.cabinet(1900, 640, 300, 380, kLightWood);
    p.shelf(300, 420, 520, kLightWood, true);
    p.frame(2350, 250, 220, 180, hex(0xD9A43A));
    p.candleDecor(2050, 620, 60);
    p.garland(0, W, 30, 60);
    p.armchair(1200, 1360, 320, 320, hex(0xC23A3A));
    f.ambient = 0.8;
    return f;
}

}  // namespace frostlark::scenes
