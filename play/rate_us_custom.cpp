// rate_us_custom.cpp: the rate prompt: building the panel off-screen, dropping it in after
// 1 s, and the rate and no buttons.
#include "play/rate_us_custom.h"

#include "state/asset_names.h"
#include "state/design.h"
#include "state/globals.h"
#include "state/stored_keys.h"
#include "engine/action.h"
#include "engine/engine.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/store.h"
#include "host/host_activity.h"
#include "ui/screen_skeleton.h"

namespace {

using engine::Vec2;

// The panel's children are placed in their final screen coordinates, so the drop only has to move
// the panel to {0, 0}. Until then each child sits 1500 higher: the heading at y 590 waits at 2090.
constexpr Vec2 kPanelStart{0, 1500};
constexpr float kFrameScale = 1.3f;
constexpr Vec2 kHeadingPosition{512, 590};
constexpr Vec2 kTextPosition{511, 420};
constexpr float kTextFontSize = 30;
constexpr engine::Color4 kTextColour{165, 42, 42, 255};
constexpr Vec2 kRatePosition{400, 250};
constexpr Vec2 kNoPosition{625, 250};
constexpr float kButtonScale = 1.2f;

constexpr float kDropDelay = 1.0f;
constexpr float kDropSeconds = 0.2f;
constexpr float kCloseSeconds = 0.2f;

constexpr const char* kPromptText =
    "If You Enjoy Playing\n Frostlark, \nWould you mind taking a moment to \nrate it? It "
    "won\u2019t take more than a \nminute. Thanks for your support!";

// The backdrop, rate and no buttons all come from here, so they share zoom scale 0.
std::unique_ptr<engine::Button> makeButton(const char* picture) {
    auto button = engine::Button::create(picture);
    button->setZoomScale(0);
    return button;
}

}  // namespace

// Returns null when init() fails, and the half-built prompt is freed with its unique_ptr, so a
// caller has to test the result before adding it to a screen.
std::unique_ptr<RateUsCustom> RateUsCustom::create() {
    auto prompt = std::make_unique<RateUsCustom>();
    if (!prompt->init()) return nullptr;
    return prompt;
}

bool RateUsCustom::init() {
    if (!Layer::init()) return false;

    screen::addListeners(
        this, /*swallowTouches=*/false,
        {[this](engine::Touch& t) { return onTouchBegan(t); },
         [this](engine::Touch& t) { onTouchMoved(t); },
         [this](engine::Touch& t) { onTouchEnded(t); }, [this](int key) { onKeyReleased(key); }});

    // Runs once per prompt: a second call would add another panel and overwrite panel_ and
    // backdrop_, leaving the first panel in the tree with nothing to close it by.
    RatePopupCall();
    return true;
}

// The touch is claimed but nothing is done with it here; the answers come through OnClickButton,
// from the buttons' own listeners.
bool RateUsCustom::onTouchBegan(engine::Touch& /*touch*/) {
    return true;
}
void RateUsCustom::onTouchMoved(engine::Touch& /*touch*/) {}
void RateUsCustom::onTouchEnded(engine::Touch& /*touch*/) {}
void RateUsCustom::onKeyReleased(int /*keyCode*/) {}

void RateUsCustom::RatePopupCall() {
    using namespace engine::act;
    // Holds a plain this, which is sound because both buttons are descendants of the prompt.
    const auto onClick = [this](engine::Node* sender, engine::TouchEventType type) {
        OnClickButton(sender, type);
    };

    auto panel = engine::Layer::create();
    panel->setPosition(kPanelStart);
    panel_ = addChild(std::move(panel), kPromptZOrder);

    // The backdrop is a button without an action: it keeps taps from the screen beneath.
    auto backdrop = makeButton(asset_names::kPopupBackdrop);
    backdrop->setPosition(design::kCentre);
    backdrop->setOpacity(0);
    // As a child of the panel, the backdrop also waits off-screen for the first second and comes
    // down with it.
    backdrop_ = panel_->addChild(std::move(backdrop));

    auto frame = engine::Sprite::create(asset_names::kMessageFrame);
    frame->setPosition(design::kCentre);
    frame->setScale(kFrameScale);
    panel_->addChild(std::move(frame));

    auto heading = engine::Sprite::create("RatePopupLbl.png");
    heading->setPosition(kHeadingPosition);
    panel_->addChild(std::move(heading));

    auto text =
        engine::Label::createWithTTF(kPromptText, asset_names::kFontRounded, kTextFontSize,
                                     engine::Size{}, engine::HAlign::Center, engine::VAlign::Top);
    text->setTextColor(kTextColour);
    text->setPosition(kTextPosition);
    panel_->addChild(std::move(text), 1);

    auto rate = makeButton("RatePopupRateUsBtn.png");
    rate->setPosition(kRatePosition);
    rate->setScale(kButtonScale);
    rate->setTag(kRateTag);
    rate->addTouchEventListener(onClick);
    panel_->addChild(std::move(rate));

    auto no = makeButton("RatePopupNoBtn.png");
    no->setPosition(kNoPosition);
    no->setScale(kButtonScale);
    no->setTag(kNoTag);
    no->addTouchEventListener(onClick);
    panel_->addChild(std::move(no));

    // Hidden for the first second, then the panel drops in and the backdrop darkens at once.
    panel_->runAction(seq(delay(kDropDelay), moveTo(kDropSeconds, {0, 0})));
    // The fade takes 0 s, so at 1.0 s the backdrop jumps to opacity 255 while the panel is only
    // starting its move, which ends at 1.2 s.
    backdrop_->runAction(seq(delay(kDropDelay), fadeTo(0.0f, 255)));
}

void RateUsCustom::OnClickButton(engine::Node* sender, engine::TouchEventType type) {
    // The buttons stay in the tree during the closing shrink, so closing_ is what drops taps that
    // arrive then.
    if (type != engine::TouchEventType::Ended || closing_) return;
    const int tag = sender->tag();
    if (tag == kRateTag) {
        host::showReview();
        engine::Store& store = engine::Engine::current().store();
        // The flag is set whatever the player does in the review flow, since showReview() reports
        // nothing back here. The store keeps it for later launches, and the global brings the
        // running game into step with it.
        store.setBool(keys::kIsRateActive, true);
        ISRATEACTIVE = true;
        store.flush();
        close();
    } else if (tag == kNoTag) {
        close();
    }
}

void RateUsCustom::close() {
    using namespace engine::act;
    // One close per prompt: a second tap while it shrinks would ask for a second review.
    closing_ = true;
    // Removal comes last in the sequence: it takes away the prompt, and with it the panel that is
    // running these actions.
    panel_->runAction(seq(scaleTo(kCloseSeconds, 0.0f), call([this] { removeFromParent(); })));
    // Cleared at once, because the backdrop is a child of the panel and would otherwise be seen
    // shrinking along with it.
    backdrop_->setOpacity(0);
}
