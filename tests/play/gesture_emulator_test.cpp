// gesture_emulator_test.cpp: the desktop's mouse gestures reach the pan-zoom layer as real
// touches through the engine's event dispatcher: a drag is one finger that pans, the wheel is
// a two-finger pinch about the cursor, Ctrl+drag mirrors a second finger about the press
// point. The window is as large as the design area (one pixel per design unit, y down).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/director.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/layer.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "platforms/desktop/gesture_emulator.h"
#include "ui/pan_zoom_layer.h"

using desktop::GestureEmulator;
using engine::Vec2;

namespace {

constexpr float kW = 1024, kH = 768;

/// Hands the emulator's touches to the engine, as the desktop loop does.
class EngineSink : public desktop::TouchSink {
  public:
    explicit EngineSink(engine::Engine& e) : engine_(e) {}
    void touchDown(int id, Vec2 px) override { engine_.events().touchDown(id, px); }
    void touchMove(int id, Vec2 px) override { engine_.events().touchMove(id, px); }
    void touchUp(int id, Vec2 px) override { engine_.events().touchUp(id, px); }

  private:
    engine::Engine& engine_;
};

class GestureEmulatorTest : public ::testing::Test {
  protected:
    GestureEmulatorTest() : engine_(platform_, engine::EngineConfig{{}, 1u}), sink_(engine_) {
        engine_.log().keepLines(1000);
        auto scene = engine::Scene::create();
        layer_ = scene->addChild(PanZoomLayer::create());
        layer_->setPosition(Vec2{0, 0});
        layer_->setContentSize({kW, kH});
        layer_->SetPanBoundsRect({-kW, -kH, kW, kH});
        layer_->SetMinScale(1.0f);
        layer_->SetMaxScale(4.0f);
        engine_.director().runWithScene(std::move(scene));
        engine_.frame(1.0 / 60);
    }

    /// Window pixels to design units.
    static Vec2 design(Vec2 px) { return {px.x, kH - px.y}; }
    /// The point of the layer's content under a window pixel.
    Vec2 contentUnder(Vec2 px) const { return layer_->convertToNodeSpace(design(px)); }
    int logged(const std::string& prefix) {
        const auto& lines = engine_.log().lines();
        return static_cast<int>(
            std::count_if(lines.begin(), lines.end(),
                          [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
    }

    engine::NullPlatform platform_;
    engine::Engine engine_;
    EngineSink sink_;
    GestureEmulator gestures_{sink_};
    PanZoomLayer* layer_ = nullptr;
};

TEST_F(GestureEmulatorTest, TheWheelPinchesAboutTheCursorWithTwoRealFingers) {
    const Vec2 cursor{600, 300};
    const Vec2 far{100, 700};
    const Vec2 before = contentUnder(cursor);
    const Vec2 farBefore = contentUnder(far);

    gestures_.wheel(cursor, 1);
    const float zoomedIn = layer_->scale();
    EXPECT_GT(zoomedIn, 1.2f) << "one notch up zooms in";
    EXPECT_GT(logged("setScale"), 0) << "the layer's two-finger pinch ran";
    EXPECT_EQ(layer_->heldTouchCount(), 0u) << "both fingers lifted";
    EXPECT_TRUE(engine_.events().activeTouches().empty());
    // The zoom is about the cursor: the content under it moves little (the layer keeps it
    // only roughly in place), the content under a far corner a lot.
    const float drift = contentUnder(cursor).distance(before);
    const float farDrift = contentUnder(far).distance(farBefore);
    EXPECT_GT(farDrift, 100);
    EXPECT_LT(drift, farDrift / 10);

    gestures_.wheel(cursor, -1);
    EXPECT_LT(layer_->scale(), zoomedIn) << "one notch down zooms out";
    // Many notches at once are clamped; the layer's own limits still hold.
    gestures_.wheel(cursor, 40);
    EXPECT_FLOAT_EQ(layer_->scale(), 4.0f);
}

TEST_F(GestureEmulatorTest, CtrlDragMirrorsASecondFingerAboutThePressPoint) {
    const Vec2 press{500, 400};
    gestures_.mouseDown(press, /*ctrl=*/true);
    gestures_.mouseMove(press + Vec2{3, 0});
    EXPECT_TRUE(engine_.events().activeTouches().empty())
        << "no fingers until the mouse has left the press point";

    gestures_.mouseMove(press + Vec2{20, 0});
    const engine::TouchList touches = engine_.events().activeTouches();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(layer_->heldTouchCount(), 2u);
    // The two fingers sit on either side of the press point.
    const Vec2 mid = (touches[0]->location + touches[1]->location) / 2;
    EXPECT_NEAR(mid.x, design(press).x, 1e-3);
    EXPECT_NEAR(mid.y, design(press).y, 1e-3);

    gestures_.mouseMove(press + Vec2{80, 0});  // 40 -> 160 apart
    EXPECT_GT(layer_->scale(), 2.0f);
    gestures_.mouseUp(press + Vec2{80, 0});
    EXPECT_TRUE(engine_.events().activeTouches().empty());
    EXPECT_FALSE(gestures_.dragging());

    // A Ctrl+click that never moves touches nothing.
    gestures_.mouseDown(press, true);
    gestures_.mouseUp(press);
    EXPECT_TRUE(engine_.events().activeTouches().empty());
}

TEST_F(GestureEmulatorTest, APlainDragIsOneFingerThatPansAndTheWheelWaitsForIt) {
    layer_->setScale(2.0f);
    layer_->setPosition(Vec2{-kW / 2, -kH / 2});
    const Vec2 start = layer_->position();

    gestures_.mouseDown({300, 300}, false);
    ASSERT_EQ(engine_.events().activeTouches().size(), 1u);
    gestures_.mouseMove({340, 320});  // 40 right, 20 down on the window: 20 down in design
    EXPECT_FLOAT_EQ(layer_->position().x, start.x + 40);
    EXPECT_FLOAT_EQ(layer_->position().y, start.y - 20);
    // The wheel during a drag adds no fingers.
    gestures_.wheel({340, 320}, 1);
    EXPECT_EQ(engine_.events().activeTouches().size(), 1u);
    EXPECT_FLOAT_EQ(layer_->scale(), 2.0f);
    gestures_.mouseUp({340, 320});
    EXPECT_TRUE(engine_.events().activeTouches().empty());
    EXPECT_EQ(layer_->heldTouchCount(), 0u);
}

}  // namespace
