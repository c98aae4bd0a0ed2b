// web_loop.h: the browser's main loop, one iteration per animation frame, and the page's
// input. Touches on the canvas reach the engine's touch listeners one for one (every finger
// its own touch, so a real pinch reaches the pan-zoom layer); the mouse is touch 0 on a
// desktop browser; Escape is the back key; the page becoming hidden or visible runs the
// game's background and foreground sequences. Each iteration: SDL's queue (canvas resizes),
// the web host's update, one engine frame of the measured time, drawing.
#pragma once

#include "engine/geometry.h"
#include "platforms/common/platform_loop.h"

namespace engine {
class Engine;
class Application;
}  // namespace engine

namespace web {

class WebPlatform;

class WebLoop {
  public:
    WebLoop(engine::Engine& engine, engine::Application& app, WebPlatform& platform);
    ~WebLoop();
    WebLoop(const WebLoop&) = delete;
    WebLoop& operator=(const WebLoop&) = delete;

    /// Registers the page's touch, mouse, key and visibility handlers.
    void listen();
    /// One iteration at browser time nowMs (milliseconds). False once the game has ended.
    bool step(double nowMs);

    /// Longest frame time handed to the engine (seconds), after a stall or a hidden tab.
    static constexpr double kMaxFrameSeconds = 0.25;
    /// The mouse's touch id; fingers get ids from kFirstFingerTouch on.
    static constexpr int kMouseTouch = 0;
    static constexpr int kFirstFingerTouch = 1;

    // Called by the page's event handlers.
    enum class TouchPhase { Began, Moved, Ended, Cancelled };
    /// One changed touch: browser identifier, position in CSS pixels on the canvas.
    void touch(TouchPhase phase, long identifier, double cssX, double cssY);
    void mouse(TouchPhase phase, double cssX, double cssY);
    void backKey(bool down);
    void visibility(bool hidden);

  private:
    engine::Engine& engine_;
    engine::Application& app_;
    WebPlatform& platform_;
    platform_common::FingerIds fingers_{kFirstFingerTouch};  // browser identifier -> touch id
    bool mouseDown_ = false;
    bool background_ = false;
    double lastMs_ = -1;
    bool done_ = false;
};

}  // namespace web
