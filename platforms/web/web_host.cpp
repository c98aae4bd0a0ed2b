// web_host.cpp: the host application's services in the browser.
#include "platforms/web/web_host.h"

#include <emscripten.h>

#include <string>

#include "state/build_settings.h"
#include "engine/bridge.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "host/host_names.h"
#include "platforms/common/host_overlay.h"

namespace web {
namespace {

// clang-format off
EM_JS(void, web_host_note_call, (const char* name), {
    const host = (window.frostlarkHost = window.frostlarkHost || { calls: [] });
    host.calls.push(UTF8ToString(name));
});

// Only an explicit false from the browser counts as offline: with no navigator object, or with
// onLine undefined, the answer is 1.
EM_JS(int, web_host_online, (), {
    return (typeof navigator === "undefined" || navigator.onLine !== false) ? 1 : 0;
});

// 1: the share sheet was asked for; 2: the URL went to the clipboard; 0: neither exists.
EM_JS(int, web_host_share, (const char* title, const char* url), {
    const data = { title: UTF8ToString(title), url: UTF8ToString(url) };
    if (navigator.share) {
        // The sheet's promise settles after this function has returned, and it rejects when the
        // player closes the sheet. The empty catch keeps that from surfacing as an unhandled
        // rejection.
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
        // A first request finds no entry, so null becomes "[]" and the list starts empty. Blocked
        // or full storage, or text that is not JSON, throws: the record is then skipped, but the
        // notification below is still tried.
        const list = JSON.parse(window.localStorage.getItem(key) || "[]");
        list.push({ at: new Date().toISOString(), text: body, first: first, second: second });
        window.localStorage.setItem(key, JSON.stringify(list));
    } catch (e) {
    }
    if (typeof Notification !== "undefined" && Notification.permission === "granted") {
        // Some mobile browsers throw on this constructor even with permission granted; the result
        // is then 0, as without permission.
        try {
            new Notification("Frostlark", { body: body || "New snowy scenes are waiting for you." });
            return 1;
        } catch (e) {
        }
    }
    return 0;
});
// clang-format on

/// Notes stand on a band near the top of the screen (clear of the menus' buttons), under the
/// video overlay.
constexpr platform_common::NoteStyle kNoteStyle{{512, 700}, {10, 22, 40, 210}, 5};

// One instance serves the bridge callbacks and the frame update. The engine is not owned, and
// stays null until installWebHost() sets it.
struct HostState {
    engine::Engine* engine = nullptr;
    platform_common::RewardedVideo video;
};

HostState& state() {
    static HostState s;
    return s;
}

// Dereferences the engine unchecked, so it may run only after installWebHost(); its caller is
// reached through a method registered there.
void showNote(const std::string& text) {
    platform_common::showNote(*state().engine, text, kNoteStyle);
}

// Result 1 adds no note, since the browser's own sheet is the feedback.
void shareApp() {
    const int how = web_host_share("Frostlark", build_settings::kStoreUrl);
    if (how == 2) showNote("Store page copied to the clipboard");
    if (how == 0) showNote("Store page: " + std::string(build_settings::kStoreUrl));
}

}  // namespace

void installWebHost(engine::Engine& engine) {
    HostState& s = state();
    // Clears what an earlier install left. It has to come before the two lines below, or it would
    // wipe the engine pointer and the video's reset.
    s = HostState{};
    s.engine = &engine;
    s.video.reset(engine);

    namespace n = host_names;
    engine::Bridge& bridge = engine.bridge();
    bridge.setObserver([](const engine::BridgeCall& call) {
        // The per-frame questions are left out: they would flood the list.
        if (call.isQuery) return;
        // The joined string is a temporary that lives until the call returns; the script copies it
        // before then.
        web_host_note_call((call.className + "." + call.method).c_str());
    });
    s.video.registerOn(bridge);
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
            // Both numbers only go into the record: they do not delay the notification, which is
            // shown at once if allowed.
            const bool shown = web_host_remind(text.c_str(), a, b) == 1;
            state().engine->log().debug("reminder requested (%s)",
                                        shown ? "notification shown" : "recorded");
        }));
}

void updateWebHost(double dt) {
    HostState& s = state();
    // A frame that comes before the install does nothing.
    if (s.engine == nullptr) return;
    s.video.update(dt);
}

}  // namespace web
