// rate_prompt_test.cpp: the rate prompt over a stand-in play screen: hidden for a second, then
// dropped in; the rate button (review, stored choice, close), the no button (close only), the
// backdrop that keeps taps from the screen beneath, the back key, and a missing review method.
// One test draws the prompt with the software renderer and writes the picture for a look.
#include <filesystem>
#include <string>

#include "state/stored_keys.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "game_fixture.h"
#include "play/rate_us_custom.h"
#include "ui/sprite_helper.h"

#ifdef FROSTLARK_SIM
#include "engine/sdl_image_decode.h"
#include "engine/texture.h"
#include "platforms/offscreen/offscreen_platform.h"
#endif

namespace {

using engine::Vec2;
using gametest::Game;

using gametest::centreOf;

/// A running scene whose screen layer counts the touches it receives (as the play screen's
/// non-swallowing listener would) and holds the prompt at z-order 5000.
struct PromptStage {
    Game game;
    engine::Layer* screen = nullptr;
    RateUsCustom* prompt = nullptr;
    int screenTouches = 0;

    PromptStage() {
        auto scene = engine::Scene::create();
        screen = scene->addChild(engine::Layer::create());
        engine::TouchListener counter;
        counter.onBegan = [this](engine::Touch&) {
            ++screenTouches;
            return true;
        };
        game.engine->events().addTouchListener(screen, std::move(counter));
        game.engine->director().runWithScene(std::move(scene));
        prompt = screen->addChild(RateUsCustom::create(), RateUsCustom::kPromptZOrder);
        game.frames(1);
    }
    /// The prompt's child with the picture, searched through the panel.
    engine::Node* part(const std::string& picture) const {
        for (engine::Node* n : prompt->panel()->children())
            if (n->pictureName() == picture) return n;
        return nullptr;
    }
    engine::Node* rateButton() const { return part("RatePopupRateUsBtn.png"); }
    engine::Node* noButton() const { return part("RatePopupNoBtn.png"); }
    bool promptAttached() const {
        for (engine::Node* n : screen->children())
            if (n == prompt) return true;
        return false;
    }
};

TEST(RatePrompt, StaysOutOfSightForASecondThenDropsInAtConstantSpeed) {
    PromptStage s;
    ASSERT_NE(s.prompt, nullptr);
    EXPECT_EQ(s.prompt->localZOrder(), RateUsCustom::kPromptZOrder);

    s.game.run(0.95);
    EXPECT_EQ(s.prompt->panel()->position(), (Vec2{0, 1500}));
    EXPECT_EQ(s.prompt->backdrop()->opacity(), 0);
    // Off-screen above: no part of the panel reaches into the design area.
    EXPECT_GE(s.rateButton()->worldBoundingBox().origin.y, 768.0f);
    EXPECT_GE(s.noButton()->worldBoundingBox().origin.y, 768.0f);
    // A tap in that second still reaches the screen beneath.
    s.game.tap({512, 384});
    EXPECT_EQ(s.screenTouches, 1);

    s.game.run(0.125);  // 132 frames in all: 1.1 s, half way through the 0.2 s drop
    EXPECT_EQ(s.prompt->backdrop()->opacity(), 255);
    EXPECT_NEAR(s.prompt->panel()->position().y, 750.0f, 10.0f);  // linear, not eased

    s.game.run(0.2);
    EXPECT_EQ(s.prompt->panel()->position(), (Vec2{0, 0}));
}

TEST(RatePrompt, TextIsTheFiveLinePleaAndFitsInsideTheFrame) {
    PromptStage s;
    s.game.run(1.3);
    engine::Label* text = nullptr;
    for (engine::Node* n : s.prompt->panel()->children())
        if (auto* label = dynamic_cast<engine::Label*>(n)) text = label;
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->string(),
              "If You Enjoy Playing\n Frostlark, \nWould you mind taking a moment to \nrate it? "
              "It won\u2019t take more than a \nminute. Thanks for your support!");
    EXPECT_EQ(text->localZOrder(), 1);  // above the frame

    const engine::Rect frame = s.part("MsgPop.png")->worldBoundingBox();
    const engine::Rect box = text->worldBoundingBox();
    EXPECT_GE(box.origin.x, frame.origin.x);
    EXPECT_LE(box.origin.x + box.size.width, frame.origin.x + frame.size.width);
    // The text ends above the two buttons.
    const engine::Rect rate = s.rateButton()->worldBoundingBox();
    EXPECT_GE(box.origin.y, rate.origin.y + rate.size.height);
}

TEST(RatePrompt, RateAsksForTheReviewStoresTheChoiceAtOnceAndCloses) {
    PromptStage s;
    s.game.run(1.3);
    const int flushesBefore = s.game.store->flushCount();
    s.game.tap(centreOf(s.rateButton()));

    EXPECT_EQ(s.game.host.count(host_names::kActivityClass, "showReview"), 1);
    EXPECT_TRUE(ISRATEACTIVE);
    // Durable before the prompt has finished closing: the process may end now.
    EXPECT_GT(s.game.store->flushCount(), flushesBefore);
    EXPECT_TRUE(std::get<bool>(s.game.store->durableEntries().at(keys::kIsRateActive)));
    EXPECT_EQ(s.prompt->backdrop()->opacity(), 0);
    EXPECT_EQ(s.screenTouches, 0);

    // A second tap while it shrinks asks for no second review.
    s.game.tap(centreOf(s.rateButton()));
    EXPECT_EQ(s.game.host.count(host_names::kActivityClass, "showReview"), 1);

    // It shrinks about the screen's centre, then leaves the screen.
    EXPECT_TRUE(s.promptAttached());
    const Vec2 mid = centreOf(s.part("MsgPop.png"));
    EXPECT_NEAR(mid.x, 512, 1.0f);
    EXPECT_NEAR(mid.y, 384, 1.0f);
    s.game.run(0.25);
    EXPECT_FALSE(s.promptAttached());
}

TEST(RatePrompt, NoOnlyClosesAndStoresNothing) {
    PromptStage s;
    s.game.run(1.3);
    const int flushesBefore = s.game.store->flushCount();
    s.game.tap(centreOf(s.noButton()));
    EXPECT_EQ(s.game.host.count(host_names::kActivityClass, "showReview"), 0);
    EXPECT_FALSE(ISRATEACTIVE);
    EXPECT_FALSE(s.game.store->contains(keys::kIsRateActive));
    EXPECT_EQ(s.game.store->flushCount(), flushesBefore);
    s.game.run(0.25);
    EXPECT_FALSE(s.promptAttached());
}

TEST(RatePrompt, WithoutTheReviewMethodTheChoiceIsStillStoredAndThePromptCloses) {
    PromptStage s;
    s.game.engine->bridge().removeMethod(host_names::kActivityClass, "showReview");
    s.game.run(1.3);
    s.game.tap(centreOf(s.rateButton()));
    EXPECT_TRUE(s.game.store->getBool(keys::kIsRateActive));
    s.game.run(0.25);
    EXPECT_FALSE(s.promptAttached());
}

TEST(RatePrompt, TheBackdropKeepsTapsFromTheScreenAndTheBackKeyDoesNothing) {
    PromptStage s;
    s.game.run(1.3);
    for (Vec2 p : {Vec2{40, 40}, Vec2{512, 700}, Vec2{980, 300}, Vec2{512, 420}}) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        s.game.tap(p);
    }
    EXPECT_EQ(s.screenTouches, 0);
    EXPECT_TRUE(s.promptAttached());
    EXPECT_EQ(s.prompt->panel()->scale(), 1.0f);

    s.game.pressBack();
    s.game.frames(1);
    EXPECT_FALSE(s.game.engine->director().hasEnded());
    EXPECT_TRUE(s.promptAttached());
    EXPECT_TRUE(s.game.host.endedAtReminder.empty());
}

TEST(RatePrompt, OnlyAnEndedTouchOnATaggedButtonActs) {
    struct Case {
        const char* name;
        int tag;
        engine::TouchEventType type;
    };
    const Case ignored[] = {
        {"rate, began", RateUsCustom::kRateTag, engine::TouchEventType::Began},
        {"rate, moved", RateUsCustom::kRateTag, engine::TouchEventType::Moved},
        {"rate, cancelled", RateUsCustom::kRateTag, engine::TouchEventType::Cancelled},
        {"no, cancelled", RateUsCustom::kNoTag, engine::TouchEventType::Cancelled},
        {"another tag, ended", 3, engine::TouchEventType::Ended},
        {"no tag, ended", 0, engine::TouchEventType::Ended},
    };
    for (const Case& c : ignored) {
        SCOPED_TRACE(c.name);
        PromptStage s;
        s.game.run(1.3);
        auto sender = engine::Node::create();
        sender->setTag(c.tag);
        s.prompt->OnClickButton(sender.get(), c.type);
        s.game.run(0.3);
        EXPECT_TRUE(s.promptAttached());
        EXPECT_FALSE(s.game.store->contains(keys::kIsRateActive));
        EXPECT_EQ(s.game.host.count(host_names::kActivityClass, "showReview"), 0);
    }
}

#ifdef FROSTLARK_SIM
/// The prompt drawn with the software renderer over the main menu's background.
struct DrawnPrompt {
    offscreen::OffscreenPlatform platform{{1024, 768}, {24, 11, 126}};
    engine::Engine engine{platform, engine::EngineConfig{FROSTLARK_ASSETS_DIR, 7}};
    engine::Layer* screen = nullptr;

    DrawnPrompt() {
        std::string error;
        EXPECT_TRUE(platform.ensureRenderer(&error)) << error;
        platform.createWindow("Frostlark");
        engine.director().setDesignResolution({1024, 768}, engine::ResolutionPolicy::ExactFit);
        auto scene = engine::Scene::create();
        screen = scene->addChild(engine::Layer::create());
        SH.GetSprite(screen, 1.0f, "MS_BG.png", {512, 384});
        engine.director().runWithScene(std::move(scene));
    }
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 120 + 0.5); ++i) engine.frame(1.0 / 120);
    }
    engine::Image picture() {
        engine.render();
        return platform.readFrame().value_or(engine::Image{});
    }
};

TEST(RatePromptPicture, NothingOfItShowsInTheFirstSecondAndThenItCoversTheScreen) {
    DrawnPrompt d;
    d.run(0.1);
    const engine::Image without = d.picture();
    ASSERT_EQ(without.width, 1024);
    ASSERT_FALSE(without.rgba.empty());

    d.screen->addChild(RateUsCustom::create(), RateUsCustom::kPromptZOrder);
    d.run(0.9);
    const engine::Image hidden = d.picture();
    EXPECT_TRUE(hidden.rgba == without.rgba);

    d.run(0.5);
    const engine::Image shown = d.picture();
    ASSERT_EQ(shown.rgba.size(), without.rgba.size());
    // The backdrop darkens the whole picture: the corners change as well as the middle.
    const auto pixel = [&](const engine::Image& im, int x, int y) {
        const size_t i = (static_cast<size_t>(y) * im.width + x) * 4;
        return im.rgba[i] + im.rgba[i + 1] + im.rgba[i + 2];
    };
    for (auto [x, y] : {std::pair{5, 5}, {1018, 5}, {5, 762}, {1018, 762}, {512, 384}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        EXPECT_NE(pixel(shown, x, y), pixel(without, x, y));
    }
    std::filesystem::create_directories(FROSTLARK_SHOTS_DIR);
    EXPECT_TRUE(
        engine::writePng(std::filesystem::path(FROSTLARK_SHOTS_DIR) / "rate-prompt.png", shown));
}
#endif

}  // namespace
