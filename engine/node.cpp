// node.cpp: the scene-graph node: tree ownership and draw order, the affine transform and
// point conversions, lifecycle (enter/exit), and the hand-off of actions, schedules and
// listeners to the engine's services.
#include "engine/node.h"

#include <algorithm>  // stable_sort of children, find_if
#include <cmath>      // cos/sin of the rotation
#include <cstdint>    // UINT32_MAX for endless repeats
#include <numbers>    // pi for degrees -> radians

#include "engine/action.h"        // ActionManager: runAction and friends
#include "engine/director.h"      // Director::retire: removed nodes live until the frame ends
#include "engine/engine.h"        // Engine::current()
#include "engine/input.h"         // Touch, EventDispatcher::removeListenersFor
#include "engine/log.h"           // the one line about a refused non-finite position or scale
#include "engine/draw_context.h"  // DrawContext: what is left for later frames
#include "engine/scheduler.h"     // Scheduler: schedule* members

namespace engine {

namespace {

// Node ids are unique for the life of the process (weak handles compare them), so the
// counter is process-wide by design rather than per engine.
uint64_t nextNodeId() {
    static uint64_t counter = 0;
    return ++counter;
}

}  // namespace

Node::Node() : id_(nextNodeId()) {}

Node::~Node() {
    // Children go first, while this node is still a whole Node.
    children_.clear();
    if (Engine::exists()) {
        Engine& e = Engine::current();
        e.actions().removeAllFor(this);
        e.scheduler().unscheduleAllFor(this);
        e.events().removeListenersFor(this);
    }
}

std::unique_ptr<Node> Node::create() {
    return std::make_unique<Node>();
}

// --- tree -------------------------------------------------------------------------------

void Node::addChildNode(std::unique_ptr<Node> child, int z) {
    flatReady_ = false;  // the newcomer's pictures are to be made ready
    if (!child) return;
    Node* raw = child.get();
    raw->parent_ = this;
    raw->z_ = z;
    const uint64_t order = ++orderOfArrival_;
    if (!children_.empty() && childrenSorted_) {
        const Child& last = children_.back();
        if (last.z > z) childrenSorted_ = false;
    }
    children_.push_back({std::move(child), z, order});
    if (running_) raw->enterTree();
}

void Node::removeFromParent() {
    if (!parent_) return;
    Node* p = parent_;
    auto it = std::find_if(p->children_.begin(), p->children_.end(),
                           [this](const Child& c) { return c.node.get() == this; });
    if (it == p->children_.end()) return;
    std::unique_ptr<Node> self = std::move(it->node);
    p->children_.erase(it);
    if (running_) exitTree();
    parent_ = nullptr;
    if (Engine::exists()) {
        Engine::current().director().retire(std::move(self));
    }
    // Without an engine there is no frame to wait for: `self` is destroyed here.
}

void Node::removeAllChildren() {
    std::vector<Child> gone;
    gone.swap(children_);
    childrenSorted_ = true;
    for (Child& c : gone) {
        if (c.node->running_) c.node->exitTree();
        c.node->parent_ = nullptr;
    }
    if (Engine::exists()) {
        Director& d = Engine::current().director();
        for (Child& c : gone) d.retire(std::move(c.node));
    }
}

void Node::sortChildren() const {
    if (childrenSorted_) return;
    std::stable_sort(children_.begin(), children_.end(), [](const Child& a, const Child& b) {
        return a.z != b.z ? a.z < b.z : a.order < b.order;
    });
    childrenSorted_ = true;
}

std::vector<Node*> Node::children() const {
    sortChildren();
    std::vector<Node*> out;
    out.reserve(children_.size());
    for (const Child& c : children_) out.push_back(c.node.get());
    return out;
}

Node* Node::childByTag(int tag) const {
    sortChildren();
    for (const Child& c : children_)
        if (c.node->tag_ == tag) return c.node.get();
    return nullptr;
}

Node* Node::childByName(const std::string& name) const {
    sortChildren();
    for (const Child& c : children_)
        if (c.node->name_ == name) return c.node.get();
    return nullptr;
}

void Node::setLocalZOrder(int z) {
    z_ = z;
    if (!parent_) return;
    for (Child& c : parent_->children_) {
        if (c.node.get() == this) {
            c.z = z;
            c.order = ++parent_->orderOfArrival_;  // a new arrival among its equals
            break;
        }
    }
    parent_->childrenSorted_ = false;
}

// --- transform --------------------------------------------------------------------------

void Node::setScale(float s) {
    if (!std::isfinite(s)) return refuseNonFinite("scale", {s, s}, {scaleX_, scaleY_});
    scaleX_ = s;
    scaleY_ = s;
    dirty();
}

void Node::refuseNonFinite(const char* what, Vec2 asked, Vec2 kept) {
    if (refusedNonFinite_ || !Engine::exists()) return;
    refusedNonFinite_ = true;
    Engine::current().log().error("%s \"%s\": %s (%g, %g) is not a finite number; kept (%g, %g)",
                                  typeName(), name_.c_str(), what, static_cast<double>(asked.x),
                                  static_cast<double>(asked.y), static_cast<double>(kept.x),
                                  static_cast<double>(kept.y));
}

Affine Node::nodeToParentTransform() const {
    // translate(position [+ anchor]) * rotate(-rotation) * scale * translate(-anchor)
    const Vec2 ap = anchorPointInPoints();
    const float rad = -rotation_ * std::numbers::pi_v<float> / 180.0f;
    const float cs = rotation_ == 0 ? 1.0f : std::cos(rad);
    const float sn = rotation_ == 0 ? 0.0f : std::sin(rad);
    Affine t;
    t.a = cs * scaleX_;
    t.b = sn * scaleX_;
    t.c = -sn * scaleY_;
    t.d = cs * scaleY_;
    const Vec2 pos = ignoreAnchor_ ? position_ + ap : position_;
    t.tx = pos.x - (t.a * ap.x + t.c * ap.y);
    t.ty = pos.y - (t.b * ap.x + t.d * ap.y);
    return t;
}

Affine Node::nodeToWorldTransform() const {
    Affine t = nodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

Affine Node::worldToNodeTransform() const {
    return nodeToWorldTransform().inverse();
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().applyToRect({0, 0, size_.width, size_.height});
}

Rect Node::worldBoundingBox() const {
    return nodeToWorldTransform().applyToRect({0, 0, size_.width, size_.height});
}

Vec2 Node::convertToNodeSpace(Vec2 world) const {
    return worldToNodeTransform().apply(world);
}

Vec2 Node::convertToNodeSpaceAR(Vec2 world) const {
    return convertToNodeSpace(world) - anchorPointInPoints();
}

Vec2 Node::convertToWorldSpace(Vec2 local) const {
    return nodeToWorldTransform().apply(local);
}

Vec2 Node::convertToWorldSpaceAR(Vec2 local) const {
    return convertToWorldSpace(local + anchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch& t) const {
    return convertToNodeSpace(t.location);
}

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

// --- actions ----------------------------------------------------------------------------

Action* Node::runAction(ActionPtr action) {
    if (!action) return nullptr;
    return Engine::current().actions().add(this, std::move(action));
}

void Node::stopAction(Action* action) {
    if (action && Engine::exists()) Engine::current().actions().remove(action);
}

void Node::stopAllActions() {
    if (Engine::exists()) Engine::current().actions().removeAllFor(this);
}

int Node::runningActionCount() const {
    return Engine::exists() ? Engine::current().actions().countFor(this) : 0;
}

// --- scheduling -------------------------------------------------------------------------

void Node::scheduleUpdate() {
    Engine::current().scheduler().scheduleUpdate(this);
}

void Node::unscheduleUpdate() {
    if (Engine::exists()) Engine::current().scheduler().unscheduleUpdate(this);
}

void Node::update(float /*dt*/) {}

void Node::schedule(std::function<void(float)> fn, float intervalSeconds, const std::string& key) {
    Engine::current().scheduler().schedule(this, key, std::move(fn), intervalSeconds, UINT32_MAX,
                                           0.0);
}

void Node::scheduleOnce(std::function<void(float)> fn, float delaySeconds, const std::string& key) {
    Engine::current().scheduler().schedule(this, key, std::move(fn), 0.0, 0, delaySeconds);
}

void Node::unschedule(const std::string& key) {
    if (Engine::exists()) Engine::current().scheduler().unschedule(this, key);
}

bool Node::isScheduled(const std::string& key) const {
    return Engine::exists() && Engine::current().scheduler().isScheduled(this, key);
}

void Node::unscheduleAllCallbacks() {
    if (Engine::exists()) Engine::current().scheduler().unscheduleAllFor(this);
}

// --- lifecycle --------------------------------------------------------------------------

void Node::onEnter() {
    running_ = true;
    sortChildren();
    // Index loop: an entering child may add siblings (they enter on arrival).
    for (size_t i = 0; i < children_.size(); ++i) {
        Node* c = children_[i].node.get();
        if (!c->running_) c->enterTree();
    }
}

void Node::onExit() {
    sortChildren();
    for (size_t i = 0; i < children_.size(); ++i) {
        Node* c = children_[i].node.get();
        if (c->running_) c->exitTree();
    }
    if (Engine::exists()) {
        Engine& e = Engine::current();
        e.actions().removeAllFor(this);
        e.scheduler().unscheduleAllFor(this);
        e.events().removeListenersFor(this);
    }
    running_ = false;
}

void Node::enterTree() {
    onEnter();
}

void Node::exitTree() {
    onExit();
}

// --- drawing ----------------------------------------------------------------------------

void Node::visit(DrawContext& ctx, const Affine& parentToWorld, bool parentDirty) {
    if (!visible_) return;
    // A node squashed to nothing (a popup waiting at scale 0) shows nothing: its subtree is
    // walked only until its pictures are ready (the draw context prepares them), then left
    // alone while it stays squashed.
    const bool flat = scaleX_ == 0 || scaleY_ == 0;
    if (flat && flatReady_) return;
    const int deferredBefore = ctx.deferredDecodes();
    visitTree(ctx, parentToWorld, parentDirty);
    if (flat) flatReady_ = ctx.deferredDecodes() == deferredBefore;
}

void Node::visitTree(DrawContext& ctx, const Affine& parentToWorld, bool parentDirty) {
    sortChildren();
    const Affine world = parentToWorld * nodeToParentTransform();
    const bool dirtyNow = parentDirty || transformDirty_;
    transformDirty_ = false;
    size_t i = 0;
    for (; i < children_.size() && children_[i].z < 0; ++i)
        children_[i].node->visit(ctx, world, dirtyNow);
    draw(ctx, world);
    for (; i < children_.size(); ++i) children_[i].node->visit(ctx, world, dirtyNow);
}

void Node::draw(DrawContext& /*ctx*/, const Affine& /*nodeToWorld*/) {}

}  // namespace engine
