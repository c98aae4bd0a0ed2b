// layout_table_test.cpp: the level to scene mapping and the layout table reader: what a good
// table gives, how a faulty or missing one is reported (one line naming the file and the
// row), and that the table shipped with the game covers every object inside the shown range
// and keeps the fixed rows (both from the scene generator's tools/scenes/layout_table.hpp).
// FROSTLARK_SOURCE_DIR names the source tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/store.h"
#include "play/layout_table.h"
#include "tools/scenes/layout_table.hpp"

namespace fs = std::filesystem;
namespace scenes = frostlark::scenes;

namespace {

// Levels count from 1, and the scenes repeat in blocks of 35. Level 3499 gives 3498 % 35 + 1 = 34,
// and level 3466 follows 99 full rounds (3465 levels), so it is back on scene 1.
TEST(SceneMapping, LevelsCycleThroughThe35Scenes) {
    struct Case {
        int level, scene, kind, objects;
    };
    const Case cases[] = {
        {1, 1, 1, 15},   {25, 25, 1, 15},   {26, 26, 2, 30},   {35, 35, 2, 30},
        {36, 1, 1, 15},  {70, 35, 2, 30},   {71, 1, 1, 15},    {60, 25, 1, 15},
        {61, 26, 2, 30}, {3499, 34, 2, 30}, {3500, 35, 2, 30}, {3466, 1, 1, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        EXPECT_EQ(play::sceneOfLevel(c.level), c.scene);
        EXPECT_EQ(play::setKindOfScene(c.scene), c.kind);
        EXPECT_EQ(play::objectCountOfKind(c.kind), c.objects);
    }
    // The whole range is compared with the formula. Taking 1 off before the modulo keeps multiples
    // of 35 on scene 35 instead of 0: level 70 gives 69 % 35 + 1 = 35. ASSERT stops at the first
    // mismatch, so a broken mapping does not print thousands of failures.
    for (int level = 1; level <= 3500; ++level) {
        ASSERT_EQ(play::sceneOfLevel(level), (level - 1) % 35 + 1) << level;
    }
}

TEST(LayoutTable, ReadsRowsIndexedBySceneAndObject) {
    play::LayoutTable t;
    std::string error;
    // The text mixes CRLF and LF line ends and holds a blank line and a # note. None of these may
    // count as a row or as a fault, so two rows remain.
    ASSERT_TRUE(t.parse("scene,object,x,y\r\n1,1,468,833\r\n\r\n# a note\n26,30,1399,787\n",
                        "layout.csv", error))
        << error;
    EXPECT_EQ(t.rowCount(), 2);
    ASSERT_TRUE(t.position(1, 1).has_value());
    EXPECT_EQ(*t.position(1, 1), (engine::Vec2{468, 833}));
    EXPECT_EQ(*t.position(26, 30), (engine::Vec2{1399, 787}));
    EXPECT_FALSE(t.position(1, 2).has_value()) << "a row not in the file";
    // Numbers just outside the table (scene 0, scene 36, object 31) must give an empty optional,
    // so callers can ask without checking the range first.
    EXPECT_FALSE(t.position(0, 1).has_value());
    EXPECT_FALSE(t.position(36, 1).has_value());
    EXPECT_FALSE(t.position(1, 31).has_value());
}

TEST(LayoutTable, AFaultIsOneLineNamingTheFileAndTheRow) {
    struct Case {
        const char* name;
        const char* text;
        const char* expectedStart;
    };
    const Case cases[] = {
        {"no header", "1,1,468,833\n", "layout.csv:1: "},
        {"empty file", "", "layout.csv:1: "},
        {"a word", "scene,object,x,y\n1,1,468,833\n1,2,abc,938\n", "layout.csv:3: "},
        {"three fields", "scene,object,x,y\n1,1,468\n", "layout.csv:2: "},
        {"five fields", "scene,object,x,y\n1,1,468,833,9\n", "layout.csv:2: "},
        {"scene 36", "scene,object,x,y\n36,1,468,833\n", "layout.csv:2: scene 36"},
        {"object 16 of a 15-object scene", "scene,object,x,y\n3,16,500,500\n",
         "layout.csv:2: scene 3 has no object 16"},
        {"object 0", "scene,object,x,y\n30,0,500,500\n", "layout.csv:2: scene 30 has no object 0"},
        {"a row twice", "scene,object,x,y\n2,5,500,500\n\n2,5,600,600\n",
         "layout.csv:4: scene 2 object 5 appears twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        play::LayoutTable t;
        std::string error;
        EXPECT_FALSE(t.parse(c.text, "layout.csv", error));
        // Searching backwards from position 0 can match at index 0 alone, so this tests that the
        // message starts with the expected text.
        EXPECT_EQ(error.rfind(c.expectedStart, 0), 0u) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
    }

    // Rows before the fault are kept; the rest of the scene stays without a position.
    play::LayoutTable t;
    std::string error;
    EXPECT_FALSE(
        t.parse("scene,object,x,y\n1,1,468,833\n1,2,x,y\n1,3,1488,599\n", "layout.csv", error));
    EXPECT_TRUE(t.position(1, 1).has_value());
    EXPECT_FALSE(t.position(1, 3).has_value());
}

// Gives each test a directory of its own, which the engine is then configured with. The running
// test's name is part of the path, so the tests of this fixture do not meet each other's files.
class LayoutAssetsTest : public ::testing::Test {
  protected:
    LayoutAssetsTest()
        : dir_(fs::temp_directory_path() /
               ("frostlark-layout-" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        fs::create_directories(dir_);
    }
    // Runs after the test body has ended, when the engine declared there is already destroyed, and
    // also after a failed ASSERT.
    ~LayoutAssetsTest() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(LayoutAssetsTest, AMissingTableLogsOneLineAndGivesNoPositions) {
    engine::NullPlatform platform;
    engine::Engine e(platform, engine::EngineConfig{dir_, 1u});
    // Line keeping is switched on before the load so that the message can be read back below.
    e.log().keepLines(100);
    const play::LayoutTable t = play::LayoutTable::loadFromAssets();
    EXPECT_EQ(t.rowCount(), 0);
    ASSERT_EQ(e.log().lines().size(), 1u);
    EXPECT_NE(e.log().lines()[0].find("layout.csv"), std::string::npos) << e.log().lines()[0];
}

TEST_F(LayoutAssetsTest, AFaultyTableLogsTheRowAndKeepsWhatCameBefore) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the table is loaded from it.
    std::ofstream(dir_ / "layout.csv") << "scene,object,x,y\n1,1,468,833\n1,2,1841\n";
    engine::NullPlatform platform;
    engine::Engine e(platform, engine::EngineConfig{dir_, 1u});
    e.log().keepLines(100);
    const play::LayoutTable t = play::LayoutTable::loadFromAssets();
    EXPECT_EQ(t.rowCount(), 1);
    ASSERT_EQ(e.log().lines().size(), 1u);
    EXPECT_NE(e.log().lines()[0].find("layout.csv:3:"), std::string::npos) << e.log().lines()[0];
}

TEST(ShippedLayoutTable, CoversEveryObjectInsideThePictureWithTheFixedRows) {
    const fs::path file = fs::path(FROSTLARK_SOURCE_DIR) / "play" / "layout.csv";
    if (!fs::exists(file)) GTEST_SKIP() << file << " is not there yet";
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    play::LayoutTable t;
    std::string error;
    ASSERT_TRUE(t.parse(text.str(), "layout.csv", error)) << error;
    // 25 scenes of 15 objects and 10 scenes of 30 make 375 + 300 = 675 rows.
    EXPECT_EQ(t.rowCount(), 25 * 15 + 10 * 30);
    for (int scene = 1; scene <= 35; ++scene) {
        const int n = play::objectCountOfKind(play::setKindOfScene(scene));
        for (int object = 1; object <= n; ++object) {
            const auto p = t.position(scene, object);
            // ASSERT rather than EXPECT, because the lines below dereference the position.
            ASSERT_TRUE(p.has_value()) << scene << "/" << object;
            EXPECT_GE(p->x, scenes::kShownMinX);
            EXPECT_LE(p->x, scenes::kShownMaxX);
            EXPECT_GE(p->y, scenes::kShownMinY);
            EXPECT_LE(p->y, scenes::kShownMaxY);
        }
    }
    // The fixed rows must match exactly, not just lie inside the shown range. The loop above has
    // already shown that each object of the 35 scenes has a position to dereference.
    for (const scenes::FixedRow& r : scenes::kFixedRows) {
        EXPECT_EQ(*t.position(r.scene, r.object),
                  (engine::Vec2{static_cast<float>(r.x), static_cast<float>(r.y)}))
            << r.scene << "/" << r.object;
    }
}

}  // namespace
