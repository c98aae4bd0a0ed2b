// desktop_loop.cpp: SDL events to touches and keys, the frame, drawing and the frame cap.
#include "platforms/desktop/desktop_loop.h"

#include <SDL.h>

#include <cmath>

#include "engine/application.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "platforms/desktop/desktop_host.h"
#include "platforms/desktop/desktop_platform.h"

namespace desktop {

namespace {
DesktopLoop* g_loop = nullptr;
}

void setDesktopLoop(DesktopLoop* loop) {
    g_loop = loop;
}

bool desktopStep() {
    return g_loop && g_loop->step();
}

DesktopLoop::DesktopLoop(engine::Engine& engine, engine::Application& app,
                         DesktopPlatform& platform)
    : engine_(engine), app_(app), platform_(platform), gestures_(*this) {}

void DesktopLoop::touchDown(int id, engine::Vec2 pixels) {
    engine_.events().touchDown(id, pixels);
}
void DesktopLoop::touchMove(int id, engine::Vec2 pixels) {
    engine_.events().touchMove(id, pixels);
}
void DesktopLoop::touchUp(int id, engine::Vec2 pixels) {
    engine_.events().touchUp(id, pixels);
}

void DesktopLoop::enterBackground() {
    if (background_) return;
    background_ = true;
    app_.didEnterBackground();
}

void DesktopLoop::enterForeground() {
    if (!background_) return;
    background_ = false;
    app_.willEnterForeground();
}

void DesktopLoop::handleEvent(const SDL_Event& e) {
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
            if (e.key.keysym.sym == SDLK_F8) toggleSimulatedOffline();
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
                engine_.events().keyUp(engine::kKeyBack);
            break;
        // The mouse; SDL's mouse events made from real fingers are left to the finger events.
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
        // Real fingers: positions are 0..1 of the window.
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

bool DesktopLoop::step() {
    if (done_) return false;
    const uint64_t start = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    SDL_Event e;
    while (SDL_PollEvent(&e)) handleEvent(e);
    if (quit_ || engine_.director().hasEnded()) {
        done_ = true;
        return false;
    }

    // The first frame takes one interval; later ones the measured time.
    const double dt = lastCounter_ == 0 ? platform_.frameInterval()
                                        : static_cast<double>(start - lastCounter_) / frequency;
    lastCounter_ = start;
    if (!platform_common::frameAndDraw(engine_, dt, kMaxFrameSeconds, updateDesktopHost)) {
        done_ = true;
        return false;
    }
    platform_.showSavingState(engine_.store());

    // Vsync may be faster than the game wants (or absent): sleep what is left of the interval.
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
    const double left = platform_.frameInterval() - spent;
    if (left > 0.001) SDL_Delay(static_cast<Uint32>(std::floor(left * 1000.0)));
    return true;
}

}  // namespace desktop
