// connectivity.h: the game's question to the host whether the device is online
// ("Connectivity" "isConnectedToInternet" ()Z).
// Depends on: engine/bridge.h through Engine::current(), host/host_names.h.
#pragma once

namespace host {

/// The host's answer; false when the host has no such method.
bool isConnectedToInternet();

}  // namespace host
