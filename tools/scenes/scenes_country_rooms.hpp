// The country rooms: the winter greenhouse, the sleigh barn and the forest cabin, each
// composed in a function of its own.
// Depends on scene_book.hpp.
#pragma once

#include "scene_book.hpp"

namespace frostlark::scenes {

/// The winter greenhouse: iron and glass, tiered staging, hanging baskets.
SceneFrame paintWinterGreenhouse(Painter& p);
/// The sleigh barn: the sleigh on the straw, the hayloft above, the stall.
SceneFrame paintSleighBarn(Painter& p);
/// Inside the forest cabin: the log walls, the fireplace, the armchair on the rug, the table
/// and the shelves.
SceneFrame paintForestCabin(Painter& p);

}  // namespace frostlark::scenes
