// pause_popup.cpp: building, opening, closing and the tap test of the pause popup.
#include "play/pause_popup.h"

#include "state/asset_names.h"
#include "state/design.h"
#include "state/globals.h"
#include "engine/sprite.h"
#include "ui/popup_panel.h"
#include "ui/sound_toggles.h"
#include "ui/sprite_helper.h"

namespace {

// Keeps the pause popup as one panel with its buttons, labels and switches as children, so scaling
// the panel shows or hides them together. The play screen calls build once, then open, and passes
// touches to hitAt only while isLive holds. A hit is only reported here; the caller acts on it and
// calls close on resume.
constexpr engine::Vec2 kMenuPosition{220, 50};
constexpr engine::Vec2 kReplayPosition{145, 50};
constexpr engine::Vec2 kResumePosition{70, 50};
constexpr float kToggleScale = 0.9f;

}  // namespace

void PausePopup::build(engine::Node* screen) {
    panel_ = SH.GetSprite(screen, 0.0f, asset_names::kSettingsPanel, design::kCentre, kZOrder);
    panel_->setName("pausePopup");
    menuButton_ = SH.GetSprite(panel_, 1.0f, "UI_Menu.png", kMenuPosition);
    menuButton_->setName("pauseMenuButton");
    replayButton_ = SH.GetSprite(panel_, 1.0f, "UI_Replay.png", kReplayPosition);
    replayButton_->setName("pauseReplayButton");
    resumeButton_ = SH.GetSprite(panel_, 1.0f, "UI_Resume.png", kResumePosition);
    resumeButton_->setName("pauseResumeButton");

    popup::addRowLabel(panel_, "SOUND", {105, 165});
    popup::addRowLabel(panel_, "MUSIC", {105, 105});
    // The upper switch (beside "SOUND") is the music's, the lower (beside "MUSIC") the sound's.
    soundToggle_ = SH.GetSprite(panel_, kToggleScale, toggles::pictureFor(EFFECTFLAG), {210, 110});
    soundToggle_->setName("soundToggle");
    musicToggle_ = SH.GetSprite(panel_, kToggleScale, toggles::pictureFor(MUSIC), {210, 170});
    musicToggle_->setName("musicToggle");
}

void PausePopup::open() {
    panel_->runAction(popup::growTo(kAnimationSeconds, kOpenScale));
}

void PausePopup::close() {
    panel_->runAction(popup::shrinkAway(kAnimationSeconds));
}

// Follows the panel's scale, not a flag: it turns true during the grow-in, before 1.5 is reached,
// and stays true for the first part of the shrink-away.
bool PausePopup::isLive() const {
    return popup::isLive(*panel_);
}

PausePopup::Hit PausePopup::hitAt(engine::Vec2 location) const {
    // The children's boxes are in the panel's own coordinates, so the touch is converted first;
    // otherwise the test would miss once the panel is moved or scaled.
    return popup::firstHit<Hit>(panel_->convertToNodeSpace(location),
                                {{resumeButton_, Hit::Resume},
                                 {replayButton_, Hit::Replay},
                                 {menuButton_, Hit::Menu},
                                 {musicToggle_, Hit::MusicToggle},
                                 {soundToggle_, Hit::SoundToggle}},
                                Hit::Nothing);
}
