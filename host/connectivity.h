// connectivity.h: the game's question to the host whether the device is online
// ("Connectivity" "isConnectedToInternet" ()Z).
// The calls go through the engine context's bridge (Engine::current().bridge()).
#pragma once

namespace host {

/// The host's answer; false when the host has no such method.
bool isConnectedToInternet();

}  // namespace host
