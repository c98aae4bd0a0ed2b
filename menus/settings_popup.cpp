// settings_popup.cpp: building, opening, closing and the tap tests of the settings popup.
#include "menus/settings_popup.h"

#include "state/asset_names.h"
#include "state/design.h"
#include "state/globals.h"
#include "engine/action.h"
#include "engine/input.h"
#include "engine/sprite.h"
#include "ui/popup_panel.h"
#include "ui/sound_toggles.h"
#include "ui/sprite_helper.h"

namespace {

constexpr engine::Vec2 kClosePosition{285, 200};
constexpr float kCloseScale = 1.1f;
constexpr engine::Vec2 kUpperLabelPosition{105, 170};
constexpr engine::Vec2 kLowerLabelPosition{105, 110};
constexpr engine::Vec2 kUpperTogglePosition{210, 170};
constexpr engine::Vec2 kLowerTogglePosition{210, 110};
constexpr float kToggleScale = 0.9f;

}  // namespace

void SettingsPopup::build(engine::Node* screen) {
    backdrop_ = popup::addBackdrop(screen, kZOrder);
    panel_ = SH.GetSprite(screen, 0.0f, asset_names::kSettingsPanel, design::kCentre, kZOrder);

    closeButton_ = SH.GetSprite(panel_, kCloseScale, "LC_Close.png", kClosePosition);
    // The upper row's label reads "SOUND" beside the music switch, the lower "MUSIC" beside
    // the sound-effect switch, as on the play screen's pause popup.
    popup::addRowLabel(panel_, "SOUND", kUpperLabelPosition);
    popup::addRowLabel(panel_, "MUSIC", kLowerLabelPosition);
    musicToggle_ =
        SH.GetSprite(panel_, kToggleScale, toggles::pictureFor(MUSIC), kUpperTogglePosition);
    soundToggle_ =
        SH.GetSprite(panel_, kToggleScale, toggles::pictureFor(EFFECTFLAG), kLowerTogglePosition);
}

bool SettingsPopup::isOpen() const {
    return panel_ && popup::isLive(*panel_);
}

void SettingsPopup::open() {
    // An open tapped during a close takes over from it (two scale actions would fight).
    backdrop_->stopAllActions();
    panel_->stopAllActions();
    backdrop_->runAction(engine::act::fadeIn(kAnimationSeconds));
    panel_->runAction(popup::growTo(kAnimationSeconds, kOpenScale));
}

void SettingsPopup::close() {
    backdrop_->stopAllActions();
    panel_->stopAllActions();
    backdrop_->runAction(engine::act::fadeOut(kAnimationSeconds));
    panel_->runAction(popup::shrinkAway(kAnimationSeconds));
}

void SettingsPopup::handleTouch(const engine::Touch& touch) {
    const engine::Vec2 p = panel_->convertTouchToNodeSpace(touch);
    if (closeButton_->boundingBox().contains(p)) {
        SH.PlaySimpleEffect(asset_names::kToolTapSound);
        close();
    } else if (musicToggle_->boundingBox().contains(p)) {
        toggles::toggleMusic(musicToggle_);
    } else if (soundToggle_->boundingBox().contains(p)) {
        toggles::toggleEffects(soundToggle_);
    }
}
