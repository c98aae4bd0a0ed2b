// play_runner_test.cpp: the play screen through the automation runner (frostlark-sim as a
// child process), in each aspect class: one whole level played by tapping the listed objects
// read from `dump tree`, with the result popup and the stored progress checked; and a pinch,
// a hint and the pause popup on the running play. Every step leaves a screenshot in the build
// folder (FROSTLARK_SHOTS_DIR) for a person to look at.
//
// The runner is deterministic for one --seed: the same script builds the same find list, so
// a later run can tap objects that an earlier run's dump listed.
// FROSTLARK_SIM names the runner program,
// FROSTLARK_ASSETS_DIR the generated assets.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/sdl_image_decode.h"
#include "tests/runner/sim_child.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct Point {
    double x, y;
};

// --- reading dumped trees ---------------------------------------------------------------------

template <typename Visit>
void forEachNode(const json& node, const Visit& visit) {
    visit(node);
    for (const json& child : node["children"]) forEachNode(child, visit);
}

/// The first node for which match is true, or null.
template <typename Match>
const json* findNode(const json& tree, const Match& match) {
    const json* found = nullptr;
    forEachNode(tree, [&](const json& n) {
        if (found == nullptr && match(n)) found = &n;
    });
    return found;
}

const json* named(const json& tree, const std::string& name) {
    return findNode(tree, [&](const json& n) { return n["name"] == name; });
}

/// The centre of a node's box (design units, origin bottom-left).
Point centre(const json& node) {
    const json& b = node["box"];
    return {b[0].get<double>() + b[2].get<double>() / 2,
            b[1].get<double>() + b[3].get<double>() / 2};
}

/// Object sprites with an opacity, by number: 255 listed, 254 unlisted, 253 found.
std::vector<int> objectsWithOpacity(const json& tree, int opacity) {
    std::vector<int> out;
    forEachNode(tree, [&](const json& n) {
        const std::string name = n["name"];
        if (name.rfind("object", 0) == 0 && n["opacity"] == opacity)
            out.push_back(std::stoi(name.substr(6)));
    });
    std::sort(out.begin(), out.end());
    return out;
}

std::string tapLine(Point p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "tap %.1f %.1f\n", p.x, p.y);
    return buf;
}

/// Taps each listed object at its centre, a tenth of a second apart.
std::string tapObjects(const json& tree, const std::vector<int>& objects) {
    std::string s;
    for (int n : objects) {
        const json* object = named(tree, "object" + std::to_string(n));
        if (object == nullptr) continue;
        s += tapLine(centre(*object)) + "wait 0.1\n";
    }
    return s;
}

// --- the runner --------------------------------------------------------------------------------

struct AspectCase {
    const char* name;
    const char* frame;
    int width, height;
};

class PlayRunner : public ::testing::TestWithParam<AspectCase> {
  protected:
    void SetUp() override {
        work_ = fs::temp_directory_path() /
                ("frostlark-play-runner-" + std::to_string(::getpid()) + "-" + GetParam().name);
        fs::remove_all(work_);
        fs::create_directories(work_);
        fs::create_directories(FROSTLARK_SHOTS_DIR);
        // The main menu's play button, then the level select's tile for level 1.
        const json menu = tree("wait 2\n");
        const json* play =
            findNode(menu, [](const json& n) { return n["picture"] == "MS_Play.png"; });
        ASSERT_NE(play, nullptr) << "the main menu's play button";
        toPlay_ = "wait 2\n" + tapLine(centre(*play)) + "wait 1.5\n";
        const json levels = tree("");
        const json* tile =
            findNode(levels, [](const json& n) { return n["name"] == "tile" && n["tag"] == 1; });
        ASSERT_NE(tile, nullptr) << "the level select's first tile";
        toPlay_ += tapLine(centre(*tile)) + "wait 1.5\n";
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(work_, ec);
    }

    /// Runs the way to the play screen (once known) and then script, on a fresh store, and
    /// returns the dumps; the run must succeed.
    std::vector<json> run(const std::string& script) {
        std::error_code ec;
        fs::remove(work_ / "store", ec);
        fs::remove(work_ / "store.prev", ec);
        const std::vector<std::string> args = {"--assets", FROSTLARK_ASSETS_DIR,
                                               "--store",  (work_ / "store").string(),
                                               "--seed",   "5",
                                               "--date",   "2026-12-24",
                                               "--frame",  GetParam().frame};
        const runner_test::SimResult r =
            runner_test::runSimChild(FROSTLARK_SIM, args, toPlay_ + script, work_);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return r.dumps();
    }
    /// The tree after script.
    json tree(const std::string& script) {
        std::vector<json> d = run(script + "dump tree\n");
        return d.empty() ? json::object({{"children", json::array()}}) : d.back();
    }
    std::string shot(const std::string& step) const {
        return (fs::path(FROSTLARK_SHOTS_DIR) /
                (std::string(GetParam().name) + "-" + step + ".png"))
            .string();
    }
    /// The screenshot exists and has the frame's size.
    void expectShot(const std::string& step) const {
        std::string error;
        const auto image = engine::decodeImageFile(shot(step), &error);
        ASSERT_TRUE(image.has_value()) << shot(step) << ": " << error;
        EXPECT_EQ(image->width, GetParam().width) << step;
        EXPECT_EQ(image->height, GetParam().height) << step;
    }

    fs::path work_;
    std::string toPlay_;
};

TEST_P(PlayRunner, PlaysAWholeLevelByTappingTheListedObjects) {
    // The start: five listed objects.
    const json start = tree("screenshot " + shot("1-start") + "\n");
    expectShot("1-start");
    const std::vector<int> first = objectsWithOpacity(start, 255);
    ASSERT_EQ(first.size(), 5u);
    EXPECT_EQ(objectsWithOpacity(start, 253).size(), 0u);

    // Finding those five brings the next five of the list into the panel.
    const std::string findFirst = tapObjects(start, first) + "wait 1\n";
    const json refilled = tree(findFirst);
    EXPECT_EQ(objectsWithOpacity(refilled, 253), first);
    const std::vector<int> second = objectsWithOpacity(refilled, 255);
    ASSERT_EQ(second.size(), 5u);
    for (int n : second) EXPECT_EQ(std::count(first.begin(), first.end(), n), 0) << n;

    // Finding them too completes the level: fast, so three stars and 100 points.
    const std::vector<json> end =
        run(findFirst + tapObjects(refilled, second) + "wait 3\nscreenshot " + shot("5-result") +
            "\ndump tree\ndump store\ndump globals\n");
    expectShot("5-result");
    ASSERT_EQ(end.size(), 3u);
    const json& result = end[0];
    EXPECT_EQ(objectsWithOpacity(result, 253).size(), 10u);
    EXPECT_EQ(objectsWithOpacity(result, 255).size(), 0u);
    const json* popup = named(result, "resultPopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_NEAR((*popup)["scale"][0].get<double>(), 1.2, 1e-3);
    ASSERT_NE(named(result, "points"), nullptr);
    EXPECT_EQ((*named(result, "points"))["text"], "100");
    for (int slot = 1; slot <= 5; ++slot) {
        const json* item = named(result, "item" + std::to_string(slot));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ((*item)["scale"][0].get<double>(), 0.0) << "slot " << slot << " emptied";
    }
    const json& store = end[1];
    EXPECT_EQ(store["SCORECOUNT"], 100);
    EXPECT_EQ(store["STARCOUNT1"], 3);
    EXPECT_EQ(store["RATELEVELCOUNT"], 1);
    EXPECT_EQ(store["HINTCOUNT"], 1) << "no hint was used";
    EXPECT_EQ(end[2]["SCORECOUNT"], 100);
    EXPECT_EQ(end[2]["LEVELNO"], 1);
}

TEST_P(PlayRunner, PinchZoomsInAHintZoomsOutAndPauseHoldsTheClock) {
    const json start = tree("");
    const json* hint = named(start, "hintButton");
    const json* pause = named(start, "pauseButton");
    ASSERT_NE(hint, nullptr);
    ASSERT_NE(pause, nullptr);
    // Mid-level: the two highest-numbered listed objects found first.
    const std::vector<int> listed = objectsWithOpacity(start, 255);
    ASSERT_EQ(listed.size(), 5u);
    const std::string findTwo = tapObjects(start, {listed[3], listed[4]}) + "wait 1\n";

    // Two fingers spreading from 100 to 310 units apart over the scene.
    const std::string pinch =
        "down 1 420 420\ndown 2 520 420\n"
        "move 1 400 420\nmove 2 560 420\nmove 1 360 420\nmove 2 600 420\n"
        "move 1 330 420\nmove 2 640 420\nup 1 330 420\nup 2 640 420\nwait 0.5\n";
    const std::vector<json> d =
        run(findTwo + pinch + "screenshot " + shot("2-zoomed") + "\ndump tree\n" +
            tapLine(centre(*hint)) + "wait 0.6\nscreenshot " + shot("3-hint") + "\ndump tree\n" +
            tapLine(centre(*pause)) + "wait 0.6\nscreenshot " + shot("4-paused") +
            "\ndump tree\nwait 5\ndump tree\ndump store\n");
    for (const char* step : {"2-zoomed", "3-hint", "4-paused"}) expectShot(step);
    ASSERT_EQ(d.size(), 5u);

    // The pinch zoomed in (to the maximum, 2.0) and none of its fingers counted as a tap:
    // only the two found before, no wrong-tap mark.
    const json& zoomed = d[0];
    EXPECT_NEAR((*named(zoomed, "panZoom"))["scale"][0].get<double>(), 2.0, 1e-3);
    EXPECT_EQ(objectsWithOpacity(zoomed, 253), (std::vector<int>{listed[3], listed[4]}));
    EXPECT_EQ(named(zoomed, "wrongMark"), nullptr);
    const std::vector<int> listedNow = objectsWithOpacity(zoomed, 255);
    ASSERT_EQ(listedNow.size(), 5u) << "the panel refilled";

    // The hint rings the lowest-numbered listed object, zooms out and spends one hint.
    const json& hinted = d[1];
    EXPECT_NEAR((*named(hinted, "panZoom"))["scale"][0].get<double>(), 1.0, 1e-3);
    const json* object = named(hinted, "object" + std::to_string(listedNow.front()));
    ASSERT_NE(object, nullptr);
    EXPECT_EQ((*named(hinted, "hintCircle"))["position"], (*object)["position"]);
    EXPECT_EQ((*named(hinted, "hintCount"))["text"], "0");
    EXPECT_TRUE((*named(hinted, "noHints"))["visible"].get<bool>());

    // The pause popup is open and the clock stands still while it is.
    const json& paused = d[2];
    EXPECT_NEAR((*named(paused, "pausePopup"))["scale"][0].get<double>(), 1.5, 1e-3);
    EXPECT_EQ((*named(d[3], "clockLabel"))["text"], (*named(paused, "clockLabel"))["text"]);
    EXPECT_EQ(d[4]["HINTCOUNT"], 0);
}

const AspectCase kAspects[] = {
    {"tablet_4x3", "1024x768", 1024, 768},
    {"phone_16x9", "1920x1080", 1920, 1080},
    {"tall_19x9", "2340x1080", 2340, 1080},
};
INSTANTIATE_TEST_SUITE_P(AspectClasses, PlayRunner, ::testing::ValuesIn(kAspects),
                         [](const ::testing::TestParamInfo<AspectCase>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
