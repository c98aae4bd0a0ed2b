// jvm_loop.cpp: SDL events and host calls to touches, keys and lifecycle; the frame.
#include "platforms/jvm/jvm_loop.h"

#include <SDL.h>

#include <cmath>

#include "engine/application.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "platforms/desktop/desktop_platform.h"

namespace jvm {

namespace {
void noHostUpdate(double) {}
}  // namespace

JvmLoop::JvmLoop(engine::Engine& engine, engine::Application& app,
                 desktop::DesktopPlatform& platform)
    : engine_(engine), app_(app), platform_(platform), gestures_(*this) {}

void JvmLoop::touchDown(int id, engine::Vec2 pixels) {
    engine_.events().touchDown(id, pixels);
}
void JvmLoop::touchMove(int id, engine::Vec2 pixels) {
    engine_.events().touchMove(id, pixels);
}
void JvmLoop::touchUp(int id, engine::Vec2 pixels) {
    engine_.events().touchUp(id, pixels);
}

void JvmLoop::hostTouch(int id, float x, float y, TouchPhase phase) {
    const engine::Vec2 at{x, y};
    switch (phase) {
        case TouchPhase::Down:
            touchDown(id, at);
            break;
        case TouchPhase::Move:
            touchMove(id, at);
            break;
        case TouchPhase::Up:
            touchUp(id, at);
            break;
        case TouchPhase::Cancel:
            engine_.events().touchCancel(id, at);
            break;
    }
}

void JvmLoop::backKey() {
    engine_.events().keyDown(engine::kKeyBack);
    engine_.events().keyUp(engine::kKeyBack);
}

void JvmLoop::enterBackground() {
    if (background_) return;
    background_ = true;
    app_.didEnterBackground();
}

void JvmLoop::enterForeground() {
    if (!background_) return;
    background_ = false;
    app_.willEnterForeground();
}

void JvmLoop::handleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            enterBackground();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            enterForeground();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) enterBackground();
            if (e.window.event == SDL_WINDOWEVENT_RESTORED) enterForeground();
            break;
        case SDL_KEYDOWN:
            if ((e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) &&
                !e.key.repeat)
                engine_.events().keyDown(engine::kKeyBack);
            break;
        case SDL_KEYUP:
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
                engine_.events().keyUp(engine::kKeyBack);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                gestures_.mouseDown(platform_.pointsToPixels(e.button.x, e.button.y),
                                    (SDL_GetModState() & KMOD_CTRL) != 0);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                gestures_.mouseMove(platform_.pointsToPixels(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                gestures_.mouseUp(platform_.pointsToPixels(e.button.x, e.button.y));
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            float notches = e.wheel.preciseY;
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            gestures_.wheel(platform_.pointsToPixels(static_cast<float>(x), static_cast<float>(y)),
                            notches);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const engine::Size px = platform_.frameSize();
            const engine::Vec2 at{e.tfinger.x * px.width, e.tfinger.y * px.height};
            const int id = fingers_.idFor(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0) break;
            if (e.type == SDL_FINGERDOWN) {
                touchDown(id, at);
            } else if (e.type == SDL_FINGERMOTION) {
                touchMove(id, at);
            } else {
                touchUp(id, at);
                fingers_.release(e.tfinger.fingerId);
            }
            break;
        }
        default:
            break;
    }
}

bool JvmLoop::step(double dt) {
    if (done_) return false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) handleEvent(e);
    if (quit_ || engine_.director().hasEnded() ||
        !platform_common::frameAndDraw(engine_, dt, kMaxFrameSeconds, noHostUpdate)) {
        done_ = true;
        return false;
    }
    return true;
}

bool JvmLoop::pacedStep() {
    const uint64_t start = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    // The first frame takes one interval; later ones the measured time.
    const double dt = lastCounter_ == 0 ? platform_.frameInterval()
                                        : static_cast<double>(start - lastCounter_) / frequency;
    lastCounter_ = start;
    if (!step(dt)) return false;
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
    const double left = platform_.frameInterval() - spent;
    if (left > 0.001) SDL_Delay(static_cast<Uint32>(std::floor(left * 1000.0)));
    return true;
}

}  // namespace jvm
