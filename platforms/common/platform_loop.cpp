// platform_loop.cpp: finger ids and the frame of a loop iteration.
#include "platforms/common/platform_loop.h"

#include <algorithm>

#include "engine/director.h"
#include "engine/engine.h"

namespace platform_common {

int FingerIds::idFor(int64_t finger, bool create) {
    auto it = ids_.find(finger);
    if (it != ids_.end()) return it->second;
    if (!create) return -1;
    const int id = next_++;
    ids_.emplace(finger, id);
    return id;
}

// Ids are not reused while another finger is down: with ids 1 and 2 held, lifting 1 leaves the
// next at 3.
void FingerIds::release(int64_t finger) {
    ids_.erase(finger);
    if (ids_.empty()) next_ = first_;
}

bool frameAndDraw(engine::Engine& engine, double dt, double maxSeconds,
                  void (*updateHost)(double)) {
    // Clamped before both calls, so the host's timers and the engine advance by the same time.
    dt = std::clamp(dt, 0.0, maxSeconds);
    updateHost(dt);
    engine.frame(dt);
    if (engine.director().hasEnded()) return false;
    engine.render();
    return true;
}

}  // namespace platform_common
