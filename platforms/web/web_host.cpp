// web_host.cpp: the host application's services in the browser.
// Depends on: web_host.h, engine (bridge, director overlay, layers, labels, input, actions,
// log), host/host_names.h, app/build_settings.h (the store page), emscripten (EM_JS).
#include "platforms/web/web_host.h"

#include <emscripten.h>

#include <cmath>
#include <string>

#include "app/build_settings.h"
#include "engine/action.h"
#include "engine/bridge.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/log.h"
#include "host/host_names.h"

namespace web {
namespace {

// clang-format off
EM_JS(void, web_host_note_call, (const char* name), {
    const host = (window.frostlarkHost = window.frostlarkHost || { calls: [] });
    host.calls.push(UTF8ToString(name));
});

EM_JS(int, web_host_online, (), {
    return (typeof navigator === "undefined" || navigator.onLine !== false) ? 1 : 0;
});

// 1: the share sheet was asked for; 2: the URL went to the clipboard; 0: neither exists.
EM_JS(int, web_host_share, (const char* title, const char* url), {
    const data = { title: UTF8ToString(title), url: UTF8ToString(url) };
    if (navigator.share) {
        navigator.share(data).catch(() => {});
        return 1;
    }
    if (navigator.clipboard && navigator.clipboard.writeText) {
        navigator.clipboard.writeText(data.url).catch(() => {});
        return 2;
    }
    return 0;
});

// 1 when a notification was shown (the player allowed them); the request is recorded always.
EM_JS(int, web_host_remind, (const char* text, int first, int second), {
    const body = UTF8ToString(text);
    try {
        const key = "frostlark.reminders";
        const list = JSON.parse(window.localStorage.getItem(key) || "[]");
        list.push({ at: new Date().toISOString(), text: body, first: first, second: second });
        window.localStorage.setItem(key, JSON.stringify(list));
    } catch (e) {
    }
    if (typeof Notification !== "undefined" && Notification.permission === "granted") {
        try {
            new Notification("Frostlark", { body: body || "New snowy scenes are waiting for you." });
            return 1;
        } catch (e) {
        }
    }
    return 0;
});
// clang-format on

using engine::Vec2;

/// Seconds until a (new) video counts as loaded.
constexpr double kVideoLoadSeconds = 3.0;
/// Seconds a video runs before its reward is earned.
constexpr double kVideoSeconds = 5.0;
/// Seconds the share note stays on screen (then it fades for 0.5 s).
constexpr float kNoteSeconds = 2.0f;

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
constexpr engine::Color4 kNoteBandColour{10, 22, 40, 210};
constexpr Vec2 kNoteCentre{512, 700};
constexpr float kNotePadding = 16;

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
    VideoState video;
    engine::Node* videoOverlay = nullptr;  // owned by the director's overlay
    engine::Label* countdown = nullptr;
};

HostState& state() {
    static HostState s;
    return s;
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

engine::Node* overlayRoot() {
    engine::Director& director = state().engine->director();
    if (director.overlay() == nullptr) director.setOverlay(engine::Node::create());
    return director.overlay();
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

    // The dimmer takes every touch while the video shows; a tap on the close box ends it
    // (in the next update, not inside the dispatch of its own listener).
    engine::TouchListener swallowAll;
    swallowAll.swallow = true;
    swallowAll.onBegan = [closeNode](engine::Touch& t) {
        if (closeNode->worldBoundingBox().contains(t.location)) state().video.closeRequested = true;
        return true;
    };
    s.engine->events().addTouchListener(root, std::move(swallowAll));
    s.videoOverlay = overlayRoot()->addChild(std::move(dimmer), 10);
}

/// A short line on a dark band near the top of the screen (clear of the menus' buttons).
void showNote(const std::string& text) {
    using namespace engine::act;
    auto band = engine::ColorLayer::create(kNoteBandColour);
    engine::ColorLayer* bandNode = band.get();
    engine::Label* note = addText(bandNode, text, 26, {});
    const engine::Size size{note->contentSize().width + 2 * kNotePadding,
                            note->contentSize().height + kNotePadding};
    bandNode->setContentSize(size);
    bandNode->setPosition({kNoteCentre.x - size.width / 2, kNoteCentre.y - size.height / 2});
    note->setPosition({size.width / 2, size.height / 2});
    overlayRoot()->addChild(std::move(band), 5);
    note->runAction(seq(delay(kNoteSeconds), fadeOut(0.5f)));
    bandNode->runAction(seq(delay(kNoteSeconds), fadeOut(0.5f), removeSelf()));
}

void shareApp() {
    const int how = web_host_share("Frostlark", build_settings::kStoreUrl);
    if (how == 2) showNote("Store page copied to the clipboard");
    if (how == 0) showNote("Store page: " + std::string(build_settings::kStoreUrl));
}

}  // namespace

void installWebHost(engine::Engine& engine) {
    HostState& s = state();
    s = HostState{};
    s.engine = &engine;

    namespace n = host_names;
    engine::Bridge& bridge = engine.bridge();
    bridge.setObserver([](const engine::BridgeCall& call) {
        // The per-frame questions are left out: they would flood the list.
        if (call.isQuery) return;
        web_host_note_call((call.className + "." + call.method).c_str());
    });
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
                          engine::Bridge::BoolMethod([] { return web_host_online() == 1; }));
    bridge.registerMethod(n::kActivityClass, n::kShareApp,
                          engine::Bridge::VoidMethod([] { shareApp(); }));
    bridge.registerMethod(n::kActivityClass, n::kShowReview, engine::Bridge::VoidMethod([] {
                              state().engine->director().openURL(build_settings::kStoreUrl);
                          }));
    bridge.registerMethod(
        n::kNotifyClass, n::kShowLocalNotification,
        engine::Bridge::StringIntIntMethod([](const std::string& text, int a, int b) {
            const bool shown = web_host_remind(text.c_str(), a, b) == 1;
            state().engine->log().debug("reminder requested (%s)",
                                        shown ? "notification shown" : "recorded");
        }));
}

void updateWebHost(double dt) {
    HostState& s = state();
    if (s.engine == nullptr) return;
    VideoState& v = s.video;
    if (v.showing && v.closeRequested) {
        endVideo(false);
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

}  // namespace web
