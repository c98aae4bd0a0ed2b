// jvm_loop.h: the main loop of the game in a Java host, one iteration per call: the SDL
// window's events to the engine (the desktop's, platforms/desktop/window_input.h), then one
// engine frame and drawing. The host's own touches, keys and lifecycle calls come in through the
// same object. The host services live in Java and are
// reached through the bridge, so the loop has no host update of its own.
#pragma once

#include <cstdint>

#include "platforms/desktop/window_input.h"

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

class JvmLoop {
  public:
    JvmLoop(engine::Engine& engine, engine::Application& app, desktop::DesktopPlatform& platform);

    /// Longest frame time handed to the engine (seconds), after a stall.
    static constexpr double kMaxFrameSeconds = 0.25;

    /// One iteration with a frame of dt seconds (no pacing). False once the game has ended
    /// or the window was closed.
    bool step(double dt);
    /// One iteration of the measured time since the last, then a sleep that caps the frame
    /// rate at the interval the game asked for.
    bool pacedStep();
    bool done() const { return done_; }

    /// A touch from the host, in window pixels (origin top left). The host's ids stay below
    /// desktop::WindowInput::kFirstFingerTouch, where the window's own fingers start.
    void hostTouch(int id, float x, float y, TouchPhase phase);
    /// The back key, pressed and released.
    void backKey();
    void enterBackground() { input_.enterBackground(); }
    void enterForeground() { input_.enterForeground(); }
    bool inBackground() const { return input_.inBackground(); }

  private:
    engine::Engine& engine_;
    desktop::DesktopPlatform& platform_;
    desktop::WindowInput input_;
    uint64_t lastCounter_ = 0;
    bool done_ = false;
};

}  // namespace jvm
