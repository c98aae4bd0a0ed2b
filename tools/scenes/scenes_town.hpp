// The town scenes, each a composition of its own whose frame lists the counters,
// sills, benches and rails its things rest on.
// Depends on scene_book.hpp.
#pragma once

#include "scene_book.hpp"

namespace frostlark::scenes {

/// The church square at night: the church and its steps, the townhouses with their shop
/// windows, a market stall and the band's corner.
SceneFrame paintChurchSquare(Painter& p);
/// The Christmas market at night: the stalls and their counters round the town's tree.
SceneFrame paintChristmasMarket(Painter& p);
/// The village street at dusk: the shop fronts, their sills and window boxes.
SceneFrame paintVillageStreet(Painter& p);

}  // namespace frostlark::scenes
