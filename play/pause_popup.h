// pause_popup.h: the play screen's pause popup: a panel with resume, replay and menu buttons
// and the music and sound-effect switches. It grows in over the play when the pause button
// is tapped and answers taps once it has grown to scale 1.0; what its buttons do is the play
// screen's (play_area.cpp).
#pragma once

#include "engine/geometry.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

class PausePopup {
  public:
    /// z-order of the panel on the screen (above the message popup's backdrop, 10).
    static constexpr int kZOrder = 11;
    /// Seconds of the grow-in and the shrink-away; the panel's scale when open.
    static constexpr float kAnimationSeconds = 0.25f;
    static constexpr float kOpenScale = 1.5f;

    /// What a touch on the open popup hits, tested in this order.
    enum class Hit { Nothing, Resume, Replay, Menu, MusicToggle, SoundToggle };

    /// Builds the panel on screen at scale 0: buttons, the two labels, the switches showing
    /// EFFECTFLAG (lower row) and MUSIC (upper row).
    void build(engine::Node* screen);
    /// Grows the panel in to 1.5 with an ease-back-out curve.
    void open();
    /// Shrinks the panel away to 0 with an ease-back-in curve.
    void close();
    /// The panel has grown to scale 1.0 or more: its buttons answer.
    bool isLive() const;
    /// The first button or switch whose box holds the touch location (screen coordinates).
    Hit hitAt(engine::Vec2 location) const;

    engine::Sprite* panel() const { return panel_; }
    engine::Sprite* resumeButton() const { return resumeButton_; }
    engine::Sprite* replayButton() const { return replayButton_; }
    engine::Sprite* menuButton() const { return menuButton_; }
    engine::Sprite* musicToggle() const { return musicToggle_; }
    engine::Sprite* soundToggle() const { return soundToggle_; }

  private:
    engine::Sprite* panel_ = nullptr;
    engine::Sprite* menuButton_ = nullptr;
    engine::Sprite* replayButton_ = nullptr;
    engine::Sprite* resumeButton_ = nullptr;
    engine::Sprite* soundToggle_ = nullptr;
    engine::Sprite* musicToggle_ = nullptr;
};
