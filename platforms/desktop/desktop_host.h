// desktop_host.h: the host application's services on the desktop, registered on the host
// bridge under the names of host/host_names.h: rewarded video (a host-drawn overlay),
// connectivity, sharing, reviews and the reminder request.
#pragma once

#include <filesystem>
#include <functional>

#include "platforms/common/host_overlay.h"

namespace engine {
class Engine;
}

namespace desktop {

/// Seconds of host time between two real checks of the network; the game asks every frame.
inline constexpr double kConnectivityRefreshSeconds = 1.0;
/// Seconds of host time until a (new) video counts as loaded: after start and after each show.
inline constexpr double kVideoLoadSeconds = platform_common::kVideoLoadSeconds;
/// Seconds a video runs before its reward is earned.
inline constexpr double kVideoSeconds = platform_common::kVideoSeconds;

struct DesktopHostOptions {
    /// Answer "offline" to the connectivity question (the --offline switch; F8 flips it).
    bool simulateOffline = false;
    /// The real network check; empty = a network interface other than loopback is up and has
    /// an address. Asked at most once per kConnectivityRefreshSeconds of host time.
    std::function<bool()> probeNetwork;
    /// Where reminder requests are appended, one line each; empty = "reminders.txt" beside
    /// the engine's default settings store.
    std::filesystem::path reminderFile;
};

/// Registers every host method on engine.bridge(). Call once after the engine exists and
/// again after a new engine is made.
void installDesktopHost(engine::Engine& engine, const DesktopHostOptions& options);
/// Called once a frame by the desktop main loop with the frame's dt (seconds): keeps the
/// video readiness and overlay up to date.
void updateDesktopHost(double dt);
/// Flips the simulated offline state and says so in a short note on screen.
void toggleSimulatedOffline();
bool simulatedOffline();

}  // namespace desktop
