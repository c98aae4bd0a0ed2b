// The workshops: the sewing room, composed in a function of its own with the shapes only it
// paints (the toy workshop is in scenes_homes.cpp).
// Depends on scenes_workshops.hpp and cairo.
#include "scenes_workshops.hpp"

#include <cmath>

namespace frostlark::scenes {

namespace {

const Rgb kWood = hex(0x8A5A34);
const Rgb kDarkWood = hex(0x5A3A22);
const Rgb kLightWood = hex(0xC28A52);

}  // namespace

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
