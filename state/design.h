// design.h: the design resolution every position of the game is given in, its centre, and
// the red of the popups' texts, and the one test of the aspect classes that screens share.
#pragma once

#include "state/globals.h"
#include "engine/geometry.h"

namespace design {

/// The design resolution (design units), stretched over the whole window (exact fit).
inline constexpr float kWidth = 1024;
inline constexpr float kHeight = 768;
/// The centre of the design resolution.
inline constexpr engine::Vec2 kCentre{kWidth / 2, kHeight / 2};

/// The red of the game's texts on its popups and panels (RGBA 0-255).
inline constexpr engine::Color4 kTextRed{215, 29, 39, 255};

/// A phone-shaped screen: either aspect class (IPhone5 or IPhone10) is set.
inline bool phoneShaped() {
    return IPhone5 || IPhone10;
}

}  // namespace design
