// web_loop.h: the browser's main loop, one iteration per animation frame, and the page's
// input. Touches on the canvas reach the engine's touch listeners one for one (every finger
// its own touch, so a real pinch reaches the pan-zoom layer); the mouse is touch 0 on a
// desktop browser; Escape and the phone's back gesture (the page's history entry) are the
// back key. The game is in the background while the page is hidden or the screen is taller
// than wide (the page's "turn your phone sideways" cover shows then): entering it runs the
// game's background sequence and suspends the page's audio context, leaving it the
// foreground sequence and resumes the audio; meanwhile an iteration does nothing at all.
// Each iteration: SDL's queue (canvas resizes), the web host's update, one engine frame of
// the measured time, drawing.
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
    /// The phone's back gesture: the back key pressed and released. True when the game has
    /// ended on it (the page then leaves); nothing happens in the background.
    bool backGesture();
    void visibility(bool hidden);
    /// The page's size in CSS pixels: taller than wide is the background.
    void shape(double cssWidth, double cssHeight);

    bool inBackground() const { return background_; }
    /// Iterations that ran the game (for inspection).
    long framesRun() const { return framesRun_; }

  private:
    engine::Engine& engine_;
    engine::Application& app_;
    WebPlatform& platform_;
    platform_common::FingerIds fingers_{kFirstFingerTouch};  // browser identifier -> touch id
    bool mouseDown_ = false;
    void updateBackground();

    bool hidden_ = false;
    bool portrait_ = false;
    bool background_ = false;
    long framesRun_ = 0;
    double lastMs_ = -1;
    bool done_ = false;
};

}  // namespace web
