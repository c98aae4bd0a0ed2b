// atlas_test.cpp: the shelf packer (places inside the page, never overlapping, given back and
// taken again under churn like changing labels) and SDL's software renderer with atlas pages:
// the same scene drawn with and without them, frame after frame while pictures move into pages
// and a label changes, gives the same pixels.
#include <SDL.h>

#include <random>
#include <vector>

#include "atlas_scene.h"
#include "engine/atlas.h"

namespace {

using engine::ShelfPacker;
using graphtest::AtlasScene;

bool overlap(const ShelfPacker::Place& a, const ShelfPacker::Place& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

void expectInsideAndApart(const std::vector<ShelfPacker::Place>& live, int side) {
    for (size_t i = 0; i < live.size(); ++i) {
        const ShelfPacker::Place& p = live[i];
        ASSERT_TRUE(p.x >= 0 && p.y >= 0 && p.x + p.w <= side && p.y + p.h <= side)
            << p.x << "," << p.y << " " << p.w << "x" << p.h;
        for (size_t j = i + 1; j < live.size(); ++j)
            ASSERT_FALSE(overlap(p, live[j])) << "places " << i << " and " << j << " overlap";
    }
}

TEST(ShelfPacker, PlacesRowsOfSimilarHeightsSideBySideAndRefusesWhatCannotFit) {
    ShelfPacker packer(256);
    const auto a = packer.allocate(100, 30), b = packer.allocate(100, 28);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->y, b->y) << "similar heights share a row";
    EXPECT_EQ(b->x, 100);
    const auto c = packer.allocate(100, 30);  // 56 pixels left in the row: a new shelf
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->y, 32) << "below the first row (30 rounded up to 32)";
    const auto d = packer.allocate(20, 8);  // much lower: not in a 32-pixel row
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->y, 64);
    expectInsideAndApart({*a, *b, *c, *d}, 256);
    for (const auto& [w, h] : {std::pair{257, 10}, {10, 257}, {0, 10}, {10, -1}, {200, 200}})
        EXPECT_FALSE(packer.allocate(w, h).has_value()) << w << "x" << h;
}

TEST(ShelfPacker, AGivenBackPlaceIsTakenAgainAndAnEmptyPageIsWholeAgain) {
    ShelfPacker packer(512);
    const auto a = packer.allocate(90, 40), b = packer.allocate(90, 40);
    ASSERT_TRUE(a && b);
    packer.release(*a);
    const auto c = packer.allocate(88, 38);  // the clock's next text, a little narrower
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->x, a->x);
    EXPECT_EQ(c->y, a->y);
    packer.release(*b);
    packer.release(*c);
    EXPECT_TRUE(packer.empty());
    EXPECT_EQ(packer.shelvesHeight(), 0);
    EXPECT_TRUE(packer.allocate(512, 512).has_value()) << "the whole page again";
}

TEST(ShelfPacker, ChurnOfChangingLabelsNeverOverlapsAndNeverRunsOutOfRoom) {
    // Up to 60 pictures alive at a time, about a quarter of the page, coming and going in a
    // random order for many rounds: freed room must be found again.
    ShelfPacker packer(1024);
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> width(20, 160), height(20, 80), pick(0, 59);
    std::vector<ShelfPacker::Place> live;
    for (int round = 0; round < 20000; ++round) {
        if (live.size() < 60) {
            const auto p = packer.allocate(width(rng), height(rng));
            ASSERT_TRUE(p.has_value()) << "round " << round << " with " << live.size() << " alive";
            live.push_back(*p);
        } else {
            const size_t i = static_cast<size_t>(pick(rng)) % live.size();
            packer.release(live[i]);
            live.erase(live.begin() + static_cast<std::ptrdiff_t>(i));
        }
        if (round % 997 == 0) expectInsideAndApart(live, 1024);
    }
    expectInsideAndApart(live, 1024);
    for (const auto& p : live) packer.release(p);
    EXPECT_TRUE(packer.empty());
    EXPECT_EQ(packer.shelvesHeight(), 0);
}

TEST_F(AtlasScene, PicturesMovedIntoPagesDrawTheSamePixelsWhileALabelChanges) {
    // The label changes every other frame for six frames, then stays. The scene is drawn
    // once without pages and once, afresh (a picture's texture belongs to one renderer), with.
    const auto frames = [&](engine::Renderer& r) {
        std::vector<engine::Image> shots;
        for (int n = 0; n < 9; ++n) {
            if (n < 6) clock_->setString("0:0" + std::to_string(n / 2));
            shots.push_back(frame(r));
            if (n == 0) {
                EXPECT_EQ(r.stats().atlasPictures, 0) << "on their own textures first";
            }
        }
        return shots;
    };
    graphtest::SoftwareTarget plain(1024, 768, false, engine::AtlasUse::Never);
    ASSERT_NE(plain.get(), nullptr) << SDL_GetError();
    const std::vector<engine::Image> want = frames(*plain.get());
    EXPECT_EQ(plain->stats().atlasPictures, 0);
    scene_ = nullptr;
    SetUp();
    graphtest::SoftwareTarget paged(1024, 768, false, engine::AtlasUse::Always);
    ASSERT_NE(paged.get(), nullptr) << SDL_GetError();
    const std::vector<engine::Image> got = frames(*paged.get());
    for (size_t n = 0; n < want.size(); ++n)
        EXPECT_EQ(largestDifference(got[n], want[n]), 0) << "frame " << n;
    const engine::RenderStats s = paged->stats();
    EXPECT_EQ(s.atlasPages, 1);
    EXPECT_EQ(s.atlasPictures, 4) << "the three small pictures and the label; not the big one";
    // The scene gone, its pictures give their places back.
    scene_ = nullptr;
    engine_->assets().purgeUnused();
    EXPECT_EQ(paged->stats().atlasPictures, 0);
}

}  // namespace
