// fake_host.h: the host application for in-process tests: every method of host_names
// registered on an engine's bridge, answering from fields the test sets, and a record of every
// call the game makes through the bridge.
#pragma once

#include <string>
#include <vector>

#include "engine/bridge.h"

namespace testsupport {

struct FakeHost {
    /// The connectivity question's answer.
    bool online = true;
    /// Whether a rewarded video is ready to show.
    bool videoReady = false;
    /// Rewards earned and not reported yet: each one answers one reward question yes.
    int rewards = 0;
    /// Every call through the bridge, found or not, in order.
    std::vector<engine::BridgeCall> calls;
    /// For each reminder request, whether the director had ended by then (the request must
    /// come while the game still runs).
    std::vector<bool> endedAtReminder;

    /// Registers every host method on bridge and watches its calls.
    void install(engine::Bridge& bridge);
    /// Calls of cls.method that found their method.
    int count(const std::string& cls, const std::string& method) const;
};

}  // namespace testsupport
