// Painter: indoor brushes for the furniture and what it holds (bookcases, shelves, ledges, hooks,
// plinths, goods, tables, counters, cabinets, rugs, picture frames).
// Depends on cairo and the Painter basics.
#include <algorithm>
#include <cmath>
#include <utility>

#include "painter.hpp"

namespace frostlark::scenes {

namespace {
// The bounds 0 and 7 are written out in bookcase() and in the Books case of goods(), the two
// places that pick from this list. They must change together with it, or a shorter list would be
// read past its end.
const Rgb kBook[] = {hex(0xB83A3A), hex(0x2F6E9E), hex(0x3E8E4E), hex(0xD9A43A),
                     hex(0x6B3F8E), hex(0x8E5A32), hex(0x2B4F6E), hex(0xC7643A)};
// goods() relies on there being six entries: it draws indexes from 0 to 5 for the item colour, the
// ribbon on a box and the blooms, and the toy blocks wrap with % 6.
const Rgb kToy[] = {hex(0xE84545), hex(0x3FA7E0), hex(0xF5C542),
                    hex(0x5BBF6A), hex(0xB46BE0), hex(0xFF8A3D)};
}  // namespace

// Here (x, y) is the top left corner. The parts go on from back to front, so the cornice comes
// last and covers the upper edge of the case. With shelves at 0 the floating-point division below
// gives a value that is not used, and the case stays empty.
void Painter::bookcase(double x, double y, double w, double h, Rgb wood, int shelves) {
    shadow(x + w / 2, y + h, w * 0.6, 24, 0.35);
    colour(shade(wood, 0.75));
    cairo_rectangle(cr_, x, y, w, h);
    cairo_fill(cr_);
    colour(shade(wood, 0.35));
    cairo_rectangle(cr_, x + 20, y + 20, w - 40, h - 40);
    cairo_fill(cr_);
    // Shares out the height left by the 20 unit border at top and bottom. For h = 440 and 4
    // shelves, sh is 100 and the boards lie at y + 120, 220, 320 and 420, the last one on the
    // lower edge of the dark interior.
    const double sh = (h - 40) / shelves;
    for (int s = 0; s < shelves; ++s) {
        const double sy = y + 20 + (s + 1) * sh;
        double bx = x + 24;
        // The test looks at where a book starts. The widest is 38, so its right edge stays short
        // of x + w - 12, within the outer edge of the case.
        while (bx < x + w - 50) {
            const double bw = rng_.range(18, 38), bh = sh * rng_.range(0.55, 0.88);
            // A gap leaves part of the row empty. The width and height above are drawn from rng_
            // before this test, so a gap uses them up too. Adding or moving a draw shifts all
            // later values taken from the same generator.
            if (rng_.chance(0.08)) {
                bx += rng_.range(40, 90);
                continue;
            }
            const Rgb bc = kBook[rng_.between(0, 7)];
            cairo_pattern_t* p = cairo_pattern_create_linear(bx, 0, bx + bw, 0);
            const Rgb l = shade(bc, 1.2), d = shade(bc, 0.75);
            cairo_pattern_add_color_stop_rgb(p, 0, l.r, l.g, l.b);
            cairo_pattern_add_color_stop_rgb(p, 1, d.r, d.g, d.b);
            cairo_rectangle(cr_, bx, sy - bh, bw, bh);
            cairo_set_source(cr_, p);
            cairo_fill(cr_);
            // This gives up our own reference. The cairo context holds another for as long as the
            // pattern is its source, so releasing it here, once per book, avoids a leak without
            // disturbing the context.
            cairo_pattern_destroy(p);
            colour(hex(0xE8C462), 0.8);
            cairo_rectangle(cr_, bx + 3, sy - bh * 0.8, bw - 6, 4);
            cairo_rectangle(cr_, bx + 3, sy - bh * 0.25, bw - 6, 4);
            cairo_fill(cr_);
            bx += bw + 2;
        }
        // The board is painted after its row, with its top at sy where the books end, so they
        // appear to stand on it.
        verticalGradient(x + 10, sy, w - 20, 16, shade(wood, 1.1), shade(wood, 0.8));
    }
    verticalGradient(x - 14, y - 20, w + 28, 30, shade(wood, 1.15), shade(wood, 0.8));
}

// The height y is the surface on which things stand, shared by goods() and ledge(). The test for
// an empty list also keeps the modulo below from dividing by zero.
void Painter::shelf(double x, double y, double w, Rgb wood, bool filled) {
    if (filled && !look_.shelfGoods.empty()) {
        const size_t n = look_.shelfGoods.size();
        // The counter moves on for filled shelves alone, so a bare shelf does not use up a kind.
        // With three kinds in the list, and counting from 0, four filled shelves get entries 0, 1,
        // 2 and 0 again.
        goods(x + 10, y, w - 20, look_.shelfGoods[static_cast<size_t>(shelvesFilled_++) % n]);
    }
    ledge(x, y, w, wood);
}

void Painter::ledge(double x, double y, double w, Rgb wood) {
    shadow(x + w / 2, y + 26, w * 0.5, 14, 0.25);
    verticalGradient(x, y, w, 20, shade(wood, 1.15), shade(wood, 0.75));
    colour(shade(wood, 0.6));
    for (int i = 0; i < 2; ++i) {
        const double bx = x + (i == 0 ? w * 0.15 : w * 0.85);
        // The bracket is a right-angled triangle, 16 wide under the board and 40 deep, with its
        // upright side at bx + 8. Both brackets therefore slant the same way.
        cairo_move_to(cr_, bx - 8, y + 20);
        cairo_line_to(cr_, bx + 8, y + 20);
        cairo_line_to(cr_, bx + 8, y + 60);
        cairo_close_path(cr_);
        cairo_fill(cr_);
    }
}

void Painter::hook(double x, double y, Rgb metal) {
    colour(shade(metal, 0.6));
    cairo_arc(cr_, x, y - 26, 9, 0, 2 * M_PI);
    cairo_fill(cr_);
    colour(metal);
    cairo_set_line_width(cr_, 6);
    cairo_move_to(cr_, x, y - 26);
    cairo_line_to(cr_, x, y - 6);
    // The arc starts at (x, y - 6), just where the shank ends, so the two join without a kink.
    // With y pointing down, the negative direction from M_PI to 0 passes through the lowest point,
    // y + 4, and makes a cup. Plain cairo_arc would go over the top instead.
    cairo_arc_negative(cr_, x + 10, y - 6, 10, M_PI, 0);
    cairo_stroke(cr_);
}

// Unlike the x of shelf() or table(), this x is the centre line. Cap and foot are wider than the
// shaft and are painted after it to cover its ends. The shaft starts at topY + 20 under a cap 24
// deep, so they overlap by 4 and leave no slit.
void Painter::plinth(double x, double topY, double baseY, double w, Rgb stone) {
    shadow(x, baseY, w * 0.75, 16, 0.35);
    verticalGradient(x - w / 2, topY + 20, w, baseY - topY - 20, shade(stone, 1.05),
                     shade(stone, 0.72));
    colour(shade(stone, 0.6), 0.5);
    cairo_set_line_width(cr_, 3);
    // The panel runs from topY + 44 to baseY - 36. The plinth has to be more than 80 high for this
    // outline to have a positive height.
    cairo_rectangle(cr_, x - w / 2 + 14, topY + 44, w - 28, baseY - topY - 80);
    cairo_stroke(cr_);
    verticalGradient(x - w * 0.62, topY, w * 1.24, 24, shade(stone, 1.2), shade(stone, 0.85));
    verticalGradient(x - w * 0.6, baseY - 22, w * 1.2, 22, shade(stone, 1.0), shade(stone, 0.7));
}

// Fills a surface at height y from left to right with one kind of item. A case reports the width
// it used in iw, and the step at the end of the loop moves on by that much, so a new kind must set
// it to match its drawing. The loop checks where an item starts, not where it ends, so the last
// may reach past x + w. A width of 30 or less draws nothing.
void Painter::goods(double x, double y, double w, Goods kind) {
    double gx = x;
    int i = 0;
    while (gx < x + w - 30) {
        // The colour is drawn even for kinds that ignore it, such as books and candles, so
        // removing it there would change the random values that follow.
        const Rgb c = kToy[rng_.between(0, 5)];
        double iw = 50;
        switch (kind) {
            case Goods::Jars: {
                iw = rng_.range(40, 64);
                jar(gx + iw / 2, y, iw, rng_.range(50, 84), c);
                break;
            }
            case Goods::Bottles: {
                iw = rng_.range(26, 40);
                const double h = rng_.range(80, 120);
                const Rgb g = i % 3 == 0   ? hex(0x2E6B4E)
                              : i % 3 == 1 ? hex(0x6A3A2A)
                                           : hex(0x8AB8C8);
                colour(g, 0.92);
                roundRect(gx, y - h * 0.65, iw, h * 0.65, iw * 0.3);
                // The neck reaches down to 0.6 h while the body rises to 0.65 h, so they overlap.
                // For h = 100 that is a body of 65, a neck of 40 and 5 shared.
                cairo_rectangle(cr_, gx + iw * 0.32, y - h, iw * 0.36, h * 0.4);
                cairo_fill(cr_);
                colour(hex(0xF4EBD9));
                cairo_rectangle(cr_, gx + 3, y - h * 0.45, iw - 6, h * 0.18);
                cairo_fill(cr_);
                colour(hex(0x8A5A34));
                cairo_rectangle(cr_, gx + iw * 0.3, y - h - 8, iw * 0.4, 10);
                cairo_fill(cr_);
                colour({1, 1, 1}, 0.35);
                cairo_rectangle(cr_, gx + 4, y - h * 0.6, 4, h * 0.4);
                cairo_fill(cr_);
                break;
            }
            case Goods::Tins: {
                iw = rng_.range(44, 70);
                const double h = rng_.range(46, 80);
                verticalGradient(gx, y - h, iw, h, shade(c, 1.1), shade(c, 0.7));
                colour(hex(0xE8C462));
                cairo_rectangle(cr_, gx, y - h, iw, 7);
                cairo_rectangle(cr_, gx, y - 7, iw, 7);
                cairo_fill(cr_);
                colour(hex(0xF4EBD9), 0.9);
                roundRect(gx + iw * 0.2, y - h * 0.7, iw * 0.6, h * 0.35, 6);
                cairo_fill(cr_);
                break;
            }
            case Goods::Books: {
                const int n = rng_.between(3, 7);
                // Starts from zero because upright books add up their widths here, while a lying
                // pile keeps the widest one.
                iw = 0;
                const bool lying = rng_.chance(0.25);
                for (int b = 0; b < n; ++b) {
                    const Rgb bc = kBook[rng_.between(0, 7)];
                    if (lying) {
                        const double bw = rng_.range(80, 110), bh = rng_.range(14, 20);
                        verticalGradient(gx + rng_.range(-6, 6), y - (b + 1) * bh - 0.0, bw, bh - 1,
                                         shade(bc, 1.15), shade(bc, 0.8));
                        // The extra 6 leaves room for the sideways shift of up to 6, so the pile
                        // does not run into the next item.
                        iw = std::fmax(iw, bw + 6);
                    } else {
                        const double bw = rng_.range(16, 28), bh = rng_.range(70, 110);
                        // While the row grows, iw is also the offset of the next book. Widths of
                        // 20 and 25 put the first three books at 0, 21 and 47.
                        verticalGradient(gx + iw, y - bh, bw, bh, shade(bc, 1.15), shade(bc, 0.8));
                        colour(hex(0xE8C462), 0.7);
                        cairo_rectangle(cr_, gx + iw + 3, y - bh * 0.8, bw - 6, 4);
                        cairo_fill(cr_);
                        iw += bw + 1;
                    }
                }
                break;
            }
            case Goods::Plates: {
                const double r = rng_.range(34, 50);
                iw = r * 2;
                colour(hex(0xF4F1EA));
                cairo_arc(cr_, gx + r, y - r - 2, r, 0, 2 * M_PI);
                cairo_fill(cr_);
                colour(c, 0.8);
                cairo_set_line_width(cr_, 5);
                cairo_arc(cr_, gx + r, y - r - 2, r * 0.72, 0, 2 * M_PI);
                cairo_stroke(cr_);
                colour(shade(c, 1.3), 0.6);
                cairo_arc(cr_, gx + r, y - r - 2, r * 0.3, 0, 2 * M_PI);
                cairo_fill(cr_);
                break;
            }
            case Goods::Cups: {
                iw = rng_.range(44, 60);
                const double h = iw * 0.8;
                colour(i % 2 ? hex(0xF4F1EA) : shade(c, 1.2));
                cairo_move_to(cr_, gx, y - h);
                cairo_line_to(cr_, gx + iw * 0.75, y - h);
                cairo_line_to(cr_, gx + iw * 0.65, y);
                cairo_line_to(cr_, gx + iw * 0.1, y);
                cairo_close_path(cr_);
                cairo_fill(cr_);
                cairo_set_line_width(cr_, 6);
                // The half circle opens towards the cup and forms the handle. For iw = 50 the rim
                // ends at gx + 37.5 and the handle reaches to about gx + 48, which is why the cup
                // itself takes just three quarters of the width.
                cairo_arc(cr_, gx + iw * 0.78, y - h * 0.55, h * 0.22, -M_PI / 2, M_PI / 2);
                cairo_stroke(cr_);
                colour(c, 0.9);
                cairo_rectangle(cr_, gx + iw * 0.08, y - h * 0.7, iw * 0.6, 6);
                cairo_fill(cr_);
                break;
            }
            case Goods::Boxes: {
                iw = rng_.range(56, 100);
                const double h = rng_.range(40, 80);
                verticalGradient(gx, y - h, iw, h, shade(c, 1.1), shade(c, 0.75));
                colour(shade(kToy[rng_.between(0, 5)], 1.3));
                cairo_rectangle(cr_, gx + iw / 2 - 5, y - h, 10, h);
                cairo_fill(cr_);
                break;
            }
            case Goods::Candles: {
                iw = rng_.range(24, 36);
                const double h = rng_.range(50, 110);
                candleDecor(gx + iw / 2, y, h);
                break;
            }
            case Goods::Yarn: {
                const double r = rng_.range(24, 36);
                iw = r * 2 + 4;
                colour(c);
                cairo_arc(cr_, gx + r, y - r, r, 0, 2 * M_PI);
                cairo_fill(cr_);
                colour(shade(c, 0.7), 0.8);
                cairo_set_line_width(cr_, 3);
                for (int k = -2; k <= 2; ++k) {
                    cairo_arc(cr_, gx + r + k * r * 0.3, y - r, r * 0.9, M_PI * 1.2, M_PI * 1.8);
                    // Without a new sub-path, cairo would join the end of one strand to the start
                    // of the next with a straight line.
                    cairo_new_sub_path(cr_);
                }
                cairo_stroke(cr_);
                break;
            }
            case Goods::Toys: {
                iw = rng_.range(44, 70);
                if (i % 3 == 0) {  // a ball
                    colour(c);
                    cairo_arc(cr_, gx + iw / 2, y - iw / 2, iw / 2, 0, 2 * M_PI);
                    cairo_fill(cr_);
                    colour({1, 1, 1}, 0.8);
                    cairo_rectangle(cr_, gx, y - iw / 2 - 4, iw, 8);
                    cairo_fill(cr_);
                } else if (i % 3 == 1) {  // stacked blocks
                    for (int b = 0; b < 3; ++b) {
                        // For iw = 50 the sides are 30, 24 and 18, and each block stands 25 higher
                        // than the one before. The colour index moves with b, so neighbours
                        // differ.
                        const double bs = iw * (0.6 - b * 0.12);
                        verticalGradient(gx + (iw - bs) / 2, y - bs - b * iw * 0.5, bs, bs,
                                         shade(kToy[(i + b) % 6], 1.1),
                                         shade(kToy[(i + b) % 6], 0.8));
                    }
                } else {  // a spinning top
                    colour(c);
                    cairo_move_to(cr_, gx, y - iw * 0.6);
                    cairo_line_to(cr_, gx + iw, y - iw * 0.6);
                    cairo_line_to(cr_, gx + iw / 2, y);
                    cairo_close_path(cr_);
                    cairo_fill(cr_);
                    colour(shade(c, 0.6));
                    cairo_rectangle(cr_, gx + iw / 2 - 4, y - iw, 8, iw * 0.4);
                    cairo_fill(cr_);
                }
                break;
            }
            case Goods::Vases: {  // Urns and vases in old glazes.
                iw = rng_.range(40, 66);
                const double h = rng_.range(60, 100), cx = gx + iw / 2;
                const Rgb glaze = i % 3 == 0   ? hex(0xC8643A)
                                  : i % 3 == 1 ? hex(0x3A5A8A)
                                               : hex(0xE8E0D0);
                // The outline goes down the right side, along the foot at y and back up the left
                // with mirrored numbers. A change to one side needs the same change on the other
                // to keep the vase even.
                cairo_move_to(cr_, cx - iw * 0.2, y - h);
                cairo_line_to(cr_, cx + iw * 0.2, y - h);
                cairo_curve_to(cr_, cx + iw * 0.15, y - h * 0.75, cx + iw * 0.6, y - h * 0.6,
                               cx + iw * 0.45, y - h * 0.2);
                cairo_line_to(cr_, cx + iw * 0.25, y);
                cairo_line_to(cr_, cx - iw * 0.25, y);
                cairo_line_to(cr_, cx - iw * 0.45, y - h * 0.2);
                cairo_curve_to(cr_, cx - iw * 0.6, y - h * 0.6, cx - iw * 0.15, y - h * 0.75,
                               cx - iw * 0.2, y - h);
                cairo_close_path(cr_);
                colour(glaze);
                cairo_fill(cr_);
                colour(i % 3 == 2 ? hex(0x2F5A9A) : hex(0x2A1A10), 0.7);
                cairo_rectangle(cr_, cx - iw * 0.45, y - h * 0.45, iw * 0.9, 6);
                cairo_fill(cr_);
                break;
            }
            case Goods::Plants: {  // Pots of greenery, some in flower, and seed trays.
                iw = rng_.range(60, 80);
                // Every fourth plant is a seed tray, which draws a new, larger width. The break at
                // its end leaves the switch, not the outer loop, so the step to the next item
                // still uses that width.
                if (i % 4 == 3) {
                    iw = rng_.range(90, 120);
                    verticalGradient(gx, y - 24, iw, 24, hex(0x8A5A34), hex(0x5A3A22));
                    // Sprouts start 2 below the rim of the tray, so no gap shows. For iw = 100
                    // they stand at offsets 8, 22 and so on up to 92, seven in all, and the last
                    // ends at the tray's edge.
                    for (double sx = gx + 8; sx < gx + iw - 6; sx += 14) {
                        colour(shade(hex(0x5BBF6A), rng_.range(0.8, 1.2)));
                        cairo_move_to(cr_, sx, y - 22);
                        cairo_line_to(cr_, sx + 4, y - 44);
                        cairo_line_to(cr_, sx + 8, y - 22);
                        cairo_close_path(cr_);
                        cairo_fill(cr_);
                    }
                    break;
                }
                const double h = rng_.range(90, 130);
                pottedPlant(gx + iw / 2, y, h);
                if (rng_.chance(0.5)) {
                    const Rgb bloom = kToy[rng_.between(0, 5)];
                    for (int k = 0; k < 4; ++k) {
                        colour(bloom);
                        cairo_arc(cr_, gx + iw / 2 + rng_.range(-h * 0.3, h * 0.3),
                                  y - h * rng_.range(0.6, 0.95), rng_.range(7, 11), 0, 2 * M_PI);
                        cairo_fill(cr_);
                    }
                }
                break;
            }
        }
        // Both parts are above zero, so gx grows on each pass and the loop ends.
        gx += iw + rng_.range(6, 30);
        ++i;
    }
}

// Legs, top and cloth are painted in that order, so the top hides the upper ends of the legs and
// the cloth hides the top. The cloth colour has no effect when hasCloth is false.
void Painter::table(double x, double topY, double w, double h, Rgb wood, Rgb cloth, bool hasCloth) {
    shadow(x + w / 2, topY + h, w * 0.6, 30, 0.4);
    colour(shade(wood, 0.7));
    cairo_rectangle(cr_, x + 30, topY, 26, h);
    cairo_rectangle(cr_, x + w - 56, topY, 26, h);
    cairo_fill(cr_);
    verticalGradient(x, topY - 10, w, 34, shade(wood, 1.15), shade(wood, 0.8));
    if (hasCloth) {
        cairo_move_to(cr_, x - 20, topY - 14);
        cairo_line_to(cr_, x + w + 20, topY - 14);
        cairo_line_to(cr_, x + w + 30, topY + h * 0.45);
        // Walks the hem from right to left so that the outline closes at the upper left corner.
        // For w = 540 the points are 50 apart, and those with odd k hang 16 lower, which gives the
        // zigzag.
        for (int k = 12; k >= 0; --k) {
            const double px = x - 30 + (w + 60) * k / 12.0;
            cairo_line_to(cr_, px, topY + h * 0.45 + (k % 2 ? 16 : 0));
        }
        cairo_close_path(cr_);
        // The gradient begins at topY, 14 below the upper edge of the cloth. Cairo pads gradients
        // by default, so the strip above takes the plain cloth colour.
        cairo_pattern_t* p = cairo_pattern_create_linear(0, topY, 0, topY + h * 0.5);
        cairo_pattern_add_color_stop_rgb(p, 0, cloth.r, cloth.g, cloth.b);
        const Rgb d = shade(cloth, 0.75);
        cairo_pattern_add_color_stop_rgb(p, 1, d.r, d.g, d.b);
        cairo_set_source(cr_, p);
        cairo_fill(cr_);
        cairo_pattern_destroy(p);
        colour({1, 1, 1}, 0.35);
        cairo_set_line_width(cr_, 6);
        for (double px = x; px < x + w; px += 60) {
            cairo_move_to(cr_, px, topY - 14);
            cairo_line_to(cr_, px, topY + h * 0.44);
        }
        cairo_stroke(cr_);
    }
}

void Painter::counter(double x, double topY, double w, double h, Rgb wood, Rgb top) {
    shadow(x + w / 2, topY + h, w * 0.55, 30, 0.35);
    verticalGradient(x, topY, w, h, shade(wood, 1.0), shade(wood, 0.7));
    // Places whole panels 160 wide with 30 between them. For w = 600 they start at 20, 210 and
    // 400, and a fourth at 590 would not fit. A counter 180 wide or less gets none.
    for (double px = x + 20; px + 160 < x + w; px += 190) {
        colour(shade(wood, 0.6), 0.6);
        cairo_set_line_width(cr_, 5);
        roundRect(px, topY + 50, 160, h - 80, 12);
        cairo_stroke(cr_);
    }
    // The slab rises 30 above topY and overlaps the front by 6, so its upper surface is at topY -
    // 30.
    verticalGradient(x - 20, topY - 30, w + 40, 36, shade(top, 1.15), shade(top, 0.85));
}

void Painter::cabinet(double x, double y, double w, double h, Rgb wood) {
    shadow(x + w / 2, y + h, w * 0.6, 24, 0.35);
    verticalGradient(x, y, w, h, shade(wood, 1.05), shade(wood, 0.75));
    const int doors = w > 300 ? 2 : 1;
    for (int d = 0; d < doors; ++d) {
        // Leaves 20 at both sides and between the doors. For w = 420 there are two doors of 180 at
        // offsets 20 and 220, and for w = 300 a single one of 260.
        const double dx = x + 20 + d * (w - 20) / doors, dw = (w - 20) / doors - 20;
        colour(shade(wood, 0.6), 0.6);
        cairo_set_line_width(cr_, 5);
        roundRect(dx, y + 30, dw, h - 60, 10);
        cairo_stroke(cr_);
        colour(hex(0xE8C462));
        // The knob sits on the right of the first door and on the left of the second, so a pair
        // meets in the middle.
        cairo_arc(cr_, d == 0 ? dx + dw - 18 : dx + 18, y + h / 2, 8, 0, 2 * M_PI);
        cairo_fill(cr_);
    }
    verticalGradient(x - 14, y - 18, w + 28, 26, shade(wood, 1.2), shade(wood, 0.85));
}

void Painter::rug(double cx, double cy, double rx, double ry, Rgb a, Rgb b) {
    shadow(cx, cy + 10, rx * 1.05, ry * 1.1, 0.3);
    for (int i = 0; i < 5; ++i) {
        // The ovals shrink to 1, 0.82, 0.64, 0.46 and 0.28 of full size. The largest must be
        // first, since each covers the middle of the one before and leaves a ring.
        const double f = 1.0 - i * 0.18;
        cairo_save(cr_);
        cairo_translate(cr_, cx, cy);
        // Scaling turns the unit circle into an oval. Neither radius may be zero, as cairo rejects
        // such a scale. The restore undoes the scale but keeps the path, so the fill can follow
        // it.
        cairo_scale(cr_, rx * f, ry * f);
        cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr_);
        colour(i % 2 ? b : a);
        cairo_fill(cr_);
    }
    colour(shade(b, 1.3), 0.5);
    for (int k = 0; k < 16; ++k) {
        const double ang = 2 * M_PI * k / 16;
        // The factor 0.73 is the middle of the second ring, between 0.64 and 0.82, so the lighter
        // dots of b lie on the band of b. Filling them one by one keeps cairo from linking the
        // circles with lines.
        cairo_arc(cr_, cx + rx * 0.73 * std::cos(ang), cy + ry * 0.73 * std::sin(ang), 10, 0,
                  2 * M_PI);
        cairo_fill(cr_);
    }
}

void Painter::frame(double x, double y, double w, double h, Rgb gold) {
    // Each painting of a scene shows a different subject, in an order of the scene's own.
    if (framesHung_ == 0) {
        // A Fisher-Yates shuffle of the seven entries, done for the first frame alone. Repeating
        // it for later frames could bring back a subject already shown.
        for (int i = 6; i > 0; --i) std::swap(frameDeck_[i], frameDeck_[rng_.between(0, i)]);
    }
    // Deals the deck in order and starts again after seven, so the eighth frame repeats the first.
    const int subject = frameDeck_[framesHung_++ % 7];
    shadow(x + w / 2 + 10, y + h / 2 + 14, w * 0.6, h * 0.6, 0.25);
    verticalGradient(x - 18, y - 18, w + 36, h + 36, shade(gold, 1.2), shade(gold, 0.7));
    colour(shade(gold, 0.55));
    cairo_rectangle(cr_, x - 4, y - 4, w + 8, h + 8);
    cairo_fill(cr_);
    // The clip keeps the subject inside the opening. It belongs to the saved state, so without the
    // matching restore all later drawing would be cut to this picture.
    cairo_save(cr_);
    cairo_rectangle(cr_, x, y, w, h);
    cairo_clip(cr_);
    frameSubject(x, y, w, h, subject);
    cairo_restore(cr_);
}

}  // namespace frostlark::scenes
