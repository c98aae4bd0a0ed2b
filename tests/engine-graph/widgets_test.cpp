// widgets_test.cpp: buttons and image widgets under real touch dispatch: taking a touch
// inside the content rect, Began/Moved/Ended/Cancelled, press zoom, visibility, enabled and
// touch-enabled gates, swallowing, and a scroll view with touch off taking no touches.
#include <vector>

#include "engine/director.h"
#include "engine/input.h"
#include "engine/layer.h"
#include "engine/scroll.h"
#include "engine/widgets.h"
#include "graph_fixture.h"

namespace {

using engine::TouchEventType;
using engine::Vec2;
using graphtest::GraphTest;

// Drives widgets with touches sent through the engine's event system, so hit testing, gates and
// swallowing are exercised together. SetUp writes the 100 x 50 button picture and puts a scene on
// stage, and the tests add their widgets to it. A listener records the events a widget reports,
// and the tests compare that record with the expected sequence. Touches are given in design points
// with y up and turned into window pixels with y down before dispatch. The scroll view tests watch
// the position of the inner container instead.
class WidgetTest : public GraphTest {
  protected:
    void SetUp() override {
        GraphTest::SetUp();
        // Must exist before a widget is created from it. Its size gives the hit area: a button
        // centred at (300, 300) spans x 250..350 and y 275..325.
        writePicture("btn.png", 100, 50, {200, 200, 200, 255});
        auto scene = engine::Scene::create();
        scene_ = scene.get();
        engine_->director().runWithScene(std::move(scene));
        engine_->frame(1.0 / 60);
    }
    // A button centred at p recording its events.
    engine::Button* addButton(Vec2 p, std::vector<TouchEventType>& events,
                              engine::Node* parent = nullptr) {
        auto* b = (parent ? parent : scene_)->addChild(engine::Button::create("btn.png"));
        b->setPosition(p);
        // The list is captured by reference, so it must outlive any touch the button can still
        // receive.
        b->addTouchEventListener([&events, b](engine::Node* sender, TouchEventType t) {
            EXPECT_EQ(sender, b);
            events.push_back(t);
        });
        return b;
    }
    // Design point -> window pixels (the window is 1024 x 768, like the design).
    static Vec2 px(Vec2 design) { return {design.x, 768 - design.y}; }
    // The move is sent even when both points are equal, so a tap that is taken gives three events:
    // Began, Moved, and Ended or Cancelled.
    void tap(Vec2 down, Vec2 up) {
        engine_->events().touchDown(1, px(down));
        engine_->events().touchMove(1, px(up));
        engine_->events().touchUp(1, px(up));
    }
    engine::Scene* scene_ = nullptr;
};

TEST_F(WidgetTest, TapInsideReportsBeganMovedEndedAndZoomsWhilePressed) {
    std::vector<TouchEventType> ev;
    auto* b = addButton({300, 300}, ev);
    // A rest scale other than 1 shows that the zoom is added, not multiplied: 0.5 + 0.1 = 0.6,
    // where a factor of 1.1 would give 0.55.
    b->setScale(0.5f);
    EXPECT_FLOAT_EQ(b->zoomScale(), 0.1f);
    // At half scale the button covers only x 275..325 and y 287.5..312.5, and this point still
    // lies inside.
    engine_->events().touchDown(1, px({310, 305}));
    EXPECT_FLOAT_EQ(b->scaleX(), 0.6f) << "rest scale + zoom while pressed";
    engine_->events().touchMove(1, px({312, 305}));
    engine_->events().touchUp(1, px({312, 305}));
    EXPECT_FLOAT_EQ(b->scaleX(), 0.5f) << "restored on release";
    EXPECT_EQ(ev, (std::vector<TouchEventType>{TouchEventType::Began, TouchEventType::Moved,
                                               TouchEventType::Ended}));
    EXPECT_STREQ(b->typeName(), "button");
}

TEST_F(WidgetTest, LiftingOutsideCancelsAndTouchesOutsideAreNotTaken) {
    std::vector<TouchEventType> ev;
    auto* b = addButton({300, 300}, ev);
    b->setZoomScale(0);
    // The place of release decides the last event: outside the button it is Cancelled, although
    // the touch began inside.
    tap({300, 300}, {600, 600});
    EXPECT_EQ(ev, (std::vector<TouchEventType>{TouchEventType::Began, TouchEventType::Moved,
                                               TouchEventType::Cancelled}));
    EXPECT_FLOAT_EQ(b->scaleX(), 1.0f) << "zoom 0 never changes the scale";
    ev.clear();
    // The touch starts one point beyond the edge and then slides in. Ownership is settled on touch
    // down, so nothing is reported.
    tap({351, 300}, {300, 300});  // the button spans x 250..350
    EXPECT_TRUE(ev.empty());
    // One point either side of the upper edge at y = 325, given in design points without
    // conversion to pixels.
    EXPECT_TRUE(b->hitTest({349, 324}));
    EXPECT_FALSE(b->hitTest({349, 326}));
}

TEST_F(WidgetTest, HiddenDisabledOrTouchDisabledWidgetsTakeNoTouch) {
    // Each gate gets both the button and its holder, so the same loop covers a widget's own state
    // and that of an ancestor.
    struct Case {
        const char* name;
        void (*apply)(engine::Button*, engine::Node* holder);
    };
    const Case cases[] = {
        {"invisible", [](engine::Button* b, engine::Node*) { b->setVisible(false); }},
        {"invisible ancestor", [](engine::Button*, engine::Node* h) { h->setVisible(false); }},
        {"disabled", [](engine::Button* b, engine::Node*) { b->setEnabled(false); }},
        {"touch disabled", [](engine::Button* b, engine::Node*) { b->setTouchEnabled(false); }},
        // A popup waiting at scale 0 holds its buttons: they cover no point at all.
        {"scaled to nothing", [](engine::Button* b, engine::Node*) { b->setScale(0); }},
        {"ancestor scaled to nothing", [](engine::Button*, engine::Node* h) { h->setScale(0); }},
    };
    for (const Case& c : cases) {
        std::vector<TouchEventType> ev;
        auto* holder = scene_->addChild(engine::Node::create());
        auto* b = addButton({300, 300}, ev, holder);
        c.apply(b, holder);
        tap({300, 300}, {300, 300});
        EXPECT_TRUE(ev.empty()) << c.name;
        // Takes the button away before the next round and before its event list goes out of scope.
        // The frame after it completes the destruction.
        holder->removeFromParent();
        engine_->frame(1.0 / 60);
    }
    std::vector<TouchEventType> ev;
    auto* img = scene_->addChild(engine::ImageWidget::create("btn.png"));
    img->setPosition(300, 300);
    img->addTouchEventListener([&ev](engine::Node*, TouchEventType t) { ev.push_back(t); });
    // Unlike the buttons above, which react without being switched on, an image widget has to be
    // given touch explicitly.
    EXPECT_FALSE(img->isTouchEnabled());
    tap({300, 300}, {300, 300});
    EXPECT_TRUE(ev.empty()) << "image widgets start with touch off";
    img->setTouchEnabled(true);
    tap({300, 300}, {300, 300});
    // Began, Moved and Ended, from the same tap that reported nothing before touch was turned on.
    EXPECT_EQ(ev.size(), 3u);
}

TEST_F(WidgetTest, SwallowingKeepsTheTouchFromWidgetsBelowUnlessTurnedOff) {
    std::vector<TouchEventType> below, above;
    addButton({300, 300}, below);
    auto* top = addButton({300, 300}, above);  // added later: drawn on top
    // Both buttons cover the point, and the upper one is asked first. It swallows by default, so
    // the lower one sees nothing.
    tap({300, 300}, {300, 300});
    EXPECT_EQ(above.size(), 3u);
    EXPECT_TRUE(below.empty());
    above.clear();
    // The upper button still takes the touch but no longer ends its journey, so one tap now gives
    // three events to both.
    top->setSwallowTouches(false);
    EXPECT_FALSE(top->swallowsTouches());
    tap({300, 300}, {300, 300});
    EXPECT_EQ(above.size(), 3u);
    EXPECT_EQ(below.size(), 3u);
}

TEST_F(WidgetTest, ACallbackMayRemoveItsOwnButton) {
    std::vector<TouchEventType> ev;
    auto* b = addButton({300, 300}, ev);
    b->addTouchEventListener([](engine::Node* sender, TouchEventType t) {
        // The button leaves the tree while its own touch is being dispatched. It must stay alive
        // until that dispatch has returned.
        if (t == TouchEventType::Ended) sender->removeFromParent();
    });
    tap({300, 300}, {300, 300});
    EXPECT_EQ(scene_->childCount(), 0u);
    // The removed button is destroyed here, after the touch is over. Reaching the end of the test
    // without a crash is part of what is checked.
    engine_->frame(1.0 / 60);
}

TEST_F(WidgetTest, ScrollViewWithTouchOffTakesNoTouches) {
    auto view = engine::ScrollView::create();
    view->setViewSize({1024, 768});
    view->setTouchEnabled(false);
    auto* v = scene_->addChild(std::move(view), 5);  // on top of everything
    int seen = 0;
    engine::TouchListener l;
    // Returning true claims the touch. The counter then tells whether it got past the view to the
    // scene below.
    l.onBegan = [&seen](engine::Touch&) {
        ++seen;
        return true;
    };
    l.swallow = true;
    // Bound to the scene, which lies beneath the view: had the view taken and swallowed the touch,
    // seen would stay 0.
    engine_->events().addTouchListener(scene_, l);
    tap({500, 300}, {520, 320});
    EXPECT_EQ(seen, 1);
    // The tap moved by (20, 20), so a view that had followed it would have shifted its container.
    EXPECT_EQ(v->innerContainer()->position(), (Vec2{0, 0}));
}

TEST_F(WidgetTest, ScrollViewWithTouchOnDragsItsInnerContainerWithinBounds) {
    auto view = engine::ScrollView::create();
    view->setViewSize({400, 300});
    // The content is 600 taller than the view, so the container's y runs from 300 - 900 = -600,
    // showing the top, to 0, showing the bottom.
    view->setInnerContainerSize({400, 900});
    view->setPosition(100, 100);
    view->setDirection(engine::ScrollView::Direction::Vertical);
    view->setTouchEnabled(true);
    auto* v = scene_->addChild(std::move(view));
    const float top = v->innerContainer()->position().y;
    EXPECT_FLOAT_EQ(top, -600);
    // Inside the view, which covers x 100..500 and y 100..400.
    engine_->events().touchDown(1, px({300, 200}));
    // The container follows the finger: -600 + 150 = -450. Its x stays 0 because the direction is
    // vertical.
    engine_->events().touchMove(1, px({310, 350}));  // up by 150, sideways ignored
    EXPECT_EQ(v->innerContainer()->position(), (Vec2{0, -450}));
    engine_->events().touchMove(1, px({310, 2000}));  // far past the end: clamped
    EXPECT_EQ(v->innerContainer()->position(), (Vec2{0, 0}));
    engine_->events().touchUp(1, px({310, 2000}));
    engine_->events().touchDown(2, px({50, 50}));  // outside the view: not taken
    // A downward drag of 40 would bring the container to -40, well within its range, so an
    // unchanged 0 means the touch was not taken and not merely clamped.
    engine_->events().touchMove(2, px({50, 10}));
    engine_->events().touchUp(2, px({50, 10}));
    EXPECT_EQ(v->innerContainer()->position(), (Vec2{0, 0}));
}

}  // namespace
