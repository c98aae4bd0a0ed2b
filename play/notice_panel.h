// notice_panel.h: the play screen's slide-in notice: a panel with a title and a text that
// moves up from below the screen, stays a second and goes back down by itself (2 s in all, no
// tap needed). Used for the refusals on the result popup (no network, no video).
#pragma once

#include <functional>
#include <string>

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

class NoticePanel {
  public:
    /// z-order of the panel on the screen.
    static constexpr int kZOrder = 5;

    /// Builds the panel below the screen's bottom edge, with the texts of a network notice.
    void build(engine::Node* screen);
    /// Cuts off a notice still moving, sets the title and then the text (not fitted again),
    /// and runs the notice: up in 0.5 s, 1.0 s still, down in 0.5 s; then onGone.
    void show(const std::string& title, const std::string& text, std::function<void()> onGone);

    engine::Sprite* panel() const { return panel_; }
    engine::Label* title() const { return title_; }
    engine::Label* text() const { return text_; }

  private:
    engine::Sprite* panel_ = nullptr;
    engine::Label* title_ = nullptr;
    engine::Label* text_ = nullptr;
};
