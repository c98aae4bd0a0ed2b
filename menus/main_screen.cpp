// main_screen.cpp: the main menu: building with its entry animations, the tap tests in
// order, the buttons' actions, the free-hint reward, the per-frame host poll and the back key.
#include "menus/main_screen.h"

#include <cstdint>
#include <string>

#include "state/asset_names.h"
#include "state/build_settings.h"
#include "state/design.h"
#include "state/globals.h"
#include "ui/screens.h"
#include "state/stored_keys.h"
#include "state/stored_totals.h"  // the granted hints stop at their limit
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/label.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "engine/store.h"
#include "host/ad_helper.h"
#include "host/host_activity.h"
#include "host/host_poll.h"
#include "host/local_notification.h"
#include "ui/screen_skeleton.h"
#include "ui/sprite_helper.h"

namespace {

using engine::Vec2;

// Layer scale by aspect class, about the layer's centre.
constexpr float kPhoneScaleX = 0.93f;
constexpr float kTallScaleX = 0.78f;
constexpr float kPhoneScaleY = 1.23f;

constexpr Vec2 kSnowfallPosition{512, 800};
constexpr Vec2 kHintCountPosition{112, 25};
constexpr int kHintLabelFitWidth = 50;
constexpr engine::Color3 kHintCountColour{212, 46, 44};
constexpr float kHintCountFontSize = 22;
constexpr Vec2 kButtonBarPosition{510, 145};
constexpr Vec2 kTitleStart{512, 1240};
constexpr float kTitleScale = 0.9f;
constexpr Vec2 kTitleDrop{0, -800};
constexpr Vec2 kMagnifierOffset{50, 50};
constexpr Vec2 kPlayPosition{585, 275};
constexpr Vec2 kSharePosition{630, 145};
constexpr Vec2 kRatePosition{550, 145};
constexpr Vec2 kSettingPosition{390, 145};
constexpr float kFreeHintX = 935;
constexpr float kFreeHintPhoneY = 182;
constexpr float kFreeHintTabletY = 145;
constexpr float kFreeHintRestScale = 0.85f;

// Shared by the title and the play button, so both start at 0.5 s and finish at 1.0 s. Each plays
// its own sound as its movement begins.
constexpr float kEntryDelay = 0.5f;
constexpr float kEntrySeconds = 0.5f;
constexpr float kPulseMinSeconds = 1.0f;
constexpr float kPulseMaxSeconds = 1.5f;
constexpr float kHopHeight = 20;

// One step below 255, so the change barely shows, yet it is enough to fail the opacity() == 255
// test in onTouchBegan(). The title's opacity thus doubles as its own tap lock.
constexpr int kTitleTapOpacity = 254;
/// The title's whoosh, as it drops in and when it is tapped.
constexpr const char* kTitleSound = "MS_TitleVac.mp3";
constexpr int kMessageTitleFitWidth = 210;
constexpr int kOkLabelFitWidth = 125;

/// Two pulse durations drawn from the shared generator, uniform in [1.0, 1.5) seconds.
std::pair<float, float> pulseDurations() {
    // Two separate statements fix the order: d1 takes the first number from the shared generator
    // and d2 the second. Each call therefore advances the generator by two draws for whoever uses
    // it next.
    engine::Random& random = engine::Engine::current().random();
    const float d1 = random.uniformReal(kPulseMinSeconds, kPulseMaxSeconds);
    const float d2 = random.uniformReal(kPulseMinSeconds, kPulseMaxSeconds);
    return {d1, d2};
}

}  // namespace

std::unique_ptr<engine::Scene> MainScreen::createScene() {
    auto scene = engine::Scene::create();
    auto layer = std::make_unique<MainScreen>();
    // The scene takes ownership of the layer only if init() succeeds. Otherwise the layer is
    // destroyed on return and the caller gets an empty scene, not null.
    if (layer->init()) scene->addChild(std::move(layer));
    return scene;
}

MainScreen::~MainScreen() = default;

bool MainScreen::init() {
    if (!Layer::init()) return false;

    screen::addListeners(
        this, /*swallowTouches=*/false,
        {[this](engine::Touch& t) { return onTouchBegan(t); },
         [this](engine::Touch& t) { onTouchMoved(t); },
         [this](engine::Touch& t) { onTouchEnded(t); }, [this](int key) { onKeyReleased(key); }});

    // The steps below depend on their order: startTitlePulse() needs the sprite from buildTitle(),
    // and onTouchBegan() dereferences all the buttons without null checks, so each must exist
    // before the first touch arrives.
    scaleForAspect();
    buildBackground();
    buildHintCounter();
    SH.GetSprite(this, 1.0f, asset_names::kButtonBar, kButtonBarPosition);
    buildTitle();
    buildPlayButton();
    buildSmallButtons();
    // Draws two numbers from the shared generator before promoPopup_.build() may draw one for
    // PROMOVAL. Swapping the two steps changes which values each of them receives.
    startTitlePulse();
    buildFreeHintButton();
    // The popup keeps this pointer and writes through it later, from its own actions and from
    // update(). Both are members of this object, so the flag lives as long as the popup does.
    promoPopup_.build(this, &touchLock_);
    setsetting();

    // Starts the per-frame update(), which opens a promotion waiting for its picture and polls the
    // host for the reward. Without it neither would happen.
    scheduleUpdate();
    return true;
}

void MainScreen::scaleForAspect() {
    // The exact fit stretches phones sideways; the layer scales back about its centre.
    if (IPhone10) {
        // Tested first, so the narrower scale wins if both flags are set; with neither flag the
        // layer keeps its scale. Positions given elsewhere in this layer are unscaled and must
        // allow for this.
        setScale(kTallScaleX, kPhoneScaleY);
    } else if (IPhone5) {
        setScale(kPhoneScaleX, kPhoneScaleY);
    }
}

void MainScreen::buildBackground() {
    SH.GetSprite(this, 1.0f, asset_names::kMenuBackground, design::kCentre);
    auto snow = engine::ParticleEmitter::create(asset_names::kSnowParticles);
    snow->setPosition(kSnowfallPosition);
    addChild(std::move(snow));
}

void MainScreen::buildHintCounter() {
    // The store is the authority for hints: reloaded.
    HINTCOUNT = engine::Engine::current().store().getInteger(keys::kHintCount);
    // The tall case places the counter left of zero because the layer is then squeezed to 0.78
    // about its centre. With the centre at x = 512, -25 lands at 512 - 537 * 0.78, about 93, which
    // is back inside the left edge.
    hintCounter_ =
        SH.GetSprite(this, 1.0f, "MS_HintB.png",
                     {IPhone10 ? -25.0f : 100.0f, design::phoneShaped() ? 649.0f : 625.0f});
    auto hintLabel = engine::Label::createWithTTF(std::to_string(HINTCOUNT),
                                                  asset_names::kFontRounded, kHintCountFontSize);
    hintLabel->enableBold();
    hintLabel->setColor(kHintCountColour);
    hintLabel->setPosition(kHintCountPosition);
    hintCountLabel_ = hintCounter_->addChild(std::move(hintLabel));
    // Fits the text to the width of 50. The fit depends on the current string, so grantFreeHints()
    // repeats it after each change of the number.
    SH.SetFontScale(hintCountLabel_, kHintLabelFitWidth, SpriteHelper::kAxisWidth);
}

void MainScreen::buildTitle() {
    // The title drops in after 0.5 s and rests at (512, 440); the magnifier rides behind it.
    using namespace engine::act;
    title_ = SH.GetSprite(this, kTitleScale, "MS_Title.png", kTitleStart);
    // The drop is relative, so moving kTitleStart also moves the resting place. It changes only
    // the position, which lets the scale pulse from startTitlePulse() run on the same sprite at
    // the same time.
    title_->runAction(seq(delay(kEntryDelay), call([] { SH.PlaySimpleEffect(kTitleSound); }),
                          easeBackOut(moveBy(kEntrySeconds, kTitleDrop))));
    SH.GetSprite(title_, 1.0f, "MS_Magnify.png", SH.GetMid(title_) + kMagnifierOffset, -1);
}

void MainScreen::buildPlayButton() {
    // It grows in after 0.5 s, then pulses; it sways from the start.
    using namespace engine::act;
    playButton_ = SH.GetSprite(this, 0.0f, "MS_Play.png", kPlayPosition);
    // The pulse is started by the last step, not beside the growth, because both drive the scale
    // and would fight. The sway below drives only the rotation and can run from the start.
    playButton_->runAction(
        seq(delay(kEntryDelay), call([] { SH.PlaySimpleEffect("EntrySFX.mp3"); }),
            easeBackOut(scaleTo(kEntrySeconds, 1.0f)), call([this] { startPlayPulse(); })));
    // The angles are absolute: 0 to 5 in 1 s, to -10 in 2 s, back to 0 in 1 s. The 4 s cycle ends
    // where it began, so it repeats without a jump.
    playButton_->runAction(
        repeatForever(seq(rotateTo(1.0f, 5.0f), rotateTo(2.0f, -10.0f), rotateTo(1.0f, 0.0f))));
}

void MainScreen::buildSmallButtons() {
    shareButton_ = SH.GetSprite(this, 1.0f, "MS_Share.png", kSharePosition);
    rateButton_ = SH.GetSprite(this, 1.0f, "MS_Rate.png", kRatePosition);
    settingButton_ = SH.GetSprite(this, 1.0f, "MS_Setting.png", kSettingPosition);
}

void MainScreen::buildFreeHintButton() {
    // It grows in with a hop, then hops and squashes for ever.
    freeHintButton_ =
        SH.GetSprite(this, 0.0f, asset_names::kFreeHintButton,
                     {kFreeHintX, design::phoneShaped() ? kFreeHintPhoneY : kFreeHintTabletY});
    // The pivot sits near the foot of the picture, so the squash and stretch work upwards from
    // there. The sprite's position now names this point, which is also where the hint icons start
    // from.
    freeHintButton_->setAnchorPoint({0.5f, 0.2f});
    startFreeHintHop();
}

void MainScreen::startTitlePulse() {
    using namespace engine::act;
    // The durations are drawn once, not per cycle, so every pulse of this screen has the same
    // length, somewhere from 2 s to just under 3 s.
    const auto [d1, d2] = pulseDurations();
    title_->runAction(repeatForever(seq(scaleTo(d1, 0.85f), scaleTo(d2, kTitleScale))));
}

void MainScreen::startPlayPulse() {
    using namespace engine::act;
    const auto [d1, d2] = pulseDurations();
    // Runs after the growth has ended at scale 1.0, the value each cycle returns to, so the first
    // pulse starts smoothly.
    playButton_->runAction(repeatForever(seq(scaleTo(d1, 0.95f), scaleTo(d2, 1.0f))));
}

void MainScreen::startFreeHintHop() {
    using namespace engine::act;
    constexpr float kGrowSeconds = 0.35f;
    constexpr float kHopSeconds = 0.8f;
    // Two squash steps of 0.4 s fill the 0.8 s hop exactly, so scale and jump finish together.
    // Change this and kHopSeconds as a pair.
    constexpr float kSquashSeconds = 0.4f;
    constexpr float kRestSeconds = 0.5f;
    // One cycle of 2.1 s: hop with a squash, stretch, back to rest, pause.
    freeHintButton_->runAction(
        seq(together(scaleTo(kGrowSeconds, kFreeHintRestScale),
                     jumpBy(kGrowSeconds, {0, 0}, kHopHeight, 1)),
            repeat(seq(together(jumpBy(kHopSeconds, {0, 0}, kHopHeight, 1),
                                seq(scaleTo(kSquashSeconds, 0.82f, 0.87f),
                                    scaleTo(kSquashSeconds, kFreeHintRestScale))),
                       scaleTo(kSquashSeconds, 0.87f, 0.82f),
                       scaleTo(kSquashSeconds, kFreeHintRestScale), delay(kRestSeconds)),
                   UINT32_MAX)));
}

void MainScreen::setsetting() {
    settingsPopup_.build(this);
    MessagePopup::Style style;
    style.textFont = asset_names::kFontRounded;
    style.okLabelFitWidth = kOkLabelFitWidth;
    style.titleFitWidth = kMessageTitleFitWidth;
    // The popup reports its button through this callback, and event() hands it straight back to
    // messagePopup_. That is why onTouchBegan() does nothing with touches while the message is
    // open.
    messagePopup_.build(this, style, [this](engine::Node* sender, engine::TouchEventType type) {
        event(sender, type);
    });
}

void MainScreen::event(engine::Node* sender, engine::TouchEventType type) {
    messagePopup_.handleEvent(sender, type);
}

void MainScreen::AllTouchManager() {
    busy_ = false;
}

void MainScreen::update(float /*dt*/) {
    promoPopup_.update();
    // The marker goes in by address, so the poll works on the same value that onFreeHintTapped()
    // sets. The callback puts it back to kRewardNone before granting the hints.
    host::pollHost(&rewardMarker_, [this] {
        rewardMarker_ = host::kRewardNone;
        grantFreeHints();
    });
}

// The tests run from the topmost layer down: message, promotion (z 11), settings (z 10), then the
// menu's own buttons. An open popup consumes the touch even where it hits nothing, so the buttons
// beneath stay out of reach.
bool MainScreen::onTouchBegan(engine::Touch& touch) {
    if (messagePopup_.state() == MessagePopup::kOpen) return true;
    if (promoPopup_.isShown()) {
        promoPopup_.handleTouch(touch);
        return true;
    }
    if (settingsPopup_.isOpen()) {
        settingsPopup_.handleTouch(touch);
        return true;
    }
    // Comes after the popups because it guards only the menu's buttons; PromoPopup::handleTouch()
    // checks the same flag for itself.
    if (touchLock_) return true;

    // The layer may be scaled, so the touch is converted to its own space, where the children's
    // bounding boxes are measured. The first box that matches wins, so a touch triggers one action
    // at most.
    const Vec2 p = convertTouchToNodeSpace(touch);
    if (promoPopup_.button()->boundingBox().contains(p)) {
        promoPopup_.open();
    } else if (freeHintButton_->boundingBox().contains(p)) {
        onFreeHintTapped();
    } else if (playButton_->boundingBox().contains(p)) {
        onPlayTapped();
    } else if (settingButton_->boundingBox().contains(p)) {
        onSettingTapped();
    } else if (shareButton_->boundingBox().contains(p)) {
        onShareTapped();
    } else if (rateButton_->boundingBox().contains(p)) {
        onRateTapped();
    } else if (title_->boundingBox().contains(p) && title_->opacity() == 255) {
        onTitleTapped();
    }
    return true;
}

void MainScreen::onTouchMoved(engine::Touch& /*touch*/) {}

void MainScreen::onTouchEnded(engine::Touch& /*touch*/) {}

void MainScreen::onFreeHintTapped() {
    using namespace engine::act;
    // Ends at the button's rest scale of 0.85, the same value the hop cycle returns to.
    freeHintButton_->runAction(seq(scaleTo(0.1f, 0.83f), scaleTo(0.1f, kFreeHintRestScale)));
    SH.PlaySimpleEffect(asset_names::kButtonTapSound);
    if (!ISNETWORK) {
        messagePopup_.show("NO NETWORK", "Please Connect to the Internet!");
    } else if (!ISREWARDLOADED) {
        rewardMarker_ = host::kRewardCleared;
        messagePopup_.show("NO VIDEO", "Video not Available,Try Again!");
    } else {
        // Set before the video is requested, so the marker already reads pending when the host
        // answers. The two refusals above differ: offline leaves the marker alone, while a video
        // that is not loaded sets it to kRewardCleared.
        rewardMarker_ = host::kRewardPending;
        CustomClass::ShowAdmobRewarded();
    }
}

void MainScreen::onPlayTapped() {
    SH.PlaySimpleEffect(asset_names::kToolTapSound);
    playButton_->runAction(screen::bounce());
    // Locked at once so that a second tap cannot start another transition. Online the lock is
    // kept, since this scene is being replaced; offline the message's callback releases it.
    touchLock_ = true;
    if (ISNETWORK) {
        screen::replaceWithFade(screens::levelSelectScene());
    } else {
        messagePopup_.show("NO NETWORK", "Please Connect to the Internet!",
                           [this] { touchLock_ = false; });
    }
}

void MainScreen::onSettingTapped() {
    settingButton_->runAction(screen::bounce());
    SH.PlaySimpleEffect(asset_names::kToolTapSound);
    settingsPopup_.open();
}

void MainScreen::onShareTapped() {
    shareButton_->runAction(screen::bounce());
    SH.PlaySimpleEffect(asset_names::kToolTapSound);
    host::shareApp();
}

void MainScreen::onRateTapped() {
    rateButton_->runAction(screen::bounce());
    SH.PlaySimpleEffect(asset_names::kToolTapSound);
    engine::Engine::current().director().openURL(build_settings::kStoreUrl);
}

void MainScreen::onTitleTapped() {
    using namespace engine::act;
    constexpr float kWaitSeconds = 0.5f;
    constexpr float kFadeSeconds = 0.5f;
    title_->runAction(seq(scaleTo(0.1f, 0.85f), scaleTo(0.1f, kTitleScale)));
    title_->setOpacity(kTitleTapOpacity);
    SH.PlaySimpleEffect(asset_names::kToolTapSound);
    SH.PlaySimpleEffect(kTitleSound);
    // Waits 0.5 s and fades for 0.5 s, so the title accepts taps again about 1 s after this one,
    // once its opacity is back at 255.
    title_->runAction(seq(delay(kWaitSeconds), fadeTo(kFadeSeconds, 255)));
}

void MainScreen::grantFreeHints() {
    using namespace engine::act;
    engine::Store& store = engine::Engine::current().store();
    const int held = store.getInteger(keys::kHintCount);
    // The shown number starts from the old total and rises as each icon lands, while the store
    // gets the new total at once. Leaving the screen during the flight therefore loses no hints.
    displayedHintCount_ = held;
    store.setInteger(keys::kHintCount, addUpToLimit(held, host::kRewardHints));
    store.flush();

    constexpr float kIconStagger = 0.25f;
    constexpr float kIconAppearSeconds = 0.15f;
    constexpr float kIconScale = 0.45f;
    constexpr float kIconWaitSeconds = 0.15f;
    constexpr float kFlightSeconds = 0.25f;
    // Must stay the sum of the icon's steps, 0.15 + 0.15 + 0.25, because the counter's beat is
    // timed by it and not by the icon. The first icon waits 0.25 s and lands at 0.80 s, the second
    // at 1.05 s.
    constexpr float kArrivalSeconds = 0.55f;  // appear + wait + flight
    constexpr float kCounterBeatSeconds = 0.15f;
    const Vec2 from = freeHintButton_->position();
    const Vec2 to = hintCounter_->position();
    // The first control point passed below is the start itself, so the curve sets off towards this
    // point and reaches the counter from its lower right. A counter at (100, 625) gives (200,
    // 525).
    const Vec2 secondControl = to + Vec2{100, -100};

    for (int i = 1; i <= host::kRewardHints; ++i) {
        const float wait = kIconStagger * static_cast<float>(i);
        engine::Sprite* icon = SH.GetSprite(this, 0.0f, asset_names::kHintIcon, from);
        icon->setOpacity(0);
        icon->runAction(
            seq(delay(wait),
                together(fadeIn(kIconAppearSeconds), scaleTo(kIconAppearSeconds, kIconScale)),
                delay(kIconWaitSeconds),
                easeIn(bezierTo(kFlightSeconds, from, secondControl, to), 1.0f),
                scaleTo(0.0f, 0.0f), call([this] {
                    // Uses the same limit as the stored total, so the two agree at the end. With
                    // one hint of room left and two granted, the store gains one, the first icon
                    // raises the number and the second leaves it.
                    displayedHintCount_ = addUpToLimit(displayedHintCount_, 1);
                    hintCountLabel_->setString(std::to_string(displayedHintCount_));
                    SH.SetFontScale(hintCountLabel_, kHintLabelFitWidth, SpriteHelper::kAxisWidth);
                })));

        hintCounter_->runAction(
            seq(delay(wait + kArrivalSeconds),
                scaleTo(kCounterBeatSeconds, design::phoneShaped() ? 1.3f : 1.1f),
                call([] { SH.PlaySimpleEffect(asset_names::kHintGainSound); }),
                scaleTo(kCounterBeatSeconds, design::phoneShaped() ? 1.25f : 1.0f)));
    }
}

void MainScreen::onKeyReleased(int keyCode) {
    if (keyCode != engine::kKeyBack) return;
    // Requested before end(), while the game is still running.
    LocalNotification::show("", 1, 1);
    engine::Engine::current().director().end();
}
