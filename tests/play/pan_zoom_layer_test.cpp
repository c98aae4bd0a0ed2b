// pan_zoom_layer_test.cpp: the pan-zoom layer's clamping, scale limits, pan, pinch, glide and
// the touch rules (three fingers, lifting a finger, holding), driven through the engine's
// event dispatcher with a window as large as the design area (one pixel per design unit).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/layer.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/store.h"
#include "ui/pan_zoom_layer.h"

using engine::Rect;
using engine::Vec2;

namespace {

constexpr float kCw = 1024, kCh = 768;

class PanZoomLayerTest : public ::testing::Test {
  protected:
    PanZoomLayerTest() : engine_(platform_, engine::EngineConfig{{}, 1u}) {
        engine_.log().keepLines(1000);
        auto scene = engine::Scene::create();
        auto layer = PanZoomLayer::create();
        layer_ = scene->addChild(std::move(layer));
        layer_->setPosition(Vec2{0, 0});
        layer_->setContentSize({kCw, kCh});
        layer_->SetPanBoundsRect(Rect(-kCw, -kCh, kCw, kCh));
        layer_->SetMinScale(1.0f);
        layer_->SetMaxScale(2.0f);
        engine_.director().runWithScene(std::move(scene));
        engine_.frame(1.0 / 60);
    }

    // Design units (y up) to window pixels (y down) on the 1024 x 768 window.
    static Vec2 px(Vec2 design) { return {design.x, kCh - design.y}; }
    void down(int id, Vec2 p) { engine_.events().touchDown(id, px(p)); }
    void move(int id, Vec2 p) { engine_.events().touchMove(id, px(p)); }
    void up(int id, Vec2 p) { engine_.events().touchUp(id, px(p)); }
    /// Zoomed in to 2.0 and centred, so the layer can move every way.
    void zoomInCentred() {
        layer_->setScale(2.0f);
        layer_->setPosition(Vec2{-kCw / 2, -kCh / 2});
    }

    engine::NullPlatform platform_;
    engine::Engine engine_;
    PanZoomLayer* layer_ = nullptr;
};

void expectNear(Vec2 got, Vec2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3) << "x";
    EXPECT_NEAR(got.y, want.y, 1e-3) << "y";
}

TEST_F(PanZoomLayerTest, PositionIsClampedSoThePictureCoversItsWindow) {
    struct Case {
        const char* name;
        float scale;
        Vec2 asked, expected;
    };
    const Case cases[] = {
        {"origin at scale 1 stays", 1.0f, {0, 0}, {0, 0}},
        {"any offset at scale 1 is pulled back", 1.0f, {40, -30}, {0, 0}},
        {"far corner at scale 2 is allowed", 2.0f, {-kCw, -kCh}, {-kCw, -kCh}},
        {"too far left at scale 2", 2.0f, {-2 * kCw, 0}, {-kCw, 0}},
        {"too far right and up at scale 2", 2.0f, {300, 200}, {0, 0}},
        {"inside at scale 1.5", 1.5f, {-100, -50}, {-100, -50}},
        {"too far down at scale 1.5", 1.5f, {-100, -kCh}, {-100, -kCh / 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        layer_->setScale(c.scale);
        layer_->setPosition(c.asked);
        expectNear(layer_->position(), c.expected);
    }
}

TEST_F(PanZoomLayerTest, ScaleIsClampedMinimumFirstAndPositionFollows) {
    layer_->setScale(0.5f);
    EXPECT_FLOAT_EQ(layer_->scale(), 1.0f);
    layer_->setScale(3.0f);
    EXPECT_FLOAT_EQ(layer_->scale(), 2.0f);

    // A position allowed at 2.0 is pulled back in at once when zooming out.
    layer_->setPosition(Vec2{-kCw, -kCh});
    layer_->setScale(1.0f);
    expectNear(layer_->position(), {0, 0});

    // When the minimum exceeds the maximum, the maximum wins.
    layer_->SetMinScale(3.0f);
    layer_->setScale(1.0f);
    EXPECT_FLOAT_EQ(layer_->scale(), 2.0f);
    // The limits themselves never change the scale.
    layer_->SetMaxScale(1.5f);
    EXPECT_FLOAT_EQ(layer_->scale(), 2.0f);
}

TEST_F(PanZoomLayerTest, PanBoundsSetTheMinimumScaleUntilChanged) {
    layer_->SetPanBoundsRect(Rect(-1360, -768, 1360, 768));
    EXPECT_NEAR(layer_->GetMinScale(), 1360.0f / 1024.0f, 1e-6);
    EXPECT_FLOAT_EQ(layer_->scale(), 1.0f) << "storing bounds does not rescale";
    layer_->SetMinScale(1.0f);
    EXPECT_FLOAT_EQ(layer_->GetMinScale(), 1.0f);

    // Taller than wide relative to the visible area: the height decides.
    layer_->SetPanBoundsRect(Rect(0, 0, 512, 1536));
    EXPECT_FLOAT_EQ(layer_->GetMinScale(), 2.0f);
}

TEST(PanZoomLayerFree, ZeroBoundsLeaveTheLayerFreeAndDefaultsHold) {
    engine::NullPlatform platform;
    engine::Engine e(platform, engine::EngineConfig{{}, 1u});
    auto layer = PanZoomLayer::create();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->fillColor(), (engine::Color4{255, 0, 0, 0}));
    EXPECT_EQ(layer->anchorPoint(), (Vec2{0, 0}));
    EXPECT_FLOAT_EQ(layer->GetMinScale(), 0.1f);
    EXPECT_FLOAT_EQ(layer->GetMaxScale(), 8.0f);
    EXPECT_EQ(layer->contentSize(), (engine::Size{1024, 768}));
    layer->setPosition(Vec2{5000, -5000});
    expectNear(layer->position(), {5000, -5000});
    layer->setScale(0.05f);
    EXPECT_FLOAT_EQ(layer->scale(), 0.1f);
}

TEST_F(PanZoomLayerTest, OneFingerPansByItsMovementWithinBounds) {
    zoomInCentred();
    down(1, {500, 400});
    move(1, {530, 380});
    expectNear(layer_->position(), {-kCw / 2 + 30, -kCh / 2 - 20});
    move(1, {2000, 380});  // far past the right edge
    expectNear(layer_->position(), {0, -kCh / 2 - 20});
    up(1, {2000, 380});
    EXPECT_EQ(layer_->heldTouchCount(), 0u);
}

TEST_F(PanZoomLayerTest, PinchScalesByTheFingersDistanceAndLogsFiveLines) {
    down(1, {400, 384});
    down(2, {600, 384});
    const size_t before = engine_.log().lines().size();
    move(2, {700, 384});  // 200 apart -> 300 apart
    EXPECT_NEAR(layer_->scale(), 1.5f, 1e-5);

    const std::vector<std::string>& lines = engine_.log().lines();
    ASSERT_EQ(lines.size() - before, 5u);
    const char* prefixes[] = {"touch1 ", "touch2 ", "curPosLayer ", "prevPosLayer ", "setScale "};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(lines[before + i].rfind(prefixes[i], 0), 0u) << lines[before + i];
    }
    EXPECT_EQ(lines[before + 1], "touch2 700.000000");
    EXPECT_EQ(lines[before + 4], "setScale 1.500000");

    // Wider than the maximum: the logged value is the one asked for, the scale is clamped.
    // The second finger's previous position is its last one (600): 200 -> 700 apart.
    move(1, {0, 384});
    EXPECT_FLOAT_EQ(layer_->scale(), 2.0f);
    EXPECT_EQ(engine_.log().lines().back(), "setScale 5.250000");
    // The scaled picture still covers the window.
    EXPECT_LE(layer_->position().x, 0.0f);
    EXPECT_GE(layer_->position().x, kCw - 2 * kCw - 1e-3f);
}

TEST_F(PanZoomLayerTest, PinchShiftsByTheMidpointAtTheNewScaleThenPansWithIt) {
    layer_->setScale(1.5f);
    layer_->setPosition(Vec2{-256, -192});
    down(1, {462, 384});
    down(2, {562, 384});
    // 100 apart -> 150 apart: wanted 2.25, clamped to 2.0. The midpoint moves 512 -> 537.
    move(2, {612, 384});
    EXPECT_FLOAT_EQ(layer_->scale(), 2.0f);
    // p = the midpoint in the layer at the new scale = ((537 + 256) / 2, (384 + 192) / 2);
    // position - p * (2.0 - 1.5), then + (537 - 512, 0).
    expectNear(layer_->position(), {-256 - 396.5f * 0.5f + 25, -192 - 288 * 0.5f});
}

TEST_F(PanZoomLayerTest, EachFingerKeepsItsOwnPreviousPosition) {
    down(1, {400, 384});
    down(2, {500, 384});
    move(2, {550, 384});  // 100 -> 150: 1.5
    EXPECT_NEAR(layer_->scale(), 1.5f, 1e-5);
    // The second finger's previous position is still 500 when the first one moves.
    move(1, {350, 384});  // prev distance 100, present 200: 1.5 * 2 = 3.0, clamped
    EXPECT_EQ(engine_.log().lines().back(), "setScale 3.000000");
    EXPECT_FLOAT_EQ(layer_->scale(), 2.0f);
}

TEST_F(PanZoomLayerTest, CoincidingPreviousPositionsGiveTheMaximumScale) {
    // The first move of the second finger reports previous == present for the first one;
    // put both fingers down at one point, then spread: distance(prev) is 0.
    down(1, {500, 384});
    down(2, {500, 384});
    move(2, {600, 384});
    EXPECT_FLOAT_EQ(layer_->scale(), 2.0f);
    EXPECT_EQ(engine_.log().lines().back(), "setScale inf");
}

TEST_F(PanZoomLayerTest, TwoFingersOnOnePointThatDoNotMoveChangeNothing) {
    // Both distances are 0: the step has no ratio. The view keeps its scale and position,
    // and the next real pinch works from there.
    layer_->setScale(1.5f);
    layer_->setPosition(Vec2{-256, -192});
    down(1, {500, 384});
    down(2, {500, 384});
    move(2, {500, 384});
    move(1, {500, 384});
    EXPECT_FLOAT_EQ(layer_->scale(), 1.5f);
    expectNear(layer_->position(), {-256, -192});
    for (const std::string& line : engine_.log().lines()) {
        EXPECT_EQ(line.find("nan"), std::string::npos) << line;
    }
    // Spreading from the one point: an infinite ratio, the maximum scale, a finite position.
    move(2, {600, 384});
    EXPECT_FLOAT_EQ(layer_->scale(), 2.0f);
    EXPECT_TRUE(std::isfinite(layer_->position().x) && std::isfinite(layer_->position().y));
}

TEST_F(PanZoomLayerTest, AThirdFingerDropsEverythingUntilFingersAreLiftedAndPutDown) {
    zoomInCentred();
    const Vec2 start = layer_->position();
    down(1, {300, 300});
    down(2, {500, 300});
    down(3, {700, 300});
    move(1, {350, 300});
    move(2, {560, 330});
    move(3, {760, 330});
    expectNear(layer_->position(), start);
    EXPECT_FLOAT_EQ(layer_->scale(), 2.0f);
    EXPECT_EQ(layer_->heldTouchCount(), 0u);

    // Fingers still down move nothing; a new touch after lifting them pans again.
    up(1, {350, 300});
    up(2, {560, 330});
    up(3, {760, 330});
    down(4, {400, 400});
    move(4, {420, 400});
    expectNear(layer_->position(), start + Vec2{20, 0});
}

TEST_F(PanZoomLayerTest, LiftingOneFingerOfAPinchStopsTheOtherFromPanning) {
    zoomInCentred();
    down(1, {400, 384});
    down(2, {600, 384});
    up(1, {400, 384});
    const Vec2 before = layer_->position();
    move(2, {650, 300});
    move(2, {700, 250});
    expectNear(layer_->position(), before);
    EXPECT_EQ(layer_->heldTouchCount(), 0u);
}

TEST_F(PanZoomLayerTest, HoldingIgnoresTouchesAndKeepsAnEndedTouchListed) {
    zoomInCentred();
    down(1, {400, 384});
    layer_->Holding();
    const Vec2 before = layer_->position();
    move(1, {450, 384});
    down(2, {600, 384});
    up(1, {450, 384});
    expectNear(layer_->position(), before);
    EXPECT_EQ(layer_->heldTouchCount(), 1u) << "the touch that ended while held stays listed";

    layer_->UnHolding();
    down(3, {500, 500});
    EXPECT_EQ(layer_->heldTouchCount(), 2u);
}

class PanZoomGlideTest : public PanZoomLayerTest {
  protected:
    /// A quick flick to the right: three moves of 20 units inside one frame, then release.
    void flickRight() {
        zoomInCentred();
        down(1, {400, 384});
        engine_.frame(1.0 / 60);
        move(1, {420, 384});
        move(1, {440, 384});
        move(1, {460, 384});
        up(1, {460, 384});
    }
};

TEST_F(PanZoomGlideTest, AFlickGlidesOnAndSlowsDownAt60Fps) {
    flickRight();
    const float released = layer_->position().x;
    EXPECT_NEAR(released, -kCw / 2 + 60, 1e-3);
    EXPECT_GT(layer_->glideFactor(), 0.0);

    std::vector<float> steps;
    float last = released;
    for (int i = 0; i < 400 && layer_->glideFactor() > 0; ++i) {
        engine_.frame(1.0 / 60);
        steps.push_back(layer_->position().x - last);
        last = layer_->position().x;
    }
    ASSERT_GE(steps.size(), 3u);
    EXPECT_GT(steps[0], 0.0f);
    for (size_t i = 1; i < steps.size(); ++i) EXPECT_LE(steps[i], steps[i - 1] + 1e-4f);
    EXPECT_GT(last, released + 20.0f) << "the glide carries the picture on";
    EXPECT_EQ(layer_->glideFactor(), 0.0) << "the glide comes to rest";
    EXPECT_LE(last, 0.0f) << "and stays inside the bounds";
}

TEST_F(PanZoomGlideTest, NoGlideAt30Fps) {
    flickRight();
    const Vec2 released = layer_->position();
    for (int i = 0; i < 60; ++i) engine_.frame(1.0 / 30);
    expectNear(layer_->position(), released);
}

TEST_F(PanZoomGlideTest, AFingerHeldStillDampsTheGlide) {
    zoomInCentred();
    down(1, {400, 384});
    move(1, {420, 384});
    move(1, {440, 384});
    const double flicked = layer_->glideFactor();
    ASSERT_GT(flicked, 0.0);
    engine_.frame(1.0 / 60);
    EXPECT_NEAR(layer_->glideFactor(), flicked * (1.0 / 60) * 40 * 0.95, 1e-6);
}

TEST_F(PanZoomLayerTest, LeavingTheSceneDropsHeldTouches) {
    down(1, {400, 384});
    ASSERT_EQ(layer_->heldTouchCount(), 1u);
    layer_->onExit();
    EXPECT_EQ(layer_->heldTouchCount(), 0u);
    layer_->onEnter();
}

}  // namespace
