// The country scenes, each a composition of its own whose frame lists the counters, porches,
// benches and racks its things rest on.
// Depends on scene_book.hpp.
#pragma once

#include "scene_book.hpp"

namespace frostlark::scenes {

/// The snowman park on a sunny day: the hot chocolate hut, the band stand, the sled hire
/// rack, the snowman builders' table and the benches by the path.
SceneFrame paintSnowmanPark(Painter& p);
/// The mountain chalet: its balcony, porch and woodshed under the peaks.
SceneFrame paintMountainChalet(Painter& p);
/// The cabin in the woods under the northern lights: its porch, the woodpile and the sled.
SceneFrame paintCabinInTheWoods(Painter& p);

}  // namespace frostlark::scenes
