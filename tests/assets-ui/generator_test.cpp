// The interface generator's handling of bad input: a missing or corrupt font gives one clear
// error line naming the file and a failing exit status, and no stamp is written. The tune's
// cache: a run without it makes the tune and leaves it there, a run with it takes it.
// Depends on the generator executable (FROSTLARK_UI_GEN) and GoogleTest.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace frostlark::ui_test {
namespace {

namespace fs = std::filesystem;

struct CommandResult {
    int status = -1;
    std::string output;
};

CommandResult runCommand(const std::string& command) {
    CommandResult r;
    std::FILE* p = popen((command + " 2>&1").c_str(), "r");
    if (!p) return r;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) r.output += buf;
    int raw = pclose(p);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

struct BadFont {
    const char* what;
    bool exists;  // write the file (with `content`) or leave it missing
    const char* content;
    const char* message;  // expected in the error line
};

class UiGenerator : public ::testing::TestWithParam<BadFont> {};

TEST_P(UiGenerator, BadFontGivesOneErrorLineNamingTheFile) {
    const BadFont& c = GetParam();
    // Of this process alone: other build trees on the machine run these tests at the same time.
    fs::path dir = fs::temp_directory_path() /
                   ("frostlark_ui_gen_test_" + std::to_string(getpid()) + "_" + c.what);
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::path font = dir / "broken.ttf";
    fs::path licence = dir / "licence.txt";
    std::ofstream(licence) << "SIL Open Font License (OFL)\n";
    if (c.exists) std::ofstream(font) << c.content;
    fs::path stamp = dir / "stamp";
    std::string good = FROSTLARK_UI_TEST_FONT;
    std::string cmd = std::string(FROSTLARK_UI_GEN) + " --assets " + (dir / "assets").string() +
                      " --stamp " + stamp.string() + " --display-font " + font.string() +
                      " --display-licence " + licence.string() + " --rounded-font " + good +
                      " --rounded-licence " + licence.string() + " --plain-font " + good +
                      " --plain-licence " + licence.string();
    CommandResult r = runCommand(cmd);
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("error: " + font.string()), std::string::npos) << r.output;
    EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    size_t errorLines = 0;
    for (size_t pos = r.output.find("error:"); pos != std::string::npos;
         pos = r.output.find("error:", pos + 1)) {
        ++errorLines;
    }
    EXPECT_EQ(errorLines, 1u) << r.output;
    EXPECT_FALSE(fs::exists(stamp));
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, UiGenerator,
    ::testing::Values(BadFont{"missing", false, "", "font file missing"},
                      BadFont{"corrupt", true, "this is not a font, only some text",
                              "not a font file"}),
    [](const ::testing::TestParamInfo<BadFont>& p) { return std::string(p.param.what); });

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(UiGeneratorTune, MadeAndCachedWhenTheCacheIsEmptyTakenFromItWhenNot) {
    fs::path dir =
        fs::temp_directory_path() / ("frostlark_ui_gen_tune_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "licence.txt") << "SIL Open Font License (OFL)\n";
    const fs::path cache = dir / "cache" / "BGSound-key.mp3";
    const auto run = [&](const fs::path& assets) {
        const std::string licence = (dir / "licence.txt").string();
        return runCommand(
            std::string(FROSTLARK_UI_GEN) + " --assets " + assets.string() + " --tune-cache " +
            cache.string() + " --stamp " + (dir / "stamp").string() + " --display-font " +
            FROSTLARK_UI_FONT_DISPLAY + " --display-licence " + licence + " --rounded-font " +
            FROSTLARK_UI_FONT_ROUNDED + " --rounded-licence " + licence + " --plain-font " +
            FROSTLARK_UI_FONT_PLAIN + " --plain-licence " + licence + " --jobs 4");
    };
    const CommandResult made = run(dir / "made");
    ASSERT_EQ(made.status, 0) << made.output;
    const std::string tune = bytesOf(dir / "made" / "BGSound.mp3");
    ASSERT_GT(tune.size(), 10000u) << "a tune of some seconds";
    EXPECT_EQ(bytesOf(cache), tune) << "the cache holds the tune made";
    EXPECT_EQ(made.output.find("from the cache"), std::string::npos) << made.output;
    EXPECT_FALSE(fs::exists(cache.string() + ".part"));

    // A cache that holds other bytes shows that the next run takes them rather than making it.
    std::ofstream(cache, std::ios::binary | std::ios::trunc) << "the cached tune";
    const CommandResult taken = run(dir / "taken");
    ASSERT_EQ(taken.status, 0) << taken.output;
    EXPECT_EQ(bytesOf(dir / "taken" / "BGSound.mp3"), "the cached tune");
    EXPECT_NE(taken.output.find("BGSound.mp3 from the cache"), std::string::npos) << taken.output;
    fs::remove_all(dir);
}

}  // namespace
}  // namespace frostlark::ui_test
