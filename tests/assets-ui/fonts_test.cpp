// Fonts: the three faces load with FreeType under the names the game uses, draw every
// character the game prints, and carry their licence beside them.
// Depends on asset_files, FreeType and GoogleTest.
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <fstream>
#include <sstream>
#include <string>

#include "asset_files.hpp"

namespace frostlark::ui_test {
namespace {

class UiFonts : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        if (assetsDir().empty()) GTEST_SKIP() << "assets not generated: build target assets_ui";
        ASSERT_EQ(FT_Init_FreeType(&lib_), 0);
    }
    void TearDown() override {
        if (lib_) FT_Done_FreeType(lib_);
    }
    FT_Library lib_ = nullptr;
};

TEST_P(UiFonts, LoadsAndHasTheGameCharacters) {
    FT_Face face = nullptr;
    ASSERT_EQ(FT_New_Face(lib_, assetPath(GetParam()).c_str(), 0, &face), 0) << GetParam();
    EXPECT_TRUE(FT_IS_SCALABLE(face));
    // Every character of the game's labels, including the typographic apostrophe.
    std::u32string chars =
        U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 :,.!?\u2019";
    for (char32_t c : chars) {
        EXPECT_NE(FT_Get_Char_Index(face, c), 0u)
            << GetParam() << " lacks U+" << std::hex << static_cast<unsigned>(c);
    }
    ASSERT_EQ(FT_Set_Pixel_Sizes(face, 0, 50), 0);
    ASSERT_EQ(FT_Load_Char(face, 'A', FT_LOAD_RENDER), 0);
    EXPECT_GT(face->glyph->bitmap.rows, 20u);
    FT_Done_Face(face);
}

TEST_P(UiFonts, LicenceLiesBesideTheFont) {
    std::ifstream in(assetPath(std::string(GetParam()) + ".LICENSE"));
    ASSERT_TRUE(in) << "no licence for " << GetParam();
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("OFL"), std::string::npos) << "expected the SIL Open Font License";
}

INSTANTIATE_TEST_SUITE_P(GameFonts, UiFonts,
                         ::testing::Values("COOPBL.TTF", "ARLRDBD.TTF", "fonts/arial.ttf"));

}  // namespace
}  // namespace frostlark::ui_test
