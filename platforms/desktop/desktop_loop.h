// desktop_loop.h: the desktop main loop, one iteration per call (the shape a browser or a
// phone needs: the platform owns the loop). Each iteration: the window's events to the engine
// (window_input.h; F8 flips the simulated offline state), then
// the desktop host's update, one engine frame of the measured time, drawing, the store's
// saving state in the window's title, and a sleep that caps the frame rate at the interval
// the game asked for.
#pragma once

#include <cstdint>

#include "platforms/desktop/window_input.h"

namespace engine {
class Engine;
class Application;
}  // namespace engine

namespace desktop {

class DesktopPlatform;

class DesktopLoop {
  public:
    DesktopLoop(engine::Engine& engine, engine::Application& app, DesktopPlatform& platform);
    /// One iteration. False once the game has ended or the window was closed.
    bool step();

    /// Longest frame time handed to the engine (seconds), after a stall or a breakpoint.
    static constexpr double kMaxFrameSeconds = 0.25;

  private:
    engine::Engine& engine_;
    DesktopPlatform& platform_;
    WindowInput input_;
    uint64_t lastCounter_ = 0;
    bool done_ = false;
};

/// The loop that desktopStep() drives; null = none.
void setDesktopLoop(DesktopLoop* loop);
/// One iteration of the installed loop; false when there is none or the game is over.
bool desktopStep();

}  // namespace desktop
