// promo_popup.h: the main menu's cross-promotion: a hopping button for the promoted title
// (PROMOVAL, chosen once per run) and a large picture over a backdrop that opens the title's
// store page (PromoUrl[PROMOVAL]); a close button inside the picture dismisses it. Shown
// while the backdrop is fully opaque (255). Where the picture is not on hand when the main
// menu is built (the browser fetches it only when the popup opens), the popup waits for it
// after the tap, the menu locked, and opens once it has arrived; should the player give up
// waiting (the platform's note offers a way back), the menu is unlocked as it was.
#pragma once

#include <string>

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
    /// Each frame: a popup waiting for its picture opens once it is on hand.
    void update();
    bool isShown() const;
    bool isWaiting() const { return waiting_; }
    /// The popup's tap tests while shown (close button, then the picture), each only while
    /// the touch lock is clear.
    void handleTouch(const engine::Touch& touch);

    engine::Sprite* button() const { return button_; }
    engine::Sprite* backdrop() const { return backdrop_; }
    engine::Sprite* picture() const { return picture_; }
    engine::Sprite* closeButton() const { return closeButton_; }

  private:
    void makePicture();
    void grow();
    void hide(float seconds);

    engine::Node* screen_ = nullptr;
    bool* touchLock_ = nullptr;
    engine::Sprite* button_ = nullptr;
    engine::Sprite* backdrop_ = nullptr;
    engine::Sprite* picture_ = nullptr;
    engine::Sprite* closeButton_ = nullptr;
    std::string pictureName_;
    bool waiting_ = false;
};
