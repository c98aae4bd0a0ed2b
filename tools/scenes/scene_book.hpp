// SceneBook: the composition of each of the 35 scene pictures from the Painter's brushes.
// Depends on painter.hpp. A composition paints the whole picture except the decoys, the
// vignette and the fairness touches, which the scene generator adds afterwards.
#pragma once

#include "painter.hpp"

namespace frostlark::scenes {

/// What a composition tells the generator about its picture.
struct SceneFrame {
    double decoyTop = 160;      ///< decoys are stamped below this line, cairo y pixels
    double decoyBottom = 1360;  ///< and above this one
    double ambient = 1.0;       ///< brightness of the scene's light, 1 = daylight
};

/// Paints scene `number` (1 to 35) onto the painter's whole picture.
SceneFrame scenePaint(int number, Painter& p);

// The compositions, by kind.
SceneFrame scenePaintOutdoor(int number, Painter& p);
SceneFrame scenePaintIndoor(int number, Painter& p);
SceneFrame scenePaintHall(int number, Painter& p);

}  // namespace frostlark::scenes
