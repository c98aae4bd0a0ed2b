// Shadow margins, one row a padded picture with the layout facts behind it.
#include "shadow_margins.h"

#include <map>

namespace frostlark::uiart {

Padding shadowMargin(const std::string& name) {
    static const std::map<std::string, Padding> margins = {
        // Level tile: centred, drawn at 0.8 on a grid 165 units wide, so up to 206 pixels
        // wide before tap boxes meet: 180 + 2 x 13 = 206. Its number and stars sit
        // at fixed heights from its bottom edge (centred across it), so no margin above or
        // below.
        {"LS_LvlBtn.png", Padding::sides(13, 0)},
        // Free-hint button: centred across (anchor 0.5 on the menu and the result popup), but
        // anchored at 0.2 of its height on the menu and at 0.5 on the popup, so no height can
        // be added that keeps both. On the popup (0.6, 100 units from the menu button's centre
        // of a 72-pixel button) it may grow to 2 x (100 - 36) / 0.6 = 213 pixels wide.
        {"ShopPanBtn8.png", Padding::sides(16, 0)},
        // Hint icon: centred, a child of the level select's hint box and the icon that flies to
        // the menu's counter, never tapped; its bulb reaches the bottom row and its glow the top
        // one without a margin.
        {"LS_Hint.png", Padding::all(6)},
        // Small tile star: centred on its socket, never tapped; its tips touch the edges.
        {"LS_SStar1.png", Padding::all(2)},
        // Round buttons standing alone, centred, with no children: the level select's arrows
        // and back button (x 55 and 970, mirrored about their centre), the close buttons of the
        // settings popup and the promotion poster (at their corners) and the no-hints mark on
        // the hint button (not tapped itself).
        {"BackBtn.png", Padding::all(8)},
        {"LC_Close.png", Padding::all(8)},
        {"P_Close.png", Padding::all(8)},
        {"CloseNormal.png", Padding::all(8)},
        // The message popup's OK button, alone under the text; its label sits at its centre.
        {"MsgOkay.png", Padding::all(16)},
        // The rate popup's two buttons, drawn at 1.2 with centres 225 units apart: up to
        // 225 / 1.2 = 187 pixels wide each before their tap boxes meet.
        {"RatePopupRateUsBtn.png", Padding::all(11)},
        {"RatePopupNoBtn.png", Padding::all(11)},
        // Promotion buttons: anchored at the middle of their bottom edge, alone in the menu's
        // lower-left corner; room on both sides and above, none below.
        {"P1_Btn.png", {18, 18, 18, 0}},
        {"P2_Btn.png", {18, 18, 18, 0}},
        {"P3_Btn.png", {18, 18, 18, 0}},
        {"P4_Btn.png", {18, 18, 18, 0}},
    };
    auto it = margins.find(name);
    return it == margins.end() ? Padding{} : it->second;
}

}  // namespace frostlark::uiart
