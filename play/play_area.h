// play_area.h: PlayArea, the play screen: one scene picture with its hidden objects inside
// the pan-zoom layer, the bottom panel (pause button, five slots, clock, hint button), and
// the popups a play opens (notice panel, result popup, message popup, pause popup).
// Depends on: engine (layer, nodes, input), play/layout_table.h (scenes and the layout
// table), ui/pan_zoom_layer.h, ui/message_popup.h, host/rate_us_custom.h; the behaviour is in
// play_area.cpp (building, finding, clock, hints, result, pause popup).
//
// Small states live in node opacities and are tested by exact value:
//   object sprite   255 listed (findable), 254 unlisted, 253 found
//   hint button     255 no hint active, 254 a hint is active
//   bottom panel    255 wrong taps answered, 254 a wrong-tap pause runs
//   free-hint btn   255 offered, 253 used up
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/layer.h"
#include "engine/widgets.h"  // TouchEventType for event()
#include "play/layout_table.h"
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
    static constexpr uint8_t kFreeHintOffered = 255;
    static constexpr uint8_t kFreeHintUsed = 253;

    static constexpr int kFindListSize = 10;
    static constexpr int kSlotCount = 5;
    /// Where objects, hit areas and the hint circle wait out of reach.
    static constexpr float kParked = 1000000.0f;

    PlayArea();
    ~PlayArea() override;

    /// A new scene holding a new play screen for the level LEVELNO.
    static std::unique_ptr<engine::Scene> createScene();
    /// Leaves for a new play screen for the level LEVELNO (from the level select, a replay or
    /// the next level) through the fade, once the level's scene files are on hand.
    static void GoToPlay();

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

    // --- inspection (tests and the runner's dumps) ------------------------------------------
    int sceneNumber() const { return sceneNo_; }
    int setKind() const { return setKind_; }
    int objectCount() const { return play::ObjectCountOfKind(setKind_); }
    const std::array<int, kFindListSize>& findList() const { return findList_; }
    int foundCount() const { return foundCount_; }
    int clockMinutes() const { return clockMinutes_; }
    int clockSeconds() const { return clockSeconds_; }
    bool touchLocked() const { return touchLock_; }
    bool busy() const { return busy_; }
    engine::Sprite* objectSprite(int n) const { return objects_[n - 1]; }
    engine::Sprite* hitArea(int n) const { return hitAreas_[n - 1]; }
    engine::Sprite* scenePicture() const { return scenePicture_; }
    PanZoomLayer* panZoomLayer() const { return panZoom_; }
    RateUsCustom* ratePrompt() const { return ratePrompt_; }

    /// Shows the slide-in notice with a title and a text (2 s, no tap needed).
    void ShowNotice(const std::string& title, const std::string& text);

  private:
    // Touch handling in the order of routing.
    void OpenPausePopup();
    void PausePopupTouch(engine::Vec2 location);
    void UseHint();
    void EndHint();
    void ResultPopupTouch(engine::Vec2 location);
    void FreeHintTouch();
    void GrantReward();
    void RightTap(int n);
    void WrongTap(engine::Vec2 q);
    void CompleteLevel();
    /// Leaves for the level select through the fade.
    static void GoToLevelSelect();
    void StartClock();
    void StopClock();

    // Members, in the order of the screen's design.
    engine::Sprite* scenePicture_ = nullptr;
    RateUsCustom* ratePrompt_ = nullptr;
    int sceneNo_ = 0;
    int setKind_ = 0;
    bool touchLock_ = false;
    bool busy_ = false;
    engine::Sprite* pauseBtn_ = nullptr;
    engine::Sprite* pausePopup_ = nullptr;
    engine::Sprite* pauseReplayBtn_ = nullptr;
    engine::Sprite* pauseResumeBtn_ = nullptr;
    engine::Sprite* pauseMenuBtn_ = nullptr;
    std::array<engine::Sprite*, play::kMaxObjects> objects_{};
    engine::Sprite* bottomPanel_ = nullptr;
    std::array<engine::Sprite*, kSlotCount> slots_{};
    std::array<engine::Sprite*, kSlotCount> items_{};
    engine::Sprite* musicToggle_ = nullptr;
    engine::Sprite* soundToggle_ = nullptr;
    MessagePopup message_;
    PanZoomLayer* panZoom_ = nullptr;
    int rewardPending_ = 0;
    engine::Sprite* hintBtn_ = nullptr;
    engine::Sprite* hintPicture_ = nullptr;
    engine::Sprite* clockPanel_ = nullptr;
    engine::Label* hintCountLabel_ = nullptr;
    engine::Label* clockLabel_ = nullptr;
    engine::Sprite* resultBackdrop_ = nullptr;
    engine::Sprite* resultPopup_ = nullptr;
    std::array<engine::Sprite*, 3> starFrames_{};
    engine::Sprite* nextBtn_ = nullptr;
    engine::Sprite* replayBtn_ = nullptr;
    engine::Sprite* pointsBox_ = nullptr;
    engine::Sprite* menuBtn_ = nullptr;
    std::array<engine::ProgressSprite*, 3> starFills_{};
    engine::Sprite* freeHintBtn_ = nullptr;
    engine::Label* pointsTitle_ = nullptr;
    engine::Label* pointsLabel_ = nullptr;
    engine::Sprite* noticePanel_ = nullptr;
    engine::Label* noticeTitle_ = nullptr;
    engine::Label* noticeText_ = nullptr;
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
    play::LayoutTable layout_;
};
