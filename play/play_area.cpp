// play_area.cpp: PlayArea, the play screen: building it, routing touches, finding objects
// and refilling the panel, wrong taps, the play clock, hints and the free-hint reward, the
// level result with stars, points and stored progress, and the pause popup.
// Depends on: engine (nodes, sprites, labels, progress sprites, scroll view, particles,
// actions, audio, store, log), play/layout_table.h, ui/pan_zoom_layer.h,
// ui/sprite_helper.h (SH), ui/message_popup.h, ui/screen_skeleton.h (listeners, bounce,
// fade), host/host_poll.h, ui/sound_toggles.h, host/ad_helper.h (CustomClass),
// host/rate_us_custom.h, app/globals.h, app/stored_keys.h, app/design.h, app/asset_names.h,
// app/screens.h (the level select's scene).
#include "play/play_area.h"

#include <algorithm>  // std::max
#include <cstdio>     // snprintf for the file and clock formats

#include "app/asset_names.h"
#include "app/design.h"
#include "app/globals.h"
#include "app/screens.h"
#include "app/stored_keys.h"
#include "app/stored_totals.h"  // hints, points and completions stop at their limits
#include "engine/action.h"
#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/label.h"
#include "engine/particles.h"
#include "engine/progress.h"
#include "engine/random.h"
#include "engine/render.h"
#include "engine/scroll.h"
#include "engine/sprite.h"
#include "engine/store.h"
#include "host/ad_helper.h"
#include "host/host_poll.h"
#include "host/rate_us_custom.h"
#include "ui/pan_zoom_layer.h"
#include "ui/screen_skeleton.h"
#include "ui/sound_toggles.h"
#include "ui/sprite_helper.h"

using engine::Vec2;
namespace act = engine::act;

namespace {

// --- text colours and formats ---------------------------------------------------------------
constexpr engine::Color4 kRed{215, 29, 39, 255};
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
std::string scenePictureName(int scene) {
    return format("PA_LvlBG_%d.jpg", scene);
}
std::string objectPictureName(int scene, int n) {
    return format("Level%d_obj_%d.png", scene, n);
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

// --- snow -----------------------------------------------------------------------------------
constexpr int kSnowScenes[] = {1, 2, 4, 11, 15, 16, 24, 27, 28, 29};
constexpr Vec2 kSnowPosition{1400, 1550};
constexpr float kSnowScale = 2.0f;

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

// --- notice ---------------------------------------------------------------------------------
constexpr Vec2 kNoticeHidden{512, -550};
constexpr Vec2 kNoticeShown{512, 150};
constexpr float kNoticeScale = 0.85f;
constexpr float kNoticeMove = 0.5f, kNoticeHold = 1.0f;

// --- result ---------------------------------------------------------------------------------
constexpr Vec2 kResultPosition{512, 404};
constexpr float kResultDelay = 1.0f;
constexpr float kResultBackdropFade = 0.5f;
constexpr float kResultGrow = 0.75f;
constexpr float kResultScale = 1.2f;
constexpr int kResultParticleZ = 100;
constexpr float kLeaveDelay = 0.1f;
constexpr int kRatePromptAt = 3;

struct Grade {
    int stars, points;
};
/// Stars and points by the elapsed seconds E: E <= 120: 3/100; E <= 240: 2/80; else 1/60.
Grade GradeOf(int elapsedSeconds) {
    if (elapsedSeconds <= 120) return {3, 100};
    if (elapsedSeconds <= 240) return {2, 80};
    return {1, 60};
}

// --- pause popup ----------------------------------------------------------------------------
constexpr int kPausePopupZ = 11;
constexpr float kPauseOpenSeconds = 0.25f;
constexpr float kPauseOpenScale = 1.5f;
constexpr float kToggleScale = 0.9f;

// --- z-orders of the screen's children --------------------------------------------------------
constexpr int kViewportZ = 0;
constexpr int kBottomPanelZ = 1;
constexpr int kPopupZ = 5;

constexpr const char* kTimerKey = "Timer";
constexpr const char* kAllTouchManagerKey = "AllTouchManager";

bool isSnowScene(int scene) {
    for (int s : kSnowScenes) {
        if (s == scene) return true;
    }
    return false;
}

engine::Engine& E() {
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
    // 1. The framework layer's own initialisation.
    if (!Layer::init()) return false;

    // 2. Input: single touches at scene-graph priority, not swallowed, so the pan-zoom layer
    //    sees the same fingers; the key listener; the dispatcher switched on.
    screen::addListeners(
        this, /*swallowTouches=*/false,
        {[this](engine::Touch& t) { return onTouchBegan(t); },
         [this](engine::Touch& t) { onTouchMoved(t); },
         [this](engine::Touch& t) { onTouchEnded(t); }, [this](int key) { onKeyReleased(key); }});

    // 3. Scene number and set kind.
    sceneNo_ = play::SceneOfLevel(LEVELNO);
    setKind_ = play::SetKindOfScene(sceneNo_);
    const int objectCount = play::ObjectCountOfKind(setKind_);

    // 4. Scene picture, with snow on the snow scenes.
    auto picture = engine::Sprite::create(scenePictureName(sceneNo_));
    scenePicture_ = picture.get();
    scenePicture_->setName("scenePicture");
    if (isSnowScene(sceneNo_)) {
        auto snow = engine::ParticleEmitter::create(asset_names::kSnowParticles);
        snow->setPosition(kSnowPosition);
        snow->setScale(kSnowScale);
        snow->setName("snow");
        scenePicture_->addChild(std::move(snow));
    }

    // 5. Aspect classes: the layer's scale, the picture's place, the playfield's width.
    const AspectLayout& aspect = IPhone5 ? kPhoneLayout : IPhone10 ? kTallLayout : kTabletLayout;
    setScale(aspect.layerScaleX, aspect.layerScaleY);
    scenePicture_->setPosition(aspect.picturePosition);
    const float W = aspect.playfieldWidth;
    scenePicture_->setScale(scenePicture_->scaleX() * kPictureScale,
                            scenePicture_->scaleY() * kPictureScale);
    scenePicture_->setAnchorPoint({0, 0});

    // 6. Viewport: a scroll container that never scrolls, only clips.
    auto viewport = engine::ScrollView::create();
    viewport->setBounceEnabled(true);
    viewport->setTouchEnabled(false);
    viewport->setScrollBarEnabled(false);
    viewport->setDirection(engine::ScrollView::Direction::Both);
    viewport->setPosition(aspect.viewportPosition);
    viewport->setViewSize({W, kPlayfieldHeight});
    viewport->setInnerContainerSize({W, kPlayfieldHeight});
    viewport->setName("viewport");
    viewport_ = addChild(std::move(viewport), kViewportZ);

    // 7. Pan-zoom layer carrying the picture.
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
    panZoom_->setContentSize({W, kPlayfieldHeight});
    panZoom_->SetPanBoundsRect({-W, -kPlayfieldHeight, W, kPlayfieldHeight});
    panZoom_->SetMinScale(kMinZoom);
    panZoom_->SetMaxScale(kMaxZoom);

    // 8. Objects and their invisible hit areas, all parked for now.
    for (int n = 1; n <= objectCount; ++n) {
        engine::Sprite* object =
            SH.GetSprite(scenePicture_, 1.0f, objectPictureName(sceneNo_, n), {kParked, kParked});
        object->setOpacity(kUnlisted);
        object->setName("object" + std::to_string(n));
        objects_[n - 1] = object;
        engine::Sprite* hit =
            SH.GetSprite(scenePicture_, 1.1f, "Level1_obj_8.png", {kParked, kParked});
        hit->setOpacity(0);
        hit->setName("hitArea" + std::to_string(n));
        hitAreas_[n - 1] = hit;
    }

    // 9. Bottom panel and pause button.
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

    // 10. Panel slots.
    for (int i = 0; i < kSlotCount; ++i) {
        slots_[i] = SH.GetSprite(bottomPanel_, 1.0f, "PA_ObjPanel.png", {kSlotX[i], kSlotY});
        slots_[i]->setName("slot" + std::to_string(i + 1));
    }

    // 11. Clock.
    clockPanel_ = SH.GetSprite(bottomPanel_, 1.0f, "PA_TimeP.png", kClockPanelPosition, 1);
    clockPanel_->setName("clockPanel");
    SH.GetSprite(clockPanel_, 1.0f, "PA_LevelP.png", SH.GetMid(clockPanel_), 1);
    {
        auto label = engine::Label::createWithTTF("", asset_names::kFontRounded, kPanelFontSize);
        label->setPosition(SH.GetMid(clockPanel_) + kClockLabelOffset);
        label->setName("clockLabel");
        clockLabel_ = clockPanel_->addChild(std::move(label));
    }

    // 12. Hint button with its overlay and picture.
    hintBtn_ = SH.GetSprite(bottomPanel_, 1.0f, "PA_TimeP.png", kHintButtonPosition);
    hintBtn_->setName("hintButton");
    SH.GetSprite(hintBtn_, 1.0f, "PA_LevelP.png", SH.GetMid(hintBtn_), 1);
    hintPicture_ = SH.GetSprite(hintBtn_, 1.0f, "PA_HintPanel.png", SH.GetMid(hintBtn_));
    hintPicture_->setName("hintPicture");

    // 13. Hint count, from the store.
    HINTCOUNT = E().store().getInteger(keys::kHintCount);
    {
        auto label = engine::Label::createWithTTF(format("%d", HINTCOUNT),
                                                  asset_names::kFontRounded, kPanelFontSize);
        label->setPosition(kHintCountPosition);
        label->setName("hintCount");
        hintCountLabel_ = hintBtn_->addChild(std::move(label));
        SH.SetFontScale(hintCountLabel_, kHintCountFitAtBuild, SpriteHelper::kAxisWidth);
    }

    // 14. No-hints marker: hidden, tilted, pulsing for ever.
    noHintsMarker_ = SH.GetSprite(hintBtn_, 1.0f, "CloseNormal.png", kNoHintsPosition);
    noHintsMarker_->setName("noHints");
    noHintsMarker_->setVisible(false);
    noHintsMarker_->setRotation(kNoHintsRotation);
    noHintsMarker_->runAction(
        act::repeatForever(act::seq(act::scaleTo(0.75f, 0.9f), act::scaleTo(0.75f, 1.0f))));

    // 15. Points, from the store.
    SCORECOUNT = E().store().getInteger(keys::kScoreCount);

    // 16. Result backdrop, transparent.
    resultBackdrop_ =
        SH.GetSprite(this, 1.0f, asset_names::kPopupBackdrop, design::kCentre, kPopupZ);
    resultBackdrop_->setName("resultBackdrop");
    resultBackdrop_->setOpacity(0);

    // 17. Notice panel, below the screen.
    noticePanel_ = SH.GetSprite(this, kNoticeScale, "InfoPop.png", kNoticeHidden, kPopupZ);
    noticePanel_->setName("noticePanel");
    noticeTitle_ =
        SH.GetLabel(noticePanel_, "NO NETWORK", kRed, {211, 139}, 28, SpriteHelper::kFontCooper);
    noticeText_ = SH.GetLabel(noticePanel_, "Please Connect to the Internet!", kRed, {211, 65}, 24,
                              SpriteHelper::kFontCooper);
    noticeTitle_->setName("noticeTitle");
    noticeText_->setName("noticeText");
    SH.SetFontScale(noticeText_, 350, SpriteHelper::kAxisWidth);

    // 18. Result popup, at scale 0 until the level is complete.
    resultPopup_ = SH.GetSprite(this, 0.0f, "LC_Popup.png", kResultPosition, kPopupZ);
    resultPopup_->setName("resultPopup");
    {
        const float w = resultPopup_->contentSize().width;
        const float starOffsets[3] = {-80, 0, 80};
        for (int i = 0; i < 3; ++i) {
            starFrames_[i] =
                SH.GetSprite(resultPopup_, 1.0f, "LC_StarB.png", {w / 2 + starOffsets[i], 260});
            starFrames_[i]->setName("starFrame" + std::to_string(i + 1));
            auto fill =
                engine::ProgressSprite::create("LC_StarF.png", engine::ProgressSprite::Kind::Bar);
            fill->setMidpoint({0, 0.5f});
            fill->setBarChangeRate({1, 0});
            fill->setPosition(SH.GetMid(starFrames_[i]));
            fill->setPercentage(0);
            fill->setName("starFill" + std::to_string(i + 1));
            starFills_[i] = starFrames_[i]->addChild(std::move(fill), 1);
        }
        pointsTitle_ = SH.GetLabel(resultPopup_, "Points Earned:", kRed, {w / 2 - 60, 185}, 26,
                                   SpriteHelper::kFontCooper);
        pointsBox_ = SH.GetSprite(resultPopup_, 1.0f, "LC_Btn1.png", {w / 2 + 100, 185});
        pointsBox_->setName("pointsBox");
        const engine::Size box = pointsBox_->contentSize();
        pointsLabel_ = SH.GetLabel(pointsBox_, "0", kRed, {box.width / 2, box.height / 2 + 4}, 28,
                                   SpriteHelper::kFontCooper);
        pointsLabel_->setName("points");
        nextBtn_ = SH.GetSprite(resultPopup_, 1.0f, "UI_Next.png", {4 * w / 5, 90});
        nextBtn_->setName("nextButton");
        replayBtn_ = SH.GetSprite(resultPopup_, 1.0f, "UI_Replay.png", {3 * w / 5, 90});
        replayBtn_->setName("replayButton");
        menuBtn_ = SH.GetSprite(resultPopup_, 1.0f, "UI_Menu.png", {2 * w / 5, 90});
        menuBtn_->setName("menuButton");
        freeHintBtn_ = SH.GetSprite(resultPopup_, 0.6f, asset_names::kFreeHintButton, {w / 5, 90});
        freeHintBtn_->setName("freeHintButton");
    }

    // 19. Hint circle, parked, turning for the whole play.
    {
        auto circle =
            engine::ProgressSprite::create("HintCir.png", engine::ProgressSprite::Kind::Radial);
        circle->setPosition({kParked, kParked});
        circle->setName("hintCircle");
        hintCircle_ = scenePicture_->addChild(std::move(circle), kHintCircleZ);
        hintCircle_->runAction(act::repeatForever(act::rotateBy(kHintCircleTurnSeconds, 360)));
    }

    // 20. Positions, hit areas and the find list.
    SetObjPos();

    // 21. Panel fill with list entries 1 to 5.
    for (int i = 0; i < kSlotCount; ++i) {
        const int k = findList_[i];
        engine::Sprite* item =
            SH.GetSprite(slots_[i], 1.0f, objectPictureName(sceneNo_, k), kItemPosition);
        objects_[k - 1]->setOpacity(kListed);
        item->setTag(k);
        item->setScale(fitLargerSide(kFirstItemSize, item->contentSize()));
        item->setName("item" + std::to_string(i + 1));
        items_[i] = item;
    }

    // 22. Message popup.
    MessagePopup::Style style;
    style.textFont = asset_names::kFontRounded;
    style.okLabelFitWidth = 125;
    message_.build(this, style, [this](engine::Node* sender, engine::TouchEventType type) {
        event(sender, type);
    });

    // 23. Play clock at zero, ticking every second.
    clockMinutes_ = 0;
    clockSeconds_ = 0;
    clockLabel_->setString(format(kClockFormat, clockMinutes_, clockSeconds_));
    StartClock();

    // 24. Pause popup.
    setsetting();

    // 25. Per-frame update, last.
    scheduleUpdate();
    return true;
}

void PlayArea::SetObjPos() {
    const int objectCount = play::ObjectCountOfKind(setKind_);
    layout_ = play::LayoutTable::loadFromAssets();

    // 1. Positions from the layout table (objects without a row stay parked).
    for (int n = 1; n <= objectCount; ++n) {
        if (const auto p = layout_.position(sceneNo_, n)) objects_[n - 1]->setPosition(*p);
    }
    // 2. Hit areas on their objects.
    for (int n = 1; n <= objectCount; ++n) {
        hitAreas_[n - 1]->setPosition(objects_[n - 1]->position());
    }
    // 3. Target count and an empty list.
    targetCount_ = kFindListSize;
    findList_.fill(0);
    // 4. Rejection sampling from the shared generator until ten entries are filled.
    int filled = 0;
    while (filled < kFindListSize) {
        const int r = E().random().uniformInt(1, objectCount);
        bool taken = false;
        for (int entry : findList_) {
            if (entry == r) taken = true;
        }
        if (taken) continue;
        findList_[filled++] = r;
    }
}

void PlayArea::setsetting() {
    pausePopup_ =
        SH.GetSprite(this, 0.0f, asset_names::kSettingsPanel, design::kCentre, kPausePopupZ);
    pausePopup_->setName("pausePopup");
    pauseMenuBtn_ = SH.GetSprite(pausePopup_, 1.0f, "UI_Menu.png", {220, 50});
    pauseMenuBtn_->setName("pauseMenuButton");
    pauseReplayBtn_ = SH.GetSprite(pausePopup_, 1.0f, "UI_Replay.png", {145, 50});
    pauseReplayBtn_->setName("pauseReplayButton");
    pauseResumeBtn_ = SH.GetSprite(pausePopup_, 1.0f, "UI_Resume.png", {70, 50});
    pauseResumeBtn_->setName("pauseResumeButton");

    const auto addSwitchLabel = [this](const char* text, Vec2 at) {
        auto label = engine::Label::createWithTTF(text, asset_names::kFontCooper, 25);
        label->setTextColor(kRed);
        label->enableBold();
        label->setPosition(at);
        pausePopup_->addChild(std::move(label));
    };
    addSwitchLabel("SOUND", {105, 165});
    addSwitchLabel("MUSIC", {105, 105});
    // The upper switch (beside "SOUND") is the music's, the lower (beside "MUSIC") the sound's.
    soundToggle_ =
        SH.GetSprite(pausePopup_, kToggleScale, toggles::pictureFor(EFFECTFLAG), {210, 110});
    soundToggle_->setName("soundToggle");
    musicToggle_ = SH.GetSprite(pausePopup_, kToggleScale, toggles::pictureFor(MUSIC), {210, 170});
    musicToggle_->setName("musicToggle");
}

// === per frame ===============================================================================

void PlayArea::update(float /*dt*/) {
    host::pollHost(&rewardPending_, [this] { GrantReward(); });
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
    // 1. Nothing while the message popup opens, is open or closes.
    if (!message_.isIdle()) return true;
    // 2. The pause popup, once it has grown to full size.
    if (pausePopup_->scale() >= 1.0f) {
        PausePopupTouch(touch.location);
        return true;
    }
    // 3. The result popup, once it has grown to full size.
    if (resultPopup_->scale() >= 1.0f) {
        ResultPopupTouch(touch.location);
        return true;
    }
    // 4. The running play: the panel's two buttons, else the playfield.
    const Vec2 p = bottomPanel_->convertToNodeSpace(touch.location);
    if (pauseBtn_->boundingBox().contains(p) && !touchLock_) {
        OpenPausePopup();
        return true;
    }
    if (hintBtn_->boundingBox().contains(p) && !touchLock_ && !busy_ &&
        hintBtn_->opacity() == kIdle) {
        UseHint();
        return true;
    }
    touchInPlay_ = true;
    return true;
}

void PlayArea::onTouchMoved(engine::Touch& /*touch*/) {
    moved_ = true;
}

void PlayArea::onTouchEnded(engine::Touch& touch) {
    // 1. Only touches that began on the playfield.
    if (!touchInPlay_) {
        moved_ = false;
        return;
    }
    // 2. Into the picture's own coordinates, through aspect scale, viewport, pan and zoom.
    const Vec2 q = scenePicture_->convertToNodeSpace(touch.location);

    // 3. Hit test: the lowest-numbered listed object under the tap.
    bool rightTap = false;
    const int objectCount = play::ObjectCountOfKind(setKind_);
    for (int n = 1; n <= objectCount; ++n) {
        const bool hit = objects_[n - 1]->boundingBox().contains(q) ||
                         hitAreas_[n - 1]->boundingBox().contains(q);
        if (hit && objects_[n - 1]->opacity() == kListed && !busy_) {
            RightTap(n);
            rightTap = true;
            break;
        }
    }

    // 4. Wrong tap: on the picture, not dragged, not paused, not busy, not on the panel.
    if (!rightTap) {
        const bool onPicture =
            scenePicture_->boundingBox().contains(panZoom_->convertToNodeSpace(touch.location));
        const bool onPanel =
            bottomPanel_->boundingBox().contains(convertToNodeSpace(touch.location));
        if (onPicture && !moved_ && bottomPanel_->opacity() == kIdle && !busy_ && !onPanel) {
            WrongTap(q);
        }
    }

    // 5. Ready for the next touch.
    touchInPlay_ = false;
    moved_ = false;
}

// === finding =================================================================================

void PlayArea::RightTap(int n) {
    engine::Sprite* object = objects_[n - 1];
    // 1. The same touch cannot also count as wrong.
    moved_ = true;
    // 2. Sound, sparkle, sound.
    SH.PlaySimpleEffect("HO_RightTapSnd.mp3");
    SH.PlayParticleComp(scenePicture_, object->position(), false);
    SH.PlaySimpleEffect("PSnd1.mp3");
    // 3. Any find ends an active hint.
    EndHint();
    // 4. Busy until the next frame.
    busy_ = true;
    scheduleOnce([this](float) { AllTouchManager(); }, 0.0f, kAllTouchManagerKey);
    // 5. Count it.
    const int k = ++foundCount_;
    // 6. Found for good.
    object->setOpacity(kFound);
    // 7. The slot that shows it.
    engine::Sprite* item = nullptr;
    for (engine::Sprite* candidate : items_) {
        if (candidate != nullptr && candidate->tag() == n) {
            item = candidate;
            break;
        }
    }
    // 8. The object shrinks away above the others and is parked out of reach.
    object->setLocalZOrder(kFoundObjectZ);
    object->runAction(
        act::seq(act::easeBackIn(act::scaleTo(kObjectShrink, 0)), act::place({kParked, kParked})));
    // 9. The slot refills with list entry 5 + k, or empties from the sixth find on.
    if (item != nullptr) {
        if (k <= kSlotCount) {
            const int e = findList_[kSlotCount + k - 1];
            const std::string picture = objectPictureName(sceneNo_, e);
            engine::Sprite* next = objects_[e - 1];
            // The new picture's size decides the grown scale.
            const std::shared_ptr<engine::Texture> texture = E().assets().texture(picture);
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
    // 10. The tenth find completes the level within this touch.
    if (foundCount_ == targetCount_) CompleteLevel();
}

void PlayArea::WrongTap(Vec2 q) {
    // 1. Sound.
    SH.PlaySimpleEffect("HO_WrongTapSnd.mp3");
    // 2. The mark where the finger was; it stays at scale 0 afterwards.
    engine::Sprite* mark = SH.GetSprite(scenePicture_, 0.0f, "WrongC.png", q);
    mark->setName("wrongMark");
    mark->runAction(act::seq(act::easeBackOut(act::scaleTo(kMarkGrow, 1.0f)), act::delay(kMarkHold),
                             act::easeBackIn(act::scaleTo(kMarkShrink, 0))));
    // 3. A short pause in which further wrong taps are silent: the panel fades from 254 back
    //    to 255 over 0.75 s (a fade reaches 255 only when it ends).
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

void PlayArea::StartClock() {
    schedule([this](float) { Timer(); }, 1.0f, kTimerKey);
}

void PlayArea::StopClock() {
    unschedule(kTimerKey);
}

// === hints ===================================================================================

void PlayArea::UseHint() {
    engine::Engine& e = E();
    // 1. Sound.
    SH.PlaySimpleEffect(asset_names::kButtonTapSound);
    // 2. No hints: offline, say so; online, the sound was all.
    if (HINTCOUNT == 0) {
        if (!ISNETWORK) message_.show("NO INTERNET", "Please Connect to Internet!");
        return;
    }
    // 3. Busy for half a second.
    busy_ = true;
    scheduleOnce([this](float) { AllTouchManager(); }, kHintBusySeconds, kAllTouchManagerKey);
    // 4. The lowest-numbered listed object; none between a find and its refill.
    const int objectCount = play::ObjectCountOfKind(setKind_);
    int n = 0;
    for (int i = 1; i <= objectCount; ++i) {
        if (objects_[i - 1]->opacity() == kListed) {
            n = i;
            break;
        }
    }
    if (n == 0) return;
    // 5. Sound.
    SH.PlaySimpleEffect(asset_names::kHintGainSound);
    // 6. One less, from the stored value.
    HINTCOUNT = addUpToLimit(e.store().getInteger(keys::kHintCount), -1);
    hintCountLabel_->setString(format("%d", HINTCOUNT));
    // 7. The last one spent.
    if (HINTCOUNT == 0) noHintsMarker_->setVisible(true);
    // 8. Fit the count.
    const float width = hintCountLabel_->contentSize().width;
    if (width > kHintCountFitAfterHint) hintCountLabel_->setScale(kHintCountFitAfterHint / width);
    // 9. Store it.
    e.store().setInteger(keys::kHintCount, HINTCOUNT);
    e.store().flush();
    // 10. The button shows the hint is active.
    hintPicture_->setPicture("PA_ScorePanel.png");
    hintBtn_->setOpacity(kHintActive);
    // 11. The ring around the object.
    hintCircle_->setPercentage(100);
    hintCircle_->setPosition(objects_[n - 1]->position());
    // 12. Zoom out (the pan stays as far as the bounds allow).
    panZoom_->setScale(panZoom_->GetMinScale());
}

void PlayArea::EndHint() {
    if (hintBtn_->opacity() != kHintActive) return;
    hintBtn_->setOpacity(kIdle);
    hintPicture_->setPicture("PA_HintPanel.png");
    hintCircle_->setPosition({kParked, kParked});
}

void PlayArea::FreeHintTouch() {
    SH.PlaySimpleEffect(asset_names::kButtonTapSound);
    if (!ISNETWORK) {
        ShowNotice("NO NETWORK", "Please Connect to the Internet!");
        return;
    }
    if (!ISREWARDLOADED) {
        ShowNotice("NO VIDEO", "Video not available, Try again");
        return;
    }
    rewardPending_ = host::kRewardPending;
    CustomClass::ShowAdmobRewarded();
}

void PlayArea::GrantReward() {
    engine::Engine& e = E();
    // 1. Granted once.
    rewardPending_ = host::kRewardCleared;
    // 2. Two more hints, from the stored value.
    HINTCOUNT = addUpToLimit(e.store().getInteger(keys::kHintCount), host::kRewardHints);
    e.store().setInteger(keys::kHintCount, HINTCOUNT);
    e.store().flush();
    // 3. The button is used up and shrinks away.
    const float w = resultPopup_->contentSize().width;
    freeHintBtn_->setOpacity(kFreeHintUsed);
    freeHintBtn_->setPosition({w / 5, 85});
    freeHintBtn_->stopAllActions();
    freeHintBtn_->runAction(act::scaleTo(0.25f, 0));
    // 4. The label grows in its place.
    engine::Label* earned = SH.GetLabel(resultPopup_, "2 Hints\nEarned", kRed, {w / 5, 90}, 22,
                                        SpriteHelper::kFontCooper);
    earned->setName("hintsEarned");
    earned->setScale(0);
    earned->runAction(act::scaleTo(0.25f, 1.0f));
    // 5. The panel's count.
    hintCountLabel_->setString(format("%d", HINTCOUNT));
    SH.SetFontScale(hintCountLabel_, kHintCountFitAtBuild, SpriteHelper::kAxisWidth);
}

// === notice ==================================================================================

void PlayArea::ShowNotice(const std::string& title, const std::string& text) {
    touchLock_ = true;
    noticePanel_->stopAllActions();
    noticeTitle_->setString(title);
    noticeText_->setString(text);
    noticePanel_->runAction(act::seq(act::moveTo(kNoticeMove, kNoticeShown),
                                     act::delay(kNoticeHold),
                                     act::easeBackIn(act::moveTo(kNoticeMove, kNoticeHidden)),
                                     act::call([this] { touchLock_ = false; })));
}

// === result ==================================================================================

void PlayArea::CompleteLevel() {
    engine::Engine& e = E();
    engine::Store& store = e.store();
    // 1. The day's count of completions.
    RATELEVELCOUNT = store.getInteger(keys::kRateLevelCount);
    ISRATEACTIVE = store.getBool(keys::kIsRateActive);
    RATELEVELCOUNT = addUpToLimit(RATELEVELCOUNT, 1);
    store.setInteger(keys::kRateLevelCount, RATELEVELCOUNT);
    // 2. The rate prompt on exactly the third completion, unless the player already rated.
    if (!ISRATEACTIVE && RATELEVELCOUNT == kRatePromptAt) {
        ratePrompt_ = addChild(RateUsCustom::create(), RateUsCustom::kPromptZOrder);
    }
    // 3. Saved.
    store.flush();
    // 4. The play's buttons are dead from now on.
    touchLock_ = true;
    // 5. The clock stops for good.
    StopClock();
    const int elapsed = clockMinutes_ * 60 + clockSeconds_;
    // 6. Stars, counted from the left.
    const Grade grade = GradeOf(elapsed);
    for (int i = 0; i < grade.stars; ++i) starFills_[i]->setPercentage(100);
    // 7. Points.
    pointsLabel_->setString(format("%d", grade.points));
    // 8. Points added to the total.
    SCORECOUNT = addUpToLimit(store.getInteger(keys::kScoreCount), grade.points);
    store.setInteger(keys::kScoreCount, SCORECOUNT);
    store.flush();
    // 9. Best stars of the level; never lowered.
    const std::string starKey = keys::starCountKey(LEVELNO);
    if (grade.stars >= store.getInteger(starKey)) store.setInteger(starKey, grade.stars);
    store.flush();
    // 10. The scene stays where it is.
    panZoom_->Holding();
    // 11. Backdrop, then the fanfare and the confetti.
    resultBackdrop_->runAction(
        act::seq(act::delay(kResultDelay), act::fadeIn(kResultBackdropFade), act::call([this] {
                     SH.PlaySimpleEffect("GameWon.mp3");
                     auto burst = engine::ParticleEmitter::create("CompToolPar.plist");
                     burst->setPosition(SH.GetMid(resultPopup_));
                     burst->setName("resultParticles");
                     resultPopup_->addChild(std::move(burst), kResultParticleZ);
                 })));
    // 12. The popup grows in, live from scale 1.0 on.
    resultPopup_->runAction(act::seq(act::delay(kResultDelay),
                                     act::easeBackOut(act::scaleTo(kResultGrow, kResultScale))));
}

void PlayArea::ResultPopupTouch(Vec2 location) {
    const Vec2 p = resultPopup_->convertToNodeSpace(location);
    // 1. Free hints.
    if (freeHintBtn_->boundingBox().contains(p) && freeHintBtn_->opacity() == kFreeHintOffered) {
        FreeHintTouch();
        return;
    }
    // 2. Replay.
    if (replayBtn_->boundingBox().contains(p)) {
        if (leaving_) return;
        SH.PlaySimpleEffect(asset_names::kButtonTapSound);
        replayBtn_->runAction(screen::bounce());
        touchLock_ = true;
        leaving_ = true;
        scenePicture_->runAction(act::seq(act::delay(kLeaveDelay), act::call([] { GoToPlay(); })));
        return;
    }
    // 3. Menu.
    if (menuBtn_->boundingBox().contains(p)) {
        if (leaving_) return;
        SH.PlaySimpleEffect(asset_names::kButtonTapSound);
        menuBtn_->runAction(screen::bounce());
        leaving_ = true;
        scenePicture_->runAction(
            act::seq(act::delay(kLeaveDelay), act::call([] { GoToLevelSelect(); })));
        return;
    }
    // 4. Next, only online; after the last level, back to the level select.
    if (nextBtn_->boundingBox().contains(p)) {
        if (leaving_) return;
        SH.PlaySimpleEffect(asset_names::kButtonTapSound);
        nextBtn_->runAction(screen::bounce());
        if (!ISNETWORK) {
            ShowNotice("NO NETWORK", "Please Connect to the Internet!");
            return;
        }
        leaving_ = true;
        scenePicture_->runAction(act::seq(act::delay(kLeaveDelay), act::call([] {
                                              if (LEVELNO == TOTALLEVELVAL) {
                                                  GoToLevelSelect();
                                              } else {
                                                  LEVELNO = LEVELNO + 1;
                                                  GoToPlay();
                                              }
                                          })));
    }
}

void PlayArea::GoToPlay() {
    screen::replaceWithFade(PlayArea::createScene());
}

void PlayArea::GoToLevelSelect() {
    screen::replaceWithFade(screens::levelSelectScene());
}

// === pause popup =============================================================================

void PlayArea::OpenPausePopup() {
    // 1-2. Sound and bounce.
    SH.PlaySimpleEffect(asset_names::kButtonTapSound);
    pauseBtn_->runAction(screen::bounce());
    // 3. The clock stands still.
    StopClock();
    // 4. The message popup's backdrop darkens the play.
    message_.backdrop()->runAction(act::fadeIn(kPauseOpenSeconds));
    // 5. The scene stays where it is.
    panZoom_->Holding();
    // 6. The popup grows in; live from scale 1.0 on.
    pausePopup_->runAction(act::easeBackOut(act::scaleTo(kPauseOpenSeconds, kPauseOpenScale)));
}

void PlayArea::PausePopupTouch(Vec2 location) {
    const Vec2 p = pausePopup_->convertToNodeSpace(location);
    if (pauseResumeBtn_->boundingBox().contains(p)) {
        SH.PlaySimpleEffect(asset_names::kToolTapSound);
        pauseResumeBtn_->runAction(screen::bounce());
        StartClock();
        panZoom_->UnHolding();
        message_.backdrop()->runAction(act::fadeOut(kPauseOpenSeconds));
        pausePopup_->runAction(act::easeBackIn(act::scaleTo(kPauseOpenSeconds, 0)));
        return;
    }
    if (pauseReplayBtn_->boundingBox().contains(p)) {
        if (leaving_) return;
        SH.PlaySimpleEffect(asset_names::kToolTapSound);
        pauseReplayBtn_->runAction(screen::bounce());
        leaving_ = true;
        GoToPlay();
        return;
    }
    if (pauseMenuBtn_->boundingBox().contains(p)) {
        if (leaving_) return;
        SH.PlaySimpleEffect(asset_names::kToolTapSound);
        pauseMenuBtn_->runAction(screen::bounce());
        leaving_ = true;
        scenePicture_->runAction(
            act::seq(act::delay(kLeaveDelay), act::call([] { GoToLevelSelect(); })));
        return;
    }
    if (musicToggle_->boundingBox().contains(p)) {
        toggles::ToggleMusic(musicToggle_);
        return;
    }
    if (soundToggle_->boundingBox().contains(p)) toggles::ToggleEffects(soundToggle_);
}
