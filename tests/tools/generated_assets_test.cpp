// Tests of the generated asset tree: every scene and object picture exists with the right
// format and size, the hit-area picture gives a tap target of about 130 pixels, objects and
// their tap areas never overlap (how visible each object is: fairness_floor_test.cpp).
// Depends on GoogleTest, picture_reading.hpp and layout_csv.hpp; the tree's folder comes from
// FROSTLARK_ASSETS_DIR and the tests skip when it has not been generated.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "layout_csv.hpp"
#include "picture_reading.hpp"

using frostlark::testing::Decoded;
using frostlark::testing::LayoutRow;

namespace {

const std::string kAssets = FROSTLARK_ASSETS_DIR;

std::string objectPath(int scene, int object) {
    return kAssets + "/Level" + std::to_string(scene) + "_obj_" + std::to_string(object) + ".png";
}
std::string scenePath(int scene) {
    return kAssets + "/PA_LvlBG_" + std::to_string(scene) + ".jpg";
}

long fileSize(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? static_cast<long>(st.st_size) : -1;
}

class GeneratedAssets : public ::testing::Test {
  protected:
    void SetUp() override {
        if (fileSize(scenePath(1)) < 0) {
            GTEST_SKIP() << "no generated scene pictures in " << kAssets
                         << " (build the assets_scenes target first)";
        }
        std::string header;
        int bad = 0;
        rows = frostlark::testing::layoutRowsRead(kAssets + "/layout.csv", header, bad);
    }
    std::vector<LayoutRow> rows;
};

TEST_F(GeneratedAssets, ScenePicturesAre2800By1536JpegsUnderOneMegabyte) {
    for (int s = 1; s <= 35; ++s) {
        Decoded d;
        ASSERT_TRUE(frostlark::testing::jpegRead(scenePath(s), d)) << scenePath(s);
        EXPECT_EQ(d.width, 2800) << scenePath(s);
        EXPECT_EQ(d.height, 1536) << scenePath(s);
        EXPECT_LT(fileSize(scenePath(s)), 1000000) << scenePath(s);
    }
}

TEST_F(GeneratedAssets, ObjectPicturesAreVisibleRgbaPicturesOfFairSize) {
    for (int s = 1; s <= 35; ++s) {
        for (int o = 1; o <= frostlark::testing::layoutObjectCount(s); ++o) {
            Decoded d;
            ASSERT_TRUE(frostlark::testing::pngRead(objectPath(s, o), d)) << objectPath(s, o);
            EXPECT_TRUE(d.rgba) << objectPath(s, o) << " is not stored as RGBA";
            const int longer = std::max(d.width, d.height);
            EXPECT_GE(longer, 48) << objectPath(s, o);
            // Sized by kind and depth, the largest about twice a middling object.
            EXPECT_LE(longer, 200) << objectPath(s, o);
            long opaque = 0;
            for (size_t i = 3; i < d.rgbaBytes.size(); i += 4) opaque += d.rgbaBytes[i] >= 128;
            // Thin things (a hockey stick, a key) turned aslant fill little of their box, but
            // every object keeps at least a 32 x 32 pixel area of solid colour.
            EXPECT_GT(opaque, static_cast<long>(d.width) * d.height / 10)
                << objectPath(s, o) << " is mostly transparent";
            EXPECT_GT(opaque, 32 * 32) << objectPath(s, o) << " has too little to see";
        }
    }
}

TEST_F(GeneratedAssets, HitAreaPictureGivesATapTargetOfAbout130Pixels) {
    Decoded d;
    ASSERT_TRUE(frostlark::testing::pngRead(objectPath(1, 8), d));
    EXPECT_NEAR(d.width * 1.1, 130, 6);
    EXPECT_NEAR(d.height * 1.1, 130, 6);
}

TEST_F(GeneratedAssets, ObjectsOfOneSceneAreDifferentPictures) {
    for (int s = 1; s <= 35; ++s) {
        std::map<std::vector<unsigned char>, int> seen;
        for (int o = 1; o <= frostlark::testing::layoutObjectCount(s); ++o) {
            Decoded d;
            ASSERT_TRUE(frostlark::testing::pngRead(objectPath(s, o), d));
            auto [it, fresh] = seen.emplace(d.rgbaBytes, o);
            EXPECT_TRUE(fresh) << "scene " << s << ": objects " << it->second << " and " << o
                               << " look the same";
        }
    }
}

TEST_F(GeneratedAssets, LayoutCopyMatchesTheCommittedTable) {
    std::ifstream a(kAssets + "/layout.csv"), b(FROSTLARK_LAYOUT_CSV);
    std::stringstream sa, sb;
    sa << a.rdbuf();
    sb << b.rdbuf();
    EXPECT_FALSE(sa.str().empty());
    EXPECT_EQ(sa.str(), sb.str());
}

// Hit box of an object: the union of its own picture and its 1.1 x hit-area box.
struct HitBox {
    double x0, y0, x1, y1;
};

// Objects may lie partly over one another, but no object's centre is inside another's tap
// area: a tap on the middle of an object is always that object's.
TEST_F(GeneratedAssets, NoObjectsCentreLiesInAnotherObjectsTapArea) {
    Decoded hit;
    ASSERT_TRUE(frostlark::testing::pngRead(objectPath(1, 8), hit));
    std::map<int, std::vector<std::pair<int, HitBox>>> byScene;
    for (const LayoutRow& r : rows) {
        Decoded d;
        ASSERT_TRUE(frostlark::testing::pngRead(objectPath(r.scene, r.object), d));
        const double hw = std::max(d.width, static_cast<int>(hit.width * 1.1)) / 2.0;
        const double hh = std::max(d.height, static_cast<int>(hit.height * 1.1)) / 2.0;
        byScene[r.scene].push_back({r.object, {r.x - hw, r.y - hh, r.x + hw, r.y + hh}});
        // The object's own picture stays inside the scene picture.
        EXPECT_GE(r.x - d.width / 2.0, 0);
        EXPECT_LE(r.x + d.width / 2.0, 2800);
        EXPECT_GE(r.y - d.height / 2.0, 0);
        EXPECT_LE(r.y + d.height / 2.0, 1536);
    }
    ASSERT_EQ(byScene.size(), 35u);
    for (const auto& [scene, boxes] : byScene) {
        for (size_t i = 0; i < boxes.size(); ++i) {
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                const HitBox &a = boxes[i].second, &b = boxes[j].second;
                const double ax = (a.x0 + a.x1) / 2, ay = (a.y0 + a.y1) / 2;
                const double bx = (b.x0 + b.x1) / 2, by = (b.y0 + b.y1) / 2;
                EXPECT_FALSE(ax > b.x0 && ax < b.x1 && ay > b.y0 && ay < b.y1)
                    << "scene " << scene << ": the centre of object " << boxes[i].first
                    << " is in the tap area of object " << boxes[j].first;
                EXPECT_FALSE(bx > a.x0 && bx < a.x1 && by > a.y0 && by < a.y1)
                    << "scene " << scene << ": the centre of object " << boxes[j].first
                    << " is in the tap area of object " << boxes[i].first;
            }
        }
    }
}

}  // namespace
