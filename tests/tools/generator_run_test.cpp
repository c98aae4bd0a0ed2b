// Tests that run the scene generator program: the same inputs give the same bytes whatever
// the thread count, and a malformed layout table stops it with one error line naming the file.
// Depends on GoogleTest and the frostlark_scenes program (FROSTLARK_SCENES_EXE).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

int run(const std::string& args, const std::string& log) {
    const std::string cmd = std::string(FROSTLARK_SCENES_EXE) + " " + args + " >" + log + " 2>&1";
    return std::system(cmd.c_str());
}

TEST(SceneGenerator, GivesIdenticalBytesOnOneThreadAndOnTwo) {
    const std::string dir = ::testing::TempDir() + "/frostlark_scenes_det";
    const std::string common = std::string(" --layout ") + FROSTLARK_LAYOUT_CSV + " --font " +
                               FROSTLARK_EMOJI_FONT + " --only 1,26";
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
    const std::string dir = ::testing::TempDir() + "/frostlark_scenes_bad";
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

}  // namespace
