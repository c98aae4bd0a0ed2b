// Tests of the generator's layout reader: a faulty table gives one error line naming the file
// and the fault; a freshly made table keeps the fixed rows and reads back unchanged.
// Depends on GoogleTest and tools/scenes/layout_table.hpp.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "layout_table.hpp"

using frostlark::scenes::LayoutTable;

namespace {

// Of this process alone: other build trees on the machine run these tests at the same time.
std::string tempPath(const std::string& name) {
    return ::testing::TempDir() + "/frostlark_layout_" + std::to_string(getpid()) + "_" + name +
           ".csv";
}

// A complete, valid table as text, with one row replaced or appended by the caller.
std::string validTable() {
    LayoutTable t;
    t.makeDefault();
    const std::string path = tempPath("valid");
    EXPECT_TRUE(t.save(path));
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct BadTable {
    const char* name;
    const char* why;
    std::string (*make)(const std::string& valid);
    const char* expect;  // text the error line must contain
};

const BadTable kBadTables[] = {
    {"no_header", "the first line must be the header",
     [](const std::string& v) { return v.substr(v.find('\n') + 1); }, ":1: header"},
    {"not_a_number", "a field that is not a whole number",
     [](const std::string& v) { return v + "3,x,10,10\n"; }, "four whole numbers"},
    {"unknown_object", "object 16 does not exist in a 15-object scene",
     [](const std::string& v) { return v + "3,16,900,900\n"; }, "no object 16 in scene 3"},
    {"unknown_scene", "scene 36 does not exist",
     [](const std::string& v) { return v + "36,1,900,900\n"; }, "no object 1 in scene 36"},
    {"twice", "a scene's object listed twice",
     [](const std::string& v) { return v + "2,3,900,900\n"; }, "scene 2 object 3 appears twice"},
    {"outside", "a position outside the picture",
     [](const std::string& v) {
         const size_t cut = v.find("\n35,30,");
         return v.substr(0, cut + 1) + "35,30,5000,100\n";
     },
     "outside the picture"},
    {"missing_row", "the last row is missing",
     [](const std::string& v) { return v.substr(0, v.find("\n35,30,") + 1); },
     "scene 35 object 30 is missing"},
};

TEST(LayoutReader, RejectsFaultyTablesWithOneLineNamingTheFile) {
    const std::string valid = validTable();
    for (const BadTable& bad : kBadTables) {
        const std::string path = tempPath(bad.name);
        {
            std::ofstream out(path);
            out << bad.make(valid);
        }
        LayoutTable t;
        std::string error;
        EXPECT_FALSE(t.load(path, error)) << bad.why;
        EXPECT_NE(error.find(path), std::string::npos) << bad.why << ": " << error;
        EXPECT_NE(error.find(bad.expect), std::string::npos) << bad.why << ": " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << bad.why;
        std::remove(path.c_str());
    }
}

TEST(LayoutReader, ReportsAMissingFile) {
    LayoutTable t;
    std::string error;
    EXPECT_FALSE(t.load("/nonexistent/layout.csv", error));
    EXPECT_NE(error.find("/nonexistent/layout.csv"), std::string::npos);
}

TEST(LayoutReader, MadeTableKeepsFixedRowsAndReadsBackUnchanged) {
    LayoutTable made;
    made.makeDefault();
    for (const frostlark::scenes::FixedRow& f : frostlark::scenes::kFixedRows) {
        EXPECT_EQ(made.spot(f.scene, f.object).x, f.x) << f.scene << "/" << f.object;
        EXPECT_EQ(made.spot(f.scene, f.object).y, f.y) << f.scene << "/" << f.object;
    }
    const std::string path = tempPath("roundtrip");
    ASSERT_TRUE(made.save(path));
    LayoutTable read;
    std::string error;
    ASSERT_TRUE(read.load(path, error)) << error;
    for (int s = 1; s <= frostlark::scenes::kSceneCount; ++s) {
        for (int o = 1; o <= frostlark::scenes::objectCountOf(s); ++o) {
            EXPECT_EQ(read.spot(s, o).x, made.spot(s, o).x);
            EXPECT_EQ(read.spot(s, o).y, made.spot(s, o).y);
        }
    }
    std::remove(path.c_str());
}

}  // namespace
