// host_activity.cpp: the host activity's share and review calls.
#include "host/host_activity.h"

#include "engine/bridge.h"
#include "engine/engine.h"
#include "host/host_names.h"

namespace host {

void shareApp() {
    engine::Engine::current().bridge().callStaticVoid(
        host_names::kActivityClass, host_names::kShareApp, host_names::kVoidSignature);
}

void showReview() {
    engine::Engine::current().bridge().callStaticVoid(
        host_names::kActivityClass, host_names::kShowReview, host_names::kVoidSignature);
}

}  // namespace host
