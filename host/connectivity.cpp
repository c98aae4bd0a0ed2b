// connectivity.cpp: asks the host whether the device is online.
#include "host/connectivity.h"

#include "engine/bridge.h"
#include "engine/engine.h"
#include "host/host_names.h"

namespace host {

bool isConnectedToInternet() {
    // A failed lookup answers false: a missing method counts as offline.
    return engine::Engine::current().bridge().callStaticBool(host_names::kConnectivityClass,
                                                             host_names::kIsConnectedToInternet,
                                                             host_names::kBoolSignature);
}

}  // namespace host
