// Object sprites: scaling, turning, shadowing and cropping emoji pictures.
// Drawn with cairo at a good down-scaling filter.
#include "object_sprite.hpp"

#include <algorithm>
#include <cmath>

namespace frostlark::scenes {

namespace {

// Two box-blur passes over the alpha of a premultiplied buffer (radius in pixels).
void blurAlpha(std::vector<std::uint32_t>& px, int w, int h, int radius) {
    // The blur is separable: each pass averages along rows from a into t, then down columns from t
    // back into a, so neither direction reads values it has just written.
    std::vector<int> a(px.size()), t(px.size());
    for (size_t i = 0; i < px.size(); ++i) a[i] = static_cast<int>(px[i] >> 24);
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                int sum = 0, n = 0;
                for (int k = -radius; k <= radius; ++k) {
                    const int xx = x + k;
                    if (xx >= 0 && xx < w) {
                        sum += a[static_cast<size_t>(y) * w + xx];
                        ++n;
                    }
                }
                // Dividing by the samples actually inside the picture keeps borders from
                // darkening. At x = 0 with radius 3 only k = 0 to 3 count, so n is 4.
                t[static_cast<size_t>(y) * w + x] = sum / n;
            }
        }
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                int sum = 0, n = 0;
                for (int k = -radius; k <= radius; ++k) {
                    const int yy = y + k;
                    if (yy >= 0 && yy < h) {
                        sum += t[static_cast<size_t>(yy) * w + x];
                        ++n;
                    }
                }
                a[static_cast<size_t>(y) * w + x] = sum / n;
            }
        }
    }
    // Only alpha survives. The colour bits become zero, which is still valid premultiplied black.
    for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<std::uint32_t>(a[i]) << 24;
}

}  // namespace

// Sizes the output from the turned emoji's bounding box, draws the shadow and then the emoji about
// the centre, tints the result, and crops it unless a fixed canvas was asked for.
Picture spriteMake(const Picture& emoji, const SpriteLook& look) {
    const double c = std::fabs(std::cos(look.angle)), s = std::fabs(std::sin(look.angle));
    const double bw = emoji.width * c + emoji.height * s, bh = emoji.width * s + emoji.height * c;
    // Leaves room for the shadow: two blur passes of radius 3 spread it 6 pixels, and the largest
    // offset adds 4.
    const int pad = 10;
    double scale = look.longSide / std::max(bw, bh);
    // A canvas overrides longSide and keeps a 6 pixel margin. An upright 128 x 128 emoji on a
    // canvas of 64 gets scale 52 / 128, about 0.41.
    if (look.canvas > 0) scale = (look.canvas - 2.0 * 6) / std::max(bw, bh);
    const int w = look.canvas > 0 ? look.canvas : static_cast<int>(std::ceil(bw * scale)) + 2 * pad;
    const int h = look.canvas > 0 ? look.canvas : static_cast<int>(std::ceil(bh * scale)) + 2 * pad;
    const double shadowDx = 3, shadowDy = 4;

    Picture out;
    out.width = w;
    out.height = h;
    out.pixels.assign(static_cast<size_t>(w) * h, 0);
    cairo_surface_t* src = emoji.surface();
    auto drawEmoji = [&](cairo_t* cr, double dx, double dy) {
        cairo_save(cr);
        // Cairo applies these to the image in reverse: it is centred on the origin, scaled,
        // turned, then moved, so it turns about its own middle.
        cairo_translate(cr, w / 2.0 + dx, h / 2.0 + dy);
        cairo_rotate(cr, look.angle);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, src, -emoji.width / 2.0, -emoji.height / 2.0);
        // The filter belongs to the source pattern, so it has to be set after the source.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
    };

    // Shadow: the silhouette, blurred, darkened.
    Picture shadowPic;
    shadowPic.width = w;
    shadowPic.height = h;
    shadowPic.pixels.assign(out.pixels.size(), 0);
    if (look.shadowAlpha > 0 && look.canvas == 0) {
        cairo_surface_t* ss = shadowPic.surface();
        cairo_t* cr = cairo_create(ss);
        drawEmoji(cr, look.canvas > 0 ? 0 : shadowDx, look.canvas > 0 ? 0 : shadowDy);
        cairo_destroy(cr);
        // Pending drawing must reach the pixels before blurAlpha reads them directly.
        cairo_surface_flush(ss);
        cairo_surface_destroy(ss);
        blurAlpha(shadowPic.pixels, w, h, 3);
    }
    cairo_surface_t* os = out.surface();
    cairo_t* cr = cairo_create(os);
    if (look.shadowAlpha > 0 && look.canvas == 0) {
        cairo_surface_t* ss = shadowPic.surface();
        cairo_set_source_rgba(cr, 0.08, 0.06, 0.15, look.shadowAlpha);
        // The mask uses only the blurred alpha; the colour and overall strength come from the
        // source set above.
        cairo_mask_surface(cr, ss, 0, 0);
        cairo_surface_destroy(ss);
    }
    drawEmoji(cr, 0, 0);
    if (look.tint != 1.0) {
        // Darken or lighten only where the emoji is, keeping the alpha.
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        if (look.tint < 1.0) {
            cairo_set_source_rgba(cr, 0.1, 0.1, 0.25, 1.0 - look.tint);
        } else {
            cairo_set_source_rgba(cr, 1, 0.95, 0.85, look.tint - 1.0);
        }
        cairo_paint(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(os);
    cairo_surface_destroy(os);
    cairo_surface_destroy(src);
    // A canvas result keeps its exact size, so it must not reach the crop.
    if (look.canvas > 0) return out;

    // Crop to the visible pixels.
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Alpha of 6 or less out of 255 counts as invisible, so the faint rim of the shadow
            // does not widen the crop.
            if ((out.pixels[static_cast<size_t>(y) * w + x] >> 24) > 6) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
    }
    Picture crop;
    // Both bounds are inclusive, hence the + 1: columns 9 to 108 give a width of 100.
    crop.width = x1 - x0 + 1;
    crop.height = y1 - y0 + 1;
    crop.pixels.resize(static_cast<size_t>(crop.width) * crop.height);
    for (int y = 0; y < crop.height; ++y) {
        for (int x = 0; x < crop.width; ++x) {
            std::uint32_t p = out.pixels[static_cast<size_t>(y + y0) * w + x + x0];
            if ((p >> 24) <= 6) p = 0;
            crop.pixels[static_cast<size_t>(y) * crop.width + x] = p;
        }
    }
    return crop;
}

void spritePaint(Picture& target, const Picture& sprite, double cx, double cy) {
    cairo_surface_t* ts = target.surface();
    cairo_surface_t* ss = sprite.surface();
    cairo_t* cr = cairo_create(ts);
    // Whole-pixel offsets avoid resampling the sprite. With cx = 200 and a width of 101, 149.5
    // rounds to 150.
    cairo_set_source_surface(cr, ss, std::round(cx - sprite.width / 2.0),
                             std::round(cy - sprite.height / 2.0));
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(ts);
    cairo_surface_destroy(ss);
    cairo_surface_destroy(ts);
}

}  // namespace frostlark::scenes
