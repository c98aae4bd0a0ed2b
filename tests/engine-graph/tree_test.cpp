// tree_test.cpp: the node tree: draw order by z and arrival, setLocalZOrder, removal during
// iteration and from callbacks, deferred destruction, lifecycle order, actions and schedules
// stopping when a node leaves, lookups by tag and name.
#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/director.h"
#include "engine/layer.h"
#include "engine/node.h"
#include "graph_fixture.h"

namespace {

using graphtest::GraphTest;

// A node that notes its lifecycle and drawing in a shared journal.
class JournalNode : public engine::Node {
  public:
    // The journal is held by reference and must outlive the node's entering, leaving and drawing.
    // Pass a flag to learn when the node is really destroyed, which can be well after its removal.
    JournalNode(std::string name, std::vector<std::string>& journal, bool* destroyed = nullptr)
        : journal_(journal), destroyed_(destroyed) {
        setName(std::move(name));
    }
    // Touches only the flag, not the journal: destruction is deferred and may come after the
    // test's journal has gone.
    ~JournalNode() override {
        if (destroyed_) *destroyed_ = true;
    }
    // Notes itself before the base call, which passes the event on to the children, so a parent's
    // line precedes those of its children.
    void onEnter() override {
        journal_.push_back("enter " + name());
        Node::onEnter();
    }
    // The mirror of onEnter: the base call comes first, so the children's exit lines are written
    // before this node's.
    void onExit() override {
        Node::onExit();
        journal_.push_back("exit " + name());
    }
    void draw(engine::DrawContext&, const engine::Affine&) override {
        journal_.push_back("draw " + name());
    }

  private:
    std::vector<std::string>& journal_;
    bool* destroyed_;
};

// Reads the names in the order of children(), which is what the ordering tests compare.
std::vector<std::string> names(const engine::Node& n) {
    std::vector<std::string> out;
    for (engine::Node* c : n.children()) out.push_back(c->name());
    return out;
}

std::unique_ptr<engine::Node> named(const std::string& name) {
    auto n = engine::Node::create();
    n->setName(name);
    return n;
}

// Arrival decides only between equal z: b0 stays before e0 and a1 before c1, while dneg moves to
// the front though it came fourth.
TEST_F(GraphTest, ChildrenAreOrderedByZThenArrival) {
    auto root = engine::Node::create();
    root->addChild(named("a1"), 1);
    root->addChild(named("b0"), 0);
    root->addChild(named("c1"), 1);
    root->addChild(named("dneg"), -1);
    root->addChild(named("e0"), 0);
    EXPECT_EQ(names(*root), (std::vector<std::string>{"dneg", "b0", "e0", "a1", "c1"}));
}

TEST_F(GraphTest, SetLocalZOrderResortsAndCountsAsANewArrival) {
    auto root = engine::Node::create();
    auto* a = root->addChild(named("a"), 0);
    root->addChild(named("b"), 0);
    root->addChild(named("c"), 0);
    a->setLocalZOrder(0);  // same z: moves behind its later equals
    EXPECT_EQ(names(*root), (std::vector<std::string>{"b", "c", "a"}));
    // A lower z overtakes nodes that arrived earlier, and the untouched b and a keep their
    // relative order.
    root->childByName("c")->setLocalZOrder(-5);
    EXPECT_EQ(names(*root), (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(root->childByName("c")->localZOrder(), -5);
}

TEST_F(GraphTest, VisitDrawsNegativeZBeforeTheParentAndSkipsInvisibleSubtrees) {
    std::vector<std::string> journal;
    auto root = std::make_unique<JournalNode>("root", journal);
    root->addChild(std::make_unique<JournalNode>("front", journal), 2);
    root->addChild(std::make_unique<JournalNode>("back", journal), -1);
    // With z 1 this node would be drawn between root and front, so its absence from the journal
    // shows the skip.
    auto* hidden = root->addChild(std::make_unique<JournalNode>("hidden", journal), 1);
    hidden->addChild(std::make_unique<JournalNode>("under-hidden", journal));
    hidden->setVisible(false);
    graphtest::RecordingRenderer r;
    engine::DrawContext ctx(&r, {1, 1}, {1024, 768});
    // The tree is visited directly and never enters a running scene, so the journal holds draw
    // lines and no enter lines.
    root->visit(ctx, engine::Affine::identity(), true);
    EXPECT_EQ(journal, (std::vector<std::string>{"draw back", "draw root", "draw front"}));
    // Only the parent was hidden. The answer for the child comes from its ancestors, not from its
    // own flag.
    EXPECT_FALSE(hidden->childByName("under-hidden")->isVisibleInTree());
    EXPECT_TRUE(root->isVisibleInTree());
}

TEST_F(GraphTest, LookupsByTagAndName) {
    auto root = engine::Node::create();
    auto* a = root->addChild(named("a"));
    a->setTag(7);
    EXPECT_EQ(root->childByTag(7), a);
    EXPECT_EQ(root->childByName("a"), a);
    EXPECT_EQ(root->childByTag(8), nullptr);
    EXPECT_EQ(root->childByName("zz"), nullptr);
}

TEST_F(GraphTest, RemovingEveryChildWhileIteratingKeepsThemAliveUntilTheFrameEnds) {
    auto scene = engine::Scene::create();
    // Taken before the move, since the unique_ptr is empty once the director owns the scene.
    engine::Scene* s = scene.get();
    engine_->director().runWithScene(std::move(scene));
    std::vector<std::string> journal;
    bool destroyed[3] = {false, false, false};
    for (int i = 0; i < 3; ++i)
        s->addChild(std::make_unique<JournalNode>("n" + std::to_string(i), journal, &destroyed[i]));
    // Removal changes the child list under this loop. The walk must still reach all three nodes: a
    // skipped one would leave childCount above zero.
    for (engine::Node* c : s->children()) {
        c->removeFromParent();
        EXPECT_EQ(c->parent(), nullptr);
        EXPECT_FALSE(c->isRunning());
    }
    EXPECT_EQ(s->childCount(), 0u);
    EXPECT_FALSE(destroyed[0] || destroyed[1] || destroyed[2]) << "destroyed before frame end";
    // The end of a frame is where removed nodes are destroyed, so pointers to them hold until then
    // and no longer.
    engine_->frame(1.0 / 60);
    EXPECT_TRUE(destroyed[0] && destroyed[1] && destroyed[2]);
}

TEST_F(GraphTest, ANodeMayRemoveItselfFromItsOwnScheduledCallback) {
    auto scene = engine::Scene::create();
    engine::Scene* s = scene.get();
    engine_->director().runWithScene(std::move(scene));
    bool destroyed = false;
    std::vector<std::string> journal;
    auto* n = s->addChild(std::make_unique<JournalNode>("self", journal, &destroyed));
    // The callback drops the node that owns it while it is still running. Deferred destruction
    // keeps the node alive until the call has returned.
    n->scheduleOnce([n](float) { n->removeFromParent(); }, 0, "bye");
    // Allows a few frames instead of fixing the exact one in which the callback fires, and stops
    // as soon as the node is gone.
    for (int i = 0; i < 3 && !destroyed; ++i) engine_->frame(1.0 / 60);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(s->childCount(), 0u);
}

TEST_F(GraphTest, EnterRunsParentFirstExitRunsChildrenFirst) {
    auto scene = engine::Scene::create();
    engine::Scene* s = scene.get();
    engine_->director().runWithScene(std::move(scene));
    std::vector<std::string> journal;
    auto parent = std::make_unique<JournalNode>("parent", journal);
    // The parent is not in a running tree yet, so adding the child writes no enter line. Both
    // lines come later, when the parent joins the scene.
    parent->addChild(std::make_unique<JournalNode>("child", journal));
    EXPECT_FALSE(parent->isRunning());
    auto* p = s->addChild(std::move(parent));  // a running parent: enters at once
    EXPECT_TRUE(p->isRunning());
    EXPECT_TRUE(p->childByName("child")->isRunning());
    p->removeFromParent();
    EXPECT_EQ(journal, (std::vector<std::string>{"enter parent", "enter child", "exit child",
                                                 "exit parent"}));
}

TEST_F(GraphTest, LeavingTheTreeStopsActionsAndSchedulesOfTheWholeSubtree) {
    auto scene = engine::Scene::create();
    engine::Scene* s = scene.get();
    engine_->director().runWithScene(std::move(scene));
    auto* parent = s->addChild(engine::Node::create());
    auto* child = parent->addChild(engine::Node::create());
    int calls = 0;
    // The five-second actions cannot finish within the single short frame below, so a count of
    // zero afterwards can only come from leaving the tree.
    child->runAction(engine::act::delay(5));
    child->schedule([&calls](float) { ++calls; }, 0.01f, "tick");
    parent->runAction(engine::act::moveBy(5, {100, 0}));
    EXPECT_EQ(child->runningActionCount(), 1);
    EXPECT_TRUE(child->isScheduled("tick"));
    // Longer than the 0.01 s interval, so the schedule has fired at least once and was really
    // active before the removal.
    engine_->frame(0.02);
    const int before = calls;
    EXPECT_GE(before, 1);
    // Only the parent is removed, yet the child must stop too. Both raw pointers can still be
    // queried because no frame ends before the checks.
    parent->removeFromParent();
    EXPECT_EQ(child->runningActionCount(), 0);
    EXPECT_EQ(parent->runningActionCount(), 0);
    EXPECT_FALSE(child->isScheduled("tick"));
}

TEST_F(GraphTest, RemoveAllChildrenDetachesAndDefersDestruction) {
    auto root = engine::Node::create();
    bool destroyed = false;
    std::vector<std::string> journal;
    auto* n = root->addChild(std::make_unique<JournalNode>("x", journal, &destroyed));
    root->addChild(named("y"));
    // The root belongs to no scene, and destruction still waits for the engine's frame end instead
    // of happening here.
    root->removeAllChildren();
    EXPECT_EQ(root->childCount(), 0u);
    EXPECT_EQ(n->parent(), nullptr);
    EXPECT_FALSE(destroyed);
    engine_->frame(1.0 / 60);
    EXPECT_TRUE(destroyed);
}

}  // namespace
