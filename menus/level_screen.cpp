// level_screen.cpp: the level select: building the screen, the start page, tapping a tile,
// the back button, and turning pages with the arrows and by swiping.
#include "menus/level_screen.h"

#include <charconv>  // to_chars for the per-level keys
#include <cmath>     // trunc of the swipe distance
#include <cstring>   // memcpy of the key prefix
#include <string>
#include <utility>

#include "state/asset_names.h"
#include "state/design.h"
#include "state/globals.h"
#include "ui/screens.h"
#include "state/stored_keys.h"
#include "engine/action.h"
#include "engine/director.h"      // the visible width a waiting page lies beside
#include "engine/draw_context.h"  // a waiting page's walk
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/store.h"
#include "host/host_poll.h"
#include "ui/screen_skeleton.h"
#include "ui/sprite_helper.h"

namespace {

using engine::Vec2;

// The horizontal squeeze by aspect class.
constexpr float kSqueezePhone = 0.75f;  // IPhone5
constexpr float kSqueezeTall = 0.68f;   // IPhone10

// The 25 tile positions in a page layer: five columns, five rows, position 1 top left.
constexpr int kColumns = 5;
constexpr int kRows = 5;
constexpr float kFirstColumnX = 375;
constexpr float kColumnStep = 165;
constexpr float kFirstRowY = 545;
constexpr float kRowStep = 115;

constexpr float kBackgroundScale = 1.25f;

// A level tile.
constexpr const char* kTilePicture = "LS_LvlBtn.png";
constexpr float kTileScale = 0.8f;
constexpr float kTileFontSize = 54;
constexpr engine::Color4 kWhite{255, 255, 255, 255};
constexpr float kNumberY = 45;
constexpr int kBuiltNumberWidth = 115;    // labels of the tiles built with the screen
constexpr int kRefilledNumberWidth = 80;  // labels refilled by createpage
constexpr const char* kSlotPicture = "LS_SStar0.png";
constexpr const char* kStarPicture = "LS_SStar1.png";
constexpr float kSlotScale = 0.8f;
constexpr float kStarSpacing = 25;
constexpr float kOuterStarY = 98;
constexpr float kMiddleStarY = 100;  // the middle star stands 2 units higher
constexpr Vec2 kStarInSlot{13, 10};

// Tapping a tile.
constexpr float kRestTolerance = 10;  // a page layer within this of its rest x is at rest
constexpr float kTilePressed = 0.75f;
constexpr float kTileReleased = 0.8f;

// The header.
constexpr engine::Color4 kTitleRed{255, 0, 0, 255};
constexpr engine::Color4 kTitleShadow{0, 0, 0, 255};
constexpr engine::Size kTitleShadowOffset{2, -2};
constexpr engine::Color4 kTitleOutline{255, 255, 0, 255};
constexpr int kTitleOutlineWidth = 2;
constexpr Vec2 kTitlePosition{505, 715};
constexpr float kTitleFontSize = 50;
constexpr const char* kBoxPicture = asset_names::kButtonBar;
constexpr float kBoxScale = 0.6f;
constexpr engine::Color4 kBoxTextColour{213, 27, 40, 255};
constexpr int kBoxFontSize = 48;
constexpr Vec2 kHintBoxPosition{125, 715};
constexpr Vec2 kHintIconPosition{80, 48};
constexpr Vec2 kHintLabelPosition{220, 48};
constexpr int kHintLabelWidth = 200;
constexpr Vec2 kScoreBoxPosition{900, 715};
constexpr int kScoreLabelWidth = 300;

// The arrows and the back button (one picture; the right arrow is it mirrored).
constexpr const char* kArrowPicture = "BackBtn.png";
constexpr Vec2 kRightArrowPosition{970, 300};
constexpr Vec2 kLeftArrowPosition{55, 300};
constexpr Vec2 kBackButtonPosition{55, 630};
constexpr float kMirrored = -1.0f;
constexpr float kPulseSeconds = 1.0f;
constexpr float kPulseLow = 0.9f;
constexpr uint8_t kShown = 255;
constexpr uint8_t kHidden = 0;
constexpr float kBounceSeconds = 0.1f;
constexpr float kBounceLow = 0.9f;

// Page turns.
constexpr float kArrowBusySeconds = 0.65f;  // busy flag after an arrow tap
constexpr float kArrowSlideSeconds = 0.5f;
constexpr float kArrowSettleSeconds = 0.65f;  // MoveEnable after an arrow tap
constexpr int kSwipeThreshold = 200;          // more than this turns the page
constexpr float kSwipeSlideSeconds = 0.35f;
constexpr float kSwipeSettleSeconds = 0.5f;  // MoveEnable after a swipe ends
constexpr float kBackDelaySeconds = 0.1f;

// Scheduler keys. A later MoveEnable replaces one still pending, so a page move that starts
// before the previous one's MoveEnable has run keeps the page locked until its own end.
constexpr const char* kMoveEnableKey = "MoveEnable";
constexpr const char* kAllTouchManagerKey = "AllTouchManager";

// Scale actions that keep a mirrored sprite mirrored.
engine::ActionPtr scaleKeepingMirror(float seconds, float s, float mirror) {
    return engine::act::scaleTo(seconds, s * mirror, s);
}

engine::ActionPtr arrowPulse(float mirror) {
    return engine::act::repeatForever(
        engine::act::seq(scaleKeepingMirror(kPulseSeconds, kPulseLow, mirror),
                         scaleKeepingMirror(kPulseSeconds, 1.0f, mirror)));
}

engine::ActionPtr arrowBounce(float mirror) {
    return engine::act::seq(scaleKeepingMirror(kBounceSeconds, kBounceLow, mirror),
                            scaleKeepingMirror(kBounceSeconds, 1.0f, mirror));
}

// The decimal text of a level number.
std::string levelText(int level) {
    return std::to_string(level);
}

/// A page layer. One wholly beside the screen (the page waiting for a turn) is walked only
/// until its pictures are ready for the turn, then left alone while it stays there: nothing
/// of it would show, and its 25 tiles cost a walk every frame.
class PageLayer final : public engine::Layer {
  public:
    void visit(engine::DrawContext& ctx, const engine::Affine& parentToWorld,
               bool parentDirty) override {
        const bool beside = besideTheScreen(parentToWorld * nodeToParentTransform());
        if (beside && ready_) return;
        const int deferredBefore = ctx.deferredDecodes();
        engine::Layer::visit(ctx, parentToWorld, parentDirty);
        ready_ = beside && ctx.deferredDecodes() == deferredBefore;
    }

  private:
    /// A tile may reach this far past the layer's edge (design units).
    static constexpr float kOverhang = 100;

    bool besideTheScreen(const engine::Affine& toWorld) const {
        const engine::Size size = contentSize();
        const engine::Rect box = toWorld.applyToRect(
            {-kOverhang, -kOverhang, size.width + 2 * kOverhang, size.height + 2 * kOverhang});
        const float width = engine::Engine::current().director().visibleSize().width;
        return box.maxX() <= 0 || box.minX() >= width;
    }

    bool ready_ = false;
};

}  // namespace

// --- the scene factory and the start page ---------------------------------------------------

std::unique_ptr<engine::Scene> LevelScreen::createScene() {
    auto scene = engine::Scene::create();
    std::unique_ptr<LevelScreen> layer(new LevelScreen());
    if (layer->init()) scene->addChild(std::move(layer));
    return scene;
}

int LevelScreen::storedStars(const engine::Store& store, int level) {
    // The prefix + up to ten digits and a sign, built on the stack.
    constexpr std::string_view kPrefix = keys::kStarCountPrefix;
    char key[kPrefix.size() + 12];
    std::memcpy(key, kPrefix.data(), kPrefix.size());
    const auto end = std::to_chars(key + kPrefix.size(), key + sizeof key, level).ptr;
    return store.getInteger(std::string_view(key, static_cast<size_t>(end - key)));
}

int LevelScreen::findStartPageIndex(const engine::Store& store, int totalLevels) {
    if (totalLevels < 1) return 0;

    // L: the first level without stars, 0 when every level has some.
    int firstWithout = 0;
    for (int level = 1; level <= totalLevels; ++level) {
        if (storedStars(store, level) == 0) {
            firstWithout = level;
            break;
        }
    }

    if (totalLevels < kTilesPerPage) return 0;
    const int pages = totalLevels / kTilesPerPage;
    for (int k = 0; k < pages; ++k) {
        if (kTilesPerPage * (k + 1) >= firstWithout) return k;
    }
    return 0;
}

LevelScreen::~LevelScreen() = default;

int LevelScreen::lastPage() const {
    return TOTALLEVELVAL / kTilesPerPage;
}

// --- building the screen ----------------------------------------------------------------------

bool LevelScreen::init() {
    if (!engine::Layer::init()) return false;

    screen::addListeners(
        this, /*swallowTouches=*/true,
        {[this](engine::Touch& t) { return onTouchBegan(t); },
         [this](engine::Touch& t) { onTouchMoved(t); },
         [this](engine::Touch& t) { onTouchEnded(t); }, [this](int key) { onKeyReleased(key); }});
    setName("LevelScreen");

    squeezeForAspect();
    fillTilePositions();

    background_ = SH.GetSprite(this, kBackgroundScale, "LS_BG.png", design::kCentre, 0);
    background_->setName("background");

    startPageIndex_ = findStartPageIndex(engine::Engine::current().store(), TOTALLEVELVAL);
    pageNumber_ = startPageIndex_ + 1;

    buildPageLayers();
    buildHeader();
    buildArrows();
    setsetting();
    buildMessagePopup();

    scheduleUpdate();
    return true;
}

void LevelScreen::squeezeForAspect() {
    if (IPhone5) {
        setScaleX(kSqueezePhone);
    } else if (IPhone10) {
        setScaleX(kSqueezeTall);
    } else {
        setScaleX(1.0f);
    }
}

void LevelScreen::fillTilePositions() {
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            tilePositions_[kColumns * r + c + 1] = {kFirstColumnX + kColumnStep * c,
                                                    kFirstRowY - kRowStep * r};
        }
    }
}

void LevelScreen::buildPageLayers() {
    auto makeLayer = [this](float x, const char* name) {
        auto layer = std::make_unique<PageLayer>();
        layer->init();
        layer->setContentSize({kLayerWidth, kLayerHeight});
        layer->setPosition(x, 0);
        layer->setName(name);
        return addChild(std::move(layer), 0);
    };
    pageLayerA_ = makeLayer(kRestX, "pageLayerA");
    pageLayerB_ = makeLayer(kRightX, "pageLayerB");
    currentPageLayer_ = kLayerA;

    // Layer A: the current page. Layer B: the page after it, out of view until a page turn
    // refills it for the side it comes in from.
    const int firstLevel = (pageNumber_ - 1) * kTilesPerPage;
    for (int i = 1; i <= kTilesPerPage; ++i) buildTile(i, pageLayerA_, i, firstLevel + i);
    for (int i = kTilesPerPage + 1; i <= kTileCount; ++i) {
        buildTile(i, pageLayerB_, i - kTilesPerPage, firstLevel + i);
    }
}

void LevelScreen::buildTile(int i, engine::Layer* layer, int position, int level) {
    LevelTile& t = tiles_[i];

    auto button = engine::ImageWidget::create(kTilePicture);
    button->setScale(kTileScale);
    button->setTouchEnabled(true);
    button->addTouchEventListener(
        [this](engine::Node* sender, engine::TouchEventType type) { event(sender, type); });
    button->setName("tile");
    t.button = layer->addChild(std::move(button), 0);
    t.button->setPosition(tilePositions_[position]);
    t.button->setTag(level);
    t.button->setSwallowTouches(false);

    const Vec2 mid = SH.GetMid(t.button);
    t.number = SH.GetLabel(t.button, levelText(level), kWhite, {mid.x, kNumberY},
                           static_cast<int>(kTileFontSize), SpriteHelper::kFontCooper);
    t.number->enableBold();
    SH.SetFontScale(t.number, kBuiltNumberWidth, SpriteHelper::kAxisWidth);

    const std::array<Vec2, kMaxStars> slotPositions{Vec2{mid.x - kStarSpacing, kOuterStarY},
                                                    Vec2{mid.x, kMiddleStarY},
                                                    Vec2{mid.x + kStarSpacing, kOuterStarY}};
    for (int s = 0; s < kMaxStars; ++s) {
        t.slots[s] = SH.GetSprite(t.button, kSlotScale, kSlotPicture, slotPositions[s]);
        t.stars[s] = SH.GetSprite(t.slots[s], 1.0f, kStarPicture, kStarInSlot);
        t.stars[s]->setVisible(false);
    }
    showStars(i, level);
}

void LevelScreen::showStars(int i, int level) {
    LevelTile& t = tiles_[i];
    const int n = storedStars(engine::Engine::current().store(), level);
    for (int s = 0; s < kMaxStars; ++s) t.stars[s]->setVisible(s < n);
}

void LevelScreen::buildHeader() {
    auto title =
        engine::Label::createWithTTF("SELECT LEVEL", asset_names::kFontCooper, kTitleFontSize);
    title->setTextColor(kTitleRed);
    title->enableShadow(kTitleShadow, kTitleShadowOffset);
    title->enableOutline(kTitleOutline, kTitleOutlineWidth);
    title->setPosition(kTitlePosition);
    title->setName("title");
    addChild(std::move(title), 0);

    // The store is the authority for hints and points: reload both.
    engine::Store& store = engine::Engine::current().store();
    HINTCOUNT = store.getInteger(keys::kHintCount);
    hintBox_ = SH.GetSprite(this, kBoxScale, kBoxPicture, kHintBoxPosition);
    SH.GetSprite(hintBox_, 1.0f, asset_names::kHintIcon, kHintIconPosition);
    hintLabel_ = SH.GetLabel(hintBox_, "Hints: " + std::to_string(HINTCOUNT), kBoxTextColour,
                             kHintLabelPosition, kBoxFontSize, SpriteHelper::kFontCooper);
    SH.SetFontScale(hintLabel_, kHintLabelWidth, SpriteHelper::kAxisWidth);
    hintLabel_->setName("hintLabel");

    SCORECOUNT = store.getInteger(keys::kScoreCount);
    scoreBox_ = SH.GetSprite(this, kBoxScale, kBoxPicture, kScoreBoxPosition);
    scoreLabel_ = SH.GetLabel(scoreBox_, "Score : " + std::to_string(SCORECOUNT), kBoxTextColour,
                              SH.GetMid(scoreBox_), kBoxFontSize, SpriteHelper::kFontCooper);
    SH.SetFontScale(scoreLabel_, kScoreLabelWidth, SpriteHelper::kAxisWidth);
    scoreLabel_->setName("scoreLabel");
}

void LevelScreen::buildArrows() {
    rightArrow_ = SH.GetSprite(this, 1.0f, kArrowPicture, kRightArrowPosition);
    rightArrow_->setScaleX(kMirrored);
    rightArrow_->setName("rightArrow");
    leftArrow_ = SH.GetSprite(this, 1.0f, kArrowPicture, kLeftArrowPosition);
    leftArrow_->setOpacity(kHidden);
    leftArrow_->setName("leftArrow");

    rightArrow_->runAction(arrowPulse(kMirrored));
    leftArrow_->runAction(arrowPulse(1.0f));
}

void LevelScreen::setsetting() {
    backButton_ = SH.GetSprite(this, 1.0f, kArrowPicture, kBackButtonPosition);
    backButton_->setName("backButton");
}

void LevelScreen::buildMessagePopup() {
    MessagePopup::Style style;
    style.textFont = asset_names::kFontCooper;
    style.okLabelFitWidth = 0;  // not fitted on this screen
    style.titleFitWidth = 0;    // the title as set
    popup_.build(this, style, [this](engine::Node* sender, engine::TouchEventType type) {
        event(sender, type);
    });
}

// --- per frame --------------------------------------------------------------------------------

void LevelScreen::update(float /*dt*/) {
    // The arrows' visibility follows the page number.
    if (pageNumber_ == 1) {
        rightArrow_->setOpacity(kShown);
        leftArrow_->setOpacity(kHidden);
    } else if (pageNumber_ == lastPage()) {
        rightArrow_->setOpacity(kHidden);
        leftArrow_->setOpacity(kShown);
    } else {
        rightArrow_->setOpacity(kShown);
        leftArrow_->setOpacity(kShown);
    }

    // The level select asks for no video: a reported reward is consumed and dropped.
    host::pollHost(nullptr, nullptr);
}

void LevelScreen::onKeyReleased(int /*keyCode*/) {}

// --- tapping a tile ---------------------------------------------------------------------------

void LevelScreen::event(engine::Node* sender, engine::TouchEventType type) {
    if (popup_.handleEvent(sender, type)) return;  // the OK button
    if (type != engine::TouchEventType::Ended || !popup_.isIdle()) return;

    int i = 1;
    while (i <= kTileCount && tiles_[i].button != sender) ++i;
    if (i > kTileCount) return;
    // The busy flag (an arrow's page turn) and the touch lock (leaving, or a popup opening)
    // keep every tile dead.
    if (busy_ || touchLock_) return;

    // Only a tile whose page rests in view counts: a tap that ends a swipe does not.
    const float x = layerOfTile(i)->position().x;
    if (!(x > kRestX - kRestTolerance && x < kRestX + kRestTolerance)) return;

    SH.PlaySimpleEffect(asset_names::kToolTapSound);
    sender->runAction(screen::bounce(kTilePressed, kTileReleased));

    if (ISNETWORK) {
        engine::Engine::current().events().setEnabled(false);
        LEVELNO = sender->tag();
        screens::leaveForPlay();
    } else {
        touchLock_ = true;
        popup_.show("NO INTERNET", "Please Connect to Internet!", [this] { touchLock_ = false; });
    }
}

// --- touches ----------------------------------------------------------------------------------

bool LevelScreen::onTouchBegan(engine::Touch& touch) {
    if (!popup_.isIdle()) return true;
    const Vec2 p = convertTouchToNodeSpace(touch);

    if (tapBackButton(p)) return true;
    if (tapArrow(p, kNextPage)) return true;
    if (tapArrow(p, kPreviousPage)) return true;

    // Any other touch (on a tile or on an arrow that refused it) may start a swipe.
    if (!moving_ && !swiping_) {
        swiping_ = true;
        swipeStart_ = p;
    }
    return true;
}

bool LevelScreen::tapBackButton(Vec2 p) {
    if (!backButton_->boundingBox().contains(p) || touchLock_ || !popup_.isIdle()) return false;

    backButton_->runAction(screen::bounce());
    SH.PlaySimpleEffect(asset_names::kButtonTapSound);
    touchLock_ = true;  // stays set until the screen is gone: a second tap does nothing
    background_->runAction(engine::act::seq(
        engine::act::delay(kBackDelaySeconds),
        engine::act::call([] { screen::replaceWithFade(screens::mainMenuScene()); })));
    return true;
}

bool LevelScreen::tapArrow(Vec2 p, int direction) {
    const bool next = direction == kNextPage;
    engine::Sprite* arrow = next ? rightArrow_ : leftArrow_;
    // Only the right arrow tests moving, so the left arrow takes a tap that comes after a
    // swipe's slide has ended but before its MoveEnable has run.
    if (!arrow->boundingBox().contains(p) || !isShown(arrow) || busy_ || (next && moving_) ||
        anyPageLayerMoving()) {
        return false;
    }
    SH.PlaySimpleEffect(asset_names::kButtonTapSound);
    if (pageNumber_ == (next ? lastPage() : 1)) return true;

    busy_ = true;
    moving_ = true;
    scheduleOnce([this](float) { AllTouchManager(); }, kArrowBusySeconds, kAllTouchManagerKey);

    createpage(direction, currentPageLayer_);
    // The page number and the current layer change when the arrow's bounce ends.
    const int step = next ? 1 : -1;
    arrow->runAction(
        engine::act::seq(arrowBounce(next ? kMirrored : 1.0f), engine::act::call([this, step] {
                             currentPageLayer_ = otherLayer();
                             pageNumber_ += step;
                         })));

    // The other page comes in from the side the arrow points to; the current one leaves by
    // the opposite side.
    engine::Layer* other = otherLayerNode();
    other->setPosition(next ? kRightX : kLeftX, 0);
    slidePages(currentLayerNode(), next ? kLeftX : kRightX, other, kArrowSlideSeconds);

    scheduleOnce([this](float) { MoveEnable(); }, kArrowSettleSeconds, kMoveEnableKey);
    return true;
}

void LevelScreen::slidePages(engine::Node* current, float currentTo, engine::Node* other,
                             float seconds) {
    current->runAction(engine::act::moveTo(seconds, {currentTo, 0}));
    other->runAction(engine::act::moveTo(seconds, {kRestX, 0}));
}

void LevelScreen::onTouchMoved(engine::Touch& touch) {
    if (!popup_.isIdle()) return;
    const Vec2 p = convertTouchToNodeSpace(touch);
    if (touchOnShownArrow(p)) return;
    if (moving_ || !swiping_) return;

    const bool towardsLeft = p.x <= swipeStart_.x;
    engine::Layer* current = currentLayerNode();
    engine::Layer* other = otherLayerNode();

    // The current page follows the finger only towards a page that exists.
    bool follow = true;
    if (pageNumber_ == 1) {
        follow = towardsLeft;
    } else if (pageNumber_ == lastPage()) {
        follow = !towardsLeft;
    }
    if (follow) {
        // The framework's movement in screen units, not converted into the squeezed space.
        current->setPositionX(current->position().x + touch.delta().x);
    } else {
        swipeStart_ = p;
    }

    // The other layer waits beside the current one, showing the page that would come in.
    const float x = current->position().x;
    if (x < kRestX && pageNumber_ < lastPage()) {
        other->setPositionX(x + kLayerWidth);
        createpage(kNextPage, currentPageLayer_);
    } else if (x > kRestX && pageNumber_ >= 2) {
        other->setPositionX(x - kLayerWidth);
        createpage(kPreviousPage, currentPageLayer_);
    }
}

void LevelScreen::onTouchEnded(engine::Touch& touch) {
    if (moving_ || !swiping_) return;
    if (!popup_.isIdle()) {
        // A tile tapped offline opens the popup before this handler sees the touch end. The
        // swipe that the touch began must still end, or the next touch would measure its
        // distance from this one's start and could turn the page on a plain tap.
        moving_ = true;
        if (!settleBack()) return;
        scheduleOnce([this](float) { MoveEnable(); }, kSwipeSettleSeconds, kMoveEnableKey);
        return;
    }

    moving_ = true;
    const Vec2 p = convertTouchToNodeSpace(touch);
    const int d = static_cast<int>(std::trunc(swipeStart_.x - p.x));

    engine::Layer* current = currentLayerNode();
    engine::Layer* other = otherLayerNode();
    if (d > kSwipeThreshold && pageNumber_ < lastPage()) {
        // The next page comes in from the right. (The move events have normally placed and
        // filled it already; a touch that jumps without them gets it here.)
        other->setPositionX(current->position().x + kLayerWidth);
        createpage(kNextPage, currentPageLayer_);
        ++pageNumber_;
        currentPageLayer_ = otherLayer();
        slidePages(current, kLeftX, other, kSwipeSlideSeconds);
    } else if (d < -kSwipeThreshold && pageNumber_ > 1) {
        other->setPositionX(current->position().x - kLayerWidth);
        createpage(kPreviousPage, currentPageLayer_);
        --pageNumber_;
        currentPageLayer_ = otherLayer();
        slidePages(current, kRightX, other, kSwipeSlideSeconds);
    } else if (!settleBack()) {
        return;
    }
    scheduleOnce([this](float) { MoveEnable(); }, kSwipeSettleSeconds, kMoveEnableKey);
}

bool LevelScreen::settleBack() {
    engine::Layer* current = currentLayerNode();
    engine::Layer* other = otherLayerNode();
    const float x = current->position().x;
    if (x < kRestX) {
        current->runAction(engine::act::moveTo(kSwipeSlideSeconds, {kRestX, 0}));
        other->runAction(engine::act::moveTo(kSwipeSlideSeconds, {kRightX, 0}));
        return true;
    }
    if (x > kRestX) {
        current->runAction(engine::act::moveTo(kSwipeSlideSeconds, {kRestX, 0}));
        other->runAction(engine::act::moveTo(kSwipeSlideSeconds, {kLeftX, 0}));
        return true;
    }
    // Exactly at rest: nothing moves and nothing is scheduled.
    moving_ = false;
    swiping_ = false;
    return false;
}

// --- paging -----------------------------------------------------------------------------------

void LevelScreen::createpage(int direction, int currentLayer) {
    const int p = pageNumber_;
    const int firstTile = currentLayer == kLayerA ? kTilesPerPage + 1 : 1;
    const int firstLevel =
        direction == kNextPage ? kTilesPerPage * p + 1 : kTilesPerPage * (p - 2) + 1;

    for (int k = 0; k < kTilesPerPage; ++k) {
        const int i = firstTile + k;
        const int level = firstLevel + k;
        LevelTile& t = tiles_[i];
        t.button->setPicture(kTilePicture);
        t.button->setTag(level);
        t.number->setString(levelText(level));
        t.number->setTextColor(kWhite);
        // Shrinks a long number; a short one keeps the scale it had.
        SH.SetFontScale(t.number, kRefilledNumberWidth, SpriteHelper::kAxisWidth);
        showStars(i, level);
    }
}

void LevelScreen::MoveEnable() {
    moving_ = false;
    swiping_ = false;
}

void LevelScreen::AllTouchManager() {
    busy_ = false;
}

// --- small helpers ----------------------------------------------------------------------------

engine::Layer* LevelScreen::layerOfTile(int i) const {
    return i <= kTilesPerPage ? pageLayerA_ : pageLayerB_;
}

engine::Layer* LevelScreen::currentLayerNode() const {
    return pageLayer(currentPageLayer_);
}

engine::Layer* LevelScreen::otherLayerNode() const {
    return pageLayer(otherLayer());
}

bool LevelScreen::anyPageLayerMoving() const {
    return pageLayerA_->runningActionCount() > 0 || pageLayerB_->runningActionCount() > 0;
}

bool LevelScreen::isShown(const engine::Sprite* arrow) {
    return arrow->opacity() == kShown;
}

bool LevelScreen::touchOnShownArrow(Vec2 p) const {
    if (rightArrow_->boundingBox().contains(p) && isShown(rightArrow_) && !busy_) return true;
    return leftArrow_->boundingBox().contains(p) && isShown(leftArrow_) && !busy_;
}
