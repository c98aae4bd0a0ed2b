// The workshops: the toy workshop and the sewing room, each composed in a function of its own
// with the shapes only it paints.
// Depends on scenes_workshops.hpp and cairo.
#include "scenes_workshops.hpp"

#include <cmath>

namespace frostlark::scenes {

namespace {

const Rgb kWood = hex(0x8A5A34);
const Rgb kDarkWood = hex(0x5A3A22);
const Rgb kLightWood = hex(0xC28A52);

void workbench(Painter& p, double x, double topY, double w) {
    p.table(x, topY, w, 300, kLightWood, {}, false);
    cairo_t* cr = p.cr();
    p.colour(hex(0x6A6A78));
    cairo_rectangle(cr, x + 40, topY - 60, 60, 50);
    cairo_fill(cr);
    // Wood shavings.
    for (int i = 0; i < 20; ++i) {
        p.colour(hex(0xE8C28A), 0.9);
        cairo_set_line_width(cr, 4);
        const double sx = x + p.rng().range(0, w), sy = topY + 310 + p.rng().range(0, 40);
        cairo_arc(cr, sx, sy, p.rng().range(6, 14), 0, M_PI * 1.5);
        cairo_stroke(cr);
    }
}

}  // namespace

SceneFrame paintToyWorkshop(Painter& p) {
    SceneFrame f;
    const double W = p.width();
    p.beams(140, kDarkWood, 6);
    p.wall(170, 1060, hex(0xC89A64), WallPattern::Planks, hex(0x6A4424));
    p.floor(1060, FloorKind::Planks, hex(0x8A5A34), {});
    p.window(1150, 300, 500, 420, hex(0x6A4424), hex(0xC23A3A), false);
    workbench(p, 600, 980, 1600);
    p.shelf(100, 460, 600, kDarkWood, true);
    p.shelf(100, 760, 600, kDarkWood, true);
    p.shelf(2050, 460, 650, kDarkWood, true);
    p.shelf(2050, 760, 650, kDarkWood, true);
    for (double x = 700; x < 2100; x += 700) p.hangingLamp(x, 140, 140, hex(0x2E6B4E));
    p.crate(150, 1350, 220, 200, kLightWood);
    p.crate(350, 1380, 180, 160, kWood);
    p.crate(2450, 1380, 240, 220, kLightWood);
    p.presents(1900, 1420, 4);
    p.barrel(2250, 1380, 150, 200, kWood);
    p.garland(0, W, 150, 60);
    f.decoyTop = 250;
    return f;
}

SceneFrame paintSewingRoom(Painter& p) {
    SceneFrame f;
    const double W = p.width();
    p.wall(0, 1060, hex(0xE8B8C8), WallPattern::Damask, hex(0xFFFFFF));
    p.wainscot(800, 1060, hex(0xF4EBD9));
    p.floor(1060, FloorKind::Planks, hex(0xB07A4A), {});
    p.window(1800, 200, 460, 460, hex(0xFFFFFF), hex(0x6B3F8E), false);
    p.table(300, 1000, 1100, 280, kWood, hex(0xB8D8F0), true);
    p.cabinet(2350, 560, 380, 560, kLightWood);
    p.shelf(200, 400, 800, kLightWood, true);
    p.shelf(200, 650, 800, kLightWood, true);
    p.frame(1200, 250, 240, 180, hex(0xD9A43A));
    p.armchair(1500, 1350, 380, 380, hex(0x6B3F8E));
    p.rug(1400, 1380, 800, 110, hex(0xF4D478), hex(0x6B3F8E));
    // Fabric bolts.
    for (int i = 0; i < 6; ++i) {
        const Rgb c[] = {hex(0xE84545), hex(0x3FA7E0), hex(0x5BBF6A), hex(0xF5C542)};
        p.verticalGradient(80 + i * 70, 1150, 60, 300, c[i % 4], shade(c[i % 4], 0.7));
    }
    p.hangingLamp(850, 0, 100, hex(0x6B3F8E));
    p.pottedPlant(2200, 1440, 260);
    p.garland(0, W, 20, 60);
    f.decoyTop = 150;
    return f;
}

}  // namespace frostlark::scenes
