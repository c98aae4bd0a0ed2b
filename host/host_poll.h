// host_poll.h: what every screen asks the host in each frame, in this order: a reward that
// the host reports for a rewarded video, whether the device is online (into ISNETWORK) and
// whether a video is ready (into ISREWARDLOADED); and the reward-pending marker that a screen
// offering a video keeps.
#pragma once

#include <functional>

namespace host {

/// Values of a screen's reward-pending marker (0 when the screen is built).
inline constexpr int kRewardNone = 0;
/// A video was asked for from this screen and its reward has not been collected.
inline constexpr int kRewardPending = 1;
/// Cleared for good: the play screen's reward was granted, or the main menu found no video.
inline constexpr int kRewardCleared = 100;

/// Hints that one rewarded video grants (on the main menu and on the result popup).
inline constexpr int kRewardHints = 2;

/// Step 1 of the per-frame poll: asks the host for a reward report. Returns true when one
/// was reported and *marker is kRewardPending: the caller then clears its marker and grants
/// the reward. A report with marker null (no video offered) or not pending is consumed and
/// dropped.
bool collectReward(const int* marker);
/// Steps 2 and 3: ISNETWORK from the host's connectivity method (false when missing), then
/// ISREWARDLOADED from CustomClass::ISVIDEOLOADED().
void pollNetworkAndVideo();
/// The whole poll in order: collectReward (calling grant when it returns true), then
/// pollNetworkAndVideo. grant clears the marker itself.
void pollHost(int* marker, const std::function<void()>& grant);

}  // namespace host
