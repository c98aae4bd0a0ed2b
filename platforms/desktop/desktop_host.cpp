// desktop_host.cpp: the host application's services on the desktop.
//   rewarded video: a video counts as loaded a few seconds after start and after each show;
//     showing it draws an overlay over the game (dimmer, "Video" panel, a countdown, a close
//     button) that swallows touches; watching to the end earns one reward, reported once by
//     ISREWARDGRANT; closing early earns nothing.
//   connectivity: a cached check (refreshed once a second of host time) for a network
//     interface other than loopback that is up and has an address; the simulated offline
//     state (--offline, F8) answers false.
//   share: the game's store page goes to the clipboard, with a short note on screen.
//   review: the store page in the system's browser (Director::openURL).
//   reminder: each request is appended as one line to "reminders.txt" beside the settings
//     store (DesktopHostOptions::reminderFile) and logged.
// Depends on: engine (bridge, director overlay, layers, labels, input, log, store path),
// host/host_names.h, app/build_settings.h (the store page), SDL2 (clipboard), POSIX
// getifaddrs (connectivity).
#include "platforms/desktop/desktop_host.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/build_settings.h"
#include "engine/bridge.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/action.h"
#include "engine/log.h"
#include "engine/store.h"
#include "host/host_names.h"

namespace desktop {
namespace {

using engine::Vec2;

/// Seconds a note stays on screen, then the seconds of its fade.
constexpr float kNoteSeconds = 2.0f;
constexpr float kNoteFadeSeconds = 0.5f;
constexpr float kNoteFontSize = 26;
constexpr float kNotePadding = 16;  // design units around the text
constexpr Vec2 kNoteCentre{512, 60};
constexpr engine::Color4 kNoteColour{16, 28, 52, 215};

constexpr const char* kHostFont = "fonts/arial.ttf";

// Overlay layout, design units (1024 x 768).
constexpr engine::Color4 kDimmerColour{0, 0, 0, 200};
constexpr engine::Color4 kPanelColour{24, 36, 64, 255};
constexpr engine::Color4 kCloseColour{170, 40, 40, 255};
constexpr engine::Color4 kTextColour{255, 255, 255, 255};
constexpr Vec2 kPanelOrigin{212, 204};
constexpr engine::Size kPanelSize{600, 360};
constexpr Vec2 kCloseOrigin{692, 510};  // inside the panel's top-right corner
constexpr engine::Size kCloseSize{110, 44};

struct VideoState {
    bool loaded = false;
    double untilLoaded = kVideoLoadSeconds;
    bool showing = false;
    double remaining = 0;
    int unreportedRewards = 0;
    /// The close box was tapped; the overlay goes in the next host update.
    bool closeRequested = false;
};

struct HostState {
    engine::Engine* engine = nullptr;
    DesktopHostOptions options;
    VideoState video;
    bool online = false;
    bool checked = false;
    double sinceCheck = 0;  // seconds of host time since the last real check
    // The overlay tree while a video shows (owned by the director).
    engine::Node* videoOverlay = nullptr;
    engine::Label* countdown = nullptr;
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

std::string countdownText(double remaining) {
    return "Reward in " + std::to_string(static_cast<int>(std::ceil(remaining))) + " s";
}

engine::Label* addText(engine::Node* parent, const std::string& text, float size, Vec2 at) {
    auto label = engine::Label::createWithTTF(text, kHostFont, size);
    label->setTextColor(kTextColour);
    label->setPosition(at);
    return parent->addChild(std::move(label));
}

void endVideo(bool watchedToTheEnd) {
    HostState& s = state();
    if (!s.video.showing) return;
    s.video.showing = false;
    s.video.closeRequested = false;
    s.video.loaded = false;
    s.video.untilLoaded = kVideoLoadSeconds;
    if (watchedToTheEnd) ++s.video.unreportedRewards;
    if (s.videoOverlay != nullptr) {
        s.videoOverlay->removeFromParent();
        s.videoOverlay = nullptr;
        s.countdown = nullptr;
    }
}

/// The overlay root: a plain node installed on the director, holding the host's drawings.
engine::Node* overlayRoot() {
    engine::Director& director = state().engine->director();
    if (director.overlay() == nullptr) director.setOverlay(engine::Node::create());
    return director.overlay();
}

void showVideo() {
    HostState& s = state();
    if (!s.video.loaded || s.video.showing) return;
    s.video.showing = true;
    s.video.remaining = kVideoSeconds;
    s.video.closeRequested = false;

    auto dimmer = engine::ColorLayer::create(kDimmerColour);
    engine::ColorLayer* root = dimmer.get();

    auto panel = engine::ColorLayer::create(kPanelColour);
    panel->setContentSize(kPanelSize);
    panel->setPosition(kPanelOrigin);
    engine::Node* panelNode = root->addChild(std::move(panel));
    addText(panelNode, "Video", 48, {kPanelSize.width / 2, kPanelSize.height - 110});
    s.countdown = addText(panelNode, countdownText(kVideoSeconds), 32,
                          {kPanelSize.width / 2, kPanelSize.height / 2 - 40});

    auto close = engine::ColorLayer::create(kCloseColour);
    close->setContentSize(kCloseSize);
    close->setPosition(kCloseOrigin);
    engine::Node* closeNode = root->addChild(std::move(close));
    addText(closeNode, "Close", 24, {kCloseSize.width / 2, kCloseSize.height / 2});

    // The dimmer takes every touch while the video shows; a tap on the close box ends it.
    engine::TouchListener swallowAll;
    swallowAll.swallow = true;
    swallowAll.onBegan = [closeNode](engine::Touch& t) {
        // Not removed here, inside the dispatch of its own listener: the next update does it.
        if (closeNode->worldBoundingBox().contains(t.location)) state().video.closeRequested = true;
        return true;
    };
    s.engine->events().addTouchListener(root, std::move(swallowAll));

    s.videoOverlay = overlayRoot()->addChild(std::move(dimmer), 10);
}

/// A short line near the bottom edge on a dark box, so that it reads over snow as well as
/// over sky; it fades away after kNoteSeconds.
void showNote(const std::string& text) {
    using namespace engine::act;
    auto label = engine::Label::createWithTTF(text, kHostFont, kNoteFontSize);
    label->setTextColor(kTextColour);
    const engine::Size textSize = label->contentSize();
    const engine::Size boxSize{textSize.width + 2 * kNotePadding, textSize.height + kNotePadding};
    auto box = engine::ColorLayer::create(kNoteColour);
    box->setContentSize(boxSize);
    box->setPosition({kNoteCentre.x - boxSize.width / 2, kNoteCentre.y - boxSize.height / 2});
    label->setPosition({boxSize.width / 2, boxSize.height / 2});
    // Opacity does not pass to children: the text and its box fade together.
    label->runAction(seq(delay(kNoteSeconds), fadeOut(kNoteFadeSeconds)));
    box->runAction(seq(delay(kNoteSeconds), fadeOut(kNoteFadeSeconds), removeSelf()));
    box->addChild(std::move(label));
    overlayRoot()->addChild(std::move(box));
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
    s.options = options;
    if (!s.options.probeNetwork) s.options.probeNetwork = anyNetworkInterfaceUp;
    if (s.options.reminderFile.empty())
        s.options.reminderFile = engine::defaultStorePath().parent_path() / "reminders.txt";

    namespace n = host_names;
    engine::Bridge& bridge = engine.bridge();
    bridge.registerMethod(n::kAdClass, n::kAdsInitialize, engine::Bridge::VoidMethod([] {}));
    bridge.registerMethod(n::kAdClass, n::kIsRewardedLoaded, engine::Bridge::BoolMethod([] {
                              const VideoState& v = state().video;
                              return v.loaded && !v.showing;
                          }));
    bridge.registerMethod(n::kAdClass, n::kShowRewardedVideoAd,
                          engine::Bridge::VoidMethod([] { showVideo(); }));
    bridge.registerMethod(n::kAdClass, n::kIsRewardGrant, engine::Bridge::BoolMethod([] {
                              VideoState& v = state().video;
                              if (v.unreportedRewards == 0) return false;
                              --v.unreportedRewards;
                              return true;
                          }));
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
    VideoState& v = s.video;
    if (v.showing && v.closeRequested) {
        endVideo(false);  // closed early: no reward
    } else if (v.showing) {
        v.remaining -= dt;
        if (v.remaining <= 0) {
            endVideo(true);
        } else if (s.countdown != nullptr) {
            s.countdown->setString(countdownText(v.remaining));
        }
    } else if (!v.loaded) {
        v.untilLoaded -= dt;
        if (v.untilLoaded <= 0) v.loaded = true;
    }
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
