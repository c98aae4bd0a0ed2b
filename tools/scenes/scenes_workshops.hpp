// The workshops: the toy workshop and the sewing room, each composed in a function of its own.
// Depends on scene_book.hpp.
#pragma once

#include "scene_book.hpp"

namespace frostlark::scenes {

/// The toy workshop under its beams: the long workbench and its shavings, the shelves, the
/// crates and the barrel.
SceneFrame paintToyWorkshop(Painter& p);
/// The sewing room: the work table, the shelves and the cabinet, the bolts of fabric.
SceneFrame paintSewingRoom(Painter& p);

}  // namespace frostlark::scenes
