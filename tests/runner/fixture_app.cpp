// fixture_app.cpp: the runner's test application: one screen with a blue background, a red
// square, four buttons and a counter label; it writes store keys, calls the host, plays
// sounds, counts touches and keeps its state in upper-case globals that describeState()
// reports. The runner's tests drive it through frostlark-sim-fixture.
// Pictures and sounds come from the assets folder
// the tests write (fixture_assets.h).
#include <algorithm>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/application.h"
#include "engine/audio.h"
#include "engine/bridge.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/platform.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "engine/store.h"
#include "engine/widgets.h"
#include "host/host_names.h"

namespace {

// The fixture's process-wide state (what resetApplicationGlobals() puts back).
int TAPS = 0;     // taps on the "flush" button in this process
int TICKS = 0;    // half seconds the screen has run
int REWARDS = 0;  // rewards the host reported
int RANDOM = -1;  // one draw of the shared generator at launch
bool ISNETWORK = false;
bool ISREWARDLOADED = false;
int SINGLEBEGAN = 0;  // touches begun, as the screen's single-touch listener saw them
int MULTIBEGAN = 0, MULTIMOVED = 0, MULTIENDED = 0;  // touches in multi-touch events
int MAXTOUCHES = 0;                                  // most touches down at once
float LASTX = -1, LASTY = -1;                        // design location of the last touch begun
engine::LocalDate TODAY{};

// At 120 frames a second, one tick of kTickSeconds spans 60 frames.
constexpr double kFrameInterval = 1.0 / 120.0;
constexpr float kTickSeconds = 0.5f;

// Asks for the current engine at every call instead of keeping a reference, so the lambdas below
// that outlive the method creating them hold no engine pointer of their own.
engine::Engine& E() {
    return engine::Engine::current();
}

// The nodes are built in init(), the timers and listeners are attached in onEnter(), and update()
// polls the host on every frame. The results go to the globals, not to members, because
// describeState() belongs to the application and has no pointer to this screen.
class FixtureScreen : public engine::Layer {
  public:
    bool init() override {
        if (!Layer::init()) return false;
        auto background = engine::ColorLayer::create({0, 0, 255, 255});
        background->setName("background");
        // The order of -1 puts the background behind the children added without one, which would
        // otherwise be covered by it.
        addChild(std::move(background), -1);

        auto red = engine::Sprite::create("red.png");
        red->setName("red");
        red->setPosition(512, 384);
        addChild(std::move(red));

        // TAPS is raised before it is stored, so the flushed value already counts this tap: the
        // first tap in a process stores 1. The value comes from the global, not from the store, so
        // after a reset the stored count starts again from 1.
        addButton("flush", {150, 650}, [] {
            ++TAPS;
            E().store().setInteger("TAPS", TAPS);
            E().store().flush();
            E().audio().play("click.wav", false, 1.0f);
            E().bridge().callStaticVoid(host_names::kActivityClass, host_names::kShareApp);
        });
        // Unlike "flush", this changes the store without calling flush(), so a test can tell a
        // value that was only set from one that was flushed. It counts on from the store's own
        // value and has no global.
        addButton("write", {350, 650}, [] {
            E().store().setInteger("UNFLUSHED", E().store().getInteger("UNFLUSHED") + 1);
        });
        // Asks the host again at the tap instead of using ISREWARDLOADED, which holds the answer
        // from the last update(). When no video is loaded the tap does nothing.
        addButton("video", {550, 650}, [] {
            if (E().bridge().callStaticBool(host_names::kAdClass, host_names::kIsRewardedLoaded))
                E().bridge().callStaticVoid(host_names::kAdClass, host_names::kShowRewardedVideoAd);
        });
        addButton("url", {750, 650},
                  [] { E().director().openURL("https://frostlark.invalid/store"); });

        auto ticks = engine::Label::createWithTTF("0", "font.ttf", 24);
        ticks->setName("ticks");
        ticks->setPosition(512, 100);
        // The screen's child list takes the label over; ticks_ only points at it and is good for
        // as long as the label stays a child.
        ticks_ = addChild(std::move(ticks));
        return true;
    }

    void onEnter() override {
        Layer::onEnter();
        scheduleUpdate();
        schedule(
            [this](float) {
                // TICKS belongs to the process and the label to the screen: a new screen shows "0"
                // until its first tick, then the running total.
                ++TICKS;
                ticks_->setString(std::to_string(TICKS));
            },
            kTickSeconds, "tick");

        engine::TouchListener single;
        single.onBegan = [](engine::Touch& t) {
            ++SINGLEBEGAN;
            LASTX = t.location.x;
            LASTY = t.location.y;
            return true;
        };
        E().events().addTouchListener(this, std::move(single));

        engine::MultiTouchListener multi;
        // Adds the touches in the event, not the event itself: two fingers landing in one event
        // add 2. MAXTOUCHES reads the active touches instead, since the event's list would leave
        // out a finger held down since an earlier event.
        multi.onBegan = [](const engine::TouchList& ts) {
            MULTIBEGAN += static_cast<int>(ts.size());
            MAXTOUCHES =
                std::max(MAXTOUCHES, static_cast<int>(E().events().activeTouches().size()));
        };
        multi.onMoved = [](const engine::TouchList& ts) {
            MULTIMOVED += static_cast<int>(ts.size());
        };
        multi.onEnded = [](const engine::TouchList& ts) {
            MULTIENDED += static_cast<int>(ts.size());
        };
        E().events().addMultiTouchListener(this, std::move(multi));

        engine::KeyListener keys;
        // Only the back key acts, and on its release. The notification is requested before end(),
        // so the host call is made while the application is still running.
        keys.onReleased = [](int key) {
            if (key != engine::kKeyBack) return;
            E().bridge().callStaticVoid(host_names::kNotifyClass,
                                        host_names::kShowLocalNotification,
                                        host_names::kNotificationSignature, "", 1, 1);
            E().director().end();
        };
        E().events().addKeyListener(this, std::move(keys));
    }

    // REWARDS rises by one for each frame in which the host answers true, so it equals the rewards
    // given only while the host answers true once per grant. The other two flags are overwritten
    // each frame and show just the latest answer.
    void update(float /*dt*/) override {
        auto& bridge = E().bridge();
        if (bridge.callStaticBool(host_names::kAdClass, host_names::kIsRewardGrant)) ++REWARDS;
        ISNETWORK = bridge.callStaticBool(host_names::kConnectivityClass,
                                          host_names::kIsConnectedToInternet);
        ISREWARDLOADED = bridge.callStaticBool(host_names::kAdClass, host_names::kIsRewardedLoaded);
    }

  private:
    template <class Fn>
    void addButton(const std::string& name, engine::Vec2 at, Fn onTap) {
        auto b = engine::Button::create("button.png");
        b->setName(name);
        b->setPosition(at);
        // The callback is captured by value because the listener outlives this call. Only Ended
        // runs it, so a press that finishes in another way does not count as a tap.
        b->addTouchEventListener([onTap](engine::Node*, engine::TouchEventType type) {
            if (type == engine::TouchEventType::Ended) onTap();
        });
        addChild(std::move(b));
    }

    // Null until init() has run; the tick callback uses it without a check, so init() must come
    // before onEnter().
    engine::Label* ticks_ = nullptr;
};

class FixtureApplication : public engine::Application {
  public:
    bool didFinishLaunching() override {
        auto& director = E().director();
        director.ensureWindow("Fixture");
        director.setAnimationInterval(kFrameInterval);
        // Node positions are given in this 1024 x 768 space whatever the frame size, which is why
        // the red square at (512, 384) sits in the centre.
        director.setDesignResolution({1024, 768}, engine::ResolutionPolicy::ExactFit);
        // Read once per launch, so a later change of the date does not show in TODAY until the
        // application launches again.
        TODAY = E().platform().today();
        // The draw is never negative, so a RANDOM of -1 means that no launch has happened since
        // the last reset.
        RANDOM = E().random().uniformInt(0, 1000000000);
        // Counted in the store, so the number carries on over launches that share a store; the
        // flush right after it saves the launch before any play begins.
        E().store().setInteger("LAUNCHES", E().store().getInteger("LAUNCHES") + 1);
        E().store().flush();
        E().bridge().callStaticVoid(host_names::kAdClass, host_names::kAdsInitialize);
        E().audio().play("music.wav", true, 1.0f);

        auto scene = engine::Scene::create();
        auto screen = std::make_unique<FixtureScreen>();
        screen->init();
        scene->addChild(std::move(screen));
        director.runWithScene(std::move(scene));
        return true;
    }
    // Stops both the frames and the sound; willEnterForeground() undoes the same two, so a change
    // to one needs its counterpart in the other.
    void didEnterBackground() override {
        E().director().stopAnimation();
        E().audio().pauseAll();
    }
    void willEnterForeground() override {
        E().director().startAnimation();
        E().audio().resumeAll();
    }
    // The ordered JSON type keeps the keys in the order they are assigned here, so equal states
    // give equal text.
    std::string describeState() const override {
        nlohmann::ordered_json j;
        j["TAPS"] = TAPS;
        j["TICKS"] = TICKS;
        j["REWARDS"] = REWARDS;
        j["RANDOM"] = RANDOM;
        j["ISNETWORK"] = ISNETWORK;
        j["ISREWARDLOADED"] = ISREWARDLOADED;
        j["SINGLEBEGAN"] = SINGLEBEGAN;
        j["MULTIBEGAN"] = MULTIBEGAN;
        j["MULTIMOVED"] = MULTIMOVED;
        j["MULTIENDED"] = MULTIENDED;
        j["MAXTOUCHES"] = MAXTOUCHES;
        // A pair of numbers in braces becomes a JSON array: [x, y], with both at -1 before the
        // first touch.
        j["LASTTOUCH"] = {LASTX, LASTY};
        // Months count from zero and years from 1900, so 24 December 2026 is reported as
        // [24,11,126].
        j["TODAY"] = {TODAY.day, TODAY.month, TODAY.yearSince1900};
        return j.dump();
    }
};

}  // namespace

std::unique_ptr<engine::Application> createApplication() {
    return std::make_unique<FixtureApplication>();
}

// The globals outlive the application object, so each one needs its starting value repeated here;
// a new global left out would carry its count into the next launch. The store is not touched, so
// LAUNCHES keeps counting.
void resetApplicationGlobals() {
    TAPS = TICKS = REWARDS = 0;
    RANDOM = -1;
    ISNETWORK = ISREWARDLOADED = false;
    SINGLEBEGAN = MULTIBEGAN = MULTIMOVED = MULTIENDED = MAXTOUCHES = 0;
    LASTX = LASTY = -1;
    TODAY = {};
}
