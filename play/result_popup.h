// result_popup.h: the level-complete popup of the play screen and its backdrop: three stars,
// the points earned and four buttons along its bottom edge (free hints, menu, replay, next).
// It waits at scale 0 until the level is complete, then grows in over the play and answers
// taps once it has grown to scale 1.0; what its buttons do is the play screen's.
//
// The free-hint button's opacity holds its state: 255 offered, 253 used up.
#pragma once

#include <array>
#include <cstdint>

#include "engine/geometry.h"
#include "play/grade.h"

namespace engine {
class Label;
class Node;
class ProgressSprite;
class Sprite;
}  // namespace engine

class ResultPopup {
  public:
    static constexpr uint8_t kFreeHintOffered = 255;
    static constexpr uint8_t kFreeHintUsed = 253;
    /// z-order of the backdrop and the popup on the screen.
    static constexpr int kZOrder = 5;
    static constexpr int kStarCount = 3;

    /// What a touch on the popup hits, tested in this order (the free-hint button only while
    /// it is offered).
    enum class Hit { Nothing, FreeHint, Replay, Menu, Next };

    /// The backdrop behind the popup, transparent until the level is complete.
    void buildBackdrop(engine::Node* screen);
    /// The popup at scale 0, with its stars (all empty), points and buttons.
    void build(engine::Node* screen);
    /// Fills the stars of the grade from the left and shows its points.
    void showGrade(const play::Grade& grade);
    /// After 1 s: the backdrop fades in over 0.5 s, then the fanfare ("GameWon.mp3") and the
    /// confetti; the popup grows to 1.2 over 0.75 s with an ease-back-out curve.
    void appear();
    /// The popup has grown to scale 1.0 or more: its buttons answer.
    bool isLive() const;
    /// The first button whose box holds the touch location (screen coordinates).
    Hit hitAt(engine::Vec2 location) const;
    /// The free-hint button is used up and shrinks away; "2 Hints\nEarned" grows in its place.
    void showHintsEarned();

    engine::Sprite* backdrop() const { return backdrop_; }
    engine::Sprite* popup() const { return popup_; }
    engine::Sprite* nextButton() const { return nextButton_; }
    engine::Sprite* replayButton() const { return replayButton_; }
    engine::Sprite* menuButton() const { return menuButton_; }
    engine::Sprite* freeHintButton() const { return freeHintButton_; }

  private:
    engine::Sprite* backdrop_ = nullptr;
    engine::Sprite* popup_ = nullptr;
    std::array<engine::Sprite*, kStarCount> starFrames_{};
    std::array<engine::ProgressSprite*, kStarCount> starFills_{};
    engine::Sprite* pointsBox_ = nullptr;
    engine::Label* pointsLabel_ = nullptr;
    engine::Sprite* nextButton_ = nullptr;
    engine::Sprite* replayButton_ = nullptr;
    engine::Sprite* menuButton_ = nullptr;
    engine::Sprite* freeHintButton_ = nullptr;
};
