// The observatory and the theatre stage, each composed in a function of its own.
// Depends on scene_book.hpp.
#pragma once

#include "scene_book.hpp"

namespace frostlark::scenes {

/// The observatory: the great round window onto the night sky, the telescope, the globe.
SceneFrame paintObservatory(Painter& p);
/// The theatre stage with a painted winter backdrop, its curtains and spotlights.
SceneFrame paintTheatreStage(Painter& p);

}  // namespace frostlark::scenes
