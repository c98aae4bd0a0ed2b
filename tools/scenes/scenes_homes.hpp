// The rooms of a family's home where the holiday is made: the child's bedroom on Christmas
// Eve, the cookie kitchen and the toy workshop, each composed in a function of its own.
// Depends on scene_book.hpp.
#pragma once

#include "scene_book.hpp"

namespace frostlark::scenes {

/// The bedroom from the foot of the bed: the window seat, the bed and its headboard shelf, the
/// mantel with its stocking rail, the dresser and its shelves, the toy chest open in front.
SceneFrame paintChildsBedroom(Painter& p);
/// The kitchen over its baking table: the dresser of plates, the long worktop with its jars,
/// the range under its mantel shelf, the window sill and the rail of hooks.
SceneFrame paintCookieKitchen(Painter& p);
/// The workshop over its long bench: the pegboard of tools, the shelves of toys in progress,
/// the paint table and a sled being mended in front.
SceneFrame paintToyWorkshop(Painter& p);

}  // namespace frostlark::scenes
