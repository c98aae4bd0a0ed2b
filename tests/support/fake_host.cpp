// fake_host.cpp: the host methods of the fake host (see fake_host.h).
#include "tests/support/fake_host.h"

#include "engine/director.h"
#include "engine/engine.h"
#include "host/host_names.h"

namespace testsupport {

// Registers the host methods on a bridge as small lambdas that read the fields at the moment of
// the call, so a test can change an answer after installing. The observer appends calls to a list
// that count() later searches. The lambdas hold a pointer to this object, so it must neither move
// nor be destroyed while the bridge can still call them.
void FakeHost::install(engine::Bridge& bridge) {
    namespace n = host_names;
    bridge.registerMethod(n::kAdClass, n::kAdsInitialize, engine::Bridge::VoidMethod([] {}));
    bridge.registerMethod(n::kAdClass, n::kIsRewardedLoaded,
                          engine::Bridge::BoolMethod([this] { return videoReady; }));
    bridge.registerMethod(n::kAdClass, n::kShowRewardedVideoAd, engine::Bridge::VoidMethod([] {}));
    bridge.registerMethod(n::kAdClass, n::kIsRewardGrant, engine::Bridge::BoolMethod([this] {
                              // Stops at zero, so two rewards answer yes twice and then no.
                              if (rewards == 0) return false;
                              --rewards;
                              return true;
                          }));
    bridge.registerMethod(n::kConnectivityClass, n::kIsConnectedToInternet,
                          engine::Bridge::BoolMethod([this] { return online; }));
    bridge.registerMethod(n::kActivityClass, n::kShareApp, engine::Bridge::VoidMethod([] {}));
    bridge.registerMethod(n::kActivityClass, n::kShowReview, engine::Bridge::VoidMethod([] {}));
    bridge.registerMethod(
        n::kNotifyClass, n::kShowLocalNotification,
        engine::Bridge::StringIntIntMethod([this](const std::string&, int, int) {
            // Reads the director during the call, since its state may have changed by the time the
            // test looks.
            endedAtReminder.push_back(engine::Engine::current().director().hasEnded());
        }));
    bridge.setObserver([this](const engine::BridgeCall& c) { calls.push_back(c); });
}

int FakeHost::count(const std::string& cls, const std::string& method) const {
    int n = 0;
    for (const engine::BridgeCall& c : calls) {
        // Adds 1 for a match and 0 otherwise; calls whose method was not found stay in the list
        // but do not count.
        n += c.found && c.className == cls && c.method == method;
    }
    return n;
}

}  // namespace testsupport
