// launch_test.cpp: the launch sequence and the lifecycle of the application shell: first-run
// keys, the one-time star limit, the daily reset, the aspect classes, the launch settings,
// and the music across background and foreground.
#include <set>
#include <string>

#include "state/stored_keys.h"
#include "game_fixture.h"
#include "menus/main_screen.h"

namespace {

using gametest::Game;

// Drops the values so that a whole store can be compared with a list of names, which catches a key
// too many as well as one missing.
std::set<std::string> keysOf(const engine::StoreValues& m) {
    std::set<std::string> out;
    for (const auto& [key, value] : m) out.insert(key);
    return out;
}

TEST(FirstLaunch, WritesExactlyTheFirstRunKeysAndMakesThemDurable) {
    // The month counts from 0, so 11 is the last one, and the year counts from 1900.
    Game game({1024, 768}, {23, 11, 126});
    ASSERT_TRUE(game.launch());

    std::set<std::string> expected = {"FIRSTTIME",       "SECONDTIME", "PROMOFLAG", "MUSIC",
                                      "EFFECTFLAG",      "DAY",        "MONTH",     "YEAR",
                                      "FIRSTLOGINOFDAY", "HINTCOUNT"};
    for (int level = 1; level <= 50; ++level) {
        expected.insert("STARCOUNT" + std::to_string(level));
        expected.insert("SCORECOUNT" + std::to_string(level));
        expected.insert("CURRENTOBJCOUNT" + std::to_string(level));
    }
    EXPECT_EQ(keysOf(game.store->entries()), expected);
    EXPECT_FALSE(game.store->contains("RATELEVELCOUNT"));
    EXPECT_FALSE(game.store->contains("STARCOUNT51"));

    const engine::Store& s = *game.store;
    EXPECT_TRUE(s.getBool("FIRSTTIME"));
    EXPECT_TRUE(s.getBool("SECONDTIME"));
    EXPECT_TRUE(s.getBool("PROMOFLAG"));
    EXPECT_FALSE(s.getBool("FIRSTLOGINOFDAY"));
    EXPECT_EQ(s.getInteger("MUSIC"), 1);
    EXPECT_EQ(s.getInteger("EFFECTFLAG"), 1);
    EXPECT_EQ(s.getInteger("HINTCOUNT"), 1);
    EXPECT_EQ(s.getInteger("DAY"), 23);
    EXPECT_EQ(s.getInteger("MONTH"), 11);
    EXPECT_EQ(s.getInteger("YEAR"), 126);
    EXPECT_EQ(s.getInteger("CURRENTOBJCOUNT50"), 1);
    EXPECT_EQ(s.getInteger("SCORECOUNT50"), 0);

    // The first-run values and the second marker are flushed; the star limit is not followed
    // by a flush of its own, so PROMOFLAG is not durable yet after the first launch.
    const auto durable = game.store->durableEntries();
    EXPECT_EQ(durable.count("FIRSTTIME"), 1u);
    EXPECT_EQ(durable.count("SECONDTIME"), 1u);
    EXPECT_EQ(durable.count("STARCOUNT50"), 1u);
    EXPECT_EQ(durable.count("PROMOFLAG"), 0u);
    EXPECT_EQ(game.store->flushCount(), 2);

    EXPECT_EQ(HINTCOUNT, 1);
    EXPECT_EQ(MUSIC, 1);
    EXPECT_EQ(EFFECTFLAG, 1);
}

TEST(FirstLaunch, ASecondLaunchTheSameDayWritesNothing) {
    Game game;
    ASSERT_TRUE(game.launch());
    game.store->setInteger("RATELEVELCOUNT", 2);
    // A restart carries over what was flushed, nothing else. Besides the counter, this flush makes
    // PROMOFLAG durable, which the first launch leaves unflushed; without it the second launch
    // would meet a store where the star limit had not run.
    game.store->flush();
    game.restart();
    ASSERT_TRUE(game.launch());
    EXPECT_EQ(game.store->flushCount(), 0);
    EXPECT_EQ(game.store->getInteger("RATELEVELCOUNT"), 2);
}

TEST(StarLimit, BringsLevelsOneToTwentyFiveDownToThreeOnce) {
    Game game;
    // An earlier installation: first-run values present, no PROMOFLAG yet.
    game.store->setBool("FIRSTTIME", true);
    game.store->setBool("SECONDTIME", true);
    // With the second marker set and the stored date equal to the default today, neither the
    // first-run steps nor the daily reset adds a flush, which the count of 0 further down depends
    // on.
    game.store->setInteger("DAY", 23);
    game.store->setInteger("MONTH", 11);
    game.store->setInteger("YEAR", 126);
    // One level over the limit, one under it, then the two sides of the boundary: 25 is the last
    // level brought down to 3, and 26 keeps its 9.
    game.store->setInteger("STARCOUNT5", 5);
    game.store->setInteger("STARCOUNT7", 2);
    game.store->setInteger("STARCOUNT25", 4);
    game.store->setInteger("STARCOUNT26", 9);
    ASSERT_TRUE(game.launch());

    EXPECT_EQ(game.store->getInteger("STARCOUNT5"), 3);
    EXPECT_EQ(game.store->getInteger("STARCOUNT7"), 2);
    EXPECT_EQ(game.store->getInteger("STARCOUNT25"), 3);
    EXPECT_EQ(game.store->getInteger("STARCOUNT26"), 9);
    EXPECT_FALSE(game.store->contains("STARCOUNT27"));  // above 25: neither read nor written
    EXPECT_TRUE(game.store->getBool("PROMOFLAG"));
    EXPECT_EQ(game.store->flushCount(), 0);  // the limit waits for the next flush

    // Made durable by a later flush, the limit does not run again.
    game.store->flush();
    // Seven is above the limit, so a second run would bring it back to 3; it has to be flushed
    // too, or the restart would lose it.
    game.store->setInteger("STARCOUNT5", 7);
    game.store->flush();
    game.restart();
    ASSERT_TRUE(game.launch());
    EXPECT_EQ(game.store->getInteger("STARCOUNT5"), 7);
}

struct DailyCase {
    const char* name;
    engine::LocalDate stored;
    engine::LocalDate today;
    bool resets;
};

TEST(DailyReset, AnyChangeOfTheDateResetsTheRateCounter) {
    // The rows change nothing, the day forward, the day back, the year alone and the month alone,
    // so a check for a later date, or one that left out a field, would fail at least one.
    const DailyCase cases[] = {
        {"same day", {23, 11, 126}, {23, 11, 126}, false},
        {"next day", {23, 11, 126}, {24, 11, 126}, true},
        {"clock set back a day", {23, 11, 126}, {22, 11, 126}, true},
        {"same day and month, next year", {23, 11, 126}, {23, 11, 127}, true},
        {"same day, next month", {23, 0, 126}, {23, 1, 126}, true},
    };
    for (const DailyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Game game({1024, 768}, c.stored);
        ASSERT_TRUE(game.launch());
        game.store->setInteger("RATELEVELCOUNT", 2);
        game.store->flush();
        game.restart();
        game.setToday(c.today);
        // Set after the restart, which resets the globals, so that a 0 afterwards is the daily
        // reset's work and a 2 shows it stayed out.
        RATELEVELCOUNT = 2;
        ASSERT_TRUE(game.launch());

        const auto durable = game.store->durableEntries();
        EXPECT_EQ(std::get<int32_t>(durable.at("RATELEVELCOUNT")), c.resets ? 0 : 2);
        EXPECT_EQ(RATELEVELCOUNT, c.resets ? 0 : 2);
        EXPECT_EQ(std::get<int32_t>(durable.at("DAY")), c.today.day);
        EXPECT_EQ(std::get<int32_t>(durable.at("MONTH")), c.today.month);
        EXPECT_EQ(std::get<int32_t>(durable.at("YEAR")), c.today.yearSince1900);
        EXPECT_EQ(DAY, c.today.day);
        EXPECT_EQ(YEAR, c.today.yearSince1900);
    }
}

struct AspectCase {
    float w, h;
    bool phone, tall;
};

TEST(AspectClasses, FollowTheFrameSizeInSinglePrecision) {
    // By long side over short side, 1.5 exactly, 1.6, 1.78 and just under 1.9 are phones, 2.11 and
    // 2.17 are tall, and 1, 1.33 and 1.499 are neither. 1080 x 2280 expects the same as its
    // landscape twin, so orientation must not count there.
    const AspectCase cases[] = {
        {2048, 1536, false, false}, {1024, 768, false, false},
        {1920, 1200, true, false},  {1920, 1080, true, false},
        {2280, 1080, false, true},  {1080, 2280, false, true},
        {2340, 1080, false, true},  {1536, 1536, false, false},
        {1520, 800, true, false},   // 19:10: 1.89999998f is below 1.9 in double precision
        {1500, 1000, true, false},  // exactly 1.5
        {1499, 1000, false, false},
    };
    for (const AspectCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        Game game({c.w, c.h});
        ASSERT_TRUE(game.launch());
        EXPECT_EQ(IPhone5, c.phone);
        EXPECT_EQ(IPhone10, c.tall);
    }
}

TEST(Launch, SetsUpTheWindowTheHostTheMusicThePromotionLinksAndTheMainMenu) {
    Game game;
    ASSERT_TRUE(game.launch());
    EXPECT_EQ(game.platform.windowTitle(), "Frostlark");
    // The digits matter: EXPECT_DOUBLE_EQ allows a few units in the last place, and 1.0 / 120.0
    // differs from this value by about 7e-10, so it would fail.
    EXPECT_DOUBLE_EQ(game.engine->director().animationInterval(), 0.008333334);
    EXPECT_EQ(game.engine->director().designSize(), (engine::Size{1024, 768}));
    EXPECT_EQ(game.host.count("ADActivity", "AdsInitialize"), 1);
    EXPECT_NE(game.screen<MainScreen>(), nullptr);

    for (int i = 0; i < kPromoUrlCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(PromoUrl[i].empty(), i < 1 || i > 4);
    }

    ASSERT_FALSE(game.audio->ops.empty());
    EXPECT_EQ(game.audio->ops[0].op, "play");
    EXPECT_EQ(game.audio->ops[0].file, "BGSound.mp3");
    EXPECT_FALSE(game.audio->ops[0].loop);  // started unlooped, then switched to looping
    EXPECT_EQ(game.audio->ops[1].op, "loop");
    EXPECT_TRUE(game.audio->ops[1].loop);
    EXPECT_EQ(BGSNDVAL, game.audio->ops[0].id);
}

TEST(Launch, StoredSettingsOtherThanOneCountAsOff) {
    Game game;
    // Without this key the launch would count as the first and write MUSIC and EFFECTFLAG as 1
    // over the values below.
    game.store->setBool("FIRSTTIME", true);
    game.store->setInteger("MUSIC", 2);
    game.store->setInteger("EFFECTFLAG", 2);
    ASSERT_TRUE(game.launch());
    game.run(1.5);  // the entry animations would play "EntrySFX.mp3" and "MS_TitleVac.mp3"
    EXPECT_EQ(MUSIC, 2);
    EXPECT_TRUE(game.audio->ops.empty());
}

TEST(Music, ATrackThatEndsByItselfStartsAgainAndAStoppedOneDoesNot) {
    Game game;
    ASSERT_TRUE(game.launch());
    const int first = BGSNDVAL;
    // The fake forgets the track and then runs its finish callback, which has to start a new one
    // and put its id in BGSNDVAL.
    game.audio->finish(first);
    EXPECT_NE(BGSNDVAL, first);
    EXPECT_EQ(game.audio->playing("BGSound.mp3"), 1);

    // A stop drops the callback in the fake, so nothing restarts: the two plays are the launch and
    // the restart above.
    game.engine->audio().stop(BGSNDVAL);
    EXPECT_EQ(game.audio->playing("BGSound.mp3"), 0);
    EXPECT_EQ(game.audio->plays("BGSound.mp3"), 2);
}

TEST(Lifecycle, BackgroundAndForegroundRunInOrderAndRestartTheMusicOnlyWhenOn) {
    for (int music : {1, 0}) {
        SCOPED_TRACE(music);
        Game game;
        game.store->setBool("FIRSTTIME", true);
        game.store->setInteger("MUSIC", music);
        ASSERT_TRUE(game.launch());
        const int track = BGSNDVAL;
        game.audio->ops.clear();

        game.app->didEnterBackground();
        EXPECT_FALSE(game.engine->director().isAnimating());
        ASSERT_EQ(game.audio->ops.size(), 2u);
        EXPECT_EQ(game.audio->ops[0].op, "pauseAll");
        EXPECT_EQ(game.audio->ops[1].op, "stop");
        // Holds with the music off as well: the stop is sent for whatever id BGSNDVAL has.
        EXPECT_EQ(game.audio->ops[1].id, track);

        game.audio->ops.clear();
        game.app->willEnterForeground();
        EXPECT_TRUE(game.engine->director().isAnimating());
        ASSERT_GE(game.audio->ops.size(), 2u);
        // The stop comes before resumeAll, so the old track is gone before paused sound comes
        // back, and a new one follows when MUSIC is 1.
        EXPECT_EQ(game.audio->ops[0].op, "stop");
        EXPECT_EQ(game.audio->ops[1].op, "resumeAll");
        EXPECT_EQ(game.audio->plays("BGSound.mp3"), music == 1 ? 1 : 0);
        EXPECT_EQ(game.audio->playing("BGSound.mp3"), music == 1 ? 1 : 0);
    }
}

TEST(Globals, ResetPutsEveryGlobalBackToItsValueAtLoad) {
    // Runs at once and resets first, because earlier tests in the same process may have left the
    // globals changed.
    const std::string atLoad = [] {
        resetApplicationGlobals();
        return describeGameGlobals();
    }();
    Game game({1920, 1080});
    ASSERT_TRUE(game.launch());
    game.run(0.1);
    // Without a difference here the next reset would have nothing to undo, and the comparison
    // after it would prove nothing.
    EXPECT_NE(describeGameGlobals(), atLoad);
    resetApplicationGlobals();
    EXPECT_EQ(describeGameGlobals(), atLoad);
    // The text comparison shows that two resets agree; these lines pin the values themselves.
    EXPECT_EQ(MUSIC, 1);
    EXPECT_EQ(EFFECTFLAG, 1);
    EXPECT_EQ(LEVELNO, 1);
    EXPECT_EQ(TOTALLEVELVAL, 3500);
}

}  // namespace
