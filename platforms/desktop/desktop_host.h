// desktop_host.h: the host application's services on the desktop, registered on the host
// bridge under the names of host/host_names.h: rewarded video (a host-drawn overlay),
// connectivity, sharing, reviews and the reminder request.
// Depends on: engine (bridge, director overlay, log).
#pragma once

namespace engine {
class Engine;
}

namespace desktop {

struct DesktopHostOptions {
    /// Answer "offline" to the connectivity question (a command-line switch).
    bool simulateOffline = false;
};

/// Registers every host method on engine.bridge(). Call once after the engine exists and
/// again after a new engine is made.
void installDesktopHost(engine::Engine& engine, const DesktopHostOptions& options);
/// Called once a frame by the desktop main loop with the frame's dt (seconds): keeps the
/// video readiness and overlay up to date.
void updateDesktopHost(double dt);

}  // namespace desktop
