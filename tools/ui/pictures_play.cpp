// Play-screen pictures: the bottom panel (2800 x 184, drawn at half scale so its children's
// positions 645..2155 fit the phone-wide play screen), the object slots, the clock and hint
// frames with their glass overlay, the pause button, the hint ring, the wrong-tap mark, the
// no-hints marker and the notice panel.
#include <cmath>
#include <numbers>

#include "icons.h"
#include "picture_catalog.h"
#include "style.h"

namespace frostlark::uiart {
namespace {
// Turns the play screen's artwork into cairo drawing code: playPictures pairs each output file
// with a pixel size and a draw function, and a caller runs that function on a canvas. Most
// functions layer from the back forwards: soft shadow, gradient fill, outline, then ornaments on
// top. The current path is shared state on the cairo context, so an outline is kept between fill
// and stroke and then dropped with cairo_new_path before the next shape. The clock, glass and hint
// pictures all take their outline from framePath, which keeps them aligned when stacked. Several
// functions use fixed coordinates that must agree with the sizes in the table.
constexpr double kPi = std::numbers::pi;

// The clock and hint frames share one outline: 240 x 150 with a dark display inside.
constexpr double kFrameW = 240, kFrameH = 150, kDisplayInset = 17;

// The body is deliberately taller than the picture: it starts at y 22 and is h + 30 high, so at h
// = 184 it ends at y 236. Its lower rounded corners begin at y 196, below the picture's height,
// which leaves the panel running straight off the bottom edge.
void drawBottomPanel(Canvas& cv, const Fonts&) {
    cairo_t* cr = cv.cr();
    double w = cv.width(), h = cv.height();
    auto body = [&](cairo_t* c) { pathRoundedRect(c, 4, 22, w - 8, h + 30, 40); };
    // The negative y offset throws the shadow upwards, above the panel's top edge; the other
    // pictures here that offset their shadow cast it downwards.
    paintSoftShadow(cr, body, 0, -4, 10, palette::navy.withAlpha(0.4));
    cairo_new_path(cr);
    body(cr);
    fillVertical(cr, 22, h, Colour::hex(0x5fb8ea), Colour::hex(0x1c5c9e));
    strokeKeep(cr, 4, palette::navy);
    cairo_new_path(cr);
    pathRoundedRect(cr, 12, 30, w - 24, h + 30, 34);
    strokeKeep(cr, 3, palette::snow.withAlpha(0.35));
    cairo_new_path(cr);
    drawFlakePattern(cr, 20, 40, w - 40, h - 50, 60, 8, 16, palette::snow.withAlpha(0.1), 77);
    // The recessed tray behind the five slots (slot centres 910..1690, 140 px each).
    auto tray = [&](cairo_t* c) { pathRoundedRect(c, 815, 16, 970, 154, 30); };
    // End slots centred at 910 and 1690 cover x 840 to 1760, so a tray from 815 to 1785 leaves 25
    // px beyond them. The tray is therefore centred on x 1300, not on the picture's middle at
    // 1400. It comes after the flake pattern so that its fill hides the flakes behind the slots.
    cairo_new_path(cr);
    tray(cr);
    fillVertical(cr, 16, 170, Colour::hex(0x123d70), Colour::hex(0x1f5d98));
    strokeKeep(cr, 3, palette::snow.withAlpha(0.5));
    cairo_new_path(cr);
    // The two outer caps stop 10 px short of the tray's edges at 815 and 1785; move them together
    // with the tray.
    drawSnowCap(cv, 30, 805, 26, 16, 11);
    drawSnowCap(cv, 1795, w - 30, 26, 16, 12);
    drawSnowCap(cv, 830, 1770, 18, 10, 13);
    // Holly at both ends (seen on wide screens) and beside the tray.
    drawHolly(cr, 230, 100, 120, -8);
    drawHolly(cr, w - 230, 100, 120, 8);
    drawHolly(cr, 470, 52, 80, 12);
    drawHolly(cr, w - 470, 52, 80, -12);
}

void drawObjectSlot(Canvas& cv, const Fonts&) {
    cairo_t* cr = cv.cr();
    auto card = [](cairo_t* c) { pathRoundedRect(c, 6, 6, 128, 128, 24); };
    paintSoftShadow(cr, card, 0, 3, 6, palette::navy.withAlpha(0.6));
    cairo_new_path(cr);
    card(cr);
    fillVertical(cr, 6, 134, palette::snow, Colour::hex(0xcfe7f8));
    strokeKeep(cr, 4, Colour::hex(0x7cc4ee));
    cairo_new_path(cr);
    pathRoundedRect(cr, 12, 12, 116, 116, 19);
    // The tint is clear at the centre and strengthens outwards, so it shows most in the corners
    // and leaves the middle of the slot bright.
    fillRadial(cr, 70, 70, 80, palette::snow.withAlpha(0.0), Colour::hex(0x9fd0f0, 0.45));
    strokeKeep(cr, 1.5, palette::snow);
    cairo_new_path(cr);
}

// Adds the shared outline, moved inwards by inset on all four sides. The corner radius shrinks by
// only 0.6 per pixel: inset 4 gives 232 x 142 with radius 31.6, inset 17 gives 206 x 116 with
// radius 23.8.
void framePath(cairo_t* c, double inset) {
    pathRoundedRect(c, inset, inset, kFrameW - 2 * inset, kFrameH - 2 * inset, 34 - inset * 0.6);
}

void drawClockFrame(Canvas& cv, const Fonts&) {
    cairo_t* cr = cv.cr();
    paintSoftShadow(
        cr, [](cairo_t* c) { framePath(c, 4); }, 0, 4, 8, palette::navy.withAlpha(0.55));
    cairo_new_path(cr);
    framePath(cr, 4);
    fillVertical(cr, 4, kFrameH - 4, palette::snow, Colour::hex(0x9fd2f2));
    strokeKeep(cr, 3, palette::navy);
    cairo_new_path(cr);
    framePath(cr, kDisplayInset);
    fillVertical(cr, kDisplayInset, kFrameH - kDisplayInset, Colour::hex(0x0d2a55),
                 Colour::hex(0x1d5593));
    strokeKeep(cr, 3, Colour::hex(0x0a1f40));
    cairo_new_path(cr);
    // The clock's colon between "MM" and "SS" (the label leaves three spaces for it).
    for (double dy : {-11.0, 11.0}) {
        // The dots land at y 69 and 91, and x 118.5 is just left of the frame's middle. Both
        // collect in one path for the single fill below.
        pathCircle(cr, kFrameW / 2 - 1.5, 80 + dy, 5);
    }
    colourSet(cr, Colour::hex(0xbfe6ff));
    cairo_fill(cr);
}

// Paints only translucent layers, rims and snow, with no solid base, so whatever lies beneath
// stays visible.
void drawGlassOverlay(Canvas& cv, const Fonts&) {
    cairo_t* cr = cv.cr();
    // Sheen over the upper part of the display.
    cairo_save(cr);
    framePath(cr, kDisplayInset);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, kDisplayInset, kDisplayInset);
    cairo_line_to(cr, kFrameW - kDisplayInset, kDisplayInset);
    cairo_line_to(cr, kFrameW - kDisplayInset, 52);
    // The sheen's lower edge waves from y 52 on the right to y 60 on the left.
    cairo_curve_to(cr, kFrameW * 0.65, 62, kFrameW * 0.35, 46, kDisplayInset, 60);
    cairo_close_path(cr);
    fillVertical(cr, kDisplayInset, 62, palette::snow.withAlpha(0.32),
                 palette::snow.withAlpha(0.04));
    cairo_new_path(cr);
    // The clip must end here: the shine at inset 8 and the snow cap lie outside the display and
    // would be cut away.
    cairo_restore(cr);
    // Inner rim shadow and the frame's own shine.
    framePath(cr, kDisplayInset + 1);
    strokeKeep(cr, 4, Colour::hex(0x000000, 0.25));
    cairo_new_path(cr);
    framePath(cr, 8);
    strokeKeep(cr, 2.5, palette::snow.withAlpha(0.8));
    cairo_new_path(cr);
    drawSnowCap(cv, 26, kFrameW - 26, 7, 10, 21);
}

// Draws the display area, bulb and badge but no outer rim. Both states share the same geometry, so
// the lit and unlit pictures line up exactly; lit changes the colours and adds the glow and rays.
void drawHintFace(Canvas& cv, const Fonts&, bool lit) {
    cairo_t* cr = cv.cr();
    framePath(cr, kDisplayInset);
    fillVertical(cr, kDisplayInset, kFrameH - kDisplayInset,
                 lit ? Colour::hex(0x2b6fb4) : Colour::hex(0x0d2a55),
                 lit ? Colour::hex(0x4fa6e0) : Colour::hex(0x1d5593));
    cairo_new_path(cr);
    double bx = 88, by = 76, bs = 104;
    if (lit) {
        cairo_save(cr);
        // The glow reaches up to y 2 while the display starts at y 17, so it is clipped to keep
        // light off the rim.
        framePath(cr, kDisplayInset);
        cairo_clip(cr);
        cairo_new_path(cr);
        pathCircle(cr, bx, by - 12, 62);
        fillRadial(cr, bx, by - 12, 62, Colour::hex(0xfff6b0, 0.95), Colour::hex(0xffe066, 0.0));
        cairo_new_path(cr);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int i = 0; i < 9; ++i) {
            // Nine rays in steps of pi / 8 run from pi to 2 pi. With y pointing down that is left,
            // over the top (i = 4) and round to the right, so none crosses the bulb's base.
            double a = kPi + i * kPi / 8;
            cairo_move_to(cr, bx + 46 * std::cos(a), by - 12 + 46 * std::sin(a));
            cairo_line_to(cr, bx + 60 * std::cos(a), by - 12 + 60 * std::sin(a));
        }
        cairo_set_line_width(cr, 5);
        colourSet(cr, Colour::hex(0xfff3a0));
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    auto glass = [&](cairo_t* c) { icon::bulb(c, bx, by, bs); };
    fillIcon(cv, glass, lit ? Colour::hex(0xfff07a) : Colour::hex(0xf3dd7a), 0.5);
    cairo_new_path(cr);
    // Base of the bulb in silver over the shared silhouette.
    pathRoundedRect(cr, bx - 16, by + 26, 32, 9, 3);
    pathRoundedRect(cr, bx - 13, by + 37, 26, 8, 3);
    colourSet(cr, Colour::hex(0xb8c4d0));
    cairo_fill(cr);
    pathCircle(cr, bx - 10, by - 28, 8);
    colourSet(cr, palette::snow.withAlpha(0.85));
    cairo_fill(cr);
    // The count badge at (150, 45) from the bottom-left, where the game puts the number.
    double cx = 150, cy = kFrameH - 45;
    // With y counted downwards, 45 from the bottom becomes 105. The badge reaches y 136, past the
    // display's edge at 133, so it has to be drawn outside the clip.
    auto badge = [&](cairo_t* c) { pathCircle(c, cx, cy, 31); };
    paintSoftShadow(cr, badge, 0, 2, 5, Colour::hex(0x000000, 0.5));
    cairo_new_path(cr);
    badge(cr);
    fillVertical(cr, cy - 31, cy + 31, palette::berry.shade(0.15), palette::hollyDark);
    strokeKeep(cr, 3.5, palette::snow);
    cairo_new_path(cr);
}

// Centre and radius are fixed for a 130 px square; the disc sits 1 px high, leaving 4 px above and
// 6 px below.
void drawPauseButton(Canvas& cv, const Fonts&) {
    drawGlossyDisc(cv, 65, 64, 60, palette::iceDeep);
    fillIcon(cv, [](cairo_t* c) { icon::pause(c, 65, 64, 56); });
}

void drawNoHintsMarker(Canvas& cv, const Fonts&) {
    drawGlossyDisc(cv, 32, 31, 28, palette::holly);
    fillIcon(cv, [](cairo_t* c) { icon::cross(c, 32, 31, 30); });
}

void drawHintRing(Canvas& cv, const Fonts&) {
    cairo_t* cr = cv.cr();
    double c = cv.width() / 2.0, r = 92;
    auto ring = [&](cairo_t* m) {
        cairo_new_sub_path(m);
        cairo_arc(m, c, c, r + 8, 0, 2 * kPi);
        cairo_close_path(m);
        cairo_new_sub_path(m);
        // The inner circle runs the opposite way to the outer one, so cairo's default winding rule
        // leaves a hole. Radii 100 and 84 inside a half-width of 116 leave 16 px for the glow.
        cairo_arc_negative(m, c, c, r - 8, 0, -2 * kPi);
        cairo_close_path(m);
    };
    paintSoftShadow(cr, ring, 0, 0, 14, Colour::hex(0xffd84a, 0.9));
    cairo_new_path(cr);
    ring(cr);
    // The gradient spans the whole disc, but only its part from radius 84 to 100 is seen, so the
    // ring shows mostly the amber end.
    fillRadial(cr, c, c, r + 9, Colour::hex(0xffffff), Colour::hex(0xf5b21c));
    cairo_new_path(cr);
    // Bright dashes so that the turning is seen.
    cairo_set_line_width(cr, 7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 12; ++i) {
        // Each dash covers 15 degrees of a 30 degree step, and every third one is plain snow.
        double a0 = i * kPi / 6, a1 = a0 + kPi / 12;
        cairo_new_path(cr);
        cairo_arc(cr, c, c, r, a0, a1);
        colourSet(cr, (i % 3 == 0) ? palette::snow : Colour::hex(0xfff2b0, 0.9));
        cairo_stroke(cr);
    }
    for (int i = 0; i < 3; ++i) {
        // Three sparkles stand 120 degrees apart, the first at the top.
        double a = i * 2 * kPi / 3 - kPi / 2;
        double sx = c + r * std::cos(a), sy = c + r * std::sin(a);
        cairo_new_path(cr);
        pathCircle(cr, sx, sy, 16);
        fillRadial(cr, sx, sy, 16, palette::snow, palette::snow.withAlpha(0));
        cairo_new_path(cr);
        pathStar(cr, sx, sy, 15, 3.5, 4, 0);
        colourSet(cr, palette::snow);
        cairo_fill(cr);
    }
}

void drawWrongMark(Canvas& cv, const Fonts&) {
    cairo_t* cr = cv.cr();
    double c = cv.width() / 2.0;
    auto x = [&](cairo_t* m) { icon::cross(m, c, c, 82); };
    paintSoftShadow(cr, x, 0, 2, 6, Colour::hex(0x000000, 0.55));
    // White outline: the cross drawn larger under itself.
    cairo_new_path(cr);
    icon::cross(cr, c, c, 82);
    cairo_set_line_width(cr, 10);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    colourSet(cr, palette::snow);
    // The 10 px stroke straddles the outline and the red fill then covers its inner half, leaving
    // a 5 px white rim. Filling first would let the white eat into the cross.
    cairo_stroke_preserve(cr);
    fillVertical(cr, c - 40, c + 40, palette::berry.shade(0.2), palette::hollyDark);
    cairo_new_path(cr);
}

void drawNoticePanel(Canvas& cv, const Fonts&) {
    drawPopupFrame(cv, 6, 8, cv.width() - 12, cv.height() - 16, 30, 15, 31);
    cairo_t* cr = cv.cr();
    // A soft band behind the title (title centre at y 139 from the bottom).
    double ty = cv.height() - 139;
    // At height 200 the band is centred on y 61, and a radius of half its 48 px height gives it
    // fully round ends.
    pathRoundedRect(cr, 40, ty - 24, cv.width() - 80, 48, 24);
    colourSet(cr, Colour::hex(0xcde8fa, 0.8));
    cairo_fill(cr);
}

}  // namespace

// Sizes here and coordinates in the draw functions must change together: the four 240 x 150
// entries match kFrameW and kFrameH. Go by the function rather than the file name, since PA_LevelP
// is the glass overlay and PA_ScorePanel the lit hint face. The lambdas supply the lit flag, which
// the recipe's two-argument draw signature has no room for.
std::vector<PictureRecipe> playPictures() {
    return {
        {"PA_BtmPanel.png", 2800, 184, drawBottomPanel},
        {"PA_ObjPanel.png", 140, 140, drawObjectSlot},
        {"PA_TimeP.png", 240, 150, drawClockFrame},
        {"PA_LevelP.png", 240, 150, drawGlassOverlay},
        {"PA_HintPanel.png", 240, 150,
         [](Canvas& cv, const Fonts& f) { drawHintFace(cv, f, false); }},
        {"PA_ScorePanel.png", 240, 150,
         [](Canvas& cv, const Fonts& f) { drawHintFace(cv, f, true); }},
        {"PauseBtn.png", 130, 130, drawPauseButton},
        {"CloseNormal.png", 64, 64, drawNoHintsMarker},
        {"HintCir.png", 232, 232, drawHintRing},
        {"WrongC.png", 100, 100, drawWrongMark},
        {"InfoPop.png", 422, 200, drawNoticePanel},
    };
}

}  // namespace frostlark::uiart
