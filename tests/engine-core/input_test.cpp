// input_test.cpp: touch and key routing: priority by draw order, taking and swallowing,
// multi-touch lists, moved/ended only to takers, the disabled dispatcher, transitions and the
// overlay, listeners added or removed during dispatch, and window -> design coordinates.
#include "engine/input.h"
#include "engine_fixture.h"

namespace enginetest {
namespace {

using engine::Touch;
using engine::TouchList;
using engine::Vec2;

// The listeners made here write to one shared log, so the order between different listeners can be
// compared. Tests empty it with take() between steps.
class InputTest : public EngineTest {
  protected:
    engine::EventDispatcher& events() { return engine().events(); }

    /// A single-touch listener that logs "<name>:<phase>" and takes touches when told.
    int listen(engine::Node* owner, std::string name, bool takes, bool swallow) {
        engine::TouchListener l;
        l.swallow = swallow;
        // name and takes are captured by value because the listener is called long after listen()
        // has returned. The value returned here tells the dispatcher whether the touch is taken.
        l.onBegan = [this, name, takes](Touch&) {
            log.push_back(name + ":began");
            return takes;
        };
        l.onMoved = [this, name](Touch&) { log.push_back(name + ":moved"); };
        l.onEnded = [this, name](Touch&) { log.push_back(name + ":ended"); };
        l.onCancelled = [this, name](Touch&) { log.push_back(name + ":cancelled"); };
        return events().addTouchListener(owner, std::move(l));
    }
    int listenMulti(engine::Node* owner, std::string name) {
        engine::MultiTouchListener l;
        // Builds one callback per phase. The inner lambda copies all it needs, since rec itself is
        // gone when it runs; phase may stay a bare pointer because it points to string literals.
        auto rec = [this, name](const char* phase) {
            return [this, name, phase](const TouchList& list) {
                std::string ids;
                // Ids are joined without a separator, so touches 1 and 2 in one list would read
                // "12". The tests keep to single digits.
                for (const auto& t : list) ids += std::to_string(t->id);
                log.push_back(name + ":" + phase + ":" + ids);
            };
        };
        l.onBegan = rec("began");
        l.onMoved = rec("moved");
        l.onEnded = rec("ended");
        l.onCancelled = rec("cancelled");
        return events().addMultiTouchListener(owner, std::move(l));
    }
    // One complete touch, so a listener that takes it logs three entries. The id tells fingers
    // apart.
    void tap(int id = 1) {
        events().touchDown(id, {100, 100});
        events().touchMove(id, {110, 100});
        events().touchUp(id, {110, 100});
    }
    // Returns the log and leaves it empty, so each check sees just what happened since the last
    // one.
    std::vector<std::string> take() { return std::exchange(log, {}); }

    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

// Nodes and listeners are added in an order that differs from the expected one, so neither order
// of adding can produce the result by chance. No listener takes the touch, so all four are asked.
TEST_F(InputTest, TopMostNodeIsAskedFirstByDrawOrder) {
    // Draw order: behindParent (z -1 under parent), parent, front (z 0), top (z 5).
    engine::Node* top = addNode(5);
    engine::Node* parent = addNode(0);
    engine::Node* behind = addNode(-1, parent);
    engine::Node* front = addNode(0, parent);
    listen(behind, "behind", false, false);
    listen(parent, "parent", false, false);
    listen(top, "top", false, false);
    listen(front, "front", false, false);
    events().touchDown(1, {10, 10});
    EXPECT_EQ(take(), (Log{"top:began", "front:began", "parent:began", "behind:began"}));
    // Reordering the tree changes the order at the next touch.
    top->setLocalZOrder(-3);
    // At z -3 top is drawn before parent's whole subtree and so is asked last. Touch 1 is still
    // down, hence the new id.
    events().touchDown(2, {10, 10});
    EXPECT_EQ(take(), (Log{"front:began", "parent:began", "behind:began", "top:began"}));
}

TEST_F(InputTest, SwallowingTakerHidesTheTouchFromLaterAndMultiListeners) {
    engine::Node* low = addNode(0);
    engine::Node* high = addNode(1);
    listen(low, "low", true, false);
    listenMulti(low, "multi");
    // Registered last but asked first, because its node is drawn on top. Its id is kept for
    // setSwallow.
    const int highId = listen(high, "high", true, true);
    tap();
    EXPECT_EQ(take(), (Log{"high:began", "high:moved", "high:ended"}));

    // Changes a listener that is already registered. Without swallowing, each phase goes to high,
    // then low, and to the multi-touch listener last, although that one shares its node with low.
    events().setSwallow(highId, false);
    tap(2);
    EXPECT_EQ(take(), (Log{"high:began", "low:began", "multi:began:2", "high:moved", "low:moved",
                           "multi:moved:2", "high:ended", "low:ended", "multi:ended:2"}));
}

TEST_F(InputTest, ADeclinedTouchGoesOnAndOnlyTakersHearTheRest) {
    engine::Node* low = addNode(0);
    engine::Node* high = addNode(1);
    listen(low, "low", true, true);
    listen(high, "high", false, true);  // declines: swallowing does not apply
    tap();
    EXPECT_EQ(take(), (Log{"high:began", "low:began", "low:moved", "low:ended"}));
    // Ends the touch by cancelling, and this too reaches the taker alone: high declined and hears
    // nothing after its began.
    events().touchDown(3, {1, 1});
    events().touchCancel(3, {1, 1});
    EXPECT_EQ(take(), (Log{"high:began", "low:began", "low:cancelled"}));
}

TEST_F(InputTest, MultiTouchListenersGetEveryUnswallowedTouch) {
    engine::Node* n = addNode();
    listenMulti(n, "m");
    events().touchDown(1, {0, 0});
    // The second finger goes down while the first is held, and the moves come in reverse order.
    // Each event must still arrive as a list with just the touch that changed.
    events().touchDown(2, {5, 5});
    events().touchMove(2, {6, 6});
    events().touchMove(1, {1, 1});
    events().touchUp(1, {1, 1});
    events().touchUp(2, {6, 6});
    EXPECT_EQ(take(),
              (Log{"m:began:1", "m:began:2", "m:moved:2", "m:moved:1", "m:ended:1", "m:ended:2"}));
    EXPECT_TRUE(events().activeTouches().empty());
}

TEST_F(InputTest, TouchesAreSharedAndUpdatedInPlaceInBothSpaces) {
    // Twice the design size of 1024x768 each way, so view coordinates are halved and y is turned
    // over.
    platform_.setFrameSize({2048, 1536});
    engine::Node* n = addNode();
    engine::TouchPtr kept;
    // Just onBegan is set, so the later move also meets a listener whose other callbacks are
    // empty.
    engine::MultiTouchListener l;
    // Keeps the shared pointer itself and no copy of the data, so the checks after the move show
    // that the same object was updated.
    l.onBegan = [&](const TouchList& list) { kept = list.front(); };
    events().addMultiTouchListener(n, std::move(l));
    events().touchDown(7, {1024, 0});
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->location, Vec2(512, 768));  // top-left pixels -> bottom-left design
    EXPECT_EQ(kept->startLocationInView, Vec2(1024, 0));
    events().touchMove(7, {1034, 20});
    EXPECT_EQ(kept->previousLocation, Vec2(512, 768));
    // From (1034, 20): x = 1034 / 2 = 517 and y = 768 - 20 / 2 = 758. The finger went down the
    // screen, so delta has a negative y.
    EXPECT_EQ(kept->location, Vec2(517, 758));
    EXPECT_EQ(kept->delta(), Vec2(5, -10));
    EXPECT_EQ(kept->locationInView, Vec2(1034, 20));
    EXPECT_EQ(kept->previousLocationInView, Vec2(1024, 0));
    EXPECT_EQ(kept->startLocation, Vec2(512, 768));
    ASSERT_EQ(events().activeTouches().size(), 1u);
    EXPECT_EQ(events().activeTouches()[0], kept);
}

TEST_F(InputTest, DisabledDispatcherDeliversNothingAndIgnoresTouchesBegunMeanwhile) {
    engine::Node* n = addNode();
    listen(n, "s", true, false);
    listenMulti(n, "m");
    int keys = 0;
    events().addKeyListener(n, {[&](int) { ++keys; }, [&](int) { ++keys; }});
    events().setEnabled(false);
    // Touch 1 begins while the dispatcher is off. Its move and end come after it is on again, yet
    // must reach nobody, as no listener was ever asked about it.
    events().touchDown(1, {0, 0});
    events().keyUp(engine::kKeyBack);
    events().setEnabled(true);
    events().touchMove(1, {3, 3});
    events().touchUp(1, {3, 3});
    EXPECT_EQ(take(), Log{});
    EXPECT_EQ(keys, 0);
    tap(2);
    // Three phases for the single-touch listener and three for the multi-touch one, so a new touch
    // is delivered in full.
    EXPECT_EQ(take().size(), 6u);
}

TEST_F(InputTest, KeyListenersGetTheKeyCode) {
    engine::Node* n = addNode();
    std::vector<std::pair<char, int>> got;
    // Both callbacks add to one list with a letter for the direction, so order is checked along
    // with the codes.
    events().addKeyListener(n, {[&](int k) {
                                    got.push_back({'d', k});
                                },
                                [&](int k) {
                                    got.push_back({'u', k});
                                }});
    events().keyDown(engine::kKeyBack);
    events().keyUp(engine::kKeyBack);
    EXPECT_EQ(engine::kKeyBack, 6);
    EXPECT_EQ(got, (std::vector<std::pair<char, int>>{{'d', 6}, {'u', 6}}));
}

TEST_F(InputTest, ListenerAddedDuringDispatchWaitsForTheNextEvent) {
    engine::Node* high = addNode(1);
    engine::Node* low = addNode(0);
    bool added = false;
    engine::TouchListener l;
    l.onBegan = [&](Touch&) {
        // This callback runs for the second touch too; without the flag it would register another
        // "late" listener then.
        if (!added) {
            added = true;
            // low lies below high, so its turn would still come in this dispatch if new listeners
            // were let in. The empty log after the first touch shows that they are not.
            listen(low, "late", false, false);
        }
        return false;
    };
    events().addTouchListener(high, std::move(l));
    events().touchDown(1, {0, 0});
    EXPECT_EQ(take(), Log{});
    events().touchDown(2, {0, 0});
    EXPECT_EQ(take(), (Log{"late:began"}));
}

TEST_F(InputTest, OwnerDestroyedMidDispatchIsNeverCalledAgain) {
    engine::Node* high = addNode(1);
    engine::Node* low = addNode(0);
    auto loose = engine::Node::create();
    engine::Node* doomed = scene_->addChild(std::move(loose), 0);
    listen(low, "low", true, false);
    listen(doomed, "doomed", true, false);  // added after low: asked after it
    engine::TouchListener l;
    // doomed lies below high, so it has not been asked when this callback takes it out of the
    // tree. From then on it must be passed over, even though the node itself lives until the frame
    // ends.
    l.onBegan = [&](Touch&) {
        log.push_back("high:began");
        if (doomed) doomed->removeFromParent();  // leaves the tree now, dies after the frame
        // The callback runs again for the later tap, when the node has been destroyed; the null
        // keeps it from using the old pointer.
        doomed = nullptr;
        return false;
    };
    events().addTouchListener(high, std::move(l));
    events().touchDown(1, {0, 0});
    events().touchUp(1, {0, 0});
    EXPECT_EQ(take(), (Log{"high:began", "low:began", "low:ended"}));
    engine().frame(0.01);  // doomed is destroyed now
    tap(2);
    EXPECT_EQ(take(), (Log{"high:began", "low:began", "low:moved", "low:ended"}));
}

TEST_F(InputTest, ListenerRemovingItselfInItsCallbackIsSafe) {
    engine::Node* n = addNode();
    int id = 0, calls = 0;
    engine::TouchListener l;
    // captured is read after the listener has removed itself, so the dispatcher must keep the
    // closure alive until the call returns. At 64 characters the string is past the usual
    // small-string buffer and has its own heap memory.
    l.onBegan = [&, captured = std::string(64, 'x')](Touch&) {
        ++calls;
        events().removeListener(id);
        return !captured.empty();
    };
    // The callback captures id by reference, so it sees the value stored here, after the lambda
    // was made.
    id = events().addTouchListener(n, std::move(l));
    tap();
    tap(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(InputTest, TransitionsBlockTheSceneButNotTheOverlay) {
    engine::Node* n = addNode();
    listen(n, "scene", true, false);
    auto overlay = engine::Node::create();
    engine::Node* ov = overlay.get();
    engine().director().setOverlay(std::move(overlay));
    listen(ov, "overlay", true, false);

    tap();
    EXPECT_EQ(take(), (Log{"overlay:began", "scene:began", "overlay:moved", "scene:moved",
                           "overlay:ended", "scene:ended"}));

    auto next = engine::Scene::create();
    engine::Node* inNext = next->addChild(engine::Node::create());
    // Registered before its scene runs. The listener takes effect once that scene is in the
    // running tree and the fade is over.
    listen(inNext, "next", true, false);
    engine().director().replaceScene(std::move(next), 0.5f);
    // During the fade neither the outgoing nor the incoming scene hears the touch.
    tap(2);
    EXPECT_EQ(take(), (Log{"overlay:began", "overlay:moved", "overlay:ended"}));
    // A touch that began during the fade stays away from the scene after it.
    events().touchDown(3, {0, 0});
    // 0.6 s in all, enough to complete the 0.5 s fade while touch 3 is held down.
    frames(6, 0.1);
    EXPECT_FALSE(engine().director().isInTransition());
    events().touchUp(3, {0, 0});
    EXPECT_EQ(take(), (Log{"overlay:began", "overlay:ended"}));
    tap(4);
    EXPECT_EQ(take(), (Log{"overlay:began", "next:began", "overlay:moved", "next:moved",
                           "overlay:ended", "next:ended"}));
}

TEST_F(InputTest, ListenersOfNodesOutsideTheRunningTreeAreSkipped) {
    auto loose = engine::Node::create();
    // The owner was never added to a scene, so its listener is registered but has no place in the
    // draw order to be asked from.
    listen(loose.get(), "loose", true, false);
    tap();
    EXPECT_EQ(take(), Log{});
}

}  // namespace
}  // namespace enginetest
