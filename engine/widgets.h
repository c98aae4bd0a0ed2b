// widgets.h: touchable widgets: a button and an image widget.
//
// A widget takes a touch that begins inside its content rect while it and all its ancestors
// are visible and it is enabled and touch-enabled; then it reports Began, Moved as the finger
// moves, and Ended when the finger lifts inside it or Cancelled when it lifts outside.
// Swallowing (on by default) keeps a taken touch from listeners below. Each widget owns a
// single-touch listener at scene-graph priority: the widget drawn on top gets the touch first.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/sprite.h"

namespace engine {

enum class TouchEventType { Began, Moved, Ended, Cancelled };

class Widget : public Sprite {
  public:
    using Callback = std::function<void(Node* sender, TouchEventType type)>;
    Widget();
    ~Widget() override;
    void addTouchEventListener(Callback cb) { callback_ = std::move(cb); }
    void setTouchEnabled(bool on) { touchEnabled_ = on; }
    bool isTouchEnabled() const { return touchEnabled_; }
    void setSwallowTouches(bool on);
    bool swallowsTouches() const { return swallow_; }
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    /// True when the world point lies inside the content rect.
    bool hitTest(Vec2 world) const;
    void onEnter() override;

  protected:
    virtual void onPressStateChanged(bool /*pressed*/) {}
    void fire(TouchEventType t);

  private:
    Callback callback_;
    bool touchEnabled_ = false;
    bool swallow_ = true;
    bool enabled_ = true;
    int listenerId_ = 0;
};

class Button : public Widget {
  public:
    Button();
    /// A button with its normal picture; the pressed picture may be empty.
    /// Touch is enabled; press zoom 0.1.
    static std::unique_ptr<Button> create(const std::string& normal,
                                          const std::string& pressed = "");
    /// While pressed the button shows scale (its scale + zoom); 0 = no press zoom.
    void setZoomScale(float zoom) { zoom_ = zoom; }
    float zoomScale() const { return zoom_; }
    const char* typeName() const override { return "button"; }

  protected:
    void onPressStateChanged(bool pressed) override;

  private:
    std::string normal_, pressed_;
    float zoom_ = 0.1f;
    float restScaleX_ = 1, restScaleY_ = 1;
};

class ImageWidget : public Widget {
  public:
    /// An image widget of the picture; touch disabled until setTouchEnabled(true).
    static std::unique_ptr<ImageWidget> create(const std::string& picture);
    const char* typeName() const override { return "image"; }
};

}  // namespace engine
