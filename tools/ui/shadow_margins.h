// Shadow margins: how much transparent room each interface picture gets around its drawing so
// its soft shadow is not cut off at the canvas edge, decided from how the screens place it.
//
// A margin may only go where it moves nothing the player sees. The screens place a picture by
// its anchor point (its centre unless they say otherwise), put child nodes at fixed offsets
// from its bottom-left corner, and test taps against its whole box. So a margin is given only
// on sides where
//   - the anchor keeps the drawing where it was (equal margins about a centre anchor; none
//     below a bottom anchor),
//   - no child sits at a fixed offset along that axis, and
//   - the larger tap box does not reach a neighbouring button.
// Everywhere else the shadow fades out inside the canvas (see paintSoftShadow).
#pragma once

#include <string>

#include "canvas.h"

namespace frostlark::uiart {

/// The margin of the picture `name` (file name relative to the assets root); none for most.
Padding shadowMargin(const std::string& name);

}  // namespace frostlark::uiart
