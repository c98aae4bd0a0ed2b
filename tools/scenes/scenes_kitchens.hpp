// The food shops and stores: the bakery, the candy shop, the tea room and the pantry, each
// composed in a function of its own.
// Depends on scene_book.hpp.
#pragma once

#include "scene_book.hpp"

namespace frostlark::scenes {

/// The bakery over its counter: the fireplace, the shelves of loaves, the flour sacks.
SceneFrame paintBakery(Painter& p);
/// The candy shop: the shelves either side of the window, the counter lined with jars.
SceneFrame paintCandyShop(Painter& p);
/// The tea room: the dresser of china, cake shelves, the trolley, laid tables.
SceneFrame paintTeaRoom(Painter& p);
/// The pantry: its shelves, the barrels under the round window, the crates and sacks, the
/// strings of onions and garlic.
SceneFrame paintPantry(Painter& p);

}  // namespace frostlark::scenes
