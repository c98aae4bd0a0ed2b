// action_test.cpp: timed actions on nodes: progress and ends of every kind, sequences that
// span or share frames, repeat counts, easing curves, and the ActionManager's rules (start
// next tick, removal with the node, frozen while not running).
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "engine/action.h"
#include "engine_fixture.h"

namespace enginetest {
namespace {

using engine::Vec2;
namespace act = engine::act;
namespace ease = engine::ease;

// Adds nothing to EngineTest; it gives the plain tests a suite name of their own, apart from the
// parameterised SequenceFrames.
class ActionTest : public EngineTest {};

// --- sequences carry leftover time -----------------------------------------------------

struct SequenceCase {
    const char* name;
    // Fed unchanged to every engine frame of the case. The steps in the test end at 0.1 s and 0.2
    // s, so 0.03 s frames reach them in frame 4 (0.12 s) and frame 7 (0.21 s).
    double frame;  // seconds
    int frameOfA;  // 1-based frame in which A is called
    int frameOfB;
};

// WithParamInterface turns each SequenceCase into a test with its own fixture, so no actions carry
// over from one frame size to the next.
class SequenceFrames : public EngineTest, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(SequenceFrames, CallsHappenAtTheEndOfTheirStep) {
    const SequenceCase& c = GetParam();
    // The callbacks capture these by reference and copy the frame number when they fire. Zero
    // means "not called yet", which works because frames count from 1.
    int frame = 0, a = 0, b = 0;
    // Frame numbers can't show which call came first when one long frame reaches both, as with
    // 0.25 s, so the order is recorded separately.
    std::vector<char> order;
    addNode()->runAction(act::seq(act::delay(0.1f), act::call([&] {
                                      a = frame;
                                      order.push_back('A');
                                  }),
                                  act::delay(0.1f), act::call([&] {
                                      b = frame;
                                      order.push_back('B');
                                  })));
    // Stops once B has been called. The cap of 40 frames lies well past the latest expected one
    // (24), so a call that never comes gives a failed check instead of an endless loop.
    for (frame = 1; frame <= 40 && b == 0; ++frame) engine().frame(c.frame);
    EXPECT_EQ(a, c.frameOfA);
    EXPECT_EQ(b, c.frameOfB);
    EXPECT_EQ(order, (std::vector<char>{'A', 'B'}));
}

// In tenthSeconds, 0.1f widened to double is about 1.5e-9 more than the 0.1 s frame, yet A is
// expected in frame 1: a rounding error that small must not cost a whole frame.
INSTANTIATE_TEST_SUITE_P(FrameSizes, SequenceFrames,
                         ::testing::Values(SequenceCase{"oneFrameSpansAll", 0.25, 1, 1},
                                           SequenceCase{"twentiethSeconds", 0.05, 2, 4},
                                           SequenceCase{"tenthSeconds", 0.1, 1, 2},
                                           SequenceCase{"sixtiethSeconds", 1.0 / 60.0, 6, 12},
                                           SequenceCase{"gameClockStep", 0.008333334, 12, 24},
                                           SequenceCase{"thirtiethMs", 0.03, 4, 7},
                                           SequenceCase{"exactlyTwoSteps", 0.2, 1, 1}),
                         [](const ::testing::TestParamInfo<SequenceCase>& p) {
                             // GoogleTest makes this part of the test's name, so each case name
                             // must be unique and hold just letters, digits and underscores.
                             return std::string(p.param.name);
                         });

TEST_F(ActionTest, SequenceStepStartsFromWhereThePreviousEnded) {
    engine::Node* n = addNode();
    n->setPosition(10, 10);
    // moveBy has to read its start when its turn comes. Had it taken (10, 10) when the sequence
    // was launched, x would fall back to 10 instead of staying at 110.
    n->runAction(act::seq(act::moveTo(0.5f, {110, 10}), act::moveBy(0.5f, {0, 100})));
    engine().frame(0.75);  // the second step has run 0.25 of its 0.5 s
    EXPECT_FLOAT_EQ(n->position().x, 110);
    // The first step uses 0.5 s of the 0.75 s frame and hands on 0.25 s, half of the second step:
    // 10 + 100 / 2 = 60.
    EXPECT_FLOAT_EQ(n->position().y, 60);
    engine().frame(0.25);
    // End positions are compared exactly, while points on the way get FLOAT_EQ: a finished action
    // must land on its target without rounding residue.
    EXPECT_EQ(n->position(), Vec2(110, 110));
    EXPECT_EQ(n->runningActionCount(), 0);
}

// --- single actions: progress and exact ends ---------------------------------------------

TEST_F(ActionTest, IntervalProgressIsElapsedOverDurationClampedToOne) {
    engine::Node* n = addNode();
    n->runAction(act::moveBy(1.0f, {100, -40}));
    engine().frame(0.25);
    EXPECT_FLOAT_EQ(n->position().x, 25);
    EXPECT_FLOAT_EQ(n->position().y, -10);
    engine().frame(0.5);
    EXPECT_FLOAT_EQ(n->position().x, 75);
    engine().frame(5.0);  // far past the end: clamped
    EXPECT_EQ(n->position(), Vec2(100, -40));
    EXPECT_EQ(n->runningActionCount(), 0);
}

TEST_F(ActionTest, ZeroDurationCompletesInTheFirstFrame) {
    engine::Node* n = addNode();
    n->runAction(act::moveTo(0.0f, {7, 8}));
    n->runAction(act::scaleTo(0.0f, 3.0f));
    // Both actions are still pending here: even a zero-length action waits for a frame and does
    // not take effect inside runAction.
    EXPECT_EQ(n->runningActionCount(), 2);
    // Elapsed over duration would be 0 / 0 here, so a zero duration has to count as complete even
    // when the frame itself lasts no time.
    engine().frame(0.0);
    EXPECT_EQ(n->position(), Vec2(7, 8));
    EXPECT_EQ(n->scale(), 3.0f);
    EXPECT_EQ(n->runningActionCount(), 0);
}

TEST_F(ActionTest, ScaleFadeAndRotateReachTheirTargets) {
    engine::Node* n = addNode();
    n->setScale(2.0f, 4.0f);
    // Each axis moves from its own start: half way, 2 to 1 gives 1.5 and 4 to 1 gives 2.5.
    n->runAction(act::scaleTo(1.0f, 1.0f));  // uniform: both axes
    engine().frame(0.5);
    EXPECT_FLOAT_EQ(n->scaleX(), 1.5f);
    EXPECT_FLOAT_EQ(n->scaleY(), 2.5f);
    engine().frame(0.5);
    EXPECT_EQ(n->scaleX(), 1.0f);
    EXPECT_EQ(n->scaleY(), 1.0f);

    // Three actions on one node run side by side, each on its own property. Half way, the scale is
    // (0.75, 2): x from 1 to 0.5, y from 1 to 3.
    n->runAction(act::scaleTo(1.0f, 0.5f, 3.0f));
    n->runAction(act::rotateTo(1.0f, 90.0f));
    n->runAction(act::fadeTo(1.0f, 100));
    engine().frame(0.5);
    EXPECT_FLOAT_EQ(n->scaleX(), 0.75f);
    EXPECT_FLOAT_EQ(n->scaleY(), 2.0f);
    EXPECT_FLOAT_EQ(n->rotation(), 45.0f);
    EXPECT_EQ(n->opacity(), 178);  // 177.5, cut toward the start (255)
    engine().frame(0.5);
    EXPECT_EQ(n->scaleX(), 0.5f);
    EXPECT_EQ(n->scaleY(), 3.0f);
    EXPECT_EQ(n->rotation(), 90.0f);
    EXPECT_EQ(n->opacity(), 100);

    // Starts from the 90 degrees left by rotateTo, so it passes -90 half way and ends at -270. The
    // angle is not wrapped into 0..360.
    n->runAction(act::rotateBy(1.0f, -360.0f));
    n->runAction(act::fadeIn(0.5f));
    engine().frame(0.5);
    EXPECT_EQ(n->opacity(), 255);
    EXPECT_FLOAT_EQ(n->rotation(), -90.0f);
    // Begins while rotateBy is half done, and both end in the next frame: actions started at
    // different times keep separate clocks.
    n->runAction(act::fadeOut(0.5f));
    engine().frame(0.5);
    EXPECT_EQ(n->opacity(), 0);
    EXPECT_FLOAT_EQ(n->rotation(), -270.0f);
}

TEST_F(ActionTest, FadesReachTheirEndValueOnlyWhenTheyEnd) {
    // Screens read opacities as states (254 = paused, 255 = ready), so a fade holds the side
    // it started from until its last frame, up or down, and never rounds to the end early.
    struct Case {
        const char* name;
        uint8_t from, to;
        float seconds;
        double at;  // seconds after the start
        uint8_t expected;
    };
    const Case cases[] = {
        {"one step up, at a quarter", 254, 255, 0.5f, 0.125, 254},
        {"one step up, past half", 254, 255, 0.5f, 0.3, 254},
        {"one step up, a hair before the end", 254, 255, 0.5f, 0.4999, 254},
        {"one step up, at the end", 254, 255, 0.5f, 0.5, 255},
        {"a full fade in, just before the end", 0, 255, 0.25f, 0.2499, 254},
        {"a full fade in, half way", 0, 255, 0.25f, 0.125, 127},
        {"one step down, near the end", 1, 0, 1.0f, 0.9, 1},
        {"one step down, at the end", 1, 0, 1.0f, 1.0, 0},
        {"a full fade out, just before the end", 255, 0, 0.25f, 0.2499, 1},
        {"a full fade out, at the end", 255, 0, 0.25f, 0.25, 0},
        {"no change", 200, 200, 0.5f, 0.25, 200},
    };
    for (const Case& c : cases) {
        engine::Node* n = addNode();
        n->setOpacity(c.from);
        n->runAction(act::fadeTo(c.seconds, c.to));
        // The whole time is given in one frame, so the expected value depends on the elapsed time
        // alone and not on a run of rounded steps.
        engine().frame(c.at);
        // Widened to int because a uint8_t is a character type to streams, and a failure would
        // print a character instead of the number.
        EXPECT_EQ(int{n->opacity()}, int{c.expected}) << c.name;
    }
}

TEST_F(ActionTest, JumpHopsPeakMidHopAndLandWhereTheyShould) {
    engine::Node* n = addNode();
    n->setPosition(50, 20);
    // Two hops share the 1 s, 0.5 s each, so the first peaks at 0.25 s: 20 + 40 = 60.
    n->runAction(act::jumpBy(1.0f, {0, 0}, 40.0f, 2));
    engine().frame(0.25);  // the top of the first hop
    EXPECT_FLOAT_EQ(n->position().y, 60);
    engine().frame(0.25);  // between hops: on the ground
    // Compared with a tolerance because this point is computed on the curve; the landing below is
    // an end and must be exact.
    EXPECT_NEAR(n->position().y, 20, 1e-4);
    engine().frame(0.5);
    EXPECT_EQ(n->position(), Vec2(50, 20));

    n->runAction(act::jumpBy(0.5f, {100, -10}, 30.0f, 1));
    engine().frame(0.25);
    EXPECT_FLOAT_EQ(n->position().x, 100);
    // Height is the straight path plus the hop: half of the -10 travel has been covered while the
    // hop is at its full 30, giving 45.
    EXPECT_FLOAT_EQ(n->position().y, 20 - 5 + 30);
    engine().frame(0.25);
    EXPECT_EQ(n->position(), Vec2(150, 10));
}

TEST_F(ActionTest, BezierFollowsTheCubicFromTheStartPosition) {
    engine::Node* n = addNode();
    n->setPosition(0, 0);
    const Vec2 c1{0, 100}, c2{100, 100}, end{100, 0};
    n->runAction(act::bezierTo(1.0f, c1, c2, end));
    engine().frame(0.5);
    // B(0.5) = (P0 + 3 c1 + 3 c2 + P3) / 8
    EXPECT_FLOAT_EQ(n->position().x, 50);
    // With the start at the origin, x = (0 + 0 + 300 + 100) / 8 = 50 and y = (0 + 300 + 300 + 0) /
    // 8 = 75.
    EXPECT_FLOAT_EQ(n->position().y, 75);
    engine().frame(0.5);
    EXPECT_EQ(n->position(), end);
}

TEST_F(ActionTest, InstantActionsActWhenReached) {
    engine::Node* n = addNode();
    // The delay must keep running while the node is hidden, otherwise show() would never be
    // reached. place() and show() take no time, so both happen in the frame that ends the delay.
    n->runAction(act::seq(act::hide(), act::delay(0.5f), act::place({3, 4}), act::show()));
    engine().frame(0.1);
    EXPECT_FALSE(n->isVisible());
    EXPECT_EQ(n->position(), Vec2(0, 0));
    engine().frame(0.4);
    EXPECT_TRUE(n->isVisible());
    EXPECT_EQ(n->position(), Vec2(3, 4));
}

TEST_F(ActionTest, RemoveSelfDetachesAndTheNodeDiesAfterTheFrame) {
    struct Watched : engine::Node {
        // Points at a local of the test and is written by the destructor, so the flag has to
        // outlive the node.
        bool* dead;
        explicit Watched(bool* d) : dead(d) {}
        ~Watched() override { *dead = true; }
    };
    bool dead = false;
    auto* n = scene_->addChild(std::make_unique<Watched>(&dead));
    // The moveBy after removeSelf leaves the sequence with an unfinished step at the moment its
    // node goes away.
    n->runAction(act::seq(act::delay(0.2f), act::removeSelf(), act::moveBy(1.0f, {5, 5})));
    engine().frame(0.1);
    EXPECT_EQ(scene_->childCount(), 1u);
    engine().frame(0.1);
    EXPECT_TRUE(dead);
    EXPECT_EQ(scene_->childCount(), 0u);
    engine().frame(0.1);  // nothing left to step
}

// --- composites ----------------------------------------------------------------------------

TEST_F(ActionTest, SpawnRunsTogetherAndLastsAsLongAsTheLongest) {
    engine::Node* n = addNode();
    int endedAt = 0, frame = 0;
    auto together = act::together(act::moveBy(0.5f, {10, 0}), act::fadeOut(1.0f));
    // A group lasts as long as its longest member, max(0.5, 1.0), and the enclosing sequence waits
    // that long before its call.
    EXPECT_DOUBLE_EQ(together->duration(), 1.0);
    n->runAction(act::seq(std::move(together), act::call([&] { endedAt = frame; })));
    for (frame = 1; frame <= 12; ++frame) engine().frame(0.1);
    EXPECT_EQ(n->position(), Vec2(10, 0));
    EXPECT_EQ(n->opacity(), 0);
    // Ten steps of 0.1 added up in double come to just under 1.0. The call is still expected in
    // frame 10, not 11.
    EXPECT_EQ(endedAt, 10);
}

TEST_F(ActionTest, RepeatRunsItsRoundsWithLeftoverCarried) {
    engine::Node* n = addNode();
    int calls = 0;
    n->runAction(act::repeat(act::seq(act::delay(0.1f), act::call([&] { ++calls; })), 3));
    engine().frame(0.25);
    // 0.25 s holds two rounds of 0.1 s, with 0.05 s left in the third.
    EXPECT_EQ(calls, 2);
    engine().frame(10.0);
    // 10 s would be enough for about a hundred rounds, so this shows the repeat count ending the
    // action, not the time.
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(n->runningActionCount(), 0);

    int instant = 0;
    n->runAction(act::repeat(act::call([&] { ++instant; }), 5));
    engine().frame(0.01);
    // Rounds that take no time all run in the same frame when their number is finite; compare
    // repeatForever of an instant below.
    EXPECT_EQ(instant, 5);
}

TEST_F(ActionTest, RepeatOfUint32MaxNeverOverflowsAndKeepsGoing) {
    engine::Node* n = addNode();
    uint64_t calls = 0;
    auto r = act::repeat(act::seq(act::delay(0.001f), act::call([&] { ++calls; })), UINT32_MAX);
    // 4294967295 rounds of 0.001 s make about 4.29 million seconds. A product wrapped to 32 bits
    // or a count that overflowed would not give this.
    EXPECT_GT(r->duration(), 4.0e6);  // seconds
    n->runAction(std::move(r));
    engine().frame(5.0);  // 5000 rounds in one frame
    // 0.001f lies slightly above 0.001, so 5000 rounds add up to about 5.0000002 s, yet all of
    // them must fit the 5 s frame. The same holds for the 1000 rounds in the next second.
    EXPECT_EQ(calls, 5000u);
    frames(100, 0.01);
    EXPECT_EQ(calls, 6000u);
    EXPECT_EQ(n->runningActionCount(), 1);
}

TEST_F(ActionTest, RepeatForeverOfAnInstantRunsOnceAFrame) {
    engine::Node* n = addNode();
    int calls = 0;
    // An endless repeat of something that takes no time would never leave the frame if it ran
    // while time was left, so it is held to one round per frame.
    auto r = act::repeatForever(act::call([&] { ++calls; }));
    EXPECT_TRUE(std::isinf(r->duration()));
    n->runAction(std::move(r));
    frames(3, 0.1);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(n->runningActionCount(), 1);
}

TEST_F(ActionTest, RepeatForeverRestartsEachRoundFromTheNodesState) {
    engine::Node* n = addNode();
    n->runAction(act::repeatForever(act::moveBy(0.5f, {10, 0})));
    engine().frame(1.25);
    // Two full rounds give 20 and the remaining 0.25 s gives half a round, 5. Each round starts
    // where the last one ended, not at the first start.
    EXPECT_FLOAT_EQ(n->position().x, 25);
}

// --- easing ------------------------------------------------------------------------------

TEST(EaseCurves, ExactAtBothEnds) {
    const std::vector<std::pair<const char*, std::function<float(float)>>> curves{
        {"backIn", ease::backIn},
        {"backOut", ease::backOut},
        {"in2", [](float t) { return ease::in(t, 2); }},
        {"in3.5", [](float t) { return ease::in(t, 3.5f); }},
        {"out2", [](float t) { return ease::out(t, 2); }},
        {"out0.5", [](float t) { return ease::out(t, 0.5f); }},
        {"sineInOut", ease::sineInOut}};
    for (const auto& [name, f] : curves) {
        // Exact equality matters because an eased action's final state comes from the curve's
        // value at 1: an error here would leave a node beside its target.
        EXPECT_EQ(f(0.0f), 0.0f) << name;
        EXPECT_EQ(f(1.0f), 1.0f) << name;
    }
}

// Expected values worked out from the curves' definitions, not from the engine's code:
//   backIn(t) = t^2 ((s + 1) t - s) with s = 1.70158, multiplied out by hand, e.g.
//     backIn(0.5) = 0.25 (2.70158 * 0.5 - 1.70158) = 0.25 * -0.35079 = -0.0876975;
//   backOut(t) = 1 - backIn(1 - t) (the same curve turned half a turn), so
//     backOut(0.5) = 1.0876975, backOut(0.8) = 1 - backIn(0.2);
//   in(t, r) = t^r and out(t, r) = t^(1/r) at points with exact roots and powers
//     (0.81^(1/2) = 0.9, 0.125^(1/3) = 0.5), and 0.5^3.5 = 1 / (8 sqrt 2);
//   sineInOut(t) = (1 - cos(pi t)) / 2 at the angles whose cosines are known:
//     cos(pi/3) = 1/2, cos(pi/4) = sqrt(2)/2, cos(pi/2) = 0.
// Outside 0..1 every curve holds its end value.
struct EaseCase {
    const char* curve;
    std::function<float(float)> f;
    float t;
    double expected;
};

TEST(EaseCurves, MatchValuesWorkedOutFromTheirDefinitions) {
    // The rate is captured by value since the returned function outlives this call.
    const auto in = [](float rate) { return [rate](float t) { return ease::in(t, rate); }; };
    const auto out = [](float rate) { return [rate](float t) { return ease::out(t, rate); }; };
    const std::vector<EaseCase> cases{
        {"backIn", ease::backIn, 0.2f, -0.04645056},  // 0.04 * (0.540316 - 1.70158)
        {"backIn", ease::backIn, 0.5f, -0.0876975},
        {"backIn", ease::backIn, 0.8f, 0.29419776},  // 0.64 * (2.161264 - 1.70158)
        {"backIn", ease::backIn, -0.5f, 0.0},
        {"backIn", ease::backIn, 1.5f, 1.0},
        {"backOut", ease::backOut, 0.2f, 0.70580224},  // 1 - backIn(0.8)
        {"backOut", ease::backOut, 0.5f, 1.0876975},
        {"backOut", ease::backOut, 0.8f, 1.04645056},  // 1 - backIn(0.2): overshoots
        {"backOut", ease::backOut, 2.0f, 1.0},
        {"in 2", in(2), 0.5f, 0.25},
        {"in 3", in(3), 0.5f, 0.125},
        {"in 3.5", in(3.5f), 0.5f, 0.08838834764831845},  // 1 / (8 sqrt 2)
        {"in 0.5", in(0.5f), 0.81f, 0.9},
        {"in 2", in(2), -1.0f, 0.0},
        {"out 2", out(2), 0.25f, 0.5},
        {"out 2", out(2), 0.81f, 0.9},
        {"out 3", out(3), 0.125f, 0.5},
        {"out 0.5", out(0.5f), 0.5f, 0.25},
        {"out 2", out(2), 3.0f, 1.0},
        {"sineInOut", ease::sineInOut, 0.25f, 0.14644660940672624},  // (1 - sqrt(2)/2) / 2
        {"sineInOut", ease::sineInOut, 1.0f / 3, 0.25},
        {"sineInOut", ease::sineInOut, 0.5f, 0.5},
        {"sineInOut", ease::sineInOut, 2.0f / 3, 0.75},
        {"sineInOut", ease::sineInOut, 0.75f, 0.8535533905932738},  // (1 + sqrt(2)/2) / 2
        {"sineInOut", ease::sineInOut, -0.25f, 0.0},
    };
    // Inputs outside 0..1 are chosen so that a missing clamp shows: in(-1, 2) would otherwise give
    // 1 instead of 0, and out(3, 2) about 1.73 instead of 1.
    for (const EaseCase& c : cases)
        EXPECT_NEAR(c.f(c.t), c.expected, 2e-6) << c.curve << " at " << c.t;
}

TEST_F(ActionTest, EaseReshapesTheInnerProgressAndEndsExactly) {
    engine::Node* n = addNode();
    n->setScale(0.0f);
    n->runAction(act::easeBackOut(act::scaleTo(0.25f, 1.0f)));
    float peak = 0;
    for (int i = 0; i < 25; ++i) {
        engine().frame(0.01);
        peak = std::max(peak, n->scale());
    }
    // backOut rises above 1 before settling, so the inner scaleTo must accept progress beyond 1
    // and clamp only its end.
    EXPECT_GT(peak, 1.05f);
    EXPECT_EQ(n->scale(), 1.0f);

    n->setPosition(0, 0);
    n->runAction(act::easeIn(act::moveTo(1.0f, {100, 0}), 2.0f));
    engine().frame(0.5);
    // 0.5 squared is 0.25, a quarter of the way after half the time.
    EXPECT_FLOAT_EQ(n->position().x, 25);
    engine().frame(0.5);
    EXPECT_EQ(n->position().x, 100);
}

TEST_F(ActionTest, EaseOverACompositeStillRunsItsCalls) {
    engine::Node* n = addNode();
    bool called = false;
    n->runAction(act::easeOut(
        act::seq(act::moveBy(0.5f, {10, 0}), act::call([&] { called = true; })), 2.0f));
    // At 0.4 of 0.5 s the eased progress is sqrt(0.8), about 0.894, which puts the inner sequence
    // at 0.447 s, just short of its call.
    frames(4, 0.1);
    EXPECT_FALSE(called);
    engine().frame(0.1);
    EXPECT_TRUE(called);
    EXPECT_EQ(n->position(), Vec2(10, 0));
}

// --- the manager -----------------------------------------------------------------------

TEST_F(ActionTest, ActionsAddedDuringATickStartWithTheNextTick) {
    engine::Node* n = addNode();
    // The callback adds to the manager while the manager is stepping. The new action must not
    // receive the current frame's 0.5 s, or x would already be 50.
    n->runAction(act::call([n] { n->runAction(act::moveBy(1.0f, {100, 0})); }));
    engine().frame(0.5);
    EXPECT_EQ(n->position().x, 0);  // started, not yet stepped
    EXPECT_EQ(n->runningActionCount(), 1);
    engine().frame(0.5);
    EXPECT_FLOAT_EQ(n->position().x, 50);
}

TEST_F(ActionTest, AnActionStartedAfterStoppingAllFromACallbackIsKept) {
    engine::Node* n = addNode();
    n->runAction(act::moveBy(10.0f, {1000, 0}));
    n->runAction(act::call([n] {
        // This also stops the very action whose callback is running. The stop covers what exists
        // at this moment; the moveTo added right after must survive any clean-up at the end of the
        // tick.
        n->stopAllActions();
        n->runAction(act::moveTo(0.5f, {0, 50}));
    }));
    engine().frame(0.1);
    EXPECT_EQ(n->runningActionCount(), 1);
    frames(5, 0.1);
    EXPECT_EQ(n->position().y, 50);
}

TEST_F(ActionTest, CountsRunningActionsAndDropsFinishedOnesAtOnce) {
    engine::Node* n = addNode();
    // The returned pointer serves as a handle for stopAction. It is used here while the action
    // still has 0.8 s to run.
    engine::Action* longOne = n->runAction(act::delay(1.0f));
    n->runAction(act::delay(0.2f));
    EXPECT_EQ(n->runningActionCount(), 2);
    engine().frame(0.2);
    EXPECT_EQ(n->runningActionCount(), 1);
    n->stopAction(longOne);
    EXPECT_EQ(n->runningActionCount(), 0);
}

TEST_F(ActionTest, ActionsOfNodesOutsideTheRunningTreeDoNotAdvance) {
    auto loose = engine::Node::create();
    loose->runAction(act::moveBy(1.0f, {100, 0}));
    frames(3, 0.25);
    // Had the 0.75 s counted, x would be 75. The later 25 shows that the wait was not made up once
    // the node joined the scene.
    EXPECT_EQ(loose->position().x, 0);
    engine::Node* added = scene_->addChild(std::move(loose));
    engine().frame(0.25);
    EXPECT_FLOAT_EQ(added->position().x, 25);
}

TEST_F(ActionTest, DestroyingTheNodeFromItsOwnCallbackIsSafe) {
    auto owner = engine::Node::create();
    engine::Node* n = scene_->addChild(std::move(owner));
    engine::Node* child = addNode(0, n);
    int after = 0;
    child->runAction(
        act::seq(act::call([n] { n->removeFromParent(); }), act::call([&] { ++after; })));
    n->runAction(act::delay(1.0f));
    engine().frame(0.1);
    engine().frame(0.1);
    EXPECT_EQ(scene_->childCount(), 0u);
}

TEST_F(ActionTest, ActionManagerDropsActionsOfADestroyedNode) {
    engine::ActionManager& am = engine().actions();
    auto n = engine::Node::create();
    // After the reset this serves purely as a lookup key and is not dereferenced.
    const engine::Node* raw = n.get();
    am.add(n.get(), act::delay(1.0f));
    EXPECT_EQ(am.countFor(raw), 1);
    n.reset();
    // The count drops as soon as the node is destroyed, without waiting for a frame; the frame
    // after it checks that stepping the manager still works.
    EXPECT_EQ(am.countFor(raw), 0);
    engine().frame(0.1);
}

}  // namespace
}  // namespace enginetest
