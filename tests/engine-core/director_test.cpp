// director_test.cpp: scenes and fades (the new scene runs at once, the old one is drawn
// darkening and destroyed at the end), what is drawn in each half of a fade, the overlay,
// window geometry, the platform switches, and the engine's own lifetime rules.
#include <optional>

#include "engine/action.h"
#include "engine/random.h"
#include "engine/scheduler.h"
#include "engine/render.h"
#include "engine_fixture.h"

namespace enginetest {
namespace {

using engine::Vec2;

/// Records the untextured triangles (the fade's quad) and the frames drawn.
class RecordingRenderer : public engine::Renderer {
  public:
    engine::Size outputSize() const override { return {1024, 768}; }
    // Hands out its own address as the handle, so nothing is allocated and destroyTextureHandle
    // has nothing to free.
    void* createTextureHandle(const engine::Image&) override { return this; }
    void destroyTextureHandle(void*) override {}
    // Empties the alphas at the start of each frame, so quadAlphas describes the latest frame
    // alone, while frames counts over the whole test.
    void beginFrame(engine::Color4) override {
        ++frames;
        quadAlphas.clear();
    }
    void setClip(std::optional<engine::Rect>) override {}
    void drawTriangles(engine::Texture* texture, const engine::Vertex* v, int count,
                       engine::Blend) override {
        // Six vertices without a texture are two plain triangles, taken here as the fade's quad.
        // The first vertex's alpha stands for the whole quad.
        if (texture == nullptr && count == 6) quadAlphas.push_back(v[0].color.a);
    }
    void endFrame() override {}
    bool readPixels(engine::Image&) override { return false; }
    int frames = 0;
    std::vector<int> quadAlphas;
};

// A null platform that does have a renderer, so frames are drawn and can be looked at. The tests
// read the renderer_ member directly.
class DrawingPlatform : public engine::NullPlatform {
  public:
    engine::Renderer* renderer() override { return &renderer_; }
    RecordingRenderer renderer_;
};

/// A scene that reports what is drawn and when it dies.
class MarkedScene : public engine::Scene {
  public:
    // Either pointer may be null, in which case that report is left out.
    MarkedScene(std::string name, std::vector<std::string>* drawn, bool* dead)
        : name_(std::move(name)), drawn_(drawn), dead_(dead) {}
    ~MarkedScene() override {
        if (dead_) *dead_ = true;
    }
    // Logs the name and draws nothing, so the order of names is the draw order and no triangles of
    // a scene's own can be mistaken for the fade's quad.
    void draw(engine::DrawContext&, const engine::Affine&) override {
        if (drawn_) drawn_->push_back(name_);
    }

  private:
    std::string name_;
    std::vector<std::string>* drawn_;
    bool* dead_;
};

// platform_ is declared before engine_ because the engine's constructor takes it: members are
// built in order of declaration and destroyed in reverse, so the platform is there for the
// engine's whole life.
class DirectorTest : public ::testing::Test {
  protected:
    DirectorTest() : engine_(platform_, engine::EngineConfig{{}, 7u}) {}
    engine::Director& director() { return engine_.director(); }
    // A negative fade, the default, goes to runWithScene; zero or more goes to replaceScene with
    // that length in seconds, so 0.0f means a replacement without a fade. The director owns the
    // scene afterwards, and the returned pointer holds only until the scene is destroyed.
    MarkedScene* run(std::string name, bool* dead, float fade = -1) {
        auto s = std::make_unique<MarkedScene>(std::move(name), &drawn, dead);
        // Must be read before the move, which leaves s null.
        MarkedScene* raw = s.get();
        if (fade < 0) {
            director().runWithScene(std::move(s));
        } else {
            director().replaceScene(std::move(s), fade);
        }
        return raw;
    }
    // Draws the present state without advancing time, so a fade is seen exactly where the last
    // frame() left it. Clearing first drops names logged earlier.
    void renderOnce() {
        drawn.clear();
        engine_.render();
    }

    DrawingPlatform platform_;
    engine::Engine engine_;
    std::vector<std::string> drawn;
};

TEST_F(DirectorTest, FadeRunsTheNewSceneAtOnceAndDestroysTheOldAtTheEnd) {
    bool oldDead = false, newDead = false;
    MarkedScene* oldScene = run("old", &oldDead);
    engine_.frame(0.1);
    MarkedScene* newScene = run("new", &newDead, 0.5f);
    EXPECT_EQ(director().runningScene(), newScene);
    EXPECT_TRUE(newScene->isRunning());
    EXPECT_TRUE(director().isInTransition());
    // Four steps reach 0.4 s of the 0.5 s fade, so both scenes must still be alive; the fifth step
    // below completes it and destroys the old one.
    for (int i = 0; i < 4; ++i) engine_.frame(0.1);
    EXPECT_FALSE(oldDead);
    EXPECT_TRUE(oldScene->isRunning());  // still in its tree while it is shown
    engine_.frame(0.1);
    EXPECT_FALSE(director().isInTransition());
    EXPECT_TRUE(oldDead);
    EXPECT_FALSE(newDead);
}

TEST_F(DirectorTest, FadeDrawsTheOldSceneDarkeningThenTheNewOneBrightening) {
    run("old", nullptr);
    run("new", nullptr, 1.0f);
    renderOnce();
    EXPECT_EQ(drawn, (std::vector<std::string>{"old"}));
    EXPECT_TRUE(platform_.renderer_.quadAlphas.empty());  // alpha 0: nothing to cover
    // Each half of the 1 s fade takes 0.5 s, so 0.25 s is halfway to black: 255 * 0.5 = 127.5,
    // expected as 128.
    engine_.frame(0.25);
    renderOnce();
    EXPECT_EQ(drawn, (std::vector<std::string>{"old"}));
    EXPECT_EQ(platform_.renderer_.quadAlphas, (std::vector<int>{128}));
    // At 0.5 s the halves meet: the quad is opaque, and the new scene is already the one drawn
    // beneath it.
    engine_.frame(0.25);
    renderOnce();
    EXPECT_EQ(drawn, (std::vector<std::string>{"new"}));
    EXPECT_EQ(platform_.renderer_.quadAlphas, (std::vector<int>{255}));
    // At 0.75 s the second half is half over, so the alpha is back at 128; at 1 s the fade has
    // ended and no quad is drawn.
    engine_.frame(0.25);
    renderOnce();
    EXPECT_EQ(drawn, (std::vector<std::string>{"new"}));
    EXPECT_EQ(platform_.renderer_.quadAlphas, (std::vector<int>{128}));
    engine_.frame(0.25);
    renderOnce();
    EXPECT_EQ(drawn, (std::vector<std::string>{"new"}));
    EXPECT_TRUE(platform_.renderer_.quadAlphas.empty());
}

TEST_F(DirectorTest, ReplaceDuringAFadeFinishesTheRunningOneFirst) {
    bool firstDead = false, secondDead = false;
    run("first", &firstDead);
    run("second", &secondDead, 0.5f);
    engine_.frame(0.1);
    // Comes 0.1 s into the 0.5 s fade. That fade is cut short, and the second scene turns from the
    // incoming into the outgoing one.
    MarkedScene* third = run("third", nullptr, 0.5f);
    // A frame of no length lets the first scene be destroyed without moving the new fade on, so
    // the five steps of 0.1 s below cover that fade in full.
    engine_.frame(0.0);
    EXPECT_TRUE(firstDead);
    EXPECT_FALSE(secondDead);  // the one being faded out now
    EXPECT_EQ(director().runningScene(), third);
    for (int i = 0; i < 5; ++i) engine_.frame(0.1);
    EXPECT_TRUE(secondDead);
}

TEST_F(DirectorTest, ReplaceWithoutFadeSwapsWithinTheFrame) {
    bool oldDead = false;
    MarkedScene* oldScene = run("old", &oldDead);
    // Zero is not negative, so run() goes through replaceScene here.
    run("new", nullptr, 0.0f);
    EXPECT_FALSE(oldScene->isRunning());
    EXPECT_FALSE(director().isInTransition());
    EXPECT_FALSE(oldDead);  // held until the frame ends
    engine_.frame(0.0);
    EXPECT_TRUE(oldDead);
}

TEST_F(DirectorTest, OverlayRunsAndIsDrawnOverEverything) {
    run("scene", nullptr);
    auto overlay = std::make_unique<MarkedScene>("overlay", &drawn, nullptr);
    engine::Node* ov = overlay.get();
    director().setOverlay(std::move(overlay));
    EXPECT_TRUE(ov->isRunning());
    // 10 units over 1 s, so the 0.5 s frame must leave x at 5. This shows that the overlay's
    // actions are advanced by the same frames as the scene's.
    ov->runAction(engine::act::moveBy(1.0f, {10, 0}));
    engine_.frame(0.5);
    EXPECT_FLOAT_EQ(ov->position().x, 5);
    renderOnce();
    EXPECT_EQ(drawn, (std::vector<std::string>{"scene", "overlay"}));
    director().setOverlay(nullptr);
    EXPECT_EQ(director().overlay(), nullptr);
    renderOnce();
    EXPECT_EQ(drawn, (std::vector<std::string>{"scene"}));
}

TEST_F(DirectorTest, StoppedFrameLoopDrawsNothing) {
    run("scene", nullptr);
    director().stopAnimation();
    EXPECT_FALSE(director().isAnimating());
    // frames counts beginFrame calls, so the zero below means that the frame was not even begun,
    // not merely left empty.
    renderOnce();
    EXPECT_EQ(platform_.renderer_.frames, 0);
    director().startAnimation();
    renderOnce();
    EXPECT_EQ(platform_.renderer_.frames, 1);
}

TEST_F(DirectorTest, ExactFitMapsWindowPixelsToDesignUnitsBothWays) {
    struct Case {
        engine::Size frame;
        Vec2 pixels;
        Vec2 design;
    };
    // Each axis is scaled by itself and y is turned over, as pixels count from the top and design
    // units from the bottom. For 2280x1080 and pixel (1140, 270): x = 1140 * 1024 / 2280 = 512, y
    // = 768 - 270 * 768 / 1080 = 576.
    const Case cases[] = {
        {{1024, 768}, {0, 0}, {0, 768}},         {{1024, 768}, {1024, 768}, {1024, 0}},
        {{2048, 1536}, {1024, 768}, {512, 384}}, {{2280, 1080}, {1140, 270}, {512, 576}},
        {{1080, 2280}, {540, 0}, {512, 768}},
    };
    // Set once, ahead of the loop, so the mapping has to follow every later change of the frame
    // size without being told again.
    director().setDesignResolution({1024, 768}, engine::ResolutionPolicy::ExactFit);
    for (const Case& c : cases) {
        platform_.setFrameSize(c.frame);
        EXPECT_EQ(director().frameSize(), c.frame);
        const Vec2 d = director().windowToDesign(c.pixels);
        EXPECT_FLOAT_EQ(d.x, c.design.x) << c.frame.width << "x" << c.frame.height;
        EXPECT_FLOAT_EQ(d.y, c.design.y) << c.frame.width << "x" << c.frame.height;
        const Vec2 back = director().designToWindow(c.design);
        EXPECT_FLOAT_EQ(back.x, c.pixels.x);
        EXPECT_FLOAT_EQ(back.y, c.pixels.y);
    }
    EXPECT_EQ(director().visibleSize(), engine::Size(1024, 768));
}

TEST_F(DirectorTest, PlatformSwitchesPassThrough) {
    EXPECT_FALSE(platform_.hasWindow());
    EXPECT_TRUE(director().ensureWindow("Frostlark"));
    EXPECT_EQ(platform_.windowTitle(), "Frostlark");
    // Asking again still succeeds, but the new title is not applied.
    EXPECT_TRUE(director().ensureWindow("Other"));
    EXPECT_EQ(platform_.windowTitle(), "Frostlark");  // the existing window is kept
    director().setAnimationInterval(0.008333334);
    EXPECT_DOUBLE_EQ(platform_.frameInterval(), 0.008333334);
    EXPECT_DOUBLE_EQ(director().animationInterval(), 0.008333334);
    director().openURL("https://example.org/frostlark");
    EXPECT_EQ(platform_.openedUrls(), (std::vector<std::string>{"https://example.org/frostlark"}));
    EXPECT_FALSE(director().hasEnded());
    director().end();
    EXPECT_TRUE(director().hasEnded());
}

// --- the engine context ----------------------------------------------------------------

TEST(EngineLifetime, TearsTheTreeDownWhileServicesStillExist) {
    engine::NullPlatform platform;
    bool reachedServices = false;
    // Starts from a false flag and sets it in the destructor, so a true value afterwards proves
    // both that the node was destroyed and that the engine could still be reached at that time.
    struct Checker : engine::Node {
        bool* ok;
        explicit Checker(bool* o) : ok(o) {}
        ~Checker() override {
            // A node's teardown reaches the services (its base class does the same).
            *ok = engine::Engine::exists();
            if (*ok) engine::Engine::current().scheduler().unscheduleAllFor(this);
        }
    };
    {
        // Lives in an inner scope so that the whole teardown is over before the checks below it.
        engine::Engine e(platform, {});
        EXPECT_TRUE(engine::Engine::exists());
        auto scene = engine::Scene::create();
        scene->addChild(std::make_unique<Checker>(&reachedServices));
        e.director().runWithScene(std::move(scene));
        auto overlay = engine::Node::create();
        // A scheduled child in the overlay makes the teardown cover that tree too, with an update
        // still registered.
        overlay->addChild(engine::Node::create())->scheduleUpdate();
        e.director().setOverlay(std::move(overlay));
    }
    EXPECT_TRUE(reachedServices);
    EXPECT_FALSE(engine::Engine::exists());
}

TEST(EngineLifetime, FrameCountsTimeOnlyWhileAnimating) {
    engine::NullPlatform platform;
    engine::Engine e(platform, {});
    e.frame(0.25);
    e.director().stopAnimation();
    e.frame(0.25);
    e.director().startAnimation();
    e.frame(0.25);
    // Of three frames of 0.25 s the middle one falls while stopped, so two count: 0.5 s.
    EXPECT_DOUBLE_EQ(e.time(), 0.5);
    EXPECT_EQ(e.frameCount(), 2u);
}

TEST(EngineLifetime, AudioIsKeptUpToDateWhileStopped) {
    engine::NullPlatform platform;
    engine::Engine e(platform, {});
    bool finished = false;
    const int id = e.audio().play("ButtonTapSFX.mp3", false, 1.0f);
    e.audio().setFinishCallback(id, [&](int, const std::string&) { finished = true; });
    e.director().stopAnimation();
    e.frame(1.5);  // unknown sounds last 1 s in the silent engine
    EXPECT_TRUE(finished);
}

TEST(EngineLifetime, SeededRandomIsReproducible) {
    engine::NullPlatform platform;
    std::vector<int> first;
    {
        // The first engine has to be gone before the second is built, since a second one alive at
        // the same time aborts.
        engine::Engine e(platform, {{}, 99u});
        for (int i = 0; i < 5; ++i) first.push_back(e.random().uniformInt(1, 1000));
    }
    engine::Engine e(platform, {{}, 99u});
    for (int i = 0; i < 5; ++i) EXPECT_EQ(e.random().uniformInt(1, 1000), first[i]);
}

// The suite name ends in DeathTest, which makes GoogleTest run it ahead of the ordinary suites.
TEST(EngineLifetimeDeathTest, ASecondEngineAbortsWithAMessage) {
    // In this style the child process starts the test program afresh instead of going on from a
    // bare fork, which matters if threads are running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The block runs in the child, so the abort ends only that process and neither engine ever
    // exists in this one. That is why the next check can count on there being no current engine.
    EXPECT_DEATH(
        {
            engine::NullPlatform platform;
            engine::Engine a(platform, {});
            engine::Engine b(platform, {});
        },
        "second Engine");
    EXPECT_DEATH(engine::Engine::current(), "no current Engine");
}

}  // namespace
}  // namespace enginetest
