// The rooms of a house and the back rooms of a shop: the attic, the toy shop, and the rooms
// after them, each composed in a function of its own. Depends on scene_book.hpp.
#pragma once

#include "scene_book.hpp"

namespace frostlark::scenes {

/// The attic under a sloping roof, seen from its corner: a shelf unit, a chest of drawers,
/// a trunk open in front and the stair hatch.
SceneFrame paintAttic(Painter& p);
/// The toy shop from behind its counter: the bay window's display, two bays of shelves, the
/// door and the till.
SceneFrame paintToyShop(Painter& p);
/// The living room over its low table: the window seat, the fireplace and its mantel, the
/// bookcase and the tree behind a curtain.
SceneFrame paintLivingRoom(Painter& p);
/// The post office over its counter: the grille, the sorting rack, the parcel shelves.
SceneFrame paintPostOffice(Painter& p);
/// The wrapping room over its worktable: the window and its hooks, shelves, the paper rolls.
SceneFrame paintWrappingRoom(Painter& p);

}  // namespace frostlark::scenes
