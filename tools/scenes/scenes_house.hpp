// Rooms of the house: the library, composed in a function of its own.
// Depends on scene_book.hpp.
#pragma once

#include "scene_book.hpp"

namespace frostlark::scenes {

/// The library between its two tall bookcases: the table, the armchairs and the stairs.
SceneFrame paintLibrary(Painter& p);

}  // namespace frostlark::scenes
