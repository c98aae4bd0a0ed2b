// The built-up scenes by the rails and the sea: the snowy station, the harbour and the
// lighthouse, each a composition of its own with the boards, sills, decks and shelves its
// things rest on listed in its frame.
// Depends on scene_book.hpp.
#pragma once

#include "scene_book.hpp"

namespace frostlark::scenes {

/// The station at dusk: the ticket hall and its kiosk on the left, the train at the far
/// platform, the bench and the luggage trolley under the canopy.
SceneFrame paintStation(Painter& p);
/// The harbour at dusk: the chandlery and the fishmonger's stall on the quay, the brig and a
/// fishing boat alongside, the town across the water.
SceneFrame paintHarbour(Painter& p);
/// The lighthouse on its point: the keeper's hut and porch, the boathouse and its workbench,
/// the jetty with a boat, the sea beyond.
SceneFrame paintLighthouse(Painter& p);

}  // namespace frostlark::scenes
