// runner_test.cpp: the game shell through the automation runner (frostlark-sim) as a child
// process, with its real settings-store file: the main menu in each aspect class (classes,
// nothing of the menu outside the window, a screenshot each), the first-run keys and the daily
// reset across processes and dates, the settings switches after a restart, the offline
// message, the cross-promotion's store page and the back key. The screenshots (also of the
// menu's popups) are written to FROSTLARK_SHOTS_DIR for a look.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/store.h"
#include "tests/runner/sim_child.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using runner_test::SimResult;

/// A fresh work folder per test, with the store file in it. The folder is this process's
/// alone: other build trees on the machine run the same tests at the same moment.
struct Runner {
    fs::path work;
    fs::path store;

    Runner() {
        const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        work = fs::path(testing::TempDir()) /
               ("game-shell-runner-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(work);
        fs::create_directories(work);
        store = work / "settings.store";
    }
    ~Runner() {
        std::error_code ec;
        fs::remove_all(work, ec);
    }
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;
    SimResult run(const std::string& script, std::vector<std::string> args = {}) const {
        args.insert(args.begin(), {"--assets", FROSTLARK_ASSETS_DIR, "--store", store.string()});
        SimResult r = runner_test::runSimChild(FROSTLARK_SIM, args, script, work);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return r;
    }
    /// Writes integer values into the store file, as an earlier run of the game would have.
    void storeIntegers(const std::vector<std::pair<std::string, int>>& values) const {
        engine::Log log;
        auto s = engine::openFileStore(store, log);
        for (const auto& [key, value] : values) s->setInteger(key, value);
        ASSERT_TRUE(s->flush());
    }
};

/// The size of a PNG file from its header, or {0, 0}.
std::pair<int, int> pngSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char h[24] = {};
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return {0, 0};
    const auto be = [&](int at) {
        return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3];
    };
    return {be(16), be(20)};
}

fs::path shot(const std::string& name) {
    fs::create_directories(FROSTLARK_SHOTS_DIR);
    return fs::path(FROSTLARK_SHOTS_DIR) / name;
}

/// The main menu layer's children from a "dump tree" line.
const json& menuChildren(const json& tree) {
    return tree.at("children").at(0).at("children");
}

const json* childWithPicture(const json& children, const std::string& picture) {
    for (const json& c : children)
        if (c.at("picture").is_string() && c.at("picture") == picture) return &c;
    return nullptr;
}

bool insideWindow(const json& node) {
    constexpr float kSlack = 0.5f;  // rounding of the dump
    const json& b = node.at("box");
    const float x = b[0], y = b[1], w = b[2], h = b[3];
    return x >= -kSlack && y >= -kSlack && x + w <= 1024 + kSlack && y + h <= 768 + kSlack;
}

struct AspectCase {
    const char* frame;
    bool phone, tall;
};

TEST(RunnerMainMenu, EachAspectClassKeepsTheMenuInsideTheWindow) {
    const AspectCase cases[] = {
        {"1024x768", false, false},
        {"1920x1080", true, false},
        {"2340x1080", false, true},
    };
    for (const AspectCase& c : cases) {
        SCOPED_TRACE(c.frame);
        Runner r;
        const fs::path png = shot(std::string("main-menu-") + c.frame + ".png");
        fs::remove(png);
        const SimResult out =
            r.run("wait 2\ndump globals\ndump tree\nscreenshot " + png.string() + "\n",
                  {"--frame", c.frame});
        const auto dumps = out.dumps();
        ASSERT_EQ(dumps.size(), 2u) << out.out << out.err;
        EXPECT_EQ(dumps[0].at("IPhone5"), c.phone);
        EXPECT_EQ(dumps[0].at("IPhone10"), c.tall);

        const json& menu = menuChildren(dumps[1]);
        const int promo = dumps[0].at("PROMOVAL");
        for (const std::string& picture : std::vector<std::string>{
                 "MS_Title.png", "MS_Play.png", "MS_Setting.png", "MS_Rate.png", "MS_Share.png",
                 "MS_BtnB.png", "ShopPanBtn8.png", "P" + std::to_string(promo) + "_Btn.png"}) {
            SCOPED_TRACE(picture);
            const json* node = childWithPicture(menu, picture);
            ASSERT_NE(node, nullptr);
            EXPECT_TRUE(insideWindow(*node)) << node->at("box");
        }
        // The hint counter's count and its bulb stay on screen. (On phone shapes the
        // counter's snow cap reaches a little past the top edge at the position the main menu
        // gives it.)
        const json* counter = childWithPicture(menu, "MS_HintB.png");
        ASSERT_NE(counter, nullptr);
        EXPECT_TRUE(insideWindow(counter->at("children").at(0))) << counter->at("children");
        const json& box = counter->at("box");
        EXPECT_GE(box[0].get<float>(), 0.0f);
        EXPECT_LE(box[1].get<float>() + 0.8f * box[3].get<float>(), 768.0f);

        const auto [w, h] = pngSize(png);
        EXPECT_EQ(std::to_string(w) + "x" + std::to_string(h), c.frame);
    }
}

TEST(RunnerMainMenu, PopupsOpenOverTheMenuForAPicture) {
    // The design point of each opener on a 4:3 window (the menu layer is not scaled there).
    struct Case {
        const char* name;
        const char* script;
    };
    const Case cases[] = {
        {"settings", "tap 390 145\nwait 0.5\n"},
        {"promo", "tap 95 190\nwait 0.6\n"},
        {"message", "net off\nframes 2\ntap 585 275\nwait 0.5\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Runner r;
        const fs::path png = shot(std::string("main-menu-") + c.name + ".png");
        fs::remove(png);  // an earlier run's picture must not stand in for this one's
        const SimResult out = r.run(std::string("wait 1.5\n") + c.script +
                                    "dump tree\nscreenshot " + png.string() + "\n");
        const auto dumps = out.dumps();
        ASSERT_EQ(dumps.size(), 1u) << out.out << out.err;
        const json& menu = menuChildren(dumps[0]);
        if (std::string(c.name) == "settings") {
            const json* panel = childWithPicture(menu, "SettingPop.png");
            ASSERT_NE(panel, nullptr);
            EXPECT_FLOAT_EQ(panel->at("scale")[0].get<float>(), 1.5f);
            EXPECT_TRUE(insideWindow(*panel));
        } else if (std::string(c.name) == "promo") {
            const json* picture = nullptr;
            for (const json& n : menu)
                if (n.at("z") == 11 && n.at("picture") != "MsgBG.png") picture = &n;
            ASSERT_NE(picture, nullptr);
            EXPECT_FLOAT_EQ(picture->at("scale")[0].get<float>(), 1.0f);
            EXPECT_TRUE(insideWindow(*picture)) << picture->at("box");
        } else {
            const json* frame = childWithPicture(menu, "MsgPop.png");
            ASSERT_NE(frame, nullptr);
            EXPECT_EQ(frame->at("tag"), 2);  // open
            EXPECT_TRUE(insideWindow(*frame));
        }
        EXPECT_EQ(pngSize(png), (std::pair<int, int>{1024, 768}));
    }
}

TEST(RunnerStore, FirstRunKeysThenTheDailyResetOnTheNextDayAndAfterTheClockWentBack) {
    Runner r;
    const SimResult first = r.run("wait 0.5\ndump store\n", {"--date", "2026-12-24"});
    const auto firstDumps = first.dumps();
    ASSERT_EQ(firstDumps.size(), 1u) << first.out;
    std::set<std::string> keys;
    for (const auto& [key, value] : firstDumps[0].items()) keys.insert(key);
    EXPECT_EQ(keys.size(), 10u + 150u);
    EXPECT_EQ(keys.count("RATELEVELCOUNT"), 0u);
    EXPECT_EQ(keys.count("STARCOUNT51"), 0u);
    EXPECT_EQ(keys.count("CURRENTOBJCOUNT50"), 1u);

    struct Step {
        const char* date;
        int day;
        int rateCount;  // after the launch
    };
    const Step steps[] = {
        {"2026-12-24", 24, 2},  // the same day keeps the count
        {"2026-12-25", 25, 0},  // the next day resets it
        {"2026-12-24", 24, 0},  // the clock set back a day resets it too
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.date);
        r.storeIntegers({{"RATELEVELCOUNT", 2}});
        const SimResult out = r.run("wait 0.2\ndump store\ndump globals\n", {"--date", s.date});
        const auto dumps = out.dumps();
        ASSERT_EQ(dumps.size(), 2u) << out.out << out.err;
        EXPECT_EQ(dumps[0].at("RATELEVELCOUNT"), s.rateCount);
        EXPECT_EQ(dumps[0].at("DAY"), s.day);
        EXPECT_EQ(dumps[0].at("MONTH"), 11);
        EXPECT_EQ(dumps[0].at("YEAR"), 126);
        EXPECT_EQ(dumps[1].at("DAY"), s.day);
    }
}

/// The centre of a child of the settings panel (panel at (512, 384), open at scale 1.5), from
/// the panel's picture size in a "dump tree" line taken while it is open.
std::pair<int, int> panelPoint(const json& panel, float x, float y) {
    const json& b = panel.at("box");
    const float left = b[0], bottom = b[1];
    return {static_cast<int>(left + x * 1.5f), static_cast<int>(bottom + y * 1.5f)};
}

TEST(RunnerSettings, SwitchesTurnedOffStayOffAfterARestart) {
    Runner r;
    const SimResult probe = r.run("wait 1.5\ntap 390 145\nwait 0.5\ndump tree\n");
    const auto probeDumps = probe.dumps();
    ASSERT_EQ(probeDumps.size(), 1u) << probe.out;
    const json* panel = childWithPicture(menuChildren(probeDumps[0]), "SettingPop.png");
    ASSERT_NE(panel, nullptr);
    const auto [mx, my] = panelPoint(*panel, 210, 170);
    const auto [sx, sy] = panelPoint(*panel, 210, 110);

    const std::string script =
        "wait 1.5\ntap 390 145\nwait 0.5\n"
        "tap " +
        std::to_string(mx) + " " + std::to_string(my) + "\n" + "tap " + std::to_string(sx) + " " +
        std::to_string(sy) + "\n" +
        "dump globals\nrestart\nwait 1.5\ndump globals\ndump audio\n"
        "tap 390 145\nwait 0.5\ndump tree\n";
    const SimResult out = r.run(script);
    const auto dumps = out.dumps();
    ASSERT_EQ(dumps.size(), 4u) << out.out << out.err;
    EXPECT_EQ(dumps[0].at("MUSIC"), 0);
    EXPECT_EQ(dumps[0].at("EFFECTFLAG"), 0);
    EXPECT_EQ(dumps[1].at("MUSIC"), 0);
    EXPECT_EQ(dumps[1].at("EFFECTFLAG"), 0);
    EXPECT_TRUE(dumps[2].empty()) << dumps[2];  // no music, no entry sounds, no tap sound

    std::vector<std::string> toggles;
    const json* reopened = childWithPicture(menuChildren(dumps[3]), "SettingPop.png");
    ASSERT_NE(reopened, nullptr);
    for (const json& c : reopened->at("children"))
        if (c.at("picture").is_string() &&
            c.at("picture").get<std::string>().rfind("Pause_", 0) == 0)
            toggles.push_back(c.at("picture"));
    EXPECT_EQ(toggles, (std::vector<std::string>{"Pause_Off.png", "Pause_Off.png"}));
}

TEST(RunnerHost, WithoutTheConnectivityMethodPlayShowsTheOfflineMessage) {
    Runner r;
    const SimResult out = r.run(
        "missing Connectivity isConnectedToInternet\nwait 1.5\ntap 585 275\nwait 1\n"
        "dump globals\ndump tree\n");
    const auto dumps = out.dumps();
    ASSERT_EQ(dumps.size(), 2u) << out.out << out.err;
    EXPECT_EQ(dumps[0].at("ISNETWORK"), false);
    const json* frame = childWithPicture(menuChildren(dumps[1]), "MsgPop.png");
    ASSERT_NE(frame, nullptr);  // still the main menu
    std::set<std::string> texts;
    for (const json& c : frame->at("children"))
        if (c.at("text").is_string()) texts.insert(c.at("text"));
    EXPECT_EQ(texts.count("NO NETWORK"), 1u);
    EXPECT_EQ(texts.count("Please Connect to the Internet!"), 1u);
}

TEST(RunnerHost, ThePromotionPictureOpensThePromotedTitlesPage) {
    Runner r;
    const SimResult out =
        r.run("wait 1.5\ntap 95 190\nwait 0.6\ntap 512 384\nwait 0.5\ndump globals\ndump host\n");
    const auto dumps = out.dumps();
    ASSERT_EQ(dumps.size(), 2u) << out.out << out.err;
    const int promo = dumps[0].at("PROMOVAL");
    const std::string page = dumps[0].at("PromoUrl").at(promo);
    std::vector<std::string> opened;
    for (const json& c : dumps[1].at("calls"))
        if (c.at("class") == "url") opened.push_back(c.at("args").at(0));
    EXPECT_EQ(opened, (std::vector<std::string>{page}));
}

TEST(RunnerHost, TheBackKeyMakesOneReminderRequestAndEndsTheRun) {
    Runner r;
    const SimResult out = r.run("wait 1\nkey back\nframes 5\ndump host\ndump globals\n");
    const auto dumps = out.dumps();
    ASSERT_EQ(dumps.size(), 2u) << out.out << out.err;
    std::vector<json> reminders;
    for (const json& c : dumps[0].at("calls"))
        if (c.at("method") == "showLocalNotification") reminders.push_back(c);
    ASSERT_EQ(reminders.size(), 1u);
    EXPECT_EQ(reminders[0].at("class"), "NotifyManager");
    EXPECT_EQ(reminders[0].at("args"), json::parse(R"(["", 1, 1])"));
    EXPECT_EQ(dumps[1].at("ended"), true);
}

}  // namespace
