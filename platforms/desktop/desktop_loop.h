// desktop_loop.h: the desktop main loop, one iteration per call (the shape a browser or a
// phone needs: the platform owns the loop). Each iteration: SDL events to the engine (mouse
// as touch 0 plus the gesture emulation, real fingers, Escape as the back key, F8 flips the
// simulated offline state, minimise and restore as background and foreground, quit), then
// the desktop host's update, one engine frame of the measured time, drawing, the store's
// saving state in the window's title, and a sleep that caps the frame rate at the interval
// the game asked for.
#pragma once

#include <cstdint>

#include "platforms/common/platform_loop.h"
#include "platforms/desktop/gesture_emulator.h"

union SDL_Event;

namespace engine {
class Engine;
class Application;
}  // namespace engine

namespace desktop {

class DesktopPlatform;

class DesktopLoop : public TouchSink {
  public:
    DesktopLoop(engine::Engine& engine, engine::Application& app, DesktopPlatform& platform);
    /// One iteration. False once the game has ended or the window was closed.
    bool step();

    /// Longest frame time handed to the engine (seconds), after a stall or a breakpoint.
    static constexpr double kMaxFrameSeconds = 0.25;
    /// Touch ids of real fingers start here (below them: the mouse and its emulation).
    static constexpr int kFirstFingerTouch = 1000;

    void touchDown(int id, engine::Vec2 pixels) override;
    void touchMove(int id, engine::Vec2 pixels) override;
    void touchUp(int id, engine::Vec2 pixels) override;

  private:
    void handleEvent(const SDL_Event& e);
    void enterBackground();
    void enterForeground();

    engine::Engine& engine_;
    engine::Application& app_;
    DesktopPlatform& platform_;
    GestureEmulator gestures_;
    platform_common::FingerIds fingers_{kFirstFingerTouch};  // SDL finger id -> touch id
    uint64_t lastCounter_ = 0;
    bool background_ = false;
    bool quit_ = false;
    bool done_ = false;
};

/// The loop that desktopStep() drives; null = none.
void setDesktopLoop(DesktopLoop* loop);
/// One iteration of the installed loop; false when there is none or the game is over.
bool desktopStep();

}  // namespace desktop
