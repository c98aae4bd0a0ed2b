// screen_skeleton.h: the skeleton shared by the three screens: their touch and key
// listeners, the per-frame polling of the host (reward, connectivity, video readiness), the
// tap bounce, and leaving for another screen through a 0.5 s fade.
// Depends on: engine (input, director, actions), host/ad_helper.h, host/connectivity.h,
// app/globals.h (ISNETWORK, ISREWARDLOADED).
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
/// The reward-pending marker value meaning "a video was asked for from this screen".
inline constexpr int kRewardPending = 1;

struct Handlers {
    std::function<bool(engine::Touch&)> began;  // should return true (the touch is taken)
    std::function<void(engine::Touch&)> moved;
    std::function<void(engine::Touch&)> ended;
    std::function<void(int keyCode)> keyReleased;
};

/// Steps 2-4 of building a screen: one single-touch listener on screen (swallowing or not)
/// routed to the handlers, one key listener routed to keyReleased, and the event dispatcher
/// enabled.
void addListeners(engine::Node* screen, bool swallowTouches, Handlers handlers);

/// Step 1 of the per-frame poll: asks the host for a reward report. Returns true when one
/// was reported and *marker is 1: the caller then clears its marker and grants the reward.
/// A report with marker null (no video offered) or not 1 is consumed and dropped.
bool collectReward(const int* marker);
/// Steps 2 and 3: ISNETWORK from the host's connectivity method (false when missing), then
/// ISREWARDLOADED from CustomClass::ISVIDEOLOADED().
void pollNetworkAndVideo();
/// The whole poll in order: collectReward (calling grant when it returns true), then
/// pollNetworkAndVideo. grant clears the marker itself.
void pollHost(int* marker, const std::function<void()>& grant);

/// Replaces the running scene with next through the 0.5 s fade.
void replaceWithFade(std::unique_ptr<engine::Scene> next);

/// The tap bounce: scale to low over 0.1 s, then to high over 0.1 s (0.9 / 1.0 by default).
engine::ActionPtr bounce(float low = 0.9f, float high = 1.0f);

}  // namespace screen
