// widgets.cpp: touchable widgets (button, image widget): hit testing in node space, the
// began/moved/ended/cancelled protocol, swallowing and the button's press zoom and pictures.
#include "engine/widgets.h"

#include "engine/engine.h"  // Engine::current()
#include "engine/input.h"   // EventDispatcher, TouchListener, Touch

namespace engine {

Widget::Widget() = default;

Widget::~Widget() = default;  // the node's destructor removes its listeners

void Widget::setSwallowTouches(bool on) {
    swallow_ = on;
    if (listenerId_ != 0 && Engine::exists())
        Engine::current().events().setSwallow(listenerId_, on);
}

bool Widget::hitTest(Vec2 world) const {
    // A widget shrunk to nothing (its own or an ancestor's scale 0) covers no point; its
    // transform has no inverse to map the touch with.
    const Affine t = nodeToWorldTransform();
    if (t.a * t.d - t.b * t.c == 0) return false;
    const Size s = contentSize();
    return Rect{0, 0, s.width, s.height}.contains(convertToNodeSpace(world));
}

void Widget::fire(TouchEventType t) {
    if (!callback_) return;
    Callback cb = callback_;  // the callback may replace itself
    cb(this, t);
}

void Widget::onEnter() {
    Sprite::onEnter();
    TouchListener l;
    l.swallow = swallow_;
    l.onBegan = [this](Touch& t) {
        if (!touchEnabled_ || !enabled_ || !isVisibleInTree() || !hitTest(t.location)) return false;
        onPressStateChanged(true);
        fire(TouchEventType::Began);
        return true;
    };
    l.onMoved = [this](Touch& /*t*/) { fire(TouchEventType::Moved); };
    l.onEnded = [this](Touch& t) {
        onPressStateChanged(false);
        fire(hitTest(t.location) ? TouchEventType::Ended : TouchEventType::Cancelled);
    };
    l.onCancelled = [this](Touch& /*t*/) {
        onPressStateChanged(false);
        fire(TouchEventType::Cancelled);
    };
    listenerId_ = Engine::current().events().addTouchListener(this, std::move(l));
}

// --- Button -----------------------------------------------------------------------------

Button::Button() = default;

std::unique_ptr<Button> Button::create(const std::string& normal, const std::string& pressed) {
    auto b = std::make_unique<Button>();
    b->normal_ = normal;
    b->pressed_ = pressed;
    b->setPicture(normal);
    b->setTouchEnabled(true);
    return b;
}

void Button::onPressStateChanged(bool pressed) {
    if (pressed) {
        restScaleX_ = scaleX();
        restScaleY_ = scaleY();
        if (zoom_ != 0) setScale(restScaleX_ + zoom_, restScaleY_ + zoom_);
        if (!pressed_.empty()) setPicture(pressed_);
    } else {
        if (zoom_ != 0) setScale(restScaleX_, restScaleY_);
        if (!pressed_.empty()) setPicture(normal_);
    }
}

// --- ImageWidget ------------------------------------------------------------------------

std::unique_ptr<ImageWidget> ImageWidget::create(const std::string& picture) {
    auto w = std::make_unique<ImageWidget>();
    w->setPicture(picture);
    return w;
}

}  // namespace engine
