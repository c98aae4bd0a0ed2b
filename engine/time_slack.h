// time_slack.h: the one slack within which the engine's clocks (actions, timed calls, fades,
// virtual sound tracks) count a sum of frame deltas as having reached a time.
#pragma once

namespace engine {

/// Seconds: a running sum of frame deltas within this of a time counts as having reached it,
/// which absorbs the rounding of long sums.
inline constexpr double kTimeSlackSeconds = 1e-9;

}  // namespace engine
