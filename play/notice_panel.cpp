// notice_panel.cpp: building and showing the slide-in notice.
#include "play/notice_panel.h"

#include <utility>

#include "state/design.h"
#include "engine/action.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "ui/sprite_helper.h"

namespace {

namespace act = engine::act;

// Builds one panel and reuses it for each notice. The build step must come first, since show works
// on the panel and labels it creates; show then runs a single sequence that ends where the panel
// began, at kHidden.
constexpr engine::Vec2 kHidden{512, -550};
constexpr engine::Vec2 kShown{512, 150};
constexpr float kScale = 0.85f;
constexpr float kMoveSeconds = 0.5f;
constexpr float kHoldSeconds = 1.0f;
constexpr int kTextFitWidth = 350;

}  // namespace

void NoticePanel::build(engine::Node* screen) {
    panel_ = SH.GetSprite(screen, kScale, "InfoPop.png", kHidden, kZOrder);
    panel_->setName("noticePanel");
    title_ = SH.GetLabel(panel_, "NO NETWORK", design::kTextRed, {211, 139}, 28,
                         SpriteHelper::kFontCooper);
    text_ = SH.GetLabel(panel_, "Please Connect to the Internet!", design::kTextRed, {211, 65}, 24,
                        SpriteHelper::kFontCooper);
    title_->setName("noticeTitle");
    text_->setName("noticeText");
    SH.SetFontScale(text_, kTextFitWidth, SpriteHelper::kAxisWidth);
}

void NoticePanel::show(const std::string& title, const std::string& text,
                       std::function<void()> onGone) {
    // Without this the old sequence would go on moving the panel against the new one. A notice cut
    // off here never reaches its onGone, and the new one rises from wherever the panel stopped.
    panel_->stopAllActions();
    title_->setString(title);
    text_->setString(text);
    panel_->runAction(act::seq(act::moveTo(kMoveSeconds, kShown), act::delay(kHoldSeconds),
                               act::easeBackIn(act::moveTo(kMoveSeconds, kHidden)),
                               act::call(std::move(onGone))));
}
