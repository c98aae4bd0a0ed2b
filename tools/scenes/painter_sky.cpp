// Painter: outdoor brushes for the sky and the land (sky, snowfall, stars, moon, aurora,
// mountains, hills, snow ground, tracks and piles).
// Depends on cairo and the Painter basics.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "painter.hpp"

namespace frostlark::scenes {

namespace {
// These brushes paint a winter landscape onto one shared cairo context, each laying translucent or
// gradient shapes over what is already there, so a scene is built from back to front. The y axis
// points down, so a smaller y is higher up. Stars, moon, aurora, mountains, hills, drifts and
// piles draw their numbers from the shared rng_, so adding, removing or reordering a draw there
// moves whatever is drawn from it later. Cloud texture, snowfall and tracks seed a generator of
// their own from their arguments and leave that sequence alone. The sky brush ends by calling its
// texture pass, and the snow ground ends with its tracks.
const Rgb kSnow = hex(0xF4F8FF);
const Rgb kSnowShade = hex(0xB9CBEA);
}  // namespace

// The gradient stops at the horizon and flat bottom colour fills the rest, so the two cover the
// whole canvas. Call this before the other brushes, or it paints over them.
void Painter::sky(Rgb top, Rgb bottom, double horizonY) {
    verticalGradient(0, 0, width_, horizonY, top, bottom);
    colour(bottom);
    cairo_rectangle(cr_, 0, horizonY, width_, height_ - horizonY);
    cairo_fill(cr_);
    skyTexture(top, bottom, horizonY);
}

void Painter::skyTexture(Rgb top, Rgb bottom, double horizonY) {
    // The seed comes from the horizon and three colour channels, so the same sky gets the same
    // clouds on every run. The sum must not be negative, because converting a negative double to
    // an unsigned integer is undefined.
    Rng sky(static_cast<std::uint64_t>(horizonY * 17 + top.r * 7919 + top.b * 104729 +
                                       bottom.g * 15485863));
    const Rgb light = shade(mix(top, bottom, 0.6), 1.7), dark = shade(top, 0.6);
    // Banks of cloud: rows of overlapping puffs, lit from below, thinning upwards.
    for (int bank = 0, banks = static_cast<int>(width_ / 260); bank < banks; ++bank) {
        const double cx = sky.range(-100, width_ + 100);
        // The bounds are in order only while horizonY is above about 47, where horizonY * 0.85
        // passes 40.
        const double cy = sky.range(40, horizonY * 0.85);
        const double w = sky.range(180, 520), puff = sky.range(36, 80);
        // The second factor fades high banks: it is close to 0.6 near the top and reaches 0.94 at
        // the lowest bank, where cy is 0.85 of horizonY.
        const double alpha = sky.range(0.1, 0.26) * (0.6 + 0.4 * cy / horizonY);
        // The step is drawn anew for each puff and is at most 0.9 of puff, while two neighbouring
        // radii add up to at least 1.4 of it, so the bank has no gaps.
        for (double x = cx - w / 2; x < cx + w / 2; x += puff * sky.range(0.5, 0.9)) {
            const double y = cy + sky.range(-puff * 0.4, puff * 0.2);
            const double r = puff * sky.range(0.7, 1.3);
            cairo_pattern_t* g = cairo_pattern_create_radial(x, y, r * 0.2, x, y, r);
            cairo_pattern_add_color_stop_rgba(g, 0, light.r, light.g, light.b, alpha);
            // Opacity reaches zero exactly at radius r, so the arc filled below shows no rim.
            cairo_pattern_add_color_stop_rgba(g, 1, light.r, light.g, light.b, 0);
            cairo_set_source(cr_, g);
            cairo_arc(cr_, x, y, r, 0, 2 * M_PI);
            cairo_fill(cr_);
            // The context holds its own reference to the source, so this gives up only the one
            // from creation. Without it each puff would leak a pattern.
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
    // The line cap is state of the shared context, so it goes back to cairo's default for the
    // brushes that follow.
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
}

void Painter::snowfall(int flakes) {
    // The count is widened to 64 bits before the multiplication so that the product does not wrap
    // at 32. The same count and width give the same flakes, whatever else has been drawn.
    Rng snow(static_cast<std::uint64_t>(flakes) * 2654435761u + width_);
    for (int i = 0; i < flakes; ++i) {
        const double x = snow.range(0, width_), y = snow.range(0, height_);
        const double near = snow.unit();
        // Squaring favours small flakes: near 0.5 gives a radius of 3, and only near 1 approaches
        // 7.5.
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
            // Only this branch draws an opacity, so moving the 0.85 threshold also shifts the
            // positions of all later flakes and crystals.
            colour(hex(0xFFFFFF), snow.range(0.45, 0.85));
            cairo_arc(cr_, x, y, r, 0, 2 * M_PI);
            cairo_fill(cr_);
        }
    }
    // A few big crystals drifting close by.
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    // Integer division: 200 flakes bring 12 crystals, and fewer than 16 bring none.
    for (int i = 0; i < flakes / 16; ++i) {
        const double x = snow.range(0, width_), y = snow.range(0, height_);
        // A sixth of a turn is enough for any orientation, since the six arms repeat every 60
        // degrees.
        const double r = snow.range(9, 22), turn = snow.range(0, M_PI / 3);
        colour(hex(0xFFFFFF), snow.range(0.55, 0.9));
        // The floor of 2 applies up to a radius of 12.5; the largest crystal, at 22, gets a width
        // of 3.52.
        cairo_set_line_width(cr_, std::max(2.0, r * 0.16));
        for (int k = 0; k < 6; ++k) {
            const double a = turn + k * M_PI / 3;
            cairo_move_to(cr_, x, y);
            cairo_line_to(cr_, x + r * std::cos(a), y + r * std::sin(a));
            // Two barbs leave each arm at 55% of its length, 0.7 radians to either side of its
            // direction.
            const double mx = x + r * 0.55 * std::cos(a), my = y + r * 0.55 * std::sin(a);
            for (const double side : {-0.7, 0.7}) {
                cairo_move_to(cr_, mx, my);
                cairo_line_to(cr_, mx + r * 0.3 * std::cos(a + side),
                              my + r * 0.3 * std::sin(a + side));
            }
        }
        // All arms and barbs form one path and are stroked once, so the translucent white does not
        // build up where they meet in the centre.
        cairo_stroke(cr_);
    }
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
}

void Painter::stars(int count, double y1) {
    for (int i = 0; i < count; ++i) {
        // The second factor pulls stars upwards, so they thin out towards y1: a draw of 300 with a
        // factor of 0.5 lands at 150.
        const double x = rng_.range(0, width_), y = rng_.range(0, y1) * rng_.range(0.3, 1.0);
        const double r = rng_.range(1.2, 3.6);
        glow(x, y, r * 4, hex(0xFFFBE0), 0.35);
        colour(hex(0xFFFDF0), rng_.range(0.6, 1.0));
        cairo_arc(cr_, x, y, r, 0, 2 * M_PI);
        cairo_fill(cr_);
        // Radii run from 1.2 to 3.6, so only the largest stars get the cross of rays, in the
        // colour just set for the disc.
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
    // The inner circle sits up and to the left, which puts the highlight there. It stays inside
    // the disc, since its offset of about 0.42 r plus its radius of 0.1 r is below r.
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
        // The spots cannot cross the rim: the furthest centre is 0.6 r out and the largest spot is
        // 0.18 r, together 0.78 r.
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
        // The upper edge meets the right side exactly when the width is a multiple of 40, as with
        // 1920, which takes 48 steps.
        for (int x = 0; x <= width_; x += 40) {
            cairo_line_to(cr_, x, base + amp * std::sin(x / 420.0 + ph));
        }
        // The lower edge runs back from right to left so that the outline does not cross itself.
        // Its wave has 0.7 of the height, so with the largest amp of 90 the band is between 143
        // and 197 thick.
        for (int x = width_; x >= 0; x -= 40) {
            cairo_line_to(cr_, x, base + 170 + amp * std::sin(x / 420.0 + ph) * 0.7);
        }
        cairo_close_path(cr_);
        // The gradient starts at the highest crest and is transparent again at base + 200. Cairo
        // extends the last stop, so any part of the band below that stays invisible.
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
    // The width is divided by peaks, so it must be positive.
    const double step = width_ / static_cast<double>(peaks);
    struct Peak {
        double x, y;
    };
    Peak pts[64];
    int n = 0;
    // There is one more point than peaks, so that both sides of the canvas get one: 5 peaks give 6
    // points. The limit of 62 keeps n inside the array.
    for (int i = 0; i <= peaks && n < 62; ++i) {
        // A jitter of at most a quarter step either way leaves neighbours at least half a step
        // apart, so the points stay in order from left to right, as the ridge line needs.
        pts[n++] = {i * step + rng_.range(-step * 0.25, step * 0.25), rng_.range(peakMin, peakMax)};
    }
    // Body: peaks joined by valleys.
    cairo_move_to(cr_, -20, baseY);
    for (int i = 0; i < n; ++i) {
        if (i > 0) {
            const double vx = (pts[i - 1].x + pts[i].x) / 2;
            // The larger y is the lower peak, so a valley always starts out below both neighbours.
            // Peaks at 200 and 260 with a draw of 100 give 360; with baseY at 350 the next line
            // raises that to 340.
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
        // The flank goes down first because the snow cap has to cover its upper part. It lies to
        // the right of the peak.
        colour(shade(c, 0.82), 0.5);
        cairo_move_to(cr_, px, py);
        cairo_line_to(cr_, px + capH * 1.6, py + capH * 2.6);
        cairo_line_to(cr_, px + capH * 0.3, py + capH * 2.9);
        cairo_close_path(cr_);
        cairo_fill(cr_);
        colour(kSnow, 0.95);
        cairo_move_to(cr_, px, py);
        // The lower edge zigzags between 0.85 and 1.15 of capH, which gives the cap its ragged
        // hem.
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
    // The frequency fits the main wave exactly bumps times into the width.
    const double ph = rng_.range(0, 6.28), f = bumps * 2 * M_PI / width_;
    cairo_move_to(cr_, 0, height_);
    for (int x = 0; x <= width_; x += 20) {
        // The weights add up to 1, so the ridge stays within amplitude of baseY. The second wave
        // runs 2.3 times as fast, which keeps the bumps from looking alike.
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
        // The path survives the restore, because cairo does not keep it in the saved state. Only
        // the scaling is undone, and the ellipse is then filled from the lines below.
        cairo_restore(cr_);
        colour(kSnowShade, 0.35);
        cairo_fill(cr_);
        cairo_save(cr_);
        // The lit ellipse is smaller and shifted up, so its lower edge is at 0.5 ry against 1.0 ry
        // for the shadow, and a blue crescent remains underneath.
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
    // Leaving here, before the line cap changes, means nothing has to be restored. It also keeps
    // depth clear of zero for the divisions below, and above the 20 used as a lower bound for the
    // grass.
    if (depth < 80) return;
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    // Sledge runners and ski tracks curving away into the distance.
    for (int i = 0; i < 4; ++i) {
        const double x0 = t.range(0, width_), x1 = x0 + t.range(-900, 900);
        const double bend = t.range(-300, 300), gap = t.range(18, 30);
        // The second runner's offset shrinks to 0.3 at the far end: a gap of 30 at the bottom edge
        // closes to 9 near topY, which gives the perspective.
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
        // A trail ends after 14 prints or just short of topY, whichever comes first.
        for (int k = 0; k < 14 && y > topY + 10; ++k) {
            // The scale is 0.5 at topY and 1 at the bottom edge. Halfway down it is 0.75, so the
            // next print is 25.5 higher and the feet sit 6.75 either side of the line.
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
        // The little heap is painted after the blades so that it hides their roots.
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
        // The blob is squashed to 55% of its height. The restore comes before the gradient is set,
        // so the gradient below is measured in plain canvas units.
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

}  // namespace frostlark::scenes
