// Popup pictures: the dimmer, the message popup and its OK button, the level-complete popup
// with its stars, points box and round buttons, the free-hints button, the pause/settings
// panel with its switches and close button, and the rate prompt's heading and buttons.
// Positions quoted from the bottom edge are
// where the game places children in these pictures' own pixels.
#include <array>
#include <cmath>
#include <string>

#include "icons.h"
#include "picture_catalog.h"
#include "style.h"

namespace frostlark::uiart {
namespace {

// Builds the style for white headings on red shapes. The drop shadow scales with the outline, so
// an outline of 3 drops it 2.4 px and one of 2.5 drops it 2 px.
TextStyle whiteOnRed(double outline) {
    TextStyle s;
    s.fill = palette::snow;
    s.outline = outline;
    s.outlineColour = palette::hollyDark;
    s.shadowDy = outline * 0.8;
    s.shadowColour = Colour::hex(0x000000, 0.3);
    return s;
}

void drawDimmer(Canvas& cv, const Fonts&) {
    cairo_t* cr = cv.cr();
    cairo_rectangle(cr, 0, 0, cv.width(), cv.height());
    double cx = cv.width() / 2.0, cy = cv.height() / 2.0;
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 100, cx, cy, cv.width() * 0.62);
    gradientStop(p, 0, Colour::hex(0x06162e, 0.55));
    gradientStop(p, 1, Colour::hex(0x06162e, 0.72));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // cairo_set_source took its own reference, so this drops the one held here; without it the
    // pattern would leak on each drawing.
    cairo_pattern_destroy(p);
}

// The frame is sized from the canvas, and the two holly sprigs mirror each other: same distance
// from the left and right edges, opposite last argument.
void drawMessageFrame(Canvas& cv, const Fonts&) {
    drawPopupFrame(cv, 6, 10, cv.width() - 12, cv.height() - 18, 38, 18, 41);
    cairo_t* cr = cv.cr();
    drawHolly(cr, 46, 44, 70, -25);
    drawHolly(cr, cv.width() - 46, 44, 70, 25);
}

void drawOkayButton(Canvas& cv, const Fonts&) {
    // The radius is half the pill's height, which makes the ends full half circles. At 170 x 72
    // that is a 162 x 62 pill with radius 31, with 4 px free above and 6 px below.
    drawGlossyPill(cv, 4, 4, cv.width() - 8, cv.height() - 10, (cv.height() - 10) / 2.0,
                   palette::gold);
}

// Paints back to front: frame, ribbon with its heading, then the star bay and the divider.
// Measures from the bottom are turned round as h minus the value, since cairo counts y downwards;
// at 380 px high, 260 from the bottom becomes y 120.
void drawResultPopup(Canvas& cv, const Fonts& fonts) {
    double w = cv.width(), h = cv.height();
    drawPopupFrame(cv, 6, 24, w - 12, h - 32, 40, 18, 51);
    cairo_t* cr = cv.cr();
    // Ribbon with the heading across the top edge.
    auto ribbon = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 70, 8);
        cairo_line_to(c, w - 70, 8);
        cairo_curve_to(c, w - 60, 30, w - 60, 46, w - 70, 70);
        cairo_line_to(c, 70, 70);
        cairo_curve_to(c, 60, 46, 60, 30, 70, 8);
        cairo_close_path(c);
        // Tails.
        cairo_new_sub_path(c);
        cairo_move_to(c, 74, 22);
        cairo_line_to(c, 26, 26);
        cairo_line_to(c, 44, 50);
        cairo_line_to(c, 26, 78);
        cairo_line_to(c, 80, 74);
        cairo_close_path(c);
        cairo_new_sub_path(c);
        cairo_move_to(c, w - 74, 22);
        cairo_line_to(c, w - 26, 26);
        cairo_line_to(c, w - 44, 50);
        cairo_line_to(c, w - 26, 78);
        cairo_line_to(c, w - 80, 74);
        cairo_close_path(c);
    };
    paintSoftShadow(cr, ribbon, 0, 4, 6, palette::navy.withAlpha(0.5));
    // The outline is built afresh for the visible ribbon, so the path is emptied first and nothing
    // left from the shadow step gets painted along with it.
    cairo_new_path(cr);
    ribbon(cr);
    // The gradient runs to 78, where the tails end, not to 70, where the middle band ends, so body
    // and tails take their colour from one common ramp.
    fillVertical(cr, 8, 78, palette::berry.shade(0.15), palette::hollyDark);
    strokeKeep(cr, 2.5, palette::hollyDark.shade(-0.4));
    cairo_new_path(cr);
    fonts.drawCentred(cr, Face::Display, 38, "WELL DONE!", w / 2, 40, whiteOnRed(3));
    // Sockets under the stars (star centres at y 260 from the bottom, 80 px apart).
    double sy = h - 260;
    // Stars 78 px wide, centred 80 px apart about x 250, cover 131 to 369; this bay covers 120 to
    // 380 and so leaves 11 px at either end. Move the star spacing and the bay width together.
    pathRoundedRect(cr, w / 2 - 130, sy - 46, 260, 92, 46);
    colourSet(cr, Colour::hex(0xbfe0f7, 0.7));
    cairo_fill(cr);
    // Divider above the buttons (button centres at y 90 from the bottom).
    pathRoundedRect(cr, 40, h - 146, w - 80, 4, 2);
    colourSet(cr, Colour::hex(0x9fcdef, 0.7));
    cairo_fill(cr);
}

// The big result stars: frame and fill share one outline so that the bar fill lines up.
void starOutline(cairo_t* c, double w, double h) {
    // Both star pictures must also keep the same size, since the centre comes from w and h: 78 x
    // 76 puts it at (39, 41.5). A change of radius belongs here, not in one of the callers.
    pathSoftStar(c, w / 2, h / 2 + 3.5, 36, 16.5, 0.3);
}

void drawStarFrame(Canvas& cv, const Fonts&) {
    cairo_t* cr = cv.cr();
    double w = cv.width(), h = cv.height();
    starOutline(cr, w, h);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 5);
    colourSet(cr, palette::snow);
    // Stroking comes before filling: the fill then hides the inner half of the 5 px line, leaving
    // a 2.5 px white rim. The path is preserved because the fill needs it too.
    cairo_stroke_preserve(cr);
    fillVertical(cr, 0, h, Colour::hex(0x4a6f99), Colour::hex(0x2a4466));
    cairo_new_path(cr);
    pathSoftStar(cr, w / 2, h / 2 + 5, 27, 12.5, 0.3);
    colourSet(cr, Colour::hex(0x1b3150, 0.45));
    cairo_fill(cr);
}

// Repeats the stroke and fill order of drawStarFrame, so the rims coincide, then lays a fading
// white band over the top 48 percent.
void drawStarFill(Canvas& cv, const Fonts&) {
    cairo_t* cr = cv.cr();
    double w = cv.width(), h = cv.height();
    starOutline(cr, w, h);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 5);
    colourSet(cr, palette::snow);
    cairo_stroke_preserve(cr);
    fillVertical(cr, 0, h, Colour::hex(0xffe680), palette::goldDark);
    cairo_new_path(cr);
    // Glossy upper half.
    cairo_save(cr);
    starOutline(cr, w, h);
    // cairo_clip uses up the path, so the plain rectangle that follows is cut to the star's shape.
    // The clip follows the outline itself, which keeps the gloss off the outer half of the rim.
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, w, h * 0.48);
    fillVertical(cr, 0, h * 0.48, palette::snow.withAlpha(0.55), palette::snow.withAlpha(0.1));
    cairo_new_path(cr);
    // Lifts the star clip. The path is not part of what cairo_save stores, so it has to be cleared
    // separately, as the line above does.
    cairo_restore(cr);
}

void drawPointsBox(Canvas& cv, const Fonts&) {
    cairo_t* cr = cv.cr();
    // One lambda serves both shadow and box, which keeps them aligned. At 96 x 54 the box spans y
    // 3 to 49, leaving 5 px below it for the shadow.
    auto box = [&](cairo_t* c) { pathRoundedRect(c, 3, 3, cv.width() - 6, cv.height() - 8, 18); };
    paintSoftShadow(cr, box, 0, 2, 4, palette::navy.withAlpha(0.4));
    cairo_new_path(cr);
    box(cr);
    fillVertical(cr, 3, cv.height() - 5, palette::snow, Colour::hex(0xd6ecfa));
    strokeKeep(cr, 3, Colour::hex(0x4b9ad6));
    cairo_new_path(cr);
}

// Takes every measure from the width, so the picture has to be square. At 72 px, c is 36: a disc
// of radius 32 centred at (36, 35), leaving 3 px above and 5 px below. The symbol must draw on the
// context it is handed, not on the canvas's own.
void drawRoundButton(Canvas& cv, const Colour& base,
                     void (*symbol)(cairo_t*, double, double, double)) {
    double c = cv.width() / 2.0;
    drawGlossyDisc(cv, c, c - 1, c - 4, base);
    fillIcon(cv, [&](cairo_t* m) { symbol(m, c, c - 1, c * 0.9); });
}

void drawFreeHintsButton(Canvas& cv, const Fonts& fonts) {
    cairo_t* cr = cv.cr();
    double w = cv.width(), h = cv.height();
    // The pill starts at y 36 to leave room for the badge. The badge disc reaches from 4 to 64,
    // overlapping the pill by 28 px, so it must be painted after it.
    drawGlossyPill(cv, 4, 36, w - 8, h - 42, 30, palette::holly);
    // Camera badge on the top edge.
    drawGlossyDisc(cv, w / 2, 34, 30, palette::gold);
    fillIcon(
        cv, [&](cairo_t* m) { icon::videoCamera(m, w / 2, 34, 36); }, palette::hollyDark, 0.2);
    cairo_new_path(cr);
    fonts.drawCentred(cr, Face::Display, 30, "FREE", w / 2, 87, whiteOnRed(2.5));
    fonts.drawCentred(cr, Face::Display, 30, "HINTS", w / 2, 120, whiteOnRed(2.5));
}

// The frame and the inner shapes use fixed pixel sizes that suit the 290 x 230 recipe; changing
// the recipe's size alone would not stretch them.
void drawSettingsPanel(Canvas& cv, const Fonts&) {
    drawPopupFrame(cv, 4, 10, 276, 214, 30, 14, 61);
    cairo_t* cr = cv.cr();
    // Faint row guides for the two switches (rows at 170 and 110 from the bottom).
    double h = cv.height();
    for (double y : {170.0, 110.0}) {
        // Half the guide's height, 21, is taken off so that the guide is centred on its row: 170
        // from the bottom gives y 39 to 81, centred on 60, and 110 gives 99 to 141.
        pathRoundedRect(cr, 36, h - y - 21, 216, 42, 21);
        colourSet(cr, Colour::hex(0xc3e2f8, 0.55));
        cairo_fill(cr);
    }
    // The lower third is a snowy sill: the pause popup's three buttons (y 50 from the bottom)
    // stand on it, and in the settings popup, which has none there, it reads as the panel's
    // foot with its own little winter view rather than as an empty field.
    const double top = h - 84, bottom = h - 22;
    pathRoundedRect(cr, 22, top, 240, bottom - top, 22);
    fillVertical(cr, top, bottom, Colour::hex(0x9fd0f0), Colour::hex(0x5fa8dc));
    cairo_new_path(cr);
    cairo_save(cr);
    pathRoundedRect(cr, 22, top, 240, bottom - top, 22);
    // Keeps the scene inside the sill's rounded corners; the hills below are drawn with square
    // bottom corners and would otherwise stick out.
    cairo_clip(cr);
    cairo_new_path(cr);
    // Two snowy hills with pines on them, and a few stars.
    cairo_move_to(cr, 22, bottom - 14);
    cairo_curve_to(cr, 80, bottom - 40, 130, bottom - 30, 170, bottom - 18);
    cairo_curve_to(cr, 200, bottom - 34, 240, bottom - 36, 262, bottom - 26);
    cairo_line_to(cr, 262, bottom);
    cairo_line_to(cr, 22, bottom);
    cairo_close_path(cr);
    fillVertical(cr, bottom - 40, bottom, palette::snow, Colour::hex(0xd6ecfa));
    cairo_new_path(cr);
    for (const auto& t :
         {std::array<double, 3>{48, bottom - 22, 16}, std::array<double, 3>{66, bottom - 27, 22},
          std::array<double, 3>{232, bottom - 30, 20},
          std::array<double, 3>{250, bottom - 27, 14}}) {
        // Each entry holds the middle x, the base y and the height. The half width is 0.42 of the
        // height, so the 22 px pine is about 18.5 px wide.
        cairo_move_to(cr, t[0], t[1] - t[2]);
        cairo_line_to(cr, t[0] + t[2] * 0.42, t[1]);
        cairo_line_to(cr, t[0] - t[2] * 0.42, t[1]);
        cairo_close_path(cr);
        colourSet(cr, Colour::hex(0x2f7d62));
        cairo_fill(cr);
    }
    for (const auto& st :
         {std::array<double, 2>{110, top + 14}, std::array<double, 2>{182, top + 10},
          std::array<double, 2>{148, top + 24}, std::array<double, 2>{206, top + 22}}) {
        pathCircle(cr, st[0], st[1], 1.8);
        colourSet(cr, palette::snow.withAlpha(0.9));
        cairo_fill(cr);
    }
    // The clip has to end here, because the snow strip starts 3 px above the sill and its top
    // would be cut off.
    cairo_restore(cr);
    // Snow along its upper edge.
    pathRoundedRect(cr, 22, top - 3, 240, 9, 4.5);
    colourSet(cr, palette::snow);
    cairo_fill(cr);
}

// Draws both states from the same measures, so swapping the two 96 x 48 pictures moves just the
// knob and label and changes the track colour.
void drawSwitch(Canvas& cv, const Fonts& fonts, bool on) {
    cairo_t* cr = cv.cr();
    double w = cv.width(), h = cv.height();
    Colour track = on ? palette::green : Colour::hex(0x8a9bb0);
    auto pill = [&](cairo_t* c) { pathRoundedRect(c, 3, 3, w - 6, h - 7, (h - 7) / 2); };
    paintSoftShadow(cr, pill, 0, 2, 3, palette::navy.withAlpha(0.45));
    cairo_new_path(cr);
    pill(cr);
    fillVertical(cr, 3, h - 4, track.shade(-0.35), track.shade(0.15));
    strokeKeep(cr, 2.5, track.shade(-0.55));
    cairo_new_path(cr);
    double kr = (h - 7) / 2 - 3;
    // The knob keeps 3 px from the track's end. With a 41 px track its radius is 17.5, giving x
    // 72.5 when on and 23.5 when off; the label takes the free side.
    double kx = on ? w - 3 - kr - 3 : 3 + kr + 3;
    double ky = 3 + (h - 7) / 2;
    drawGlossyDisc(cv, kx, ky, kr, Colour::hex(0xf4f8fc));
    TextStyle t;
    t.fill = palette::snow;
    t.shadowDy = 1.5;
    t.shadowColour = Colour::hex(0x000000, 0.35);
    fonts.drawCentred(cr, Face::Display, 19, on ? "ON" : "OFF", on ? 33 : w - 34, ky, t);
}

// Scales wholly from the width, so one function serves the 52 px and 66 px buttons, with disc
// radii of 23 and 30.
void drawCloseButton(Canvas& cv, const Fonts&) {
    double c = cv.width() / 2.0;
    drawGlossyDisc(cv, c, c - 1, c - 3, palette::holly);
    fillIcon(cv, [&](cairo_t* m) { icon::cross(m, c, c - 1, c * 0.95); });
}

// The band bows upwards, which is why the text and stars sit 6 px above the middle. Several curve
// and tail points are fixed numbers chosen against a height of 100, so a new height needs them
// adjusted.
void drawRateHeading(Canvas& cv, const Fonts& fonts) {
    cairo_t* cr = cv.cr();
    double w = cv.width(), h = cv.height();
    auto ribbon = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 60, 14);
        cairo_curve_to(c, w * 0.35, 4, w * 0.65, 4, w - 60, 14);
        cairo_curve_to(c, w - 50, 40, w - 50, 58, w - 60, h - 14);
        cairo_curve_to(c, w * 0.65, h - 24, w * 0.35, h - 24, 60, h - 14);
        cairo_curve_to(c, 50, 58, 50, 40, 60, 14);
        cairo_close_path(c);
        for (int side = -1; side <= 1; side += 2) {
            // Mirrors one tail for both sides: dir turns the offsets outwards. At 460 px wide the
            // tips land at x 6 and 454.
            double x0 = side < 0 ? 64 : w - 64, dir = side;
            cairo_new_sub_path(c);
            cairo_move_to(c, x0, 30);
            cairo_line_to(c, x0 + dir * 58, 34);
            cairo_line_to(c, x0 + dir * 38, 58);
            cairo_line_to(c, x0 + dir * 58, 86);
            cairo_line_to(c, x0 - dir * 6, h - 12);
            cairo_close_path(c);
        }
    };
    paintSoftShadow(cr, ribbon, 0, 4, 6, palette::navy.withAlpha(0.5));
    cairo_new_path(cr);
    ribbon(cr);
    fillVertical(cr, 4, h, palette::berry.shade(0.15), palette::hollyDark);
    strokeKeep(cr, 2.5, palette::hollyDark.shade(-0.4));
    cairo_new_path(cr);
    double size = 40;
    double adv = fonts.advance(Face::Display, size, "ENJOYING IT?");
    // Shrinks the heading when it is too wide, never enlarges it. At 460 px the limit is 210 px,
    // inside the 234 px between the stars; an advance of 280 would bring size 40 down to 30.
    if (adv > w - 250) size *= (w - 250) / adv;
    fonts.drawCentred(cr, Face::Display, size, "ENJOYING IT?", w / 2, h / 2 - 6, whiteOnRed(3));
    for (double x : {96.0, w - 96.0}) {
        pathSoftStar(cr, x, h / 2 - 6, 17, 7.5, 0.3);
        fillVertical(cr, h / 2 - 24, h / 2 + 12, Colour::hex(0xffe680), palette::goldDark);
        strokeKeep(cr, 2, palette::snow);
        cairo_new_path(cr);
    }
}

// The text is not fitted to the pill, so the caller has to pick a size that suits its length, as
// the longer "NO THANKS" does with 21 against 28.
void drawTextButton(Canvas& cv, const Fonts& fonts, const Colour& base, const std::string& text,
                    double size) {
    double w = cv.width(), h = cv.height();
    drawGlossyPill(cv, 3, 3, w - 6, h - 9, (h - 9) / 2, base);
    TextStyle t;
    t.fill = palette::snow;
    t.outline = 2.5;
    t.outlineColour = base.shade(-0.55);
    t.shadowDy = 2;
    t.shadowColour = Colour::hex(0x000000, 0.3);
    fonts.drawCentred(cv.cr(), Face::Display, size, text, w / 2, (h - 6) / 2 + 1, t);
}

}  // namespace

// Each entry gives file name, width, height and drawing function. The lambdas supply the extra
// arguments that a plain canvas-and-fonts call cannot carry. Check a function for fixed
// coordinates before changing its size here.
std::vector<PictureRecipe> popupPictures() {
    return {
        {"MsgBG.png", 1600, 1000, drawDimmer},
        {"MsgPop.png", 500, 340, drawMessageFrame},
        {"MsgOkay.png", 170, 72, drawOkayButton},
        {"LC_Popup.png", 500, 380, drawResultPopup},
        {"LC_StarB.png", 78, 76, drawStarFrame},
        {"LC_StarF.png", 78, 76, drawStarFill},
        {"LC_Btn1.png", 96, 54, drawPointsBox},
        {"UI_Next.png", 72, 72,
         [](Canvas& cv, const Fonts&) { drawRoundButton(cv, palette::green, icon::next); }},
        {"UI_Replay.png", 72, 72,
         [](Canvas& cv, const Fonts&) {
             drawRoundButton(cv, Colour::hex(0xf39a1e), icon::replay);
         }},
        {"UI_Menu.png", 72, 72,
         [](Canvas& cv, const Fonts&) { drawRoundButton(cv, palette::iceDeep, icon::menu); }},
        {"UI_Resume.png", 72, 72,
         [](Canvas& cv, const Fonts&) { drawRoundButton(cv, palette::green, icon::play); }},
        {"ShopPanBtn8.png", 160, 150, drawFreeHintsButton},
        {"SettingPop.png", 290, 230, drawSettingsPanel},
        {"Pause_On.png", 96, 48, [](Canvas& cv, const Fonts& f) { drawSwitch(cv, f, true); }},
        {"Pause_Off.png", 96, 48, [](Canvas& cv, const Fonts& f) { drawSwitch(cv, f, false); }},
        {"LC_Close.png", 52, 52, drawCloseButton},
        {"P_Close.png", 66, 66, drawCloseButton},
        {"RatePopupLbl.png", 460, 100, drawRateHeading},
        {"RatePopupRateUsBtn.png", 164, 66,
         [](Canvas& cv, const Fonts& f) { drawTextButton(cv, f, palette::green, "RATE US", 28); }},
        {"RatePopupNoBtn.png", 164, 66,
         [](Canvas& cv, const Fonts& f) {
             drawTextButton(cv, f, Colour::hex(0x6f86a3), "NO THANKS", 21);
         }},
    };
}

}  // namespace frostlark::uiart
