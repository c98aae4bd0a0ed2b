// pause_popup.cpp: building, opening, closing and the tap test of the pause popup.
// Depends on: engine (sprite, label, actions), ui/sprite_helper.h, ui/sound_toggles.h,
// app/globals.h, app/design.h, app/asset_names.h.
#include "play/pause_popup.h"

#include <utility>

#include "app/asset_names.h"
#include "app/design.h"
#include "app/globals.h"
#include "engine/action.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "ui/sound_toggles.h"
#include "ui/sprite_helper.h"

namespace {

namespace act = engine::act;

constexpr engine::Vec2 kMenuPosition{220, 50};
constexpr engine::Vec2 kReplayPosition{145, 50};
constexpr engine::Vec2 kResumePosition{70, 50};
constexpr int kLabelFontSize = 25;
constexpr float kToggleScale = 0.9f;
constexpr float kLiveScale = 1.0f;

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

    const auto addSwitchLabel = [this](const char* text, engine::Vec2 at) {
        auto label = engine::Label::createWithTTF(text, asset_names::kFontCooper, kLabelFontSize);
        label->setTextColor(design::kTextRed);
        label->enableBold();
        label->setPosition(at);
        panel_->addChild(std::move(label));
    };
    addSwitchLabel("SOUND", {105, 165});
    addSwitchLabel("MUSIC", {105, 105});
    // The upper switch (beside "SOUND") is the music's, the lower (beside "MUSIC") the sound's.
    soundToggle_ = SH.GetSprite(panel_, kToggleScale, toggles::pictureFor(EFFECTFLAG), {210, 110});
    soundToggle_->setName("soundToggle");
    musicToggle_ = SH.GetSprite(panel_, kToggleScale, toggles::pictureFor(MUSIC), {210, 170});
    musicToggle_->setName("musicToggle");
}

void PausePopup::open() {
    panel_->runAction(act::easeBackOut(act::scaleTo(kAnimationSeconds, kOpenScale)));
}

void PausePopup::close() {
    panel_->runAction(act::easeBackIn(act::scaleTo(kAnimationSeconds, 0)));
}

bool PausePopup::isLive() const {
    return panel_->scale() >= kLiveScale;
}

PausePopup::Hit PausePopup::hitAt(engine::Vec2 location) const {
    const engine::Vec2 p = panel_->convertToNodeSpace(location);
    if (resumeButton_->boundingBox().contains(p)) return Hit::Resume;
    if (replayButton_->boundingBox().contains(p)) return Hit::Replay;
    if (menuButton_->boundingBox().contains(p)) return Hit::Menu;
    if (musicToggle_->boundingBox().contains(p)) return Hit::MusicToggle;
    if (soundToggle_->boundingBox().contains(p)) return Hit::SoundToggle;
    return Hit::Nothing;
}
