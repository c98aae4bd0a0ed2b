// web_loop.cpp: the page's events to touches and keys, the frame and drawing.
#include "platforms/web/web_loop.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstring>

#include "engine/application.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "platforms/web/web_host.h"
#include "platforms/web/web_platform.h"

namespace web {

namespace {

// Touch and mouse listeners are attached to this element, which makes targetX and targetY in their
// events relative to the canvas.
constexpr const char* kCanvas = "#canvas";

// One browser event can list several fingers, including ones that did not change. Passing on the
// changed ones alone keeps a resting finger from being moved or ended by another finger's event.
EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void* user) {
    auto* loop = static_cast<WebLoop*>(user);
    WebLoop::TouchPhase phase = WebLoop::TouchPhase::Moved;
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART) phase = WebLoop::TouchPhase::Began;
    if (type == EMSCRIPTEN_EVENT_TOUCHEND) phase = WebLoop::TouchPhase::Ended;
    if (type == EMSCRIPTEN_EVENT_TOUCHCANCEL) phase = WebLoop::TouchPhase::Cancelled;
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        if (t.isChanged) loop->touch(phase, t.identifier, t.targetX, t.targetY);
    }
    return EM_TRUE;  // no scrolling, no browser zoom, no mouse events made from the touch
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void* user) {
    auto* loop = static_cast<WebLoop*>(user);
    // Presses and releases of buttons other than the main one are left to the browser. Moves skip
    // this test, because their button field does not say what is held.
    if (e->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
    WebLoop::TouchPhase phase = WebLoop::TouchPhase::Moved;
    // Leaving the canvas counts as a release: a button let go outside it sends no mouseup here,
    // and the touch would stay down.
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) phase = WebLoop::TouchPhase::Began;
    if (type == EMSCRIPTEN_EVENT_MOUSEUP || type == EMSCRIPTEN_EVENT_MOUSELEAVE)
        phase = WebLoop::TouchPhase::Ended;
    loop->mouse(phase, e->targetX, e->targetY);
    return EM_TRUE;
}

EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* e, void* user) {
    if (std::strcmp(e->key, "Escape") != 0) return EM_FALSE;
    auto* loop = static_cast<WebLoop*>(user);
    // In the background the game takes no key: neither a press nor the release of one
    // pressed before (the back key acts on its release).
    if (loop->inBackground()) return EM_TRUE;
    if (type == EMSCRIPTEN_EVENT_KEYDOWN && e->repeat) return EM_TRUE;
    loop->backKey(type == EMSCRIPTEN_EVENT_KEYDOWN);
    return EM_TRUE;
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* user) {
    static_cast<WebLoop*>(user)->visibility(e->hidden != 0);
    return EM_FALSE;
}

EM_BOOL onResize(int, const EmscriptenUiEvent* e, void* user) {
    static_cast<WebLoop*>(user)->shape(e->windowInnerWidth, e->windowInnerHeight);
    return EM_FALSE;
}

// clang-format off
// The page's audio context held (suspended, and suspended again should a touch resume it) or
// let go (resumed; a context the browser still holds for a first touch stays suspended).
EM_JS(void, web_hold_audio, (int hold), {
    Module.frostlarkAudioHeld = hold !== 0;
    Module.frostlarkInBackground = hold !== 0;  // the page's back gesture waits meanwhile
    const audio = Module.SDL2 && Module.SDL2.audioContext;
    if (!audio) return;
    audio.onstatechange = () => {
        if (Module.frostlarkAudioHeld && audio.state === "running") audio.suspend();
    };
    if (hold && audio.state === "running") audio.suspend();
    if (!hold && audio.state === "suspended") audio.resume().catch(() => {});
});
// The page's cover asking for the phone to be turned sideways.
EM_JS(void, web_show_turn_cover, (int show), {
    if (Module.onTurnCover) Module.onTurnCover(show !== 0);
});
EM_JS(double, web_inner_width, (), { return window.innerWidth; });
EM_JS(double, web_inner_height, (), { return window.innerHeight; });
// clang-format on

WebLoop* g_loop = nullptr;

}  // namespace

WebLoop::WebLoop(engine::Engine& engine, engine::Application& app, WebPlatform& platform)
    : engine_(engine), app_(app), platform_(platform) {}

WebLoop::~WebLoop() {
    emscripten_html5_remove_all_event_listeners();
    if (g_loop == this) g_loop = nullptr;
}

void WebLoop::listen() {
    emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, onTouch);
    emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, onTouch);
    emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, onTouch);
    emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, onTouch);
    emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, onMouse);
    emscripten_set_mousemove_callback(kCanvas, this, EM_TRUE, onMouse);
    emscripten_set_mouseup_callback(kCanvas, this, EM_TRUE, onMouse);
    emscripten_set_mouseleave_callback(kCanvas, this, EM_TRUE, onMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKey);
    emscripten_set_visibilitychange_callback(this, EM_TRUE, onVisibility);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onResize);
    g_loop = this;
    shape(web_inner_width(), web_inner_height());
}

void WebLoop::touch(TouchPhase phase, long identifier, double cssX, double cssY) {
    const engine::Vec2 at = platform_.cssToPixels(cssX, cssY);
    // In the background no touch begins or moves; one that began before ends cancelled
    // (it taps nothing).
    if (background_ && (phase == TouchPhase::Began || phase == TouchPhase::Moved)) return;
    if (background_) phase = TouchPhase::Cancelled;
    const int id = fingers_.idFor(identifier, phase == TouchPhase::Began);
    if (id < 0) return;
    engine::EventDispatcher& events = engine_.events();
    switch (phase) {
        case TouchPhase::Began:
            events.touchDown(id, at);
            return;
        case TouchPhase::Moved:
            events.touchMove(id, at);
            return;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled:
            if (phase == TouchPhase::Ended)
                events.touchUp(id, at);
            else
                events.touchCancel(id, at);
            fingers_.release(identifier);
            return;
    }
}

void WebLoop::mouse(TouchPhase phase, double cssX, double cssY) {
    const engine::Vec2 at = platform_.cssToPixels(cssX, cssY);
    engine::EventDispatcher& events = engine_.events();
    if (background_) {
        // As a touch: nothing begins or moves; a press from before ends cancelled.
        if (phase == TouchPhase::Ended && mouseDown_) {
            mouseDown_ = false;
            events.touchCancel(kMouseTouch, at);
        }
        return;
    }
    if (phase == TouchPhase::Began && !mouseDown_) {
        mouseDown_ = true;
        events.touchDown(kMouseTouch, at);
    } else if (phase == TouchPhase::Moved && mouseDown_) {
        events.touchMove(kMouseTouch, at);
    } else if (phase == TouchPhase::Ended && mouseDown_) {
        mouseDown_ = false;
        events.touchUp(kMouseTouch, at);
    }
}

void WebLoop::backKey(bool down) {
    if (down)
        engine_.events().keyDown(engine::kKeyBack);
    else
        engine_.events().keyUp(engine::kKeyBack);
}

bool WebLoop::backGesture() {
    if (done_ || background_) return done_;
    backKey(true);
    backKey(false);
    return engine_.director().hasEnded();
}

void WebLoop::visibility(bool hidden) {
    hidden_ = hidden;
    updateBackground();
}

void WebLoop::shape(double cssWidth, double cssHeight) {
    const bool portrait = cssHeight > cssWidth;
    if (portrait != portrait_) web_show_turn_cover(portrait ? 1 : 0);
    portrait_ = portrait;
    updateBackground();
}

void WebLoop::updateBackground() {
    const bool background = hidden_ || portrait_;
    if (background == background_ || done_) return;
    background_ = background;
    if (background) {
        app_.didEnterBackground();
        web_hold_audio(1);
    } else {
        lastMs_ = -1;  // the time away is not game time
        web_hold_audio(0);
        app_.willEnterForeground();
    }
}

bool WebLoop::step(double nowMs) {
    if (done_) return false;
    if (background_) return true;  // nothing of the game runs until it comes back
    ++framesRun_;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Only the queue's side effects matter (the renderer follows canvas resizes).
    }
    if (engine_.director().hasEnded()) {
        done_ = true;
        return false;
    }
    // The first frame (and the first after the page was hidden) takes one interval.
    const double dt = lastMs_ < 0 ? platform_.frameInterval() : (nowMs - lastMs_) / 1000.0;
    lastMs_ = nowMs;
    if (!platform_common::frameAndDraw(engine_, dt, kMaxFrameSeconds, updateWebHost)) {
        done_ = true;
        return false;
    }
    return true;
}

}  // namespace web

extern "C" {

/// The page's answer to the phone's back gesture: 1 when the game ended on it.
EMSCRIPTEN_KEEPALIVE int frostlark_back_gesture() {
    return web::g_loop != nullptr && web::g_loop->backGesture() ? 1 : 0;
}

}  // extern "C"
