// popup_panel.cpp: the popups' backdrop, grow and shrink actions, the live test and the row
// labels.
#include "ui/popup_panel.h"

#include <utility>

#include "state/asset_names.h"
#include "state/design.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "ui/sprite_helper.h"

namespace popup {

namespace {
// Supplies the parts a popup is put together from and keeps no state between calls. The backdrop
// and row labels are handed to the node passed in, and the caller gets plain pointers to them; the
// two actions do nothing until run on a panel, whose scale isLive then reads.
constexpr float kRowLabelFontSize = 25;
}  // namespace

engine::Sprite* addBackdrop(engine::Node* screen, int z) {
    engine::Sprite* backdrop =
        SH.GetSprite(screen, 1.0f, asset_names::kPopupBackdrop, design::kCentre, z);
    backdrop->setOpacity(0);
    return backdrop;
}

engine::ActionPtr growTo(float seconds, float scale) {
    return engine::act::easeBackOut(engine::act::scaleTo(seconds, scale));
}

engine::ActionPtr shrinkAway(float seconds) {
    return engine::act::easeBackIn(engine::act::scaleTo(seconds, 0.0f));
}

// Ease-back-out overshoots its target, so a panel growing to 1.0 can pass this test before its
// action ends; at 0.99 it fails.
bool isLive(const engine::Node& panel) {
    return panel.scale() >= kLiveScale;
}

engine::Label* addRowLabel(engine::Node* panel, const char* text, engine::Vec2 position) {
    auto label = engine::Label::createWithTTF(text, asset_names::kFontCooper, kRowLabelFontSize);
    label->setTextColor(design::kTextRed);
    label->enableBold();
    label->setPosition(position);
    return panel->addChild(std::move(label));
}

}  // namespace popup
