// input.cpp: the event dispatcher: touch and key listeners of nodes, routed by draw order.
//
// Each event works on a snapshot of the listeners taken when it arrives: a listener added
// while an event is delivered waits for the next event; a removed one is checked for before
// every call and never called again. Listener records are shared, so a listener whose owner
// is destroyed from inside its own callback stays alive until that callback returns.
#include "engine/input.h"

#include <algorithm>      // sort by priority
#include <map>            // listeners by id
#include <unordered_map>  // draw order of the nodes

#include "engine/director.h"
#include "engine/layer.h"
#include "engine/node.h"

namespace engine {

namespace {

enum class Kind { Touch, MultiTouch, Key };

struct Listener {
    int id = 0;
    Node* owner = nullptr;
    Kind kind = Kind::Touch;
    TouchListener touch;
    MultiTouchListener multi;
    KeyListener key;
    bool removed = false;
};
using ListenerRef = std::shared_ptr<Listener>;

/// Draw order of every node in the running trees: a larger number is drawn later (on top).
struct DrawOrder {
    std::unordered_map<const Node*, int> rank;
    std::unordered_map<const Node*, bool> inOverlay;
    int next = 0;

    void visit(const Node* n, bool overlay) {
        const auto kids = n->children();
        size_t i = 0;
        for (; i < kids.size() && kids[i]->localZOrder() < 0; ++i) visit(kids[i], overlay);
        rank[n] = next++;
        inOverlay[n] = overlay;
        for (; i < kids.size(); ++i) visit(kids[i], overlay);
    }
};

}  // namespace

struct EventDispatcher::Impl {
    explicit Impl(const Director& d) : director(d) {}

    struct TouchState {
        TouchPtr touch;
        std::vector<int> takers;  // single-touch listeners that took it, in priority order
        bool swallowed = false;
        bool ignored = false;       // began while nothing was delivered: ignored until it ends
        bool sceneBlocked = false;  // began during a transition: only the overlay sees it
    };
    const Director& director;
    std::map<int, ListenerRef> listeners;  // by id; ids increase with the order added
    std::map<int, TouchState> touches;
    int nextId = 1;

    /// Listeners of one kind whose owners are running, top-most first (equal owners: the
    /// order added). overlayOnly restricts them to the overlay's tree.
    std::vector<ListenerRef> ordered(Kind kind, bool overlayOnly) const {
        DrawOrder order;
        if (Node* scene = director.runningScene()) order.visit(scene, false);
        if (Node* overlay = director.overlay()) order.visit(overlay, true);
        std::vector<std::pair<int, ListenerRef>> found;
        for (const auto& [id, l] : listeners) {
            if (l->removed || l->kind != kind || !l->owner || !l->owner->isRunning()) continue;
            auto it = order.rank.find(l->owner);
            if (it == order.rank.end()) continue;
            if (overlayOnly && !order.inOverlay[l->owner]) continue;
            found.emplace_back(it->second, l);
        }
        std::stable_sort(found.begin(), found.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        std::vector<ListenerRef> out;
        out.reserve(found.size());
        for (auto& f : found) out.push_back(std::move(f.second));
        return out;
    }

    ListenerRef live(int id) const {
        auto it = listeners.find(id);
        if (it == listeners.end() || it->second->removed) return nullptr;
        if (!it->second->owner || !it->second->owner->isRunning()) return nullptr;
        return it->second;
    }

    /// Whether the overlay tree holds the node (walking up to its root).
    bool inOverlayTree(const Node* n) const {
        const Node* overlay = director.overlay();
        if (!overlay) return false;
        for (; n; n = n->parent()) {
            if (n == overlay) return true;
        }
        return false;
    }
};

EventDispatcher::EventDispatcher(const Director& director)
    : impl_(std::make_unique<Impl>(director)) {}
EventDispatcher::~EventDispatcher() = default;

int EventDispatcher::addTouchListener(Node* owner, TouchListener l) {
    auto rec = std::make_shared<Listener>();
    rec->id = impl_->nextId++;
    rec->owner = owner;
    rec->kind = Kind::Touch;
    rec->touch = std::move(l);
    impl_->listeners[rec->id] = rec;
    return rec->id;
}

int EventDispatcher::addMultiTouchListener(Node* owner, MultiTouchListener l) {
    auto rec = std::make_shared<Listener>();
    rec->id = impl_->nextId++;
    rec->owner = owner;
    rec->kind = Kind::MultiTouch;
    rec->multi = std::move(l);
    impl_->listeners[rec->id] = rec;
    return rec->id;
}

int EventDispatcher::addKeyListener(Node* owner, KeyListener l) {
    auto rec = std::make_shared<Listener>();
    rec->id = impl_->nextId++;
    rec->owner = owner;
    rec->kind = Kind::Key;
    rec->key = std::move(l);
    impl_->listeners[rec->id] = rec;
    return rec->id;
}

void EventDispatcher::setSwallow(int listenerId, bool swallow) {
    auto it = impl_->listeners.find(listenerId);
    if (it != impl_->listeners.end()) it->second->touch.swallow = swallow;
}

void EventDispatcher::removeListener(int listenerId) {
    auto it = impl_->listeners.find(listenerId);
    if (it == impl_->listeners.end()) return;
    it->second->removed = true;
    impl_->listeners.erase(it);
}

void EventDispatcher::removeListenersFor(const Node* owner) {
    for (auto it = impl_->listeners.begin(); it != impl_->listeners.end();) {
        if (it->second->owner == owner) {
            it->second->removed = true;
            it = impl_->listeners.erase(it);
        } else {
            ++it;
        }
    }
}

namespace {

void moveTouchTo(Touch& t, Vec2 pixels, Vec2 design) {
    t.previousLocation = t.location;
    t.previousLocationInView = t.locationInView;
    t.location = design;
    t.locationInView = pixels;
}

}  // namespace

void EventDispatcher::touchDown(int id, Vec2 windowPixels) {
    Impl& m = *impl_;
    const Vec2 design = m.director.windowToDesign(windowPixels);
    auto touch = std::make_shared<Touch>();
    touch->id = id;
    touch->location = touch->previousLocation = touch->startLocation = design;
    touch->locationInView = touch->previousLocationInView = touch->startLocationInView =
        windowPixels;
    Impl::TouchState state;
    state.touch = touch;
    state.ignored = !enabled_;
    state.sceneBlocked = m.director.isInTransition();
    m.touches[id] = state;
    if (state.ignored) return;

    // Single-touch listeners, top-most first, until one that takes the touch swallows it.
    const auto singles = m.ordered(Kind::Touch, state.sceneBlocked);
    std::vector<int> takers;
    bool swallowed = false;
    for (const auto& l : singles) {
        if (l->removed || !m.live(l->id)) continue;
        if (!l->touch.onBegan) continue;
        auto began = l->touch.onBegan;  // the owner may be destroyed by the call
        const bool taken = began(*touch);
        if (!taken || l->removed) continue;
        takers.push_back(l->id);
        if (l->touch.swallow) {
            swallowed = true;
            break;
        }
    }
    auto it = m.touches.find(id);
    if (it == m.touches.end() || it->second.touch != touch) return;  // ended from a callback
    it->second.takers = takers;
    it->second.swallowed = swallowed;
    if (swallowed) return;

    const TouchList list{touch};
    for (const auto& l : m.ordered(Kind::MultiTouch, state.sceneBlocked)) {
        if (!m.live(l->id) || !l->multi.onBegan) continue;
        auto began = l->multi.onBegan;
        began(list);
    }
}

void EventDispatcher::touchMove(int id, Vec2 windowPixels) {
    followTouch(id, windowPixels, false, false);
}

void EventDispatcher::touchUp(int id, Vec2 windowPixels) {
    followTouch(id, windowPixels, true, false);
}

void EventDispatcher::touchCancel(int id, Vec2 windowPixels) {
    followTouch(id, windowPixels, true, true);
}

void EventDispatcher::followTouch(int id, Vec2 windowPixels, bool ends, bool cancelled) {
    Impl& m = *impl_;
    auto it = m.touches.find(id);
    if (it == m.touches.end()) return;
    const Impl::TouchState state = it->second;
    if (ends) m.touches.erase(it);  // gone before the calls: a handler may start a new one
    moveTouchTo(*state.touch, windowPixels, m.director.windowToDesign(windowPixels));
    if (state.ignored || !enabled_) return;
    const bool overlayOnly = state.sceneBlocked || m.director.isInTransition();
    Touch& touch = *state.touch;
    for (int lid : state.takers) {
        ListenerRef l = m.live(lid);
        if (!l) continue;
        if (overlayOnly && !m.inOverlayTree(l->owner)) continue;
        auto& fn = !ends ? l->touch.onMoved : cancelled ? l->touch.onCancelled : l->touch.onEnded;
        if (fn) {
            auto call = fn;  // the owner may be destroyed by the call
            call(touch);
        }
    }
    if (state.swallowed) return;
    const TouchList list{state.touch};
    for (const auto& l : m.ordered(Kind::MultiTouch, overlayOnly)) {
        if (!m.live(l->id)) continue;
        auto& fn = !ends ? l->multi.onMoved : cancelled ? l->multi.onCancelled : l->multi.onEnded;
        if (fn) {
            auto call = fn;
            call(list);
        }
    }
}

void EventDispatcher::keyDown(int keyCode) {
    deliverKey(keyCode, true);
}

void EventDispatcher::keyUp(int keyCode) {
    deliverKey(keyCode, false);
}

void EventDispatcher::deliverKey(int keyCode, bool pressed) {
    if (!enabled_) return;
    Impl& m = *impl_;
    for (const auto& l : m.ordered(Kind::Key, m.director.isInTransition())) {
        if (!m.live(l->id)) continue;
        auto& fn = pressed ? l->key.onPressed : l->key.onReleased;
        if (fn) {
            auto call = fn;
            call(keyCode);
        }
    }
}

TouchList EventDispatcher::activeTouches() const {
    TouchList out;
    for (const auto& [id, state] : impl_->touches) out.push_back(state.touch);
    return out;
}

}  // namespace engine
