// node.h: the scene-graph node: transform, tree, opacity/visibility, actions, scheduling.
// A node reaches the engine context (actions, the scheduler, input) through Engine::current();
// every node is created while an Engine exists.
//
// Ownership: the tree owns its nodes (unique_ptr). addChild() returns a plain, non-owning
// pointer that stays valid as long as the child is in the tree. removeFromParent() detaches a
// node at once (it leaves the running tree: its actions, schedules and listeners stop) and
// destroys it after the current frame, so a node may remove itself from its own callback.
//
// Transform: position is in the parent's space. Scale and rotation pivot about the anchor
// point (normalised 0..1 of the content size). When ignoreAnchorForPosition is on (layers and
// scenes), position names the lower-left corner of the unscaled content instead of the anchor;
// scaling still pivots about the anchor. Rotation is in degrees, positive = clockwise on screen.
#pragma once

#include <cmath>       // isfinite: positions and scales must be real numbers
#include <cstdint>     // uint8_t opacity
#include <functional>  // scheduled callbacks
#include <memory>      // unique_ptr ownership of children and actions
#include <string>      // names, schedule keys
#include <vector>      // children

#include "engine/geometry.h"

namespace engine {

class Action;
class DrawContext;
struct Touch;
using ActionPtr = std::unique_ptr<Action>;

class Node {
  public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    static std::unique_ptr<Node> create();

    // --- tree ---------------------------------------------------------------------------
    /// Adds a child at local z-order z (drawn by z, equal z in insertion order). Returns it.
    template <class T>
    T* addChild(std::unique_ptr<T> child, int z = 0) {
        T* raw = child.get();
        addChildNode(std::unique_ptr<Node>(std::move(child)), z);
        return raw;
    }
    /// The non-template core of addChild; containers (ScrollView) forward it elsewhere.
    virtual void addChildNode(std::unique_ptr<Node> child, int z);
    /// Detaches this node now and destroys it after the frame. No-op without a parent.
    void removeFromParent();
    /// Detaches every child now and destroys them after the frame.
    void removeAllChildren();
    Node* parent() const { return parent_; }
    /// Children in draw order (z, then insertion order).
    std::vector<Node*> children() const;
    size_t childCount() const { return children_.size(); }
    Node* childByTag(int tag) const;
    Node* childByName(const std::string& name) const;
    /// Changes this node's z-order among its siblings (it moves behind later equal-z siblings).
    void setLocalZOrder(int z);
    int localZOrder() const { return z_; }

    // --- transform ----------------------------------------------------------------------
    // The position and scale setters refuse a value that is not a finite number (NaN or
    // infinite): the node keeps its old value and the first refusal is logged. A node that
    // took such a value would vanish from the screen and could not be hit again.
    void setPosition(Vec2 p) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return refuseNonFinite("position", p, position_);
        position_ = p;
        dirty();
    }  // not virtual, never clamps
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    void setPositionX(float x) { setPosition({x, position_.y}); }
    void setPositionY(float y) { setPosition({position_.x, y}); }
    Vec2 position() const { return position_; }
    /// Uniform scale (both axes). Virtual: a pan-zoom layer clamps it.
    virtual void setScale(float s);
    void setScale(float sx, float sy) {
        if (!std::isfinite(sx) || !std::isfinite(sy))
            return refuseNonFinite("scale", {sx, sy}, {scaleX_, scaleY_});
        scaleX_ = sx;
        scaleY_ = sy;
        dirty();
    }
    void setScaleX(float sx) { setScale(sx, scaleY_); }
    void setScaleY(float sy) { setScale(scaleX_, sy); }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    /// The x scale (the uniform scale when both agree).
    float scale() const { return scaleX_; }
    /// Degrees, positive = clockwise on screen.
    void setRotation(float degrees) {
        rotation_ = degrees;
        dirty();
    }
    float rotation() const { return rotation_; }
    /// Normalised 0..1 of the content size; (0.5, 0.5) for sprites and labels.
    void setAnchorPoint(Vec2 a) {
        anchor_ = a;
        dirty();
    }
    Vec2 anchorPoint() const { return anchor_; }
    Vec2 anchorPointInPoints() const { return {anchor_.x * size_.width, anchor_.y * size_.height}; }
    void setIgnoreAnchorForPosition(bool on) {
        ignoreAnchor_ = on;
        dirty();
    }
    bool ignoresAnchorForPosition() const { return ignoreAnchor_; }
    /// Unscaled size in the node's own units.
    virtual void setContentSize(Size s) {
        size_ = s;
        dirty();
    }
    Size contentSize() const { return size_; }

    /// Axis-aligned box of the content rect (0, 0, w, h) in the parent's space.
    Rect boundingBox() const;
    /// The same box in world (design) space.
    Rect worldBoundingBox() const;
    Affine nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Affine worldToNodeTransform() const;
    /// World (design units) -> this node's space (origin at its content's lower-left).
    Vec2 convertToNodeSpace(Vec2 world) const;
    /// As convertToNodeSpace, relative to the anchor point.
    Vec2 convertToNodeSpaceAR(Vec2 world) const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    Vec2 convertToWorldSpaceAR(Vec2 local) const;
    /// The touch's present location (design units) in this node's space.
    Vec2 convertTouchToNodeSpace(const Touch& t) const;

    // --- appearance ---------------------------------------------------------------------
    /// 0-255; the node's own opacity only, children are not affected.
    void setOpacity(uint8_t o) { opacity_ = o; }
    uint8_t opacity() const { return opacity_; }
    /// Tint multiplied into the node's own drawing (white = unchanged).
    virtual void setColor(Color3 c) { color_ = c; }
    Color3 color() const { return color_; }
    void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    /// True when this node and all its ancestors are visible.
    bool isVisibleInTree() const;
    void setTag(int t) { tag_ = t; }
    int tag() const { return tag_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& name() const { return name_; }

    // --- actions (die with the node) ----------------------------------------------------
    /// Starts the action on this node; returns it (valid until it ends or is stopped).
    Action* runAction(ActionPtr action);
    void stopAction(Action* action);
    void stopAllActions();
    /// Actions started on this node that have not ended.
    int runningActionCount() const;

    // --- scheduling (stops when the node leaves the tree) ---------------------------------
    /// Calls update(dt) once every frame, dt in seconds.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);
    /// Calls fn(dt) every interval seconds (first call after one interval), under key.
    /// Scheduling the same key again replaces it.
    void schedule(std::function<void(float)> fn, float intervalSeconds, const std::string& key);
    /// Calls fn once after delay seconds (0 = next frame), under key.
    void scheduleOnce(std::function<void(float)> fn, float delaySeconds, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();

    // --- lifecycle ----------------------------------------------------------------------
    /// Called when the node joins the running scene's tree (children after parent).
    virtual void onEnter();
    /// Called when the node leaves it (children first); stops actions, schedules, listeners.
    virtual void onExit();
    bool isRunning() const { return running_; }

    // --- drawing and inspection ---------------------------------------------------------
    /// Visits the subtree: children with z < 0, this node's draw(), children with z >= 0.
    virtual void visit(DrawContext& ctx, const Affine& parentToWorld, bool parentDirty);
    /// Draws this node alone with the given node-to-world transform. Default: nothing.
    virtual void draw(DrawContext& ctx, const Affine& nodeToWorld);
    /// A short kind name for dumps: "node", "scene", "layer", "sprite", "label", ...
    virtual const char* typeName() const { return "node"; }
    /// The picture file the node shows, or empty.
    virtual std::string pictureName() const { return {}; }
    /// Whether the node carries text, and the text.
    virtual bool hasText() const { return false; }
    virtual std::string text() const { return {}; }
    /// Progress sprites: percentage 0-100; others: negative.
    virtual float percentageValue() const { return -1; }

    /// A number unique to this node for the life of the process (used by weak handles).
    uint64_t id() const { return id_; }

  protected:
    void dirty() { transformDirty_ = true; }
    /// Logs the first refused non-finite position or scale of this node: what was asked for
    /// and the value it keeps.
    void refuseNonFinite(const char* what, Vec2 asked, Vec2 kept);

  private:
    struct Child {
        std::unique_ptr<Node> node;
        int z;
        uint64_t order;
    };
    void sortChildren() const;
    void visitTree(DrawContext& ctx, const Affine& parentToWorld, bool parentDirty);
    void enterTree();
    void exitTree();

    Node* parent_ = nullptr;
    mutable std::vector<Child> children_;
    mutable bool childrenSorted_ = true;
    uint64_t orderOfArrival_ = 0;
    Vec2 position_;
    float scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
    Vec2 anchor_;
    bool ignoreAnchor_ = false;
    Size size_;
    uint8_t opacity_ = 255;
    Color3 color_;
    bool visible_ = true;
    bool flatReady_ = false;  // squashed to nothing and its pictures ready: not walked
    int tag_ = -1;
    int z_ = 0;
    std::string name_;
    bool running_ = false;
    bool transformDirty_ = true;
    bool refusedNonFinite_ = false;  // a refusal has been logged for this node
    uint64_t id_;

    friend class Director;
};

}  // namespace engine
