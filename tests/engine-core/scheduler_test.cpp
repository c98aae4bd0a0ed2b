// scheduler_test.cpp: per-frame updates and timed calls: order within a frame, the game
// clock's tick at 1/120 s frames, delay 0 meaning the next frame, one call a frame with the
// remainder kept, replacement by key, repeat counts and removal with the node.
#include <cstdint>

#include "engine/action.h"
#include "engine/scheduler.h"
#include "engine_fixture.h"

namespace enginetest {
namespace {

// Steps the engine frame by frame with chosen frame lengths and compares which callbacks ran, in
// what order and in which frame. Callbacks hang on nodes of the fixture's scene and write into
// locals of the test through references, so no frame may be stepped once those locals are gone.
// Where a test keeps a frame counter, its loop sets it before stepping, and a callback records the
// number it finds.
class SchedulerTest : public EngineTest {};

// A little above 1/120, so 120 frames add up to 1.00000008 s and a 1 s timer is due at frame 120;
// a value just below would push the tick to frame 121.
constexpr double kGameFrame = 0.008333334;  // seconds: the game's frame interval

TEST_F(SchedulerTest, OneSecondClockTicksAtFrame120Then240) {
    engine::Node* n = addNode();
    std::vector<int> firedAt;
    std::vector<float> dts;
    int frame = 0;
    n->schedule(
        [&](float dt) {
            firedAt.push_back(frame);
            dts.push_back(dt);
        },
        1.0f, "clock");
    // Counts in the outer variable, which the callback holds by reference; a loop variable of its
    // own would leave firedAt full of zeros.
    for (frame = 1; frame <= 360; ++frame) engine().frame(kGameFrame);
    ASSERT_EQ(firedAt, (std::vector<int>{120, 240, 360}));
    EXPECT_NEAR(dts[0], 1.00000008, 1e-6);
    EXPECT_NEAR(engine().time(), 360 * kGameFrame, 1e-9);
}

TEST_F(SchedulerTest, UpdatesRunBeforeTimersEachInTheOrderScheduled) {
    std::vector<std::string> log;
    auto* a = scene_->addChild(std::make_unique<UpdateCounter>(&log, "updateA"));
    auto* b = scene_->addChild(std::make_unique<UpdateCounter>(&log, "updateB"));
    // Timers go in before the updates, and b before a although a was added first, so neither tree
    // order nor plain call order can give the expected log.
    b->schedule([&](float) { log.push_back("timerB"); }, 0.1f, "t");
    a->schedule([&](float) { log.push_back("timerA"); }, 0.1f, "t");
    b->scheduleUpdate();
    a->scheduleUpdate();
    engine().frame(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"updateB", "updateA", "timerB", "timerA"}));
    EXPECT_FLOAT_EQ(a->lastDt, 0.1f);
}

TEST_F(SchedulerTest, DelayZeroRunsInTheNextFrameWhereverItWasScheduled) {
    engine::Node* n = addNode();
    int frame = 0;
    int outside = 0, fromTimer = 0, fromAction = 0, fromUpdate = 0;
    n->scheduleOnce([&](float) { outside = frame; }, 0.0f, "outside");
    // outer runs in frame 1 and schedules inner from within the timer pass; inner has to wait for
    // frame 2 even though its delay is 0.
    n->scheduleOnce(
        [&](float) { n->scheduleOnce([&](float) { fromTimer = frame; }, 0.0f, "inner"); }, 0.0f,
        "outer");
    n->runAction(engine::act::call(
        [&] { n->scheduleOnce([&](float) { fromAction = frame; }, 0.0f, "byAction"); }));
    struct Updater : engine::Node {
        std::function<void()> fn;
        void update(float) override {
            if (fn) fn();
            // Cleared after the call so that the update schedules once; otherwise each frame would
            // schedule again and fromUpdate would move past 2.
            fn = nullptr;
        }
    };
    auto* u = scene_->addChild(std::make_unique<Updater>());
    u->fn = [&] { u->scheduleOnce([&](float) { fromUpdate = frame; }, 0.0f, "byUpdate"); };
    u->scheduleUpdate();
    for (frame = 1; frame <= 4; ++frame) engine().frame(kGameFrame);
    EXPECT_EQ(outside, 1);
    EXPECT_EQ(fromTimer, 2);
    EXPECT_EQ(fromAction, 2);
    EXPECT_EQ(fromUpdate, 2);
    EXPECT_FALSE(n->isScheduled("outside"));
}

TEST_F(SchedulerTest, AtMostOneCallAFrameWithTheRemainderKept) {
    engine::Node* n = addNode();
    int calls = 0;
    n->schedule([&](float) { ++calls; }, 0.1f, "k");
    engine().frame(0.35);  // three intervals in one frame: one call
    EXPECT_EQ(calls, 1);
    engine().frame(0.0);  // 0.25 s still owed
    engine().frame(0.0);
    // The two empty frames pay one call each: 0.25 s owed becomes 0.15 s, then 0.05 s.
    EXPECT_EQ(calls, 3);
    engine().frame(0.0);  // 0.05 s left: not due
    EXPECT_EQ(calls, 3);
    engine().frame(0.05);
    EXPECT_EQ(calls, 4);
}

TEST_F(SchedulerTest, OnceWithDelayAndFiniteRepeats) {
    engine::Scheduler& s = engine().scheduler();
    engine::Node* n = addNode();
    std::vector<int> at;
    int frame = 0;
    // First call after the 0.3 s delay, then every 0.1 s, twice more.
    s.schedule(
        n, "r", [&](float) { at.push_back(frame); }, 0.1, 2, 0.3);
    for (frame = 1; frame <= 10; ++frame) engine().frame(0.1);
    // 0.3 s is reached in frame 3; the repeat count of 2 adds frames 4 and 5, and the five frames
    // left would show a call too many.
    EXPECT_EQ(at, (std::vector<int>{3, 4, 5}));
    EXPECT_FALSE(s.isScheduled(n, "r"));
}

TEST_F(SchedulerTest, SameKeyReplacesAndUnscheduleStops) {
    engine::Node* n = addNode();
    int first = 0, second = 0, other = 0;
    n->schedule([&](float) { ++first; }, 0.1f, "k");
    n->schedule([&](float) { ++second; }, 0.1f, "k");
    n->schedule([&](float) { ++other; }, 0.1f, "other");
    frames(3, 0.1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 3);
    n->unschedule("k");
    EXPECT_FALSE(n->isScheduled("k"));
    EXPECT_TRUE(n->isScheduled("other"));
    frames(2, 0.1);
    EXPECT_EQ(second, 3);
    EXPECT_EQ(other, 5);
}

TEST_F(SchedulerTest, ACallbackMayUnscheduleOrReplaceItself) {
    engine::Node* n = addNode();
    int calls = 0, replacement = 0;
    n->schedule(
        [&](float) {
            // The second call replaces the very callback that is running. The new one starts
            // counting afresh, so it runs in frames 3, 4 and 5.
            if (++calls == 2) {
                n->schedule([&](float) { ++replacement; }, 0.1f, "self");
            }
        },
        0.1f, "self");
    frames(5, 0.1);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(replacement, 3);
}

TEST_F(SchedulerTest, EverythingOfANodeGoesWhenItLeavesOrDies) {
    auto* u = scene_->addChild(std::make_unique<UpdateCounter>());
    int calls = 0;
    u->scheduleUpdate();
    u->schedule([&](float) { ++calls; }, 0.0f, "k");
    engine().frame(0.1);
    EXPECT_EQ(u->updates, 1);
    EXPECT_EQ(calls, 1);
    engine::Scheduler& s = engine().scheduler();
    s.unscheduleAllFor(u);
    engine().frame(0.1);
    EXPECT_EQ(u->updates, 1);
    EXPECT_EQ(calls, 1);

    u->scheduleUpdate();
    u->removeFromParent();  // leaves the tree; destroyed after the frame
    // No values are compared here: an update left behind would be called on a destroyed node. u
    // must not be used from here on.
    engine().frame(0.1);
    engine().frame(0.1);
}

TEST_F(SchedulerTest, NothingRunsWhileTheFrameLoopIsStopped) {
    auto* u = scene_->addChild(std::make_unique<UpdateCounter>());
    u->scheduleUpdate();
    int calls = 0;
    u->schedule([&](float) { ++calls; }, 0.1f, "k");
    u->runAction(engine::act::moveBy(1.0f, {100, 0}));
    engine().director().stopAnimation();
    frames(10, 0.1);
    EXPECT_EQ(u->updates, 0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(u->position().x, 0);
    EXPECT_EQ(engine().time(), 0);
    engine().director().startAnimation();
    engine().frame(0.1);
    EXPECT_EQ(u->updates, 1);
    EXPECT_EQ(calls, 1);
    // 100 units over 1 s give 10 after one 0.1 s frame; the ten stopped frames are not caught up.
    EXPECT_FLOAT_EQ(u->position().x, 10);
}

}  // namespace
}  // namespace enginetest
