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
// Brings two sources of input together and advances the game. Host touches and the back key go to
// the engine's events at the moment of the call, while SDL's own events wait until step polls them
// and passes them to the window input. After that, step runs one frame, and pacedStep adds a
// measured frame time and a sleep around it. This empty function fills the frame call's host
// update parameter.
void noHostUpdate(double) {}
}  // namespace

JvmLoop::JvmLoop(engine::Engine& engine, engine::Application& app,
                 desktop::DesktopPlatform& platform)
    : engine_(engine), platform_(platform), input_(engine, app, platform) {}

void JvmLoop::hostTouch(int id, float x, float y, TouchPhase phase) {
    const engine::Vec2 at{x, y};
    switch (phase) {
        case TouchPhase::Down:
            engine_.events().touchDown(id, at);
            break;
        case TouchPhase::Move:
            engine_.events().touchMove(id, at);
            break;
        case TouchPhase::Up:
            engine_.events().touchUp(id, at);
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

bool JvmLoop::step(double dt) {
    // The end is final: later calls return here without polling events or drawing.
    if (done_) return false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) input_.handle(e);
    // Tested after the events are handled and before the frame, so a close request or a finished
    // game draws nothing more.
    if (input_.closed() || engine_.director().hasEnded() ||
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
    // Stored before the step, so the next dt runs from start to start and includes this frame's
    // work and its sleep.
    lastCounter_ = start;
    if (!step(dt)) return false;
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
    const double left = platform_.frameInterval() - spent;
    // At an interval of 1/60 s, a frame that took 4 ms leaves about 12.67 ms and sleeps 12. An
    // overrun makes left negative; the test keeps that from being cast to an unsigned delay.
    if (left > 0.001) SDL_Delay(static_cast<Uint32>(std::floor(left * 1000.0)));
    return true;
}

}  // namespace jvm
