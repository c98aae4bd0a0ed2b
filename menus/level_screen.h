// level_screen.h: the level select. Pages of 25 numbered tiles (five columns by five rows)
// with the stars earned in each level, under a header with the title, the hints held and
// the total points. Two page layers of 25 tiles take turns when the page is turned by the
// arrows or by a horizontal swipe; a tile starts the play screen, the back button returns
// to the main menu.
//
// Coordinates: the whole screen is squeezed horizontally about its centre on phone-shaped
// screens; every position here (touch points included) is in the squeezed layer's space.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "state/design.h"
#include "engine/geometry.h"
#include "engine/layer.h"
#include "engine/widgets.h"  // ImageWidget, TouchEventType
#include "ui/message_popup.h"

namespace engine {
class Label;
class Sprite;
class Store;
struct Touch;
}  // namespace engine

class LevelScreen : public engine::Layer {
  public:
    /// Tiles a page holds, and the two page layers' tile ranges (A: 1-25, B: 26-50).
    static constexpr int kTilesPerPage = 25;
    static constexpr int kTileCount = 2 * kTilesPerPage;
    /// Page layer identifiers of `current page layer`.
    static constexpr int kLayerA = 1;
    static constexpr int kLayerB = 2;
    /// `createpage` directions.
    static constexpr int kNextPage = 1;
    static constexpr int kPreviousPage = 2;
    /// Page layer geometry (the layer's x is its left edge, in design units).
    static constexpr float kLayerWidth = 1400;
    static constexpr float kLayerHeight = design::kHeight;
    static constexpr float kRestX = -188;                   // the current page at rest
    static constexpr float kRightX = kRestX + kLayerWidth;  // 1212, waiting right of it
    static constexpr float kLeftX = kRestX - kLayerWidth;   // -1588, waiting left of it
    /// Stars a tile can show.
    static constexpr int kMaxStars = 3;

    /// A new scene holding a new, built level select.
    static std::unique_ptr<engine::Scene> createScene();

    /// The 0-based page holding the first level without stored stars ("STARCOUNT%d" of 0),
    /// or 0 when every level has stars (or there are fewer than 25 levels). Reads the keys in
    /// order from level 1 and stops at the first level without stars.
    static int findStartPageIndex(const engine::Store& store, int totalLevels);
    /// The stored "STARCOUNT%d" of level (0 when never written). No allocation.
    static int storedStars(const engine::Store& store, int level);

    ~LevelScreen() override;

    // --- the framework's operations ------------------------------------------------------
    /// Per frame: the arrows' visibility, then the host poll (reward, connectivity, video).
    void update(float dt) override;
    /// The scene-building step.
    bool init() override;
    bool onTouchBegan(engine::Touch& touch);
    void onTouchMoved(engine::Touch& touch);
    void onTouchEnded(engine::Touch& touch);
    /// The back key has no effect on the level select; no key does anything here.
    void onKeyReleased(int keyCode);

    // --- the screen's members ------------------------------------------------------------
    /// Builds the back button.
    void setsetting();
    /// The handler of the 50 tiles and of the message popup's OK button.
    void event(engine::Node* sender, engine::TouchEventType type);
    /// Clears the busy flag (scheduled once, 0.65 s after an arrow turned the page).
    void AllTouchManager();
    /// Refills the 25 tiles of the layer that is not `currentLayer` with the page after
    /// (direction 1) or before (direction 2) the current page number.
    void createpage(int direction, int currentLayer);
    /// Clears moving and swiping (scheduled once after a page move).
    void MoveEnable();

    // --- read-only views for tests and tools ---------------------------------------------
    int pageNumber() const { return pageNumber_; }
    int lastPage() const;
    int currentPageLayer() const { return currentPageLayer_; }
    int startPageIndex() const { return startPageIndex_; }
    bool isMoving() const { return moving_; }
    bool isSwiping() const { return swiping_; }
    bool isBusy() const { return busy_; }
    bool isTouchLocked() const { return touchLock_; }
    engine::Vec2 swipeStart() const { return swipeStart_; }
    /// Page layer 1 (A) or 2 (B).
    engine::Layer* pageLayer(int which) const {
        return which == kLayerA ? pageLayerA_ : pageLayerB_;
    }
    /// Tile i (1-50), its number label and its filled star s (0-2).
    engine::ImageWidget* tile(int i) const { return tiles_[i].button; }
    engine::Label* tileLabel(int i) const { return tiles_[i].number; }
    engine::Sprite* tileStar(int i, int s) const { return tiles_[i].stars[s]; }
    engine::Sprite* rightArrow() const { return rightArrow_; }
    engine::Sprite* leftArrow() const { return leftArrow_; }
    engine::Sprite* backButton() const { return backButton_; }
    engine::Label* hintLabel() const { return hintLabel_; }
    engine::Label* scoreLabel() const { return scoreLabel_; }
    const MessagePopup& messagePopup() const { return popup_; }

  private:
    /// One level tile: the widget, its number label, three star slots with a filled star each.
    struct LevelTile {
        engine::ImageWidget* button = nullptr;
        engine::Label* number = nullptr;
        std::array<engine::Sprite*, kMaxStars> slots{};
        std::array<engine::Sprite*, kMaxStars> stars{};
    };

    LevelScreen() = default;

    // Building steps, in the order the screen is built.
    void squeezeForAspect();
    void fillTilePositions();
    void buildPageLayers();
    void buildTile(int i, engine::Layer* layer, int position, int level);
    void buildHeader();
    void buildArrows();
    void buildMessagePopup();

    /// Shows the first n filled stars of tile i (n = the level's stored stars, at most 3).
    void showStars(int i, int level);
    /// Tile i's page layer (A for 1-25, B for 26-50).
    engine::Layer* layerOfTile(int i) const;
    engine::Layer* currentLayerNode() const;
    engine::Layer* otherLayerNode() const;
    int otherLayer() const { return currentPageLayer_ == kLayerA ? kLayerB : kLayerA; }
    bool anyPageLayerMoving() const;
    static bool isShown(const engine::Sprite* arrow);
    bool touchOnShownArrow(engine::Vec2 p) const;

    // Touch began, in the order the touch is tested.
    bool tapBackButton(engine::Vec2 p);
    /// A tap on the right arrow (kNextPage) or the left arrow (kPreviousPage): true when the
    /// arrow takes it (its sound, and the page turn unless the page is the last or the first).
    bool tapArrow(engine::Vec2 p, int direction);
    /// Starts the 0.5 s (arrow) slide of both page layers.
    void slidePages(engine::Node* current, float currentTo, engine::Node* other, float seconds);
    /// The end of a swipe that does not turn the page: back to rest (no move when exactly
    /// at rest). Returns false when nothing had to move.
    bool settleBack();

    engine::Sprite* background_ = nullptr;
    engine::Layer* pageLayerA_ = nullptr;
    engine::Layer* pageLayerB_ = nullptr;
    int currentPageLayer_ = 0;
    int startPageIndex_ = 0;
    int pageNumber_ = 0;
    std::array<LevelTile, kTileCount + 1> tiles_{};                // 1-50
    std::array<engine::Vec2, kTilesPerPage + 1> tilePositions_{};  // 1-25

    engine::Sprite* hintBox_ = nullptr;
    engine::Label* hintLabel_ = nullptr;
    engine::Sprite* scoreBox_ = nullptr;
    engine::Label* scoreLabel_ = nullptr;
    engine::Sprite* rightArrow_ = nullptr;
    engine::Sprite* leftArrow_ = nullptr;
    engine::Sprite* backButton_ = nullptr;
    MessagePopup popup_;

    bool touchLock_ = false;
    bool busy_ = false;
    bool moving_ = false;
    bool swiping_ = false;
    engine::Vec2 swipeStart_;
};
