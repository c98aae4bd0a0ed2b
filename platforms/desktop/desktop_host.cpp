// desktop_host.cpp: the host application's services on the desktop.
//   rewarded video: platforms/common/host_overlay.h (loads a few seconds after start and
//     after each show; an overlay over the game that swallows touches; one reward for a video
//     watched to the end, reported once by ISREWARDGRANT; none for one closed early).
//   connectivity: a cached check (refreshed once a second of host time) for a network
//     interface other than loopback that is up and has an address; the simulated offline
//     state (--offline, F8) answers false.
//   share: the game's store page goes to the clipboard, with a short note on screen.
//   review: the store page in the system's browser (Director::openURL).
//   reminder: each request is appended as one line to "reminders.txt" beside the settings
//     store (DesktopHostOptions::reminderFile) and logged.
#include "platforms/desktop/desktop_host.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "state/build_settings.h"
#include "engine/bridge.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/store.h"
#include "host/host_names.h"
#include "platforms/common/host_overlay.h"

namespace desktop {
namespace {

/// Notes stand near the bottom edge, under the video overlay.
constexpr platform_common::NoteStyle kNoteStyle{{512, 60}, {16, 28, 52, 215}, 0};

struct HostState {
    engine::Engine* engine = nullptr;
    DesktopHostOptions options;
    platform_common::RewardedVideo video;
    bool online = false;
    bool checked = false;
    double sinceCheck = 0;  // seconds of host time since the last real check
};

HostState& state() {
    static HostState s;
    return s;
}

/// True when an interface other than loopback is up, running and has an IP address.
bool anyNetworkInterfaceUp() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (const ifaddrs* i = list; i != nullptr && !up; i = i->ifa_next) {
        if (i->ifa_addr == nullptr) continue;
        const int family = i->ifa_addr->sa_family;
        const unsigned flags = i->ifa_flags;
        up = (family == AF_INET || family == AF_INET6) && (flags & IFF_UP) &&
             (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return up;
}

bool isConnected() {
    HostState& s = state();
    if (s.options.simulateOffline) return false;
    if (!s.checked || s.sinceCheck >= kConnectivityRefreshSeconds) {
        s.online = s.options.probeNetwork();
        s.sinceCheck = 0;
        s.checked = true;
    }
    return s.online;
}

void showNote(const std::string& text) {
    platform_common::showNote(*state().engine, text, kNoteStyle);
}

void shareApp() {
    const bool copied = SDL_SetClipboardText(build_settings::kStoreUrl) == 0;
    showNote(copied ? "Store page copied to the clipboard"
                    : "Store page: " + std::string(build_settings::kStoreUrl));
}

void showReview() {
    state().engine->director().openURL(build_settings::kStoreUrl);
}

/// Quotes text for a one-line record: no line breaks or control bytes get through.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20 || u == 0x7f) {
            out += '?';
        } else {
            out += c;
        }
    }
    return out + "\"";
}

void recordReminder(const std::string& text, int first, int second) {
    const std::filesystem::path& file = state().options.reminderFile;
    const std::time_t now = std::time(nullptr);
    char stamp[32] = "";
    std::tm local{};
    if (localtime_r(&now, &local) != nullptr)
        std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &local);
    const std::string line = std::string(stamp) + " text=" + quoted(text) +
                             " first=" + std::to_string(first) +
                             " second=" + std::to_string(second);

    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::app);
    out << line << '\n';
    engine::Log& log = state().engine->log();
    if (out) {
        log.debug("reminder requested: %s (recorded in %s)", line.c_str(), file.c_str());
    } else {
        log.error("reminder requested: %s (could not write %s)", line.c_str(), file.c_str());
    }
}

}  // namespace

void installDesktopHost(engine::Engine& engine, const DesktopHostOptions& options) {
    HostState& s = state();
    s = HostState{};  // a new engine: no overlay, a new video loads
    s.engine = &engine;
    s.video.reset(engine);
    s.options = options;
    if (!s.options.probeNetwork) s.options.probeNetwork = anyNetworkInterfaceUp;
    if (s.options.reminderFile.empty())
        s.options.reminderFile = engine::defaultStorePath().parent_path() / "reminders.txt";

    namespace n = host_names;
    engine::Bridge& bridge = engine.bridge();
    s.video.registerOn(bridge);
    bridge.registerMethod(n::kConnectivityClass, n::kIsConnectedToInternet,
                          engine::Bridge::BoolMethod([] { return isConnected(); }));
    bridge.registerMethod(n::kActivityClass, n::kShareApp,
                          engine::Bridge::VoidMethod([] { shareApp(); }));
    bridge.registerMethod(n::kActivityClass, n::kShowReview,
                          engine::Bridge::VoidMethod([] { showReview(); }));
    bridge.registerMethod(
        n::kNotifyClass, n::kShowLocalNotification,
        engine::Bridge::StringIntIntMethod(
            [](const std::string& text, int a, int b) { recordReminder(text, a, b); }));
}

void updateDesktopHost(double dt) {
    HostState& s = state();
    if (s.engine == nullptr) return;
    s.sinceCheck += dt;
    s.video.update(dt);
}

void toggleSimulatedOffline() {
    HostState& s = state();
    if (s.engine == nullptr) return;
    s.options.simulateOffline = !s.options.simulateOffline;
    showNote(s.options.simulateOffline ? "Offline (simulated): F8 to go back online"
                                       : "Back online (F8 simulates offline)");
}

bool simulatedOffline() {
    return state().options.simulateOffline;
}

}  // namespace desktop
