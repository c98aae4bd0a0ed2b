// Brushes of the waterfront scenes (the station, the harbour, the lighthouse): boards and
// windows, the train and the canopy's iron, the ships, the lighthouse and the things of a quay.
// Depends on scene_book.hpp. Coordinates are cairo's, as everywhere in the painter.
#pragma once

#include <vector>

#include "scene_book.hpp"

namespace frostlark::scenes {

inline constexpr Rgb kSnowWhite = hex(0xF4F8FF);
inline constexpr Rgb kIron = hex(0x2B2F45);
inline constexpr Rgb kPlank = hex(0x8A5A34);

/// A board whose top is at y from x0 to x1, `thick` deep, capped with snow when `snowy`; the
/// line things rest on is y. Returns it as a stand carrying `things`.
FrameStand board(Painter& p, double x0, double x1, double y, Rgb wood, bool snowy,
                 const char* things, Support kind = Support::Shelf, double thick = 22);
/// A small far town along baseY: roofs and lit windows only, in the haze.
void farTown(Painter& p, double x0, double x1, double baseY, double scale, Rgb haze);
/// A window with a warm light inside, its sill's top at sillY; the sill is left to the caller.
void warmWindow(Painter& p, double x, double sillY, double w, double h, Rgb frame);
/// A wreath of fir with a red bow, centred at (cx, cy).
void wreath(Painter& p, double cx, double cy, double r);

/// A steam locomotive facing left with its tender, its wheels on railY, front at x.
void locomotive(Painter& p, double x, double railY);
/// A passenger carriage with lit windows, wheels on railY.
void carriage(Painter& p, double x, double railY, double w);
/// A travel trunk whose lid is at topY, standing on baseY.
void trunk(Painter& p, double x0, double x1, double topY, double baseY, Rgb c);
/// An iron column of a canopy from the roof down to baseY, with a lamp on a bracket arm at
/// armY reaching `reach` (negative: to the left).
void canopyColumn(Painter& p, double x, double baseY, double armY, double reach);

/// A mast of a sailing ship: where it stands, how high it goes, the heights of its yards (the
/// spars that carry the sails), and the height of its platform (0 for none).
struct Mast {
    double x, top;
    std::vector<double> yards;
    double yardHalf;
    double platform = 0;
};

/// The rail of a ship's hull follows a sheer curve through three points: bow, waist, stern.
struct Sheer {
    double x0, y0, x1, y1, x2, y2;
    double at(double x) const {
        const double a = (x - x1) * (x - x2) / ((x0 - x1) * (x0 - x2));
        const double b = (x - x0) * (x - x2) / ((x1 - x0) * (x1 - x2));
        const double c = (x - x0) * (x - x1) / ((x2 - x0) * (x2 - x1));
        return y0 * a + y1 * b + y2 * c;
    }
};

/// A sailing ship facing left, its sails furled on the yards (or set, with `sailsSet`), the
/// hull's rail on `sheer`, its keel at waterY.
void sailingShip(Painter& p, const Sheer& sheer, double waterY, const std::vector<Mast>& masts,
                 Rgb hull, Rgb band, bool sailsSet);
/// A lighthouse tower in red and white bands standing on baseY, `h` high, its beam to the left.
void lighthouse(Painter& p, double x, double baseY, double h);

/// A fishing boat lying alongside, facing left: its hull between x0 and x1 with the deck at
/// deckY and its keel in the water at waterY, a wheelhouse at the stern and a short mast.
void fishingBoat(Painter& p, double x0, double x1, double deckY, double waterY);
/// A rack of poles on a quay with a net drying on it and red floats.
void netRack(Painter& p, double x0, double x1, double topY, double baseY);
/// A coil of rope lying on the ground, seen from the front.
void ropeCoil(Painter& p, double cx, double cy, double r);
/// A mooring bollard on a quay.
void bollard(Painter& p, double x, double baseY);

}  // namespace frostlark::scenes
