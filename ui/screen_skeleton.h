// screen_skeleton.h: the skeleton shared by the three screens: their touch and key listeners
// (the rate prompt's too), the tap bounce, and leaving for another screen through a 0.5 s
// fade.
#pragma once

#include <functional>
#include <memory>

#include "engine/action.h"  // ActionPtr
#include "engine/input.h"   // Touch, kKeyBack

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace screen {

/// Seconds of the fade between screens.
inline constexpr float kFadeSeconds = 0.5f;

struct Handlers {
    std::function<bool(engine::Touch&)> began;  // should return true (the touch is taken)
    std::function<void(engine::Touch&)> moved;
    std::function<void(engine::Touch&)> ended;
    std::function<void(int keyCode)> keyReleased;
};

/// A screen's input, set up while it builds: one single-touch listener on screen (swallowing
/// or not) routed to the handlers, one key listener routed to keyReleased, and the event
/// dispatcher enabled.
void addListeners(engine::Node* screen, bool swallowTouches, Handlers handlers);

/// Replaces the running scene with next through the 0.5 s fade.
void replaceWithFade(std::unique_ptr<engine::Scene> next);

/// The tap bounce: scale to low over 0.1 s, then to high over 0.1 s (0.9 / 1.0 by default).
engine::ActionPtr bounce(float low = 0.9f, float high = 1.0f);

}  // namespace screen
