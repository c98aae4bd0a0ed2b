// helpers_test.cpp: SpriteHelper (sprites, labels and their fonts, fitting a label, one-shot
// sounds, the sparkle), the message popup's states, the per-frame host poll and the sound
// switches, and the stored totals that stop at their limits.
#include <limits>

#include "state/stored_totals.h"
#include "engine/label.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "game_fixture.h"
#include "ui/message_popup.h"
#include "host/host_poll.h"
#include "ui/screen_skeleton.h"
#include "ui/sound_toggles.h"
#include "ui/sprite_helper.h"

namespace {

using gametest::Game;

/// A running scene with one plain layer to build on, without launching the game.
struct Stage {
    // Built before the constructor body, which needs its director, and destroyed after everything
    // a derived stage adds, so the engine and its nodes outlive a popup built on them.
    Game game;
    engine::Layer* layer = nullptr;
    // Building a Game resets the globals, so a test that wants its own EFFECTFLAG or MUSIC has to
    // set it after the stage exists.
    Stage() {
        auto scene = engine::Scene::create();
        layer = scene->addChild(engine::Layer::create());
        game.engine->director().runWithScene(std::move(scene));
    }
};

// Opposite signs can't pass a limit, so those sums must be exact; equal signs can, and then the
// sum has to stay at the limit it would have crossed.
TEST(StoredTotals, SumsStopAtTheLimitsOfIntInsteadOfWrapping) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        int total, change, expected;
    };
    // Both ends mirror each other. kMax - 1 plus 2 would be one past the top and gives kMax, while
    // kMax plus kMin is 2147483647 - 2147483648 = -1 and must come through unclamped, in either
    // order of the arguments.
    const Case cases[] = {
        {5, -1, 4},           {0, 2, 2},
        {kMax, 1, kMax},      {kMax - 1, 2, kMax},
        {kMin, -1, kMin},     {kMin + 1, -2, kMin},
        {kMax, kMin, -1},     {kMin, kMax, -1},
        {kMax, kMax, kMax},   {kMin, kMin, kMin},
        {kMax, -1, kMax - 1}, {kMin, 1, kMin + 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(addUpToLimit(c.total, c.change), c.expected) << c.total << " + " << c.change;
    }
}

TEST(SpriteHelper, FontSelectorPicksTheFontFile) {
    EXPECT_STREQ(SpriteHelper::fontFile(1), "COOPBL.TTF");
    EXPECT_STREQ(SpriteHelper::fontFile(2), "ARLRDBD.TTF");
    for (int other : {0, 3, -1, 99}) EXPECT_STREQ(SpriteHelper::fontFile(other), "fonts/arial.ttf");
}

TEST(SpriteHelper, GetSpriteScalesPlacesAndAddsAtTheZOrder) {
    Stage s;
    engine::Sprite* a = SH.GetSprite(s.layer, 0.0f, "MS_Play.png", {10, 20});
    engine::Sprite* b = SH.GetSprite(s.layer, 1.5f, "MS_Play.png", {30, 40}, -3);
    EXPECT_EQ(a->parent(), s.layer);
    EXPECT_EQ(a->scale(), 0.0f);
    EXPECT_EQ(a->position(), (engine::Vec2{10, 20}));
    EXPECT_EQ(a->localZOrder(), 0);
    EXPECT_EQ(a->anchorPoint(), (engine::Vec2{0.5f, 0.5f}));
    EXPECT_GT(a->contentSize().width, 0);  // the picture loaded
    EXPECT_EQ(b->localZOrder(), -3);
    EXPECT_EQ(s.layer->children().front(), b);  // drawn first
}

TEST(SpriteHelper, GetMidIsHalfTheUnscaledContentSize) {
    Stage s;
    // Scale 2 would show up in a wrong answer: a picture of 100 x 60 has its middle at (50, 30) by
    // content size, but at (100, 60) if the scale were counted.
    engine::Sprite* sprite = SH.GetSprite(s.layer, 2.0f, "MS_Play.png", {0, 0});
    const engine::Size size = sprite->contentSize();
    EXPECT_EQ(SH.GetMid(sprite), (engine::Vec2{size.width / 2, size.height / 2}));
    auto empty = engine::Node::create();
    EXPECT_EQ(SH.GetMid(empty.get()), (engine::Vec2{0, 0}));
}

TEST(SpriteHelper, GetLabelUsesTheFontTheColourAndLeftTopLines) {
    Stage s;
    engine::Label* label =
        SH.GetLabel(s.layer, "one\nlonger line", {10, 20, 30, 255}, {100, 200}, 30, 2);
    EXPECT_EQ(label->string(), "one\nlonger line");
    EXPECT_EQ(label->textColor(), (engine::Color4{10, 20, 30, 255}));
    EXPECT_EQ(label->position(), (engine::Vec2{100, 200}));
    EXPECT_EQ(label->horizontalAlignment(), engine::HAlign::Left);
    EXPECT_EQ(label->verticalAlignment(), engine::VAlign::Top);
    EXPECT_EQ(label->parent(), s.layer);
    // Two lines of a real font: taller than one line, and as large as its text.
    engine::Label* single = SH.GetLabel(s.layer, "one", {}, {0, 0}, 30, 2);
    EXPECT_GT(label->contentSize().height, single->contentSize().height * 1.5f);
    EXPECT_GT(label->contentSize().width, single->contentSize().width);
}

TEST(SpriteHelper, SetFontScaleShrinksOnlyWhatIsTooLargeAndNeverGrowsBack) {
    Stage s;
    engine::Label* label = SH.GetLabel(s.layer, "A WIDE LABEL TEXT", {}, {0, 0}, 40, 1);
    const float w = label->contentSize().width;
    const float h = label->contentSize().height;
    // The fit to 100 further down proves something only if the text starts out wider than that, so
    // a narrower label ends the test here.
    ASSERT_GT(w, 100);

    // Exactly as wide as the limit: unchanged (the limit is a whole number of units).
    label->setScale(1.0f);
    // A bare node has a size known to the unit, where a label's width depends on the font; 200
    // against a limit of 200 pins the boundary as still fitting.
    auto exact = engine::Node::create();
    exact->setContentSize({200, 50});
    SH.SetFontScale(exact.get(), 200, 1);
    EXPECT_EQ(exact->scale(), 1.0f);

    SH.SetFontScale(label, 100, 1);
    EXPECT_NEAR(label->boundingBox().size.width, 100.0f, 0.01f);

    // A later fit that is already satisfied keeps the smaller scale.
    const float shrunk = label->scale();
    SH.SetFontScale(label, 5000, 1);
    EXPECT_EQ(label->scale(), shrunk);

    // Axis 2 fits the height; other axes do nothing.
    label->setScale(1.0f);
    // The limit is a whole number, so half the height is cut down first, and the expected scale
    // uses the same cut: a height of 47 gives 23, and 23 / 47 is about 0.489, not 0.5.
    SH.SetFontScale(label, static_cast<int>(h / 2), 2);
    EXPECT_NEAR(label->scale(), static_cast<float>(static_cast<int>(h / 2)) / h, 1e-5f);
    label->setScale(1.0f);
    SH.SetFontScale(label, 10, 3);
    EXPECT_EQ(label->scale(), 1.0f);
}

// Flag 2 is the telling case: it is true as a condition, yet has to be silent, so the code must
// compare with 1 rather than test for non-zero.
TEST(SpriteHelper, EffectsPlayOnlyWhenEffectFlagIsExactlyOne) {
    for (int flag : {1, 0, 2}) {
        SCOPED_TRACE(flag);
        Stage s;
        EFFECTFLAG = flag;
        SH.PlaySimpleEffect("ToolTapSFX.mp3");
        EXPECT_EQ(s.game.audio->plays("ToolTapSFX.mp3"), flag == 1 ? 1 : 0);
    }
}

TEST(SpriteHelper, SparkleShowsAlwaysAndSoundsOnlyWhenAskedAndEffectsAreOn) {
    struct Case {
        bool withSound;
        int flag;
        int sounds;
    };
    for (const Case& c : {Case{true, 1, 2}, Case{true, 0, 0}, Case{false, 1, 0}}) {
        SCOPED_TRACE(std::to_string(c.withSound) + " " + std::to_string(c.flag));
        Stage s;
        EFFECTFLAG = c.flag;
        engine::ParticleEmitter* p = SH.PlayParticleComp(s.layer, {300, 400}, c.withSound);
        EXPECT_EQ(p->fileName(), "CompToolPar1.plist");
        EXPECT_EQ(p->position(), (engine::Vec2{300, 400}));
        EXPECT_EQ(p->localZOrder(), 100);
        EXPECT_EQ(static_cast<int>(s.game.audio->ops.size()), c.sounds);
        if (c.sounds == 2) {
            const std::string first = s.game.audio->ops[0].file;
            EXPECT_EQ(first.rfind("ExpSnd_", 0), 0u);
            // "ExpSnd_" is seven characters long, so index 7 holds the digit: for ExpSnd_4.mp3,
            // '4' - '0' is 4. The check of what follows index 7 also rejects a number of two
            // digits.
            const int n = first[7] - '0';
            EXPECT_GE(n, 1);
            EXPECT_LE(n, 6);
            EXPECT_EQ(first.substr(8), ".mp3");
            EXPECT_EQ(s.game.audio->ops[1].file, "tool_particle.mp3");
        }
    }
}

TEST(SpriteHelper, TheSparkleSoundsCoverAllSixFiles) {
    Stage s;
    EFFECTFLAG = 1;
    std::set<std::string> seen;
    // With six equally likely sounds, the chance that 200 draws miss one of them is about 6 x
    // (5/6)^200, roughly 1 in 10^15, so a missing file points at the range of the draw.
    for (int i = 0; i < 200; ++i) SH.PlayParticleComp(s.layer, {0, 0}, true);
    for (const auto& op : s.game.audio->ops) seen.insert(op.file);
    EXPECT_EQ(seen.size(), 7u);  // ExpSnd_1..6 and tool_particle
}

struct PopupStage : Stage {
    MessagePopup popup;
    int events = 0;
    PopupStage() {
        MessagePopup::Style style;
        style.okLabelFitWidth = 125;
        // Touches on OK come to this callback, which counts them and hands them back to the popup.
        // Counting before the hand-over keeps the taps the popup ignores in the total. The lambda
        // holds this object's address, so the stage must not be copied or moved.
        popup.build(layer, style, [this](engine::Node* sender, engine::TouchEventType type) {
            ++events;
            popup.handleEvent(sender, type);
        });
    }
    void tapOk() { game.tap(popup.okButton()->convertToWorldSpaceAR({0, 0})); }
};

TEST(MessagePopup, BuildsHiddenAndIdleWithItsSixNodes) {
    PopupStage s;
    EXPECT_EQ(s.popup.state(), MessagePopup::kIdle);
    EXPECT_EQ(s.popup.frame()->tag(), 1);
    EXPECT_EQ(s.popup.backdrop()->opacity(), 0);
    EXPECT_EQ(s.popup.frame()->scale(), 0.0f);
    EXPECT_EQ(s.popup.backdrop()->localZOrder(), 10);
    EXPECT_EQ(s.popup.frame()->localZOrder(), 10);
    EXPECT_EQ(s.popup.okButton()->parent(), s.popup.frame());
    EXPECT_EQ(s.popup.okButton()->position(), (engine::Vec2{250, 70}));
    EXPECT_EQ(s.popup.okLabel()->parent(), s.popup.okButton());
    EXPECT_EQ(s.popup.okLabel()->string(), "OKAY");
    EXPECT_LE(s.popup.okLabel()->boundingBox().size.width, 125.01f);
    EXPECT_EQ(s.popup.titleLabel()->position(), (engine::Vec2{250, 270}));
    EXPECT_EQ(s.popup.textLabel()->position(), (engine::Vec2{250, 180}));
    EXPECT_EQ(s.popup.textLabel()->contentSize(), (engine::Size{430, 130}));
    EXPECT_EQ(s.popup.textLabel()->horizontalAlignment(), engine::HAlign::Center);
    EXPECT_EQ(s.popup.textLabel()->verticalAlignment(), engine::VAlign::Center);
}

TEST(MessagePopup, OpensInAQuarterSecondAndOkCountsOnlyWhenOpen) {
    PopupStage s;
    bool opened = false;
    s.popup.show("NO NETWORK", "Please Connect to the Internet!", [&] { opened = true; });
    EXPECT_EQ(s.popup.titleLabel()->string(), "NO NETWORK");
    EXPECT_EQ(s.popup.textLabel()->string(), "Please Connect to the Internet!");
    EXPECT_EQ(s.popup.state(), MessagePopup::kChanging);

    // Four frames are 4/120 s, about 0.03 s, enough for the frame to grow from scale 0 so that OK
    // can be hit, but far short of the quarter second; the tap runs two frames more.
    s.game.frames(4);
    s.tapOk();  // still opening: ignored
    EXPECT_EQ(s.popup.state(), MessagePopup::kChanging);
    EXPECT_FALSE(opened);
    EXPECT_EQ(s.game.audio->plays("ButtonTapSFX.mp3"), 0);

    // These 30 frames follow the six already run, so 0.3 s have passed since show.
    s.game.run(0.25);
    EXPECT_EQ(s.popup.state(), MessagePopup::kOpen);
    EXPECT_TRUE(opened);
    EXPECT_FLOAT_EQ(s.popup.frame()->scale(), 1.0f);
    EXPECT_EQ(s.popup.backdrop()->opacity(), 255);

    s.tapOk();
    EXPECT_EQ(s.popup.state(), MessagePopup::kChanging);
    EXPECT_EQ(s.game.audio->plays("ButtonTapSFX.mp3"), 1);
    s.tapOk();  // closing: ignored, no second sound
    EXPECT_EQ(s.game.audio->plays("ButtonTapSFX.mp3"), 1);
    s.game.run(0.3);
    EXPECT_EQ(s.popup.state(), MessagePopup::kIdle);
    EXPECT_EQ(s.popup.frame()->scale(), 0.0f);
    EXPECT_EQ(s.popup.backdrop()->opacity(), 0);
    // One tap is a touch down and a touch up, so the tap that counted explains two events; four or
    // more means ignored taps arrived too.
    EXPECT_GE(s.events, 4);  // every OK touch reached the screen's handler
}

TEST(MessagePopup, AShowDuringTheCloseEndsOpenNotIdle) {
    PopupStage s;
    s.popup.show("A", "a");
    s.game.run(0.3);
    s.tapOk();
    // After this run the close is 14 frames old, two from the tap and 12 from here, so it is still
    // under way. Were its ending left to run after the second show, it would put the popup back to
    // idle and hidden within the next 0.4 s.
    s.game.run(0.1);
    s.popup.show("B", "b");
    s.game.run(0.4);
    EXPECT_EQ(s.popup.state(), MessagePopup::kOpen);
    EXPECT_EQ(s.popup.backdrop()->opacity(), 255);
    EXPECT_FLOAT_EQ(s.popup.frame()->scale(), 1.0f);
}

TEST(HostPoll, RewardsGoOnlyToAPendingRequestAndConnectivityFollowsTheHost) {
    Stage s;
    int granted = 0;
    int marker = 0;
    // Clearing the marker is the grant's job here; it is what closes the request, so the second of
    // two rewards finds nothing pending.
    const auto grant = [&] {
        ++granted;
        marker = 0;
    };

    s.game.host.rewards = 1;
    host::pollHost(&marker, grant);  // marker 0: consumed, nothing granted
    EXPECT_EQ(granted, 0);
    EXPECT_EQ(s.game.host.rewards, 0);

    // Non-zero isn't enough: a marker of 100 drops the reward just as 0 does, while 1 further down
    // gets it.
    marker = 100;
    s.game.host.rewards = 1;
    host::pollHost(&marker, grant);
    EXPECT_EQ(granted, 0);
    EXPECT_EQ(s.game.host.rewards, 0);

    s.game.host.rewards = 1;
    host::pollHost(nullptr, grant);  // a screen without a marker drops it
    EXPECT_EQ(s.game.host.rewards, 0);

    marker = 1;
    s.game.host.rewards = 2;
    host::pollHost(&marker, grant);
    host::pollHost(&marker, grant);
    EXPECT_EQ(granted, 1);  // the second reward needs a second request

    s.game.host.online = true;
    s.game.host.videoReady = true;
    host::pollHost(&marker, grant);
    EXPECT_TRUE(ISNETWORK);
    EXPECT_TRUE(ISREWARDLOADED);

    // The order of the questions: reward, connectivity, video readiness.
    std::vector<std::string> order;
    for (auto it = s.game.host.calls.end() - 3; it != s.game.host.calls.end(); ++it)
        order.push_back(it->method);
    EXPECT_EQ(order, (std::vector<std::string>{"ISREWARDGRANT", "isConnectedToInternet",
                                               "IsRewardedLoaded"}));

    // The host is still set to online from above, so ISNETWORK can turn false only because the
    // question has nobody to answer it; the old true must not linger.
    s.game.engine->bridge().removeMethod("Connectivity", "isConnectedToInternet");
    host::pollNetworkAndVideo();
    EXPECT_FALSE(ISNETWORK);
}

TEST(SoundToggles, FlipShowStoreAndFlushWithTheTapSoundOnlyOnTheWayOff) {
    Stage s;
    MUSIC = 1;
    EFFECTFLAG = 1;
    // The stage doesn't launch the game, so the music has to be started here for the first toggle
    // to have a track to stop.
    PlaySoundBG();
    engine::Sprite* music = SH.GetSprite(s.layer, 0.9f, toggles::pictureFor(MUSIC), {0, 0});
    engine::Sprite* sound = SH.GetSprite(s.layer, 0.9f, toggles::pictureFor(EFFECTFLAG), {0, 0});
    EXPECT_EQ(music->pictureName(), "Pause_On.png");

    toggles::toggleMusic(music);
    EXPECT_EQ(MUSIC, 0);
    EXPECT_EQ(music->pictureName(), "Pause_Off.png");
    EXPECT_EQ(s.game.audio->playing("BGSound.mp3"), 0);
    // Durable entries hold what was flushed, so a value merely set in the store would fail here.
    EXPECT_EQ(std::get<int32_t>(s.game.store->durableEntries().at("MUSIC")), 0);

    // On and off several times: never two music tracks.
    for (int i = 0; i < 3; ++i) {
        toggles::toggleMusic(music);
        EXPECT_EQ(s.game.audio->playing("BGSound.mp3"), 1);
        toggles::toggleMusic(music);
        EXPECT_EQ(s.game.audio->playing("BGSound.mp3"), 0);
    }
    toggles::toggleMusic(music);
    EXPECT_EQ(MUSIC, 1);
    EXPECT_EQ(music->pictureName(), "Pause_On.png");
    EXPECT_EQ(s.game.audio->ops.back().op, "loop");  // restarted from the beginning, looped

    const int tapsBefore = s.game.audio->plays("ToolTapSFX.mp3");
    // PlaySimpleEffect is silent unless the flag is 1, so a tap sound going through it has to be
    // played before the flag is cleared.
    toggles::toggleEffects(sound);  // off: the last tap sound
    EXPECT_EQ(EFFECTFLAG, 0);
    EXPECT_EQ(sound->pictureName(), "Pause_Off.png");
    EXPECT_EQ(s.game.audio->plays("ToolTapSFX.mp3"), tapsBefore + 1);
    toggles::toggleEffects(sound);  // on: silent
    EXPECT_EQ(EFFECTFLAG, 1);
    EXPECT_EQ(s.game.audio->plays("ToolTapSFX.mp3"), tapsBefore + 1);
    EXPECT_EQ(std::get<int32_t>(s.game.store->durableEntries().at("EFFECTFLAG")), 1);
    EXPECT_EQ(s.game.audio->playing("BGSound.mp3"), 1);  // effects leave the music alone
}

}  // namespace
