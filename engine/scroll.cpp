// scroll.cpp: the scroll container: an inner container holding the children, clipping to
// the view rectangle, and (only while touch is enabled) dragging the inner container within
// its bounds.
#include "engine/scroll.h"

#include <algorithm>  // clamp of the drag

#include "engine/engine.h"        // Engine::current()
#include "engine/input.h"         // TouchListener for dragging
#include "engine/draw_context.h"  // DrawContext::pushClip

namespace engine {

ScrollView::ScrollView() {
    // Position names the view's lower-left corner; it scales about that corner.
    setAnchorPoint({0, 0});
    setIgnoreAnchorForPosition(false);
    auto inner = Node::create();
    inner_ = inner.get();
    Node::addChildNode(std::move(inner), 0);
}

std::unique_ptr<ScrollView> ScrollView::create() {
    auto view = std::make_unique<ScrollView>();
    view->init();
    view->setViewSize(view->contentSize());
    view->setInnerContainerSize(view->contentSize());
    return view;
}

void ScrollView::setViewSize(Size s) {
    setContentSize(s);
    setInnerContainerSize(inner_->contentSize());
}

void ScrollView::setInnerContainerSize(Size s) {
    inner_->setContentSize(s);
    // Top-left of the inner container at the view's top-left.
    inner_->setPosition(0, contentSize().height - s.height);
}

void ScrollView::addChildNode(std::unique_ptr<Node> child, int z) {
    inner_->addChildNode(std::move(child), z);
}

void ScrollView::setTouchEnabled(bool on) {
    if (on == touch_) return;
    touch_ = on;
    EventDispatcher& events = Engine::current().events();
    if (!on) {
        if (listenerId_ != 0) events.removeListener(listenerId_);
        listenerId_ = 0;
        return;
    }
    TouchListener l;
    l.swallow = false;
    l.onBegan = [this](Touch& t) {
        if (!touch_ || !isVisibleInTree()) return false;
        const Size v = contentSize();
        return Rect{0, 0, v.width, v.height}.contains(convertToNodeSpace(t.location));
    };
    l.onMoved = [this](Touch& t) {
        const Vec2 d = convertToNodeSpace(t.location) - convertToNodeSpace(t.previousLocation);
        const Size v = contentSize();
        const Size in = inner_->contentSize();
        Vec2 p = inner_->position();
        if (direction_ == Direction::Horizontal || direction_ == Direction::Both) p.x += d.x;
        if (direction_ == Direction::Vertical || direction_ == Direction::Both) p.y += d.y;
        p.x = std::clamp(p.x, std::min(0.0f, v.width - in.width), 0.0f);
        p.y = std::clamp(p.y, std::min(0.0f, v.height - in.height), 0.0f);
        inner_->setPosition(p);
    };
    listenerId_ = events.addTouchListener(this, std::move(l));
}

void ScrollView::visit(DrawContext& ctx, const Affine& parentToWorld, bool parentDirty) {
    if (!isVisible()) return;
    if (!clipping_) {
        Node::visit(ctx, parentToWorld, parentDirty);
        return;
    }
    const Size v = contentSize();
    const Affine world = parentToWorld * nodeToParentTransform();
    ctx.pushClip(world.applyToRect({0, 0, v.width, v.height}));
    Node::visit(ctx, parentToWorld, parentDirty);
    ctx.popClip();
}

}  // namespace engine
