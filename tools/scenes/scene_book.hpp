// SceneBook: the composition of each of the 35 scene pictures from the Painter's brushes.
// A composition paints the whole picture except the
// decoys, the vignette and the fairness touches, which the scene generator adds afterwards.
#pragma once

#include <vector>

#include "painter.hpp"
#include "placement.hpp"

namespace frostlark::scenes {

/// A board, basket rim, spar or ledge the composition paints, for the generator to fill with
/// the scene's things.
struct FrameStand {
    double x0, x1, y;     ///< cairo pixels; y is the line things rest on
    Support kind;         ///< Shelf, Table or Ledge
    const char* things;   ///< what stands there: some of the scene's own decoys (UTF-8)
    double weight = 2.2;  ///< how often decoys are put on it, per pixel of length
};

/// What a composition tells the generator about its picture.
struct SceneFrame {
    double decoyTop = 160;      ///< decoys are stamped below this line, cairo y pixels
    double decoyBottom = 1360;  ///< and above this one
    double ambient = 1.0;       ///< brightness of the scene's light, 1 = daylight
    /// How often decoys go to the rows of the floor, against the usual (0: only the stands
    /// carry things, none is put on the floor, the water or a line of the objects' own).
    double floorShare = 1.0;
    bool floorClutter = true;        ///< whether things are strewn over the floor's rows too
    std::vector<FrameStand> stands;  ///< its own supports that carry clutter
};

/// Paints scene `number` (1 to 35) onto the painter's whole picture.
SceneFrame scenePaint(int number, Painter& p);

/// A scene's composition: paints the picture with the look already set.
using SceneComposition = SceneFrame (*)(Painter&);
/// The composition of scene `number`, nullptr outside 1 to 35.
SceneComposition sceneComposition(int number);

}  // namespace frostlark::scenes
