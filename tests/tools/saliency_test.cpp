// Tests of the hiding measure: a thing alone on a quiet ground stands out, the same thing
// among many like it does not, and the median of the figures is the usual one.
// Depends on GoogleTest and the generator's saliency module.
#include <gtest/gtest.h>

#include "rng.hpp"
#include "saliency.hpp"

using namespace frostlark::scenes;

namespace {

constexpr int kW = 1024, kH = 512;

std::uint32_t rgb(int r, int g, int b) {
    return 0xFF000000u | (static_cast<std::uint32_t>(r) << 16) |
           (static_cast<std::uint32_t>(g) << 8) | static_cast<std::uint32_t>(b);
}

void fillRect(Picture& p, int x0, int y0, int w, int h, std::uint32_t c) {
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) p.pixels[static_cast<size_t>(y) * p.width + x] = c;
    }
}

// A grey ground with faint grain.
Picture quietGround() {
    Picture p;
    p.width = kW;
    p.height = kH;
    p.pixels.resize(static_cast<size_t>(kW) * kH);
    Rng rng(7);
    for (auto& px : p.pixels) {
        const int v = 120 + rng.between(-6, 6);
        px = rgb(v, v, v + 4);
    }
    return p;
}

// The ground covered edge to edge with small things of many colours, in no regular order;
// `among` is called half-way, so its thing lies under some and over others.
template <typename Among>
Picture clutteredGround(Among among) {
    Picture p = quietGround();
    Rng rng(11);
    for (int k = 0; k < 1400; ++k) {
        if (k == 700) among(p);
        const int w = rng.between(20, 44), h = rng.between(20, 44);
        fillRect(p, rng.between(0, kW - w), rng.between(0, kH - h), w, h,
                 rgb(rng.between(40, 240), rng.between(40, 240), rng.between(40, 240)));
    }
    return p;
}

TEST(HidingMeasure, AThingAloneOnAQuietGroundStandsOut) {
    Picture p = quietGround();
    fillRect(p, 500, 240, 40, 40, rgb(230, 40, 40));
    const SaliencyMap map = saliencyMapOf(p);
    const SceneSaliency s = saliencyMeasure(map, {{500, 240, 540, 280}}, 0, kW);
    ASSERT_EQ(s.objects.size(), 1u);
    EXPECT_GT(s.objects[0].ratio, 3.0);
    EXPECT_GT(s.objects[0].percentile, 0.99);
    EXPECT_EQ(s.shareAboveP90, 1.0);
}

TEST(HidingMeasure, TheSameThingAmongManyLikeItDoesNot) {
    // Things of a colour like the clutter's, alone on the ground and lying among the others.
    const std::vector<SaliencyBox> spots = {
        {150, 240, 184, 274}, {350, 120, 384, 154}, {550, 300, 584, 334}, {750, 200, 784, 234}};
    auto paint = [&](Picture& p) {
        for (const SaliencyBox& b : spots) {
            fillRect(p, static_cast<int>(b.x0), static_cast<int>(b.y0), 34, 34, rgb(170, 100, 190));
        }
    };
    Picture alone = quietGround();
    paint(alone);
    const Picture among = clutteredGround(paint);
    const SceneSaliency a = saliencyMeasure(saliencyMapOf(alone), spots, 0, kW);
    const SceneSaliency s = saliencyMeasure(saliencyMapOf(among), spots, 0, kW);
    ASSERT_EQ(s.objects.size(), spots.size());
    EXPECT_EQ(a.shareAboveP90, 1.0);
    EXPECT_LT(s.medianRatio, 0.7 * a.medianRatio);
    EXPECT_LE(s.shareAboveP90, 0.25);
}

TEST(HidingMeasure, OnlyTheGivenStretchOfThePictureCountsAsTheScenesOwnAreas) {
    // A loud patch outside the stretch must not lower the object's standing within it.
    Picture p = quietGround();
    fillRect(p, 500, 240, 40, 40, rgb(230, 40, 40));
    fillRect(p, 40, 100, 120, 300, rgb(20, 220, 60));
    const SaliencyMap map = saliencyMapOf(p);
    const SceneSaliency inside = saliencyMeasure(map, {{500, 240, 540, 280}}, 300, kW);
    const SceneSaliency all = saliencyMeasure(map, {{500, 240, 540, 280}}, 0, kW);
    EXPECT_GT(inside.objects[0].percentile, all.objects[0].percentile);
}

TEST(HidingMeasure, MedianOfTheFigures) {
    struct Case {
        std::vector<double> values;
        double median;
    };
    const Case cases[] = {{{}, 0}, {{3}, 3}, {{1, 3}, 2}, {{3, 1, 2}, 2}, {{5, 1, 4, 2}, 3}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(saliencyMedian(c.values), c.median);
}

}  // namespace
