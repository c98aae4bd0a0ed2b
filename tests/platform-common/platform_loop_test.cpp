// platform_loop_test.cpp: the loops' shared parts: finger ids (kept while a finger touches,
// never shared by two fingers, numbered afresh once every finger has lifted) and one
// iteration's frame (dt clamped for the host and the engine alike, no drawing and false once
// the game ends in the frame).
#include "platforms/common/platform_loop.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/director.h"
#include "engine/engine.h"
#include "engine/layer.h"
#include "engine/platform.h"

namespace {

using platform_common::FingerIds;

TEST(FingerIds, EachFingerKeepsItsOwnIdWhileItTouches) {
    FingerIds ids(1000);
    EXPECT_EQ(ids.idFor(77, true), 1000);
    EXPECT_EQ(ids.idFor(-5, true), 1001);
    EXPECT_EQ(ids.idFor(77, false), 1000);  // a move of the first finger
    EXPECT_EQ(ids.idFor(77, true), 1000);   // a repeated down is the same touch
    EXPECT_EQ(ids.idFor(-5, false), 1001);
}

TEST(FingerIds, AnUnknownFingerMovingOrLiftingHasNoId) {
    FingerIds ids(1);
    EXPECT_EQ(ids.idFor(3, false), -1);
    EXPECT_EQ(ids.idFor(3, true), 1);  // the failed look-up used no id
}

TEST(FingerIds, AnIdIsNotReusedWhileAnotherFingerStillTouches) {
    FingerIds ids(1);
    ASSERT_EQ(ids.idFor(10, true), 1);
    ASSERT_EQ(ids.idFor(11, true), 2);
    ids.release(10);
    EXPECT_EQ(ids.idFor(10, false), -1);
    EXPECT_EQ(ids.idFor(12, true), 3);  // not 1: the engine may still route touch 1
    EXPECT_EQ(ids.idFor(11, false), 2);
}

TEST(FingerIds, NumberingStartsAgainOnceEveryFingerHasLifted) {
    FingerIds ids(1);
    ids.idFor(10, true);
    ids.idFor(11, true);
    ids.release(11);
    ids.release(10);
    EXPECT_EQ(ids.idFor(11, true), 1);
    ids.release(99);  // a finger never seen: nothing else changes
    EXPECT_EQ(ids.idFor(12, true), 2);
}

/// Records its update's dt; ends the game in its update when told to.
class Recorder : public engine::Node {
  public:
    void update(float dt) override {
        dts.push_back(dt);
        if (endNow) engine::Engine::current().director().end();
    }
    std::vector<float> dts;
    bool endNow = false;
};

std::vector<double> g_hostDts;
void recordHost(double dt) {
    g_hostDts.push_back(dt);
}

class FrameAndDraw : public testing::Test {
  protected:
    FrameAndDraw() {
        g_hostDts.clear();
        engine_ = std::make_unique<engine::Engine>(platform_, engine::EngineConfig{{}, 1u});
        auto scene = engine::Scene::create();
        auto recorder = std::make_unique<Recorder>();
        recorder_ = recorder.get();
        scene->addChild(std::move(recorder));
        engine_->director().runWithScene(std::move(scene));
        recorder_->scheduleUpdate();
        engine_->frame(0);  // the scene enters
        recorder_->dts.clear();
    }
    engine::NullPlatform platform_;
    std::unique_ptr<engine::Engine> engine_;
    Recorder* recorder_ = nullptr;
};

TEST_F(FrameAndDraw, TheHostAndTheEngineGetTheSameClampedTime) {
    EXPECT_TRUE(platform_common::frameAndDraw(*engine_, 1.0 / 60, 0.25, recordHost));
    EXPECT_TRUE(platform_common::frameAndDraw(*engine_, 7.5, 0.25, recordHost));   // a stall
    EXPECT_TRUE(platform_common::frameAndDraw(*engine_, -0.1, 0.25, recordHost));  // clock skew
    EXPECT_EQ(g_hostDts, (std::vector<double>{1.0 / 60, 0.25, 0.0}));
    ASSERT_EQ(recorder_->dts.size(), 3u);
    EXPECT_FLOAT_EQ(recorder_->dts[0], 1.0f / 60);
    EXPECT_FLOAT_EQ(recorder_->dts[1], 0.25f);
    EXPECT_FLOAT_EQ(recorder_->dts[2], 0.0f);
}

TEST_F(FrameAndDraw, AGameThatEndsInTheFrameIsReportedOver) {
    recorder_->endNow = true;
    EXPECT_FALSE(platform_common::frameAndDraw(*engine_, 0.02, 0.25, recordHost));
    EXPECT_TRUE(engine_->director().hasEnded());
    EXPECT_EQ(g_hostDts.size(), 1u);  // the host had its update all the same
}

}  // namespace
