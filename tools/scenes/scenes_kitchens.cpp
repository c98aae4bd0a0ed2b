// The food shops and stores: the bakery, the candy shop, the tea room and the pantry, each
// composed in a function of its own with the shapes only it paints (the cookie kitchen is in
// scenes_homes.cpp).
// Depends on scenes_kitchens.hpp and cairo.
#include "scenes_kitchens.hpp"

#include <cmath>

namespace frostlark::scenes {

namespace {

// Paints four indoor scenes back to front on one cairo context, so the order of calls decides what
// covers what: wall and floor first, then furniture, the goods on it, and hangings. The helpers
// and scene functions share the painter's context and its random stream, so an added or removed
// draw shifts the sizes and places chosen after it. Coordinates are fixed pixels with y growing
// downwards; only the garlands take the painter's width. Each scene returns a SceneFrame holding
// the few values it sets itself.
const Rgb kWood = hex(0x8A5A34);
const Rgb kDarkWood = hex(0x5A3A22);
const Rgb kLightWood = hex(0xC28A52);

// Lines up loaves along a shelf whose top is at y. Centres are 70 to 110 apart and widths 60 to
// 90, so neighbours may overlap, the later one in front. The 40 margin at each end applies to
// centres, not edges.
void loaves(Painter& p, double x, double y, double w) {
    cairo_t* cr = p.cr();
    for (double lx = x + 40; lx < x + w - 40; lx += p.rng().range(70, 110)) {
        const double lw = p.rng().range(60, 90), lh = lw * 0.5;
        cairo_save(cr);
        // The unit circle becomes an ellipse resting on the shelf: for lw = 80, lh is 40 and the
        // centre lies 20 above y. The transform is undone before the fill, which is fine because
        // cairo has already fixed the path in device space.
        cairo_translate(cr, lx, y - lh / 2);
        cairo_scale(cr, lw / 2, lh / 2);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        p.colour(hex(0xC8843A));
        cairo_fill(cr);
        p.colour(hex(0xF2C27A), 0.8);
        cairo_set_line_width(cr, 4);
        // Three slanted cuts, a quarter of the width apart, gathered into one path and stroked
        // once.
        for (int k = -1; k <= 1; ++k) {
            cairo_move_to(cr, lx + k * lw * 0.25 - 8, y - lh * 0.75);
            cairo_line_to(cr, lx + k * lw * 0.25 + 8, y - lh * 0.3);
        }
        cairo_stroke(cr);
    }
}

void sacks(Painter& p, double x, double baseY, int count) {
    cairo_t* cr = p.cr();
    for (int i = 0; i < count; ++i) {
        // The step is fixed at 150 while the radius varies, so two large sacks overlap slightly.
        const double sx = x + i * 150, r = p.rng().range(70, 90);
        p.shadow(sx, baseY, r * 1.2, 14, 0.35);
        p.colour(hex(0xC8A878));
        // With r = 80 the body's centre is 72 above baseY, sinking the sack 8 below it so that it
        // looks settled. The tie spans 156 to 132 above baseY, across the body's top at about 152.
        p.blob(sx, baseY - r * 0.9, r, 0.06, 3);
        cairo_fill(cr);
        p.colour(hex(0x8A6A3A));
        cairo_rectangle(cr, sx - 20, baseY - r * 1.95, 40, 24);
        cairo_fill(cr);
    }
}

// Builds the window in layers: glow, a wooden disc 26 wider than the pane, the view clipped to the
// pane, then the cross bars.
void roundWindow(Painter& p, double cx, double cy, double r, bool night) {
    cairo_t* cr = p.cr();
    p.glow(cx, cy, r * 2.2, night ? hex(0x9BB8FF) : hex(0xFFFFFF), 0.35);
    p.colour(kDarkWood);
    cairo_arc(cr, cx, cy, r + 26, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    // The clip lets the sky, snow and flakes be drawn as plain squares and scattered dots;
    // whatever falls outside the circle is cut off. It must be lifted by the restore below, or
    // later painting would be confined to the pane.
    cairo_clip(cr);
    p.verticalGradient(cx - r, cy - r, 2 * r, 2 * r, night ? hex(0x1B2450) : hex(0x8EC5F2),
                       night ? hex(0x6A6FB8) : hex(0xF0F6FF));
    p.colour(hex(0xF4F8FF));
    // The snow bank begins 0.45 r below the centre and runs past the pane's foot, where the clip
    // rounds it off.
    cairo_rectangle(cr, cx - r, cy + r * 0.45, 2 * r, r);
    cairo_fill(cr);
    for (int i = 0; i < 20; ++i) {
        cairo_arc(cr, cx + p.rng().range(-r, r), cy + p.rng().range(-r, r), p.rng().range(2, 5), 0,
                  2 * M_PI);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    p.colour(kDarkWood);
    // The bars' corners reach just beyond the circle, but land on the frame, which has the same
    // colour.
    cairo_rectangle(cr, cx - 8, cy - r, 16, 2 * r);
    cairo_rectangle(cr, cx - r, cy - 8, 2 * r, 16);
    cairo_fill(cr);
}

}  // namespace

SceneFrame paintBakery(Painter& p) {
    SceneFrame f;
    const double W = p.width();
    p.wall(0, 1050, hex(0xC8704A), WallPattern::Brick, hex(0xA05030));
    p.floor(1120, FloorKind::Checker, hex(0xF0E4D0), hex(0x8A5A34));
    p.fireplace(1100, 900, 600, 620, hex(0xB86A4A));
    for (int s = 0; s < 3; ++s) {
        p.shelf(80, 320 + s * 240, 800, kWood, false);
        // Takes the same x, y and width as the shelf before it, so the two calls must change
        // together for the loaves to stay on the board.
        loaves(p, 80, 320 + s * 240, 800);
        p.shelf(1920, 320 + s * 240, 800, kWood, false);
        loaves(p, 1920, 320 + s * 240, 800);
    }
    p.counter(300, 1000, 2200, 260, hex(0x7A4A2A), hex(0xE8D8C0));
    for (double x = 500; x < 2500; x += 600) p.hangingLamp(x, 0, 100, hex(0x2E6B4E));
    sacks(p, 120, 1450, 3);
    p.garland(0, W, 30, 70);
    f.decoyTop = 200;
    return f;
}

SceneFrame paintCandyShop(Painter& p) {
    SceneFrame f;
    const double W = p.width();
    p.wall(0, 1080, hex(0xFFD6E4), WallPattern::Stripes, hex(0xFF7FA8));
    p.floor(1080, FloorKind::Checker, hex(0xFFF4F8), hex(0x7FC8B8));
    for (int s = 0; s < 3; ++s) {
        p.shelf(60, 330 + s * 230, 850, hex(0xF4F4F4), true);
        p.shelf(1890, 330 + s * 230, 850, hex(0xF4F4F4), true);
    }
    p.window(1150, 200, 500, 420, hex(0xFFFFFF), hex(0xFF7FA8), false);
    p.counter(700, 960, 1400, 300, hex(0xFF9AB8), hex(0xFFFFFF));
    // The jars stand at 930, 30 above the y given to the counter; the tea room keeps the same
    // offset, with 848 against 878.
    for (int i = 0; i < 6; ++i) p.jar(820 + i * 230, 930, 110, 150, hex(0xFF5A8A));
    for (double x = 400; x < 2600; x += 700) p.hangingLamp(x, 0, 100, hex(0x7FC8B8));
    p.garland(0, W, 20, 70);
    p.presents(200, 1430, 4);
    p.presents(2300, 1430, 3);
    f.decoyTop = 170;
    return f;
}

SceneFrame paintTeaRoom(Painter& p) {
    SceneFrame f;
    const double W = p.width();
    cairo_t* cr = p.cr();
    p.wall(0, 1000, hex(0x8E4456), WallPattern::Damask, hex(0xF4D9A8));
    p.wainscot(900, 1000, hex(0x4A2E1E));
    p.floor(1000, FloorKind::Checker, hex(0xF4EBD9), hex(0x2E5A4A));
    p.window(390, 470, 480, 210, hex(0xF4EBD9), hex(0x2E6B4E), false);
    // Cake shelves above the window and by it.
    p.ledge(440, 448, 440, kDarkWood);
    p.goods(740, 448, 120, Goods::Tins);
    p.goods(450, 448, 120, Goods::Plates);
    p.ledge(960, 496, 290, kDarkWood);
    p.goods(1160, 496, 80, Goods::Cups);
    // Sill plants beside the hiding place on the sill.
    p.pottedPlant(470, 705, 120);
    p.pottedPlant(660, 705, 100);
    // The dresser: shelves of china over a counter and cupboards.
    const double dx0 = 1240, dx1 = 2160;
    p.shadow((dx0 + dx1) / 2, 1010, 520, 24, 0.4);
    p.verticalGradient(dx0, 180, dx1 - dx0, 680, hex(0x2E5A4A), hex(0x1E3C32));
    p.verticalGradient(dx0 - 30, 150, dx1 - dx0 + 60, 40, hex(0x8A5A34), hex(0x5A3A22));
    // The posts run from 180 to 1010, the level where the counter below (878 + 132) and the shadow
    // also end.
    for (double x : {dx0 - 30, dx1}) p.verticalGradient(x, 180, 30, 830, kWood, kDarkWood);
    const double boards[] = {300, 441, 576, 711};
    for (int i = 0; i < 4; ++i) {
        // Goods stand with their base on the board's top edge, and the 16-high board is then
        // painted downwards from that edge. Plates fill the first and third boards, cups the
        // others.
        p.goods(dx0 + 20, boards[i], dx1 - dx0 - 40, i % 2 ? Goods::Cups : Goods::Plates);
        p.verticalGradient(dx0, boards[i], dx1 - dx0, 16, kLightWood, kDarkWood);
    }
    p.counter(dx0 - 10, 878, dx1 - dx0 + 20, 132, kWood, hex(0xF4EBD9));
    // Cake stand and tea caddies on the counter.
    p.goods(dx0 + 20, 848, 180, Goods::Tins);
    p.goods(dx1 - 200, 848, 180, Goods::Tins);
    // A spoon rack with hooks.
    p.verticalGradient(2240, 430, 220, 30, kLightWood, kDarkWood);
    for (double x = 2270; x < 2460; x += 50) p.hook(x, 470, hex(0xB8B0A4));
    p.frame(2500, 300, 200, 240, hex(0xD9A43A));
    p.frame(120, 260, 170, 200, hex(0xD9A43A));
    // The tea trolley.
    p.shadow(560, 1340, 180, 16, 0.35);
    p.colour(hex(0x6A6A78));
    cairo_set_line_width(cr, 10);
    for (double x : {430.0, 690.0}) {
        cairo_move_to(cr, x, 829);
        cairo_line_to(cr, x, 1320);
    }
    cairo_stroke(cr);
    p.verticalGradient(410, 829, 300, 18, hex(0xE8E0D0), hex(0xA8A0A0));
    p.verticalGradient(410, 1080, 300, 18, hex(0xE8E0D0), hex(0xA8A0A0));
    // Cups and plates take only the left part of each tray, 420 to 510 and 420 to 540 out of 410
    // to 710.
    p.goods(420, 829, 90, Goods::Cups);
    p.goods(420, 1080, 120, Goods::Plates);
    for (double x : {430.0, 690.0}) {
        p.colour(hex(0x2A2A30));
        cairo_arc(cr, x, 1330, 18, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    // Laid tables in front, chairs behind them.
    for (double x : {900.0, 1600.0, 2520.0}) {
        p.colour(kDarkWood);
        cairo_set_line_width(cr, 12);
        // Angles from pi to 2 pi give the upper half of the circle, since y grows downwards: a
        // rounded chair back peaking at 910. The tables come later and cover what they overlap.
        cairo_arc(cr, x, 980, 70, M_PI, 2 * M_PI);
        cairo_stroke(cr);
        cairo_move_to(cr, x - 70, 980);
        cairo_line_to(cr, x - 70, 1250);
        cairo_move_to(cr, x + 70, 980);
        cairo_line_to(cr, x + 70, 1250);
        cairo_stroke(cr);
    }
    p.table(800, 1101, 400, 300, kWood, hex(0xFFF4F8), true);
    p.table(1240, 1120, 360, 300, kWood, hex(0xF4D478), true);
    p.table(1800, 1113, 640, 300, kWood, hex(0xFFF4F8), true);
    // These y values repeat those of the tables above, so a table that moves must take its
    // tableware along.
    p.goods(1100, 1101, 90, Goods::Cups);
    p.goods(1250, 1120, 90, Goods::Plates);
    p.goods(2060, 1113, 130, Goods::Cups);
    p.candleDecor(1540, 1120, 60);
    p.pottedPlant(2600, 1480, 300);
    p.christmasTree(200, 1480, 460);
    p.presents(60, 1500, 3);
    // A wreath crowning the dresser.
    p.colour(hex(0x2E7A45));
    cairo_set_line_width(cr, 22);
    // Centred on the dresser; the ring's outer edge reaches 167, overlapping the crown that starts
    // at 150.
    cairo_arc(cr, (dx0 + dx1) / 2, 110, 46, 0, 2 * M_PI);
    cairo_stroke(cr);
    p.colour(hex(0xD23B3B));
    cairo_arc(cr, (dx0 + dx1) / 2, 160, 14, 0, 2 * M_PI);
    cairo_fill(cr);
    for (double x : {700.0, 1700.0, 2600.0}) p.hangingLamp(x, 0, 90, hex(0x2E6B4E));
    p.garland(0, W, 20, 60);
    f.decoyTop = 150;
    f.ambient = 0.95;
    return f;
}

SceneFrame paintPantry(Painter& p) {
    SceneFrame f;
    p.wall(0, 1080, hex(0xA89A86), WallPattern::Stone, hex(0x6A5A4A));
    p.floor(1080, FloorKind::Stone, hex(0x8A7A6A), {});
    // Boards at 260, 480, 700 and 920 on both sides leave 1060 to 1740 free for the window,
    // barrels and strings.
    for (int s = 0; s < 4; ++s) {
        p.shelf(60, 260 + s * 220, 1000, kWood, true);
        p.shelf(1740, 260 + s * 220, 1000, kWood, true);
    }
    roundWindow(p, 1400, 300, 150, false);
    for (int i = 0; i < 4; ++i) p.barrel(1100 + i * 170, 1200, 150, 210, kWood);
    p.crate(200, 1450, 240, 200, kLightWood);
    p.crate(460, 1450, 200, 170, kWood);
    p.crate(2300, 1450, 260, 220, kLightWood);
    sacks(p, 1800, 1460, 3);
    p.hangingLamp(1400, 0, 140, hex(0x5A5A66));
    // Strings of onions and garlic.
    for (int k = 0; k < 2; ++k) {
        // Both strings hang 220 from the window's centre at 1400, just clear of its frame, which
        // spans 1224 to 1576.
        const double x = k == 0 ? 1180 : 1620;
        p.colour(hex(0x8A6A3A));
        cairo_set_line_width(p.cr(), 4);
        cairo_move_to(p.cr(), x, 0);
        cairo_line_to(p.cr(), x, 700);
        cairo_stroke(p.cr());
        for (int i = 0; i < 6; ++i) {
            p.colour(k == 0 ? hex(0xC8843A) : hex(0xF4EBD9));
            // Bulbs alternate 22 left and right of the string, from 500 down to 680, so the last
            // one hides the string's end at 700.
            p.blob(x + (i % 2 ? 22 : -22), 500 + i * 36, 26, 0.08, 3);
            cairo_fill(p.cr());
        }
    }
    f.decoyTop = 150;
    f.ambient = 0.9;
    return f;
}

}  // namespace frostlark::scenes
