// promo_popup.cpp: the cross-promotion button, its hop, and the popup's opening, closing and
// tap tests.
#include "menus/promo_popup.h"

#include <cstdint>
#include <string>

#include "state/asset_names.h"
#include "state/design.h"
#include "state/globals.h"
#include "engine/action.h"
#include "engine/asset_gate.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "ui/popup_panel.h"
#include "ui/screen_skeleton.h"
#include "ui/sprite_helper.h"

namespace {

constexpr engine::Vec2 kPhoneButtonPosition{95, 171};
constexpr engine::Vec2 kTabletButtonPosition{95, 130};
constexpr engine::Vec2 kPhoneClosePosition{940, 444};
constexpr engine::Vec2 kTabletClosePosition{840, 594};
constexpr int kPhonePictureSize = 1;
constexpr int kTabletPictureSize = 2;
constexpr int kPromotedTitles = 4;
/// The popup's sound as it grows in and as it closes.
constexpr const char* kZoomSound = "ZoomInSFX.mp3";

constexpr float kHopStartDelay = 0.35f;
constexpr float kHopSeconds = 0.8f;
constexpr float kHopHeight = 20;
constexpr float kSquashSeconds = 0.4f;

}  // namespace

void PromoPopup::build(engine::Node* screen, bool* touchLock) {
    screen_ = screen;
    touchLock_ = touchLock;
    // Zero means not chosen yet. The value is global, so a menu built again in the same run keeps
    // the same title; it must stay within 1 to 4, as it forms the file names and indexes PromoUrl.
    if (PROMOVAL == 0) {
        PROMOVAL = engine::Engine::current().random().uniformInt(1, kPromotedTitles);
    }

    // With PROMOVAL at 3 the button is P3_Btn.png, and the picture P3_Size1.png on phone shapes or
    // P3_Size2.png otherwise.
    const std::string title = std::to_string(PROMOVAL);
    button_ = SH.GetSprite(screen, 1.0f, "P" + title + "_Btn.png",
                           design::phoneShaped() ? kPhoneButtonPosition : kTabletButtonPosition);
    button_->setAnchorPoint({0.5f, 0.0f});

    backdrop_ = popup::addBackdrop(screen, kZOrder);
    const int size = design::phoneShaped() ? kPhonePictureSize : kTabletPictureSize;
    pictureName_ = "P" + title + "_Size" + std::to_string(size) + ".png";
    waiting_ = false;
    picture_ = nullptr;
    closeButton_ = nullptr;
    // If the picture is not on hand, picture_ stays null, and open() takes that as the sign to
    // request it.
    if (engine::assetGate().onHand({pictureName_})) makePicture();

    using namespace engine::act;
    // One cycle of 1.6 s: a hop with a squash, then a stretch and back.
    button_->runAction(seq(
        delay(kHopStartDelay),
        repeat(
            seq(together(jumpBy(kHopSeconds, {0, 0}, kHopHeight, 1),
                         seq(scaleTo(kSquashSeconds, 0.95f, 1.05f), scaleTo(kSquashSeconds, 1.0f))),
                scaleTo(kSquashSeconds, 1.05f, 0.95f), scaleTo(kSquashSeconds, 1.0f)),
            UINT32_MAX)));
}

void PromoPopup::makePicture() {
    picture_ = SH.GetSprite(screen_, 0.0f, pictureName_, design::kCentre, kZOrder);
    // A child of the picture, so it grows and shrinks with it, and its position and tap box are in
    // the picture's space.
    closeButton_ = SH.GetSprite(picture_, 1.0f, "P_Close.png",
                                design::phoneShaped() ? kPhoneClosePosition : kTabletClosePosition);
}

bool PromoPopup::isShown() const {
    // False during both fades. Touches then fall through to the menu's touchLock_ test, which
    // swallows them because the lock is held until the animation ends.
    return backdrop_ && backdrop_->opacity() == 255;
}

void PromoPopup::open() {
    using namespace engine::act;
    button_->runAction(screen::bounce());
    SH.PlaySimpleEffect(asset_names::kButtonTapSound);
    *touchLock_ = true;
    if (picture_ == nullptr) {
        // The picture is asked for now (afresh, should the player have given up on it
        // before); update() opens the popup once it is here.
        waiting_ = !engine::assetGate().request({pictureName_}, /*waiting=*/true);
        // The lock stays set while waiting; update() releases it if the wait is abandoned,
        // otherwise grow() does once the popup is open.
        if (waiting_) return;
        makePicture();
    }
    grow();
}

void PromoPopup::update() {
    if (!waiting_) return;
    engine::AssetGate& gate = engine::assetGate();
    // Tested before request(), since a request asks for the picture afresh and would override the
    // player's choice to give up.
    if (gate.abandoned({pictureName_})) {
        waiting_ = false;
        *touchLock_ = false;
        return;
    }
    if (!gate.request({pictureName_}, /*waiting=*/true)) return;
    waiting_ = false;
    makePicture();
    grow();
}

void PromoPopup::grow() {
    using namespace engine::act;
    SH.PlaySimpleEffect(kZoomSound);
    backdrop_->stopAllActions();
    backdrop_->runAction(fadeIn(kOpenSeconds));
    // The action captures the flag's address and not this popup. The lock clears after 0.35 s,
    // just as the backdrop's fade finishes and isShown() can take over.
    bool* lock = touchLock_;
    picture_->stopAllActions();
    picture_->runAction(seq(popup::growTo(kOpenSeconds, 1.0f), call([lock] { *lock = false; })));
}

void PromoPopup::hide(float seconds) {
    using namespace engine::act;
    SH.PlaySimpleEffect(kZoomSound);
    backdrop_->stopAllActions();
    backdrop_->runAction(fadeOut(seconds));
    bool* lock = touchLock_;
    picture_->stopAllActions();
    picture_->runAction(seq(popup::shrinkAway(seconds), call([lock] { *lock = false; })));
}

void PromoPopup::handleTouch(const engine::Touch& touch) {
    if (*touchLock_ || picture_ == nullptr) return;

    // The two tests use different spaces: the close button's box is measured inside the picture,
    // the picture's box on the screen. The close button comes first because it lies within the
    // picture.
    if (closeButton_->boundingBox().contains(picture_->convertTouchToNodeSpace(touch))) {
        closeButton_->runAction(screen::bounce());
        *touchLock_ = true;
        SH.PlaySimpleEffect(asset_names::kButtonTapSound);
        hide(kOpenSeconds);
    } else if (picture_->boundingBox().contains(screen_->convertTouchToNodeSpace(touch))) {
        *touchLock_ = true;
        // Indexed directly by PROMOVAL, so entries 1 to 4 are the ones used.
        engine::Engine::current().director().openURL(PromoUrl[PROMOVAL]);
        hide(kStoreCloseSeconds);
    }
}
