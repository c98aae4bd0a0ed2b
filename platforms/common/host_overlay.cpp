// host_overlay.cpp: the rewarded video's state and overlay, and the note.
#include "platforms/common/host_overlay.h"

#include <cmath>
#include <string>

#include "engine/action.h"
#include "engine/bridge.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "host/host_names.h"

namespace platform_common {
namespace {

using engine::Vec2;

constexpr const char* kHostFont = "fonts/arial.ttf";
constexpr engine::Color4 kTextColour{255, 255, 255, 255};

// Video overlay layout, design units (1024 x 768).
constexpr engine::Color4 kDimmerColour{0, 0, 0, 200};
constexpr engine::Color4 kPanelColour{24, 36, 64, 255};
constexpr engine::Color4 kCloseColour{170, 40, 40, 255};
constexpr Vec2 kPanelOrigin{212, 204};
constexpr engine::Size kPanelSize{600, 360};
constexpr Vec2 kCloseOrigin{692, 510};  // inside the panel's top-right corner
constexpr engine::Size kCloseSize{110, 44};
constexpr int kVideoZ = 10;

/// Seconds a note stays on screen, then the seconds of its fade.
constexpr float kNoteSeconds = 2.0f;
constexpr float kNoteFadeSeconds = 0.5f;
constexpr float kNoteFontSize = 26;
constexpr float kNotePadding = 16;  // design units around the text

std::string countdownText(double remaining) {
    // Rounds up, so 4.2 s left reads 5. The video ends as soon as nothing remains, so the text
    // never shows 0.
    return "Reward in " + std::to_string(static_cast<int>(std::ceil(remaining))) + " s";
}

// The parent owns the label; the returned pointer is only for later changes, such as the
// countdown, and is valid as long as the label stays in the tree.
engine::Label* addText(engine::Node* parent, const std::string& text, float size, Vec2 at) {
    auto label = engine::Label::createWithTTF(text, kHostFont, size);
    label->setTextColor(kTextColour);
    label->setPosition(at);
    return parent->addChild(std::move(label));
}

}  // namespace

engine::Node* overlayRoot(engine::Engine& engine) {
    engine::Director& director = engine.director();
    // Created on first use and then shared by the video and the notes, whose z values order them
    // against each other.
    if (director.overlay() == nullptr) director.setOverlay(engine::Node::create());
    return director.overlay();
}

void RewardedVideo::reset(engine::Engine& engine) {
    *this = RewardedVideo{};
    // Must follow the assignment above, which overwrites every member, engine_ included. show()
    // dereferences engine_, so reset() has to come first.
    engine_ = &engine;
}

void RewardedVideo::registerOn(engine::Bridge& bridge) {
    namespace n = host_names;
    bridge.registerMethod(n::kAdClass, n::kAdsInitialize, engine::Bridge::VoidMethod([] {}));
    // The registered functions capture this, so the object must stay at the same address for as
    // long as the bridge can call them.
    bridge.registerMethod(n::kAdClass, n::kIsRewardedLoaded,
                          engine::Bridge::BoolMethod([this] { return ready(); }));
    bridge.registerMethod(n::kAdClass, n::kShowRewardedVideoAd,
                          engine::Bridge::VoidMethod([this] { show(); }));
    bridge.registerMethod(n::kAdClass, n::kIsRewardGrant,
                          engine::Bridge::BoolMethod([this] { return takeReward(); }));
}

bool RewardedVideo::takeReward() {
    // Each true answer uses up one finished video: after two of them the calls return true, true,
    // then false.
    if (unreportedRewards_ == 0) return false;
    --unreportedRewards_;
    return true;
}

void RewardedVideo::end(bool watchedToTheEnd) {
    if (!showing_) return;
    showing_ = false;
    closeRequested_ = false;
    // A finished or closed video is spent either way, and the load time starts again from
    // kVideoLoadSeconds. Only one watched to the end adds a reward.
    loaded_ = false;
    untilLoaded_ = kVideoLoadSeconds;
    if (watchedToTheEnd) ++unreportedRewards_;
    if (overlay_ != nullptr) {
        overlay_->removeFromParent();
        overlay_ = nullptr;
        countdown_ = nullptr;
    }
}

void RewardedVideo::show() {
    if (!loaded_ || showing_) return;
    showing_ = true;
    remaining_ = kVideoSeconds;
    closeRequested_ = false;

    auto dimmer = engine::ColorLayer::create(kDimmerColour);
    // Kept because the tree is built and the listener attached through it before the dimmer's
    // ownership moves to the overlay at the end.
    engine::ColorLayer* root = dimmer.get();

    auto panel = engine::ColorLayer::create(kPanelColour);
    panel->setContentSize(kPanelSize);
    panel->setPosition(kPanelOrigin);
    engine::Node* panelNode = root->addChild(std::move(panel));
    addText(panelNode, "Video", 48, {kPanelSize.width / 2, kPanelSize.height - 110});
    countdown_ = addText(panelNode, countdownText(kVideoSeconds), 32,
                         {kPanelSize.width / 2, kPanelSize.height / 2 - 40});

    auto close = engine::ColorLayer::create(kCloseColour);
    close->setContentSize(kCloseSize);
    // The box is a child of the dimmer, not of the panel, so this is in the dimmer's space. The
    // panel reaches x = 812 and y = 564, the box 802 and 554, which leaves a margin of 10 units.
    close->setPosition(kCloseOrigin);
    engine::Node* closeNode = root->addChild(std::move(close));
    addText(closeNode, "Close", 24, {kCloseSize.width / 2, kCloseSize.height / 2});

    // The dimmer takes every touch while the video shows; a tap on the close box ends it.
    engine::TouchListener swallowAll;
    swallowAll.swallow = true;
    swallowAll.onBegan = [this, closeNode](engine::Touch& t) {
        // Not removed here, inside the dispatch of its own listener: the next update does it.
        if (closeNode->worldBoundingBox().contains(t.location)) closeRequested_ = true;
        return true;
    };
    engine_->events().addTouchListener(root, std::move(swallowAll));

    overlay_ = overlayRoot(*engine_)->addChild(std::move(dimmer), kVideoZ);
}

void RewardedVideo::update(double dt) {
    // Checked before the countdown, so a close tapped just before the last frame still ends
    // without a reward.
    if (showing_ && closeRequested_) {
        end(false);  // closed early: no reward
    } else if (showing_) {
        remaining_ -= dt;
        if (remaining_ <= 0) {
            end(true);
        } else if (countdown_ != nullptr) {
            countdown_->setString(countdownText(remaining_));
        }
    } else if (!loaded_) {
        // Loading advances only while no video is showing, so after a video ends it starts with
        // the next update.
        untilLoaded_ -= dt;
        if (untilLoaded_ <= 0) loaded_ = true;
    }
}

void showNote(engine::Engine& engine, const std::string& text, const NoteStyle& style) {
    using namespace engine::act;
    auto label = engine::Label::createWithTTF(text, kHostFont, kNoteFontSize);
    label->setTextColor(kTextColour);
    const engine::Size textSize = label->contentSize();
    // Padding applies fully on each side but only by half above and below: a text of 200 x 30 gets
    // a box of 232 x 46.
    const engine::Size boxSize{textSize.width + 2 * kNotePadding, textSize.height + kNotePadding};
    auto box = engine::ColorLayer::create(style.colour);
    box->setContentSize(boxSize);
    // The box is placed by its lower-left corner, so half its size is taken off the wanted centre.
    box->setPosition({style.centre.x - boxSize.width / 2, style.centre.y - boxSize.height / 2});
    label->setPosition({boxSize.width / 2, boxSize.height / 2});
    // Opacity does not pass to children: the text and its box fade together.
    label->runAction(seq(delay(kNoteSeconds), fadeOut(kNoteFadeSeconds)));
    // Removing the box after 2.5 s takes its child label with it, so the label needs no removal of
    // its own. Each call adds a separate note and leaves earlier ones to run out.
    box->runAction(seq(delay(kNoteSeconds), fadeOut(kNoteFadeSeconds), removeSelf()));
    box->addChild(std::move(label));
    overlayRoot(engine)->addChild(std::move(box), style.z);
}

}  // namespace platform_common
