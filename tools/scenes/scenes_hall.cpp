// Hall compositions: the observatory and the theatre stage here; the music room, the feast
// hall, the museum hall and the castle ballroom are composed in scenes_grand_rooms.cpp.
// Depends on scenes_hall.hpp and cairo.
#include "scenes_hall.hpp"

#include <cmath>

namespace frostlark::scenes {

namespace {

const Rgb kWood = hex(0x8A5A34);
const Rgb kDarkWood = hex(0x5A3A22);
const Rgb kGold = hex(0xD9A43A);

// Three legs meet at baseY - 300 and the tube turns about a point 20 above that. Y grows
// downwards, so the turn of -0.6 lifts the right-hand end: with x 1400 and baseY 1250 the pivot is
// (1400, 930) and the middle of the wide front end lands near (1722, 710).
void telescope(Painter& p, double x, double baseY) {
    cairo_t* cr = p.cr();
    p.shadow(x, baseY, 200, 24, 0.4);
    p.colour(kDarkWood);
    cairo_set_line_width(cr, 18);
    cairo_move_to(cr, x, baseY - 300);
    cairo_line_to(cr, x - 160, baseY);
    cairo_move_to(cr, x, baseY - 300);
    cairo_line_to(cr, x + 160, baseY);
    cairo_move_to(cr, x, baseY - 300);
    cairo_line_to(cr, x, baseY);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, x, baseY - 320);
    cairo_rotate(cr, -0.6);
    p.verticalGradient(-260, -40, 600, 80, hex(0xE8C462), hex(0x9A7A2A));
    p.verticalGradient(300, -55, 90, 110, hex(0xC9A23A), hex(0x7A5A1A));
    cairo_restore(cr);
}

// The ball's underside is 0.9 r above the base while the post reaches 1.1 r, so painting the ball
// after the post hides the joint. For r 110 and baseY 1330 the ball's centre is at y 1121. The
// gold ring covers 1.8 pi, and its gap faces straight down, where the post comes up.
void globe(Painter& p, double x, double baseY, double r) {
    cairo_t* cr = p.cr();
    p.shadow(x, baseY, r, 14, 0.35);
    p.colour(kDarkWood);
    cairo_rectangle(cr, x - 10, baseY - r * 1.1, 20, r * 1.1);
    cairo_rectangle(cr, x - r * 0.6, baseY - 20, r * 1.2, 20);
    cairo_fill(cr);
    p.colour(hex(0x3A7FC0));
    cairo_arc(cr, x, baseY - r * 1.9, r, 0, 2 * M_PI);
    cairo_fill(cr);
    p.colour(hex(0x5BBF6A));
    p.blob(x - r * 0.3, baseY - r * 2.1, r * 0.4, 0.2, 3);
    cairo_fill(cr);
    p.blob(x + r * 0.4, baseY - r * 1.7, r * 0.3, 0.2, 4);
    cairo_fill(cr);
    p.colour(kGold);
    cairo_set_line_width(cr, 8);
    cairo_arc(cr, x, baseY - r * 1.9, r * 1.12, M_PI * 0.6, M_PI * 2.4);
    cairo_stroke(cr);
}

void stageCurtains(Painter& p) {
    const double W = p.width();
    p.curtainDrape(-60, 0, 620, 1300, hex(0xB8202A));
    p.curtainDrape(W - 560, 0, 620, 1300, hex(0xB8202A));
    cairo_t* cr = p.cr();
    // The scalloped edge: the spacing W / 8 is twice the radius W / 16, so neighbouring half discs
    // just touch, and the first and last are centred on the picture's edges. Cairo joins each arc
    // to the next along y 40, so one fill takes them all; the band painted next covers their flat
    // tops.
    for (int i = 0; i < 9; ++i) {
        const double x = i * W / 8;
        cairo_arc(cr, x, 40, W / 16, 0, M_PI);
    }
    p.colour(hex(0x8E1820));
    cairo_fill(cr);
    p.verticalGradient(0, 0, W, 60, hex(0xC8303A), hex(0x8E1820));
    p.colour(kGold);
    cairo_rectangle(cr, 0, 56, W, 14);
    cairo_fill(cr);
}

}  // namespace

SceneFrame paintObservatory(Painter& p) {
    SceneFrame f;
    p.wall(0, 1080, hex(0x1E2A5A), WallPattern::Plain, hex(0xFFFFFF));
    p.stars(200, 1000);
    p.floor(1080, FloorKind::Planks, hex(0x6A4A3A), {});
    // The great round window onto the night sky.
    cairo_t* cr = p.cr();
    p.colour(hex(0x3A3A50));
    cairo_arc(cr, 1400, 520, 430, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_arc(cr, 1400, 520, 390, 0, 2 * M_PI);
    cairo_clip(cr);
    p.verticalGradient(1000, 120, 800, 800, hex(0x060A24), hex(0x2A2A6A));
    p.aurora(350, hex(0x6BFFB0));
    p.stars(120, 900);
    p.moon(1560, 380, 90);
    cairo_restore(cr);
    p.colour(hex(0x3A3A50));
    // Four bars turned in steps of 45 degrees give eight spokes. cairo_restore undoes the turn but
    // keeps the path, so the bars gather for the single fill after the loop. Reaching 400 from the
    // centre, they run past the 390 opening and end on the frame.
    for (int k = 0; k < 4; ++k) {
        cairo_save(cr);
        cairo_translate(cr, 1400, 520);
        cairo_rotate(cr, k * M_PI / 4);
        cairo_rectangle(cr, -400, -8, 800, 16);
        cairo_restore(cr);
    }
    cairo_fill(cr);
    telescope(p, 1400, 1250);
    p.bookcase(60, 200, 600, 940, kDarkWood, 4);
    p.bookcase(2140, 200, 600, 940, kDarkWood, 4);
    globe(p, 800, 1330, 110);
    p.table(1900, 1150, 600, 220, kWood, hex(0x2A3A7A), true);
    p.rug(1400, 1380, 700, 110, hex(0x2A3A7A), kGold);
    p.candleDecor(2100, 1130, 70);
    p.hangingLamp(700, 0, 100, kGold);
    p.hangingLamp(2100, 0, 100, kGold);
    f.ambient = 0.8;
    return f;
}

SceneFrame paintTheatreStage(Painter& p) {
    SceneFrame f;
    const double W = p.width();
    p.sky(hex(0x2A3A8A), hex(0xB8C8F0), 900);
    p.stars(80, 500);
    p.moon(1900, 280, 90);
    p.mountains(900, 420, 620, hex(0x7A88C0), 5);
    p.hills(960, 60, hex(0xE8F0FC), 3);
    // The trees' feet at 1020 lie below the floor's edge at 1000, so the floor has to be painted
    // after them to hide the feet.
    for (int i = 0; i < 7; ++i)
        p.pine(500 + i * 300 + p.rng().range(-60, 60), 1020, p.rng().range(260, 420),
               hex(0x2F7A4E));
    p.floor(1000, FloorKind::Planks, hex(0x8A5A34), {});
    p.verticalGradient(0, 1450, W, 90, hex(0x3A2418), hex(0x1E120C));
    stageCurtains(p);
    // Spotlights.
    for (int i = 0; i < 3; ++i) {
        // The centres are 800, 1400 and 2000. Each beam widens from 80 under the gold trim to 600
        // at y 1300, where neighbours meet without overlapping (800 + 300 = 1400 - 300). The props
        // come later, so the beams do not tint them.
        const double sx = 800 + i * 600;
        cairo_t* cr = p.cr();
        cairo_move_to(cr, sx - 40, 70);
        cairo_line_to(cr, sx + 40, 70);
        cairo_line_to(cr, sx + 300, 1300);
        cairo_line_to(cr, sx - 300, 1300);
        cairo_close_path(cr);
        p.colour(hex(0xFFF4C8), 0.12);
        cairo_fill(cr);
        p.glow(sx, 1250, 320, hex(0xFFF4C8), 0.25);
    }
    p.crate(700, 1300, 200, 180, kWood);
    p.presents(1800, 1300, 4);
    p.christmasTree(1250, 1290, 520);
    p.stairs(2050, 1380, 300, 200, kDarkWood, 4);
    p.snowman(2100, 1120, 300);
    f.decoyTop = 200;
    f.ambient = 0.9;
    return f;
}

}  // namespace frostlark::scenes
