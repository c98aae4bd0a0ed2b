// Tests of the committed layout table play/layout.csv: its shape, the fixed rows, the range
// of positions and that no two tap areas of one scene overlap.
// Depends on GoogleTest, layout_csv.hpp and the generator's layout_table.hpp (the fixed rows
// and the shown range); the file's path comes from FROSTLARK_LAYOUT_CSV.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>

#include "layout_csv.hpp"
#include "layout_table.hpp"

using frostlark::scenes::kShownMaxX;
using frostlark::scenes::kShownMaxY;
using frostlark::scenes::kShownMinX;
using frostlark::scenes::kShownMinY;
using frostlark::testing::LayoutRow;

namespace {

// Every test gets a fresh fixture, so the table is read again for each of them. The ASSERT in
// SetUp is fatal: when it fails, the test body does not run.
class LayoutFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // Malformed lines are counted in badLines and left out of rows, so the other tests look at
        // well-formed rows alone. A file that cannot be opened, or that holds only its header,
        // leaves rows empty.
        rows = frostlark::testing::layoutRowsRead(FROSTLARK_LAYOUT_CSV, header, badLines);
        ASSERT_FALSE(rows.empty()) << "cannot read " << FROSTLARK_LAYOUT_CSV;
    }
    std::string header;
    int badLines = 0;
    std::vector<LayoutRow> rows;
};

// Side of the tap area every object gets: 1.1 times the 118-pixel hit-area picture.
constexpr double kTapSide = 1.1 * 118;

TEST_F(LayoutFile, HasTheHeaderAndOneWellFormedRowPerObject) {
    EXPECT_EQ(header, "scene,object,x,y");
    EXPECT_EQ(badLines, 0);
    // This comes to 675. The total alone would not show a row listed twice in place of a missing
    // one; the next test does.
    EXPECT_EQ(rows.size(), 25u * 15u + 10u * 30u);
}

TEST_F(LayoutFile, HoldsEverySceneObjectExactlyOnce) {
    std::set<std::pair<int, int>> seen;
    for (const LayoutRow& r : rows) {
        // The scene is checked first because layoutObjectCount gives 30 for any scene above 25, so
        // object 16 of a scene 36 would pass the object check.
        ASSERT_GE(r.scene, 1);
        ASSERT_LE(r.scene, 35);
        EXPECT_GE(r.object, 1) << "scene " << r.scene;
        EXPECT_LE(r.object, frostlark::testing::layoutObjectCount(r.scene)) << "scene " << r.scene;
        EXPECT_TRUE(seen.insert({r.scene, r.object}).second)
            << "scene " << r.scene << " object " << r.object << " twice";
    }
    for (int s = 1; s <= 35; ++s) {
        for (int o = 1; o <= frostlark::testing::layoutObjectCount(s); ++o) {
            EXPECT_TRUE(seen.count({s, o})) << "scene " << s << " object " << o << " missing";
        }
    }
}

TEST_F(LayoutFile, KeepsTheFixedRows) {
    std::map<std::pair<int, int>, LayoutRow> byKey;
    for (const LayoutRow& r : rows) byKey[{r.scene, r.object}] = r;
    for (const frostlark::scenes::FixedRow& f : frostlark::scenes::kFixedRows) {
        // This stops the test before operator[] below can add a row of zeros for a missing key and
        // report it as a wrong position.
        ASSERT_TRUE(byKey.count({f.scene, f.object}))
            << "scene " << f.scene << " object " << f.object;
        const LayoutRow& r = byKey[{f.scene, f.object}];
        EXPECT_EQ(r.x, f.x) << "scene " << f.scene << " object " << f.object;
        EXPECT_EQ(r.y, f.y) << "scene " << f.scene << " object " << f.object;
    }
}

TEST_F(LayoutFile, PutsEveryObjectWhereThePlayerCanSeeIt) {
    for (const LayoutRow& r : rows) {
        EXPECT_GE(r.x, kShownMinX) << "scene " << r.scene << " object " << r.object;
        EXPECT_LE(r.x, kShownMaxX) << "scene " << r.scene << " object " << r.object;
        EXPECT_GE(r.y, kShownMinY) << "scene " << r.scene << " object " << r.object;
        EXPECT_LE(r.y, kShownMaxY) << "scene " << r.scene << " object " << r.object;
    }
}

TEST_F(LayoutFile, NeverLetsTwoTapAreasOfOneSceneOverlap) {
    for (size_t i = 0; i < rows.size(); ++i) {
        for (size_t j = i + 1; j < rows.size(); ++j) {
            const LayoutRow &a = rows[i], &b = rows[j];
            if (a.scene != b.scene) continue;
            // Two squares of side 129.8 are clear of each other once their centres differ by more
            // than that on one axis. Positions are whole numbers, so 130 apart in x is enough
            // whatever y is, while 129 in x and 129 in y is an overlap.
            const bool apart = std::abs(a.x - b.x) > kTapSide || std::abs(a.y - b.y) > kTapSide;
            EXPECT_TRUE(apart) << "scene " << a.scene << ": objects " << a.object << " and "
                               << b.object << " share tap area";
        }
    }
}

}  // namespace
