// desktop_host_test.cpp: the desktop host services under the game: the rewarded video's
// loading, overlay, countdown, close box and single reward (also through the main menu's
// free-hint button), the cached connectivity check and the simulated offline state, sharing
// to the clipboard with its note, the review page, and the reminder record.
#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "state/build_settings.h"
#include "engine/label.h"
#include "engine/log.h"
#include "game_fixture.h"
#include "menus/main_screen.h"
#include "platforms/desktop/desktop_host.h"

namespace {

using engine::Vec2;
using gametest::Game;
namespace n = host_names;

using gametest::centreOf;

void collectLabels(const engine::Node* node, std::vector<const engine::Label*>& out) {
    if (auto* label = dynamic_cast<const engine::Label*>(node)) out.push_back(label);
    for (const engine::Node* child : node->children()) collectLabels(child, out);
}

/// The desktop host services in place of the fake host, under a launched game on the main
/// menu (or under no scene at all, so that nothing else asks for the reward); the clock
/// advances the host and the engine together, as the desktop loop does.
struct DesktopGame {
    Game game;
    int probes = 0;
    bool machineOnline = true;
    std::filesystem::path reminders;

    explicit DesktopGame(bool offline = false, bool launch = true) {
        reminders =
            std::filesystem::path(testing::TempDir()) /
            ("reminders-" + std::to_string(::getpid()) + "-" +
             std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + ".txt");
        std::filesystem::remove(reminders);
        desktop::DesktopHostOptions options;
        options.simulateOffline = offline;
        options.probeNetwork = [this] {
            ++probes;
            return machineOnline;
        };
        options.reminderFile = reminders;
        desktop::installDesktopHost(*game.engine, options);
        if (launch) {
            EXPECT_TRUE(game.launch());
        }
        run(1.2);  // the main menu's entry
    }
    ~DesktopGame() {
        std::error_code ec;
        std::filesystem::remove(reminders, ec);
    }
    void run(double seconds) {
        const auto frames = static_cast<long>(std::llround(seconds / Game::kFrame));
        for (long i = 0; i < frames; ++i) {
            desktop::updateDesktopHost(Game::kFrame);
            game.engine->frame(Game::kFrame);
        }
    }
    void tap(Vec2 design) {
        const Vec2 px = game.engine->director().designToWindow(design);
        game.engine->events().touchDown(0, px);
        run(Game::kFrame);
        game.engine->events().touchUp(0, px);
        run(Game::kFrame);
    }
    engine::Bridge& bridge() { return game.engine->bridge(); }
    bool videoReady() { return bridge().callStaticBool(n::kAdClass, n::kIsRewardedLoaded, "()Z"); }
    bool rewardReported() { return bridge().callStaticBool(n::kAdClass, n::kIsRewardGrant, "()Z"); }
    void showVideo() { bridge().callStaticVoid(n::kAdClass, n::kShowRewardedVideoAd, "()V"); }
    bool online() {
        return bridge().callStaticBool(n::kConnectivityClass, n::kIsConnectedToInternet, "()Z");
    }
    /// The texts the host draws over the game.
    std::vector<std::string> overlayTexts() const {
        std::vector<std::string> out;
        const engine::Node* overlay = game.engine->director().overlay();
        if (overlay == nullptr) return out;
        std::vector<const engine::Label*> labels;
        collectLabels(overlay, labels);
        for (const engine::Label* l : labels) out.push_back(l->string());
        return out;
    }
    bool overlayShows(const std::string& text) const {
        for (const std::string& t : overlayTexts())
            if (t == text) return true;
        return false;
    }
    /// The close box of the video overlay: the child of the dimmer holding the "Close" text.
    const engine::Node* closeBox() const {
        const engine::Node* overlay = game.engine->director().overlay();
        if (overlay == nullptr) return nullptr;
        for (const engine::Node* layer : overlay->children())
            for (const engine::Node* part : layer->children())
                for (const engine::Node* text : part->children())
                    if (auto* l = dynamic_cast<const engine::Label*>(text);
                        l && l->string() == "Close")
                        return part;
        return nullptr;
    }
};

/// The host alone: no screen polls it.
struct HostOnly : DesktopGame {
    HostOnly() : DesktopGame(false, false) {}
};

TEST(DesktopVideo, LoadsAfterAFewSecondsCountsDownAndRewardsOnceWhenWatched) {
    HostOnly d;
    d.run(desktop::kVideoLoadSeconds - 1.2 - 0.1);  // 1.2 s went to the entry
    EXPECT_FALSE(d.videoReady());
    d.run(0.2);
    ASSERT_TRUE(d.videoReady());

    d.showVideo();
    EXPECT_FALSE(d.videoReady());  // the one video is being shown
    EXPECT_TRUE(d.overlayShows("Reward in 5 s"));
    d.run(2.2);
    EXPECT_TRUE(d.overlayShows("Reward in 3 s"));
    EXPECT_FALSE(d.rewardReported());

    d.run(desktop::kVideoSeconds - 2.2);
    EXPECT_TRUE(d.overlayTexts().empty());
    EXPECT_TRUE(d.rewardReported());
    EXPECT_FALSE(d.rewardReported());  // reported exactly once

    // The next video loads a few seconds after the show.
    d.run(desktop::kVideoLoadSeconds - 0.2);
    EXPECT_FALSE(d.videoReady());
    d.run(0.3);
    EXPECT_TRUE(d.videoReady());
}

TEST(DesktopVideo, ClosingEarlyEarnsNothing) {
    HostOnly d;
    d.run(desktop::kVideoLoadSeconds);
    d.showVideo();
    d.run(1.0);
    const engine::Node* close = d.closeBox();
    ASSERT_NE(close, nullptr);
    d.tap(centreOf(close));
    EXPECT_TRUE(d.overlayTexts().empty());
    d.run(desktop::kVideoSeconds + 1);
    EXPECT_FALSE(d.rewardReported());
}

TEST(DesktopVideo, AShowWithoutALoadedVideoDrawsNothing) {
    HostOnly d;
    d.showVideo();  // 1.2 s after start: not loaded yet
    EXPECT_TRUE(d.overlayTexts().empty());
    d.run(desktop::kVideoSeconds + 0.5);
    EXPECT_FALSE(d.rewardReported());
}

TEST(DesktopVideo, TheMainMenuGetsTwoHintsForAWatchedVideoAndNoneForAClosedOne) {
    DesktopGame d;
    d.run(desktop::kVideoLoadSeconds);
    MainScreen* menu = d.game.screen<MainScreen>();
    d.tap(centreOf(menu->freeHintButton()));
    ASSERT_EQ(menu->rewardMarker(), 1);
    ASSERT_FALSE(d.overlayTexts().empty());
    // The overlay takes every touch: the rate button underneath opens nothing.
    d.tap(centreOf(menu->rateButton()));
    EXPECT_TRUE(d.game.platform.openedUrls().empty());
    d.run(desktop::kVideoSeconds + 0.1);
    EXPECT_EQ(menu->rewardMarker(), 0);
    EXPECT_EQ(d.game.store->getInteger("HINTCOUNT"), 3);

    d.run(desktop::kVideoLoadSeconds);
    d.tap(centreOf(menu->freeHintButton()));
    ASSERT_NE(d.closeBox(), nullptr);
    d.tap(centreOf(d.closeBox()));
    d.run(desktop::kVideoSeconds + 0.5);
    EXPECT_TRUE(d.overlayTexts().empty());
    EXPECT_EQ(menu->rewardMarker(), 1);  // still waiting, nothing granted
    EXPECT_EQ(d.game.store->getInteger("HINTCOUNT"), 3);
}

TEST(DesktopConnectivity, TheRealCheckRunsAtMostOnceASecondAndFollowsTheMachine) {
    DesktopGame d;
    // The menu asked in each of its 144 frames; the machine was checked once a second.
    EXPECT_GE(d.probes, 1);
    EXPECT_LE(d.probes, 2);
    EXPECT_TRUE(ISNETWORK);

    const int before = d.probes;
    d.machineOnline = false;
    d.run(0.5);
    EXPECT_LE(d.probes, before + 1);
    d.run(desktop::kConnectivityRefreshSeconds);
    EXPECT_FALSE(ISNETWORK);  // seen within about a second
    EXPECT_LE(d.probes, before + 2);

    d.machineOnline = true;
    d.run(desktop::kConnectivityRefreshSeconds + 0.1);
    EXPECT_TRUE(ISNETWORK);
}

TEST(DesktopConnectivity, SimulatedOfflineAnswersFalseWithoutAskingTheMachine) {
    DesktopGame d(/*offline=*/true);
    EXPECT_FALSE(ISNETWORK);
    EXPECT_EQ(d.probes, 0);
    EXPECT_TRUE(desktop::simulatedOffline());

    // Play offline: the menu's message, not the level select.
    MainScreen* menu = d.game.screen<MainScreen>();
    d.tap(centreOf(menu->playButton()));
    d.run(0.6);
    EXPECT_EQ(d.game.screen<MainScreen>(), menu);
    EXPECT_EQ(menu->messagePopup().titleLabel()->string(), "NO NETWORK");

    desktop::toggleSimulatedOffline();
    EXPECT_FALSE(desktop::simulatedOffline());
    EXPECT_TRUE(d.online());
    EXPECT_EQ(d.probes, 1);
    EXPECT_EQ(d.overlayTexts().size(), 1u);  // the note saying so
    desktop::toggleSimulatedOffline();
    EXPECT_FALSE(d.online());
}

class DesktopClipboard : public testing::Test {
  protected:
    void SetUp() override {
        // The clipboard needs SDL's video subsystem; the offscreen driver keeps it in memory.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            GTEST_SKIP() << "no SDL video driver: " << SDL_GetError();
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

TEST_F(DesktopClipboard, ShareCopiesTheStorePageAndSaysSoForAWhile) {
    SDL_SetClipboardText("something else");
    DesktopGame d;
    d.tap(centreOf(d.game.screen<MainScreen>()->shareButton()));
    char* text = SDL_GetClipboardText();
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, build_settings::kStoreUrl);
    SDL_free(text);
    EXPECT_TRUE(d.overlayShows("Store page copied to the clipboard"));
    d.run(1.5);
    EXPECT_TRUE(d.overlayShows("Store page copied to the clipboard"));
    d.run(1.2);  // shown 2 s, faded in 0.5 s, then removed
    EXPECT_TRUE(d.overlayTexts().empty());
}

TEST(DesktopReview, OpensTheStorePageInTheBrowser) {
    DesktopGame d;
    d.bridge().callStaticVoid(host_names::kActivityClass, n::kShowReview, "()V");
    EXPECT_EQ(d.game.platform.openedUrls(), (std::vector<std::string>{build_settings::kStoreUrl}));
}

TEST(DesktopReminder, EachBackKeyExitRecordsOneLineAndLogsIt) {
    std::vector<std::string> logged;
    {
        DesktopGame d;
        d.game.engine->log().setSink([&](const std::string& line) { logged.push_back(line); });
        d.game.pressBack();
        EXPECT_TRUE(d.game.engine->director().hasEnded());
        // A text with a line break and quotes still makes one line.
        d.bridge().callStaticVoid(n::kNotifyClass, n::kShowLocalNotification,
                                  n::kNotificationSignature, std::string("Come \"back\"\nsoon"), 2,
                                  3);

        std::ifstream in(d.reminders);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_NE(lines[0].find("text=\"\" first=1 second=1"), std::string::npos) << lines[0];
        EXPECT_NE(lines[1].find("text=\"Come \\\"back\\\"?soon\" first=2 second=3"),
                  std::string::npos)
            << lines[1];
    }
    int mentions = 0;
    for (const std::string& line : logged)
        mentions += line.find("reminder requested") != std::string::npos;
    EXPECT_EQ(mentions, 2);
}

TEST(DesktopReminder, AnUnwritableRecordIsLoggedAsAnError) {
    Game game;
    desktop::DesktopHostOptions options;
    options.reminderFile = "/proc/frostlark-no-such-dir/reminders.txt";
    desktop::installDesktopHost(*game.engine, options);
    std::vector<std::string> logged;
    game.engine->log().setSink([&](const std::string& line) { logged.push_back(line); });
    ASSERT_TRUE(game.launch());
    game.pressBack();
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].rfind("error: ", 0), 0u) << logged[0];
    EXPECT_TRUE(game.engine->director().hasEnded());
}

}  // namespace
