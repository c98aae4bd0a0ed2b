// popup_panel.h: what the game's popups share: the transparent backdrop that dims the screen
// behind them, the panel's grow-in and shrink-away, the scale from which a grown panel
// answers taps, the red bold labels of a panel's rows and the tap test over its buttons.
#pragma once

#include <initializer_list>

#include "engine/action.h"  // ActionPtr
#include "engine/geometry.h"
#include "engine/node.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace popup {

/// A panel that has grown to this scale or more answers taps.
inline constexpr float kLiveScale = 1.0f;

/// The backdrop on screen at the design centre at z, transparent until a popup fades it in.
engine::Sprite* addBackdrop(engine::Node* screen, int z);
/// Grows a panel to scale over seconds with an ease-back-out curve.
engine::ActionPtr growTo(float seconds, float scale);
/// Shrinks a panel away to scale 0 over seconds with an ease-back-in curve.
engine::ActionPtr shrinkAway(float seconds);
/// The panel has grown to kLiveScale or more.
bool isLive(const engine::Node& panel);
/// A row's label on a panel: the text in bold red Cooper at 25 points, centred at position
/// (the panel's units).
engine::Label* addRowLabel(engine::Node* panel, const char* text, engine::Vec2 position);

/// One button of a tap test and what a touch on it means.
template <class Hit>
struct Target {
    const engine::Node* button;
    Hit hit;
};

/// The first target whose box holds p (in the buttons' parent's space), else none.
template <class Hit>
Hit firstHit(engine::Vec2 p, std::initializer_list<Target<Hit>> targets, Hit none) {
    for (const Target<Hit>& t : targets) {
        if (t.button->boundingBox().contains(p)) return t.hit;
    }
    return none;
}

}  // namespace popup
