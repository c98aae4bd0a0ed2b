// The workshops: the sewing room, composed in a function of its own.
// Depends on scene_book.hpp.
#pragma once

#include "scene_book.hpp"

namespace frostlark::scenes {

/// The sewing room: the work table, the shelves and the cabinet, the bolts of fabric.
SceneFrame paintSewingRoom(Painter& p);

}  // namespace frostlark::scenes
