// Tests that run the scene generator program: the same inputs give the same bytes whatever
// the thread count, and a malformed layout or supports table stops it with one error line
// naming the file.
// Depends on GoogleTest and the frostlark_scenes program (FROSTLARK_SCENES_EXE).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A scratch path of this process alone: other trees on the machine run these tests too.
std::string scratch(const std::string& name) {
    return ::testing::TempDir() + "/" + name + "_" + std::to_string(getpid());
}

int run(const std::string& args, const std::string& log) {
    const std::string cmd = std::string(FROSTLARK_SCENES_EXE) + " " + args + " >" + log + " 2>&1";
    return std::system(cmd.c_str());
}

TEST(SceneGenerator, GivesIdenticalBytesOnOneThreadAndOnTwo) {
    const std::string dir = scratch("frostlark_scenes_det");
    const std::string common = std::string(" --layout ") + FROSTLARK_LAYOUT_CSV + " --supports " +
                               FROSTLARK_SUPPORTS_CSV + " --art " + FROSTLARK_ART_SET +
                               " --only 1,26";
    ASSERT_EQ(run("--out " + dir + "/a -j 1" + common, dir + "_a.log"), 0) << slurp(dir + "_a.log");
    ASSERT_EQ(run("--out " + dir + "/b -j 2" + common, dir + "_b.log"), 0) << slurp(dir + "_b.log");
    const char* files[] = {"PA_LvlBG_1.jpg", "PA_LvlBG_26.jpg", "Level1_obj_8.png",
                           "Level1_obj_15.png", "Level26_obj_30.png"};
    for (const char* f : files) {
        const std::string a = slurp(dir + "/a/" + f), b = slurp(dir + "/b/" + f);
        EXPECT_FALSE(a.empty()) << f;
        EXPECT_TRUE(a == b) << f << " differs between runs";
    }
}

TEST(SceneGenerator, StopsWithOneLineNamingAMalformedLayoutTable) {
    const std::string dir = scratch("frostlark_scenes_bad");
    const std::string layout = dir + "_layout.csv";
    {
        std::ofstream out(layout);
        out << "scene,object,x,y\n1,1,468,833\n1,two,5,5\n";
    }
    const int status = run("--out " + dir + " --layout " + layout, dir + ".log");
    EXPECT_NE(status, 0);
    const std::string log = slurp(dir + ".log");
    EXPECT_NE(log.find(layout + ":3:"), std::string::npos) << log;
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
}

// What each object rests on comes from a table of its own; a fault in it stops the generator
// before it writes anything, with one line naming the file and what is wrong.
TEST(SceneGenerator, StopsWithOneLineNamingAFaultySupportsTable) {
    // The committed table, with one line changed or dropped.
    const std::string good = slurp(FROSTLARK_SUPPORTS_CSV);
    ASSERT_NE(good.find("\n1,2,"), std::string::npos);
    const size_t line2 = good.find("\n1,2,") + 1, line2End = good.find('\n', line2) + 1;
    struct Case {
        const char* name;
        std::string text;
        const char* says;
    };
    const Case cases[] = {
        {"unknown kind", good.substr(0, line2) + "1,2,ceiling\n" + good.substr(line2End),
         ":3: unknown support \"ceiling\""},
        {"no such object", good + "3,16,floor\n", "no object 16 in scene 3"},
        {"object left out", good.substr(0, line2) + good.substr(line2End),
         "scene 1 object 2 has no support"},
        {"wrong header", "scene,object,kind\n" + good.substr(good.find('\n') + 1), ":1: header"},
    };
    for (const Case& c : cases) {
        const std::string dir = scratch("frostlark_scenes_supports");
        const std::string table = dir + "_table.csv";
        {
            std::ofstream out(table, std::ios::binary);
            out << c.text;
        }
        const int status =
            run("--out " + dir + " --layout " + FROSTLARK_LAYOUT_CSV + " --supports " + table,
                dir + ".log");
        EXPECT_NE(status, 0) << c.name;
        const std::string log = slurp(dir + ".log");
        EXPECT_NE(log.find(table), std::string::npos) << c.name << ": " << log;
        EXPECT_NE(log.find(c.says), std::string::npos) << c.name << ": " << log;
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << c.name << ": " << log;
    }
}

}  // namespace
