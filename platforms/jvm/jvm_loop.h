// jvm_loop.h: the main loop of the game in a Java host, one iteration per call: the SDL
// window's events to the engine (mouse as touch 0 with the desktop's gesture emulation, real
// fingers, Escape or the device's back key as the back key, minimise and restore and SDL's
// application events as background and foreground, the window's close), then one engine
// frame and drawing. The host's own touches, keys and lifecycle calls come in through the
// same object. The host services live in Java and are
// reached through the bridge, so the loop has no host update of its own.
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
}

namespace jvm {

/// A touch's phase as the host reports it.
enum class TouchPhase { Down = 0, Move = 1, Up = 2, Cancel = 3 };

class JvmLoop : public desktop::TouchSink {
  public:
    JvmLoop(engine::Engine& engine, engine::Application& app, desktop::DesktopPlatform& platform);

    /// Longest frame time handed to the engine (seconds), after a stall.
    static constexpr double kMaxFrameSeconds = 0.25;
    /// Touch ids of the window's real fingers start here (below: the mouse and its emulation
    /// and the host's own touch ids).
    static constexpr int kFirstFingerTouch = 1000;

    /// One iteration with a frame of dt seconds (no pacing). False once the game has ended
    /// or the window was closed.
    bool step(double dt);
    /// One iteration of the measured time since the last, then a sleep that caps the frame
    /// rate at the interval the game asked for.
    bool pacedStep();
    bool done() const { return done_; }

    /// A touch from the host, in window pixels (origin top left).
    void hostTouch(int id, float x, float y, TouchPhase phase);
    /// The back key, pressed and released.
    void backKey();
    void enterBackground();
    void enterForeground();
    bool inBackground() const { return background_; }

    void touchDown(int id, engine::Vec2 pixels) override;
    void touchMove(int id, engine::Vec2 pixels) override;
    void touchUp(int id, engine::Vec2 pixels) override;

  private:
    void handleEvent(const SDL_Event& e);

    engine::Engine& engine_;
    engine::Application& app_;
    desktop::DesktopPlatform& platform_;
    desktop::GestureEmulator gestures_;
    platform_common::FingerIds fingers_{kFirstFingerTouch};
    uint64_t lastCounter_ = 0;
    bool background_ = false;
    bool quit_ = false;
    bool done_ = false;
};

}  // namespace jvm
