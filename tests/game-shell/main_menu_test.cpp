// main_menu_test.cpp: the main menu through taps and frames: the entry, the layout per aspect
// class, the tap order and the touch lock, play online and offline, the free-hint reward,
// share and rate, the title, the back key, the settings popup and the cross-promotion.
#include <set>
#include <string>
#include <vector>

#include "engine/asset_gate.h"
#include "engine/label.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "game_fixture.h"
#include "menus/level_screen.h"
#include "menus/main_screen.h"

namespace {

using engine::Vec2;
using gametest::Game;

using gametest::centreOf;

/// A launched game on the main menu after its entry animations.
struct Menu {
    Game game;
    // Fetched once in the constructor. It goes stale when the scene is replaced or the game
    // restarts, so tests that do either must ask the game for the new screen instead of using this
    // pointer.
    MainScreen* menu = nullptr;
    // Launches and runs 1.2 s so that a test starts with the title in place and the play button
    // grown. The checks are EXPECT because ASSERT returns from the function and cannot be used in
    // a constructor; a failed launch is therefore reported but does not stop the test.
    explicit Menu(engine::Size frame = {1024, 768}) : game(frame) {
        EXPECT_TRUE(game.launch());
        game.run(1.2);
        menu = game.screen<MainScreen>();
        EXPECT_NE(menu, nullptr);
    }
    // Sends a tap to the point where the node's centre is now, not to the node itself, so the
    // locks and popups decide who answers. That is what lets tests aim at a button that should
    // stay silent.
    void tap(const engine::Node* node) { game.tap(centreOf(node)); }
    const MessagePopup& popup() const { return menu->messagePopup(); }
};

TEST(MainMenuEntry, TitleDropsAndPlayGrowsAtHalfASecondWithTheirSounds) {
    Game game;
    ASSERT_TRUE(game.launch());
    MainScreen* menu = game.screen<MainScreen>();
    ASSERT_NE(menu, nullptr);
    game.run(0.35);
    EXPECT_NEAR(menu->freeHintButton()->scaleX(), 0.85f, 1e-4f);  // grown by 0.35 s
    EXPECT_NEAR(menu->freeHintButton()->scaleY(), 0.85f, 1e-4f);
    // The squash goes from 0.85 x 0.85 to 0.82 x 0.87 in 0.4 s. After 0.1 s the width has lost a
    // quarter of 0.03 (0.8425) and the height has gained a quarter of 0.02 (0.855).
    game.run(0.1);  // a quarter into the squash to 0.82 x 0.87
    EXPECT_NEAR(menu->freeHintButton()->scaleX(), 0.8425f, 1e-3f);
    EXPECT_NEAR(menu->freeHintButton()->scaleY(), 0.855f, 1e-3f);
    EXPECT_EQ(menu->title()->position(), (Vec2{512, 1240}));
    EXPECT_EQ(menu->playButton()->scale(), 0.0f);
    EXPECT_EQ(game.audio->plays("MS_TitleVac.mp3"), 0);

    // 0.35 + 0.1 + 0.1 = 0.55 s in all, just past the half second. The checks above at 0.45 s and
    // these below bracket the moment at which title, play button and sounds start.
    game.run(0.1);
    EXPECT_EQ(game.audio->plays("MS_TitleVac.mp3"), 1);
    EXPECT_EQ(game.audio->plays("EntrySFX.mp3"), 1);

    // At 1.05 s the title has fallen 800 units, from y 1240 to 440, and rests there.
    game.run(0.5);
    EXPECT_NEAR(menu->title()->position().x, 512, 1e-3);
    EXPECT_NEAR(menu->title()->position().y, 440, 1e-3);
    EXPECT_NEAR(menu->playButton()->scale(), 1.0f, 0.01f);
}

// One window size with the values expected for it. The positions are the nodes' own, before the
// screen's scale is applied, and the picture is only the suffix that follows "P" and the promotion
// number.
struct LayoutCase {
    engine::Size frame;
    float scaleX, scaleY;
    Vec2 hintCounter, freeHint, promoButton;
    const char* picture;
};

TEST(MainMenuLayout, FollowsTheAspectClass) {
    // The width to height ratios are about 1.33, 1.78 and 2.17. The last two share everything
    // except the horizontal scale and the hint counter's x, which moves left to -25 to make up for
    // the stronger squeeze.
    const LayoutCase cases[] = {
        {{1024, 768}, 1.0f, 1.0f, {100, 625}, {935, 145}, {95, 130}, "_Size2.png"},
        {{1920, 1080}, 0.93f, 1.23f, {100, 649}, {935, 182}, {95, 171}, "_Size1.png"},
        {{2340, 1080}, 0.78f, 1.23f, {-25, 649}, {935, 182}, {95, 171}, "_Size1.png"},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.frame.width));
        Game game(c.frame);
        ASSERT_TRUE(game.launch());
        MainScreen* menu = game.screen<MainScreen>();
        EXPECT_FLOAT_EQ(menu->scaleX(), c.scaleX);
        EXPECT_FLOAT_EQ(menu->scaleY(), c.scaleY);
        EXPECT_EQ(menu->hintCounter()->position(), c.hintCounter);
        EXPECT_EQ(menu->freeHintButton()->position(), c.freeHint);
        EXPECT_EQ(menu->freeHintButton()->anchorPoint(), (Vec2{0.5f, 0.2f}));
        EXPECT_EQ(menu->promoPopup().button()->position(), c.promoButton);
        const std::string picture = menu->promoPopup().picture()->pictureName();
        // The promotion number is drawn at launch, so the expected name has to be built from
        // PROMOVAL afterwards and cannot stand in the table.
        EXPECT_EQ(picture, "P" + std::to_string(PROMOVAL) + c.picture);
        // The very tall phone's hint counter still lies inside the window.
        EXPECT_GE(menu->hintCounter()->worldBoundingBox().origin.x, 0);
    }
}

TEST(MainMenuPlay, OfflineShowsTheMessageAndLocksTapsUntilItIsOpen) {
    Menu m;
    m.game.host.online = false;
    // The game runs a frame with the host offline before the tap arrives. The other tests that
    // change the network or video state before a tap do the same.
    m.game.frames(1);
    m.tap(m.menu->playButton());
    EXPECT_EQ(m.popup().titleLabel()->string(), "NO NETWORK");
    EXPECT_EQ(m.popup().textLabel()->string(), "Please Connect to the Internet!");
    EXPECT_TRUE(m.menu->touchLock());

    m.tap(m.menu->rateButton());  // locked while the popup opens
    EXPECT_TRUE(m.game.platform.openedUrls().empty());

    m.game.run(0.25);
    EXPECT_EQ(m.popup().state(), MessagePopup::kOpen);
    // The lock is already released here, so the next ignored tap can only be due to the open
    // popup. The two rate taps thus test two separate barriers.
    EXPECT_FALSE(m.menu->touchLock());
    m.tap(m.menu->rateButton());  // open popup: the menu ignores taps
    EXPECT_TRUE(m.game.platform.openedUrls().empty());
    EXPECT_NE(m.game.screen<MainScreen>(), nullptr);
}

TEST(MainMenuPlay, OnlineFadesToTheLevelSelect) {
    Menu m;
    // The host is left as the fixture sets it up, which counts as online: the tap goes to the
    // level select and not to the message.
    m.tap(m.menu->playButton());
    EXPECT_TRUE(m.menu->touchLock());
    EXPECT_EQ(m.game.audio->plays("ToolTapSFX.mp3"), 1);
    m.game.run(0.6);
    EXPECT_NE(m.game.screen<LevelScreen>(), nullptr);
}

TEST(MainMenuMessage, TapsDuringOpeningOrClosingAreHandledButNotWhileOpen) {
    Menu m;
    m.game.host.online = false;
    m.game.frames(1);
    m.tap(m.menu->freeHintButton());  // a popup without the touch lock
    // The popup is still opening and the touch lock was not taken, so the rate tap below goes
    // through. The play button's offline message differs only in that it takes the lock.
    ASSERT_EQ(m.popup().state(), MessagePopup::kChanging);
    m.tap(m.menu->rateButton());
    EXPECT_EQ(m.game.platform.openedUrls().size(), 1u);
}

// What the host offers, and what one tap on the free-hint button must leave behind. The marker is
// 1 while a shown video may still earn a reward, 100 after a refusal for want of a video, and 0
// when the network check stopped the request.
struct FreeHintCase {
    bool online, video;
    const char* title;  // null: the video is shown
    int marker;
};

TEST(MainMenuFreeHint, NetworkIsTestedBeforeTheVideo) {
    // The first row is the one that proves the order: a video is ready, yet the missing network
    // decides. The marker tells the two refusals apart, since only the missing video sets it to
    // 100.
    const FreeHintCase cases[] = {
        {false, true, "NO NETWORK", 0},
        {false, false, "NO NETWORK", 0},
        {true, false, "NO VIDEO", 100},
        {true, true, nullptr, 1},
    };
    for (const FreeHintCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.online) + std::to_string(c.video));
        Menu m;
        m.game.host.online = c.online;
        m.game.host.videoReady = c.video;
        m.game.frames(1);
        m.tap(m.menu->freeHintButton());
        EXPECT_EQ(m.menu->rewardMarker(), c.marker);
        // A null title doubles as the sign that the video was requested, so exactly the row
        // without a message expects one call.
        EXPECT_EQ(m.game.host.count("ADActivity", "ShowRewardedVideoAd"), c.title ? 0 : 1);
        if (c.title) {
            EXPECT_EQ(m.popup().titleLabel()->string(), c.title);
            // The title has to fit a width of 210; the extra 0.01 only absorbs float rounding.
            EXPECT_LE(m.popup().titleLabel()->boundingBox().size.width, 210.01f);
        } else {
            EXPECT_EQ(m.popup().state(), MessagePopup::kIdle);
        }
        EXPECT_EQ(m.game.audio->plays("ButtonTapSFX.mp3"), 1);
        EXPECT_FALSE(m.menu->touchLock());
    }
}

TEST(MainMenuFreeHint, ARewardAfterARefusedRequestGrantsNothing) {
    Menu m;
    m.game.host.videoReady = false;
    m.game.frames(1);
    m.tap(m.menu->freeHintButton());
    ASSERT_EQ(m.menu->rewardMarker(), 100);
    m.game.host.rewards = 1;
    // Longer than the 1.05 s the hint icons need in the test below, so a wrongly started grant
    // would have had time to show. The reward is taken from the host all the same and cannot be
    // credited to a later request.
    m.game.run(1.5);
    EXPECT_EQ(m.game.host.rewards, 0);  // consumed
    EXPECT_EQ(m.game.store->getInteger("HINTCOUNT"), 1);
}

TEST(MainMenuFreeHint, RewardStoresTwoHintsAndTheIconsCountTheLabelUp) {
    for (bool phone : {false, true}) {
        SCOPED_TRACE(phone);
        // Both shapes are run because the counter rests at a different scale in each: 1.25 on the
        // phone and 1.0 otherwise.
        Menu m(phone ? engine::Size{1920, 1080} : engine::Size{1024, 768});
        m.game.host.videoReady = true;
        m.game.frames(1);
        m.tap(m.menu->freeHintButton());
        ASSERT_EQ(m.menu->rewardMarker(), 1);
        m.game.run(0.5);  // the video "plays"
        EXPECT_EQ(m.game.store->getInteger("HINTCOUNT"), 1);

        m.game.host.rewards = 1;
        // One frame is enough for the whole grant: the marker is cleared and 1 + 2 = 3 is durable
        // in the store before any icon has arrived. The label catches up later, so leaving the
        // menu during the animation loses no hints.
        m.game.frames(1);
        EXPECT_EQ(m.menu->rewardMarker(), 0);
        EXPECT_EQ(m.game.store->getInteger("HINTCOUNT"), 3);
        EXPECT_EQ(std::get<int32_t>(m.game.store->durableEntries().at("HINTCOUNT")), 3);
        EXPECT_EQ(HINTCOUNT, 1);  // the next screen loads it from the store
        EXPECT_EQ(m.menu->hintCountLabel()->string(), "1");

        m.game.run(0.78);
        EXPECT_EQ(m.menu->hintCountLabel()->string(), "1");
        m.game.run(0.04);  // icon 1 arrives at 0.8 s
        EXPECT_EQ(m.menu->hintCountLabel()->string(), "2");
        // The label has changed but the sound has not played yet, so the gain sound comes after
        // the icon's arrival, not with it.
        EXPECT_EQ(m.game.audio->plays("HO_Hint_Gain.mp3"), 0);
        // About 1.07 s since the reward, just past the second icon's arrival.
        m.game.run(0.25);  // icon 2 at 1.05 s
        EXPECT_EQ(m.menu->hintCountLabel()->string(), "3");
        m.game.run(0.5);
        EXPECT_EQ(m.game.audio->plays("HO_Hint_Gain.mp3"), 2);
        EXPECT_NEAR(m.menu->hintCounter()->scale(), phone ? 1.25f : 1.0f, 1e-4f);

        // A second reward without a second request grants nothing.
        m.game.host.rewards = 1;
        // The first reward set the marker back to 0, so this one finds no open request and the
        // stored total stays at 3.
        m.game.run(0.1);
        EXPECT_EQ(m.game.store->getInteger("HINTCOUNT"), 3);
        // Two requests, two rewards.
        m.tap(m.menu->freeHintButton());
        m.game.host.rewards = 1;
        m.game.run(0.1);
        // The second grant builds on the stored total, 3 + 2 = 5. Adding to the 1 that HINTCOUNT
        // still held above would give only 3.
        EXPECT_EQ(m.game.store->getInteger("HINTCOUNT"), 5);
    }
}

TEST(MainMenuFreeHint, AVideoThatEndsWithoutARewardKeepsTheRequestOpen) {
    Menu m;
    m.game.host.videoReady = true;
    m.game.frames(1);
    m.tap(m.menu->freeHintButton());
    m.game.run(2);  // closed early: the host reports nothing
    // Two seconds without a report do not expire the request; the marker stays at 1, so a late
    // reward still raises the store from 1 to 3.
    EXPECT_EQ(m.menu->rewardMarker(), 1);
    m.game.host.rewards = 1;
    m.game.frames(1);
    EXPECT_EQ(m.game.store->getInteger("HINTCOUNT"), 3);
}

TEST(MainMenuButtons, ShareAsksTheHostAndRateOpensTheStorePage) {
    Menu m;
    m.tap(m.menu->shareButton());
    EXPECT_EQ(m.game.host.count("FrostlarkActivity", "ShareApp"), 1);
    m.tap(m.menu->rateButton());
    ASSERT_EQ(m.game.platform.openedUrls().size(), 1u);
    // rfind with start position 0 can match only at the very beginning, so a result of 0 means
    // that the address starts with the scheme.
    EXPECT_EQ(m.game.platform.openedUrls()[0].rfind("https://", 0), 0u);
    EXPECT_EQ(m.game.audio->plays("ToolTapSFX.mp3"), 2);
}

TEST(MainMenuButtons, EffectsOffSilencesEveryButtonButNotTheAnimations) {
    // A bare Game and not Menu, because the switches must be in the store before launch and Menu
    // launches in its constructor.
    Game game;
    game.store->setBool("FIRSTTIME", true);
    // Music is switched off as well, since the test expects the audio log to be completely empty
    // and background music would fill it.
    game.store->setInteger("MUSIC", 0);
    game.store->setInteger("EFFECTFLAG", 0);
    ASSERT_TRUE(game.launch());
    game.run(1.2);
    MainScreen* menu = game.screen<MainScreen>();
    game.tap(centreOf(menu->shareButton()));
    game.tap(Vec2{300, 500});  // the title
    game.run(0.3);
    EXPECT_TRUE(game.audio->ops.empty());
    // The dimmed title proves that the tap was handled; without this check, silence could also
    // mean that the tap had missed.
    EXPECT_EQ(menu->title()->opacity(), 254);
}

TEST(MainMenuTitle, ATapDimsItAndItAnswersAgainAfterOneSecond) {
    Menu m;
    const Vec2 onTitle{300, 500};
    m.game.tap(onTitle);
    // An opacity one step below full is the sign that the title is busy. It changes nothing the
    // eye would notice, but taps are refused until the value is back at 255.
    EXPECT_EQ(m.menu->title()->opacity(), 254);
    EXPECT_EQ(m.game.audio->plays("MS_TitleVac.mp3"), 2);  // the entry's and the tap's
    // Half way, and again late in the fade back (254 -> 255 over 0.5 s from 0.5 s): still dim,
    // the taps do nothing.
    m.game.run(0.5);
    m.game.tap(onTitle);
    EXPECT_EQ(m.game.audio->plays("MS_TitleVac.mp3"), 2);
    // Now 0.75 s after the first tap, half way through the fade: the value would be 254.5 and
    // still reads 254, so the title goes on refusing.
    m.game.run(0.25);
    EXPECT_EQ(m.menu->title()->opacity(), 254);
    m.game.tap(onTitle);
    EXPECT_EQ(m.game.audio->plays("MS_TitleVac.mp3"), 2);
    EXPECT_EQ(m.menu->title()->opacity(), 254);
    // Past 1.0 s it answers again.
    m.game.run(0.25);
    // 0.5 + 0.25 + 0.25 s, counted from the first tap. The refused taps in between did not restart
    // the wait.
    EXPECT_EQ(m.menu->title()->opacity(), 255);
    m.game.tap(onTitle);
    EXPECT_EQ(m.game.audio->plays("MS_TitleVac.mp3"), 3);
}

TEST(MainMenuBackKey, MakesOneReminderRequestThenEndsEvenWithTheMessageOpen) {
    Menu m;
    m.game.host.online = false;
    m.game.frames(1);
    m.tap(m.menu->playButton());
    m.game.run(0.3);
    ASSERT_EQ(m.popup().state(), MessagePopup::kOpen);

    m.game.pressBack();
    EXPECT_TRUE(m.game.engine->director().hasEnded());
    ASSERT_EQ(m.game.host.endedAtReminder.size(), 1u);
    // Each entry tells whether the director had already ended when the reminder was requested.
    // False therefore fixes the order: request first, then end.
    EXPECT_FALSE(m.game.host.endedAtReminder[0]);
    // Other host calls may be in the log, so they are skipped. The signature is JNI notation for a
    // String and two ints with no result, and the log keeps the arguments as text.
    for (const auto& c : m.game.host.calls) {
        if (c.method != "showLocalNotification") continue;
        EXPECT_EQ(c.className, "NotifyManager");
        EXPECT_EQ(c.signature, "(Ljava/lang/String;II)V");
        EXPECT_EQ(c.args, (std::vector<std::string>{"", "1", "1"}));
    }
}

TEST(MainMenuBackKey, OtherKeysDoNothing) {
    Menu m;
    m.game.engine->events().keyUp(7);
    EXPECT_FALSE(m.game.engine->director().hasEnded());
    EXPECT_TRUE(m.game.host.endedAtReminder.empty());
}

TEST(SettingsPopup, OpensOnlyAtFullScaleTogglesStoreAndOnlyCloseClosesIt) {
    Menu m;
    const SettingsPopup& settings = m.menu->settingsPopup();
    EXPECT_EQ(settings.musicToggle()->position(), (Vec2{210, 170}));
    EXPECT_EQ(settings.soundToggle()->position(), (Vec2{210, 110}));

    m.tap(m.menu->settingButton());
    EXPECT_FALSE(settings.isOpen());
    m.tap(m.menu->rateButton());  // scale still below 1.0: the menu handles it
    EXPECT_EQ(m.game.platform.openedUrls().size(), 1u);
    m.game.run(0.3);
    ASSERT_TRUE(settings.isOpen());
    EXPECT_FLOAT_EQ(settings.panel()->scale(), 1.5f);

    m.game.tap({60, 700});        // outside the panel
    m.tap(m.menu->rateButton());  // covered by nothing but the popup takes all taps
    EXPECT_TRUE(settings.isOpen());
    // Still the one page from the tap made while the popup was growing; the tap on the open popup
    // added none.
    EXPECT_EQ(m.game.platform.openedUrls().size(), 1u);

    m.tap(settings.musicToggle());
    EXPECT_EQ(MUSIC, 0);
    EXPECT_EQ(settings.musicToggle()->pictureName(), "Pause_Off.png");
    // The switch acts at once on the running music and does not wait for the popup to close.
    EXPECT_EQ(m.game.audio->playing("BGSound.mp3"), 0);
    m.tap(settings.soundToggle());
    EXPECT_EQ(EFFECTFLAG, 0);
    EXPECT_EQ(settings.soundToggle()->pictureName(), "Pause_Off.png");

    m.tap(settings.closeButton());
    m.game.run(0.3);
    EXPECT_FALSE(settings.isOpen());
    EXPECT_EQ(settings.panel()->scale(), 0.0f);

    // A new run shows the stored switches and keeps the music silent.
    m.game.restart();
    ASSERT_TRUE(m.game.launch());
    m.game.run(1.2);
    // Looked up again, because the restart ended the run to which the old menu pointer and the
    // settings reference belong.
    MainScreen* again = m.game.screen<MainScreen>();
    EXPECT_EQ(again->settingsPopup().musicToggle()->pictureName(), "Pause_Off.png");
    EXPECT_EQ(again->settingsPopup().soundToggle()->pictureName(), "Pause_Off.png");
    EXPECT_EQ(m.game.audio->plays("BGSound.mp3"), 0);
    // The audio log starts afresh with the restart, so an empty log covers the whole second
    // launch, entry sounds included.
    EXPECT_TRUE(m.game.audio->ops.empty());
}

TEST(PromoPopup, OpensLocksAndEitherClosesOrOpensTheStorePage) {
    Menu m;
    const PromoPopup& promo = m.menu->promoPopup();
    ASSERT_GE(PROMOVAL, 1);
    ASSERT_LE(PROMOVAL, 4);
    EXPECT_EQ(promo.button()->pictureName(), "P" + std::to_string(PROMOVAL) + "_Btn.png");
    EXPECT_EQ(promo.closeButton()->position(), (Vec2{840, 594}));

    m.tap(promo.button());
    EXPECT_TRUE(m.menu->touchLock());
    EXPECT_EQ(m.game.audio->plays("ZoomInSFX.mp3"), 1);
    m.game.run(0.15);
    EXPECT_FALSE(promo.isShown());
    m.game.tap({512, 384});  // on the picture, during the opening: nothing
    EXPECT_TRUE(m.game.platform.openedUrls().empty());
    m.game.run(0.3);
    ASSERT_TRUE(promo.isShown());
    EXPECT_FALSE(m.menu->touchLock());

    // The close button lies on the picture, so one tap hits both areas. The button has to win,
    // otherwise closing would open the store page.
    m.tap(promo.closeButton());  // inside the picture, but no store page
    EXPECT_TRUE(m.game.platform.openedUrls().empty());
    m.game.run(0.4);
    EXPECT_FALSE(promo.isShown());
    EXPECT_FALSE(m.menu->touchLock());
    EXPECT_EQ(promo.picture()->scale(), 0.0f);

    m.tap(promo.button());
    m.game.run(0.4);
    m.game.tap({512, 384});
    ASSERT_EQ(m.game.platform.openedUrls().size(), 1u);
    // PromoUrl is indexed with the promotion number itself, 1 to 4, without subtracting one.
    EXPECT_EQ(m.game.platform.openedUrls()[0], PromoUrl[PROMOVAL]);
    // A tap on the picture also starts closing the popup, and the lock holds until the closing has
    // ended.
    EXPECT_TRUE(m.menu->touchLock());
    m.game.run(0.3);
    EXPECT_FALSE(m.menu->touchLock());
    EXPECT_FALSE(promo.isShown());
}

TEST(PromoPopup, TheTitleStaysWithinARunAndIsDrawnAgainInANewOne) {
    Menu m;
    const int chosen = PROMOVAL;
    for (int i = 0; i < 5; ++i) {
        // Moves the random sequence on, so that a menu that drew a new number for each scene would
        // be likely to show a different promotion in one of the five rounds.
        m.game.engine->random().uniformInt(1, 4);
        m.game.engine->director().replaceScene(MainScreen::createScene(), 0);
        m.game.frames(2);
        EXPECT_EQ(PROMOVAL, chosen);
        MainScreen* menu = m.game.screen<MainScreen>();
        ASSERT_NE(menu, nullptr);
        engine::Sprite* button = menu->promoPopup().button();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->pictureName(), "P" + std::to_string(chosen) + "_Btn.png");
    }
    std::set<int> drawn;
    for (uint32_t seed = 1; seed <= 24; ++seed) {
        m.game.restart(false, seed);
        // A restart resets the number to 0, which stands for not drawn yet; the launch then draws
        // one from 1 to 4.
        EXPECT_EQ(PROMOVAL, 0);
        ASSERT_TRUE(m.game.launch());
        drawn.insert(PROMOVAL);
    }
    // Asks only that the draws vary, not that all four numbers occur. The seeds are fixed, so the
    // outcome is the same on each test run.
    EXPECT_GT(drawn.size(), 1u);
    for (int v : drawn) {
        EXPECT_GE(v, 1);
        EXPECT_LE(v, 4);
    }
}

TEST(PromoPopup, PhoneShapedScreensUseTheSmallPictureAndItsClosePosition) {
    Menu m({1920, 1080});
    EXPECT_EQ(m.menu->promoPopup().closeButton()->position(), (Vec2{940, 444}));
    m.tap(m.menu->promoPopup().button());
    m.game.run(0.4);
    ASSERT_TRUE(m.menu->promoPopup().isShown());
    m.tap(m.menu->promoPopup().closeButton());
    m.game.run(0.4);
    EXPECT_TRUE(m.game.platform.openedUrls().empty());
    EXPECT_FALSE(m.menu->promoPopup().isShown());
}

}  // namespace

namespace {

/// A gate whose files come in when a test says so (the browser's promotion pictures).
class PictureGate : public engine::AssetGate {
  public:
    bool arrived = false;
    bool givenUp = false;
    std::vector<std::string> waitedFor;
    // Holds back only lists with a promotion picture; other files pass at once, so the launch
    // itself is not delayed. Waiting requests are logged with repeats, while a request that does
    // not wait leaves no trace.
    bool request(const std::vector<std::string>& files, bool waiting) override {
        if (waiting) waitedFor.insert(waitedFor.end(), files.begin(), files.end());
        if (waiting) givenUp = false;  // asked for again: the player waits afresh
        return arrived || !isPromoPicture(files);
    }
    bool abandoned(const std::vector<std::string>& files) override {
        return givenUp && isPromoPicture(files);
    }
    // The same answer as request, but without logging and without clearing givenUp, so asking has
    // no side effect.
    bool onHand(const std::vector<std::string>& files) override {
        return arrived || !isPromoPicture(files);
    }

  private:
    static bool isPromoPicture(const std::vector<std::string>& files) {
        for (const std::string& f : files)
            if (f.find("_Size") != std::string::npos) return true;
        return false;
    }
};

// Installs the gate for as long as it lives. Declare it before Menu: the gate is then in place at
// launch, and as locals are destroyed in reverse order, it outlives the game that uses it.
struct GatedMenu {
    PictureGate gate;
    GatedMenu() { engine::setAssetGate(&gate); }
    ~GatedMenu() { engine::setAssetGate(nullptr); }
};

}  // namespace

TEST(PromoPopup, APictureNotOnHandIsFetchedOnlyAtTheTapAndThePopupOpensWhenItArrives) {
    GatedMenu gated;
    Menu m;
    const PromoPopup& promo = m.menu->promoPopup();
    const std::string picture = "P" + std::to_string(PROMOVAL) + "_Size2.png";
    EXPECT_EQ(promo.picture(), nullptr) << "nothing of the picture before the tap";
    EXPECT_TRUE(gated.gate.waitedFor.empty());

    m.tap(promo.button());
    EXPECT_TRUE(promo.isWaiting());
    EXPECT_TRUE(m.menu->touchLock());
    m.game.run(2.0);
    EXPECT_FALSE(promo.isShown());
    EXPECT_EQ(m.game.audio->plays("ZoomInSFX.mp3"), 0) << "the popup waits with its sound";
    ASSERT_FALSE(gated.gate.waitedFor.empty());
    // The picture may be asked for repeatedly during the wait, so each entry is compared and their
    // number is left open.
    for (const std::string& f : gated.gate.waitedFor) EXPECT_EQ(f, picture);

    gated.gate.arrived = true;
    m.game.run(0.5);
    ASSERT_NE(promo.picture(), nullptr);
    EXPECT_EQ(promo.picture()->pictureName(), picture);
    EXPECT_TRUE(promo.isShown());
    EXPECT_FALSE(m.menu->touchLock());
    EXPECT_EQ(m.game.audio->plays("ZoomInSFX.mp3"), 1);
    m.tap(promo.closeButton());
    m.game.run(0.4);
    EXPECT_FALSE(promo.isShown());
}

TEST(PromoPopup, GivingUpOnThePictureUnlocksTheMenuAsItWas) {
    GatedMenu gated;
    Menu m;
    const PromoPopup& promo = m.menu->promoPopup();
    m.tap(promo.button());
    m.game.run(1.0);
    ASSERT_TRUE(m.menu->touchLock());

    // The gate now reports the picture as abandoned. The menu must drop the wait and release the
    // lock, or the player would be stuck on a screen that takes no taps.
    gated.gate.givenUp = true;
    m.game.run(0.1);
    EXPECT_FALSE(promo.isWaiting());
    EXPECT_FALSE(m.menu->touchLock());
    EXPECT_FALSE(promo.isShown());
    EXPECT_EQ(promo.picture(), nullptr);
    // The player tries again: the picture is asked for afresh and the popup opens once it
    // has come.
    m.tap(promo.button());
    m.game.run(0.5);
    // The new waiting request has cleared givenUp in the gate; had it stayed set, the popup would
    // have given up again within this half second.
    EXPECT_TRUE(promo.isWaiting());
    EXPECT_TRUE(m.menu->touchLock());
    gated.gate.arrived = true;
    m.game.run(0.5);
    EXPECT_TRUE(promo.isShown());
}
