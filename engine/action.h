// action.h: timed actions that run on a node, and the factories that make them.
// All time is the frame delta in seconds.
//
// An action belongs to the node it runs on and dies with it. A finite action has a duration;
// update(t) receives its progress t in 0..1. Composites (sequence, spawn, repeat) carry the
// time left over at the end of a step into the next step, so a call-back or state change
// happens exactly at the end of its step even when one frame spans several steps.
// Durations of 0 complete in the frame in which they are reached.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/geometry.h"
#include "engine/node.h"

namespace engine {

class Action {
  public:
    virtual ~Action() = default;
    /// Binds the action to its node and resets its clock. Called when it starts (again).
    virtual void start(Node* target);
    /// Advances by dt seconds; returns the seconds left over past the end (0 if not done).
    virtual double step(double dt) = 0;
    virtual bool isDone() const = 0;
    /// A fresh copy that has not started (repeat uses it).
    virtual ActionPtr clone() const = 0;
    /// Seconds; infinite for repeat-forever.
    virtual double duration() const = 0;
    Node* target() const { return target_; }

  protected:
    Node* target_ = nullptr;
};

/// An action with a duration; subclasses implement update(t) for t in 0..1.
class IntervalAction : public Action {
  public:
    explicit IntervalAction(double seconds) : duration_(seconds) {}
    void start(Node* target) override;
    double step(double dt) override;
    bool isDone() const override { return done_; }
    double duration() const override { return duration_; }
    /// Applies progress t (0 at start, 1 at the end).
    virtual void update(float t) = 0;

  protected:
    double duration_;
    double elapsed_ = 0;
    bool done_ = false;
    bool first_ = true;
};

namespace act {

// Movement, in the parent's space.
ActionPtr moveTo(float seconds, Vec2 to);
ActionPtr moveBy(float seconds, Vec2 by);
/// Jumps by `by` with `jumps` hops of `height` units (a hop ends where it started when by=0).
ActionPtr jumpBy(float seconds, Vec2 by, float height, int jumps);
/// Cubic Bezier from the present position through control points c1, c2 to end (absolute).
ActionPtr bezierTo(float seconds, Vec2 c1, Vec2 c2, Vec2 end);
/// Sets the position at once.
ActionPtr place(Vec2 to);

// Scale, uniform or per axis.
ActionPtr scaleTo(float seconds, float s);
ActionPtr scaleTo(float seconds, float sx, float sy);

// Opacity 0-255.
ActionPtr fadeIn(float seconds);
ActionPtr fadeOut(float seconds);
ActionPtr fadeTo(float seconds, uint8_t opacity);

// Rotation, degrees clockwise.
ActionPtr rotateTo(float seconds, float degrees);
ActionPtr rotateBy(float seconds, float degrees);

// Visibility, at once.
ActionPtr show();
ActionPtr hide();

// Time and control.
ActionPtr delay(float seconds);
/// Calls fn when reached (the action is instant).
ActionPtr call(std::function<void()> fn);
/// Removes the node from its parent when reached.
ActionPtr removeSelf();
/// Runs the steps one after another.
ActionPtr sequence(std::vector<ActionPtr> steps);
/// Runs the steps together; lasts as long as the longest.
ActionPtr spawn(std::vector<ActionPtr> steps);
/// Runs the action `times` times in a row (up to 4294967295).
ActionPtr repeat(ActionPtr action, uint32_t times);
ActionPtr repeatForever(ActionPtr action);

// Easing wrappers: they reshape the inner action's progress curve.
ActionPtr easeIn(ActionPtr inner, float rate);   // t^rate
ActionPtr easeOut(ActionPtr inner, float rate);  // t^(1/rate)
ActionPtr easeBackIn(ActionPtr inner);           // pulls back before it goes
ActionPtr easeBackOut(ActionPtr inner);          // overshoots, then settles
ActionPtr easeSineInOut(ActionPtr inner);

/// Convenience: seq(a, b, c) == sequence({a, b, c}).
template <class... A>
ActionPtr seq(A&&... steps) {
    std::vector<ActionPtr> v;
    (v.push_back(std::forward<A>(steps)), ...);
    return sequence(std::move(v));
}
template <class... A>
ActionPtr together(A&&... steps) {
    std::vector<ActionPtr> v;
    (v.push_back(std::forward<A>(steps)), ...);
    return spawn(std::move(v));
}

}  // namespace act

/// The easing curves themselves, t in 0..1 (exposed for tests).
namespace ease {
float backIn(float t);   // t*t*((s+1)*t - s), s = 1.70158
float backOut(float t);  // (t-1)^2*((s+1)*(t-1) + s) + 1
float in(float t, float rate);
float out(float t, float rate);
float sineInOut(float t);
}  // namespace ease

/// Runs every node's actions once a frame; owned by the engine.
class ActionManager {
  public:
    ActionManager();
    ~ActionManager();
    Action* add(Node* target, ActionPtr action);
    void remove(Action* action);
    void removeAllFor(const Node* target);
    int countFor(const Node* target) const;
    /// Advances the actions of running nodes by dt seconds, in the order they were added.
    /// Actions added during the tick start with the next tick.
    void tick(double dt);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
