// rate_us_custom.h: RateUsCustom, the prompt that asks the player to rate the game. The play
// screen adds it to itself (z-order 5000) on the third completion of the day while
// "ISRATEACTIVE" is false. The panel drops in after 1 s; "rate" hands over to the host's
// review flow and stores "ISRATEACTIVE" = true; "no" only closes it.
#pragma once

#include <memory>

#include "engine/layer.h"
#include "engine/widgets.h"  // Button, TouchEventType

namespace engine {
struct Touch;
}  // namespace engine

class RateUsCustom : public engine::Layer {
  public:
    static constexpr int kRateTag = 1;
    static constexpr int kNoTag = 2;
    /// z-order of the panel inside the prompt (and of the prompt on the play screen).
    static constexpr int kPromptZOrder = 5000;

    /// A new, built prompt (its panel off-screen above, the backdrop transparent).
    static std::unique_ptr<RateUsCustom> create();

    bool init() override;
    bool onTouchBegan(engine::Touch& touch);
    void onTouchMoved(engine::Touch& touch);
    void onTouchEnded(engine::Touch& touch);
    void onKeyReleased(int keyCode);

    /// Builds the panel and attaches OnClickButton to both buttons.
    void RatePopupCall();
    /// The two buttons' handler: acts on Ended only, tells them apart by tag.
    void OnClickButton(engine::Node* sender, engine::TouchEventType type);

    engine::Node* panel() const { return panel_; }
    engine::Button* backdrop() const { return backdrop_; }

  private:
    void close();

    engine::Node* panel_ = nullptr;
    engine::Button* backdrop_ = nullptr;
    bool closing_ = false;
};
