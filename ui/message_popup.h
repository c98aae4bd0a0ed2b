// message_popup.h: the message popup every screen builds once: a backdrop, a frame whose tag
// holds the popup state, an OK button with its label, a title and a text. Showing grows the
// frame in; the OK button (routed through the screen's `event`) shrinks it away.
//
// States (the frame's tag): 1 idle, 0 changing (opening or closing), 2 open.
#pragma once

#include <functional>
#include <string>

#include "state/asset_names.h"
#include "engine/widgets.h"  // Button, TouchEventType

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class MessagePopup {
  public:
    static constexpr int kChanging = 0;
    static constexpr int kIdle = 1;
    static constexpr int kOpen = 2;
    /// z-order of the backdrop and the frame on the screen.
    static constexpr int kZOrder = 10;
    /// Seconds of the grow-in, the fade and the shrink-away.
    static constexpr float kShowSeconds = 0.25f;

    struct Style {
        /// Font of the text label ("ARLRDBD.TTF" or "COOPBL.TTF").
        std::string textFont = asset_names::kFontRounded;
        /// Fit the OK label to this width (units); 0 = not fitted.
        int okLabelFitWidth = 0;
        /// Fit the title to this width on every show; 0 = as set.
        int titleFitWidth = 0;
    };

    /// Creates the six nodes on screen. okHandler receives the OK button's touch events
    /// (the screen's `event`).
    void build(engine::Node* screen, const Style& style, engine::Widget::Callback okHandler);

    /// Sets the title and the text, then grows the popup in (state 0, then 2 after 0.25 s).
    /// onOpened runs when it is fully open (e.g. to clear the screen's touch lock).
    void show(const std::string& title, const std::string& text,
              std::function<void()> onOpened = nullptr);

    /// The common OK handling of a screen's `event`: acts when type is Ended, sender is the
    /// OK button and the popup is open; returns true when sender is the OK button (handled or
    /// ignored), false for any other sender.
    bool handleEvent(engine::Node* sender, engine::TouchEventType type);

    /// The popup state (the frame's tag); idle before build.
    int state() const;
    bool isOpen() const { return state() == kOpen; }
    bool isIdle() const { return state() == kIdle; }

    engine::Sprite* backdrop() const { return backdrop_; }
    engine::Sprite* frame() const { return frame_; }
    engine::Button* okButton() const { return okButton_; }
    engine::Label* okLabel() const { return okLabel_; }
    engine::Label* titleLabel() const { return titleLabel_; }
    engine::Label* textLabel() const { return textLabel_; }

  private:
    Style style_;
    engine::Sprite* backdrop_ = nullptr;
    engine::Sprite* frame_ = nullptr;
    engine::Button* okButton_ = nullptr;
    engine::Label* okLabel_ = nullptr;
    engine::Label* titleLabel_ = nullptr;
    engine::Label* textLabel_ = nullptr;
};
