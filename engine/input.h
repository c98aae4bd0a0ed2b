// input.h: touches, keys, listeners and the event dispatcher.
// Locations are design units (origin
// bottom-left, y up); the *InView variants are window pixels (origin top-left, y down).
//
// Routing (scene-graph priority): listeners belong to nodes; the node drawn on top gets a
// touch first. For each touch that begins, single-touch listeners are asked in that order:
// one whose began returns true takes the touch (it gets that touch's moved/ended/cancelled)
// and, when it swallows, no later listener sees the touch. Then every multi-touch listener
// gets the touches that nobody swallowed, as a list. Listeners of nodes that are not running
// are skipped; a node's listeners are removed when the node is destroyed. While the
// dispatcher is disabled, or a scene transition runs, nothing is delivered.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Director;
class Node;

/// The back key (Escape on a desktop keyboard, the browser's Escape key).
constexpr int kKeyBack = 6;

struct Touch {
    int id = 0;
    Vec2 location;          // design units, present
    Vec2 previousLocation;  // design units, at the previous event of this touch
    Vec2 startLocation;     // design units, where it began
    Vec2 locationInView;    // window pixels
    Vec2 previousLocationInView;
    Vec2 startLocationInView;
    Vec2 delta() const { return location - previousLocation; }
};
using TouchPtr = std::shared_ptr<Touch>;
using TouchList = std::vector<TouchPtr>;

struct TouchListener {
    std::function<bool(Touch&)> onBegan;  // true = taken
    std::function<void(Touch&)> onMoved;
    std::function<void(Touch&)> onEnded;
    std::function<void(Touch&)> onCancelled;
    bool swallow = false;
};

struct MultiTouchListener {
    std::function<void(const TouchList&)> onBegan;
    std::function<void(const TouchList&)> onMoved;
    std::function<void(const TouchList&)> onEnded;
    std::function<void(const TouchList&)> onCancelled;
};

struct KeyListener {
    std::function<void(int keyCode)> onPressed;
    std::function<void(int keyCode)> onReleased;
};

class EventDispatcher {
  public:
    /// Routes to the trees of director, which must outlive the dispatcher's deliveries.
    explicit EventDispatcher(const Director& director);
    ~EventDispatcher();
    /// Each returns an id for removeListener / setSwallow.
    int addTouchListener(Node* owner, TouchListener l);
    int addMultiTouchListener(Node* owner, MultiTouchListener l);
    int addKeyListener(Node* owner, KeyListener l);
    void setSwallow(int listenerId, bool swallow);
    void removeListener(int listenerId);
    void removeListenersFor(const Node* owner);

    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }

    // --- from the platform (window pixels, origin top-left) ---------------------------
    void touchDown(int id, Vec2 windowPixels);
    void touchMove(int id, Vec2 windowPixels);
    void touchUp(int id, Vec2 windowPixels);
    void touchCancel(int id, Vec2 windowPixels);
    void keyDown(int keyCode);
    void keyUp(int keyCode);
    /// Touches currently down.
    TouchList activeTouches() const;

  private:
    void followTouch(int id, Vec2 windowPixels, bool ends, bool cancelled);
    void deliverKey(int keyCode, bool pressed);
    struct Impl;
    std::unique_ptr<Impl> impl_;
    bool enabled_ = true;
};

}  // namespace engine
