// Rooms of the house: the library and the bedroom on Christmas Eve, each composed in a
// function of its own.
// Depends on scene_book.hpp.
#pragma once

#include "scene_book.hpp"

namespace frostlark::scenes {

/// The library between its two tall bookcases: the table, the armchairs and the stairs.
SceneFrame paintLibrary(Painter& p);
/// The bedroom on Christmas Eve: the bed, the tree and its presents, the shelf and cabinet.
SceneFrame paintChristmasEveBedroom(Painter& p);

}  // namespace frostlark::scenes
