// level_select_test.cpp: the level select in-process: the start page, the tiles and their
// stars, the header, tapping a tile online and offline, the back button, and paging by the
// arrows and by swipes with their timing locks.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "state/globals.h"
#include "engine/director.h"
#include "engine/draw_context.h"
#include "engine/renderer.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/sprite.h"
#include "engine/store.h"
#include "level_fixture.h"
#include "menus/level_screen.h"
#include "menus/main_screen.h"
#include "play/play_area.h"
#include "ui/message_popup.h"

namespace {

using engine::Vec2;
using levelselect::LevelWorld;

constexpr float kRest = LevelScreen::kRestX;

// The levels shown by the 25 tiles of a page layer, in position order.
std::vector<int> levelsOnLayer(const LevelScreen& s, int layer) {
    std::vector<int> levels;
    // These are tile slots, not levels: layer A owns slots 1 to 25 and layer B 26 to 50 whatever
    // pages they show. The level a slot stands for is in its tag.
    const int first = layer == LevelScreen::kLayerA ? 1 : 26;
    for (int i = first; i < first + 25; ++i) levels.push_back(s.tile(i)->tag());
    return levels;
}

std::vector<int> range(int first, int last) {
    std::vector<int> v;
    for (int i = first; i <= last; ++i) v.push_back(i);
    return v;
}

int shownStars(const LevelScreen& s, int i) {
    int n = 0;
    for (int k = 0; k < 3; ++k) n += s.tileStar(i, k)->isVisible() ? 1 : 0;
    return n;
}

// During a fade the running scene is already the incoming one, so this turns true as soon as the
// transition begins.
bool playScreenStarted(LevelWorld& w) {
    return dynamic_cast<PlayArea*>(w.runningScreen()) != nullptr;
}

// --- the start page ---------------------------------------------------------------------

struct StartCase {
    const char* name;
    int starsFrom, starsTo;  // levels holding stars (none when starsTo < starsFrom)
    // Counted from 1, while startPageIndex() counts from 0.
    int expectedPage;
};

class StartPage : public ::testing::TestWithParam<StartCase> {};

// The page follows from the first level without stars: with stars on 1 to 26 that is level 27, and
// (27 - 1) / 25 + 1 = 2, so the tiles show 26 to 50. Whatever the start page, it is built on layer
// A and layer B waits on the right.
TEST_P(StartPage, OpensOnThePageOfTheFirstLevelWithoutStars) {
    const StartCase& c = GetParam();
    LevelWorld w;
    if (c.starsTo >= c.starsFrom) w.setStars(c.starsFrom, c.starsTo, 2);
    LevelScreen* s = w.open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->pageNumber(), c.expectedPage);
    EXPECT_EQ(s->startPageIndex(), c.expectedPage - 1);
    EXPECT_EQ(s->currentPageLayer(), LevelScreen::kLayerA);
    const int first = (c.expectedPage - 1) * 25 + 1;
    EXPECT_EQ(levelsOnLayer(*s, LevelScreen::kLayerA), range(first, first + 24));
    EXPECT_EQ(s->pageLayer(LevelScreen::kLayerA)->position(), Vec2(kRest, 0));
    EXPECT_EQ(s->pageLayer(LevelScreen::kLayerB)->position(), Vec2(LevelScreen::kRightX, 0));
}

// The cases sit on both sides of a page edge. Stars up to 3475 leave 3476, the first level of page
// 140, and stars up to 3499 leave its last one. With all 3500 filled there is no level to open on,
// so the screen falls back to page 1.
INSTANTIATE_TEST_SUITE_P(
    Stores, StartPage,
    ::testing::Values(StartCase{"FreshStore", 1, 0, 1}, StartCase{"StarsOn1To24", 1, 24, 1},
                      StartCase{"StarsOn1To25", 1, 25, 2}, StartCase{"StarsOn1To26", 1, 26, 2},
                      StartCase{"StarsOn1To50", 1, 50, 3},
                      StartCase{"GapAtLevel11", 1, 10, 1},  // later stars do not count
                      StartCase{"StarsOn1To3475", 1, 3475, 140},
                      StartCase{"StarsOn1To3499", 1, 3499, 140},
                      StartCase{"StarsOnAll3500", 1, 3500, 1}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST(StartPageRule, StopsAtTheFirstLevelWithoutStarsEvenWhenLaterOnesHaveThem) {
    LevelWorld w;
    w.setStars(1, 60, 3);
    w.setStars(31, 31, 0);
    // The result is an index from 0: (31 - 1) / 25 = 1, which is page 2.
    EXPECT_EQ(LevelScreen::findStartPageIndex(w.engine().store(), 3500), 1);  // level 31
}

TEST(StartPageRule, FewerLevelsThanAPageOrNoneStayOnTheFirstPage) {
    LevelWorld w;
    w.setStars(1, 10, 1);
    // Neither 0 nor 24 levels fill a page of 25, so the index stays 0 even though level 11 has no
    // stars.
    EXPECT_EQ(LevelScreen::findStartPageIndex(w.engine().store(), 0), 0);
    EXPECT_EQ(LevelScreen::findStartPageIndex(w.engine().store(), 24), 0);
    // 60 levels = 2 pages; level 51 has no stars but would be on a third page: none fits.
    w.setStars(1, 50, 1);
    EXPECT_EQ(LevelScreen::findStartPageIndex(w.engine().store(), 60), 0);
    // 75 levels make three whole pages, so level 51 now fits: (51 - 1) / 25 = 2.
    EXPECT_EQ(LevelScreen::findStartPageIndex(w.engine().store(), 75), 2);
}

// --- tiles, stars and the header -------------------------------------------------------------

TEST(Tiles, Level26IsTheFirstTileOfPage2AndPage140ShowsTheLastLevels) {
    {
        LevelWorld w;
        w.setStars(1, 25, 1);
        LevelScreen* s = w.open();
        EXPECT_EQ(s->tile(1)->tag(), 26);
        EXPECT_EQ(s->tileLabel(1)->string(), "26");
        // Columns are 165 apart and rows 115, counted from the top left: tile 25 is at 375 + 4 *
        // 165 = 1035 and 545 - 4 * 115 = 85. Positions are in the page layer's space, so they do
        // not change while the layer slides.
        EXPECT_EQ(s->tile(1)->position(), Vec2(375, 545));   // top left
        EXPECT_EQ(s->tile(25)->position(), Vec2(1035, 85));  // bottom right
        EXPECT_EQ(s->tile(7)->position(), Vec2(540, 430));   // row 2, column 2
    }
    {
        // The first world has ended with its block before this one is built; two living worlds
        // would share the same globals.
        LevelWorld w;
        w.setStars(1, 3475, 1);
        LevelScreen* s = w.open();
        EXPECT_EQ(s->pageNumber(), 140);
        EXPECT_EQ(levelsOnLayer(*s, LevelScreen::kLayerA), range(3476, 3500));
        EXPECT_EQ(s->tileLabel(25)->string(), "3500");
        w.frames(1);
        EXPECT_EQ(s->rightArrow()->opacity(), 0);
        EXPECT_EQ(s->leftArrow()->opacity(), 255);
    }
}

TEST(Tiles, ShowTheStoredStarsCappedAtThree) {
    LevelWorld w;
    // Level 1 holds 0 so that the screen opens on page 1, where tile i + 1 shows level i + 1. The
    // values above 3 and below 0 test the clamping: 4 and 99 show three stars, -1 shows none.
    const int stored[] = {0, 1, 2, 3, 4, 99, -1};
    for (int i = 0; i < 7; ++i) w.setInteger("STARCOUNT" + std::to_string(i + 1), stored[i]);
    LevelScreen* s = w.open();
    const int expected[] = {0, 1, 2, 3, 3, 3, 0};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(shownStars(*s, i + 1), expected[i]) << "level " << i + 1;
    // The stars fill from the left.
    EXPECT_TRUE(s->tileStar(2, 0)->isVisible());
    EXPECT_FALSE(s->tileStar(2, 1)->isVisible());
}

TEST(Tiles, PartsSitWhereTheTileDrawsThem) {
    LevelWorld w;
    LevelScreen* s = w.open();
    engine::ImageWidget* t = s->tile(1);
    // The parts are placed from the middle of the tile's unscaled width, since a child's position
    // does not include the tile's own 0.8 scale.
    const float mid = t->contentSize().width / 2;
    EXPECT_FLOAT_EQ(t->scale(), 0.8f);
    EXPECT_TRUE(t->isTouchEnabled());
    // The page has to see touches that begin on a tile too, or a swipe could not start there.
    EXPECT_FALSE(t->swallowsTouches());
    EXPECT_EQ(s->tileLabel(1)->position(), Vec2(mid, 45));
    // A filled star is a child of its empty slot, so the slot is reached through the star's
    // parent.
    const engine::Node* slot0 = s->tileStar(1, 0)->parent();
    const engine::Node* slot1 = s->tileStar(1, 1)->parent();
    const engine::Node* slot2 = s->tileStar(1, 2)->parent();
    EXPECT_EQ(slot0->position(), Vec2(mid - 25, 98));
    EXPECT_EQ(slot1->position(), Vec2(mid, 100));
    EXPECT_EQ(slot2->position(), Vec2(mid + 25, 98));
    EXPECT_EQ(s->tileStar(1, 0)->position(), Vec2(13, 10));
}

TEST(Header, HintsAndPointsAreReloadedFromTheStore) {
    LevelWorld w;
    // Stale values that differ from the stored ones: if open() showed the globals without reading
    // the store, the header would say 1 and 5.
    HINTCOUNT = 1;
    SCORECOUNT = 5;
    w.setInteger("HINTCOUNT", 7);
    w.setInteger("SCORECOUNT", 1234);
    LevelScreen* s = w.open();
    EXPECT_EQ(HINTCOUNT, 7);
    EXPECT_EQ(SCORECOUNT, 1234);
    EXPECT_EQ(s->hintLabel()->string(), "Hints: 7");
    EXPECT_EQ(s->scoreLabel()->string(), "Score : 1234");
    // Fitted to their boxes' widths.
    EXPECT_LE(s->hintLabel()->contentSize().width * s->hintLabel()->scale(), 200.01f);
    // The hundredth of a unit above the box width leaves room for float rounding.
    EXPECT_LE(s->scoreLabel()->contentSize().width * s->scoreLabel()->scale(), 300.01f);
}

TEST(Header, BuiltLabelsFitTo115AndRefilledOnesTo80KeepingASmallerScale) {
    LevelWorld w;
    w.setStars(1, 3475, 1);
    LevelScreen* s = w.open();  // page 140: four-digit numbers
    engine::Label* built = s->tileLabel(1);
    const float builtWidth = built->contentSize().width;
    // The refill below must have something to shrink. A label of 80 or less would pass through it
    // at its old scale and the width check would mean nothing.
    ASSERT_GT(builtWidth, 80.0f);
    // The width depends on the font, so both outcomes are covered: above 115 the label is scaled
    // down to 115, otherwise it keeps its full size.
    if (builtWidth > 115) {
        EXPECT_FLOAT_EQ(built->scale(), 115.0f / builtWidth);
    } else {
        EXPECT_FLOAT_EQ(built->scale(), 1.0f);
    }

    // Refill layer B with page 139: four digits again, now fitted to 80.
    s->createpage(LevelScreen::kPreviousPage, LevelScreen::kLayerA);
    // The second argument of createpage names the layer in view, and the new page goes into the
    // other one. Page 139 starts at 138 * 25 + 1 = 3451, which lands in slot 26, the first of
    // layer B.
    engine::Label* refilled = s->tileLabel(26);
    EXPECT_EQ(refilled->string(), "3451");
    EXPECT_NEAR(refilled->contentSize().width * refilled->scale(), 80.0f, 0.01f);
    EXPECT_EQ(refilled->textColor(), (engine::Color4{255, 255, 255, 255}));
}

TEST(Header, ARefilledShortNumberKeepsTheScaleItHad) {
    LevelWorld w;
    LevelScreen* s = w.open();
    s->tileLabel(26)->setScale(0.5f);  // as shrunk earlier for a long number
    s->createpage(LevelScreen::kNextPage, LevelScreen::kLayerA);
    ASSERT_EQ(s->tileLabel(26)->string(), "26");
    // The number must already fit at full size, otherwise the refill would have a reason to
    // rescale it.
    ASSERT_LE(s->tileLabel(26)->contentSize().width, 80.0f);
    // A fit that put the scale back to 1 whenever the text is short enough would fail here.
    EXPECT_FLOAT_EQ(s->tileLabel(26)->scale(), 0.5f);
}

// --- aspect classes ----------------------------------------------------------------------------

struct AspectCase {
    const char* name;
    engine::Size frame;
    // The expected horizontal scale. The design space of 1024 by 768 is stretched over the whole
    // window, which at 1920 by 1080 makes things 1.875 / 1.40625 = 1.333 times too wide; 0.75
    // brings that back to 1. At 2340 by 1080 the stretch is 1.625, and 0.68 leaves about 1.1.
    float squeeze;
};

class Squeeze : public ::testing::TestWithParam<AspectCase> {};

TEST_P(Squeeze, TheWholeScreenIsSqueezedAboutItsCentreAndTilesStillTakeTaps) {
    const AspectCase& c = GetParam();
    LevelWorld w(c.frame);
    // Offline, a tile's tap opens the popup and leaves the level select running, so the result can
    // be read from the same screen.
    w.setOnline(false);
    LevelScreen* s = w.open();
    EXPECT_FLOAT_EQ(s->scaleX(), c.squeeze);
    EXPECT_FLOAT_EQ(s->scaleY(), 1.0f);
    // The centre stays put; the right arrow at 970 comes in to 512 + 458 * squeeze.
    EXPECT_NEAR(w.toWorld({512, 384}).x, 512, 0.01);
    // That is 970 unsqueezed, 855.5 at 0.75 and 823.44 at 0.68.
    EXPECT_NEAR(w.centreOf(s->rightArrow()).x, 512 + 458 * c.squeeze, 0.5);
    // A tap on a tile where it is drawn reaches it (offline: the popup opens).
    w.tap(w.centreOf(s->tile(13)));
    EXPECT_EQ(s->messagePopup().state(), MessagePopup::kChanging);
}

INSTANTIATE_TEST_SUITE_P(Frames, Squeeze,
                         ::testing::Values(AspectCase{"Tablet4By3", {1024, 768}, 1.0f},
                                           AspectCase{"Wide16By9", {1920, 1080}, 0.75f},
                                           AspectCase{"Tall19By9", {2340, 1080}, 0.68f}),
                         [](const auto& tc) { return std::string(tc.param.name); });

// --- tapping a tile ----------------------------------------------------------------------------

TEST(TileTap, OnlineStartsThePlayScreenForTheTilesLevelWithInputOff) {
    LevelWorld w;
    // Page 2 then opens, so tile and level numbers differ: tile 3 is level 25 + 3 = 28, and a
    // mix-up of the two would show in LEVELNO.
    w.setStars(1, 25, 3);
    LevelScreen* s = w.open();
    // Drops what opening the screen may have played, so that later checks see the tap's sounds
    // alone.
    w.takeSounds();
    w.tap(w.centreOf(s->tile(3)));  // level 28
    EXPECT_EQ(LEVELNO, 28);
    EXPECT_TRUE(w.inTransition());
    EXPECT_TRUE(playScreenStarted(w));  // the incoming scene
    const auto sounds = w.takeSounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "ToolTapSFX.mp3"), sounds.end());
    // During the fade no touch reaches either screen: another tile does not restart it.
    engine::Node* play = w.runningScreen();
    // This has to come before the fade ends, since the tile's position is read from the outgoing
    // screen.
    w.tap(w.centreOf(s->tile(4)));
    EXPECT_EQ(LEVELNO, 28);
    EXPECT_EQ(w.runningScreen(), play);
    // Longer than the fade, so the play screen is alone afterwards.
    w.wait(0.6);
    EXPECT_FALSE(w.inTransition());
    EXPECT_TRUE(playScreenStarted(w));
    EXPECT_TRUE(w.engine().events().isEnabled());  // the play screen switched it on again
}

TEST(TileTap, OfflineBouncesAndShowsTheNoInternetPopupWithTheTouchLock) {
    LevelWorld w;
    w.setOnline(false);
    LevelScreen* s = w.open();
    w.frames(1);
    w.takeSounds();
    engine::ImageWidget* tile = s->tile(5);
    // The touch is written out because tap() runs one more frame after the release, and the lock
    // and the popup's state are checked at the very moment the finger lifts.
    w.down(w.centreOf(tile));
    w.frames(1);
    w.up(w.centreOf(tile));
    EXPECT_TRUE(s->isTouchLocked());
    EXPECT_EQ(s->messagePopup().state(), MessagePopup::kChanging);
    EXPECT_EQ(s->messagePopup().titleLabel()->string(), "NO INTERNET");
    EXPECT_EQ(s->messagePopup().textLabel()->string(), "Please Connect to Internet!");
    EXPECT_EQ(w.takeSounds(), std::vector<std::string>{"ToolTapSFX.mp3"});
    w.wait(0.1);
    EXPECT_NEAR(tile->scale(), 0.75f, 0.01f);  // the press
    // 0.16 s rounds up to 20 frames, so 32 frames or about 0.267 s have passed since the release.
    // By then the popup is open, the lock is off and the tile is back at 0.8.
    w.wait(0.16);
    EXPECT_EQ(s->messagePopup().state(), MessagePopup::kOpen);
    EXPECT_FALSE(s->isTouchLocked());
    EXPECT_NEAR(tile->scale(), 0.8f, 0.001f);
    // 1 is the value a fresh world starts with, so no level was chosen.
    EXPECT_EQ(LEVELNO, 1);
    EXPECT_EQ(w.levelScreen(), s);
    EXPECT_FALSE(w.inTransition());

    // While open, tiles and the page ignore taps; OK closes it, then a tile works again.
    w.setOnline(true);
    // The screen reads the connection in its per-frame poll, so the change needs a frame to
    // arrive.
    w.frames(1);
    // With the connection back, the open popup is what stands between this tap and level 6.
    w.tap(w.centreOf(s->tile(6)));
    EXPECT_EQ(w.levelScreen(), s);
    w.tap(w.centreOf(s->messagePopup().okButton()));
    w.wait(0.3);
    EXPECT_EQ(s->messagePopup().state(), MessagePopup::kIdle);
    w.tap(w.centreOf(s->tile(6)));
    EXPECT_EQ(LEVELNO, 6);
    EXPECT_TRUE(w.inTransition());
}

TEST(TileTap, OfflineTapDoesNotLeaveASwipeBehindThatTurnsThePageOnTheNextTap) {
    LevelWorld w;
    w.setOnline(false);
    LevelScreen* s = w.open();
    // Tiles 5 and 1 are 1035 - 375 = 660 units apart. If the first tap left its swipe start
    // behind, the second would end a leftward swipe of 660 units, far beyond the 200 that turn a
    // page.
    w.tap(w.centreOf(s->tile(5)));  // right column
    w.wait(0.3);
    w.tap(w.centreOf(s->messagePopup().okButton()));
    // Enough for the popup to close and for a MoveEnable 0.5 s after a swipe, had one been
    // scheduled.
    w.wait(0.6);
    ASSERT_EQ(s->messagePopup().state(), MessagePopup::kIdle);
    EXPECT_FALSE(s->isSwiping());
    EXPECT_FALSE(s->isMoving());

    // A plain tap far to the left of the first one: no page turn, the popup again.
    w.tap(w.centreOf(s->tile(1)));
    EXPECT_EQ(s->pageNumber(), 1);
    EXPECT_EQ(s->messagePopup().state(), MessagePopup::kChanging);
}

struct DisplacedCase {
    const char* name;
    float dragUnits;  // leftwards, before the finger lifts on the tile
    bool starts;
};

class TileOnDisplacedLayer : public ::testing::TestWithParam<DisplacedCase> {};

// The tile does not swallow its touch, so the same finger both presses the tile and drags the
// page. The release counts as a tap while the page is less than 10 units from rest.
TEST_P(TileOnDisplacedLayer, CountsOnlyWithinTenUnitsOfRest) {
    const DisplacedCase& c = GetParam();
    LevelWorld w;
    LevelScreen* s = w.open();
    const Vec2 at = w.centreOf(s->tile(13));
    // The page follows the finger, so tile 13 is still under it at the release. What is tested is
    // how far the page has moved, not whether the finger left the tile.
    const Vec2 to = at - Vec2(c.dragUnits, 0);
    w.down(at);
    w.frames(1);
    w.move(to);
    w.frames(1);
    ASSERT_FLOAT_EQ(s->pageLayer(LevelScreen::kLayerA)->position().x, kRest - c.dragUnits);
    w.up(to);
    w.frames(1);
    EXPECT_EQ(w.inTransition(), c.starts);
    // A fresh world opens on page 1, where tile 13 is level 13; LEVELNO stays at its starting 1
    // when the tap is refused.
    EXPECT_EQ(LEVELNO, c.starts ? 13 : 1);
}

// The limit is strict: 9 starts the level, exactly 10 does not.
INSTANTIATE_TEST_SUITE_P(Drags, TileOnDisplacedLayer,
                         ::testing::Values(DisplacedCase{"By9Starts", 9, true},
                                           DisplacedCase{"By10DoesNot", 10, false},
                                           DisplacedCase{"By40DoesNot", 40, false}),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST(TileTap, WithinPointSixFiveSecondsOfAnArrowTapDoesNothing) {
    LevelWorld w;
    LevelScreen* s = w.open();
    w.tap(w.centreOf(s->rightArrow()));
    ASSERT_TRUE(s->isBusy());
    // The busy time runs from the touch down. The tap took 2 frames and these are 72 more, about
    // 0.617 s, and the release of the next tap comes one frame later, still inside 0.65 s.
    w.wait(0.6);  // the new page rests, but the busy flag holds
    ASSERT_EQ(s->pageNumber(), 2);
    ASSERT_FLOAT_EQ(s->pageLayer(LevelScreen::kLayerB)->position().x, kRest);
    w.tap(w.centreOf(s->tile(26)));
    EXPECT_FALSE(w.inTransition());
    EXPECT_EQ(LEVELNO, 1);
    // With the refused tap this adds up to 88 frames, about 0.733 s, so the busy time is over.
    w.wait(0.1);
    EXPECT_FALSE(s->isBusy());
    w.tap(w.centreOf(s->tile(26)));
    EXPECT_TRUE(w.inTransition());
    EXPECT_EQ(LEVELNO, 26);
}

// --- the back button and the back key ------------------------------------------------------------

TEST(BackButton, TwoQuickTapsLeaveForTheMainMenuOnce) {
    LevelWorld w;
    LevelScreen* s = w.open();
    w.takeSounds();
    const Vec2 back = w.centreOf(s->backButton());
    w.tap(back);
    EXPECT_TRUE(s->isTouchLocked());
    // Both taps together take 4 frames, about 0.033 s, so the second falls inside the delay. The
    // touch lock refuses it, which is why a single sound is recorded below.
    w.tap(back);
    EXPECT_EQ(w.takeSounds(), std::vector<std::string>{"ButtonTapSFX.mp3"});
    EXPECT_FALSE(w.inTransition());  // the 0.1 s delay first
    w.wait(0.1);
    EXPECT_TRUE(w.inTransition());
    EXPECT_NE(dynamic_cast<MainScreen*>(w.runningScreen()), nullptr);
    // Kept to compare later: a second main menu would be another node, even though it had the same
    // type.
    engine::Node* menu = w.runningScreen();
    w.wait(0.6);
    EXPECT_EQ(w.runningScreen(), menu);  // no second main menu
    EXPECT_FALSE(w.inTransition());
}

TEST(BackButton, ATileTappedWhileLeavingDoesNotStartALevel) {
    LevelWorld w;
    LevelScreen* s = w.open();
    w.tap(w.centreOf(s->backButton()));
    // The back button's touch lock holds during the delay, so the tile must not overwrite LEVELNO
    // or start a fade of its own.
    w.tap(w.centreOf(s->tile(7)));  // within the 0.1 s before the fade
    EXPECT_EQ(LEVELNO, 1);
    // Covers both the rest of the delay and the fade to the menu.
    w.wait(0.7);
    EXPECT_NE(dynamic_cast<MainScreen*>(w.runningScreen()), nullptr);
    EXPECT_FALSE(w.inTransition());
}

TEST(BackKey, DoesNothingOnTheLevelSelect) {
    LevelWorld w;
    LevelScreen* s = w.open();
    w.keyBack();
    // Some extra frames, so that an effect that starts later than the key press would show as
    // well.
    w.frames(5);
    EXPECT_EQ(w.levelScreen(), s);
    EXPECT_FALSE(w.engine().director().hasEnded());
    EXPECT_FALSE(w.inTransition());
}

// --- the per-frame poll
// ----------------------------------------------------------------------------

TEST(Poll, ARewardReportedHereIsConsumedWithoutGrantingAndTheNetworkIsRead) {
    LevelWorld w;
    w.setInteger("HINTCOUNT", 4);
    LevelScreen* s = w.open();
    ASSERT_NE(s, nullptr);
    w.reportReward();
    w.setOnline(false);
    // Opening has already run a frame and may have asked, so the test compares with this count:
    // one frame must add exactly one question.
    const int questions = w.rewardQuestions();
    w.frames(1);
    EXPECT_EQ(w.rewardQuestions(), questions + 1);
    // The reward is taken from the host but gives no hint, neither in the global nor in the store.
    EXPECT_EQ(HINTCOUNT, 4);
    EXPECT_EQ(w.engine().store().getInteger("HINTCOUNT"), 4);
    EXPECT_FALSE(ISNETWORK);
    w.setOnline(true);
    w.frames(1);
    EXPECT_TRUE(ISNETWORK);
}

// --- paging by the arrows ------------------------------------------------------------------------

/// What one walk of the running scene drew and left out.
struct Walk {
    int leftOut = 0;          // quads left out because nothing of them would show
    int vertices = 0;         // vertices handed to the renderer
    float rightmost = -1e9f;  // the largest x of them, window pixels
};

// Walks the running scene once more, outside the engine's own frames, with a renderer that counts.
// The walk is not free of effects: it can make a waiting page ready, so the first and second call
// may give different results.
Walk walkOnce(LevelWorld& w) {
    // Counts what it is handed and draws nothing.
    class Counting final : public engine::Renderer {
      public:
        engine::Size outputSize() const override { return {1024, 768}; }
        // A pointer that is not null, so that the texture counts as created; this renderer does
        // not use it.
        void* createTextureHandle(const engine::Image&) override { return this; }
        void destroyTextureHandle(void*) override {}
        void beginFrame(engine::Color4) override {}
        void setClip(std::optional<engine::Rect>) override {}
        void drawTriangles(engine::Texture*, const engine::Vertex* v, int n,
                           engine::Blend) override {
            vertices += n;
            for (int i = 0; i < n; ++i) rightmost = std::max(rightmost, v[i].position.x);
        }
        void endFrame() override {}
        bool readPixels(engine::Image&) override { return false; }
        int vertices = 0;
        float rightmost = -1e9f;
    } counting;
    Walk walk;
    {
        engine::DrawContext ctx(&counting, {1, 1}, counting.outputSize());
        w.engine().director().runningScene()->visit(ctx, engine::Affine::identity(), true);
        // The context may still hold batched triangles; without the flush they would be missing
        // from the vertex count.
        ctx.flush();
        walk.leftOut = ctx.culled();
    }
    walk.vertices = counting.vertices;
    walk.rightmost = counting.rightmost;
    return walk;
}

TEST(Pages, TheWaitingPageIsWalkedUntilReadyThenLeftAloneBeforeAndAfterATurn) {
    LevelWorld w;
    LevelScreen* s = w.open();
    constexpr int kTiles = 25;  // a page's tiles, each at least one quad
    // The order of the walks matters. In the first one the tiles of page 2, parked off screen, are
    // still visited and left out one by one; in the next ones the ready page is skipped whole, so
    // at least 25 fewer quads are left out.
    const Walk first = walkOnce(w);
    const Walk again = walkOnce(w);
    EXPECT_GE(first.leftOut - again.leftOut, kTiles) << "the waiting page unwalked once ready";
    EXPECT_EQ(first.vertices, again.vertices) << "what shows is drawn all the same";
    EXPECT_EQ(walkOnce(w).leftOut, again.leftOut) << "and stays so while it waits";
    w.tap(w.centreOf(s->rightArrow()));
    w.frames(20);  // mid-slide: the page coming in covers the right part of the screen
    const engine::Node* coming = s->childByName("pageLayerB");
    ASSERT_NE(coming, nullptr);
    // The incoming layer's position in design units. It can be compared with the walk's pixels
    // because this window is 1024 by 768, where one design unit is one pixel.
    const float comingFrom = w.toWorld(coming->position()).x;
    ASSERT_LT(comingFrom, 1024.0f * 0.75f) << "well into view";
    EXPECT_GT(walkOnce(w).rightmost, comingFrom) << "the page coming in is drawn";
    // Longer than the 0.65 s an arrow's turn takes, so both pages are at rest.
    w.wait(1.0);
    ASSERT_EQ(s->pageNumber(), 2);
    // Page 1 now waits on the left: walked once more, then left alone as page 2 was.
    const Walk afterTurn = walkOnce(w);
    // afterTurn has to be taken first, since it is the walk that still visits page 1; the second
    // one finds it ready and skips its tiles.
    EXPECT_GE(afterTurn.leftOut - walkOnce(w).leftOut, kTiles);
}

TEST(Arrows, VisibilityFollowsThePage) {
    LevelWorld w;
    LevelScreen* s = w.open();
    EXPECT_EQ(s->rightArrow()->opacity(), 255);
    // A hidden arrow has opacity 0 and stays in the tree, so code that takes touches has to look
    // at the page and not just at whether the node exists.
    EXPECT_EQ(s->leftArrow()->opacity(), 0);
    w.tap(w.centreOf(s->rightArrow()));
    // With the tap this is 32 frames, about 0.267 s, just after the page number changes.
    w.wait(0.25);
    EXPECT_EQ(s->pageNumber(), 2);
    EXPECT_EQ(s->rightArrow()->opacity(), 255);
    EXPECT_EQ(s->leftArrow()->opacity(), 255);
    // Both keep pulsing (the right one mirrored) whether shown or not.
    EXPECT_EQ(s->rightArrow()->runningActionCount(), 1);
    EXPECT_EQ(s->leftArrow()->runningActionCount(), 1);
    // A negative x scale does the mirroring, so the pulse has to keep the sign or the arrow would
    // flip over.
    EXPECT_LT(s->rightArrow()->scaleX(), 0.0f);
}

TEST(Arrows, RightArrowTurnsOncePerPointSixFiveSecondsAndSwapsAtTheBounceEnd) {
    LevelWorld w;
    LevelScreen* s = w.open();
    w.takeSounds();
    const Vec2 right = w.centreOf(s->rightArrow());
    // The touch is held here to show that the arrow acts when the finger comes down. Layer B gets
    // page 2 at once but still stands at its waiting place, because no frame has run.
    w.down(right);
    EXPECT_TRUE(s->isBusy());
    EXPECT_TRUE(s->isMoving());
    EXPECT_EQ(levelsOnLayer(*s, LevelScreen::kLayerB), range(26, 50));
    EXPECT_EQ(s->pageLayer(LevelScreen::kLayerB)->position().x, LevelScreen::kRightX);
    w.up(right);
    w.wait(0.15);
    EXPECT_EQ(s->pageNumber(), 1);  // not before the bounce ends
    EXPECT_EQ(s->currentPageLayer(), LevelScreen::kLayerA);
    w.tap(right);  // ignored: busy
    // 18 + 2 + 12 = 32 frames since the touch down, about 0.267 s; the swap lies between this
    // moment and the check at 0.15 s.
    w.wait(0.1);
    EXPECT_EQ(s->pageNumber(), 2);
    EXPECT_EQ(s->currentPageLayer(), LevelScreen::kLayerB);
    // Now 68 frames, about 0.567 s: both layers have arrived although the busy time still runs.
    w.wait(0.3);
    EXPECT_FLOAT_EQ(s->pageLayer(LevelScreen::kLayerA)->position().x, LevelScreen::kLeftX);
    EXPECT_FLOAT_EQ(s->pageLayer(LevelScreen::kLayerB)->position().x, kRest);
    EXPECT_EQ(s->pageNumber(), 2);
    // The refused second tap was silent too.
    EXPECT_EQ(w.takeSounds(), std::vector<std::string>{"ButtonTapSFX.mp3"});
    w.wait(0.1);  // 0.65 s after the tap
    EXPECT_FALSE(s->isBusy());
    EXPECT_FALSE(s->isMoving());
    w.tap(right);
    w.wait(0.7);
    EXPECT_EQ(s->pageNumber(), 3);
    // Two layers serve all the pages by taking turns: page 2 was on B, so page 3 is written into
    // A, which had slid out of view.
    EXPECT_EQ(levelsOnLayer(*s, LevelScreen::kLayerA), range(51, 75));
}

TEST(Arrows, LeftArrowTurnsBackAndNeitherArrowGoesPastTheEnds) {
    LevelWorld w;
    w.setStars(1, 3475, 1);
    LevelScreen* s = w.open();
    ASSERT_EQ(s->pageNumber(), 140);
    w.takeSounds();
    // The hidden right arrow takes no tap: the touch is an ordinary swipe start.
    w.down(w.centreOf(s->rightArrow()));
    EXPECT_FALSE(s->isBusy());
    EXPECT_TRUE(s->isSwiping());
    // Released where it went down, so the swipe has no length and the page stays.
    w.up(w.centreOf(s->rightArrow()));
    w.frames(1);
    EXPECT_TRUE(w.takeSounds().empty());
    w.tap(w.centreOf(s->leftArrow()));
    w.wait(0.7);
    EXPECT_EQ(s->pageNumber(), 139);
    EXPECT_EQ(levelsOnLayer(*s, LevelScreen::kLayerB), range(3451, 3475));
    // Going back, the pages move to the right: page 139 comes in from the left and page 140 ends
    // up waiting on the right.
    EXPECT_FLOAT_EQ(s->pageLayer(LevelScreen::kLayerA)->position().x, LevelScreen::kRightX);
    EXPECT_FLOAT_EQ(s->pageLayer(LevelScreen::kLayerB)->position().x, kRest);
}

// --- paging by swipes --------------------------------------------------------------------------

struct SwipeCase {
    const char* name;
    engine::Size frame;
    int startPage;
    // Design units the finger travels; the level select sees this divided by the squeeze.
    float worldUnits;  // positive = the finger moves left
    int expectedPage;
};

class Swipe : public ::testing::TestWithParam<SwipeCase> {};

TEST_P(Swipe, TurnsThePageOnlyBeyond200UnitsOfTheLevelSelect) {
    const SwipeCase& c = GetParam();
    LevelWorld w(c.frame);
    // Full pages before the wanted one put the first level without stars at its start: page 5
    // needs stars on 1 to 100.
    if (c.startPage > 1) w.setStars(1, (c.startPage - 1) * 25, 1);
    LevelScreen* s = w.open();
    ASSERT_EQ(s->pageNumber(), c.startPage);
    const Vec2 from{512, 400};
    w.drag(from, from - Vec2(c.worldUnits, 0), 10);
    // A swipe changes the page number at the release, before the slide, whereas an arrow does so
    // when its bounce ends.
    EXPECT_EQ(s->pageNumber(), c.expectedPage);
    // 44 frames, about 0.367 s, just past the 0.35 s slide. MoveEnable is still due, which is why
    // the flags are checked after a further wait.
    w.wait(0.36);
    const LevelScreen& cs = *s;
    EXPECT_FLOAT_EQ(cs.pageLayer(cs.currentPageLayer())->position().x, kRest);
    const int first = (c.expectedPage - 1) * 25 + 1;
    EXPECT_EQ(levelsOnLayer(cs, cs.currentPageLayer()), range(first, first + 24));
    // 63 frames since the release, about 0.525 s, past the 0.5 s of MoveEnable.
    w.wait(0.15);
    EXPECT_FALSE(s->isMoving());
    EXPECT_FALSE(s->isSwiping());
}

// In the phone shapes the distance counts in the squeezed space: 150 design units are 200
// units of the level select at 0.75, 151 are 201.3.
INSTANTIATE_TEST_SUITE_P(
    Distances, Swipe,
    ::testing::Values(SwipeCase{"Exactly200SettlesBack", {1024, 768}, 1, 200, 1},
                      SwipeCase{"Of201TurnsToNext", {1024, 768}, 1, 201, 2},
                      SwipeCase{"Of200Point9IsTruncatedAndSettles", {1024, 768}, 1, 200.9f, 1},
                      SwipeCase{"RightwardsOf201TurnsBack", {1024, 768}, 5, -201, 4},
                      SwipeCase{"RightwardsOfExactly200SettlesBack", {1024, 768}, 5, -200, 5},
                      SwipeCase{"LeftOnTheLastPageStays", {1024, 768}, 140, 400, 140},
                      SwipeCase{"Squeezed200SettlesBack", {1920, 1080}, 3, 150, 3},
                      SwipeCase{"Squeezed201Turns", {1920, 1080}, 3, 151, 4}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST(Swipe, OnPage1ADragToTheRightDoesNotMoveAndTheStartFollowsTheFinger) {
    LevelWorld w;
    LevelScreen* s = w.open();
    w.down({300, 400});
    w.frames(1);
    w.move({400, 400});
    w.frames(1);
    EXPECT_FLOAT_EQ(s->pageLayer(LevelScreen::kLayerA)->position().x, kRest);
    // The start moves along with the finger, so a later turn to the left is measured from the
    // finger's furthest point right and not from where it first came down.
    EXPECT_EQ(s->swipeStart(), Vec2(400, 400));
    w.move({650, 400});
    w.frames(1);
    EXPECT_FLOAT_EQ(s->pageLayer(LevelScreen::kLayerA)->position().x, kRest);
    w.up({650, 400});
    w.frames(1);
    EXPECT_EQ(s->pageNumber(), 1);
    EXPECT_FALSE(s->isMoving());  // exactly at rest: nothing moves, nothing is scheduled
    EXPECT_FALSE(s->isSwiping());
}

TEST(Swipe, DraggingLeftBringsTheNextPageInBesideTheCurrentOne) {
    LevelWorld w;
    LevelScreen* s = w.open();
    w.down({700, 400});
    w.frames(1);
    w.move({600, 400});
    w.frames(1);
    // With the rest position at -188 the current page is now at -288 and the next one at 1112. The
    // two layers stay 1400 apart for the whole drag.
    EXPECT_FLOAT_EQ(s->pageLayer(LevelScreen::kLayerA)->position().x, kRest - 100);
    EXPECT_FLOAT_EQ(s->pageLayer(LevelScreen::kLayerB)->position().x, kRest - 100 + 1400);
    EXPECT_EQ(levelsOnLayer(*s, LevelScreen::kLayerB), range(26, 50));
    // Back to the right of the start: on page 1 the page stops following.
    w.move({750, 400});
    w.frames(1);
    // The finger is now 50 units right of its start, which would ask for a page before page 1, so
    // the layer keeps its last position.
    EXPECT_FLOAT_EQ(s->pageLayer(LevelScreen::kLayerA)->position().x, kRest - 100);
    w.up({750, 400});
    w.frames(1);
    EXPECT_EQ(s->pageNumber(), 1);
    w.wait(0.36);  // settles back
    EXPECT_FLOAT_EQ(s->pageLayer(LevelScreen::kLayerA)->position().x, kRest);
    EXPECT_FLOAT_EQ(s->pageLayer(LevelScreen::kLayerB)->position().x, LevelScreen::kRightX);
}

TEST(Swipe, DraggingRightOnAMiddlePageFillsTheOtherLayerWithThePreviousPage) {
    LevelWorld w;
    w.setStars(1, 100, 1);  // page 5
    LevelScreen* s = w.open();
    w.down({300, 400});
    w.frames(1);
    w.move({360, 400});
    w.frames(1);
    // -188 + 60 - 1400 = -1528: the previous page hangs on the left side at the same distance of
    // 1400.
    EXPECT_FLOAT_EQ(s->pageLayer(LevelScreen::kLayerB)->position().x, kRest + 60 - 1400);
    EXPECT_EQ(levelsOnLayer(*s, LevelScreen::kLayerB), range(76, 100));
    // Crossing back past the rest position switches the other layer to the next page.
    w.move({200, 400});
    w.frames(1);
    EXPECT_FLOAT_EQ(s->pageLayer(LevelScreen::kLayerB)->position().x, kRest - 100 + 1400);
    // The same layer has been refilled within one touch, from page 4 to page 6. Its content
    // depends on which side of rest the page is on, so it must be checked again when the finger
    // crosses over.
    EXPECT_EQ(levelsOnLayer(*s, LevelScreen::kLayerB), range(126, 150));
    w.up({200, 400});
    // The finger ended 100 units left of its start, short of the 200 needed, so the page settles
    // back.
    w.wait(0.6);
    EXPECT_EQ(s->pageNumber(), 5);
}

TEST(Swipe, AJumpWithoutMoveEventsStillBringsInThePreviousPageFromTheLeft) {
    LevelWorld w;
    w.setStars(1, 100, 1);  // page 5; layer B waits on the right
    LevelScreen* s = w.open();
    w.down({300, 400});
    w.frames(1);
    // With no move event before it, the release itself has to fill layer B and take it from the
    // right side to the left. Otherwise page 4 would slide in from the wrong side, or page 6 would
    // come instead.
    w.up({600, 400});
    EXPECT_EQ(s->pageNumber(), 4);
    EXPECT_FLOAT_EQ(s->pageLayer(LevelScreen::kLayerB)->position().x, LevelScreen::kLeftX);
    EXPECT_EQ(levelsOnLayer(*s, LevelScreen::kLayerB), range(76, 100));
    w.wait(0.5);
    EXPECT_FLOAT_EQ(s->pageLayer(LevelScreen::kLayerB)->position().x, kRest);
    // The old page leaves to the right, following the finger's direction.
    EXPECT_FLOAT_EQ(s->pageLayer(LevelScreen::kLayerA)->position().x, LevelScreen::kRightX);
}

TEST(Swipe, NoNewSwipeStartsUntilMoveEnable) {
    LevelWorld w;
    LevelScreen* s = w.open();
    w.drag({800, 400}, {500, 400});
    ASSERT_EQ(s->pageNumber(), 2);
    w.wait(0.4);  // the slide has ended; MoveEnable is still pending
    // The finger comes down about 0.41 s after the first release and lifts at about 0.54 s, so
    // MoveEnable runs in the middle of this drag. The drag still does nothing, because a swipe has
    // to be allowed when the touch begins.
    w.drag({800, 400}, {500, 400});
    EXPECT_EQ(s->pageNumber(), 2);
    // MoveEnable has run by now, so the same drag is accepted.
    w.wait(0.2);
    w.drag({800, 400}, {500, 400});
    EXPECT_EQ(s->pageNumber(), 3);
}

TEST(Swipe, LeftArrowIsTakenBetweenTheSlideEndAndMoveEnableButTheRightOneIsNot) {
    for (const bool leftArrow : {true, false}) {
        SCOPED_TRACE(leftArrow ? "left arrow" : "right arrow");
        LevelWorld w;
        w.setStars(1, 25, 1);  // page 2
        LevelScreen* s = w.open();
        w.drag({800, 400}, {500, 400});
        ASSERT_EQ(s->pageNumber(), 3);
        w.wait(0.4);  // 0.35 s slide over, MoveEnable due at 0.5 s
        ASSERT_TRUE(s->isMoving());
        // Neither layer has an action running, so the slide is over and it is the pending
        // MoveEnable alone that keeps isMoving() true.
        ASSERT_EQ(s->pageLayer(1)->runningActionCount() + s->pageLayer(2)->runningActionCount(), 0);
        w.takeSounds();
        w.tap(w.centreOf(leftArrow ? s->leftArrow() : s->rightArrow()));
        // Enough for an arrow's turn to reach its swap of the page number, were the tap accepted.
        w.wait(0.25);
        if (leftArrow) {
            EXPECT_EQ(s->pageNumber(), 2);
            EXPECT_TRUE(s->isBusy());
            EXPECT_EQ(w.takeSounds(), std::vector<std::string>{"ButtonTapSFX.mp3"});
            // The swipe's MoveEnable no longer runs mid-slide: the arrow's own one does.
            w.wait(0.1);  // 0.5 s after the swipe ended: still moving
            EXPECT_TRUE(s->isMoving());
            // Since the arrow's touch down 2 + 30 + 12 + 42 = 86 frames have passed, about 0.717
            // s, which is beyond its own 0.65 s.
            w.wait(0.35);
            EXPECT_FALSE(s->isMoving());
            EXPECT_EQ(levelsOnLayer(*s, s->currentPageLayer()), range(26, 50));
        } else {
            // The refused tap leaves no trace: no turn, no busy time, no sound.
            EXPECT_EQ(s->pageNumber(), 3);
            EXPECT_FALSE(s->isBusy());
            EXPECT_TRUE(w.takeSounds().empty());
        }
    }
}

TEST(Swipe, TouchesAreIgnoredWhileThePopupIsOpenOrChanging) {
    LevelWorld w;
    w.setOnline(false);
    LevelScreen* s = w.open();
    w.tap(w.centreOf(s->tile(1)));
    ASSERT_EQ(s->messagePopup().state(), MessagePopup::kChanging);
    // 400 units to the left would turn to page 2 if the touch reached the page.
    w.drag({800, 200}, {400, 200});  // below the popup's frame
    EXPECT_EQ(s->pageNumber(), 1);
    EXPECT_FLOAT_EQ(s->pageLayer(LevelScreen::kLayerA)->position().x, kRest);
    w.wait(0.3);
    ASSERT_EQ(s->messagePopup().state(), MessagePopup::kOpen);
    // The same drag again, since opening and open are separate states and both have to block it.
    w.drag({800, 200}, {400, 200});
    EXPECT_EQ(s->pageNumber(), 1);
    w.tap(w.centreOf(s->rightArrow()));
    // The arrow sets the busy flag on the touch itself, so a false here shows that the tap did not
    // reach it.
    EXPECT_FALSE(s->isBusy());
}

}  // namespace
