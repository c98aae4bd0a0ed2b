// director.h: the running scene, transitions, the frame loop's switches and the window's
// geometry (frame size in pixels, design resolution, exact fit).
//
// Transitions: replaceScene(next, d) makes `next` the running scene at once (it enters the
// tree and its actions and schedules run), while the old scene is still drawn: for d/2 the
// old scene fades to black, then the new one fades in from black for d/2. Input is not
// delivered while a transition runs. At its end the old scene leaves the tree and is
// destroyed after the frame. A replace during a transition finishes the running one first.
#pragma once

#include <memory>
#include <string>

#include "engine/geometry.h"

namespace engine {

class Assets;
class Scene;
class DrawContext;
class Platform;

enum class ResolutionPolicy { ExactFit };

/// The design resolution (design units) until the game sets its own.
inline constexpr Size kDefaultDesignSize{1024, 768};

class Director {
  public:
    Director(Platform& platform, Assets& assets);
    ~Director();

    /// Runs the first scene (no transition).
    void runWithScene(std::unique_ptr<Scene> scene);
    /// Replaces the running scene through a fade of fadeSeconds (0 = at once).
    void replaceScene(std::unique_ptr<Scene> scene, float fadeSeconds);
    /// The scene that runs (the incoming one during a transition); may be null.
    Scene* runningScene() const;
    bool isInTransition() const;

    /// The frame loop: while stopped, no updates, actions or drawing happen.
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return animating_; }
    /// Ends the application after this frame.
    void end();
    bool hasEnded() const { return ended_; }
    /// Seconds per frame that the game asks for (e.g. 1/120).
    void setAnimationInterval(double seconds);
    double animationInterval() const { return interval_; }

    /// Opens the window (named title) if the platform has none yet. True when one exists.
    bool ensureWindow(const std::string& title);
    /// The window's size in pixels.
    Size frameSize() const;
    void setDesignResolution(Size design, ResolutionPolicy policy);
    Size designSize() const { return design_; }
    /// The part of the design area that is visible (all of it under exact fit).
    Size visibleSize() const { return design_; }
    /// Window pixels (origin top-left) <-> design units (origin bottom-left).
    Vec2 windowToDesign(Vec2 pixels) const;
    Vec2 designToWindow(Vec2 design) const;
    void openURL(const std::string& url);

    /// One frame: transitions advance and finished scenes are released. Called by Engine.
    void tick(double dt);
    /// Draws the running scene(s) and the transition's fade.
    void draw(DrawContext& ctx);
    /// Destroys nodes removed during the frame. Called by Engine at the end of a frame.
    void collectGarbage();
    /// Holds a removed node until the end of the frame.
    void retire(std::unique_ptr<class Node> node);

    /// A node tree drawn over every scene (host overlays such as a video being shown). It
    /// runs (actions, schedules) like a scene, gets touches before the scene, also during
    /// transitions, and is not part of runningScene(). Null removes it.
    void setOverlay(std::unique_ptr<class Node> overlay);
    class Node* overlay() const;

    /// The engine's teardown: the overlay and every scene leave the tree and are destroyed,
    /// with the nodes retired so far, while the other services still exist.
    void releaseAll();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    Platform& platform_;
    Assets& assets_;
    Size design_ = kDefaultDesignSize;
    double interval_ = 1.0 / 60.0;
    bool animating_ = true;
    bool ended_ = false;
};

}  // namespace engine
