// Main-menu and level-select pictures: the two snowy backgrounds (made wider than the screen
// so they cover the menu's phone-shaped layer scales), the "Frostlark" title logo with the
// magnifier behind it, the play button, the button bar, the hint counter, the three small
// buttons, the level tile with its small stars, the hint icon and the back/arrow button.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "icons.h"
#include "picture_catalog.h"
#include "rng.h"
#include "style.h"

namespace frostlark::uiart {
namespace {
constexpr double kPi = std::numbers::pi;

// A snowy pine of height h standing with its trunk foot at (x, base).
void drawPine(cairo_t* cr, double x, double base, double h, const Colour& body) {
    // The trunk takes the lowest tenth of h and the tiers share the rest. For h = 100 it is 10
    // high and 8 wide, centred on x.
    double trunkH = h * 0.1;
    cairo_rectangle(cr, x - h * 0.04, base - trunkH, h * 0.08, trunkH);
    colourSet(cr, Colour::hex(0x4a3222));
    cairo_fill(cr);
    const int tiers = 4;
    // Tiers go from the lowest to the highest, so an upper tier paints over the tip of the one
    // below. In the opposite order the lower tips would cover the snow above them.
    for (int i = 0; i < tiers; ++i) {
        // For h = 100 the four lower edges stand 10, 28.45, 46.9 and 65.35 above the foot, and the
        // last tip reaches 103.15, slightly more than h. Multiplying by h - trunkH first keeps the
        // sum in doubles; i / tiers on its own would be an integer division and give 0 for every
        // tier.
        double t0 = base - trunkH - (h - trunkH) * i / tiers * 0.82;
        // Half the tier's width: 42, 34.02, 26.04 and 18.06 for h = 100, so the lowest tier spans
        // 84. The factor must stay above zero, which limits how many tiers the 0.19 step allows.
        double tw = h * 0.42 * (1.0 - i * 0.19);
        double top = t0 - (h - trunkH) * 0.42;
        cairo_new_path(cr);
        cairo_move_to(cr, x, top);
        cairo_curve_to(cr, x + tw * 0.3, top + (t0 - top) * 0.5, x + tw * 0.7, t0 - 4, x + tw, t0);
        // The underside bows upwards between the corners. The snow band repeats this curve as its
        // own lower edge, so change both together or the snow will no longer follow the tier.
        cairo_curve_to(cr, x + tw * 0.4, t0 - h * 0.03, x - tw * 0.4, t0 - h * 0.03, x - tw, t0);
        cairo_curve_to(cr, x - tw * 0.7, t0 - 4, x - tw * 0.3, top + (t0 - top) * 0.5, x, top);
        cairo_close_path(cr);
        fillVertical(cr, top, t0, body.shade(0.12), body.shade(-0.3));
        // Drops the tier's outline; if it stayed in the path, the snow colour would fill the whole
        // tier.
        cairo_new_path(cr);
        // Snow along the tier's lower edge.
        cairo_move_to(cr, x + tw, t0);
        cairo_curve_to(cr, x + tw * 0.4, t0 - h * 0.03, x - tw * 0.4, t0 - h * 0.03, x - tw, t0);
        // The way back runs higher than the way out, which gives the band its thickness: nothing
        // at the corners and about 0.034 * h in the middle.
        cairo_curve_to(cr, x - tw * 0.5, t0 - h * 0.075, x + tw * 0.5, t0 - h * 0.075, x + tw, t0);
        cairo_close_path(cr);
        colourSet(cr, Colour::hex(0xf4faff));
        cairo_fill(cr);
    }
    cairo_new_path(cr);
}

// A rolling band of snow hills from the edge y downwards, filled to the bottom of the picture.
void drawHills(Canvas& cv, double y, double amp, double period, double phase, const Colour& top,
               const Colour& bottom) {
    cairo_t* cr = cv.cr();
    double w = cv.width(), h = cv.height();
    cairo_new_path(cr);
    cairo_move_to(cr, 0, h);
    // Sampling runs one step past w, so the crest reaches the right edge even when the width is
    // not a multiple of 8. The sample at x = 0 sits straight above the starting corner and keeps
    // the left side vertical.
    for (double x = 0; x <= w + 8; x += 8) {
        // Two waves of slightly different length are added, 2 * pi and 5.3 radians per period, so
        // the hills do not repeat evenly. Together they stay within 1.4 * amp of y: with y = 520
        // and amp = 24 the crest lies between 486.4 and 553.6.
        double yy = y + amp * std::sin((x / period) * 2 * kPi + phase) +
                    amp * 0.4 * std::sin((x / period) * 5.3 + phase * 1.7);
        cairo_line_to(cr, x, yy);
    }
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    fillVertical(cr, y - amp, h, top, bottom);
    cairo_new_path(cr);
}

// Scatters count dots over the area from (0, 0) to (w, h). The generator is local, so other
// drawing does not disturb its sequence, but adding or reordering a range call in the loop moves
// the stars that follow.
void drawStars(cairo_t* cr, double w, double h, int count, std::uint64_t seed) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        double x = rng.range(0, w), y = rng.range(0, h);
        double r = rng.range(0.8, 2.4);
        pathCircle(cr, x, y, r);
        colourSet(cr, palette::snow.withAlpha(rng.range(0.35, 0.9)));
        cairo_fill(cr);
    }
}

// x is the middle of the cabin and base its floor line; every measure is multiplied by s, so the
// cabin scales about that point. Parts are painted back to front. At s = 0.8 the walls are 112
// wide and the roof's peak is 120 above base.
void drawCabin(cairo_t* cr, double x, double base, double s) {
    // Walls.
    pathRoundedRect(cr, x - 70 * s, base - 90 * s, 140 * s, 90 * s, 4 * s);
    fillVertical(cr, base - 90 * s, base, Colour::hex(0xa4532c), Colour::hex(0x6b3018));
    cairo_new_path(cr);
    // Windows with warm light.
    for (double dx : {-38.0, 38.0}) {
        pathRoundedRect(cr, x + (dx - 16) * s, base - 62 * s, 32 * s, 28 * s, 4 * s);
        fillRadial(cr, x + dx * s, base - 48 * s, 30 * s, Colour::hex(0xfff2a8),
                   Colour::hex(0xf7a531));
        cairo_new_path(cr);
        // The glazing bars cross at the window's centre, 48 units above base. Both rectangles go
        // into one path and are painted by a single fill.
        cairo_rectangle(cr, x + (dx - 1.5) * s, base - 62 * s, 3 * s, 28 * s);
        cairo_rectangle(cr, x + (dx - 16) * s, base - 49.5 * s, 32 * s, 3 * s);
        colourSet(cr, Colour::hex(0x5a2a14));
        cairo_fill(cr);
    }
    // Door.
    pathRoundedRect(cr, x - 13 * s, base - 52 * s, 26 * s, 52 * s, 8 * s);
    colourSet(cr, Colour::hex(0x4a2212));
    cairo_fill(cr);
    // Snowy roof.
    cairo_new_path(cr);
    // The eaves reach 18 units past the walls on either side and hang below the walls' top edge at
    // 90, so the roof has to follow the walls to hide that edge and its rounded corners.
    cairo_move_to(cr, x - 88 * s, base - 82 * s);
    cairo_line_to(cr, x, base - 150 * s);
    cairo_line_to(cr, x + 88 * s, base - 82 * s);
    cairo_curve_to(cr, x + 80 * s, base - 70 * s, x + 60 * s, base - 78 * s, x + 50 * s,
                   base - 72 * s);
    cairo_curve_to(cr, x + 20 * s, base - 80 * s, x - 20 * s, base - 70 * s, x - 50 * s,
                   base - 76 * s);
    cairo_curve_to(cr, x - 66 * s, base - 70 * s, x - 84 * s, base - 72 * s, x - 88 * s,
                   base - 82 * s);
    cairo_close_path(cr);
    fillVertical(cr, base - 150 * s, base - 70 * s, palette::snow, Colour::hex(0xcfe5f6));
    cairo_new_path(cr);
    // Chimney with its cap of snow.
    cairo_rectangle(cr, x + 34 * s, base - 150 * s, 20 * s, 40 * s);
    colourSet(cr, Colour::hex(0x7a3a20));
    cairo_fill(cr);
    // The cap spans 146 to 158 units above base and overlaps the chimney's top at 150, so no gap
    // shows between them.
    pathRoundedRect(cr, x + 30 * s, base - 158 * s, 28 * s, 12 * s, 6 * s);
    colourSet(cr, palette::snow);
    cairo_fill(cr);
}

// Paints from far to near: sky, stars, aurora, moon, then hills alternating with what stands on
// them. A hill band is filled down to the bottom edge, so it covers whatever was painted earlier
// below its crest; moving a drawHills call changes which trees keep their feet.
void drawMenuBackground(Canvas& cv, const Fonts&) {
    cairo_t* cr = cv.cr();
    double w = cv.width(), h = cv.height();
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h * 0.72);
    gradientStop(sky, 0, Colour::hex(0x0b2a5c));
    gradientStop(sky, 0.55, Colour::hex(0x2f6db3));
    gradientStop(sky, 1, Colour::hex(0xa8d9f4));
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    // The context holds its own reference to the pattern from cairo_set_source, so the creator's
    // reference can be released here.
    cairo_pattern_destroy(sky);
    drawStars(cr, w, h * 0.45, 140, 5);
    // Aurora ribbons.
    for (int i = 0; i < 3; ++i) {
        // Neighbouring ribbons start 38 apart but are 50 tall at both side edges, so they overlap
        // by 12 there and the faint colours add up.
        cairo_new_path(cr);
        double y0 = 120 + i * 38;
        cairo_move_to(cr, 0, y0 + 60);
        cairo_curve_to(cr, w * 0.3, y0 - 70, w * 0.6, y0 + 110, w, y0 - 20);
        cairo_line_to(cr, w, y0 + 30);
        cairo_curve_to(cr, w * 0.6, y0 + 150, w * 0.3, y0 - 20, 0, y0 + 110);
        cairo_close_path(cr);
        colourSet(cr, Colour::hex(i == 1 ? 0x7ff0c9 : 0x6fd8f0, 0.09));
        cairo_fill(cr);
    }
    // Moon.
    pathCircle(cr, 1180, 120, 120);
    // The halo fades to zero alpha at its rim, so no edge shows against the sky. The solid disc
    // follows on top, its gradient centred up and to the left of the disc's own centre.
    fillRadial(cr, 1180, 120, 120, Colour::hex(0xfff8d8, 0.45), Colour::hex(0xfff8d8, 0));
    cairo_new_path(cr);
    pathCircle(cr, 1180, 120, 48);
    fillRadial(cr, 1165, 105, 60, Colour::hex(0xfffdf0), Colour::hex(0xf2e3b0));
    cairo_new_path(cr);
    drawHills(cv, 520, 24, 700, 0.6, Colour::hex(0xd8ecfa), Colour::hex(0xa9cfee));
    Rng rng(9);
    // At most 26 trees appear, because those falling in the gap are dropped and not placed
    // elsewhere. A dropped tree takes one number from the generator and a drawn one three, so
    // changing the gap's bounds also reshuffles the trees after it.
    for (int i = 0; i < 26; ++i) {
        double x = rng.range(0, w);
        if (x > 420 && x < 980) continue;  // keep the middle open for the title
        drawPine(cr, x, 560 + rng.range(-10, 20), rng.range(90, 150), Colour::hex(0x2a6f6a));
    }
    drawHills(cv, 590, 18, 520, 2.2, Colour::hex(0xeef7fd), Colour::hex(0xc5e0f4));
    drawCabin(cr, 990, 606, 0.8);
    drawPine(cr, 150, 660, 250, Colour::hex(0x1f6b4f));
    drawPine(cr, 270, 640, 190, Colour::hex(0x23775a));
    drawPine(cr, 1290, 670, 240, Colour::hex(0x1f6b4f));
    drawHills(cv, 680, 16, 900, 4.0, palette::snow, Colour::hex(0xd3e8f7));
    // Still flakes in the air (the particle snow falls over them).
    Rng flakes(17);
    // These come last and cover the full height, so they also lie in front of the hills, cabin and
    // trees.
    for (int i = 0; i < 120; ++i) {
        double x = flakes.range(0, w), y = flakes.range(0, h);
        pathCircle(cr, x, y, flakes.range(1.5, 4.0));
        colourSet(cr, palette::snow.withAlpha(flakes.range(0.4, 0.85)));
        cairo_fill(cr);
    }
}

// Vertical positions are fractions of the height: at 640 the hill lines lie at 499.2 and 563.2 and
// the trees stand near 550.4. The x positions of the trees are fixed for a width of 1280.
void drawLevelBackground(Canvas& cv, const Fonts&) {
    cairo_t* cr = cv.cr();
    double w = cv.width(), h = cv.height();
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h);
    gradientStop(sky, 0, Colour::hex(0x2a64b0));
    gradientStop(sky, 0.6, Colour::hex(0x6fb6e8));
    gradientStop(sky, 1, Colour::hex(0xc9e8fa));
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    cairo_new_path(cr);
    drawFlakePattern(cr, 0, 0, w, h * 0.8, 40, 10, 26, palette::snow.withAlpha(0.14), 23);
    drawHills(cv, h * 0.78, 14, 640, 1.0, Colour::hex(0xe2f1fb), Colour::hex(0xbcdaf1));
    Rng rng(29);
    // Two trees stand at either side. The widest possible one, 210 high, reaches 88.2 from its
    // trunk, so the stretch from about 238 to 1042 stays clear of branches.
    for (double x : {60.0, 150.0, 1130.0, 1220.0}) {
        drawPine(cr, x, h * 0.86 + rng.range(-6, 6), rng.range(150, 210), Colour::hex(0x2a7a66));
    }
    drawHills(cv, h * 0.88, 10, 900, 3.0, palette::snow, Colour::hex(0xd9ecf8));
}

void drawTitle(Canvas& cv, const Fonts& fonts) {
    cairo_t* cr = cv.cr();
    double w = cv.width();
    const char* text = "Frostlark";
    double size = 170;
    double adv = fonts.advance(Face::Display, size, text);
    size = std::min(size, size * 740.0 / adv);
    adv = fonts.advance(Face::Display, size, text);
    double ascent = 0, descent = 0;
    fonts.lineMetrics(Face::Display, size, ascent, descent);
    cairo_font_face_t* face = fonts.face(Face::Display);
    double x = (w - adv) / 2, baseline = 150;
    auto glyphs = [&](cairo_t* c) {
        cairo_set_font_face(c, face);
        cairo_set_font_size(c, size);
        cairo_move_to(c, x, baseline);
        cairo_text_path(c, text);
    };
    // Ribbon under the word.
    auto ribbon = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 230, 170);
        cairo_curve_to(c, 340, 160, 480, 160, 590, 170);
        cairo_line_to(c, 600, 222);
        cairo_curve_to(c, 480, 212, 340, 212, 220, 222);
        cairo_close_path(c);
    };
    paintSoftShadow(cr, ribbon, 0, 4, 6, palette::navy.withAlpha(0.5));
    cairo_new_path(cr);
    ribbon(cr);
    fillVertical(cr, 160, 222, palette::berry.shade(0.1), palette::hollyDark);
    strokeKeep(cr, 2.5, palette::hollyDark.shade(-0.4));
    cairo_new_path(cr);
    TextStyle sub;
    sub.fill = palette::snow;
    sub.outline = 2;
    sub.outlineColour = palette::hollyDark;
    fonts.drawCentred(cr, Face::Display, 30, "HIDDEN OBJECTS", w / 2 + 1, 193, sub);
    drawHolly(cr, 218, 196, 70, -15);
    drawHolly(cr, 602, 196, 70, 15);
    // The word: soft shadow, thick navy outline, white rim, icy fill, snow on the tops.
    paintSoftShadow(
        cr,
        [&](cairo_t* c) {
            glyphs(c);
            cairo_set_line_width(c, 26);
            cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke_preserve(c);
        },
        0, 7, 10, palette::navy.withAlpha(0.55));
    cairo_new_path(cr);
    glyphs(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 24);
    colourSet(cr, palette::navy);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 10);
    colourSet(cr, palette::snow);
    cairo_stroke_preserve(cr);
    double top = baseline - ascent * 0.8;
    fillVertical(cr, top, baseline, Colour::hex(0x9fe2ff), Colour::hex(0x1f6fc0));
    cairo_new_path(cr);
    cairo_save(cr);
    glyphs(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    // Snow lying on the upper part of the letters: a wavy white band.
    double capTop = baseline - size * 0.8;
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, w, 0);
    for (double xx = w; xx >= 0; xx -= 10) {
        double yy = capTop + size * 0.16 + 7 * std::sin(xx / 23.0) + 4 * std::sin(xx / 7.0);
        cairo_line_to(cr, xx, yy);
    }
    cairo_close_path(cr);
    fillVertical(cr, 0, capTop + size * 0.2, palette::snow, Colour::hex(0xe8f4fc));
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, baseline - size * 0.45, w, size * 0.12);
    colourSet(cr, palette::snow.withAlpha(0.18));
    cairo_fill(cr);
    cairo_restore(cr);
    // Twinkles.
    const double tw[][3] = {{118, 58, 16}, {700, 40, 20}, {640, 132, 11}, {60, 128, 10}};
    for (const auto& t : tw) {
        pathCircle(cr, t[0], t[1], t[2] * 1.3);
        fillRadial(cr, t[0], t[1], t[2] * 1.3, palette::snow.withAlpha(0.8),
                   palette::snow.withAlpha(0));
        cairo_new_path(cr);
        pathStar(cr, t[0], t[1], t[2], t[2] * 0.22, 4, 0);
        colourSet(cr, palette::snow);
        cairo_fill(cr);
    }
}

// The magnifier rides behind the title, its picture's centre 50 units right of and above the
// title's: the lens sits high in a tall picture so that most of it rises clear of the title's
// top edge, the handle reaching down behind the letters.
void drawMagnifier(Canvas& cv, const Fonts&) {
    cairo_t* cr = cv.cr();
    double cx = 110, cy = 80, r = 72;
    // Handle towards the lower right.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, kPi / 4);
    auto handle = [&](cairo_t* c) { pathRoundedRect(c, r + 6, -17, 120, 34, 16); };
    handle(cr);
    fillVertical(cr, -17, 17, Colour::hex(0xc0392b), Colour::hex(0x6e1a12));
    strokeKeep(cr, 3, Colour::hex(0x4a0f0a));
    cairo_new_path(cr);
    pathRoundedRect(cr, r - 4, -21, 26, 42, 8);
    fillVertical(cr, -21, 21, Colour::hex(0xffe58a), palette::goldDark);
    strokeKeep(cr, 2.5, Colour::hex(0x8a5d06));
    cairo_new_path(cr);
    cairo_restore(cr);
    // Lens.
    pathCircle(cr, cx, cy, r - 8);
    fillRadial(cr, cx - 20, cy - 24, r * 1.2, Colour::hex(0xeaf8ff, 0.55),
               Colour::hex(0x7cc6ee, 0.35));
    cairo_new_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy, r - 16, 0, -2 * kPi);
    cairo_close_path(cr);
    fillVertical(cr, cy - r, cy + r, Colour::hex(0xfff1b0), palette::goldDark);
    strokeKeep(cr, 3, Colour::hex(0x8a5d06));
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r - 30, 1.1 * kPi, 1.45 * kPi);
    cairo_set_line_width(cr, 10);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    colourSet(cr, palette::snow.withAlpha(0.8));
    cairo_stroke(cr);
}

void drawPlayButton(Canvas& cv, const Fonts&) {
    double c = cv.width() / 2.0;
    cairo_t* cr = cv.cr();
    pathCircle(cr, c, c, c - 2);
    fillRadial(cr, c, c, c - 2, Colour::hex(0xfff3b0, 0.7), Colour::hex(0xfff3b0, 0.0));
    cairo_new_path(cr);
    // For a width of 180 the disc has radius 78 inside a glow of 88, so 10 of the glow stays
    // visible around it.
    drawGlossyDisc(cv, c, c - 2, c - 12, palette::green);
    fillIcon(cv, [&](cairo_t* m) { icon::play(m, c + 4, c - 2, c * 0.95); });
}

// The main menu's button bar (400 x 96, centred at (510, 145)) holds the settings button at
// x 80, rate at 240 and share at 320 of its pixels: four stations 80 apart, the second one
// (x 160) without a button. That station carries the bar's ornament, a small etched snowflake
// between two studs with a holly sprig on the rim above it, so the bar reads as four stations
// with one of them its emblem. It has no disc or recess of a button's size, which would read
// as a button that is switched off. The level select reuses the bar as its hint and score
// boxes with a label across the middle, so the flake stays pale (an etching in the frosted
// field) and the sprig stays on the rim, clear of the text.
constexpr double kBarOrnamentX = 160;

void drawBarOrnament(Canvas& cv, double cx, double cy) {
    cairo_t* cr = cv.cr();
    const double r = 15;
    // The etched flake: a white cut under a pale blue line, as if carved into the ice.
    drawSnowflake(cr, cx + 0.8, cy + 1.0, r, 3.0, palette::snow.withAlpha(0.9));
    drawSnowflake(cr, cx, cy, r, 2.0, Colour::hex(0x6fa9d6, 0.8));
    pathCircle(cr, cx, cy, 2.6);
    colourSet(cr, Colour::hex(0x6fa9d6, 0.8));
    cairo_fill(cr);
    // A fine etched line from stud to stud through it, where a button would sit on its
    // neighbours' line.
    for (const double side : {-1.0, 1.0}) {
        cairo_move_to(cr, cx + side * (r + 5), cy);
        cairo_line_to(cr, cx + side * (r + 26), cy);
        cairo_set_line_width(cr, 1.4);
        colourSet(cr, Colour::hex(0x9cc9ea, 0.8));
        cairo_stroke(cr);
        pathCircle(cr, cx + side * (r + 30), cy, 2.6);
        fillVertical(cr, cy - 2.6, cy + 2.6, palette::snow, Colour::hex(0x9cc9ea));
        cairo_new_path(cr);
    }
}

void drawButtonBar(Canvas& cv, const Fonts&) {
    double w = cv.width(), h = cv.height();
    cairo_t* cr = cv.cr();
    auto plank = [&](cairo_t* c) { pathRoundedRect(c, 4, 10, w - 8, h - 16, (h - 16) / 2); };
    paintSoftShadow(cr, plank, 0, 3, 4, palette::navy.withAlpha(0.5));
    cairo_new_path(cr);
    plank(cr);
    fillVertical(cr, 10, h - 6, Colour::hex(0x7fcdf4), palette::iceDeep);
    strokeKeep(cr, 3, palette::navy);
    cairo_new_path(cr);
    pathRoundedRect(cr, 14, 20, w - 28, h - 36, (h - 36) / 2);
    fillVertical(cr, 20, h - 16, palette::snow, Colour::hex(0xdcedf9));
    strokeKeep(cr, 2, Colour::hex(0x2b6aa8, 0.6));
    cairo_new_path(cr);
    drawBarOrnament(cv, kBarOrnamentX, h / 2);
    drawSnowCap(cv, 34, w - 34, 12, 11, 91);
    drawHolly(cr, kBarOrnamentX, 15, 40, 0);
}

void drawHintCounter(Canvas& cv, const Fonts&) {
    double w = cv.width(), h = cv.height();
    cairo_t* cr = cv.cr();
    // The top stays clear: on phone shapes the menu stretches the counter upwards and its top
    // ten units fall past the screen's edge.
    const double top = 26;
    auto body = [&](cairo_t* c) { pathRoundedRect(c, 6, top, w - 30, h - top - 8, 28); };
    paintSoftShadow(cr, body, 0, 4, 6, palette::navy.withAlpha(0.5));
    cairo_new_path(cr);
    body(cr);
    fillVertical(cr, top, h - 8, Colour::hex(0x7fcdf4), palette::iceDeep);
    strokeKeep(cr, 3, palette::navy);
    cairo_new_path(cr);
    drawSnowCap(cv, 22, w - 40, top + 2, 9, 93);
    // Bulb.
    const double bulbY = 63;
    fillIcon(
        cv, [&](cairo_t* m) { icon::bulb(m, 54, bulbY, 62); }, Colour::hex(0xfff07a), 0.5);
    cairo_new_path(cr);
    pathRoundedRect(cr, 54 - 10, bulbY + 15.5, 20, 6, 2.5);
    pathRoundedRect(cr, 54 - 8, bulbY + 22.5, 16, 5, 2.5);
    colourSet(cr, Colour::hex(0xb8c4d0));
    cairo_fill(cr);
    // White badge for the count at (112, 25) from the bottom-left, its ring clear of the
    // bottom edge.
    const double bx = 112, by = h - 25, br = 22;
    auto badge = [&](cairo_t* c) { pathCircle(c, bx, by, br); };
    paintSoftShadow(cr, badge, 0, 2, 4, palette::navy.withAlpha(0.5));
    cairo_new_path(cr);
    badge(cr);
    fillVertical(cr, by - br, by + br, palette::snow, Colour::hex(0xdcecf8));
    strokeKeep(cr, 3, palette::holly);
    cairo_new_path(cr);
}

// The symbol is a plain function pointer taking a context, a centre and a size, so an icon
// function with this signature fits but a capturing lambda does not. Centre and radius come from
// the width alone, so the picture must be square.
void drawSmallButton(Canvas& cv, const Colour& base,
                     void (*symbol)(cairo_t*, double, double, double)) {
    double c = cv.width() / 2.0;
    drawGlossyDisc(cv, c, c - 1, c - 4, base);
    fillIcon(cv, [&](cairo_t* m) { symbol(m, c, c - 1, c * 0.92); });
}

void drawLevelTile(Canvas& cv, const Fonts&) {
    double w = cv.width(), h = cv.height();
    cairo_t* cr = cv.cr();
    drawGlossyPill(cv, 4, 4, w - 8, h - 10, 30, Colour::hex(0x2f86d6));
    // Star tray along the top (stars at 98..100 from the bottom).
    double ty = h - 99;
    // For a height of 130 the tray's middle is at y = 31. It is painted after the pill and before
    // the snow, which may therefore lie over it.
    pathRoundedRect(cr, w / 2 - 44, ty - 15, 88, 30, 15);
    colourSet(cr, Colour::hex(0x0e3566, 0.55));
    cairo_fill(cr);
    drawSnowCap(cv, 22, w - 22, 8, 9, 101);
}

// Small tile stars: the filled star sits at (13, 10) in the socket's pixels (from the
// bottom-left); both are drawn around the same star centre.
constexpr double kSocketH = 22, kFillW = 26, kFillH = 25;
// The filled star is larger than its socket, so it covers the socket's outline when laid on top.
constexpr double kFillR = 12.6, kSocketR = 11.4;

// A five-pointed star standing on two points reaches r upwards but only about 0.81 * r downwards,
// so its centre lies about 0.095 * r below the middle of its box. For r = 12.6 that is 1.2.
double starCentreBelowBox(double r) {
    return r * 0.095;
}  // box centre to star centre

// The centre works out as 22 - 10 + 1.2 = 13.2 from the top. kSocketH, kFillW and kFillH repeat
// sizes from the table in menuPictures, so a new size must be entered in both places or the stars
// drift apart.
void drawSmallStarSocket(Canvas& cv, const Fonts&) {
    cairo_t* cr = cv.cr();
    // The fill's star centre in socket pixels (y down).
    double cx = 13, cy = kSocketH - 10 + starCentreBelowBox(kFillR);
    pathSoftStar(cr, cx, cy, kSocketR, kSocketR * 0.46, 0.25);
    fillVertical(cr, cy - kSocketR, cy + kSocketR, Colour::hex(0x0c2c55), Colour::hex(0x1d4f88));
    strokeKeep(cr, 1.5, Colour::hex(0x9fd3f5, 0.9));
    cairo_new_path(cr);
}

void drawSmallStarFill(Canvas& cv, const Fonts&) {
    cairo_t* cr = cv.cr();
    double cx = kFillW / 2, cy = kFillH / 2 + starCentreBelowBox(kFillR);
    pathSoftStar(cr, cx, cy, kFillR, kFillR * 0.46, 0.25);
    fillVertical(cr, cy - kFillR, cy + kFillR, Colour::hex(0xfff0a0), palette::goldDark);
    strokeKeep(cr, 1.2, Colour::hex(0x8a5d06));
    cairo_new_path(cr);
    pathCircle(cr, cx - 2.5, cy - 3, 2);
    colourSet(cr, palette::snow.withAlpha(0.8));
    cairo_fill(cr);
}

// Painted from the glow outwards to the viewer: glow, bulb, silver base, glint. The positions hang
// on c, but the bulb and base have fixed sizes, so a larger picture would not enlarge them.
void drawHintIcon(Canvas& cv, const Fonts&) {
    cairo_t* cr = cv.cr();
    double c = cv.width() / 2.0;
    pathCircle(cr, c, c - 6, c - 2);
    fillRadial(cr, c, c - 6, c - 2, Colour::hex(0xfff6b0, 0.9), Colour::hex(0xffe066, 0.0));
    cairo_new_path(cr);
    fillIcon(
        cv, [&](cairo_t* m) { icon::bulb(m, c, c + 2, 64); }, Colour::hex(0xffe45a), 0.5);
    cairo_new_path(cr);
    pathRoundedRect(cr, c - 10, c + 18, 20, 6, 2.5);
    pathRoundedRect(cr, c - 8, c + 25, 16, 5, 2.5);
    colourSet(cr, Colour::hex(0xb8c4d0));
    cairo_fill(cr);
    pathCircle(cr, c - 6, c - 12, 5);
    colourSet(cr, palette::snow.withAlpha(0.85));
    cairo_fill(cr);
}

}  // namespace

std::vector<PictureRecipe> menuPictures() {
    return {
        {"MS_BG.png", 1400, 800, drawMenuBackground},
        {"LS_BG.png", 1280, 640, drawLevelBackground},
        {"MS_Title.png", 820, 240, drawTitle},
        {"MS_Magnify.png", 280, 360, drawMagnifier},
        {"MS_Play.png", 180, 180, drawPlayButton},
        {"MS_BtnB.png", 400, 96, drawButtonBar},
        {"MS_HintB.png", 150, 110, drawHintCounter},
        {"MS_Setting.png", 76, 76,
         [](Canvas& cv, const Fonts&) { drawSmallButton(cv, palette::iceDeep, icon::gear); }},
        {"MS_Rate.png", 76, 76,
         [](Canvas& cv, const Fonts&) { drawSmallButton(cv, Colour::hex(0xf39a1e), icon::star); }},
        {"MS_Share.png", 76, 76,
         [](Canvas& cv, const Fonts&) { drawSmallButton(cv, palette::green, icon::share); }},
        {"LS_LvlBtn.png", 180, 130, drawLevelTile},
        {"LS_SStar0.png", 26, 22, drawSmallStarSocket},
        {"LS_SStar1.png", 26, 25, drawSmallStarFill},
        {"LS_Hint.png", 72, 72, drawHintIcon},
        {"BackBtn.png", 90, 90,
         [](Canvas& cv, const Fonts&) { drawSmallButton(cv, palette::holly, icon::arrowLeft); }},
    };
}

}  // namespace frostlark::uiart
