// platform_loop.h: the parts of a platform's main loop that the desktop and the web loop
// share: engine touch ids for real fingers, and one iteration's frame (the host's update, the
// engine's frame, drawing).
#pragma once

#include <cstdint>
#include <map>

namespace engine {
class Engine;
}

namespace platform_common {

/// Engine touch ids for the fingers a platform reports by its own ids: each new finger gets
/// the next id from `first` on, kept while it touches; once the last finger lifts, numbering
/// starts at `first` again.
class FingerIds {
  public:
    explicit FingerIds(int first) : first_(first), next_(first) {}
    /// The finger's touch id. An unknown finger gets a new id when create, else -1.
    int idFor(int64_t finger, bool create);
    /// The finger lifted (or was cancelled).
    void release(int64_t finger);

  private:
    int first_;
    int next_;
    std::map<int64_t, int> ids_;  // platform finger id -> engine touch id
};

/// One iteration's frame of dt seconds, clamped to 0..maxSeconds: updateHost and the
/// engine's frame, then drawing unless the game ended in that frame. False when it ended.
bool frameAndDraw(engine::Engine& engine, double dt, double maxSeconds, void (*updateHost)(double));

}  // namespace platform_common
