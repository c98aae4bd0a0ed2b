// Painter: indoor brushes (walls, floors, windows, fireplace, furniture, tree, lamps).
// Depends on cairo and the Painter basics.
#include <algorithm>
#include <cmath>
#include <utility>

#include "painter.hpp"

namespace frostlark::scenes {

namespace {
const Rgb kSnow = hex(0xF4F8FF);
const Rgb kWarm = hex(0xFFD27A);
const Rgb kBook[] = {hex(0xB83A3A), hex(0x2F6E9E), hex(0x3E8E4E), hex(0xD9A43A),
                     hex(0x6B3F8E), hex(0x8E5A32), hex(0x2B4F6E), hex(0xC7643A)};
const Rgb kToy[] = {hex(0xE84545), hex(0x3FA7E0), hex(0xF5C542),
                    hex(0x5BBF6A), hex(0xB46BE0), hex(0xFF8A3D)};
}  // namespace

void Painter::wall(double y0, double y1, Rgb base, WallPattern pattern, Rgb accent) {
    verticalGradient(0, y0, width_, y1 - y0, shade(base, 0.85), shade(base, 1.05));
    cairo_save(cr_);
    cairo_rectangle(cr_, 0, y0, width_, y1 - y0);
    cairo_clip(cr_);
    switch (pattern) {
        case WallPattern::Plain:
            break;
        case WallPattern::Stripes:
            colour(accent, 0.35);
            for (double x = 0; x < width_; x += 120) cairo_rectangle(cr_, x, y0, 44, y1 - y0);
            cairo_fill(cr_);
            colour(accent, 0.2);
            for (double x = 60; x < width_; x += 120) cairo_rectangle(cr_, x, y0, 6, y1 - y0);
            cairo_fill(cr_);
            break;
        case WallPattern::Damask:
            colour(accent, 0.28);
            for (double y = y0 + 40; y < y1; y += 140) {
                for (double x = (static_cast<int>((y - y0) / 140) % 2) * 80; x < width_; x += 160) {
                    cairo_save(cr_);
                    cairo_translate(cr_, x, y);
                    for (int k = 0; k < 4; ++k) {
                        cairo_rotate(cr_, M_PI / 2);
                        cairo_move_to(cr_, 0, 0);
                        cairo_curve_to(cr_, 18, -10, 30, -34, 0, -46);
                        cairo_curve_to(cr_, -30, -34, -18, -10, 0, 0);
                    }
                    cairo_restore(cr_);
                    cairo_fill(cr_);
                    cairo_arc(cr_, x, y, 7, 0, 2 * M_PI);
                    cairo_fill(cr_);
                }
            }
            break;
        case WallPattern::Dots:
            colour(accent, 0.35);
            for (double y = y0 + 30; y < y1; y += 70) {
                for (double x = (static_cast<int>((y - y0) / 70) % 2) * 35; x < width_; x += 70) {
                    cairo_arc(cr_, x, y, 9, 0, 2 * M_PI);
                    cairo_fill(cr_);
                }
            }
            break;
        case WallPattern::Diamonds:
            colour(accent, 0.22);
            cairo_set_line_width(cr_, 4);
            for (double x = -2000; x < width_ + 2000; x += 150) {
                cairo_move_to(cr_, x, y0);
                cairo_line_to(cr_, x + (y1 - y0), y1);
                cairo_move_to(cr_, x, y0);
                cairo_line_to(cr_, x - (y1 - y0), y1);
            }
            cairo_stroke(cr_);
            break;
        case WallPattern::Brick:
            for (double y = y0; y < y1; y += 56) {
                const double off = (static_cast<int>((y - y0) / 56) % 2) * 70;
                for (double x = -off; x < width_; x += 140) {
                    colour(shade(base, rng_.range(0.85, 1.1)));
                    roundRect(x + 4, y + 4, 132, 48, 6);
                    cairo_fill(cr_);
                }
            }
            break;
        case WallPattern::Planks:
            for (double x = 0; x < width_; x += 110) {
                verticalGradient(x, y0, 108, y1 - y0, shade(base, rng_.range(0.85, 1.05)),
                                 shade(base, rng_.range(0.8, 0.95)));
                colour(accent, 0.5);
                cairo_rectangle(cr_, x + 106, y0, 4, y1 - y0);
                cairo_fill(cr_);
                colour(accent, 0.35);
                cairo_arc(cr_, x + 20, y0 + rng_.range(40, y1 - y0 - 40), 5, 0, 2 * M_PI);
                cairo_fill(cr_);
            }
            break;
        case WallPattern::Logs:
            for (double y = y0; y < y1; y += 90) {
                cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + 88);
                const Rgb l = shade(base, 1.15), d = shade(base, 0.65);
                cairo_pattern_add_color_stop_rgb(p, 0, d.r, d.g, d.b);
                cairo_pattern_add_color_stop_rgb(p, 0.35, l.r, l.g, l.b);
                cairo_pattern_add_color_stop_rgb(p, 1, d.r, d.g, d.b);
                roundRect(-20, y + 2, width_ + 40, 86, 43);
                cairo_set_source(cr_, p);
                cairo_fill(cr_);
                cairo_pattern_destroy(p);
                colour(accent, 0.3);
                cairo_set_line_width(cr_, 2);
                for (int k = 0; k < 8; ++k) {
                    const double x = rng_.range(0, width_);
                    cairo_move_to(cr_, x, y + rng_.range(25, 60));
                    cairo_line_to(cr_, x + rng_.range(80, 240), y + rng_.range(25, 60));
                }
                cairo_stroke(cr_);
            }
            break;
        case WallPattern::Stone:
            for (double y = y0; y < y1; y += 90) {
                for (double x = rng_.range(-80, 0); x < width_;) {
                    const double w = rng_.range(110, 190);
                    colour(shade(base, rng_.range(0.8, 1.12)));
                    roundRect(x + 5, y + 5, w - 10, 80, 22);
                    cairo_fill(cr_);
                    x += w;
                }
            }
            break;
        case WallPattern::Tiles:
            for (double y = y0; y < y1; y += 80) {
                for (double x = 0; x < width_; x += 80) {
                    colour(((static_cast<int>(x / 80) + static_cast<int>((y - y0) / 80)) % 2)
                               ? accent
                               : base,
                           0.9);
                    roundRect(x + 3, y + 3, 74, 74, 8);
                    cairo_fill(cr_);
                }
            }
            break;
    }
    wallWear(y0, y1, base, accent);
    cairo_restore(cr_);
}

void Painter::wallWear(double y0, double y1, Rgb base, Rgb accent) {
    // A source of its own, so that the wear changes nothing else a composition draws.
    Rng wear(static_cast<std::uint64_t>(y0 * 131 + y1 * 7 + base.r * 9973 + base.g * 7919 +
                                        base.b * 6007 + accent.r * 4001));
    const double h = y1 - y0;
    const double area = width_ * h;
    // Damp and sun: broad patches a little darker or lighter than the wall.
    for (int i = 0, n = static_cast<int>(area / 90000); i < n; ++i) {
        const double cx = wear.range(0, width_), cy = y0 + wear.range(0, h);
        const double r = wear.range(50, 170);
        const bool dark = wear.chance(0.6);
        const Rgb c = dark ? shade(base, 0.55) : shade(base, 1.5);
        cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
        cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, wear.range(0.12, 0.24));
        cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
        cairo_set_source(cr_, g);
        cairo_save(cr_);
        cairo_translate(cr_, cx, cy);
        cairo_scale(cr_, 1, wear.range(0.6, 1.4));
        cairo_translate(cr_, -cx, -cy);
        cairo_arc(cr_, cx, cy, r, 0, 2 * M_PI);
        cairo_restore(cr_);
        cairo_fill(cr_);
        cairo_pattern_destroy(g);
    }
    // Paper snowflakes, pinned cards and ribbon bows put up for the holidays.
    const Rgb papers[] = {hex(0xF4F8FF), hex(0xE8D8B0), hex(0xC23A3A),
                          hex(0x2E6B4E), hex(0xE8C462), hex(0x5F88B3)};
    for (int i = 0, n = static_cast<int>(area / 60000); i < n; ++i) {
        const double x = wear.range(0, width_), y = y0 + wear.range(30, std::max(31.0, h - 30));
        const Rgb c = papers[wear.between(0, 5)];
        switch (wear.between(0, 2)) {
            case 0: {  // a paper snowflake
                const double r = wear.range(22, 48);
                colour(hex(0xF4F8FF), 0.85);
                cairo_set_line_width(cr_, r * 0.16);
                for (int k = 0; k < 6; ++k) {
                    const double a = k * M_PI / 3 + wear.range(-0.05, 0.05);
                    const double ex = x + r * std::cos(a), ey = y + r * std::sin(a);
                    cairo_move_to(cr_, x, y);
                    cairo_line_to(cr_, ex, ey);
                    const double mx = x + r * 0.6 * std::cos(a), my = y + r * 0.6 * std::sin(a);
                    for (const double side : {-0.6, 0.6}) {
                        cairo_move_to(cr_, mx, my);
                        cairo_line_to(cr_, mx + r * 0.3 * std::cos(a + side),
                                      my + r * 0.3 * std::sin(a + side));
                    }
                }
                cairo_stroke(cr_);
                break;
            }
            case 1: {  // a card pinned up, a little askew
                const double w = wear.range(40, 70), hh = w * wear.range(0.7, 1.3);
                cairo_save(cr_);
                cairo_translate(cr_, x, y);
                cairo_rotate(cr_, wear.range(-0.25, 0.25));
                colour(hex(0x000000), 0.18);
                cairo_rectangle(cr_, -w / 2 + 4, -hh / 2 + 5, w, hh);
                cairo_fill(cr_);
                colour(c);
                cairo_rectangle(cr_, -w / 2, -hh / 2, w, hh);
                cairo_fill(cr_);
                colour(shade(c, c.r + c.g + c.b > 2.2 ? 0.6 : 1.7));
                blob(0, 0, w * 0.22, 0.3, 5);
                cairo_fill(cr_);
                colour(hex(0xC8C8D0));
                cairo_arc(cr_, 0, -hh / 2 + 5, 3.5, 0, 2 * M_PI);
                cairo_fill(cr_);
                cairo_restore(cr_);
                break;
            }
            default: {  // a ribbon bow with its tails
                const double r = wear.range(16, 28);
                colour(c);
                for (const double side : {-1.0, 1.0}) {
                    cairo_move_to(cr_, x, y);
                    cairo_curve_to(cr_, x + side * r * 1.4, y - r, x + side * r * 1.4, y + r, x, y);
                    cairo_fill(cr_);
                    cairo_move_to(cr_, x, y);
                    cairo_line_to(cr_, x + side * r * 0.8, y + r * 1.8);
                    cairo_line_to(cr_, x + side * r * 0.3, y + r * 1.7);
                    cairo_close_path(cr_);
                    cairo_fill(cr_);
                }
                colour(shade(c, 0.7));
                cairo_arc(cr_, x, y, r * 0.3, 0, 2 * M_PI);
                cairo_fill(cr_);
                break;
            }
        }
    }
    // Scuffs, scratches and old nail holes of the size of the things that stand about.
    for (int i = 0, n = static_cast<int>(area / 16000); i < n; ++i) {
        const double x = wear.range(0, width_), y = y0 + wear.range(0, h);
        const Rgb c = wear.chance(0.7) ? shade(base, 0.5) : shade(base, 1.6);
        colour(c, wear.range(0.18, 0.4));
        switch (wear.between(0, 3)) {
            case 0: {  // a scratch
                cairo_set_line_width(cr_, wear.range(2, 4));
                const double a = wear.range(-0.6, 0.6), len = wear.range(30, 110);
                cairo_move_to(cr_, x, y);
                cairo_curve_to(cr_, x + len * 0.3, y + len * a * 0.5 + wear.range(-8, 8),
                               x + len * 0.7, y + len * a * 0.6, x + len, y + len * a);
                cairo_stroke(cr_);
                break;
            }
            case 1: {  // a nail hole with its rust run
                cairo_arc(cr_, x, y, wear.range(3, 6), 0, 2 * M_PI);
                cairo_fill(cr_);
                colour(c, 0.12);
                roundRect(x - 3, y, 6, wear.range(20, 60), 3);
                cairo_fill(cr_);
                break;
            }
            case 2: {  // a chip out of the paint
                blob(x, y, wear.range(8, 22), 0.35, wear.between(3, 6));
                cairo_fill(cr_);
                break;
            }
            default: {  // a faded patch where something once hung
                roundRect(x, y, wear.range(50, 130), wear.range(40, 110), 6);
                cairo_set_line_width(cr_, 3);
                cairo_stroke(cr_);
                break;
            }
        }
    }
}

void Painter::wainscot(double yTop, double yBottom, Rgb c) {
    verticalGradient(0, yTop, width_, yBottom - yTop, shade(c, 1.05), shade(c, 0.8));
    colour(shade(c, 1.25));
    cairo_rectangle(cr_, 0, yTop, width_, 14);
    cairo_fill(cr_);
    for (double x = 30; x < width_; x += 240) {
        colour(shade(c, 0.7), 0.6);
        cairo_set_line_width(cr_, 5);
        roundRect(x, yTop + 40, 190, yBottom - yTop - 70, 10);
        cairo_stroke(cr_);
        colour(shade(c, 1.2), 0.4);
        cairo_set_line_width(cr_, 2);
        roundRect(x + 5, yTop + 45, 190, yBottom - yTop - 70, 10);
        cairo_stroke(cr_);
    }
}

void Painter::floor(double y0, FloorKind kind, Rgb c, Rgb c2) {
    verticalGradient(0, y0, width_, height_ - y0, shade(c, 0.8), shade(c, 1.05));
    cairo_save(cr_);
    cairo_rectangle(cr_, 0, y0, width_, height_ - y0);
    cairo_clip(cr_);
    const double vx = width_ / 2.0, vy = y0 - 900;  // vanishing point of the floor lines
    switch (kind) {
        case FloorKind::Planks:
            colour(shade(c, 0.6), 0.55);
            cairo_set_line_width(cr_, 4);
            for (double x = -3000; x < width_ + 3000; x += 170) {
                cairo_move_to(cr_, vx + (x - vx) * 0.72, y0);
                cairo_line_to(cr_, x, height_ + (height_ - vy) * 0.0);
            }
            cairo_stroke(cr_);
            for (double y = y0 + 60; y < height_; y += 60 + (y - y0) * 0.15) {
                colour(shade(c, 0.7), 0.25);
                cairo_set_line_width(cr_, 2);
                for (int k = 0; k < 10; ++k) {
                    const double x = rng_.range(0, width_);
                    cairo_move_to(cr_, x, y);
                    cairo_line_to(cr_, x + rng_.range(60, 200), y);
                }
                cairo_stroke(cr_);
            }
            break;
        case FloorKind::Checker: {
            // Rows grow towards the viewer; columns converge on the vanishing point.
            double y = y0, h = 40;
            int row = 0;
            while (y < height_) {
                const double scaleTop = 0.72 + 0.28 * (y - y0) / (height_ - y0);
                const double scaleBottom = 0.72 + 0.28 * (y + h - y0) / (height_ - y0);
                const double twTop = 160 * scaleTop, twBottom = 160 * scaleBottom;
                colour(c2, 0.9);
                for (int k = -30; k <= 30; ++k) {
                    if (((k + row) % 2 + 2) % 2) continue;
                    cairo_move_to(cr_, vx + k * twTop, y);
                    cairo_line_to(cr_, vx + (k + 1) * twTop, y);
                    cairo_line_to(cr_, vx + (k + 1) * twBottom, y + h);
                    cairo_line_to(cr_, vx + k * twBottom, y + h);
                    cairo_close_path(cr_);
                }
                cairo_fill(cr_);
                y += h;
                h *= 1.18;
                ++row;
            }
            break;
        }
        case FloorKind::Carpet:
            colour(c2, 0.25);
            for (double y = y0 + 30; y < height_; y += 50) {
                for (double x = 0; x < width_; x += 50) {
                    cairo_arc(cr_, x + ((static_cast<int>(y) / 50) % 2) * 25, y, 5, 0, 2 * M_PI);
                    cairo_fill(cr_);
                }
            }
            break;
        case FloorKind::Stone:
            for (double y = y0; y < height_; y += 70) {
                for (double x = rng_.range(-100, 0); x < width_;) {
                    const double w = rng_.range(160, 260);
                    colour(shade(c, rng_.range(0.8, 1.15)));
                    roundRect(x + 4, y + 4, w - 8, 62, 14);
                    cairo_fill(cr_);
                    x += w;
                }
            }
            break;
        case FloorKind::Straw:
            for (int i = 0; i < 900; ++i) {
                const double x = rng_.range(0, width_), y = rng_.range(y0, height_);
                colour(shade(c2, rng_.range(0.8, 1.2)), 0.8);
                cairo_set_line_width(cr_, 3);
                const double a = rng_.range(-0.6, 0.6);
                cairo_move_to(cr_, x, y);
                cairo_line_to(cr_, x + 40 * std::cos(a), y + 40 * std::sin(a));
                cairo_stroke(cr_);
            }
            break;
    }
    cairo_restore(cr_);
    // The skirting line where wall and floor meet.
    colour(shade(c, 0.45), 0.7);
    cairo_rectangle(cr_, 0, y0 - 6, width_, 10);
    cairo_fill(cr_);
}

void Painter::beams(double y, Rgb c, int count) {
    verticalGradient(0, 0, width_, y, shade(c, 0.6), shade(c, 0.75));
    for (int i = 0; i < count; ++i) {
        const double x = (i + 0.5) * width_ / count - 40;
        verticalGradient(x, 0, 80, y + 30, shade(c, 1.1), shade(c, 0.8));
    }
    verticalGradient(0, y, width_, 40, shade(c, 1.0), shade(c, 0.7));
}

void Painter::window(double x, double y, double w, double h, Rgb frame, Rgb curtain, bool night) {
    glow(x + w / 2, y + h / 2, w * 1.1, night ? hex(0x9BB8FF) : hex(0xFFFFFF), 0.25);
    colour(shade(frame, 0.7));
    roundRect(x - 26, y - 26, w + 52, h + 52, 18);
    cairo_fill(cr_);
    // The view outside.
    cairo_save(cr_);
    cairo_rectangle(cr_, x, y, w, h);
    cairo_clip(cr_);
    verticalGradient(x, y, w, h, night ? hex(0x1B2450) : hex(0x8EC5F2),
                     night ? hex(0x5A5FA8) : hex(0xE6F2FF));
    if (night) {
        for (int i = 0; i < 30; ++i) {
            colour({1, 1, 0.9}, rng_.range(0.5, 1));
            cairo_arc(cr_, x + rng_.range(0, w), y + rng_.range(0, h * 0.6), rng_.range(1.5, 3), 0,
                      2 * M_PI);
            cairo_fill(cr_);
        }
        colour(hex(0xFFF4D0));
        cairo_arc(cr_, x + w * 0.72, y + h * 0.22, w * 0.08, 0, 2 * M_PI);
        cairo_fill(cr_);
    }
    // The view: pines, snowy rooftops, or a steeple over the hills, one per window.
    const int view = rng_.between(0, 2);
    if (view == 0) {
        colour(night ? hex(0x2C4A3A) : hex(0x3C7A52));
        for (int i = 0; i < 6; ++i) {
            const double tx = x + rng_.range(0, w), th = rng_.range(h * 0.2, h * 0.4);
            cairo_move_to(cr_, tx, y + h * 0.75 - th);
            cairo_line_to(cr_, tx + th * 0.3, y + h * 0.78);
            cairo_line_to(cr_, tx - th * 0.3, y + h * 0.78);
            cairo_close_path(cr_);
            cairo_fill(cr_);
        }
    } else if (view == 1) {
        for (double rx = x - 20; rx < x + w; rx += rng_.range(w * 0.22, w * 0.34)) {
            const double rw = w * 0.3, ry = y + h * rng_.range(0.55, 0.66);
            colour(kBook[rng_.between(0, 7)]);
            cairo_rectangle(cr_, rx, ry, rw, y + h - ry);
            cairo_fill(cr_);
            colour(night ? hex(0xC8D4F5) : kSnow);
            cairo_move_to(cr_, rx - 8, ry);
            cairo_line_to(cr_, rx + rw / 2, ry - h * 0.12);
            cairo_line_to(cr_, rx + rw + 8, ry);
            cairo_close_path(cr_);
            cairo_fill(cr_);
            colour(kWarm, night ? 1.0 : 0.7);
            cairo_rectangle(cr_, rx + rw * 0.35, ry + h * 0.05, rw * 0.3, h * 0.07);
            cairo_fill(cr_);
        }
    } else {
        colour(night ? hex(0x8A90B8) : hex(0xB8C4E0));
        cairo_move_to(cr_, x, y + h * 0.72);
        cairo_curve_to(cr_, x + w * 0.3, y + h * 0.55, x + w * 0.6, y + h * 0.62, x + w,
                       y + h * 0.5);
        cairo_line_to(cr_, x + w, y + h);
        cairo_line_to(cr_, x, y + h);
        cairo_close_path(cr_);
        cairo_fill(cr_);
        const double sx = x + w * rng_.range(0.25, 0.75), sy = y + h * 0.62;
        colour(hex(0xE8DCC8));
        cairo_rectangle(cr_, sx - w * 0.04, sy - h * 0.18, w * 0.08, h * 0.2);
        cairo_fill(cr_);
        colour(hex(0x3D5A7A));
        cairo_move_to(cr_, sx - w * 0.05, sy - h * 0.18);
        cairo_line_to(cr_, sx, sy - h * 0.36);
        cairo_line_to(cr_, sx + w * 0.05, sy - h * 0.18);
        cairo_close_path(cr_);
        cairo_fill(cr_);
    }
    colour(night ? hex(0xC8D4F5) : kSnow);
    cairo_move_to(cr_, x, y + h * 0.78);
    cairo_curve_to(cr_, x + w * 0.3, y + h * 0.7, x + w * 0.6, y + h * 0.84, x + w, y + h * 0.74);
    cairo_line_to(cr_, x + w, y + h);
    cairo_line_to(cr_, x, y + h);
    cairo_close_path(cr_);
    cairo_fill(cr_);
    for (int i = 0; i < 40; ++i) {
        colour({1, 1, 1}, 0.8);
        cairo_arc(cr_, x + rng_.range(0, w), y + rng_.range(0, h), rng_.range(2, 5), 0, 2 * M_PI);
        cairo_fill(cr_);
    }
    // Frost in the corners.
    glow(x, y + h, w * 0.35, {1, 1, 1}, 0.6);
    glow(x + w, y + h, w * 0.3, {1, 1, 1}, 0.5);
    cairo_restore(cr_);
    // Mullions and sill.
    colour(frame);
    cairo_rectangle(cr_, x + w / 2 - 9, y, 18, h);
    cairo_rectangle(cr_, x, y + h * 0.45 - 9, w, 18);
    cairo_fill(cr_);
    verticalGradient(x - 50, y + h + 20, w + 100, 34, shade(frame, 1.15), shade(frame, 0.8));
    colour(kSnow);
    roundRect(x + 4, y + h - 22, w - 8, 22, 11);
    cairo_fill(cr_);
    // Curtains.
    curtainDrape(x - 120, y - 70, 170, h + 150, curtain);
    curtainDrape(x + w - 50, y - 70, 170, h + 150, curtain);
    colour(shade(frame, 0.5));
    roundRect(x - 150, y - 86, w + 300, 20, 10);
    cairo_fill(cr_);
}

void Painter::curtainDrape(double x, double y, double w, double h, Rgb c) {
    cairo_move_to(cr_, x, y);
    cairo_line_to(cr_, x + w, y);
    cairo_curve_to(cr_, x + w * 0.7, y + h * 0.45, x + w * 0.55, y + h * 0.55, x + w * 0.8, y + h);
    cairo_line_to(cr_, x + w * 0.2, y + h);
    cairo_curve_to(cr_, x + w * 0.45, y + h * 0.55, x + w * 0.3, y + h * 0.45, x, y);
    cairo_close_path(cr_);
    cairo_pattern_t* p = cairo_pattern_create_linear(x, 0, x + w, 0);
    for (int i = 0; i <= 6; ++i) {
        const Rgb k = shade(c, i % 2 ? 0.7 : 1.1);
        cairo_pattern_add_color_stop_rgb(p, i / 6.0, k.r, k.g, k.b);
    }
    cairo_set_source(cr_, p);
    cairo_fill(cr_);
    cairo_pattern_destroy(p);
    colour(hex(0xE8B84A));
    roundRect(x + w * 0.3, y + h * 0.5, w * 0.4, 22, 10);
    cairo_fill(cr_);
}

void Painter::fireplace(double x, double baseY, double w, double h, Rgb stone) {
    const double top = baseY - h;
    shadow(x + w / 2, baseY, w * 0.65, 30, 0.4);
    // Surround of stones.
    colour(shade(stone, 0.75));
    cairo_rectangle(cr_, x, top, w, h);
    cairo_fill(cr_);
    for (double yy = top; yy < baseY; yy += 60) {
        for (double xx = x + (static_cast<int>((yy - top) / 60) % 2) * 45; xx < x + w; xx += 90) {
            colour(shade(stone, rng_.range(0.85, 1.15)));
            roundRect(xx + 3, yy + 3, std::fmin(84, x + w - xx - 3), 54, 14);
            cairo_fill(cr_);
        }
    }
    // Firebox and fire.
    const double fx = x + w * 0.22, fw = w * 0.56, fy = top + h * 0.35, fh = h * 0.65;
    glow(x + w / 2, baseY - fh * 0.3, w * 0.9, hex(0xFF9A3A), 0.5);
    colour(hex(0x1E1410));
    cairo_move_to(cr_, fx, baseY);
    cairo_line_to(cr_, fx, fy + fw / 2);
    cairo_arc(cr_, fx + fw / 2, fy + fw / 2, fw / 2, M_PI, 2 * M_PI);
    cairo_line_to(cr_, fx + fw, baseY);
    cairo_close_path(cr_);
    cairo_fill(cr_);
    colour(hex(0x6B3B1E));
    roundRect(fx + fw * 0.15, baseY - 40, fw * 0.7, 30, 14);
    roundRect(fx + fw * 0.25, baseY - 62, fw * 0.5, 28, 14);
    cairo_fill(cr_);
    const Rgb flames[] = {hex(0xE8401C), hex(0xFF8A1E), hex(0xFFD34A), hex(0xFFF3B0)};
    for (int layer = 0; layer < 4; ++layer) {
        const double s = 1.0 - layer * 0.22;
        for (int k = 0; k < 4; ++k) {
            const double cx = fx + fw * (0.25 + 0.17 * k),
                         fhh = fh * 0.55 * s * rng_.range(0.7, 1.0);
            const double fww = fw * 0.16 * s;
            colour(flames[layer], 0.95);
            cairo_move_to(cr_, cx - fww, baseY - 50);
            cairo_curve_to(cr_, cx - fww, baseY - 50 - fhh * 0.5, cx - fww * 0.2,
                           baseY - 50 - fhh * 0.7, cx, baseY - 50 - fhh);
            cairo_curve_to(cr_, cx + fww * 0.3, baseY - 50 - fhh * 0.6, cx + fww,
                           baseY - 50 - fhh * 0.5, cx + fww, baseY - 50);
            cairo_close_path(cr_);
            cairo_fill(cr_);
        }
    }
    // Mantel shelf with garland.
    verticalGradient(x - 50, top - 10, w + 100, 46, hex(0x8A5A32), hex(0x5A3A20));
    garland(x - 40, x + w + 40, top + 40, 70);
    // Stockings hanging from the mantel.
    for (int i = 0; i < 3; ++i) {
        const double sx = x + w * (0.2 + 0.3 * i);
        const Rgb sc = i % 2 ? hex(0x2E8B4E) : hex(0xD42F2F);
        colour(sc);
        cairo_move_to(cr_, sx - 26, top + 36);
        cairo_line_to(cr_, sx + 26, top + 36);
        cairo_line_to(cr_, sx + 26, top + 130);
        cairo_curve_to(cr_, sx + 26, top + 170, sx - 10, top + 180, sx - 50, top + 165);
        cairo_curve_to(cr_, sx - 70, top + 150, sx - 40, top + 130, sx - 26, top + 125);
        cairo_close_path(cr_);
        cairo_fill(cr_);
        colour(kSnow);
        roundRect(sx - 32, top + 30, 64, 30, 12);
        cairo_fill(cr_);
    }
}

void Painter::bookcase(double x, double y, double w, double h, Rgb wood, int shelves) {
    shadow(x + w / 2, y + h, w * 0.6, 24, 0.35);
    colour(shade(wood, 0.75));
    cairo_rectangle(cr_, x, y, w, h);
    cairo_fill(cr_);
    colour(shade(wood, 0.35));
    cairo_rectangle(cr_, x + 20, y + 20, w - 40, h - 40);
    cairo_fill(cr_);
    const double sh = (h - 40) / shelves;
    for (int s = 0; s < shelves; ++s) {
        const double sy = y + 20 + (s + 1) * sh;
        double bx = x + 24;
        while (bx < x + w - 50) {
            const double bw = rng_.range(18, 38), bh = sh * rng_.range(0.55, 0.88);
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
            cairo_pattern_destroy(p);
            colour(hex(0xE8C462), 0.8);
            cairo_rectangle(cr_, bx + 3, sy - bh * 0.8, bw - 6, 4);
            cairo_rectangle(cr_, bx + 3, sy - bh * 0.25, bw - 6, 4);
            cairo_fill(cr_);
            bx += bw + 2;
        }
        verticalGradient(x + 10, sy, w - 20, 16, shade(wood, 1.1), shade(wood, 0.8));
    }
    verticalGradient(x - 14, y - 20, w + 28, 30, shade(wood, 1.15), shade(wood, 0.8));
}

void Painter::shelf(double x, double y, double w, Rgb wood, bool filled) {
    if (filled && !look_.shelfGoods.empty()) {
        const size_t n = look_.shelfGoods.size();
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
    cairo_arc_negative(cr_, x + 10, y - 6, 10, M_PI, 0);
    cairo_stroke(cr_);
}

void Painter::plinth(double x, double topY, double baseY, double w, Rgb stone) {
    shadow(x, baseY, w * 0.75, 16, 0.35);
    verticalGradient(x - w / 2, topY + 20, w, baseY - topY - 20, shade(stone, 1.05),
                     shade(stone, 0.72));
    colour(shade(stone, 0.6), 0.5);
    cairo_set_line_width(cr_, 3);
    cairo_rectangle(cr_, x - w / 2 + 14, topY + 44, w - 28, baseY - topY - 80);
    cairo_stroke(cr_);
    verticalGradient(x - w * 0.62, topY, w * 1.24, 24, shade(stone, 1.2), shade(stone, 0.85));
    verticalGradient(x - w * 0.6, baseY - 22, w * 1.2, 22, shade(stone, 1.0), shade(stone, 0.7));
}

void Painter::goods(double x, double y, double w, Goods kind) {
    double gx = x;
    int i = 0;
    while (gx < x + w - 30) {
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
                iw = 0;
                const bool lying = rng_.chance(0.25);
                for (int b = 0; b < n; ++b) {
                    const Rgb bc = kBook[rng_.between(0, 7)];
                    if (lying) {
                        const double bw = rng_.range(80, 110), bh = rng_.range(14, 20);
                        verticalGradient(gx + rng_.range(-6, 6), y - (b + 1) * bh - 0.0, bw, bh - 1,
                                         shade(bc, 1.15), shade(bc, 0.8));
                        iw = std::fmax(iw, bw + 6);
                    } else {
                        const double bw = rng_.range(16, 28), bh = rng_.range(70, 110);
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
                if (i % 4 == 3) {
                    iw = rng_.range(90, 120);
                    verticalGradient(gx, y - 24, iw, 24, hex(0x8A5A34), hex(0x5A3A22));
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
        gx += iw + rng_.range(6, 30);
        ++i;
    }
}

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
        for (int k = 12; k >= 0; --k) {
            const double px = x - 30 + (w + 60) * k / 12.0;
            cairo_line_to(cr_, px, topY + h * 0.45 + (k % 2 ? 16 : 0));
        }
        cairo_close_path(cr_);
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
    for (double px = x + 20; px + 160 < x + w; px += 190) {
        colour(shade(wood, 0.6), 0.6);
        cairo_set_line_width(cr_, 5);
        roundRect(px, topY + 50, 160, h - 80, 12);
        cairo_stroke(cr_);
    }
    verticalGradient(x - 20, topY - 30, w + 40, 36, shade(top, 1.15), shade(top, 0.85));
}

void Painter::cabinet(double x, double y, double w, double h, Rgb wood) {
    shadow(x + w / 2, y + h, w * 0.6, 24, 0.35);
    verticalGradient(x, y, w, h, shade(wood, 1.05), shade(wood, 0.75));
    const int doors = w > 300 ? 2 : 1;
    for (int d = 0; d < doors; ++d) {
        const double dx = x + 20 + d * (w - 20) / doors, dw = (w - 20) / doors - 20;
        colour(shade(wood, 0.6), 0.6);
        cairo_set_line_width(cr_, 5);
        roundRect(dx, y + 30, dw, h - 60, 10);
        cairo_stroke(cr_);
        colour(hex(0xE8C462));
        cairo_arc(cr_, d == 0 ? dx + dw - 18 : dx + 18, y + h / 2, 8, 0, 2 * M_PI);
        cairo_fill(cr_);
    }
    verticalGradient(x - 14, y - 18, w + 28, 26, shade(wood, 1.2), shade(wood, 0.85));
}

void Painter::rug(double cx, double cy, double rx, double ry, Rgb a, Rgb b) {
    shadow(cx, cy + 10, rx * 1.05, ry * 1.1, 0.3);
    for (int i = 0; i < 5; ++i) {
        const double f = 1.0 - i * 0.18;
        cairo_save(cr_);
        cairo_translate(cr_, cx, cy);
        cairo_scale(cr_, rx * f, ry * f);
        cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr_);
        colour(i % 2 ? b : a);
        cairo_fill(cr_);
    }
    colour(shade(b, 1.3), 0.5);
    for (int k = 0; k < 16; ++k) {
        const double ang = 2 * M_PI * k / 16;
        cairo_arc(cr_, cx + rx * 0.73 * std::cos(ang), cy + ry * 0.73 * std::sin(ang), 10, 0,
                  2 * M_PI);
        cairo_fill(cr_);
    }
}

void Painter::frame(double x, double y, double w, double h, Rgb gold) {
    // Each painting of a scene shows a different subject, in an order of the scene's own.
    if (framesHung_ == 0) {
        for (int i = 6; i > 0; --i) std::swap(frameDeck_[i], frameDeck_[rng_.between(0, i)]);
    }
    const int subject = frameDeck_[framesHung_++ % 7];
    shadow(x + w / 2 + 10, y + h / 2 + 14, w * 0.6, h * 0.6, 0.25);
    verticalGradient(x - 18, y - 18, w + 36, h + 36, shade(gold, 1.2), shade(gold, 0.7));
    colour(shade(gold, 0.55));
    cairo_rectangle(cr_, x - 4, y - 4, w + 8, h + 8);
    cairo_fill(cr_);
    cairo_save(cr_);
    cairo_rectangle(cr_, x, y, w, h);
    cairo_clip(cr_);
    frameSubject(x, y, w, h, subject);
    cairo_restore(cr_);
}

void Painter::frameSubject(double x, double y, double w, double h, int subject) {
    const Rgb tone = kToy[rng_.between(0, 5)];
    switch (subject) {
        case 0: {  // Snowy peaks.
            verticalGradient(x, y, w, h, shade(tone, 1.5), shade(tone, 1.2));
            colour(hex(0x3C6E58));
            cairo_move_to(cr_, x, y + h * 0.7);
            cairo_line_to(cr_, x + w * 0.35, y + h * 0.3);
            cairo_line_to(cr_, x + w * 0.6, y + h * 0.6);
            cairo_line_to(cr_, x + w * 0.8, y + h * 0.4);
            cairo_line_to(cr_, x + w, y + h * 0.65);
            cairo_line_to(cr_, x + w, y + h);
            cairo_line_to(cr_, x, y + h);
            cairo_close_path(cr_);
            cairo_fill(cr_);
            colour(kSnow);
            cairo_move_to(cr_, x + w * 0.27, y + h * 0.38);
            cairo_line_to(cr_, x + w * 0.35, y + h * 0.3);
            cairo_line_to(cr_, x + w * 0.43, y + h * 0.39);
            cairo_close_path(cr_);
            cairo_fill(cr_);
            cairo_rectangle(cr_, x, y + h * 0.8, w, h * 0.2);
            cairo_fill(cr_);
            break;
        }
        case 1: {  // A portrait in a dark room.
            verticalGradient(x, y, w, h, hex(0x3A2E2A), hex(0x1E1614));
            colour(shade(tone, 0.8));
            cairo_save(cr_);
            cairo_translate(cr_, x + w / 2, y + h);
            cairo_scale(cr_, w * 0.42, h * 0.38);
            cairo_arc(cr_, 0, 0, 1, M_PI, 2 * M_PI);
            cairo_restore(cr_);
            cairo_fill(cr_);
            colour(hex(0xE8C4A0));
            cairo_save(cr_);
            cairo_translate(cr_, x + w / 2, y + h * 0.42);
            cairo_scale(cr_, w * 0.16, h * 0.17);
            cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr_);
            cairo_fill(cr_);
            colour(rng_.chance(0.5) ? hex(0x5A3A22) : hex(0xC8A060));
            cairo_save(cr_);
            cairo_translate(cr_, x + w / 2, y + h * 0.33);
            cairo_scale(cr_, w * 0.18, h * 0.11);
            cairo_arc(cr_, 0, 0, 1, M_PI, 2 * M_PI);
            cairo_restore(cr_);
            cairo_fill(cr_);
            break;
        }
        case 2: {  // Still life: a vase of red flowers.
            verticalGradient(x, y, w, h, hex(0xE8D8B8), hex(0xB8A078));
            colour(hex(0x7A5A3A));
            cairo_rectangle(cr_, x, y + h * 0.78, w, h * 0.22);
            cairo_fill(cr_);
            colour(shade(tone, 0.8));
            cairo_move_to(cr_, x + w * 0.4, y + h * 0.5);
            cairo_curve_to(cr_, x + w * 0.3, y + h * 0.7, x + w * 0.38, y + h * 0.82, x + w * 0.5,
                           y + h * 0.82);
            cairo_curve_to(cr_, x + w * 0.62, y + h * 0.82, x + w * 0.7, y + h * 0.7, x + w * 0.6,
                           y + h * 0.5);
            cairo_close_path(cr_);
            cairo_fill(cr_);
            for (int k = 0; k < 6; ++k) {
                colour(k % 2 ? hex(0xD23B3B) : hex(0xF5C542));
                cairo_arc(cr_, x + w * (0.3 + 0.08 * k), y + h * (0.3 + 0.05 * (k % 3)), w * 0.07,
                          0, 2 * M_PI);
                cairo_fill(cr_);
            }
            colour(hex(0xE84545));
            cairo_arc(cr_, x + w * 0.78, y + h * 0.74, w * 0.06, 0, 2 * M_PI);
            cairo_fill(cr_);
            break;
        }
        case 3: {  // A ship on a winter sea.
            verticalGradient(x, y, w, h * 0.6, hex(0xF0B8A0), hex(0xF8E0C8));
            verticalGradient(x, y + h * 0.6, w, h * 0.4, hex(0x3A6FA8), hex(0x1E3C68));
            colour(hex(0x5A3A24));
            cairo_rectangle(cr_, x + w * 0.3, y + h * 0.56, w * 0.4, h * 0.08);
            cairo_rectangle(cr_, x + w * 0.49, y + h * 0.2, w * 0.02, h * 0.38);
            cairo_fill(cr_);
            colour(hex(0xF4EFE4));
            cairo_move_to(cr_, x + w * 0.52, y + h * 0.22);
            cairo_line_to(cr_, x + w * 0.68, y + h * 0.52);
            cairo_line_to(cr_, x + w * 0.52, y + h * 0.52);
            cairo_close_path(cr_);
            cairo_move_to(cr_, x + w * 0.48, y + h * 0.26);
            cairo_line_to(cr_, x + w * 0.34, y + h * 0.52);
            cairo_line_to(cr_, x + w * 0.48, y + h * 0.52);
            cairo_close_path(cr_);
            cairo_fill(cr_);
            break;
        }
        case 4: {  // A village at night.
            verticalGradient(x, y, w, h, hex(0x141C48), hex(0x4A4F98));
            colour(kSnow);
            cairo_rectangle(cr_, x, y + h * 0.8, w, h * 0.2);
            cairo_fill(cr_);
            for (int k = 0; k < 3; ++k) {
                const double hx = x + w * (0.08 + 0.3 * k), hw = w * 0.24, hy = y + h * 0.55;
                colour(kBook[(k + 2) % 8]);
                cairo_rectangle(cr_, hx, hy, hw, h * 0.27);
                cairo_fill(cr_);
                colour(kSnow);
                cairo_move_to(cr_, hx - 6, hy);
                cairo_line_to(cr_, hx + hw / 2, hy - h * 0.15);
                cairo_line_to(cr_, hx + hw + 6, hy);
                cairo_close_path(cr_);
                cairo_fill(cr_);
                colour(kWarm);
                cairo_rectangle(cr_, hx + hw * 0.35, hy + h * 0.07, hw * 0.3, h * 0.08);
                cairo_fill(cr_);
            }
            colour(hex(0xFFF4C8));
            cairo_arc(cr_, x + w * 0.8, y + h * 0.2, w * 0.07, 0, 2 * M_PI);
            cairo_fill(cr_);
            break;
        }
        case 5: {  // A stag among pines.
            verticalGradient(x, y, w, h, hex(0xC8D8F0), hex(0xF4F8FF));
            colour(hex(0x2F6A50));
            for (int k = 0; k < 4; ++k) {
                const double tx = x + w * (0.1 + 0.27 * k), th = h * 0.45;
                cairo_move_to(cr_, tx, y + h * 0.75 - th);
                cairo_line_to(cr_, tx + th * 0.3, y + h * 0.75);
                cairo_line_to(cr_, tx - th * 0.3, y + h * 0.75);
                cairo_close_path(cr_);
            }
            cairo_fill(cr_);
            colour(hex(0x6A4428));
            const double sx = x + w * 0.5, sy = y + h * 0.7;
            cairo_save(cr_);
            cairo_translate(cr_, sx, sy);
            cairo_scale(cr_, w * 0.16, h * 0.07);
            cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr_);
            cairo_fill(cr_);
            cairo_set_line_width(cr_, w * 0.025);
            for (int k = -1; k <= 1; k += 2) {
                cairo_move_to(cr_, sx + k * w * 0.1, sy);
                cairo_line_to(cr_, sx + k * w * 0.1, sy + h * 0.17);
            }
            cairo_move_to(cr_, sx + w * 0.14, sy - h * 0.02);
            cairo_line_to(cr_, sx + w * 0.2, sy - h * 0.15);
            cairo_line_to(cr_, sx + w * 0.26, sy - h * 0.28);
            cairo_move_to(cr_, sx + w * 0.2, sy - h * 0.15);
            cairo_line_to(cr_, sx + w * 0.14, sy - h * 0.27);
            cairo_stroke(cr_);
            colour(kSnow);
            cairo_rectangle(cr_, x, y + h * 0.86, w, h * 0.14);
            cairo_fill(cr_);
            break;
        }
        default: {  // A holly wreath on green.
            verticalGradient(x, y, w, h, hex(0x2E6B4E), hex(0x1E4A36));
            const double r = std::fmin(w, h) * 0.3;
            for (int k = 0; k < 18; ++k) {
                const double a = 2 * M_PI * k / 18;
                colour(shade(hex(0x3E8E4E), rng_.range(0.8, 1.2)));
                blob(x + w / 2 + r * std::cos(a), y + h / 2 + r * std::sin(a), r * 0.3, 0.25, 5);
                cairo_fill(cr_);
            }
            colour(hex(0xD42F2F));
            for (int k = 0; k < 3; ++k) {
                cairo_arc(cr_, x + w / 2 - 12 + k * 12, y + h / 2 + r, 9, 0, 2 * M_PI);
                cairo_fill(cr_);
            }
            break;
        }
    }
}

void Painter::chandelier(double x, double y, double w) {
    colour(hex(0x8A6A2A));
    cairo_set_line_width(cr_, 6);
    cairo_move_to(cr_, x, 0);
    cairo_line_to(cr_, x, y);
    cairo_stroke(cr_);
    glow(x, y + 40, w * 1.3, kWarm, 0.45);
    colour(hex(0xC9A23A));
    cairo_save(cr_);
    cairo_translate(cr_, x, y + 40);
    cairo_scale(cr_, w / 2, 26);
    cairo_arc(cr_, 0, 0, 1, 0, M_PI);
    cairo_restore(cr_);
    cairo_fill(cr_);
    for (int i = 0; i < 7; ++i) {
        const double cx = x - w / 2 + w * i / 6.0;
        colour(hex(0xFFF6E0));
        cairo_rectangle(cr_, cx - 7, y, 14, 40);
        cairo_fill(cr_);
        colour(hex(0xFFC23A));
        cairo_move_to(cr_, cx, y - 26);
        cairo_curve_to(cr_, cx + 10, y - 10, cx + 6, y, cx, y);
        cairo_curve_to(cr_, cx - 6, y, cx - 10, y - 10, cx, y - 26);
        cairo_fill(cr_);
        glow(cx, y - 12, 40, kWarm, 0.6);
    }
}

void Painter::hangingLamp(double x, double y, double len, Rgb shadeColour) {
    colour(hex(0x33302A));
    cairo_set_line_width(cr_, 4);
    cairo_move_to(cr_, x, 0);
    cairo_line_to(cr_, x, y + len - 60);
    cairo_stroke(cr_);
    glow(x, y + len + 20, 320, kWarm, 0.5);
    colour(shadeColour);
    cairo_move_to(cr_, x - 30, y + len - 60);
    cairo_line_to(cr_, x + 30, y + len - 60);
    cairo_line_to(cr_, x + 90, y + len);
    cairo_line_to(cr_, x - 90, y + len);
    cairo_close_path(cr_);
    cairo_fill(cr_);
    colour(hex(0xFFF3C4));
    cairo_save(cr_);
    cairo_translate(cr_, x, y + len);
    cairo_scale(cr_, 90, 14);
    cairo_arc(cr_, 0, 0, 1, 0, M_PI);
    cairo_restore(cr_);
    cairo_fill(cr_);
}

void Painter::garland(double x0, double x1, double y, double sag) {
    const int n = static_cast<int>((x1 - x0) / 18);
    for (int i = 0; i <= n; ++i) {
        const double t = static_cast<double>(i) / n;
        const double px = x0 + (x1 - x0) * t;
        const double py = y + sag * 4 * t * (1 - t) * (1 - std::fabs(std::sin(t * M_PI * 3)) * 0.3);
        colour(shade(hex(0x2F7A45), rng_.range(0.75, 1.15)));
        blob(px, py, rng_.range(18, 26), 0.25, 7);
        cairo_fill(cr_);
        if (i % 5 == 2) {
            const Rgb c = kToy[(i / 5) % 6];
            glow(px, py + 10, 30, c, 0.5);
            colour(c);
            cairo_arc(cr_, px, py + 10, 9, 0, 2 * M_PI);
            cairo_fill(cr_);
        }
    }
}

void Painter::christmasTree(double x, double baseY, double h) {
    glow(x, baseY - h * 0.45, h * 0.7, kWarm, 0.3);
    // Pot.
    colour(hex(0xB0342E));
    cairo_move_to(cr_, x - h * 0.09, baseY - h * 0.1);
    cairo_line_to(cr_, x + h * 0.09, baseY - h * 0.1);
    cairo_line_to(cr_, x + h * 0.07, baseY);
    cairo_line_to(cr_, x - h * 0.07, baseY);
    cairo_close_path(cr_);
    cairo_fill(cr_);
    pine(x, baseY - h * 0.05, h * 0.95, hex(0x2E7D4A));
    // Ornaments and lights over the tiers.
    for (int i = 0; i < 40; ++i) {
        const double t = rng_.range(0.15, 0.85);
        const double yy = baseY - h * 0.1 - t * h * 0.8;
        const double half = h * 0.55 / 2 * (1 - t) * 0.95;
        const double xx = x + rng_.range(-half, half);
        const Rgb c = kToy[rng_.between(0, 5)];
        if (i % 2) {
            glow(xx, yy, 26, c, 0.6);
            colour(shade(c, 1.4));
            cairo_arc(cr_, xx, yy, 5, 0, 2 * M_PI);
        } else {
            cairo_pattern_t* p = cairo_pattern_create_radial(xx - 4, yy - 4, 1, xx, yy, 14);
            const Rgb l = shade(c, 1.5);
            cairo_pattern_add_color_stop_rgb(p, 0, l.r, l.g, l.b);
            cairo_pattern_add_color_stop_rgb(p, 1, c.r, c.g, c.b);
            cairo_set_source(cr_, p);
            cairo_arc(cr_, xx, yy, 14, 0, 2 * M_PI);
            cairo_fill(cr_);
            cairo_pattern_destroy(p);
            continue;
        }
        cairo_fill(cr_);
    }
    // Star on top.
    const double sy = baseY - h * 1.02;
    glow(x, sy, 90, hex(0xFFE27A), 0.7);
    colour(hex(0xFFD23A));
    for (int k = 0; k < 10; ++k) {
        const double a = -M_PI / 2 + k * M_PI / 5, r = k % 2 ? 16 : 40;
        if (k == 0) {
            cairo_move_to(cr_, x + r * std::cos(a), sy + r * std::sin(a));
        } else {
            cairo_line_to(cr_, x + r * std::cos(a), sy + r * std::sin(a));
        }
    }
    cairo_close_path(cr_);
    cairo_fill(cr_);
}

void Painter::presents(double x, double baseY, int count) {
    double px = x;
    for (int i = 0; i < count; ++i) {
        const double w = rng_.range(70, 130), h = rng_.range(50, 100);
        const Rgb c = kToy[rng_.between(0, 5)], rib = kToy[rng_.between(0, 5)];
        shadow(px + w / 2, baseY, w * 0.6, 10, 0.3);
        verticalGradient(px, baseY - h, w, h, shade(c, 1.1), shade(c, 0.8));
        colour(shade(rib, 1.3));
        cairo_rectangle(cr_, px + w / 2 - 7, baseY - h, 14, h);
        cairo_rectangle(cr_, px, baseY - h * 0.6, w, 12);
        cairo_fill(cr_);
        px += w + rng_.range(-20, 10);
    }
}

void Painter::crate(double x, double baseY, double w, double h, Rgb wood) {
    shadow(x + w / 2, baseY, w * 0.6, 14, 0.35);
    verticalGradient(x, baseY - h, w, h, shade(wood, 1.1), shade(wood, 0.8));
    colour(shade(wood, 0.55));
    cairo_set_line_width(cr_, 6);
    cairo_rectangle(cr_, x + 3, baseY - h + 3, w - 6, h - 6);
    cairo_move_to(cr_, x + 6, baseY - h + 6);
    cairo_line_to(cr_, x + w - 6, baseY - 6);
    cairo_stroke(cr_);
    colour(shade(wood, 0.7), 0.5);
    cairo_set_line_width(cr_, 2);
    for (double yy = baseY - h + h / 4; yy < baseY; yy += h / 4) {
        cairo_move_to(cr_, x, yy);
        cairo_line_to(cr_, x + w, yy);
    }
    cairo_stroke(cr_);
}

void Painter::barrel(double x, double baseY, double w, double h, Rgb wood) {
    shadow(x + w / 2, baseY, w * 0.6, 14, 0.35);
    cairo_move_to(cr_, x + w * 0.1, baseY);
    cairo_curve_to(cr_, x - w * 0.05, baseY - h * 0.3, x - w * 0.05, baseY - h * 0.7, x + w * 0.1,
                   baseY - h);
    cairo_line_to(cr_, x + w * 0.9, baseY - h);
    cairo_curve_to(cr_, x + w * 1.05, baseY - h * 0.7, x + w * 1.05, baseY - h * 0.3, x + w * 0.9,
                   baseY);
    cairo_close_path(cr_);
    cairo_pattern_t* p = cairo_pattern_create_linear(x, 0, x + w, 0);
    const Rgb l = shade(wood, 1.2), d = shade(wood, 0.6);
    cairo_pattern_add_color_stop_rgb(p, 0, d.r, d.g, d.b);
    cairo_pattern_add_color_stop_rgb(p, 0.4, l.r, l.g, l.b);
    cairo_pattern_add_color_stop_rgb(p, 1, d.r, d.g, d.b);
    cairo_set_source(cr_, p);
    cairo_fill(cr_);
    cairo_pattern_destroy(p);
    colour(hex(0x4A4A55));
    cairo_rectangle(cr_, x + w * 0.02, baseY - h * 0.25, w * 0.96, 10);
    cairo_rectangle(cr_, x + w * 0.02, baseY - h * 0.78, w * 0.96, 10);
    cairo_fill(cr_);
}

void Painter::jar(double x, double baseY, double w, double h, Rgb c) {
    colour(hex(0xDDEEF5), 0.55);
    roundRect(x - w / 2, baseY - h, w, h, w * 0.25);
    cairo_fill(cr_);
    colour(c, 0.85);
    roundRect(x - w / 2 + 5, baseY - h * 0.65, w - 10, h * 0.6, w * 0.2);
    cairo_fill(cr_);
    colour(shade(c, 0.7));
    roundRect(x - w / 2 - 3, baseY - h - 10, w + 6, 16, 5);
    cairo_fill(cr_);
    colour({1, 1, 1}, 0.6);
    cairo_rectangle(cr_, x - w / 2 + 6, baseY - h + 10, 5, h * 0.6);
    cairo_fill(cr_);
}

void Painter::clock(double cx, double cy, double r, Rgb wood) {
    shadow(cx + 8, cy + 10, r * 1.1, r * 1.1, 0.25);
    colour(wood);
    cairo_arc(cr_, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr_);
    colour(hex(0xFFF8E8));
    cairo_arc(cr_, cx, cy, r * 0.82, 0, 2 * M_PI);
    cairo_fill(cr_);
    colour(hex(0x333333));
    for (int k = 0; k < 12; ++k) {
        const double a = k * M_PI / 6;
        cairo_arc(cr_, cx + r * 0.68 * std::cos(a), cy + r * 0.68 * std::sin(a), r * 0.05, 0,
                  2 * M_PI);
        cairo_fill(cr_);
    }
    cairo_set_line_width(cr_, r * 0.07);
    cairo_move_to(cr_, cx, cy);
    cairo_line_to(cr_, cx + r * 0.4, cy - r * 0.3);
    cairo_move_to(cr_, cx, cy);
    cairo_line_to(cr_, cx - r * 0.1, cy - r * 0.6);
    cairo_stroke(cr_);
}

void Painter::armchair(double x, double baseY, double w, double h, Rgb c) {
    shadow(x + w / 2, baseY, w * 0.6, 20, 0.4);
    verticalGradient(x + w * 0.12, baseY - h, w * 0.76, h * 0.7, shade(c, 1.1), shade(c, 0.8));
    colour(shade(c, 0.9));
    roundRect(x + w * 0.1, baseY - h * 0.45, w * 0.8, h * 0.3, 20);
    cairo_fill(cr_);
    verticalGradient(x, baseY - h * 0.6, w * 0.18, h * 0.5, shade(c, 1.15), shade(c, 0.75));
    verticalGradient(x + w * 0.82, baseY - h * 0.6, w * 0.18, h * 0.5, shade(c, 1.15),
                     shade(c, 0.75));
    colour(hex(0x4A2C1A));
    cairo_rectangle(cr_, x + w * 0.08, baseY - h * 0.12, 16, h * 0.12);
    cairo_rectangle(cr_, x + w * 0.88, baseY - h * 0.12, 16, h * 0.12);
    cairo_fill(cr_);
}

void Painter::pottedPlant(double x, double baseY, double h) {
    shadow(x, baseY, h * 0.3, 10, 0.3);
    colour(hex(0xC4643A));
    cairo_move_to(cr_, x - h * 0.18, baseY - h * 0.3);
    cairo_line_to(cr_, x + h * 0.18, baseY - h * 0.3);
    cairo_line_to(cr_, x + h * 0.13, baseY);
    cairo_line_to(cr_, x - h * 0.13, baseY);
    cairo_close_path(cr_);
    cairo_fill(cr_);
    for (int i = 0; i < 9; ++i) {
        const double a = -M_PI / 2 + rng_.range(-1.1, 1.1), len = h * rng_.range(0.45, 0.7);
        colour(shade(hex(0x3E9A52), rng_.range(0.7, 1.2)));
        cairo_save(cr_);
        cairo_translate(cr_, x, baseY - h * 0.3);
        cairo_rotate(cr_, a);
        cairo_move_to(cr_, 0, 0);
        cairo_curve_to(cr_, len * 0.3, -len * 0.15, len * 0.7, -len * 0.12, len, 0);
        cairo_curve_to(cr_, len * 0.7, len * 0.12, len * 0.3, len * 0.15, 0, 0);
        cairo_restore(cr_);
        cairo_fill(cr_);
    }
}

void Painter::candleDecor(double x, double baseY, double h) {
    glow(x, baseY - h - 12, h * 1.2, kWarm, 0.55);
    verticalGradient(x - h * 0.12, baseY - h, h * 0.24, h, hex(0xFFF6E4), hex(0xE8D8B8));
    colour(hex(0xFFB52A));
    cairo_move_to(cr_, x, baseY - h - 28);
    cairo_curve_to(cr_, x + 10, baseY - h - 10, x + 6, baseY - h, x, baseY - h);
    cairo_curve_to(cr_, x - 6, baseY - h, x - 10, baseY - h - 10, x, baseY - h - 28);
    cairo_fill(cr_);
}

void Painter::piano(double x, double baseY, double w, double h) {
    shadow(x + w / 2, baseY, w * 0.6, 24, 0.4);
    verticalGradient(x, baseY - h, w, h, hex(0x3A2A24), hex(0x1E1614));
    colour(hex(0xFFFFF4));
    cairo_rectangle(cr_, x + 20, baseY - h * 0.45, w - 40, h * 0.12);
    cairo_fill(cr_);
    colour(hex(0x111111));
    for (double kx = x + 34; kx < x + w - 40; kx += 28) {
        if (static_cast<int>((kx - x) / 28) % 7 == 2) continue;
        cairo_rectangle(cr_, kx, baseY - h * 0.45, 14, h * 0.07);
    }
    cairo_fill(cr_);
    candleDecor(x + 60, baseY - h, 60);
    candleDecor(x + w - 60, baseY - h, 60);
}

void Painter::stairs(double x, double baseY, double w, double h, Rgb wood, int steps) {
    for (int i = 0; i < steps; ++i) {
        const double sw = w * (1.0 - static_cast<double>(i) / steps);
        const double sy = baseY - (i + 1) * h / steps;
        verticalGradient(x + w - sw, sy, sw, h / steps, shade(wood, 1.1), shade(wood, 0.75));
    }
}

}  // namespace frostlark::scenes
