// Open-air compositions with ice and snow underfoot: the ice rink, the frozen lake and the ski
// slope, each painted with the boards, counters, racks and sills its things rest on.
// Depends on scene_book.hpp.
#pragma once

#include "scene_book.hpp"

namespace frostlark::scenes {

/// The town's ice rink in the evening: the skate-hire hut, the warming hut, the lit tree.
SceneFrame paintIceRink(Painter& p);
/// The frozen lake on a bright morning: the jetty, the ice-fishing hut, the shore.
SceneFrame paintFrozenLake(Painter& p);
/// The ski slope: the lift station, the lodge's porch, the ski rack and the snowcat.
SceneFrame paintSkiSlope(Painter& p);

}  // namespace frostlark::scenes
