// play_area.h: PlayArea, the play screen: one scene picture with its hidden objects inside
// the pan-zoom layer, the bottom panel (pause button, five slots, clock, hint button), and
// the popups a play opens (the notice, the result popup, the message popup, the pause popup).
//
// Small states live in node opacities and are tested by exact value:
//   object sprite   255 listed (findable), 254 unlisted, 253 found
//   hint button     255 no hint active, 254 a hint is active
//   bottom panel    255 wrong taps answered, 254 a wrong-tap pause runs
//   free-hint btn   255 offered, 253 used up (result_popup.h)
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/layer.h"
#include "engine/widgets.h"  // TouchEventType for event()
#include "host/host_poll.h"  // kRewardNone
#include "play/layout_table.h"
#include "play/notice_panel.h"
#include "play/pause_popup.h"
#include "play/result_popup.h"
#include "ui/message_popup.h"

namespace engine {
class Label;
class ProgressSprite;
class ScrollView;
class Sprite;
struct Touch;
}  // namespace engine
class PanZoomLayer;
class RateUsCustom;

class PlayArea : public engine::Layer {
  public:
    // Object states in the object sprites' opacities.
    static constexpr uint8_t kListed = 255;
    static constexpr uint8_t kUnlisted = 254;
    static constexpr uint8_t kFound = 253;
    // Hint button and bottom panel states.
    static constexpr uint8_t kIdle = 255;
    static constexpr uint8_t kHintActive = 254;
    static constexpr uint8_t kWrongTapPause = 254;

    static constexpr int kFindListSize = 10;
    static constexpr int kSlotCount = 5;
    /// Where objects, hit areas and the hint circle wait out of reach.
    static constexpr float kParked = 1000000.0f;

    PlayArea();
    ~PlayArea() override;

    /// A new scene holding a new play screen for the level LEVELNO.
    static std::unique_ptr<engine::Scene> createScene();

    // --- the framework's virtual operations -------------------------------------------------
    void update(float dt) override;
    bool init() override;
    bool onTouchBegan(engine::Touch& touch);
    void onTouchMoved(engine::Touch& touch);
    void onTouchEnded(engine::Touch& touch);
    void onKeyReleased(int keyCode);

    // --- the screen's own members -----------------------------------------------------------
    /// Places the objects and hit areas from the layout table and draws the find list.
    void SetObjPos();
    /// Builds the pause popup.
    void setsetting();
    /// One tick of the play clock.
    void Timer();
    /// The single handler of the screen's button widgets (the message popup's OK button).
    void event(engine::Node* sender, engine::TouchEventType type);
    /// Clears the busy flag.
    void AllTouchManager();

    // --- inspection (tests and benchmarks) ---------------------------------------------------
    int sceneNumber() const { return sceneNo_; }
    int objectCount() const { return play::objectCountOfKind(setKind_); }
    int foundCount() const { return foundCount_; }
    int clockMinutes() const { return clockMinutes_; }
    int clockSeconds() const { return clockSeconds_; }
    const std::array<int, kFindListSize>& findList() const { return findList_; }
    engine::Sprite* objectSprite(int n) const { return objects_[n - 1]; }
    engine::Sprite* hitArea(int n) const { return hitAreas_[n - 1]; }
    PanZoomLayer* panZoomLayer() const { return panZoom_; }
    engine::Sprite* scenePicture() const { return scenePicture_; }
    RateUsCustom* ratePrompt() const { return ratePrompt_; }

  private:
    // Building steps, in the order the screen is built.
    void addInput();
    void chooseScene();
    std::unique_ptr<engine::Sprite> buildScenePicture();
    void fitToAspect();
    void buildViewport();
    void buildPanZoomLayer(std::unique_ptr<engine::Sprite> picture);
    void buildObjects();
    void buildBottomPanel();
    void buildSlots();
    void buildClock();
    void buildHintButton();
    void buildHintCount();
    void buildNoHintsMarker();
    void reloadPoints();
    void buildHintCircle();
    void fillPanel();
    void buildMessagePopup();
    void startClockAtZero();

    // Touches on the running play, in the order of routing.
    void openPausePopup();
    void pausePopupTouch(engine::Vec2 location);
    void useHint();
    void endHint();
    void resultPopupTouch(engine::Vec2 location);
    void freeHintTouch();
    void grantReward();
    void rightTap(int n);
    void wrongTap(engine::Vec2 q);
    void completeLevel();
    void showNotice(const std::string& title, const std::string& text);

    /// The start of a tap on a button that leaves the screen: false (nothing happens) when the
    /// screen is already leaving, else the button's sound and bounce.
    bool pressLeavingButton(engine::Sprite* button, const char* sound);
    /// Leaves for the scene that go() builds after delay seconds (at once for 0); further
    /// leaving taps are dropped from now on.
    void leave(float delay, void (*go)());
    /// Leaves for a new play screen (replay or next) or the level select, through the fade.
    static void goToPlay();
    static void goToLevelSelect();
    void startClock();
    void stopClock();

    // The screen's members, from the scene picture to the no-hints marker, in the order they
    // were first declared, kept rather than grouped by use (the popups' nodes are theirs).
    engine::Sprite* scenePicture_ = nullptr;
    RateUsCustom* ratePrompt_ = nullptr;
    int sceneNo_ = 0;
    int setKind_ = 0;
    bool touchLock_ = false;
    bool busy_ = false;
    engine::Sprite* pauseBtn_ = nullptr;
    PausePopup pause_;
    std::array<engine::Sprite*, play::kMaxObjects> objects_{};
    engine::Sprite* bottomPanel_ = nullptr;
    std::array<engine::Sprite*, kSlotCount> slots_{};
    std::array<engine::Sprite*, kSlotCount> items_{};
    MessagePopup message_;
    PanZoomLayer* panZoom_ = nullptr;
    int rewardMarker_ = host::kRewardNone;
    engine::Sprite* hintBtn_ = nullptr;
    engine::Sprite* hintPicture_ = nullptr;
    engine::Sprite* clockPanel_ = nullptr;
    engine::Label* hintCountLabel_ = nullptr;
    engine::Label* clockLabel_ = nullptr;
    ResultPopup result_;
    NoticePanel notice_;
    std::array<engine::Sprite*, play::kMaxObjects> hitAreas_{};
    engine::ScrollView* viewport_ = nullptr;
    int clockMinutes_ = 0;
    int clockSeconds_ = 0;
    engine::ProgressSprite* hintCircle_ = nullptr;
    int foundCount_ = 0;
    std::array<int, kFindListSize> findList_{};
    int targetCount_ = 0;
    bool moved_ = false;
    bool touchInPlay_ = false;
    engine::Sprite* noHintsMarker_ = nullptr;

    /// A scene change is on its way: further leaving taps are dropped.
    bool leaving_ = false;
};
