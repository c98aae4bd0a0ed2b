// host_calls.cpp: the game's other calls into the host: connectivity, the host activity's
// share and review, and the reminder request.
#include "engine/bridge.h"
#include "engine/engine.h"
#include "host/connectivity.h"
#include "host/host_activity.h"
#include "host/host_names.h"
#include "host/local_notification.h"

namespace {

engine::Bridge& bridge() {
    return engine::Engine::current().bridge();
}

}  // namespace

namespace host {

bool isConnectedToInternet() {
    // A failed lookup answers false: a missing method counts as offline.
    return bridge().callStaticBool(host_names::kConnectivityClass,
                                   host_names::kIsConnectedToInternet, host_names::kBoolSignature);
}

void shareApp() {
    bridge().callStaticVoid(host_names::kActivityClass, host_names::kShareApp,
                            host_names::kVoidSignature);
}

void showReview() {
    bridge().callStaticVoid(host_names::kActivityClass, host_names::kShowReview,
                            host_names::kVoidSignature);
}

}  // namespace host

void LocalNotification::show(const std::string& text, int first, int second) {
    bridge().callStaticVoid(host_names::kNotifyClass, host_names::kShowLocalNotification,
                            host_names::kNotificationSignature, text, first, second);
}
