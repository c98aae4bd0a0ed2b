// window_input.h: the SDL window's events to the engine, for the loops that run the game in a
// window of their own (the desktop game's and the Java host's): the mouse as touch 0 plus the
// gesture emulation, real fingers, Escape or the device's back key as the back key, minimise
// and restore and SDL's application events as background and foreground, and the window's
// close. Keys other than the back key go to the loop's own handler (the desktop's F8).
#pragma once

#include <functional>

#include "platforms/common/platform_loop.h"
#include "platforms/desktop/gesture_emulator.h"

union SDL_Event;

namespace engine {
class Engine;
class Application;
}  // namespace engine

namespace desktop {

class DesktopPlatform;

class WindowInput : public TouchSink {
  public:
    /// Called with the SDL key code of every key released (before the back key is handled).
    using KeyUpHandler = std::function<void(int key)>;

    WindowInput(engine::Engine& engine, engine::Application& app, DesktopPlatform& platform,
                KeyUpHandler onKeyUp = {});

    /// Touch ids of real fingers start here (below them: the mouse and its emulation, and a
    /// host's own touch ids).
    static constexpr int kFirstFingerTouch = 1000;

    /// One SDL event to the engine.
    void handle(const SDL_Event& e);
    /// True once the window was closed.
    bool closed() const { return closed_; }

    /// The application's background and foreground notifications, each once per change.
    void enterBackground();
    void enterForeground();
    bool inBackground() const { return background_; }

    void touchDown(int id, engine::Vec2 pixels) override;
    void touchMove(int id, engine::Vec2 pixels) override;
    void touchUp(int id, engine::Vec2 pixels) override;

  private:
    engine::Engine& engine_;
    engine::Application& app_;
    DesktopPlatform& platform_;
    KeyUpHandler onKeyUp_;
    GestureEmulator gestures_;
    platform_common::FingerIds fingers_{kFirstFingerTouch};  // SDL finger id -> touch id
    bool background_ = false;
    bool closed_ = false;
};

}  // namespace desktop
