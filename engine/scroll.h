// scroll.h: a scroll container used as a clipping viewport.
// Children added to it go into its inner container; everything is clipped to the view rect
// (0, 0, view width, view height) in its own space. With touch off it never scrolls
// (its input listener exists only while touch is enabled).
#pragma once

#include <memory>

#include "engine/layer.h"

namespace engine {

class ScrollView : public Layer {
  public:
    enum class Direction { None, Vertical, Horizontal, Both };
    ScrollView();
    static std::unique_ptr<ScrollView> create();
    /// The visible rectangle's size (also the node's content size).
    void setViewSize(Size s);
    Size viewSize() const { return contentSize(); }
    /// The scrolled content's size; the inner container starts with its top-left at the
    /// view's top-left.
    void setInnerContainerSize(Size s);
    Node* innerContainer() const { return inner_; }
    void setDirection(Direction d) { direction_ = d; }
    void setTouchEnabled(bool on);
    void setClippingEnabled(bool on) { clipping_ = on; }

    void addChildNode(std::unique_ptr<Node> child, int z) override;
    void visit(DrawContext& ctx, const Affine& parentToWorld, bool parentDirty) override;
    const char* typeName() const override { return "scroll"; }

  private:
    Node* inner_ = nullptr;
    Direction direction_ = Direction::Vertical;
    bool touch_ = false, clipping_ = true;
    int listenerId_ = 0;
};

}  // namespace engine
