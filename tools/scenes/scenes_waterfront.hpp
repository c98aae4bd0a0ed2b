// The built-up scenes by the rails and the sea: the snowy station, the harbour and the
// lighthouse, each a composition of its own with the boards, sills, decks and shelves its
// things rest on listed in its frame.
// Depends on scene_book.hpp.
#pragma once

#include <vector>

#include "scene_book.hpp"

namespace frostlark::scenes {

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

/// The station at dusk: the ticket hall and its kiosk on the left, the train at the far
/// platform, the bench and the luggage trolley under the canopy.
SceneFrame paintStation(Painter& p);
/// The harbour at dusk: the chandlery and the fishmonger's stall on the quay, the brig and a
/// fishing boat alongside, the town across the water.
SceneFrame paintHarbour(Painter& p);
/// The lighthouse on its point: the keeper's hut and porch, the boathouse and its workbench,
/// the jetty with a boat, the sea beyond.
SceneFrame paintLighthouse(Painter& p);

}  // namespace frostlark::scenes
