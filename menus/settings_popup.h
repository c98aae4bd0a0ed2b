// settings_popup.h: the main menu's settings popup: a panel with the music switch (upper row,
// beside the label "SOUND") and the sound-effect switch (lower row, beside "MUSIC"), and a
// close button. Open while the panel's scale is 1.0 or more; it has no state of its own.
#pragma once

namespace engine {
class Node;
class Sprite;
struct Touch;
}  // namespace engine

class SettingsPopup {
  public:
    /// z-order of the backdrop and the panel on the main menu.
    static constexpr int kZOrder = 10;
    /// The panel's scale when open; it counts as open from popup::kLiveScale.
    static constexpr float kOpenScale = 1.5f;
    static constexpr float kAnimationSeconds = 0.25f;

    /// Creates the popup closed on screen, the switches showing MUSIC and EFFECTFLAG.
    void build(engine::Node* screen);
    /// Fades the backdrop in and grows the panel to 1.5.
    void open();
    bool isOpen() const;
    /// The popup's tap tests (close, music switch, sound switch); elsewhere nothing.
    void handleTouch(const engine::Touch& touch);

    engine::Sprite* backdrop() const { return backdrop_; }
    engine::Sprite* panel() const { return panel_; }
    engine::Sprite* closeButton() const { return closeButton_; }
    engine::Sprite* musicToggle() const { return musicToggle_; }
    engine::Sprite* soundToggle() const { return soundToggle_; }

  private:
    void close();

    engine::Sprite* backdrop_ = nullptr;
    engine::Sprite* panel_ = nullptr;
    engine::Sprite* closeButton_ = nullptr;
    engine::Sprite* musicToggle_ = nullptr;
    engine::Sprite* soundToggle_ = nullptr;
};
