// scheduler.h: per-frame updates and timed calls of nodes.
// Owned by the engine; nodes reach it through their schedule* members.
//
// Order inside one frame: per-frame updates (in the order they were scheduled), then timed
// calls (in the order they were scheduled). A call scheduled during a frame is first
// considered in the next frame, so a delay of 0 runs next frame. Elapsed time is kept in
// double precision; a repeating call keeps the remainder past its interval and fires at most
// once per frame. Everything of a node is removed when the node leaves the tree.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Node;

class Scheduler {
  public:
    Scheduler();
    ~Scheduler();
    void scheduleUpdate(Node* target);
    void unscheduleUpdate(const Node* target);
    /// repeat: how many more times after the first (UINT32_MAX = for ever).
    void schedule(Node* target, const std::string& key, std::function<void(float)> fn,
                  double interval, uint32_t repeat, double delay);
    void unschedule(const Node* target, const std::string& key);
    bool isScheduled(const Node* target, const std::string& key) const;
    void unscheduleAllFor(const Node* target);
    /// Marks the start of an engine frame: what is scheduled from now on is first considered
    /// in the next frame. Engine::frame calls it before the actions run; a tick() that finds
    /// no frame begun begins one itself.
    void beginFrame();
    /// Runs one frame of dt seconds (updates then timed calls) for running targets.
    void tick(double dt);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
