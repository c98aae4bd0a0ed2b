// Cross-promotion pictures for four other winter titles of ours: a 130 x 130 button each and
// two posters, "P%d_Size1.png" (980 x 490, phone-shaped screens; close button at (940, 444)
// from the bottom-left) and "P%d_Size2.png" (880 x 640, 4:3 screens; close at (840, 594)).
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "picture_catalog.h"
#include "rng.h"
#include "style.h"

namespace frostlark::uiart {
namespace {
constexpr double kPi = std::numbers::pi;

struct Title {
    std::string line1, line2, tagline;
    Colour top, bottom, accent;
    // Selects both the drawing in drawMotif and the extent in motifExtent, so a new number needs
    // an entry in each.
    int motif;  // 1 penguin, 2 snowman, 3 gingerbread house, 4 sleigh
};

// n runs from 1 to 4 and is not checked. The table is static, so the returned reference stays
// valid after the call.
const Title& title(int n) {
    static const Title titles[4] = {
        {"PENGUIN", "SLIDE", "Slide, jump and splash!", Colour::hex(0x58c3f0),
         Colour::hex(0x1a5fae), Colour::hex(0xf7a21b), 1},
        {"SNOWMAN", "MATCH", "Match the frosty gems!", Colour::hex(0x4fd1b5), Colour::hex(0x146b6a),
         Colour::hex(0xe8323c), 2},
        {"GINGERBREAD", "BAKERY", "Bake the sweetest town!", Colour::hex(0xf5a3c0),
         Colour::hex(0xa3284d), Colour::hex(0xf7c63d), 3},
        {"SLEIGH", "DASH", "Race the gifts home!", Colour::hex(0x7b6ad8), Colour::hex(0x2a1d6e),
         Colour::hex(0xf7c63d), 4},
    };
    return titles[n - 1];
}

// Adds an ellipse to the path by scaling a unit circle. The scale is undone before anything is
// painted, so a later stroke keeps an even width. Neither radius may be zero, as cairo rejects a
// scale that cannot be inverted. The new sub-path avoids a joining line, which lets callers
// collect several ellipses for one fill.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// cairo_fill empties the path, so the next shape can start at once; after fillVertical and
// fillRadial the callers clear it themselves.
void fillSolid(cairo_t* cr, const Colour& c) {
    colourSet(cr, c);
    cairo_fill(cr);
}

// Motifs are centred on (cx, cy) and about s pixels tall.
void drawPenguin(cairo_t* cr, double cx, double cy, double s) {
    // Coordinates are in hundredths of s. The parts overlap and depend on the painting order:
    // feet, body, flippers, belly, head, face, then the scarf over the neck. The head's top at -54
    // and the feet's bottom at 52 are the values motifExtent holds.
    double u = s / 100.0;
    ellipse(cr, cx - 22 * u, cy + 46 * u, 14 * u, 6 * u);
    ellipse(cr, cx + 22 * u, cy + 46 * u, 14 * u, 6 * u);
    fillSolid(cr, Colour::hex(0xf39a1e));
    ellipse(cr, cx, cy + 5 * u, 36 * u, 44 * u);
    fillVertical(cr, cy - 40 * u, cy + 50 * u, Colour::hex(0x2b3950), Colour::hex(0x121a28));
    cairo_new_path(cr);
    ellipse(cr, cx - 36 * u, cy + 8 * u, 9 * u, 26 * u);
    ellipse(cr, cx + 36 * u, cy + 8 * u, 9 * u, 26 * u);
    fillSolid(cr, Colour::hex(0x1b2536));
    ellipse(cr, cx, cy + 14 * u, 25 * u, 32 * u);
    fillSolid(cr, palette::snow);
    ellipse(cr, cx, cy - 30 * u, 27 * u, 24 * u);
    fillSolid(cr, Colour::hex(0x243247));
    ellipse(cr, cx, cy - 24 * u, 18 * u, 14 * u);
    fillSolid(cr, Colour::hex(0xf4f8fc));
    ellipse(cr, cx - 9 * u, cy - 30 * u, 9 * u, 11 * u);
    ellipse(cr, cx + 9 * u, cy - 30 * u, 9 * u, 11 * u);
    fillSolid(cr, palette::snow);
    pathCircle(cr, cx - 8 * u, cy - 29 * u, 4 * u);
    pathCircle(cr, cx + 8 * u, cy - 29 * u, 4 * u);
    fillSolid(cr, Colour::hex(0x111111));
    cairo_move_to(cr, cx - 7 * u, cy - 20 * u);
    cairo_line_to(cr, cx + 7 * u, cy - 20 * u);
    cairo_line_to(cr, cx, cy - 11 * u);
    cairo_close_path(cr);
    fillSolid(cr, Colour::hex(0xf7a21b));
    // Scarf.
    pathRoundedRect(cr, cx - 27 * u, cy - 10 * u, 54 * u, 10 * u, 5 * u);
    pathRoundedRect(cr, cx + 8 * u, cy - 6 * u, 10 * u, 28 * u, 4 * u);
    fillSolid(cr, palette::holly);
}

void drawSnowman(cairo_t* cr, double cx, double cy, double s) {
    double u = s / 100.0;
    // Balls go from the bottom up, so each smaller one covers the top of the one below. The first
    // entry is written as std::pair because it settles the element type for the bare braces after
    // it.
    for (auto [y, r] : {std::pair{30.0, 30.0}, {-12.0, 22.0}, {-44.0, 16.0}}) {
        pathCircle(cr, cx, cy + y * u, r * u);
        // The light spot is moved up and left by 0.3 of the radius: for the lowest ball, radius 30
        // at y 30, it sits at (-9, 21) with a gradient radius of 39.
        fillRadial(cr, cx - r * 0.3 * u, cy + (y - r * 0.3) * u, r * 1.3 * u, palette::snow,
                   Colour::hex(0xbcd9ef));
        cairo_new_path(cr);
    }
    // Hat.
    pathRoundedRect(cr, cx - 20 * u, cy - 60 * u, 40 * u, 6 * u, 2 * u);
    pathRoundedRect(cr, cx - 12 * u, cy - 84 * u, 24 * u, 26 * u, 3 * u);
    fillSolid(cr, Colour::hex(0x1d2430));
    cairo_rectangle(cr, cx - 12 * u, cy - 66 * u, 24 * u, 5 * u);
    fillSolid(cr, palette::holly);
    pathCircle(cr, cx - 5 * u, cy - 47 * u, 2.5 * u);
    pathCircle(cr, cx + 5 * u, cy - 47 * u, 2.5 * u);
    // Buttons land at -18, -9 and 0 on the middle ball and share one fill with the eyes.
    for (int i = 0; i < 3; ++i) pathCircle(cr, cx, cy + (-18 + i * 9) * u, 2.5 * u);
    fillSolid(cr, Colour::hex(0x1d2430));
    cairo_move_to(cr, cx, cy - 44 * u);
    cairo_line_to(cr, cx + 18 * u, cy - 40 * u);
    cairo_line_to(cr, cx, cy - 39 * u);
    cairo_close_path(cr);
    fillSolid(cr, Colour::hex(0xf39a1e));
    pathRoundedRect(cr, cx - 17 * u, cy - 32 * u, 34 * u, 7 * u, 3 * u);
    pathRoundedRect(cr, cx - 14 * u, cy - 28 * u, 8 * u, 20 * u, 3 * u);
    fillSolid(cr, Colour::hex(0x2f9e55));
    // Gems.
    const Colour gems[3] = {Colour::hex(0xe8323c), Colour::hex(0x3aa0f0), Colour::hex(0xf7c63d)};
    for (int i = 0; i < 3; ++i) {
        // The gems stand at -40, 0 and 40. Their lower points reach 62 + 11 = 73, which sets the
        // bottom of this motif's extent.
        double gx = cx + (-40 + i * 40) * u, gy = cy + 62 * u;
        cairo_move_to(cr, gx, gy - 11 * u);
        cairo_line_to(cr, gx + 11 * u, gy);
        cairo_line_to(cr, gx, gy + 11 * u);
        cairo_line_to(cr, gx - 11 * u, gy);
        cairo_close_path(cr);
        fillVertical(cr, gy - 11 * u, gy + 11 * u, gems[i].shade(0.4), gems[i].shade(-0.2));
        strokeKeep(cr, 1.5 * u, palette::snow);
        cairo_new_path(cr);
    }
}

// The roof is painted after the wall and overhangs it by 12 units on either side, hiding the
// wall's top edge. The extent runs from the ridge at -52 to the wall's foot at 48, without the
// width of the icing stroke.
void drawGingerbreadHouse(cairo_t* cr, double cx, double cy, double s) {
    double u = s / 100.0;
    pathRoundedRect(cr, cx - 40 * u, cy - 10 * u, 80 * u, 58 * u, 4 * u);
    fillVertical(cr, cy - 10 * u, cy + 48 * u, Colour::hex(0xc97a3d), Colour::hex(0x8a4a1f));
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 52 * u, cy - 4 * u);
    cairo_line_to(cr, cx, cy - 52 * u);
    cairo_line_to(cr, cx + 52 * u, cy - 4 * u);
    cairo_close_path(cr);
    fillVertical(cr, cy - 52 * u, cy, Colour::hex(0xb0632c), Colour::hex(0x7a3a16));
    cairo_new_path(cr);
    // Icing along the roof.
    cairo_set_line_width(cr, 7 * u);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, cx - 52 * u, cy - 4 * u);
    cairo_line_to(cr, cx, cy - 52 * u);
    cairo_line_to(cr, cx + 52 * u, cy - 4 * u);
    colourSet(cr, palette::snow);
    cairo_stroke(cr);
    for (int i = 0; i < 7; ++i) {
        // Seven drops, 12 units apart from -36 to 36, hang along the eaves. At 7 units across they
        // do not touch one another.
        pathCircle(cr, cx + (-36 + i * 12) * u, cy - 6 * u, 3.5 * u);
    }
    fillSolid(cr, palette::snow);
    pathRoundedRect(cr, cx - 10 * u, cy + 18 * u, 20 * u, 30 * u, 8 * u);
    fillSolid(cr, Colour::hex(0x5a2a10));
    for (double dx : {-27.0, 27.0}) {
        pathRoundedRect(cr, cx + (dx - 8) * u, cy + 6 * u, 16 * u, 16 * u, 3 * u);
        // The glow's radius of 12 is just beyond the window's half diagonal of about 11.3, so the
        // gradient spans the pane into its corners.
        fillRadial(cr, cx + dx * u, cy + 14 * u, 12 * u, Colour::hex(0xfff2a8),
                   Colour::hex(0xf7a531));
        strokeKeep(cr, 2.5 * u, palette::snow);
        cairo_new_path(cr);
    }
    // Candy canes.
    for (double dx : {-50.0, 50.0}) {
        cairo_set_line_width(cr, 6 * u);
        cairo_move_to(cr, cx + dx * u, cy + 48 * u);
        cairo_line_to(cr, cx + dx * u, cy + 14 * u);
        cairo_arc(cr, cx + (dx + (dx < 0 ? -6 : 6)) * u, cy + 14 * u, 6 * u, kPi, 2 * kPi);
        colourSet(cr, palette::snow);
        cairo_stroke_preserve(cr);
        double dashes[] = {4 * u, 4 * u};
        cairo_set_dash(cr, dashes, 2, 0);
        colourSet(cr, palette::holly);
        cairo_stroke(cr);
        // The dash setting stays on the context until changed; a count of zero turns it off so
        // that later strokes are solid again.
        cairo_set_dash(cr, nullptr, 0, 0);
    }
}

void drawSleigh(cairo_t* cr, double cx, double cy, double s) {
    double u = s / 100.0;
    // Gifts.
    const Colour gifts[3] = {Colour::hex(0x2f9e55), Colour::hex(0x3aa0f0), Colour::hex(0xe8323c)};
    const double gx[3] = {-30, 4, 30}, gw[3] = {30, 26, 22}, gh[3] = {30, 38, 24};
    for (int i = 0; i < 3; ++i) {
        // Subtracting the gift's own height stands all three on one line, 8 units above the
        // centre, where the sleigh's rim runs. The tallest, 38 units, reaches -46 and sets the
        // motif's top.
        double x = cx + gx[i] * u - gw[i] * u / 2, y = cy - 8 * u - gh[i] * u;
        pathRoundedRect(cr, x, y, gw[i] * u, gh[i] * u, 3 * u);
        fillVertical(cr, y, y + gh[i] * u, gifts[i].shade(0.2), gifts[i].shade(-0.2));
        cairo_new_path(cr);
        cairo_rectangle(cr, x + gw[i] * u / 2 - 2.5 * u, y, 5 * u, gh[i] * u);
        fillSolid(cr, palette::gold);
    }
    // Sleigh body.
    cairo_move_to(cr, cx - 56 * u, cy - 14 * u);
    cairo_curve_to(cr, cx - 60 * u, cy + 10 * u, cx - 40 * u, cy + 28 * u, cx - 10 * u,
                   cy + 28 * u);
    cairo_line_to(cr, cx + 40 * u, cy + 28 * u);
    cairo_curve_to(cr, cx + 58 * u, cy + 28 * u, cx + 60 * u, cy + 4 * u, cx + 52 * u, cy - 20 * u);
    cairo_curve_to(cr, cx + 66 * u, cy - 20 * u, cx + 70 * u, cy - 30 * u, cx + 62 * u,
                   cy - 36 * u);
    cairo_line_to(cr, cx + 40 * u, cy - 8 * u);
    cairo_line_to(cr, cx - 40 * u, cy - 8 * u);
    cairo_close_path(cr);
    fillVertical(cr, cy - 36 * u, cy + 28 * u, palette::berry.shade(0.1), palette::hollyDark);
    strokeKeep(cr, 2.5 * u, palette::gold);
    cairo_new_path(cr);
    // Runners.
    cairo_set_line_width(cr, 5 * u);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, cx - 50 * u, cy + 42 * u);
    cairo_line_to(cr, cx + 50 * u, cy + 42 * u);
    cairo_curve_to(cr, cx + 66 * u, cy + 42 * u, cx + 70 * u, cy + 30 * u, cx + 62 * u,
                   cy + 24 * u);
    // The struts join the runner's path as separate pieces, so a single stroke paints them all in
    // one colour and width.
    for (double dx : {-30.0, 30.0}) {
        cairo_move_to(cr, cx + dx * u, cy + 28 * u);
        cairo_line_to(cr, cx + dx * u, cy + 42 * u);
    }
    colourSet(cr, palette::gold);
    cairo_stroke(cr);
    // Speed lines, short enough to stay inside the wide poster at its largest sleigh.
    cairo_set_line_width(cr, 4 * u);
    for (int i = 0; i < 3; ++i) {
        // The lines start at one x and grow by 4 units each: 16, 20 and 24 long. At s = 300 about
        // x 270 they start at 24, and the round caps still set from the runners reach 18, inside
        // the panel edge at 10.
        cairo_move_to(cr, cx - 82 * u, cy + (-4 + i * 16) * u);
        cairo_line_to(cr, cx - 66 * u + i * 4 * u, cy + (-4 + i * 16) * u);
    }
    colourSet(cr, palette::snow.withAlpha(0.8));
    cairo_stroke(cr);
}

// Vertical extent of each motif, in units of s / 100 about its centre (top, bottom).
void motifExtent(int motif, double& top, double& bottom) {
    static const double ext[4][2] = {{-54, 52}, {-84, 73}, {-52, 48}, {-46, 44}};
    top = ext[motif - 1][0];
    bottom = ext[motif - 1][1];
}

// Declared early because drawMotifInBox calls it before its definition.
void drawMotif(cairo_t* cr, int motif, double cx, double cy, double s);

// Draws the motif as large as fits between y0 and y1 (pixels), at most `maxS`.
void drawMotifInBox(cairo_t* cr, int motif, double cx, double y0, double y1, double maxS) {
    double top = 0, bottom = 0;
    motifExtent(motif, top, bottom);
    // The height limits the size unless maxS is smaller. On the button, the box from 18 to 92 and
    // the snowman's 157 units give s = 47. Width is not considered, so the caller has to leave
    // room at the sides.
    double s = std::min(maxS, (y1 - y0) / (bottom - top) * 100.0);
    // The extents are not symmetric, so the centre is worked out from the top and spare height is
    // split evenly. A sleigh at s = 300 between 90 and 410 is 270 px tall, leaving 25 px at each
    // end, with cy = 90 + 138 + 25 = 253.
    double cy = y0 - top * s / 100.0 + ((y1 - y0) - (bottom - top) * s / 100.0) / 2;
    drawMotif(cr, motif, cx, cy, s);
}

void drawMotif(cairo_t* cr, int motif, double cx, double cy, double s) {
    switch (motif) {
        case 1:
            drawPenguin(cr, cx, cy, s);
            break;
        case 2:
            drawSnowman(cr, cx, cy, s);
            break;
        case 3:
            drawGingerbreadHouse(cr, cx, cy, s);
            break;
        // The sleigh, motif 4, has no case of its own and is drawn here.
        default:
            drawSleigh(cr, cx, cy, s);
            break;
    }
}

// Paints shadow, gradient, rays, flakes and hill, then the border on top. The same seed gives the
// same hill line each time, and a different one shifts it.
void drawPosterBackground(Canvas& cv, const Title& t, double x, double y, double w, double h,
                          double radius, std::uint64_t seed) {
    cairo_t* cr = cv.cr();
    auto body = [&](cairo_t* c) { pathRoundedRect(c, x, y, w, h, radius); };
    paintSoftShadow(cr, body, 0, 6, 10, Colour::hex(0x000000, 0.5));
    cairo_new_path(cr);
    body(cr);
    fillVertical(cr, y, y + h, t.top, t.bottom);
    cairo_save(cr);
    // Everything up to the matching restore is cut to the rounded panel, so the rays and the hill
    // may run past its edges.
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    // Light rays from behind the motif and soft hills at the bottom.
    double rx = x + w * 0.5, ry = y + h * 0.55;
    // The circle is split into 16 sectors of 22.5 degrees and every second one is drawn, giving
    // eight rays. Their length of 2000 px takes them beyond the largest poster. One fill for all
    // keeps the faint white even where they meet.
    for (int i = 0; i < 16; i += 2) {
        double a0 = i * kPi / 8, a1 = (i + 1) * kPi / 8;
        cairo_move_to(cr, rx, ry);
        cairo_line_to(cr, rx + 2000 * std::cos(a0), ry + 2000 * std::sin(a0));
        cairo_line_to(cr, rx + 2000 * std::cos(a1), ry + 2000 * std::sin(a1));
        cairo_close_path(cr);
    }
    colourSet(cr, palette::snow.withAlpha(0.07));
    cairo_fill(cr);
    // The number passed here grows with the area: a 960 x 468 panel gives 49, while the 118 x 116
    // button gives 1.
    drawFlakePattern(cr, x, y, w, h, static_cast<int>(w * h / 9000), 6, 16,
                     palette::snow.withAlpha(0.22), seed);
    cairo_move_to(cr, x, y + h);
    // Runs one step further than the width so that the wave reaches the right edge even when w is
    // not a multiple of 10, as with the button's 118.
    for (double xx = x; xx <= x + w + 10; xx += 10) {
        cairo_line_to(cr, xx, y + h * 0.86 + 12 * std::sin((xx - x) / 90.0 + seed));
    }
    cairo_line_to(cr, x + w, y + h);
    cairo_close_path(cr);
    fillVertical(cr, y + h * 0.8, y + h, palette::snow, Colour::hex(0xd6eaf8));
    cairo_new_path(cr);
    cairo_restore(cr);
    // The border is drawn after the clip is lifted, otherwise its outer half would be lost. The 3
    // px dark line lies along the middle of the 8 px white one, leaving 2.5 px of white on both
    // sides.
    body(cr);
    strokeKeep(cr, 8, palette::snow);
    strokeKeep(cr, 3, t.bottom.shade(-0.4));
    cairo_new_path(cr);
}

// Outline colour comes from the title's own bottom colour, so lettering suits each poster. The
// shadow drops by as much as the outline is wide.
TextStyle posterText(const Title& t, double outline) {
    TextStyle s;
    s.fill = palette::snow;
    s.outline = outline;
    s.outlineColour = t.bottom.shade(-0.45);
    s.shadowDy = outline;
    s.shadowColour = Colour::hex(0x000000, 0.35);
    return s;
}

// cx and cy give the pill's centre, which is turned into a corner for drawGlossyPill. The
// lettering follows the height: 84 px gives size 37.8.
void drawPlayFreeButton(Canvas& cv, const Fonts& fonts, const Title& t, double cx, double cy,
                        double w, double h) {
    drawGlossyPill(cv, cx - w / 2, cy - h / 2, w, h, h / 2, t.accent);
    TextStyle s;
    s.fill = palette::snow;
    s.outline = 3;
    s.outlineColour = t.accent.shade(-0.55);
    s.shadowDy = 2;
    s.shadowColour = Colour::hex(0x000000, 0.3);
    fonts.drawCentred(cv.cr(), Face::Display, h * 0.45, "PLAY FREE", cx, cy - 2, s);
}

// Returns the wanted size, or a smaller one in proportion: an advance of 600 at size 84 with 480
// allowed gives 67.2. It measures in the Display face and leaves out the outline, so limits need
// some margin.
double fittedSize(const Fonts& fonts, const std::string& text, double size, double maxWidth) {
    double adv = fonts.advance(Face::Display, size, text);
    return adv > maxWidth ? size * maxWidth / adv : size;
}

void drawPromoButton(Canvas& cv, const Fonts& fonts, int n) {
    const Title& t = title(n);
    // Adding n gives each title its own pattern, while the fixed base keeps it the same from one
    // run to the next.
    drawPosterBackground(cv, t, 6, 6, 118, 116, 26, 300 + static_cast<std::uint64_t>(n));
    // The motif's box ends at y 92, exactly where the ribbon begins, so the two do not collide.
    drawMotifInBox(cv.cr(), t.motif, 65, 18, 92, 76);
    // A small ribbon with the first word.
    cairo_t* cr = cv.cr();
    pathRoundedRect(cr, 14, 92, 102, 24, 12);
    colourSet(cr, t.accent);
    cairo_fill_preserve(cr);
    strokeKeep(cr, 2, palette::snow);
    cairo_new_path(cr);
    // The 92 px limit leaves at least 5 px at each end of the 102 px ribbon.
    double size = fittedSize(fonts, t.line1, 17, 92);
    TextStyle s = posterText(t, 1.5);
    fonts.drawCentred(cr, Face::Display, size, t.line1, 65, 104, s);
    drawSnowCap(cv, 22, 108, 9, 7, 400 + static_cast<std::uint64_t>(n));
}

// Both layouts share background, title data and seeds; the coordinates inside each branch are
// fixed for its own picture size, 980 x 490 when wide and 880 x 640 otherwise.
void drawPromoPoster(Canvas& cv, const Fonts& fonts, int n, bool wide) {
    const Title& t = title(n);
    double w = cv.width(), h = cv.height();
    drawPosterBackground(cv, t, 10, 10, w - 20, h - 22, 40, 500 + static_cast<std::uint64_t>(n));
    drawSnowCap(cv, 60, w - 110, 14, 18, 600 + static_cast<std::uint64_t>(n));
    cairo_t* cr = cv.cr();
    if (wide) {
        // Motif left, words right.
        pathCircle(cr, 270, 250, 170);
        fillRadial(cr, 270, 250, 170, palette::snow.withAlpha(0.5), palette::snow.withAlpha(0));
        cairo_new_path(cr);
        drawMotifInBox(cr, t.motif, 270, 90, 410, 300);
        double tx = 690;
        // Words are centred on x 690 and limited to 480 px, so they stay within 450 to 930, clear
        // of the glow that ends at 440.
        fonts.drawCentred(cr, Face::Display, fittedSize(fonts, t.line1, 84, 480), t.line1, tx, 130,
                          posterText(t, 6));
        fonts.drawCentred(cr, Face::Display, fittedSize(fonts, t.line2, 96, 480), t.line2, tx, 225,
                          posterText(t, 6));
        // The tagline is drawn at a fixed size without fitting, so a longer one has to be checked
        // against the panel by eye.
        fonts.drawCentred(cr, Face::Rounded, 32, t.tagline, tx, 296, posterText(t, 2));
        drawPlayFreeButton(cv, fonts, t, tx, 385, 300, 84);
    } else {
        fonts.drawCentred(cr, Face::Display, fittedSize(fonts, t.line1, 84, 640), t.line1, w / 2,
                          110, posterText(t, 6));
        fonts.drawCentred(cr, Face::Display, fittedSize(fonts, t.line2, 96, 640), t.line2, w / 2,
                          200, posterText(t, 6));
        pathCircle(cr, w / 2, 360, 150);
        fillRadial(cr, w / 2, 360, 150, palette::snow.withAlpha(0.5), palette::snow.withAlpha(0));
        cairo_new_path(cr);
        // Here the 210 px box sets the size for all four motifs: even the flattest, the sleigh,
        // comes to 233, below the cap of 240.
        drawMotifInBox(cr, t.motif, w / 2, 252, 462, 240);
        fonts.drawCentred(cr, Face::Rounded, 32, t.tagline, w / 2, 490, posterText(t, 2));
        drawPlayFreeButton(cv, fonts, t, w / 2, 566, 300, 80);
    }
}

}  // namespace

// Yields twelve recipes, three per title, with names such as "P1_Btn.png".
std::vector<PictureRecipe> promoPictures() {
    std::vector<PictureRecipe> out;
    for (int n = 1; n <= 4; ++n) {
        std::string p = "P" + std::to_string(n);
        out.push_back({p + "_Btn.png", 130, 130,
                       [n](Canvas& cv, const Fonts& f) { drawPromoButton(cv, f, n); }});
        out.push_back({p + "_Size1.png", 980, 490,
                       [n](Canvas& cv, const Fonts& f) { drawPromoPoster(cv, f, n, true); }});
        out.push_back({p + "_Size2.png", 880, 640,
                       [n](Canvas& cv, const Fonts& f) { drawPromoPoster(cv, f, n, false); }});
    }
    return out;
}

}  // namespace frostlark::uiart
