// play_area.cpp: PlayArea, the play screen: building it as named steps, routing touches,
// finding objects and refilling the panel, wrong taps, the play clock, hints and the
// free-hint reward, and completing the level (grade, stored progress, the result popup, the
// rate prompt). Each popup builds its own nodes.
#include "play/play_area.h"

#include <algorithm>  // std::max
#include <cstdio>     // snprintf for the clock and the hint count

#include "state/asset_names.h"
#include "state/design.h"
#include "state/globals.h"
#include "ui/screens.h"
#include "state/stored_keys.h"
#include "state/stored_totals.h"  // hints, points and completions stop at their limits
#include "engine/action.h"
#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/label.h"
#include "engine/particles.h"
#include "engine/progress.h"
#include "engine/random.h"
#include "engine/scroll.h"
#include "engine/sprite.h"
#include "engine/store.h"
#include "engine/texture.h"
#include "host/ad_helper.h"
#include "host/host_poll.h"
#include "play/grade.h"
#include "play/level_files.h"
#include "play/rate_us_custom.h"
#include "ui/pan_zoom_layer.h"
#include "ui/screen_skeleton.h"
#include "ui/sound_toggles.h"
#include "ui/sprite_helper.h"

using engine::Vec2;
namespace act = engine::act;

namespace {

// --- the clock's and the hint count's text -----------------------------------------------------
constexpr const char* kClockFormat = "%02d   %02d";

std::string format(const char* fmt, int a) {
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, a);
    return buf;
}
std::string format(const char* fmt, int a, int b) {
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, a, b);
    return buf;
}

/// The scale that makes the larger side of a picture `limit` units; 0 for an empty picture.
float fitLargerSide(float limit, engine::Size size) {
    const float larger = std::max(size.width, size.height);
    return larger > 0 ? limit / larger : 0.0f;
}

// --- aspect classes -------------------------------------------------------------------------
struct AspectLayout {
    float layerScaleX, layerScaleY;
    Vec2 picturePosition;
    float playfieldWidth;  // W
    Vec2 viewportPosition;
};
constexpr AspectLayout kPhoneLayout{0.75f, 1.0f, {-35, 0}, 1360, {-168, 0}};
constexpr AspectLayout kTallLayout{0.75f, 1.2f, {0, 0}, 1400, {-175, 0}};
constexpr AspectLayout kTabletLayout{1.0f, 1.0f, {-188, 0}, design::kWidth, {0, 0}};
constexpr float kPlayfieldHeight = design::kHeight;
constexpr float kPictureScale = 0.5f;  // two picture pixels per design unit
constexpr float kMinZoom = 1.0f;
constexpr float kMaxZoom = 2.0f;

const AspectLayout& aspectLayout() {
    return IPhone5 ? kPhoneLayout : IPhone10 ? kTallLayout : kTabletLayout;
}

// --- snow -----------------------------------------------------------------------------------
constexpr int kSnowScenes[] = {1, 2, 4, 11, 15, 16, 24, 27, 28, 29};
constexpr Vec2 kSnowPosition{1400, 1550};
constexpr float kSnowScale = 2.0f;

bool isSnowScene(int scene) {
    for (int s : kSnowScenes) {
        if (s == scene) return true;
    }
    return false;
}

// --- objects --------------------------------------------------------------------------------
constexpr float kHitAreaScale = 1.1f;

// --- bottom panel (its own unscaled coordinates) --------------------------------------------
constexpr Vec2 kBottomPanelPosition{512, 45};
constexpr float kTallBottomPanelScaleX = 0.975f;
constexpr float kTallBottomPanelY = 110;
constexpr float kBottomPanelHalving = 0.5f;
constexpr Vec2 kPauseButtonPosition{1890, 92};
constexpr float kSlotX[PlayArea::kSlotCount] = {910, 1105, 1300, 1495, 1690};
constexpr float kSlotY = 92;
constexpr Vec2 kClockPanelPosition{645, 92};
constexpr Vec2 kClockLabelOffset{-1.5f, -10};
constexpr Vec2 kHintButtonPosition{2155, 92};
constexpr Vec2 kHintCountPosition{150, 45};
constexpr int kHintCountFitAtBuild = 70;
constexpr int kHintCountFitAfterHint = 185;
constexpr Vec2 kNoHintsPosition{25, 125};
constexpr float kNoHintsRotation = -25;
constexpr int kPanelFontSize = 50;

// --- panel items ----------------------------------------------------------------------------
constexpr Vec2 kItemPosition{70, 70};
constexpr float kFirstItemSize = 100;  // entries 1 to 5
constexpr float kRefillItemSize = 70;  // entries 6 to 10
constexpr float kItemWait = 0.5f;
constexpr float kItemShrink = 0.25f;
constexpr float kItemGrow = 0.25f;
constexpr float kObjectShrink = 0.5f;
constexpr int kFoundObjectZ = 2;

// --- wrong taps -----------------------------------------------------------------------------
constexpr float kMarkGrow = 0.1f, kMarkHold = 0.5f, kMarkShrink = 0.15f;
constexpr float kWrongTapPauseSeconds = 0.75f;

// --- hints ----------------------------------------------------------------------------------
constexpr float kHintBusySeconds = 0.5f;
constexpr float kHintCircleTurnSeconds = 1.5f;
constexpr int kHintCircleZ = 10;

// --- leaving and the result -----------------------------------------------------------------
constexpr float kLeaveDelay = 0.1f;
constexpr int kRatePromptAt = 3;

// --- z-orders of the screen's children and scheduler keys -----------------------------------
constexpr int kViewportZ = 0;
constexpr int kBottomPanelZ = 1;

constexpr const char* kTimerKey = "Timer";
constexpr const char* kAllTouchManagerKey = "AllTouchManager";

engine::Engine& currentEngine() {
    return engine::Engine::current();
}

}  // namespace

PlayArea::PlayArea() = default;
PlayArea::~PlayArea() = default;

std::unique_ptr<engine::Scene> PlayArea::createScene() {
    auto scene = engine::Scene::create();
    auto layer = std::make_unique<PlayArea>();
    if (layer->init()) scene->addChild(std::move(layer));
    return scene;
}

// === building ================================================================================

bool PlayArea::init() {
    if (!Layer::init()) return false;

    addInput();
    chooseScene();
    auto picture = buildScenePicture();
    fitToAspect();
    buildViewport();
    buildPanZoomLayer(std::move(picture));
    buildObjects();
    buildBottomPanel();
    buildSlots();
    buildClock();
    buildHintButton();
    buildHintCount();
    buildNoHintsMarker();
    reloadPoints();
    result_.buildBackdrop(this);
    notice_.build(this);
    result_.build(this);
    buildHintCircle();
    SetObjPos();
    fillPanel();
    buildMessagePopup();
    startClockAtZero();
    setsetting();

    scheduleUpdate();
    return true;
}

void PlayArea::addInput() {
    // Touches are not swallowed: the pan-zoom layer sees the same fingers.
    screen::addListeners(
        this, /*swallowTouches=*/false,
        {[this](engine::Touch& t) { return onTouchBegan(t); },
         [this](engine::Touch& t) { onTouchMoved(t); },
         [this](engine::Touch& t) { onTouchEnded(t); }, [this](int key) { onKeyReleased(key); }});
}

void PlayArea::chooseScene() {
    sceneNo_ = play::sceneOfLevel(LEVELNO);
    setKind_ = play::setKindOfScene(sceneNo_);
}

std::unique_ptr<engine::Sprite> PlayArea::buildScenePicture() {
    auto picture = engine::Sprite::create(play::scenePictureName(sceneNo_));
    scenePicture_ = picture.get();
    scenePicture_->setName("scenePicture");
    if (isSnowScene(sceneNo_)) {
        auto snow = engine::ParticleEmitter::create(asset_names::kSnowParticles);
        snow->setPosition(kSnowPosition);
        snow->setScale(kSnowScale);
        snow->setName("snow");
        scenePicture_->addChild(std::move(snow));
    }
    return picture;
}

void PlayArea::fitToAspect() {
    const AspectLayout& aspect = aspectLayout();
    setScale(aspect.layerScaleX, aspect.layerScaleY);
    scenePicture_->setPosition(aspect.picturePosition);
    scenePicture_->setScale(scenePicture_->scaleX() * kPictureScale,
                            scenePicture_->scaleY() * kPictureScale);
    scenePicture_->setAnchorPoint({0, 0});
}

void PlayArea::buildViewport() {
    // A scroll container that never scrolls (its content is as large as its view): it only
    // clips the zoomed scene.
    const AspectLayout& aspect = aspectLayout();
    const float w = aspect.playfieldWidth;
    auto viewport = engine::ScrollView::create();
    viewport->setTouchEnabled(false);
    viewport->setDirection(engine::ScrollView::Direction::Both);
    viewport->setPosition(aspect.viewportPosition);
    viewport->setViewSize({w, kPlayfieldHeight});
    viewport->setInnerContainerSize({w, kPlayfieldHeight});
    viewport->setName("viewport");
    viewport_ = addChild(std::move(viewport), kViewportZ);
}

void PlayArea::buildPanZoomLayer(std::unique_ptr<engine::Sprite> picture) {
    const float w = aspectLayout().playfieldWidth;
    panZoom_ = viewport_->addChild(PanZoomLayer::create());
    panZoom_->setName("panZoom");
    panZoom_->setAnchorPoint({0, 0});
    panZoom_->setPosition(Vec2{0, 0});
    panZoom_->addChild(std::move(picture));
    if (!design::phoneShaped()) {
        // First the picture's own size and bounds; the playfield's values below replace them.
        const engine::Size own = scenePicture_->contentSize();
        panZoom_->setContentSize(own);
        panZoom_->SetPanBoundsRect({-own.width, -own.height, own.width, own.height});
    }
    panZoom_->setContentSize({w, kPlayfieldHeight});
    panZoom_->SetPanBoundsRect({-w, -kPlayfieldHeight, w, kPlayfieldHeight});
    panZoom_->SetMinScale(kMinZoom);
    panZoom_->SetMaxScale(kMaxZoom);
}

void PlayArea::buildObjects() {
    // Each object with its invisible hit area, all parked until SetObjPos places them.
    const int objectCount = play::objectCountOfKind(setKind_);
    for (int n = 1; n <= objectCount; ++n) {
        engine::Sprite* object = SH.GetSprite(
            scenePicture_, 1.0f, play::objectPictureName(sceneNo_, n), {kParked, kParked});
        object->setOpacity(kUnlisted);
        object->setName("object" + std::to_string(n));
        objects_[n - 1] = object;
        engine::Sprite* hit =
            SH.GetSprite(scenePicture_, kHitAreaScale, play::kHitAreaPicture, {kParked, kParked});
        hit->setOpacity(0);
        hit->setName("hitArea" + std::to_string(n));
        hitAreas_[n - 1] = hit;
    }
}

void PlayArea::buildBottomPanel() {
    bottomPanel_ = SH.GetSprite(this, 1.0f, "PA_BtmPanel.png", kBottomPanelPosition, kBottomPanelZ);
    bottomPanel_->setName("bottomPanel");
    pauseBtn_ = SH.GetSprite(bottomPanel_, 1.0f, "PauseBtn.png", kPauseButtonPosition, 1);
    pauseBtn_->setName("pauseButton");
    if (IPhone10) {
        bottomPanel_->setScale(kTallBottomPanelScaleX, 1.0f);
        bottomPanel_->setPositionY(kTallBottomPanelY);
    }
    bottomPanel_->setScale(bottomPanel_->scaleX() * kBottomPanelHalving,
                           bottomPanel_->scaleY() * kBottomPanelHalving);
}

void PlayArea::buildSlots() {
    for (int i = 0; i < kSlotCount; ++i) {
        slots_[i] = SH.GetSprite(bottomPanel_, 1.0f, "PA_ObjPanel.png", {kSlotX[i], kSlotY});
        slots_[i]->setName("slot" + std::to_string(i + 1));
    }
}

void PlayArea::buildClock() {
    clockPanel_ = SH.GetSprite(bottomPanel_, 1.0f, "PA_TimeP.png", kClockPanelPosition, 1);
    clockPanel_->setName("clockPanel");
    SH.GetSprite(clockPanel_, 1.0f, "PA_LevelP.png", SH.GetMid(clockPanel_), 1);
    auto label = engine::Label::createWithTTF("", asset_names::kFontRounded, kPanelFontSize);
    label->setPosition(SH.GetMid(clockPanel_) + kClockLabelOffset);
    label->setName("clockLabel");
    clockLabel_ = clockPanel_->addChild(std::move(label));
}

void PlayArea::buildHintButton() {
    hintBtn_ = SH.GetSprite(bottomPanel_, 1.0f, "PA_TimeP.png", kHintButtonPosition);
    hintBtn_->setName("hintButton");
    SH.GetSprite(hintBtn_, 1.0f, "PA_LevelP.png", SH.GetMid(hintBtn_), 1);
    hintPicture_ = SH.GetSprite(hintBtn_, 1.0f, "PA_HintPanel.png", SH.GetMid(hintBtn_));
    hintPicture_->setName("hintPicture");
}

void PlayArea::buildHintCount() {
    // The store is the authority for hints: reloaded.
    HINTCOUNT = currentEngine().store().getInteger(keys::kHintCount);
    auto label = engine::Label::createWithTTF(format("%d", HINTCOUNT), asset_names::kFontRounded,
                                              kPanelFontSize);
    label->setPosition(kHintCountPosition);
    label->setName("hintCount");
    hintCountLabel_ = hintBtn_->addChild(std::move(label));
    SH.SetFontScale(hintCountLabel_, kHintCountFitAtBuild, SpriteHelper::kAxisWidth);
}

void PlayArea::buildNoHintsMarker() {
    noHintsMarker_ = SH.GetSprite(hintBtn_, 1.0f, "CloseNormal.png", kNoHintsPosition);
    noHintsMarker_->setName("noHints");
    noHintsMarker_->setVisible(false);
    noHintsMarker_->setRotation(kNoHintsRotation);
    noHintsMarker_->runAction(
        act::repeatForever(act::seq(act::scaleTo(0.75f, 0.9f), act::scaleTo(0.75f, 1.0f))));
}

void PlayArea::reloadPoints() {
    SCORECOUNT = currentEngine().store().getInteger(keys::kScoreCount);
}

void PlayArea::buildHintCircle() {
    auto circle =
        engine::ProgressSprite::create("HintCir.png", engine::ProgressSprite::Kind::Radial);
    circle->setPosition({kParked, kParked});
    circle->setName("hintCircle");
    hintCircle_ = scenePicture_->addChild(std::move(circle), kHintCircleZ);
    hintCircle_->runAction(act::repeatForever(act::rotateBy(kHintCircleTurnSeconds, 360)));
}

void PlayArea::SetObjPos() {
    const int objectCount = play::objectCountOfKind(setKind_);
    const play::LayoutTable layout = play::LayoutTable::loadFromAssets();

    // Objects without a row in the table stay parked.
    for (int n = 1; n <= objectCount; ++n) {
        if (const auto p = layout.position(sceneNo_, n)) objects_[n - 1]->setPosition(*p);
    }
    for (int n = 1; n <= objectCount; ++n) {
        hitAreas_[n - 1]->setPosition(objects_[n - 1]->position());
    }
    targetCount_ = kFindListSize;
    findList_.fill(0);
    // Rejection sampling from the shared generator until ten different entries are drawn.
    int filled = 0;
    while (filled < kFindListSize) {
        const int r = currentEngine().random().uniformInt(1, objectCount);
        bool taken = false;
        for (int entry : findList_) {
            if (entry == r) taken = true;
        }
        if (taken) continue;
        findList_[filled++] = r;
    }
}

void PlayArea::fillPanel() {
    // List entries 1 to 5, each item's larger side 100 units in its slot.
    for (int i = 0; i < kSlotCount; ++i) {
        const int k = findList_[i];
        engine::Sprite* item =
            SH.GetSprite(slots_[i], 1.0f, play::objectPictureName(sceneNo_, k), kItemPosition);
        objects_[k - 1]->setOpacity(kListed);
        item->setTag(k);
        item->setScale(fitLargerSide(kFirstItemSize, item->contentSize()));
        item->setName("item" + std::to_string(i + 1));
        items_[i] = item;
    }
}

void PlayArea::buildMessagePopup() {
    MessagePopup::Style style;
    style.textFont = asset_names::kFontRounded;
    style.okLabelFitWidth = 125;
    message_.build(this, style, [this](engine::Node* sender, engine::TouchEventType type) {
        event(sender, type);
    });
}

void PlayArea::startClockAtZero() {
    clockMinutes_ = 0;
    clockSeconds_ = 0;
    clockLabel_->setString(format(kClockFormat, clockMinutes_, clockSeconds_));
    startClock();
}

void PlayArea::setsetting() {
    pause_.build(this);
}

// === per frame ===============================================================================

void PlayArea::update(float /*dt*/) {
    host::pollHost(&rewardMarker_, [this] { grantReward(); });
}

void PlayArea::event(engine::Node* sender, engine::TouchEventType type) {
    message_.handleEvent(sender, type);
}

void PlayArea::AllTouchManager() {
    busy_ = false;
}

void PlayArea::onKeyReleased(int /*keyCode: no key does anything here*/) {}

// === touches =================================================================================

bool PlayArea::onTouchBegan(engine::Touch& touch) {
    // Nothing while the message popup opens, is open or closes.
    if (!message_.isIdle()) return true;
    if (pause_.isLive()) {
        pausePopupTouch(touch.location);
        return true;
    }
    if (result_.isLive()) {
        resultPopupTouch(touch.location);
        return true;
    }
    // The running play: the panel's two buttons, else the playfield.
    const Vec2 p = bottomPanel_->convertToNodeSpace(touch.location);
    if (pauseBtn_->boundingBox().contains(p) && !touchLock_) {
        openPausePopup();
        return true;
    }
    if (hintBtn_->boundingBox().contains(p) && !touchLock_ && !busy_ &&
        hintBtn_->opacity() == kIdle) {
        useHint();
        return true;
    }
    touchInPlay_ = true;
    return true;
}

void PlayArea::onTouchMoved(engine::Touch& /*touch*/) {
    moved_ = true;
}

void PlayArea::onTouchEnded(engine::Touch& touch) {
    if (!touchInPlay_) {
        moved_ = false;
        return;
    }
    // Into the picture's own coordinates, through aspect scale, viewport, pan and zoom.
    const Vec2 q = scenePicture_->convertToNodeSpace(touch.location);

    // The lowest-numbered listed object under the tap, its picture or its hit area.
    bool rightTapped = false;
    const int objectCount = play::objectCountOfKind(setKind_);
    for (int n = 1; n <= objectCount; ++n) {
        const bool hit = objects_[n - 1]->boundingBox().contains(q) ||
                         hitAreas_[n - 1]->boundingBox().contains(q);
        if (hit && objects_[n - 1]->opacity() == kListed && !busy_) {
            rightTap(n);
            rightTapped = true;
            break;
        }
    }

    // Wrong: on the picture, not dragged, not paused, not busy, not on the panel.
    if (!rightTapped) {
        const bool onPicture =
            scenePicture_->boundingBox().contains(panZoom_->convertToNodeSpace(touch.location));
        const bool onPanel =
            bottomPanel_->boundingBox().contains(convertToNodeSpace(touch.location));
        if (onPicture && !moved_ && bottomPanel_->opacity() == kIdle && !busy_ && !onPanel) {
            wrongTap(q);
        }
    }

    touchInPlay_ = false;
    moved_ = false;
}

// === finding =================================================================================

void PlayArea::rightTap(int n) {
    engine::Sprite* object = objects_[n - 1];
    // The same touch cannot also count as wrong.
    moved_ = true;
    SH.PlaySimpleEffect("HO_RightTapSnd.mp3");
    SH.PlayParticleComp(scenePicture_, object->position(), false);
    SH.PlaySimpleEffect("PSnd1.mp3");
    // Any find ends an active hint.
    endHint();
    // Busy until the next frame.
    busy_ = true;
    scheduleOnce([this](float) { AllTouchManager(); }, 0.0f, kAllTouchManagerKey);
    const int k = ++foundCount_;
    object->setOpacity(kFound);

    engine::Sprite* item = nullptr;
    for (engine::Sprite* candidate : items_) {
        if (candidate != nullptr && candidate->tag() == n) {
            item = candidate;
            break;
        }
    }
    // The object shrinks away above the others and is parked out of reach.
    object->setLocalZOrder(kFoundObjectZ);
    object->runAction(
        act::seq(act::easeBackIn(act::scaleTo(kObjectShrink, 0)), act::place({kParked, kParked})));
    // Its slot refills with list entry 5 + k, or empties for good from the sixth find on.
    if (item != nullptr) {
        if (k <= kSlotCount) {
            const int e = findList_[kSlotCount + k - 1];
            const std::string picture = play::objectPictureName(sceneNo_, e);
            engine::Sprite* next = objects_[e - 1];
            // The new picture's size decides the grown scale.
            const std::shared_ptr<engine::Texture> texture =
                currentEngine().assets().texture(picture);
            const engine::Size size = texture ? engine::Size(static_cast<float>(texture->width()),
                                                             static_cast<float>(texture->height()))
                                              : engine::Size();
            item->runAction(act::seq(
                act::delay(kItemWait), act::easeBackIn(act::scaleTo(kItemShrink, 0)),
                act::call([item, picture, e, next] {
                    item->setPicture(picture);
                    item->setTag(e);
                    next->setOpacity(kListed);
                }),
                act::easeBackOut(act::scaleTo(kItemGrow, fitLargerSide(kRefillItemSize, size)))));
        } else {
            item->runAction(
                act::seq(act::delay(kItemWait), act::easeBackIn(act::scaleTo(kItemShrink, 0))));
        }
    }
    // The tenth find completes the level within this touch.
    if (foundCount_ == targetCount_) completeLevel();
}

void PlayArea::wrongTap(Vec2 q) {
    SH.PlaySimpleEffect("HO_WrongTapSnd.mp3");
    // The mark where the finger was; it stays at scale 0 afterwards.
    engine::Sprite* mark = SH.GetSprite(scenePicture_, 0.0f, "WrongC.png", q);
    mark->setName("wrongMark");
    mark->runAction(act::seq(act::easeBackOut(act::scaleTo(kMarkGrow, 1.0f)), act::delay(kMarkHold),
                             act::easeBackIn(act::scaleTo(kMarkShrink, 0))));
    // A short pause in which further wrong taps are silent: the panel fades from 254 back to
    // 255 over 0.75 s (a fade reaches 255 only when it ends).
    bottomPanel_->setOpacity(kWrongTapPause);
    bottomPanel_->runAction(act::fadeIn(kWrongTapPauseSeconds));
}

// === clock ===================================================================================

void PlayArea::Timer() {
    if (clockSeconds_ == 59) {
        ++clockMinutes_;
        clockSeconds_ = 0;
    } else {
        ++clockSeconds_;
    }
    clockLabel_->setString(format(kClockFormat, clockMinutes_, clockSeconds_));
}

void PlayArea::startClock() {
    schedule([this](float) { Timer(); }, 1.0f, kTimerKey);
}

void PlayArea::stopClock() {
    unschedule(kTimerKey);
}

// === hints ===================================================================================

void PlayArea::useHint() {
    engine::Engine& e = currentEngine();
    SH.PlaySimpleEffect(asset_names::kButtonTapSound);
    // No hints: offline, say so; online, the sound was all.
    if (HINTCOUNT == 0) {
        if (!ISNETWORK) message_.show("NO INTERNET", "Please Connect to Internet!");
        return;
    }
    busy_ = true;
    scheduleOnce([this](float) { AllTouchManager(); }, kHintBusySeconds, kAllTouchManagerKey);
    // The lowest-numbered listed object; none between a find and its refill.
    const int objectCount = play::objectCountOfKind(setKind_);
    int n = 0;
    for (int i = 1; i <= objectCount; ++i) {
        if (objects_[i - 1]->opacity() == kListed) {
            n = i;
            break;
        }
    }
    if (n == 0) return;
    SH.PlaySimpleEffect(asset_names::kHintGainSound);
    // One less, from the stored value.
    HINTCOUNT = addUpToLimit(e.store().getInteger(keys::kHintCount), -1);
    hintCountLabel_->setString(format("%d", HINTCOUNT));
    if (HINTCOUNT == 0) noHintsMarker_->setVisible(true);
    const float width = hintCountLabel_->contentSize().width;
    if (width > kHintCountFitAfterHint) hintCountLabel_->setScale(kHintCountFitAfterHint / width);
    e.store().setInteger(keys::kHintCount, HINTCOUNT);
    e.store().flush();
    hintPicture_->setPicture("PA_ScorePanel.png");
    hintBtn_->setOpacity(kHintActive);
    hintCircle_->setPercentage(100);
    hintCircle_->setPosition(objects_[n - 1]->position());
    // Zoom out (the pan stays as far as the bounds allow).
    panZoom_->setScale(panZoom_->GetMinScale());
}

void PlayArea::endHint() {
    if (hintBtn_->opacity() != kHintActive) return;
    hintBtn_->setOpacity(kIdle);
    hintPicture_->setPicture("PA_HintPanel.png");
    hintCircle_->setPosition({kParked, kParked});
}

void PlayArea::freeHintTouch() {
    SH.PlaySimpleEffect(asset_names::kButtonTapSound);
    if (!ISNETWORK) {
        showNotice("NO NETWORK", "Please Connect to the Internet!");
        return;
    }
    if (!ISREWARDLOADED) {
        showNotice("NO VIDEO", "Video not available, Try again");
        return;
    }
    rewardMarker_ = host::kRewardPending;
    CustomClass::ShowAdmobRewarded();
}

void PlayArea::grantReward() {
    engine::Engine& e = currentEngine();
    // Granted once.
    rewardMarker_ = host::kRewardCleared;
    // Two more hints, from the stored value.
    HINTCOUNT = addUpToLimit(e.store().getInteger(keys::kHintCount), host::kRewardHints);
    e.store().setInteger(keys::kHintCount, HINTCOUNT);
    e.store().flush();
    result_.showHintsEarned();
    hintCountLabel_->setString(format("%d", HINTCOUNT));
    SH.SetFontScale(hintCountLabel_, kHintCountFitAtBuild, SpriteHelper::kAxisWidth);
}

// === notice ==================================================================================

void PlayArea::showNotice(const std::string& title, const std::string& text) {
    touchLock_ = true;
    notice_.show(title, text, [this] { touchLock_ = false; });
}

// === completing the level ====================================================================

void PlayArea::completeLevel() {
    engine::Engine& e = currentEngine();
    engine::Store& store = e.store();
    // The day's count of completions; the rate prompt on exactly the third, unless the
    // player already rated.
    RATELEVELCOUNT = store.getInteger(keys::kRateLevelCount);
    ISRATEACTIVE = store.getBool(keys::kIsRateActive);
    RATELEVELCOUNT = addUpToLimit(RATELEVELCOUNT, 1);
    store.setInteger(keys::kRateLevelCount, RATELEVELCOUNT);
    if (!ISRATEACTIVE && RATELEVELCOUNT == kRatePromptAt) {
        ratePrompt_ = addChild(RateUsCustom::create(), RateUsCustom::kPromptZOrder);
    }
    store.flush();
    // The play's buttons are dead from now on, and the clock stops for good.
    touchLock_ = true;
    stopClock();
    const int elapsed = clockMinutes_ * 60 + clockSeconds_;
    const play::Grade grade = play::gradeOf(elapsed);
    result_.showGrade(grade);
    // Saved in this order, each with its flush: the points, then the level's best stars
    // (never lowered).
    SCORECOUNT = addUpToLimit(store.getInteger(keys::kScoreCount), grade.points);
    store.setInteger(keys::kScoreCount, SCORECOUNT);
    store.flush();
    const std::string starKey = keys::starCountKey(LEVELNO);
    if (grade.stars >= store.getInteger(starKey)) store.setInteger(starKey, grade.stars);
    store.flush();
    // The scene stays where it is while the result grows in.
    panZoom_->Holding();
    result_.appear();
}

void PlayArea::resultPopupTouch(Vec2 location) {
    switch (result_.hitAt(location)) {
        case ResultPopup::Hit::FreeHint:
            freeHintTouch();
            return;
        case ResultPopup::Hit::Replay:
            if (!pressLeavingButton(result_.replayButton(), asset_names::kButtonTapSound)) return;
            touchLock_ = true;
            leave(kLeaveDelay, goToPlay);
            return;
        case ResultPopup::Hit::Menu:
            if (!pressLeavingButton(result_.menuButton(), asset_names::kButtonTapSound)) return;
            leave(kLeaveDelay, goToLevelSelect);
            return;
        case ResultPopup::Hit::Next:
            // Only online; after the last level, back to the level select.
            if (!pressLeavingButton(result_.nextButton(), asset_names::kButtonTapSound)) return;
            if (!ISNETWORK) {
                showNotice("NO NETWORK", "Please Connect to the Internet!");
                return;
            }
            leave(kLeaveDelay, [] {
                if (LEVELNO == TOTALLEVELVAL) {
                    goToLevelSelect();
                } else {
                    LEVELNO = LEVELNO + 1;
                    goToPlay();
                }
            });
            return;
        case ResultPopup::Hit::Nothing:
            return;
    }
}

// === pause popup =============================================================================

void PlayArea::openPausePopup() {
    SH.PlaySimpleEffect(asset_names::kButtonTapSound);
    pauseBtn_->runAction(screen::bounce());
    stopClock();
    // The message popup's backdrop darkens the play.
    message_.backdrop()->runAction(act::fadeIn(PausePopup::kAnimationSeconds));
    panZoom_->Holding();
    pause_.open();
}

void PlayArea::pausePopupTouch(Vec2 location) {
    switch (pause_.hitAt(location)) {
        case PausePopup::Hit::Resume:
            SH.PlaySimpleEffect(asset_names::kToolTapSound);
            pause_.resumeButton()->runAction(screen::bounce());
            startClock();
            panZoom_->UnHolding();
            message_.backdrop()->runAction(act::fadeOut(PausePopup::kAnimationSeconds));
            pause_.close();
            return;
        case PausePopup::Hit::Replay:
            if (!pressLeavingButton(pause_.replayButton(), asset_names::kToolTapSound)) return;
            leave(0, goToPlay);
            return;
        case PausePopup::Hit::Menu:
            if (!pressLeavingButton(pause_.menuButton(), asset_names::kToolTapSound)) return;
            leave(kLeaveDelay, goToLevelSelect);
            return;
        case PausePopup::Hit::MusicToggle:
            toggles::toggleMusic(pause_.musicToggle());
            return;
        case PausePopup::Hit::SoundToggle:
            toggles::toggleEffects(pause_.soundToggle());
            return;
        case PausePopup::Hit::Nothing:
            return;
    }
}

// === leaving =================================================================================

bool PlayArea::pressLeavingButton(engine::Sprite* button, const char* sound) {
    if (leaving_) return false;
    SH.PlaySimpleEffect(sound);
    button->runAction(screen::bounce());
    return true;
}

void PlayArea::leave(float delay, void (*go)()) {
    leaving_ = true;
    if (delay <= 0) {
        go();
        return;
    }
    // The delay runs on the scene picture, so it goes with the screen.
    scenePicture_->runAction(act::seq(act::delay(delay), act::call(go)));
}

void PlayArea::goToPlay() {
    screens::leaveForPlay();
}

void PlayArea::goToLevelSelect() {
    screen::replaceWithFade(screens::levelSelectScene());
}
