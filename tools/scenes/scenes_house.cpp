// Rooms of the house: the library, composed in a function of its own with the shapes only it
// paints (the bedroom on Christmas Eve is in scenes_homes.cpp).
// Depends on scenes_house.hpp and cairo.
#include "scenes_house.hpp"

#include <cmath>

namespace frostlark::scenes {

namespace {

const Rgb kWood = hex(0x8A5A34);
const Rgb kDarkWood = hex(0x5A3A22);
const Rgb kLightWood = hex(0xC28A52);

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

}  // namespace frostlark::scenes
