// level_loop_runner_test.cpp: the level select inside the whole game, driven through the
// automation runner (frostlark-sim) as a child process: the trip main menu -> level select ->
// level 1 -> complete -> next -> level 2 -> menu -> level select, and the first and the last
// page in the three aspect classes, with screenshots written into the build folder
// (level-select-screenshots/) to be looked at.
//
// A runner script cannot react to what it sees, so a trip grows step by step: every run
// replays the whole script so far from the same stored settings, seed and date (the runner
// is deterministic on its virtual clock), and the next step aims at what the last run's
// dumps showed (a button's box, the objects listed on the panel).
// FROSTLARK_SIM, FROSTLARK_ASSETS_DIR and
// FROSTLARK_RUNNER_OUT are compile definitions.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/store.h"
#include "tests/runner/sim_child.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr float kRestX = -188;  // a page layer's x while it shows the current page

// --- the store the game starts from ----------------------------------------------------------

// A store of a player who has launched the game before (so the first launch does not reset
// the stars of levels 1 to 50), with the given stars and totals.
engine::StoreValues returningPlayer(const std::map<int, int>& stars, int hints, int score) {
    engine::StoreValues v{{"FIRSTTIME", true},  {"SECONDTIME", true}, {"PROMOFLAG", true},
                          {"MUSIC", 1},         {"EFFECTFLAG", 1},    {"HINTCOUNT", hints},
                          {"SCORECOUNT", score}};
    for (const auto& [level, n] : stars) v["STARCOUNT" + std::to_string(level)] = n;
    return v;
}

std::map<int, int> starsOn(int first, int last, int n) {
    std::map<int, int> m;
    for (int level = first; level <= last; ++level) m[level] = n;
    return m;
}

// --- reading dumped trees --------------------------------------------------------------------

void collect(const json& node, const std::function<bool(const json&)>& pred,
             std::vector<const json*>& out) {
    if (pred(node)) out.push_back(&node);
    if (node.contains("children"))
        for (const json& c : node["children"]) collect(c, pred, out);
}

std::vector<const json*> nodesWhere(const json& tree,
                                    const std::function<bool(const json&)>& pred) {
    std::vector<const json*> out;
    collect(tree, pred, out);
    return out;
}

// A node's name ("" when it has none).
std::string nameOf(const json& node) {
    const auto it = node.find("name");
    if (it == node.end()) return "";
    const auto* name = it->get_ptr<const json::string_t*>();
    return name != nullptr ? *name : "";
}

const json* named(const json& tree, const std::string& name) {
    auto found = nodesWhere(tree, [&](const json& n) { return nameOf(n) == name; });
    return found.empty() ? nullptr : found.front();
}

const json* withPicture(const json& tree, const std::string& picture) {
    auto found = nodesWhere(tree, [&](const json& n) {
        return n.contains("picture") && n["picture"].is_string() && n["picture"] == picture;
    });
    return found.empty() ? nullptr : found.front();
}

// A script line tapping the centre of a node's on-screen box (design units).
std::string tapOn(const json* node) {
    if (node == nullptr) {
        ADD_FAILURE() << "no node to tap";
        return "";
    }
    const json& b = (*node)["box"];
    char line[64];
    std::snprintf(line, sizeof line, "tap %.2f %.2f\n", b[0].get<double>() + b[2].get<double>() / 2,
                  b[1].get<double>() + b[3].get<double>() / 2);
    return line;
}

// The name of the running screen's layer ("LevelScreen"; the play screen's is empty).
std::string screenName(const json& tree) {
    return nameOf(tree["children"][0]);
}

bool isPlayScreenOfScene(const json& tree, int scene) {
    const json* picture = named(tree, "scenePicture");
    return picture != nullptr &&
           (*picture)["picture"] == "PA_LvlBG_" + std::to_string(scene) + ".jpg";
}

// The level select's page layer resting in view.
const json* restingPageLayer(const json& tree) {
    for (const char* name : {"pageLayerA", "pageLayerB"}) {
        const json* layer = named(tree, name);
        if (layer != nullptr && (*layer)["position"][0].get<float>() == kRestX) return layer;
    }
    return nullptr;
}

// The levels of the page in view, in tile order.
std::vector<int> levelsInView(const json& tree) {
    std::vector<int> levels;
    const json* layer = restingPageLayer(tree);
    if (layer == nullptr) return levels;
    for (const json& tile : (*layer)["children"]) levels.push_back(tile["tag"].get<int>());
    return levels;
}

const json* tileInView(const json& tree, int level) {
    const json* layer = restingPageLayer(tree);
    if (layer == nullptr) return nullptr;
    for (const json& tile : (*layer)["children"])
        if (tile["tag"] == level) return &tile;
    return nullptr;
}

// Filled stars a tile shows: the visible "LS_SStar1.png" inside its visible slots.
int filledStars(const json& tile) {
    int n = 0;
    for (const json& slot : tile["children"]) {
        if (slot["picture"] != "LS_SStar0.png" || !slot["visible"].get<bool>()) continue;
        for (const json& star : slot["children"])
            if (star["picture"] == "LS_SStar1.png" && star["visible"].get<bool>()) ++n;
    }
    return n;
}

std::vector<int> range(int first, int last) {
    std::vector<int> v;
    for (int i = first; i <= last; ++i) v.push_back(i);
    return v;
}

// --- a trip through the game -----------------------------------------------------------------

class Trip {
  public:
    Trip(std::string testName, engine::StoreValues store, std::string frame = "1024x768")
        : work_(fs::path(FROSTLARK_RUNNER_OUT) / "level-select-runs" / std::move(testName)),
          store_(engine::Store::serialize(store)),
          frame_(std::move(frame)) {
        std::error_code ec;
        fs::remove_all(work_, ec);
        fs::create_directories(work_);
    }

    // Adds steps to the script, replays all of it from the starting store and returns the
    // dumps that the added steps printed.
    std::vector<json> then(const std::string& steps) {
        script_ += steps;
        const fs::path run = work_ / ("run" + std::to_string(++runs_));
        fs::create_directories(run);
        {
            std::ofstream s(run / "settings.store", std::ios::binary);
            s << store_;
        }
        const runner_test::SimResult r = runner_test::runSimChild(
            FROSTLARK_SIM,
            {"--store", (run / "settings.store").string(), "--frame", frame_, "--assets",
             FROSTLARK_ASSETS_DIR, "--seed", "7", "--date", "2026-12-24"},
            script_, run);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        std::vector<json> all = r.dumps();
        if (all.size() < dumpsSoFar_) {
            ADD_FAILURE() << "the replay printed fewer dumps than before:\n" << r.out << r.err;
            return {};
        }
        std::vector<json> added(all.begin() + static_cast<long>(dumpsSoFar_), all.end());
        dumpsSoFar_ = all.size();
        return added;
    }

  private:
    fs::path work_;
    std::string store_;
    std::string frame_;
    std::string script_;
    int runs_ = 0;
    size_t dumpsSoFar_ = 0;
};

// The width and height in a PNG file's header, or {0, 0}.
std::pair<int, int> pngSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char h[24] = {};
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return {0, 0};
    if (h[1] != 'P' || h[2] != 'N' || h[3] != 'G') return {0, 0};
    auto be = [&](int at) {
        return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3];
    };
    return {be(16), be(20)};
}

// --- the whole loop --------------------------------------------------------------------------

// Levels 2 to 25 already hold stars, level 1 none: the level select opens on page 1. Once
// level 1 is complete the first level without stars is 26, so the level select built after
// the play opens on page 2; its left arrow shows page 1 with level 1's new stars.
TEST(GameLoop, MenuLevelSelectPlayNextMenuAndBackToTheLevelSelectOnTheRightPage) {
    Trip trip("GameLoop", returningPlayer(starsOn(2, 25, 2), 1, 40));

    // The main menu.
    auto d = trip.then("wait 3\ndump tree\n");
    ASSERT_EQ(d.size(), 1u);
    const json* play = withPicture(d[0], "MS_Play.png");
    ASSERT_NE(play, nullptr);

    // Play: the level select on page 1, the stars of levels 2-25 shown, none on level 1.
    d = trip.then(tapOn(play) + "wait 1.5\ndump tree\n");
    ASSERT_EQ(d.size(), 1u);
    ASSERT_EQ(screenName(d[0]), "LevelScreen");
    EXPECT_EQ(levelsInView(d[0]), range(1, 25));
    ASSERT_NE(tileInView(d[0], 1), nullptr);
    EXPECT_EQ(filledStars(*tileInView(d[0], 1)), 0);
    EXPECT_EQ(filledStars(*tileInView(d[0], 2)), 2);
    const std::string tapLevel1 = tapOn(tileInView(d[0], 1));
    const std::string tapLeftArrow = tapOn(named(d[0], "leftArrow"));

    // Level 1: the play screen of scene 1 with five objects listed (opacity 255).
    auto listedObjects = [](const json& tree) {
        return nodesWhere(tree, [](const json& n) {
            const std::string name = nameOf(n);
            return name.rfind("object", 0) == 0 && n["opacity"] == 255;
        });
    };
    d = trip.then(tapLevel1 + "wait 2\ndump tree\ndump globals\n");
    ASSERT_EQ(d.size(), 2u);
    ASSERT_TRUE(isPlayScreenOfScene(d[0], 1));
    EXPECT_EQ(d[1]["LEVELNO"], 1);
    const std::string tapPause = tapOn(named(d[0], "pauseButton"));

    // Find the ten objects, five at a time as the panel lists them.
    for (int round = 0; round < 2; ++round) {
        const auto listed = listedObjects(d[0]);
        ASSERT_EQ(listed.size(), 5u) << "round " << round;
        std::string taps;
        for (const json* object : listed) taps += tapOn(object) + "wait 1\n";
        d = trip.then(taps + "wait 2\ndump tree\ndump store\n");
        ASSERT_EQ(d.size(), 2u);
    }
    EXPECT_TRUE(listedObjects(d[0]).empty());
    const int stars = d[1]["STARCOUNT1"].get<int>();
    const int score = d[1]["SCORECOUNT"].get<int>();
    EXPECT_GE(stars, 1);
    EXPECT_LE(stars, 3);
    EXPECT_GE(score, 40 + 60);
    EXPECT_LE(score, 40 + 100);
    EXPECT_EQ(d[1]["STARCOUNT2"], 2);  // untouched

    // Next: level 2 (scene 2).
    d = trip.then(tapOn(named(d[0], "nextButton")) + "wait 2\ndump tree\ndump globals\n");
    ASSERT_EQ(d.size(), 2u);
    EXPECT_TRUE(isPlayScreenOfScene(d[0], 2));
    EXPECT_EQ(d[1]["LEVELNO"], 2);

    // Pause, then its menu button: back to a level select built anew.
    d = trip.then(tapPause + "wait 1\ndump tree\n");
    ASSERT_EQ(d.size(), 1u);
    d = trip.then(tapOn(named(d[0], "pauseMenuButton")) + "wait 1.5\ndump tree\ndump store\n");
    ASSERT_EQ(d.size(), 2u);
    ASSERT_EQ(screenName(d[0]), "LevelScreen");
    EXPECT_EQ(levelsInView(d[0]), range(26, 50));
    ASSERT_NE(named(d[0], "scoreLabel"), nullptr);
    EXPECT_EQ((*named(d[0], "scoreLabel"))["text"], "Score : " + std::to_string(score));
    EXPECT_EQ(d[1]["SCORECOUNT"], score);

    // Page 1 shows level 1 with the stars it earned.
    d = trip.then(tapLeftArrow + "wait 1\ndump tree\n");
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(levelsInView(d[0]), range(1, 25));
    ASSERT_NE(tileInView(d[0], 1), nullptr);
    EXPECT_EQ(filledStars(*tileInView(d[0], 1)), stars);
    EXPECT_EQ(filledStars(*tileInView(d[0], 2)), 2);
}

// --- the first and the last page in the three aspect classes ---------------------------------

struct PageShot {
    const char* name;
    const char* frame;
    int width, height;
    float squeeze;  // the level select's horizontal scale
    bool lastPage;
};

void PrintTo(const PageShot& c, std::ostream* os) {
    *os << c.name << " " << c.frame;
}

class PagesInAspectClasses : public ::testing::TestWithParam<PageShot> {};

// Page 1: levels 2-4 hold 1, 2 and 3 stars, level 1 none. Page 140: every level up to 3475
// holds stars, 3476 none (so the screen opens there), 3477-3480 hold 1, 2, 3 and a stored 7.
TEST_P(PagesInAspectClasses, OpenOnTheirPageWithStarsArrowsAndHeaderAndAreCaptured) {
    const PageShot& c = GetParam();
    std::map<int, int> stars;
    std::vector<int> expectedStars;
    int firstLevel = 1;
    if (c.lastPage) {
        stars = starsOn(1, 3475, 2);
        stars.insert({{3477, 1}, {3478, 2}, {3479, 3}, {3480, 7}});
        expectedStars = {0, 1, 2, 3, 3, 0};
        firstLevel = 3476;
    } else {
        stars = {{2, 1}, {3, 2}, {4, 3}};
        expectedStars = {0, 1, 2, 3, 0, 0};
    }
    Trip trip(c.name, returningPlayer(stars, 7, 34750), c.frame);
    const fs::path shot = fs::path(FROSTLARK_RUNNER_OUT) / "level-select-screenshots" /
                          (std::string(c.name) + ".png");
    fs::create_directories(shot.parent_path());
    fs::remove(shot);

    auto d = trip.then("wait 3\ndump tree\n");
    ASSERT_EQ(d.size(), 1u);
    d = trip.then(tapOn(withPicture(d[0], "MS_Play.png")) + "wait 1.5\nscreenshot " +
                  shot.string() + "\ndump tree\n");
    ASSERT_EQ(d.size(), 1u);
    const json& tree = d[0];
    ASSERT_EQ(screenName(tree), "LevelScreen");
    const json& screen = tree["children"][0];
    EXPECT_FLOAT_EQ(screen["scale"][0].get<float>(), c.squeeze);
    EXPECT_FLOAT_EQ(screen["scale"][1].get<float>(), 1.0f);

    for (const char* name : {"rightArrow", "leftArrow", "hintLabel", "scoreLabel"})
        ASSERT_NE(named(tree, name), nullptr) << name;

    EXPECT_EQ(levelsInView(tree), range(firstLevel, firstLevel + 24));
    for (size_t k = 0; k < expectedStars.size(); ++k) {
        const json* tile = tileInView(tree, firstLevel + static_cast<int>(k));
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(filledStars(*tile), expectedStars[k]) << "level " << firstLevel + k;
    }
    EXPECT_EQ((*named(tree, "rightArrow"))["opacity"], c.lastPage ? 0 : 255);
    EXPECT_EQ((*named(tree, "leftArrow"))["opacity"], c.lastPage ? 255 : 0);
    EXPECT_EQ((*named(tree, "hintLabel"))["text"], "Hints: 7");
    EXPECT_EQ((*named(tree, "scoreLabel"))["text"], "Score : 34750");

    // Squeezed about the centre: the right arrow (970 in the screen's space) sits at
    // 512 + 458 * squeeze in design units, whatever the window's shape.
    const json& arrowBox = (*named(tree, "rightArrow"))["box"];
    EXPECT_NEAR(arrowBox[0].get<double>() + arrowBox[2].get<double>() / 2, 512 + 458 * c.squeeze,
                0.5);

    EXPECT_EQ(pngSize(shot), std::make_pair(c.width, c.height)) << shot;
}

INSTANTIATE_TEST_SUITE_P(
    Frames, PagesInAspectClasses,
    ::testing::Values(PageShot{"Page1Tablet", "1024x768", 1024, 768, 1.0f, false},
                      PageShot{"Page140Tablet", "1024x768", 1024, 768, 1.0f, true},
                      PageShot{"Page1Phone", "1920x1080", 1920, 1080, 0.75f, false},
                      PageShot{"Page140Phone", "1920x1080", 1920, 1080, 0.75f, true},
                      PageShot{"Page1TallPhone", "2340x1080", 2340, 1080, 0.68f, false},
                      PageShot{"Page140TallPhone", "2340x1080", 2340, 1080, 0.68f, true}),
    [](const auto& tc) { return std::string(tc.param.name); });

}  // namespace
