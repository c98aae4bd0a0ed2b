// result_popup.cpp: building the result popup, showing the grade, its entrance, the tap test
// and the free hints' "earned" label.
#include "play/result_popup.h"

#include <string>
#include <utility>

#include "state/asset_names.h"
#include "state/design.h"
#include "engine/action.h"
#include "engine/label.h"
#include "engine/particles.h"
#include "engine/progress.h"
#include "engine/sprite.h"
#include "ui/popup_panel.h"
#include "ui/sprite_helper.h"

namespace {

namespace act = engine::act;

constexpr engine::Vec2 kPosition{512, 404};
// Offsets from the middle of the popup's width: at a width of 500 the stars stand at x 170, 250
// and 330.
constexpr float kStarOffsets[ResultPopup::kStarCount] = {-80, 0, 80};
constexpr float kStarY = 260;
constexpr float kPointsY = 185;
constexpr float kButtonY = 90;
constexpr float kFreeHintScale = 0.6f;

constexpr float kAppearDelay = 1.0f;
constexpr float kBackdropFade = 0.5f;
constexpr float kGrowSeconds = 0.75f;
constexpr float kShownScale = 1.2f;
constexpr int kParticleZ = 100;

constexpr float kUsedFreeHintY = 85;  // drops 5 units as it shrinks away
constexpr float kSwapSeconds = 0.25f;

}  // namespace

// Has to run before appear(), which uses the backdrop without a null test.
void ResultPopup::buildBackdrop(engine::Node* screen) {
    backdrop_ = popup::addBackdrop(screen, kZOrder);
    backdrop_->setName("resultBackdrop");
}

// The popup sprite comes first because the rest hangs under it and is placed from its width, in
// its own unscaled coordinates. showGrade(), appear(), isLive() and hitAt() rely on the pointers
// set here.
void ResultPopup::build(engine::Node* screen) {
    popup_ = SH.GetSprite(screen, 0.0f, "LC_Popup.png", kPosition, kZOrder);
    popup_->setName("resultPopup");
    const float w = popup_->contentSize().width;
    for (int i = 0; i < kStarCount; ++i) {
        starFrames_[i] =
            SH.GetSprite(popup_, 1.0f, "LC_StarB.png", {w / 2 + kStarOffsets[i], kStarY});
        starFrames_[i]->setName("starFrame" + std::to_string(i + 1));
        auto fill =
            engine::ProgressSprite::create("LC_StarF.png", engine::ProgressSprite::Kind::Bar);
        // A midpoint on the left edge and a change rate in x only make the bar fill from left to
        // right at full height.
        fill->setMidpoint({0, 0.5f});
        fill->setBarChangeRate({1, 0});
        fill->setPosition(SH.GetMid(starFrames_[i]));
        fill->setPercentage(0);
        fill->setName("starFill" + std::to_string(i + 1));
        starFills_[i] = starFrames_[i]->addChild(std::move(fill), 1);
    }
    SH.GetLabel(popup_, "Points Earned:", design::kTextRed, {w / 2 - 60, kPointsY}, 26,
                SpriteHelper::kFontCooper);
    pointsBox_ = SH.GetSprite(popup_, 1.0f, "LC_Btn1.png", {w / 2 + 100, kPointsY});
    pointsBox_->setName("pointsBox");
    const engine::Size box = pointsBox_->contentSize();
    pointsLabel_ = SH.GetLabel(pointsBox_, "0", design::kTextRed,
                               {box.width / 2, box.height / 2 + 4}, 28, SpriteHelper::kFontCooper);
    pointsLabel_->setName("points");
    // The four buttons stand at fifths of the width: at 500, free hints at x 100, menu at 200,
    // replay at 300 and next at 400.
    nextButton_ = SH.GetSprite(popup_, 1.0f, "UI_Next.png", {4 * w / 5, kButtonY});
    nextButton_->setName("nextButton");
    replayButton_ = SH.GetSprite(popup_, 1.0f, "UI_Replay.png", {3 * w / 5, kButtonY});
    replayButton_->setName("replayButton");
    menuButton_ = SH.GetSprite(popup_, 1.0f, "UI_Menu.png", {2 * w / 5, kButtonY});
    menuButton_->setName("menuButton");
    freeHintButton_ =
        SH.GetSprite(popup_, kFreeHintScale, asset_names::kFreeHintButton, {w / 5, kButtonY});
    freeHintButton_->setName("freeHintButton");
}

// grade.stars must not exceed kStarCount, as the index is not checked. With 2 stars the first two
// fills go to 100 and the third keeps its 0 from build(). Stars are only ever filled here, so a
// popup shows one grade in its life.
void ResultPopup::showGrade(const play::Grade& grade) {
    for (int i = 0; i < grade.stars; ++i) starFills_[i]->setPercentage(100);
    pointsLabel_->setString(std::to_string(grade.points));
}

void ResultPopup::appear() {
    // The callback copies the sprite pointer instead of holding this, so it depends on the popup
    // sprite and not on the ResultPopup object.
    engine::Sprite* popup = popup_;
    backdrop_->runAction(
        act::seq(act::delay(kAppearDelay), act::fadeIn(kBackdropFade), act::call([popup] {
                     SH.PlaySimpleEffect("GameWon.mp3");
                     auto burst = engine::ParticleEmitter::create("CompToolPar.plist");
                     burst->setPosition(SH.GetMid(popup));
                     burst->setName("resultParticles");
                     popup->addChild(std::move(burst), kParticleZ);
                 })));
    // Runs beside the backdrop's sequence: growth lasts from 1.0 s to 1.75 s, so the fanfare and
    // confetti at 1.5 s start while the popup is still growing.
    popup_->runAction(act::seq(act::delay(kAppearDelay), popup::growTo(kGrowSeconds, kShownScale)));
}

// hitAt() does not make this test itself, so the caller has to ask here before acting on a hit.
bool ResultPopup::isLive() const {
    return popup::isLive(*popup_);
}

ResultPopup::Hit ResultPopup::hitAt(engine::Vec2 location) const {
    // The conversion takes out the popup's position and current scale, so the point can be
    // compared with the buttons' boxes, which are in popup coordinates.
    const engine::Vec2 p = popup_->convertToNodeSpace(location);
    // Needs the exact opacity 255. Once the button is used up, a tap on its box falls through to
    // the other three buttons and normally ends as Nothing.
    if (freeHintButton_->boundingBox().contains(p) &&
        freeHintButton_->opacity() == kFreeHintOffered) {
        return Hit::FreeHint;
    }
    return popup::firstHit<Hit>(
        p, {{replayButton_, Hit::Replay}, {menuButton_, Hit::Menu}, {nextButton_, Hit::Next}},
        Hit::Nothing);
}

void ResultPopup::showHintsEarned() {
    const float w = popup_->contentSize().width;
    // The state changes before the shrink starts, so hitAt() stops reporting the button at once
    // and not 0.25 s later. That also keeps a second tap from earning again and adding a second
    // label.
    freeHintButton_->setOpacity(kFreeHintUsed);
    freeHintButton_->setPosition({w / 5, kUsedFreeHintY});
    // Clears actions still running on the button, which could otherwise work against the shrink to
    // 0.
    freeHintButton_->stopAllActions();
    freeHintButton_->runAction(act::scaleTo(kSwapSeconds, 0));
    engine::Label* earned = SH.GetLabel(popup_, "2 Hints\nEarned", design::kTextRed,
                                        {w / 5, kButtonY}, 22, SpriteHelper::kFontCooper);
    earned->setName("hintsEarned");
    // Set to 0 in the same call that creates the label, so it is not drawn at full size before it
    // grows.
    earned->setScale(0);
    earned->runAction(act::scaleTo(kSwapSeconds, 1.0f));
}
