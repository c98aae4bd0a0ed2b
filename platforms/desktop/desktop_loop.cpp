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
// Runs the game one iteration at a time: desktopStep() forwards to the loop installed here, and
// step() drains the SDL queue, measures the time since the last iteration, runs and draws one
// frame, then sleeps off the rest of the interval. Mouse and wheel events go through the gesture
// emulator, which calls back into touchDown, touchMove and touchUp on this same object; real
// fingers call them directly, so both kinds of touch reach the engine by one path. The pointer
// owns nothing, so it must be cleared before the loop it names is destroyed.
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
    : engine_(engine), platform_(platform), input_(engine, app, platform, [](int key) {
          if (key == SDLK_F8) toggleSimulatedOffline();
      }) {}

bool DesktopLoop::step() {
    if (done_) return false;
    const uint64_t start = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    SDL_Event e;
    while (SDL_PollEvent(&e)) input_.handle(e);
    if (input_.closed() || engine_.director().hasEnded()) {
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
