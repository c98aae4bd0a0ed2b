// Painter: outdoor brushes (sky, mountains, snow, trees, houses, lights, stalls, sea).
// Depends on cairo and the Painter basics.
#include <algorithm>
#include <cmath>

#include "painter.hpp"

namespace frostlark::scenes {

namespace {
const Rgb kSnow = hex(0xF4F8FF);
const Rgb kSnowShade = hex(0xB9CBEA);
const Rgb kWarm = hex(0xFFD27A);
const Rgb kBulbs[] = {hex(0xFF4D4D), hex(0xFFD23F), hex(0x4DD6FF),
                      hex(0x7CFF6B), hex(0xFF7BE0), hex(0xFFA23F)};
}  // namespace

void Painter::sky(Rgb top, Rgb bottom, double horizonY) {
    verticalGradient(0, 0, width_, horizonY, top, bottom);
    colour(bottom);
    cairo_rectangle(cr_, 0, horizonY, width_, height_ - horizonY);
    cairo_fill(cr_);
    skyTexture(top, bottom, horizonY);
}

void Painter::skyTexture(Rgb top, Rgb bottom, double horizonY) {
    Rng sky(static_cast<std::uint64_t>(horizonY * 17 + top.r * 7919 + top.b * 104729 +
                                       bottom.g * 15485863));
    const Rgb light = shade(mix(top, bottom, 0.6), 1.7), dark = shade(top, 0.6);
    // Banks of cloud: rows of overlapping puffs, lit from below, thinning upwards.
    for (int bank = 0, banks = static_cast<int>(width_ / 260); bank < banks; ++bank) {
        const double cx = sky.range(-100, width_ + 100);
        const double cy = sky.range(40, horizonY * 0.85);
        const double w = sky.range(180, 520), puff = sky.range(36, 80);
        const double alpha = sky.range(0.1, 0.26) * (0.6 + 0.4 * cy / horizonY);
        for (double x = cx - w / 2; x < cx + w / 2; x += puff * sky.range(0.5, 0.9)) {
            const double y = cy + sky.range(-puff * 0.4, puff * 0.2);
            const double r = puff * sky.range(0.7, 1.3);
            cairo_pattern_t* g = cairo_pattern_create_radial(x, y, r * 0.2, x, y, r);
            cairo_pattern_add_color_stop_rgba(g, 0, light.r, light.g, light.b, alpha);
            cairo_pattern_add_color_stop_rgba(g, 1, light.r, light.g, light.b, 0);
            cairo_set_source(cr_, g);
            cairo_arc(cr_, x, y, r, 0, 2 * M_PI);
            cairo_fill(cr_);
            cairo_pattern_destroy(g);
        }
        // The cloud's darker underside.
        colour(dark, alpha * 0.5);
        roundRect(cx - w / 2, cy + puff * 0.3, w, puff * 0.35, puff * 0.17);
        cairo_fill(cr_);
    }
    // Long thin streaks of high cloud.
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    for (int i = 0, n = static_cast<int>(width_ / 90); i < n; ++i) {
        const double x = sky.range(-200, width_), y = sky.range(20, horizonY * 0.9);
        const double len = sky.range(120, 420);
        colour(light, sky.range(0.08, 0.2));
        cairo_set_line_width(cr_, sky.range(4, 14));
        cairo_move_to(cr_, x, y);
        cairo_curve_to(cr_, x + len * 0.3, y - 8, x + len * 0.7, y + 6, x + len, y - 4);
        cairo_stroke(cr_);
    }
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
}

void Painter::snowfall(int flakes) {
    Rng snow(static_cast<std::uint64_t>(flakes) * 2654435761u + width_);
    for (int i = 0; i < flakes; ++i) {
        const double x = snow.range(0, width_), y = snow.range(0, height_);
        const double near = snow.unit();
        const double r = 1.5 + near * near * 6;
        if (near > 0.85) {
            // Near flakes out of focus.
            cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r * 1.8);
            cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.5);
            cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
            cairo_set_source(cr_, g);
            cairo_arc(cr_, x, y, r * 1.8, 0, 2 * M_PI);
            cairo_fill(cr_);
            cairo_pattern_destroy(g);
        } else {
            colour(hex(0xFFFFFF), snow.range(0.45, 0.85));
            cairo_arc(cr_, x, y, r, 0, 2 * M_PI);
            cairo_fill(cr_);
        }
    }
    // A few big crystals drifting close by.
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < flakes / 16; ++i) {
        const double x = snow.range(0, width_), y = snow.range(0, height_);
        const double r = snow.range(9, 22), turn = snow.range(0, M_PI / 3);
        colour(hex(0xFFFFFF), snow.range(0.55, 0.9));
        cairo_set_line_width(cr_, std::max(2.0, r * 0.16));
        for (int k = 0; k < 6; ++k) {
            const double a = turn + k * M_PI / 3;
            cairo_move_to(cr_, x, y);
            cairo_line_to(cr_, x + r * std::cos(a), y + r * std::sin(a));
            const double mx = x + r * 0.55 * std::cos(a), my = y + r * 0.55 * std::sin(a);
            for (const double side : {-0.7, 0.7}) {
                cairo_move_to(cr_, mx, my);
                cairo_line_to(cr_, mx + r * 0.3 * std::cos(a + side),
                              my + r * 0.3 * std::sin(a + side));
            }
        }
        cairo_stroke(cr_);
    }
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
}

void Painter::stars(int count, double y1) {
    for (int i = 0; i < count; ++i) {
        const double x = rng_.range(0, width_), y = rng_.range(0, y1) * rng_.range(0.3, 1.0);
        const double r = rng_.range(1.2, 3.6);
        glow(x, y, r * 4, hex(0xFFFBE0), 0.35);
        colour(hex(0xFFFDF0), rng_.range(0.6, 1.0));
        cairo_arc(cr_, x, y, r, 0, 2 * M_PI);
        cairo_fill(cr_);
        if (r > 3.0) {
            cairo_set_line_width(cr_, 1.5);
            cairo_move_to(cr_, x - r * 4, y);
            cairo_line_to(cr_, x + r * 4, y);
            cairo_move_to(cr_, x, y - r * 4);
            cairo_line_to(cr_, x, y + r * 4);
            cairo_stroke(cr_);
        }
    }
}

void Painter::moon(double cx, double cy, double r) {
    glow(cx, cy, r * 4, hex(0xFFF6D8), 0.35);
    cairo_pattern_t* p =
        cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, r * 0.1, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.99, 0.93);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.95, 0.88, 0.68);
    cairo_arc(cr_, cx, cy, r, 0, 2 * M_PI);
    cairo_set_source(cr_, p);
    cairo_fill(cr_);
    cairo_pattern_destroy(p);
    colour(hex(0xD9C89A), 0.45);
    for (int i = 0; i < 5; ++i) {
        const double a = rng_.range(0, 2 * M_PI), d = rng_.range(0, r * 0.6);
        cairo_arc(cr_, cx + d * std::cos(a), cy + d * std::sin(a), rng_.range(r * 0.07, r * 0.18),
                  0, 2 * M_PI);
        cairo_fill(cr_);
    }
}

void Painter::aurora(double y, Rgb c) {
    for (int band = 0; band < 3; ++band) {
        const double base = y + band * 60, amp = rng_.range(40, 90), ph = rng_.range(0, 6);
        cairo_move_to(cr_, 0, base);
        for (int x = 0; x <= width_; x += 40) {
            cairo_line_to(cr_, x, base + amp * std::sin(x / 420.0 + ph));
        }
        for (int x = width_; x >= 0; x -= 40) {
            cairo_line_to(cr_, x, base + 170 + amp * std::sin(x / 420.0 + ph) * 0.7);
        }
        cairo_close_path(cr_);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, base - amp, 0, base + 200);
        cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0);
        cairo_pattern_add_color_stop_rgba(p, 0.5, c.r, c.g, c.b, 0.22);
        cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
        cairo_set_source(cr_, p);
        cairo_fill(cr_);
        cairo_pattern_destroy(p);
    }
}

void Painter::mountains(double baseY, double peakMin, double peakMax, Rgb c, int peaks) {
    const double step = width_ / static_cast<double>(peaks);
    struct Peak {
        double x, y;
    };
    Peak pts[64];
    int n = 0;
    for (int i = 0; i <= peaks && n < 62; ++i) {
        pts[n++] = {i * step + rng_.range(-step * 0.25, step * 0.25), rng_.range(peakMin, peakMax)};
    }
    // Body: peaks joined by valleys.
    cairo_move_to(cr_, -20, baseY);
    for (int i = 0; i < n; ++i) {
        if (i > 0) {
            const double vx = (pts[i - 1].x + pts[i].x) / 2;
            const double vy = std::fmax(pts[i - 1].y, pts[i].y) + rng_.range(60, 160);
            cairo_line_to(cr_, vx, std::fmin(vy, baseY - 10));
        }
        cairo_line_to(cr_, pts[i].x, pts[i].y);
    }
    cairo_line_to(cr_, width_ + 20, baseY);
    cairo_close_path(cr_);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, peakMin, 0, baseY);
    cairo_pattern_add_color_stop_rgb(p, 0, shade(c, 1.15).r, shade(c, 1.15).g, shade(c, 1.15).b);
    cairo_pattern_add_color_stop_rgb(p, 1, c.r, c.g, c.b);
    cairo_set_source(cr_, p);
    cairo_fill(cr_);
    cairo_pattern_destroy(p);
    // Snow caps and a shaded flank on each peak.
    for (int i = 0; i < n; ++i) {
        const double px = pts[i].x, py = pts[i].y, capH = rng_.range(70, 130);
        colour(shade(c, 0.82), 0.5);
        cairo_move_to(cr_, px, py);
        cairo_line_to(cr_, px + capH * 1.6, py + capH * 2.6);
        cairo_line_to(cr_, px + capH * 0.3, py + capH * 2.9);
        cairo_close_path(cr_);
        cairo_fill(cr_);
        colour(kSnow, 0.95);
        cairo_move_to(cr_, px, py);
        cairo_line_to(cr_, px + capH * 0.75, py + capH);
        cairo_line_to(cr_, px + capH * 0.35, py + capH * 0.85);
        cairo_line_to(cr_, px + capH * 0.1, py + capH * 1.15);
        cairo_line_to(cr_, px - capH * 0.25, py + capH * 0.9);
        cairo_line_to(cr_, px - capH * 0.5, py + capH * 1.05);
        cairo_line_to(cr_, px - capH * 0.8, py + capH);
        cairo_close_path(cr_);
        cairo_fill(cr_);
    }
}

void Painter::hills(double baseY, double amplitude, Rgb c, int bumps) {
    const double ph = rng_.range(0, 6.28), f = bumps * 2 * M_PI / width_;
    cairo_move_to(cr_, 0, height_);
    for (int x = 0; x <= width_; x += 20) {
        const double y = baseY - amplitude * (0.6 * std::sin(x * f + ph) +
                                              0.4 * std::sin(x * f * 2.3 + ph * 1.7));
        cairo_line_to(cr_, x, y);
    }
    cairo_line_to(cr_, width_, height_);
    cairo_close_path(cr_);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, baseY - amplitude, 0, baseY + 300);
    const Rgb hi = shade(c, 1.25);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 1, c.r, c.g, c.b);
    cairo_set_source(cr_, p);
    cairo_fill(cr_);
    cairo_pattern_destroy(p);
}

void Painter::snowGround(double topY, Rgb c) {
    verticalGradient(0, topY, width_, height_ - topY, shade(c, 1.3), c);
    // Soft drifts with blue shadows.
    for (int i = 0; i < 26; ++i) {
        const double x = rng_.range(-100, width_ + 100);
        const double y = rng_.range(topY + 20, height_);
        const double rx = rng_.range(120, 380), ry = rx * rng_.range(0.12, 0.22);
        cairo_save(cr_);
        cairo_translate(cr_, x, y);
        cairo_scale(cr_, rx, ry);
        cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr_);
        colour(kSnowShade, 0.35);
        cairo_fill(cr_);
        cairo_save(cr_);
        cairo_translate(cr_, x - rx * 0.05, y - ry * 0.3);
        cairo_scale(cr_, rx * 0.92, ry * 0.8);
        cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr_);
        colour(kSnow, 0.8);
        cairo_fill(cr_);
    }
    // Sparkles.
    for (int i = 0; i < 140; ++i) {
        const double x = rng_.range(0, width_), y = rng_.range(topY, height_);
        colour({1, 1, 1}, rng_.range(0.5, 0.95));
        cairo_arc(cr_, x, y, rng_.range(1.2, 3), 0, 2 * M_PI);
        cairo_fill(cr_);
    }
    snowTracks(topY);
}

void Painter::snowTracks(double topY) {
    // A source of its own, so that nothing else the composition draws moves.
    Rng t(static_cast<std::uint64_t>(topY * 37 + width_ * 3 + 11));
    const double depth = height_ - topY;
    if (depth < 80) return;
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    // Sledge runners and ski tracks curving away into the distance.
    for (int i = 0; i < 4; ++i) {
        const double x0 = t.range(0, width_), x1 = x0 + t.range(-900, 900);
        const double bend = t.range(-300, 300), gap = t.range(18, 30);
        for (const double off : {0.0, gap}) {
            colour(kSnowShade, 0.55);
            cairo_set_line_width(cr_, 7);
            cairo_move_to(cr_, x0 + off, height_ + 20);
            cairo_curve_to(cr_, x0 + bend + off, topY + depth * 0.6, x1 + off * 0.4,
                           topY + depth * 0.3, x1 + off * 0.3, topY + 10);
            cairo_stroke(cr_);
        }
    }
    // Trails of footprints.
    for (int i = 0; i < 5; ++i) {
        double x = t.range(0, width_), y = topY + t.range(depth * 0.2, depth);
        const double dir = t.range(-0.9, 0.9);
        for (int k = 0; k < 14 && y > topY + 10; ++k) {
            const double scale = 0.5 + 0.5 * (y - topY) / depth;
            const double side = (k % 2) ? 1 : -1;
            cairo_save(cr_);
            cairo_translate(cr_, x + side * 9 * scale, y);
            cairo_scale(cr_, 9 * scale, 6 * scale);
            cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr_);
            colour(kSnowShade, 0.75);
            cairo_fill(cr_);
            x += dir * 30 * scale;
            y -= 34 * scale;
        }
    }
    // Dry grass and twigs poking through.
    for (int i = 0; i < 30; ++i) {
        const double x = t.range(0, width_), y = topY + t.range(20, depth);
        const double scale = 0.5 + 0.5 * (y - topY) / depth;
        colour(hex(0x7A6A52), 0.8);
        cairo_set_line_width(cr_, 2.5 * scale + 1);
        for (int k = 0, n = t.between(3, 6); k < n; ++k) {
            const double a = t.range(-0.7, 0.7), len = t.range(16, 44) * scale;
            cairo_move_to(cr_, x + k * 3, y);
            cairo_curve_to(cr_, x + k * 3 + std::sin(a) * len * 0.3, y - len * 0.5,
                           x + k * 3 + std::sin(a) * len, y - len * 0.8,
                           x + k * 3 + std::sin(a) * len * 1.2, y - len);
        }
        cairo_stroke(cr_);
        colour(hex(0xFFFFFF), 0.9);
        cairo_save(cr_);
        cairo_translate(cr_, x + 6, y + 2);
        cairo_scale(cr_, 22 * scale, 6 * scale);
        cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr_);
        cairo_fill(cr_);
    }
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
}

void Painter::snowPiles(double y, int count, double x0, double x1) {
    for (int i = 0; i < count; ++i) {
        const double x = rng_.range(x0, x1), r = rng_.range(40, 110);
        shadow(x, y + r * 0.15, r * 1.3, r * 0.3, 0.25);
        cairo_save(cr_);
        cairo_translate(cr_, x, y);
        cairo_scale(cr_, 1.0, 0.55);
        blob(0, 0, r, 0.08, 5);
        cairo_restore(cr_);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, y - r * 0.6, 0, y + r * 0.5);
        cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
        cairo_pattern_add_color_stop_rgb(p, 1, kSnowShade.r, kSnowShade.g, kSnowShade.b);
        cairo_set_source(cr_, p);
        cairo_fill(cr_);
        cairo_pattern_destroy(p);
    }
}

void Painter::pine(double x, double baseY, double h, Rgb c) {
    const double w = h * 0.55;
    shadow(x + w * 0.1, baseY, w * 0.6, h * 0.05, 0.3);
    colour(hex(0x6B4423));
    cairo_rectangle(cr_, x - w * 0.06, baseY - h * 0.14, w * 0.12, h * 0.14);
    cairo_fill(cr_);
    const int tiers = 4;
    for (int t = 0; t < tiers; ++t) {
        const double tb = baseY - h * 0.1 - t * h * 0.2;  // tier bottom
        const double tt = tb - h * 0.42;                  // tier top
        const double tw = w * (1.0 - t * 0.2) / 2;
        cairo_move_to(cr_, x, tt);
        cairo_curve_to(cr_, x + tw * 0.3, tt + h * 0.2, x + tw * 0.7, tb - h * 0.05, x + tw, tb);
        cairo_curve_to(cr_, x + tw * 0.5, tb - h * 0.03, x - tw * 0.5, tb - h * 0.03, x - tw, tb);
        cairo_curve_to(cr_, x - tw * 0.7, tb - h * 0.05, x - tw * 0.3, tt + h * 0.2, x, tt);
        cairo_close_path(cr_);
        cairo_pattern_t* p = cairo_pattern_create_linear(x - tw, 0, x + tw, 0);
        const Rgb lit = shade(c, 1.2), dark = shade(c, 0.7);
        cairo_pattern_add_color_stop_rgb(p, 0, lit.r, lit.g, lit.b);
        cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
        cairo_set_source(cr_, p);
        cairo_fill(cr_);
        cairo_pattern_destroy(p);
        // Snow resting on the tier.
        colour(kSnow, 0.95);
        cairo_move_to(cr_, x - tw * 0.95, tb - 2);
        cairo_curve_to(cr_, x - tw * 0.5, tb - h * 0.06, x + tw * 0.3, tb - h * 0.07, x + tw * 0.9,
                       tb - 3);
        cairo_curve_to(cr_, x + tw * 0.5, tb - h * 0.02, x - tw * 0.5, tb - h * 0.015,
                       x - tw * 0.95, tb - 2);
        cairo_fill(cr_);
    }
    colour(kSnow, 0.95);
    cairo_arc(cr_, x, baseY - h * 0.1 - 3 * h * 0.2 - h * 0.4, h * 0.03, 0, 2 * M_PI);
    cairo_fill(cr_);
}

void Painter::bareTree(double x, double baseY, double h, Rgb c) {
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    struct Branch {
        double x, y, a, len, w;
        int depth;
    };
    Branch stack[256];
    int n = 0;
    stack[n++] = {x, baseY, -M_PI / 2, h * 0.35, h * 0.05, 0};
    while (n > 0) {
        const Branch b = stack[--n];
        const double ex = b.x + b.len * std::cos(b.a), ey = b.y + b.len * std::sin(b.a);
        colour(c);
        cairo_set_line_width(cr_, b.w);
        cairo_move_to(cr_, b.x, b.y);
        cairo_line_to(cr_, ex, ey);
        cairo_stroke(cr_);
        if (b.depth < 2 || (b.depth < 5 && b.w > 2)) {
            // A line of snow on top of thick branches.
            if (b.depth > 0 && b.w > 4) {
                colour(kSnow, 0.85);
                cairo_set_line_width(cr_, b.w * 0.45);
                cairo_move_to(cr_, b.x, b.y - b.w * 0.4);
                cairo_line_to(cr_, ex, ey - b.w * 0.4);
                cairo_stroke(cr_);
            }
            if (b.depth < 5 && n < 250) {
                const int kids = 2 + (rng_.chance(0.4) ? 1 : 0);
                for (int k = 0; k < kids && n < 254; ++k) {
                    stack[n++] = {ex,
                                  ey,
                                  b.a + rng_.range(-0.7, 0.7),
                                  b.len * rng_.range(0.6, 0.78),
                                  b.w * 0.62,
                                  b.depth + 1};
                }
            }
        }
    }
}

void Painter::house(double x, double baseY, double w, double h, Rgb wallColour, Rgb roof,
                    bool night) {
    // Chalets are of wood and stone houses of stone, whatever colour the street gives them.
    const Rgb wall = look_.houses == HouseStyle::Chalet  ? mix(wallColour, hex(0x9A6238), 0.6)
                     : look_.houses == HouseStyle::Stone ? mix(wallColour, hex(0xC8B8A4), 0.5)
                                                         : wallColour;
    const double top = baseY - h, roofH = h * 0.45;
    shadow(x + w / 2 + 30, baseY, w * 0.65, 30, 0.35);
    // Chimney behind the roof.
    const double chx = x + w * rng_.range(0.6, 0.75);
    colour(hex(0x9A4B3A));
    cairo_rectangle(cr_, chx, top - roofH * 0.9, w * 0.1, roofH * 0.8);
    cairo_fill(cr_);
    colour(kSnow);
    roundRect(chx - 6, top - roofH * 0.9 - 14, w * 0.1 + 12, 22, 10);
    cairo_fill(cr_);
    if (rng_.chance(0.6)) {
        for (int i = 0; i < 4; ++i) {
            glow(chx + w * 0.05 + i * 18, top - roofH * 0.9 - 40 - i * 38, 20 + i * 8,
                 hex(0xE8ECF5), 0.4 - i * 0.08);
        }
    }
    // Walls.
    cairo_pattern_t* p = cairo_pattern_create_linear(x, 0, x + w, 0);
    const Rgb wl = shade(wall, 1.1), wd = shade(wall, 0.8);
    cairo_pattern_add_color_stop_rgb(p, 0, wl.r, wl.g, wl.b);
    cairo_pattern_add_color_stop_rgb(p, 1, wd.r, wd.g, wd.b);
    cairo_rectangle(cr_, x, top, w, h);
    cairo_set_source(cr_, p);
    cairo_fill(cr_);
    cairo_pattern_destroy(p);
    const HouseStyle style = look_.houses;
    switch (style) {
        case HouseStyle::Timbered: {  // Dark beams over pale plaster.
            colour(mix(wall, kSnow, 0.55));
            cairo_rectangle(cr_, x + 10, top + 10, w - 20, h - 20);
            cairo_fill(cr_);
            colour(hex(0x4A2E1E));
            cairo_set_line_width(cr_, 12);
            cairo_rectangle(cr_, x + 6, top + 6, w - 12, h - 12);
            for (double yy = top + h / 3; yy < baseY - 20; yy += h / 3) {
                cairo_move_to(cr_, x, yy);
                cairo_line_to(cr_, x + w, yy);
            }
            for (double xx = x; xx < x + w - 40; xx += w / 4) {
                cairo_move_to(cr_, xx, top + h / 3);
                cairo_line_to(cr_, xx + w / 4, top);
            }
            cairo_stroke(cr_);
            break;
        }
        case HouseStyle::Stone: {  // Courses of cut stone.
            for (double yy = top; yy < baseY; yy += 34) {
                const double off = (static_cast<int>((yy - top) / 34) % 2) * 35;
                for (double xx = x - off; xx < x + w; xx += 70) {
                    const double x0 = std::fmax(x, xx + 2), x1 = std::fmin(x + w, xx + 68);
                    if (x1 - x0 < 8) continue;
                    colour(shade(wall, rng_.range(0.82, 1.05)), 0.6);
                    roundRect(x0, yy + 2, x1 - x0, std::fmin(30, baseY - yy - 2), 5);
                    cairo_fill(cr_);
                }
            }
            break;
        }
        case HouseStyle::Chalet: {  // Upright boards.
            colour(shade(wall, 0.65), 0.5);
            cairo_set_line_width(cr_, 3);
            for (double xx = x + 22; xx < x + w; xx += 22) {
                cairo_move_to(cr_, xx, top);
                cairo_line_to(cr_, xx, baseY);
            }
            cairo_stroke(cr_);
            break;
        }
        default: {  // Plank lines.
            colour(shade(wall, 0.7), 0.35);
            cairo_set_line_width(cr_, 3);
            for (double yy = top + 28; yy < baseY; yy += 28) {
                cairo_move_to(cr_, x, yy);
                cairo_line_to(cr_, x + w, yy);
            }
            cairo_stroke(cr_);
            break;
        }
    }
    if (style == HouseStyle::SteppedGable) {
        // A stepped gable facing the street instead of a pitched roof.
        const int steps = 4;
        const double stepW = w / (2 * steps + 1), stepH = roofH / steps;
        cairo_move_to(cr_, x, top);
        for (int k = 0; k < steps; ++k) {
            cairo_line_to(cr_, x + k * stepW, top - (k + 1) * stepH);
            cairo_line_to(cr_, x + (k + 1) * stepW, top - (k + 1) * stepH);
        }
        for (int k = steps - 1; k >= 0; --k) {
            cairo_line_to(cr_, x + w - (k + 1) * stepW, top - (k + 1) * stepH);
            cairo_line_to(cr_, x + w - k * stepW, top - (k + 1) * stepH);
        }
        cairo_line_to(cr_, x + w, top);
        cairo_close_path(cr_);
        colour(shade(wall, 0.92));
        cairo_fill(cr_);
        colour(kSnow);
        for (int k = 0; k < steps; ++k) {
            roundRect(x + k * stepW - 4, top - (k + 1) * stepH - 10, stepW + 8, 16, 7);
            roundRect(x + w - (k + 1) * stepW - 4, top - (k + 1) * stepH - 10, stepW + 8, 16, 7);
        }
        roundRect(x + steps * stepW - 4, top - steps * stepH - 10, w - 2 * steps * stepW + 8, 16,
                  7);
        cairo_fill(cr_);
        // A round loft window in the gable.
        glow(x + w / 2, top - roofH * 0.45, w * 0.12, kWarm, night ? 0.6 : 0.2);
        colour(night ? kWarm : hex(0x9FC6F0));
        cairo_arc(cr_, x + w / 2, top - roofH * 0.45, w * 0.07, 0, 2 * M_PI);
        cairo_fill(cr_);
    } else {
        // Roof with overhang and thick snow; chalets reach out further under a flatter roof.
        const double over = style == HouseStyle::Chalet ? 0.18 : 0.08;
        const double rh = style == HouseStyle::Chalet ? roofH * 0.7 : roofH;
        cairo_move_to(cr_, x - w * over, top + 10);
        cairo_line_to(cr_, x + w / 2, top - rh);
        cairo_line_to(cr_, x + w * (1 + over), top + 10);
        cairo_close_path(cr_);
        colour(roof);
        cairo_fill(cr_);
        cairo_move_to(cr_, x - w * (over + 0.02), top + 14);
        cairo_line_to(cr_, x + w / 2, top - rh - 12);
        cairo_line_to(cr_, x + w * (1.02 + over), top + 14);
        cairo_line_to(cr_, x + w * (0.98 + over), top + 30);
        cairo_curve_to(cr_, x + w * 0.8, top + 10, x + w * 0.7, top - rh * 0.3, x + w / 2,
                       top - rh + 18);
        cairo_curve_to(cr_, x + w * 0.3, top - rh * 0.3, x + w * 0.2, top + 10,
                       x + w * (0.02 - over), top + 30);
        cairo_close_path(cr_);
        colour(kSnow);
        cairo_fill(cr_);
    }
    // Icicles.
    colour(hex(0xDDEBFF), 0.9);
    for (double ix = x; ix < x + w; ix += rng_.range(18, 40)) {
        const double len = rng_.range(12, 40);
        cairo_move_to(cr_, ix - 5, top + 14);
        cairo_line_to(cr_, ix + 5, top + 14);
        cairo_line_to(cr_, ix, top + 14 + len);
        cairo_close_path(cr_);
        cairo_fill(cr_);
    }
    // Windows, lit at night or reflecting by day, one row a storey.
    const int cols = w > 360 ? 3 : 2;
    const int rows = std::max(1, std::min(4, static_cast<int>(h / 160)));
    const double ww = w * 0.17, wh = std::min(h * 0.22, h * 0.55 / rows);
    for (int r = 0; r < rows; ++r) {
        for (int cidx = 0; cidx < cols; ++cidx) {
            const double wx = x + w * (cidx + 0.5) / cols - ww / 2;
            const double wy = top + h * 0.1 + r * (h * 0.88 / rows);
            if (r == rows - 1 && cidx == cols / 2) continue;  // the door goes here
            const bool lit = night || rng_.chance(0.5);
            if (lit) glow(wx + ww / 2, wy + wh / 2, ww * 1.4, kWarm, night ? 0.55 : 0.25);
            colour(shade(wall, 0.55));
            cairo_rectangle(cr_, wx - 8, wy - 8, ww + 16, wh + 16);
            cairo_fill(cr_);
            if (lit) {
                cairo_pattern_t* g = cairo_pattern_create_linear(0, wy, 0, wy + wh);
                cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.92, 0.6);
                cairo_pattern_add_color_stop_rgb(g, 1, 1.0, 0.7, 0.3);
                cairo_set_source(cr_, g);
                cairo_rectangle(cr_, wx, wy, ww, wh);
                cairo_fill(cr_);
                cairo_pattern_destroy(g);
            } else {
                verticalGradient(wx, wy, ww, wh, hex(0x9FC6F0), hex(0x5C7FB5));
            }
            colour(shade(wall, 0.5));
            cairo_rectangle(cr_, wx + ww / 2 - 3, wy, 6, wh);
            cairo_rectangle(cr_, wx, wy + wh / 2 - 3, ww, 6);
            cairo_fill(cr_);
            colour(kSnow);
            roundRect(wx - 12, wy + wh + 4, ww + 24, 14, 7);
            cairo_fill(cr_);
            switch (style) {
                case HouseStyle::Cottage:  // Painted shutters.
                    colour(shade(roof, 1.3));
                    cairo_rectangle(cr_, wx - 8 - ww * 0.4, wy - 6, ww * 0.36, wh + 12);
                    cairo_rectangle(cr_, wx + ww + 8 + ww * 0.04, wy - 6, ww * 0.36, wh + 12);
                    cairo_fill(cr_);
                    break;
                case HouseStyle::Stone:  // A round arch over the window.
                    colour(shade(wall, 0.55));
                    cairo_arc(cr_, wx + ww / 2, wy - 8, ww / 2 + 8, M_PI, 2 * M_PI);
                    cairo_fill(cr_);
                    colour(lit ? hex(0xFFE7A0) : hex(0x9FC6F0));
                    cairo_arc(cr_, wx + ww / 2, wy - 8, ww / 2, M_PI, 2 * M_PI);
                    cairo_fill(cr_);
                    break;
                case HouseStyle::Timbered:  // A box of greenery under the window.
                    colour(hex(0x6A3A22));
                    cairo_rectangle(cr_, wx - 6, wy + wh + 16, ww + 12, 18);
                    cairo_fill(cr_);
                    colour(hex(0x2F7A45));
                    for (double bx = wx; bx < wx + ww; bx += 16) {
                        cairo_arc(cr_, bx + 8, wy + wh + 14, 9, 0, 2 * M_PI);
                        cairo_fill(cr_);
                    }
                    break;
                case HouseStyle::Chalet:  // A balcony rail along the storey.
                    if (cidx == 0 && r + 1 < rows) {
                        colour(hex(0x5A3320));
                        cairo_rectangle(cr_, x - 10, wy + wh + 26, w + 20, 10);
                        for (double bx = x - 6; bx < x + w + 10; bx += 22)
                            cairo_rectangle(cr_, bx, wy + wh + 30, 8, 44);
                        cairo_rectangle(cr_, x - 10, wy + wh + 72, w + 20, 8);
                        cairo_fill(cr_);
                    }
                    break;
                case HouseStyle::SteppedGable:  // A white lintel.
                    colour(kSnow, 0.9);
                    cairo_rectangle(cr_, wx - 10, wy - 18, ww + 20, 10);
                    cairo_fill(cr_);
                    break;
            }
        }
    }
    // Door with a wreath.
    const double dw = w * 0.2, dh = h * 0.38, dx = x + w / 2 - dw / 2;
    colour(hex(0x7A3B22));
    roundRect(dx, baseY - dh, dw, dh, dw * 0.4);
    cairo_fill(cr_);
    colour(hex(0x5A2A18));
    cairo_rectangle(cr_, dx + dw * 0.15, baseY - dh * 0.75, dw * 0.7, dh * 0.3);
    cairo_stroke(cr_);
    colour(hex(0x2E8B3E));
    cairo_set_line_width(cr_, dw * 0.12);
    cairo_arc(cr_, dx + dw / 2, baseY - dh * 0.72, dw * 0.2, 0, 2 * M_PI);
    cairo_stroke(cr_);
    colour(hex(0xE02B2B));
    cairo_arc(cr_, dx + dw / 2, baseY - dh * 0.56, dw * 0.06, 0, 2 * M_PI);
    cairo_fill(cr_);
    colour(hex(0xFFD45A));
    cairo_arc(cr_, dx + dw * 0.82, baseY - dh * 0.45, 5, 0, 2 * M_PI);
    cairo_fill(cr_);
}

void Painter::lampPost(double x, double baseY, double h) {
    const double top = baseY - h;
    glow(x, top + 30, 220, kWarm, 0.45);
    shadow(x, baseY, 50, 10, 0.4);
    colour(hex(0x2B2F45));
    cairo_rectangle(cr_, x - 7, top + 50, 14, h - 50);
    cairo_fill(cr_);
    cairo_rectangle(cr_, x - 18, baseY - 30, 36, 30);
    cairo_fill(cr_);
    cairo_move_to(cr_, x - 34, top + 18);
    cairo_line_to(cr_, x + 34, top + 18);
    cairo_line_to(cr_, x + 24, top + 68);
    cairo_line_to(cr_, x - 24, top + 68);
    cairo_close_path(cr_);
    cairo_fill(cr_);
    colour(hex(0xFFE7A8));
    cairo_move_to(cr_, x - 26, top + 24);
    cairo_line_to(cr_, x + 26, top + 24);
    cairo_line_to(cr_, x + 19, top + 62);
    cairo_line_to(cr_, x - 19, top + 62);
    cairo_close_path(cr_);
    cairo_fill(cr_);
    colour(hex(0x2B2F45));
    cairo_move_to(cr_, x - 40, top + 20);
    cairo_line_to(cr_, x, top - 6);
    cairo_line_to(cr_, x + 40, top + 20);
    cairo_close_path(cr_);
    cairo_fill(cr_);
    colour(kSnow);
    roundRect(x - 36, top - 8, 72, 16, 8);
    cairo_fill(cr_);
    // A red bow on the post.
    colour(hex(0xE0303A));
    cairo_move_to(cr_, x, top + 120);
    cairo_line_to(cr_, x - 26, top + 106);
    cairo_line_to(cr_, x - 26, top + 134);
    cairo_close_path(cr_);
    cairo_move_to(cr_, x, top + 120);
    cairo_line_to(cr_, x + 26, top + 106);
    cairo_line_to(cr_, x + 26, top + 134);
    cairo_close_path(cr_);
    cairo_fill(cr_);
}

void Painter::fence(double x0, double x1, double baseY, double h, Rgb c) {
    for (double x = x0; x <= x1; x += 70) {
        colour(shade(c, 0.85));
        cairo_move_to(cr_, x - 12, baseY);
        cairo_line_to(cr_, x - 12, baseY - h + 12);
        cairo_line_to(cr_, x, baseY - h);
        cairo_line_to(cr_, x + 12, baseY - h + 12);
        cairo_line_to(cr_, x + 12, baseY);
        cairo_close_path(cr_);
        cairo_fill(cr_);
        colour(kSnow);
        cairo_arc(cr_, x, baseY - h + 4, 11, M_PI, 2 * M_PI);
        cairo_fill(cr_);
    }
    colour(c);
    cairo_rectangle(cr_, x0 - 20, baseY - h * 0.75, x1 - x0 + 40, 14);
    cairo_rectangle(cr_, x0 - 20, baseY - h * 0.35, x1 - x0 + 40, 14);
    cairo_fill(cr_);
    colour(kSnow, 0.95);
    cairo_rectangle(cr_, x0 - 20, baseY - h * 0.75 - 6, x1 - x0 + 40, 7);
    cairo_fill(cr_);
}

void Painter::stringLights(double x0, double y0, double x1, double y1, double sag, int bulbs) {
    colour(hex(0x1F2A22));
    cairo_set_line_width(cr_, 3);
    const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2 + sag;
    cairo_move_to(cr_, x0, y0);
    cairo_curve_to(cr_, x0 + (mx - x0) * 0.6, my, x1 - (x1 - mx) * 0.6, my, x1, y1);
    cairo_stroke(cr_);
    for (int i = 1; i < bulbs; ++i) {
        const double t = static_cast<double>(i) / bulbs;
        // Cubic Bezier through the same control points.
        const double cx1 = x0 + (mx - x0) * 0.6, cx2 = x1 - (x1 - mx) * 0.6;
        const double u = 1 - t;
        const double bx =
            u * u * u * x0 + 3 * u * u * t * cx1 + 3 * u * t * t * cx2 + t * t * t * x1;
        const double by = u * u * u * y0 + 3 * u * u * t * my + 3 * u * t * t * my + t * t * t * y1;
        const Rgb c = kBulbs[i % 6];
        glow(bx, by + 12, 40, c, 0.5);
        colour(c);
        cairo_save(cr_);
        cairo_translate(cr_, bx, by + 12);
        cairo_scale(cr_, 0.7, 1.0);
        cairo_arc(cr_, 0, 0, 11, 0, 2 * M_PI);
        cairo_restore(cr_);
        cairo_fill(cr_);
        colour({1, 1, 1}, 0.7);
        cairo_arc(cr_, bx - 2, by + 8, 3, 0, 2 * M_PI);
        cairo_fill(cr_);
    }
}

void Painter::bunting(double x0, double y0, double x1, double y1, double sag, int flags) {
    colour(hex(0x5A3A2A));
    cairo_set_line_width(cr_, 3);
    const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2 + sag;
    cairo_move_to(cr_, x0, y0);
    cairo_curve_to(cr_, mx, my, mx, my, x1, y1);
    cairo_stroke(cr_);
    const Rgb fc[] = {hex(0xE23B3B), hex(0x2E9E56), hex(0xF2C230), hex(0xFFFFFF)};
    for (int i = 0; i < flags; ++i) {
        const double t = (i + 0.5) / flags, u = 1 - t;
        const double bx = u * u * u * x0 + 3 * u * u * t * mx + 3 * u * t * t * mx + t * t * t * x1;
        const double by = u * u * u * y0 + 3 * u * u * t * my + 3 * u * t * t * my + t * t * t * y1;
        colour(fc[i % 4]);
        cairo_move_to(cr_, bx - 22, by);
        cairo_line_to(cr_, bx + 22, by);
        cairo_line_to(cr_, bx, by + 48);
        cairo_close_path(cr_);
        cairo_fill(cr_);
    }
}

void Painter::snowman(double x, double baseY, double h) {
    const double r1 = h * 0.22, r2 = h * 0.16, r3 = h * 0.12;
    shadow(x + 10, baseY, r1 * 1.4, r1 * 0.25, 0.35);
    const double c1 = baseY - r1, c2 = c1 - r1 - r2 * 0.7, c3 = c2 - r2 - r3 * 0.7;
    for (int i = 0; i < 3; ++i) {
        const double cy = i == 0 ? c1 : i == 1 ? c2 : c3, r = i == 0 ? r1 : i == 1 ? r2 : r3;
        cairo_pattern_t* p =
            cairo_pattern_create_radial(x - r * 0.4, cy - r * 0.4, r * 0.1, x, cy, r);
        cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
        cairo_pattern_add_color_stop_rgb(p, 1, kSnowShade.r, kSnowShade.g, kSnowShade.b);
        cairo_arc(cr_, x, cy, r, 0, 2 * M_PI);
        cairo_set_source(cr_, p);
        cairo_fill(cr_);
        cairo_pattern_destroy(p);
    }
    colour(hex(0x222233));
    cairo_arc(cr_, x - r3 * 0.35, c3 - r3 * 0.2, r3 * 0.1, 0, 2 * M_PI);
    cairo_arc(cr_, x + r3 * 0.35, c3 - r3 * 0.2, r3 * 0.1, 0, 2 * M_PI);
    cairo_fill(cr_);
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr_, x, c2 - r2 * 0.4 + i * r2 * 0.4, r2 * 0.08, 0, 2 * M_PI);
        cairo_fill(cr_);
    }
    colour(hex(0xFF8A2A));
    cairo_move_to(cr_, x, c3 - r3 * 0.05);
    cairo_line_to(cr_, x + r3 * 0.9, c3 + r3 * 0.1);
    cairo_line_to(cr_, x, c3 + r3 * 0.2);
    cairo_close_path(cr_);
    cairo_fill(cr_);
    // A green scarf and stick arms.
    colour(hex(0x2F9E6A));
    roundRect(x - r2 * 0.95, c2 - r2 - 4, r2 * 1.9, r3 * 0.35, 8);
    cairo_fill(cr_);
    colour(hex(0x6B4423));
    cairo_set_line_width(cr_, 5);
    cairo_move_to(cr_, x - r2 * 0.8, c2);
    cairo_line_to(cr_, x - r2 * 2.2, c2 - r2 * 0.8);
    cairo_move_to(cr_, x + r2 * 0.8, c2);
    cairo_line_to(cr_, x + r2 * 2.2, c2 - r2 * 0.9);
    cairo_stroke(cr_);
}

void Painter::bench(double x, double baseY, double w, Rgb c) {
    shadow(x + w / 2, baseY, w * 0.55, 14, 0.35);
    colour(hex(0x2B2F45));
    cairo_rectangle(cr_, x + w * 0.08, baseY - 70, 12, 70);
    cairo_rectangle(cr_, x + w * 0.9, baseY - 70, 12, 70);
    cairo_fill(cr_);
    colour(c);
    for (int i = 0; i < 2; ++i) cairo_rectangle(cr_, x, baseY - 80 - i * 22, w, 16);
    for (int i = 0; i < 2; ++i) cairo_rectangle(cr_, x, baseY - 150 - i * 26, w, 18);
    cairo_fill(cr_);
    colour(kSnow);
    roundRect(x - 4, baseY - 190, w + 8, 16, 8);
    roundRect(x + 10, baseY - 112, w * 0.7, 14, 7);
    cairo_fill(cr_);
}

void Painter::bush(double x, double baseY, double w, Rgb c) {
    shadow(x, baseY, w * 0.6, w * 0.1, 0.3);
    for (int i = 0; i < 5; ++i) {
        const double bx = x + rng_.range(-w * 0.35, w * 0.35), r = w * rng_.range(0.18, 0.28);
        colour(shade(c, rng_.range(0.8, 1.1)));
        blob(bx, baseY - r * 0.9, r, 0.1, 6);
        cairo_fill(cr_);
    }
    for (int i = 0; i < 4; ++i) {
        const double bx = x + rng_.range(-w * 0.3, w * 0.3), r = w * rng_.range(0.1, 0.16);
        colour(kSnow, 0.95);
        cairo_save(cr_);
        cairo_translate(cr_, bx, baseY - w * 0.38);
        cairo_scale(cr_, 1.6, 0.6);
        cairo_arc(cr_, 0, 0, r, 0, 2 * M_PI);
        cairo_restore(cr_);
        cairo_fill(cr_);
    }
    for (int i = 0; i < 5; ++i) {
        colour(hex(0xE3262E));
        cairo_arc(cr_, x + rng_.range(-w * 0.35, w * 0.35), baseY - rng_.range(w * 0.1, w * 0.3), 6,
                  0, 2 * M_PI);
        cairo_fill(cr_);
    }
}

void Painter::rock(double x, double baseY, double w, Rgb c) {
    shadow(x, baseY, w * 0.6, w * 0.1, 0.35);
    cairo_save(cr_);
    cairo_translate(cr_, x, baseY - w * 0.22);
    cairo_scale(cr_, 1.0, 0.55);
    blob(0, 0, w * 0.5, 0.07, 3);
    cairo_restore(cr_);
    cairo_pattern_t* p = cairo_pattern_create_linear(x - w / 2, baseY - w * 0.5, x + w / 2, baseY);
    const Rgb l = shade(c, 1.2), d = shade(c, 0.7);
    cairo_pattern_add_color_stop_rgb(p, 0, l.r, l.g, l.b);
    cairo_pattern_add_color_stop_rgb(p, 1, d.r, d.g, d.b);
    cairo_set_source(cr_, p);
    cairo_fill(cr_);
    cairo_pattern_destroy(p);
    colour(kSnow);
    cairo_save(cr_);
    cairo_translate(cr_, x - w * 0.05, baseY - w * 0.46);
    cairo_scale(cr_, 1.0, 0.35);
    cairo_arc(cr_, 0, 0, w * 0.32, 0, 2 * M_PI);
    cairo_restore(cr_);
    cairo_fill(cr_);
}

void Painter::iceSheet(double cx, double cy, double rx, double ry) {
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    cairo_scale(cr_, rx, ry);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr_);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - ry, 0, cy + ry);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.62, 0.82, 0.95);
    cairo_pattern_add_color_stop_rgb(p, 0.5, 0.80, 0.92, 0.99);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.55, 0.75, 0.92);
    cairo_set_source(cr_, p);
    cairo_fill_preserve(cr_);
    cairo_pattern_destroy(p);
    colour({1, 1, 1}, 0.9);
    cairo_set_line_width(cr_, 10);
    cairo_stroke(cr_);
    // Reflections and skate marks.
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    cairo_scale(cr_, rx, ry);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr_);
    cairo_clip(cr_);
    for (int i = 0; i < 10; ++i) {
        colour({1, 1, 1}, rng_.range(0.15, 0.4));
        const double x0 = cx + rng_.range(-rx, rx), y0 = cy + rng_.range(-ry, ry);
        cairo_move_to(cr_, x0, y0);
        cairo_line_to(cr_, x0 + rng_.range(100, 300), y0 - rng_.range(20, 90));
        cairo_set_line_width(cr_, rng_.range(4, 18));
        cairo_stroke(cr_);
    }
    for (int i = 0; i < 12; ++i) {
        colour(hex(0x7FA7CC), 0.5);
        cairo_set_line_width(cr_, 2.5);
        const double x0 = cx + rng_.range(-rx, rx), y0 = cy + rng_.range(-ry, ry);
        const double len = rng_.range(120, 420);
        cairo_move_to(cr_, x0, y0);
        cairo_curve_to(cr_, x0 + len * 0.3, y0 - 40, x0 + len * 0.7, y0 + 40, x0 + len, y0);
        cairo_stroke(cr_);
    }
    cairo_reset_clip(cr_);
}

void Painter::sea(double topY, double bottomY, Rgb c) {
    verticalGradient(0, topY, width_, bottomY - topY, shade(c, 1.2), shade(c, 0.75));
    for (int i = 0; i < 160; ++i) {
        const double x = rng_.range(0, width_), y = rng_.range(topY, bottomY);
        const double w = rng_.range(30, 110) * (0.5 + (y - topY) / (bottomY - topY));
        colour({1, 1, 1}, rng_.range(0.15, 0.45));
        cairo_set_line_width(cr_, 3);
        cairo_move_to(cr_, x, y);
        cairo_curve_to(cr_, x + w * 0.3, y - 8, x + w * 0.6, y - 8, x + w, y);
        cairo_stroke(cr_);
    }
}

void Painter::stall(double x, double baseY, double w, double h, Rgb awning, Rgb wood) {
    const double top = baseY - h;
    shadow(x + w / 2, baseY, w * 0.6, 24, 0.35);
    // Back wall and lit inside.
    colour(shade(wood, 0.6));
    cairo_rectangle(cr_, x + 10, top + 80, w - 20, h - 80);
    cairo_fill(cr_);
    glow(x + w / 2, top + h * 0.45, w * 0.6, hex(0xFFC96B), 0.5);
    // Shelves with little goods (painted boxes and jars).
    for (int s = 0; s < 2; ++s) {
        const double sy = top + 150 + s * (h * 0.25);
        colour(shade(wood, 0.9));
        cairo_rectangle(cr_, x + 20, sy, w - 40, 10);
        cairo_fill(cr_);
        for (double gx = x + 30; gx < x + w - 60; gx += rng_.range(34, 56)) {
            const double gh = rng_.range(22, 46), gw = rng_.range(20, 34);
            const Rgb gc = kBulbs[rng_.between(0, 5)];
            colour(shade(gc, 0.85));
            roundRect(gx, sy - gh, gw, gh, 5);
            cairo_fill(cr_);
        }
    }
    // Posts.
    colour(wood);
    cairo_rectangle(cr_, x, top + 40, 18, h - 40);
    cairo_rectangle(cr_, x + w - 18, top + 40, 18, h - 40);
    cairo_fill(cr_);
    // Counter.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, baseY - h * 0.32, 0, baseY);
    cairo_pattern_add_color_stop_rgb(p, 0, wood.r, wood.g, wood.b);
    const Rgb dk = shade(wood, 0.65);
    cairo_pattern_add_color_stop_rgb(p, 1, dk.r, dk.g, dk.b);
    cairo_rectangle(cr_, x - 10, baseY - h * 0.32, w + 20, h * 0.32);
    cairo_set_source(cr_, p);
    cairo_fill(cr_);
    cairo_pattern_destroy(p);
    colour(shade(wood, 0.55), 0.6);
    cairo_set_line_width(cr_, 3);
    for (double px = x + 40; px < x + w; px += 60) {
        cairo_move_to(cr_, px, baseY - h * 0.3);
        cairo_line_to(cr_, px, baseY);
    }
    cairo_stroke(cr_);
    // Striped awning with scalloped edge and snow.
    const int stripes = 8;
    const double aw = (w + 60) / stripes;
    for (int i = 0; i < stripes; ++i) {
        colour(i % 2 ? hex(0xFFF6EC) : awning);
        cairo_move_to(cr_, x - 30 + i * aw + aw * 0.2, top);
        cairo_line_to(cr_, x - 30 + (i + 1) * aw - aw * 0.2 + aw * 0.4, top);
        cairo_line_to(cr_, x - 30 + (i + 1) * aw, top + 90);
        cairo_arc(cr_, x - 30 + i * aw + aw / 2, top + 90, aw / 2, 0, M_PI);
        cairo_close_path(cr_);
        cairo_fill(cr_);
    }
    colour(kSnow);
    roundRect(x - 10, top - 24, w + 20, 32, 16);
    cairo_fill(cr_);
    stringLights(x, top + 100, x + w, top + 100, 30, 9);
}

void Painter::sledDecor(double x, double baseY, double w, Rgb c) {
    shadow(x + w / 2, baseY, w * 0.6, 12, 0.35);
    colour(hex(0x8A6A3A));
    cairo_set_line_width(cr_, 8);
    cairo_move_to(cr_, x, baseY - 10);
    cairo_line_to(cr_, x + w, baseY - 10);
    cairo_curve_to(cr_, x + w + 40, baseY - 10, x + w + 40, baseY - 60, x + w + 10, baseY - 60);
    cairo_stroke(cr_);
    colour(c);
    roundRect(x + 10, baseY - 70, w - 10, 40, 10);
    cairo_fill(cr_);
    colour(kSnow);
    roundRect(x + 14, baseY - 78, w - 20, 14, 7);
    cairo_fill(cr_);
}

}  // namespace frostlark::scenes
