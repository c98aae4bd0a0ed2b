// promo_popup.h: the main menu's cross-promotion: a hopping button for the promoted title
// (PROMOVAL, chosen once per run) and a large picture over a backdrop that opens the title's
// store page (PromoUrl[PROMOVAL]); a close button inside the picture dismisses it. Shown
// while the backdrop is fully opaque (255).
#pragma once

namespace engine {
class Node;
class Sprite;
struct Touch;
}  // namespace engine

class PromoPopup {
  public:
    /// z-order of the backdrop and the picture (above the other popups at 10).
    static constexpr int kZOrder = 11;
    static constexpr float kOpenSeconds = 0.35f;
    static constexpr float kStoreCloseSeconds = 0.25f;

    /// Chooses PROMOVAL if not chosen yet, creates the button and the hidden popup on screen
    /// and starts the button's hop. touchLock is the screen's touch lock.
    void build(engine::Node* screen, bool* touchLock);
    /// The button tapped: bounce, sound, lock, backdrop and picture in; unlock at the end.
    void open();
    bool isShown() const;
    /// The popup's tap tests while shown (close button, then the picture), each only while
    /// the touch lock is clear.
    void handleTouch(const engine::Touch& touch);

    engine::Sprite* button() const { return button_; }
    engine::Sprite* backdrop() const { return backdrop_; }
    engine::Sprite* picture() const { return picture_; }
    engine::Sprite* closeButton() const { return closeButton_; }

  private:
    void hide(float seconds);

    engine::Node* screen_ = nullptr;
    bool* touchLock_ = nullptr;
    engine::Sprite* button_ = nullptr;
    engine::Sprite* backdrop_ = nullptr;
    engine::Sprite* picture_ = nullptr;
    engine::Sprite* closeButton_ = nullptr;
};
