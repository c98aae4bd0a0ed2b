// The play screen behind the asset gate: where a level's scene files are not on hand yet
// (the browser fetches them when the level is chosen), the screen that leaves stays with its
// input off under a waiting node and the play screen is built only once the gate says they
// have arrived, or never when the player gives up (the screen then takes input again); where
// they are on hand, the plain fade. The files asked for are the level's own, and the next level's
// are asked for quietly once the play screen is built.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "state/globals.h"
#include "ui/screens.h"
#include "engine/asset_gate.h"
#include "play/level_files.h"
#include "play/play_area.h"
#include "tests/play/play_fixture.h"
#include "ui/scene_gate.h"

namespace {

struct Ask {
    std::vector<std::string> files;
    bool waiting = false;
};

class ScriptedGate : public engine::AssetGate {
  public:
    bool onHand = false;
    bool givenUp = false;
    std::vector<Ask> asked;
    bool request(const std::vector<std::string>& files, bool waiting) override {
        asked.push_back({files, waiting});
        return onHand;
    }
    bool abandoned(const std::vector<std::string>& files) override {
        abandonAsked.push_back(files);
        return givenUp;
    }
    std::vector<std::vector<std::string>> abandonAsked;
};

class LevelGateTest : public playtest::PlayFixture {
  protected:
    LevelGateTest() { engine::setAssetGate(&gate_); }
    ~LevelGateTest() override { engine::setAssetGate(nullptr); }

    engine::Scene* running() const { return engine_->director().runningScene(); }
    void openLevel(int level) {
        auto left = engine::Scene::create();
        left->setName("leftScreen");
        engine_->director().runWithScene(std::move(left));
        LEVELNO = level;
        screens::leaveForPlay();
    }
    const engine::Node* waitingNode() const {
        return running() == nullptr ? nullptr : running()->childByName(screen::kWaitingSceneName);
    }

    ScriptedGate gate_;
};

TEST(LevelFiles, NameTheSceneOfTheLevelWithEachOfItsObjects) {
    struct Case {
        int level;
        int scene;
        size_t objects;
    };
    // Scenes 1-25 hide 15 objects, 26-35 hide 30; levels past 35 play the scenes again.
    const Case cases[] = {{1, 1, 15},  {25, 25, 15}, {26, 26, 30}, {35, 35, 30},
                          {36, 1, 15}, {70, 35, 30}, {71, 1, 15}};
    for (const Case& c : cases) {
        const std::vector<std::string> files = play::levelFiles(c.level);
        ASSERT_EQ(files.size(), c.objects + 2) << "level " << c.level;
        EXPECT_EQ(files.front(), "PA_LvlBG_" + std::to_string(c.scene) + ".jpg");
        EXPECT_EQ(files[1], "Level" + std::to_string(c.scene) + "_obj_1.png");
        EXPECT_EQ(files[c.objects],
                  "Level" + std::to_string(c.scene) + "_obj_" + std::to_string(c.objects) + ".png");
        EXPECT_EQ(files.back(), play::kHitAreaPicture);
    }
    EXPECT_TRUE(play::levelFiles(0).empty());
    EXPECT_TRUE(play::levelFiles(-3).empty());
}

TEST_F(LevelGateTest, WaitsOnTheScreenItLeavesUntilTheFilesArriveThenFadesToTheWholePlayScreen) {
    openLevel(2);
    ASSERT_FALSE(gate_.asked.empty());
    EXPECT_EQ(gate_.asked.front().files, play::levelFiles(2));
    EXPECT_TRUE(gate_.asked.front().waiting);

    // However long the files take, the screen that was left stays, its input off, under the
    // waiting node: nothing of a play screen.
    run(3.0);
    ASSERT_NE(running(), nullptr);
    EXPECT_EQ(running()->name(), "leftScreen");
    EXPECT_NE(waitingNode(), nullptr);
    EXPECT_FALSE(engine_->events().isEnabled());
    EXPECT_FALSE(engine_->director().isInTransition());
    EXPECT_EQ(play(), nullptr);
    EXPECT_GT(gate_.asked.size(), 100u) << "the waiting node asks again each frame";
    for (const Ask& a : gate_.asked) EXPECT_TRUE(a.waiting);
    for (const auto& files : gate_.abandonAsked) EXPECT_EQ(files, play::levelFiles(2));

    gate_.onHand = true;
    gate_.asked.clear();
    frames(1);
    ASSERT_NE(play(), nullptr);
    EXPECT_TRUE(engine_->director().isInTransition())
        << "the play screen comes in through the fade";
    const engine::Node* picture = play()->childByName("viewport");
    EXPECT_NE(picture, nullptr);
    run(0.6);
    EXPECT_FALSE(engine_->director().isInTransition());
    // The next level's scene was asked for, quietly, once the play screen was built.
    ASSERT_FALSE(gate_.asked.empty());
    EXPECT_EQ(gate_.asked.back().files, play::levelFiles(3));
    EXPECT_FALSE(gate_.asked.back().waiting);
}

TEST_F(LevelGateTest, GivingUpLeavesTheScreenAsItWasWithItsInputBackAndAskingAgainWaitsAfresh) {
    openLevel(4);
    run(1.0);
    ASSERT_NE(waitingNode(), nullptr);

    gate_.givenUp = true;
    run(1.0);
    EXPECT_EQ(running()->name(), "leftScreen");
    EXPECT_EQ(waitingNode(), nullptr);
    EXPECT_TRUE(engine_->events().isEnabled());
    EXPECT_EQ(play(), nullptr);
    // Files that come in later build nothing: the player went back.
    gate_.givenUp = false;
    gate_.onHand = true;
    run(1.0);
    EXPECT_EQ(play(), nullptr);
    EXPECT_EQ(running()->name(), "leftScreen");

    // The player picks the level again: this time it opens.
    openLevel(4);
    ASSERT_NE(play(), nullptr);
}

TEST_F(LevelGateTest, FilesOnHandGoStraightToThePlayScreen) {
    gate_.onHand = true;
    openLevel(1);
    // The play screen runs at once (the fade has begun), with no waiting scene between.
    ASSERT_NE(play(), nullptr);
    EXPECT_TRUE(engine_->director().isInTransition());
    ASSERT_EQ(gate_.asked.size(), 2u);
    EXPECT_EQ(gate_.asked[0].files, play::levelFiles(1));
    EXPECT_TRUE(gate_.asked[0].waiting);
    EXPECT_EQ(gate_.asked[1].files, play::levelFiles(2));
    EXPECT_FALSE(gate_.asked[1].waiting);
}

TEST_F(LevelGateTest, WithoutAnInstalledGateEveryFileIsOnHand) {
    engine::setAssetGate(nullptr);
    EXPECT_TRUE(engine::assetGate().request(play::levelFiles(1), true));
    EXPECT_TRUE(engine::assetGate().request({"no-such-file.png"}, false));
    openLevel(1);
    EXPECT_NE(play(), nullptr);
}

}  // namespace
