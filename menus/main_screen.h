// main_screen.h: MainScreen, the main menu: the title over a snowy background, the play
// button (on to the level select while online), settings, rate and share buttons, the hint
// counter, the free-hint button (two hints for a rewarded video) and the cross-promotion.
// The back key asks the host for the reminder and ends the game.
#pragma once

#include <memory>

#include "engine/layer.h"
#include "engine/widgets.h"  // TouchEventType
#include "host/host_poll.h"  // kRewardNone
#include "menus/promo_popup.h"
#include "menus/settings_popup.h"
#include "ui/message_popup.h"

namespace engine {
class Label;
class Sprite;
struct Touch;
}  // namespace engine

class MainScreen : public engine::Layer {
  public:
    /// A new scene holding a new, built main menu.
    static std::unique_ptr<engine::Scene> createScene();

    ~MainScreen() override;
    void update(float dt) override;
    bool init() override;
    bool onTouchBegan(engine::Touch& touch);
    void onTouchMoved(engine::Touch& touch);
    void onTouchEnded(engine::Touch& touch);
    void onKeyReleased(int keyCode);

    /// Builds the settings popup, then the message popup.
    void setsetting();
    /// The handler of the screen's button widgets (the message popup's OK button).
    void event(engine::Node* sender, engine::TouchEventType type);
    /// Clears the busy flag (the main menu does not use it).
    void AllTouchManager();

    // --- state, for inspection ------------------------------------------------------------
    bool touchLock() const { return touchLock_; }
    int rewardMarker() const { return rewardMarker_; }
    const MessagePopup& messagePopup() const { return messagePopup_; }
    const SettingsPopup& settingsPopup() const { return settingsPopup_; }
    const PromoPopup& promoPopup() const { return promoPopup_; }

    engine::Sprite* hintCounter() const { return hintCounter_; }
    engine::Label* hintCountLabel() const { return hintCountLabel_; }
    engine::Sprite* title() const { return title_; }
    engine::Sprite* playButton() const { return playButton_; }
    engine::Sprite* shareButton() const { return shareButton_; }
    engine::Sprite* rateButton() const { return rateButton_; }
    engine::Sprite* settingButton() const { return settingButton_; }
    engine::Sprite* freeHintButton() const { return freeHintButton_; }

  private:
    // Building steps, in the order the screen is built.
    void scaleForAspect();
    void buildBackground();
    void buildHintCounter();
    void buildTitle();
    void buildPlayButton();
    void buildSmallButtons();
    void buildFreeHintButton();

    void startTitlePulse();
    void startPlayPulse();
    void startFreeHintHop();

    void onFreeHintTapped();
    void onPlayTapped();
    void onSettingTapped();
    void onShareTapped();
    void onRateTapped();
    void onTitleTapped();
    /// Two hints: stored at once, two icons fly to the counter, which counts up.
    void grantFreeHints();

    // Screen state.
    bool touchLock_ = false;
    bool busy_ = false;
    int rewardMarker_ = host::kRewardNone;
    int displayedHintCount_ = 0;

    // Content, in the order it is built.
    engine::Sprite* hintCounter_ = nullptr;
    engine::Label* hintCountLabel_ = nullptr;
    engine::Sprite* title_ = nullptr;
    engine::Sprite* playButton_ = nullptr;
    engine::Sprite* shareButton_ = nullptr;
    engine::Sprite* rateButton_ = nullptr;
    engine::Sprite* settingButton_ = nullptr;
    engine::Sprite* freeHintButton_ = nullptr;
    PromoPopup promoPopup_;
    SettingsPopup settingsPopup_;
    MessagePopup messagePopup_;
};
