// Fairness: the contrast measure between an object and the scene under it.
#include "fairness.hpp"

#include <cmath>
#include <cstdlib>

#include "colour_lab.hpp"

namespace frostlark::scenes {

// Averages over a sprite's mostly opaque pixels, either against the scene pixels they would cover
// or, for brightness, on the sprite alone. The two scene measures turn the centre into a rounded
// top-left corner and leave out pixels that fall beyond the scene, so a sprite half over the edge
// is judged by its other half. Premultiplied sprite channels are divided by their alpha before
// use, and the result is 0 when no pixel counts.
double fairnessContrast(const Picture& scene, const Picture& sprite, double cx, double cy) {
    const int ox = static_cast<int>(std::round(cx - sprite.width / 2.0));
    const int oy = static_cast<int>(std::round(cy - sprite.height / 2.0));
    double sum = 0;
    long count = 0;
    for (int y = 0; y < sprite.height; ++y) {
        const int sy = oy + y;
        if (sy < 0 || sy >= scene.height) continue;
        for (int x = 0; x < sprite.width; ++x) {
            const int sx = ox + x;
            if (sx < 0 || sx >= scene.width) continue;
            const std::uint32_t p = sprite.pixels[static_cast<size_t>(y) * sprite.width + x];
            const unsigned a = p >> 24;
            if (a < 128) continue;
            const std::uint32_t q = scene.pixels[static_cast<size_t>(sy) * scene.width + sx];
            // The alpha test above keeps this divisor at 128 or more. Premultiplied red 64 at
            // alpha 128 gives 64 * 255 / 128 = 127, the fraction dropped.
            const int pr = static_cast<int>(((p >> 16) & 255) * 255 / a);
            const int pg = static_cast<int>(((p >> 8) & 255) * 255 / a);
            const int pb = static_cast<int>((p & 255) * 255 / a);
            const int qr = (q >> 16) & 255, qg = (q >> 8) & 255, qb = q & 255;
            sum += (std::abs(pr - qr) + std::abs(pg - qg) + std::abs(pb - qb)) / 3.0;
            ++count;
        }
    }
    return count ? sum / count : 0.0;
}

double fairnessDeltaE(const Picture& scene, const Picture& sprite, double cx, double cy) {
    const int ox = static_cast<int>(std::round(cx - sprite.width / 2.0));
    const int oy = static_cast<int>(std::round(cy - sprite.height / 2.0));
    double sum = 0;
    long count = 0;
    // Steps of two in both directions take about one pixel in four, which saves Lab conversions: a
    // 100 x 100 sprite gives at most 2500 samples.
    for (int y = 0; y < sprite.height; y += 2) {
        const int sy = oy + y;
        if (sy < 0 || sy >= scene.height) continue;
        for (int x = 0; x < sprite.width; x += 2) {
            const int sx = ox + x;
            if (sx < 0 || sx >= scene.width) continue;
            const std::uint32_t p = sprite.pixels[static_cast<size_t>(y) * sprite.width + x];
            const unsigned a = p >> 24;
            if (a < 128) continue;
            const std::uint32_t q = scene.pixels[static_cast<size_t>(sy) * scene.width + sx];
            // Dividing by alpha undoes the premultiplying and scales to 0-1 in one go, matching
            // the scene colour below: 64 at alpha 128 becomes 0.5.
            const double k = 1.0 / a;
            const auto lp = labOf(((p >> 16) & 255) * k, ((p >> 8) & 255) * k, (p & 255) * k);
            const auto lq =
                labOf(((q >> 16) & 255) / 255.0, ((q >> 8) & 255) / 255.0, (q & 255) / 255.0);
            sum += std::sqrt((lp[0] - lq[0]) * (lp[0] - lq[0]) + (lp[1] - lq[1]) * (lp[1] - lq[1]) +
                             (lp[2] - lq[2]) * (lp[2] - lq[2]));
            ++count;
        }
    }
    return count ? sum / count : 0.0;
}

double fairnessBrightness(const Picture& sprite) {
    double sum = 0;
    long count = 0;
    for (const std::uint32_t p : sprite.pixels) {
        const unsigned a = p >> 24;
        if (a < 128) continue;
        // The factor 255.0 makes the division floating point: three channels of 64 at alpha 128
        // give 192 * 255 / 128 / 3 = 127.5.
        sum += (((p >> 16) & 255) + ((p >> 8) & 255) + (p & 255)) * 255.0 / a / 3.0;
        ++count;
    }
    return count ? sum / count : 0.0;
}

}  // namespace frostlark::scenes
