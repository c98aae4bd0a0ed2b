// message_popup.cpp: building, showing and closing the message popup.
#include "ui/message_popup.h"

#include <utility>

#include "state/asset_names.h"
#include "state/design.h"
#include "engine/action.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "ui/popup_panel.h"
#include "ui/screen_skeleton.h"
#include "ui/sprite_helper.h"

namespace {

// The positions here are in the frame's own space, because the button, title and text are its
// children and so move and scale with it.
constexpr engine::Vec2 kOkPosition{250, 70};
constexpr engine::Vec2 kTitlePosition{250, 270};
constexpr engine::Vec2 kTextPosition{250, 180};
constexpr engine::Size kTextDimensions{430, 130};
constexpr engine::Color4 kWhite{255, 255, 255, 255};
constexpr float kOkFontSize = 35;
constexpr float kTitleFontSize = 50;
constexpr float kTextFontSize = 35;
constexpr int kTitleOutlineWidth = 4;

}  // namespace

// Must run before show(), which uses the frame, backdrop and labels without null checks.
void MessagePopup::build(engine::Node* screen, const Style& style,
                         engine::Widget::Callback okHandler) {
    style_ = style;

    backdrop_ = popup::addBackdrop(screen, kZOrder);

    frame_ = SH.GetSprite(screen, 0.0f, asset_names::kMessageFrame, design::kCentre, kZOrder);
    frame_->setTag(kIdle);

    auto ok = engine::Button::create("MsgOkay.png");
    ok->setZoomScale(0);
    ok->setPosition(kOkPosition);
    ok->addTouchEventListener(std::move(okHandler));
    // addChild takes over the node and returns a plain pointer, so the members only observe nodes
    // that the tree owns.
    okButton_ = frame_->addChild(std::move(ok));

    auto okLabel = engine::Label::createWithTTF("OKAY", asset_names::kFontCooper, kOkFontSize);
    okLabel->setTextColor(design::kTextRed);
    okLabel->setPosition(SH.GetMid(okButton_));
    okLabel_ = okButton_->addChild(std::move(okLabel));
    // The OK text never changes here, so one fit is enough; the title is fitted again in show().
    if (style_.okLabelFitWidth > 0) {
        SH.SetFontScale(okLabel_, style_.okLabelFitWidth, SpriteHelper::kAxisWidth);
    }

    auto title = engine::Label::createWithTTF("MESSAGE", asset_names::kFontCooper, kTitleFontSize);
    title->setTextColor(design::kTextRed);
    title->enableOutline(kWhite, kTitleOutlineWidth);
    title->setPosition(kTitlePosition);
    titleLabel_ = frame_->addChild(std::move(title));

    auto text = engine::Label::createWithTTF("", style_.textFont, kTextFontSize, kTextDimensions,
                                             engine::HAlign::Center, engine::VAlign::Center);
    text->setTextColor(design::kTextRed);
    text->enableBold();
    text->setPosition(kTextPosition);
    textLabel_ = frame_->addChild(std::move(text));
}

// The frame's tag is the only store of the state, so the action callbacks can change it without
// reaching this object.
int MessagePopup::state() const {
    return frame_ ? frame_->tag() : kIdle;
}

void MessagePopup::show(const std::string& title, const std::string& text,
                        std::function<void()> onOpened) {
    titleLabel_->setString(title);
    textLabel_->setString(text);
    // Fitted after setString, since the scale depends on the width of the new title.
    if (style_.titleFitWidth > 0) {
        SH.SetFontScale(titleLabel_, style_.titleFitWidth, SpriteHelper::kAxisWidth);
    }
    frame_->setTag(kChanging);

    // A show that interrupts a closing popup takes over: the closing steps would otherwise
    // end it idle while it is visible.
    backdrop_->stopAllActions();
    // This also discards a pending open step: if a second show() comes 0.1 s into the first, the
    // first onOpened never runs.
    frame_->stopAllActions();

    backdrop_->runAction(engine::act::fadeIn(kShowSeconds));
    frame_->setScale(0);
    engine::Sprite* frame = frame_;
    frame_->runAction(engine::act::seq(popup::growTo(kShowSeconds, 1.0f),
                                       engine::act::call([frame, onOpened = std::move(onOpened)] {
                                           // Tagged open before onOpened runs, so the callback
                                           // already sees isOpen() as true.
                                           frame->setTag(kOpen);
                                           if (onOpened) onOpened();
                                       })));
}

bool MessagePopup::handleEvent(engine::Node* sender, engine::TouchEventType type) {
    // The null test keeps a null sender from matching the button before build().
    if (okButton_ == nullptr || sender != okButton_) return false;
    // Still returns true, so the caller knows the event was the button's. On a quick double tap
    // the second Ended finds kChanging and does nothing.
    if (type != engine::TouchEventType::Ended || state() != kOpen) return true;

    SH.PlaySimpleEffect(asset_names::kButtonTapSound);
    frame_->setTag(kChanging);
    okButton_->runAction(screen::bounce());

    engine::Sprite* frame = frame_;
    // The backdrop's sequence, not the frame's, ends the close by setting idle; both actions are
    // given the same 0.25 s.
    backdrop_->runAction(engine::act::seq(engine::act::fadeOut(kShowSeconds),
                                          engine::act::call([frame] { frame->setTag(kIdle); })));
    frame_->runAction(popup::shrinkAway(kShowSeconds));
    return true;
}
