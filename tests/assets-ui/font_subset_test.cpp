// The shipped fonts against the installed fonts they are cut from: every kept character the
// original has is still there and draws the same pixels with the same advance, the face
// metrics the game lays text out with are unchanged, and characters outside the kept set
// (the bulk of a CJK face) are gone.
// Depends on asset_files, the generator's font_files (keptCharacters), FreeType and GoogleTest.
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cctype>
#include <string>
#include <vector>

#include "../../tools/ui/font_files.h"
#include "asset_files.hpp"

namespace frostlark::ui_test {
namespace {

// `shipped` is a name below the assets folder; `source` goes to FreeType unchanged, so it has to
// be a path that opens by itself.
struct ShippedFont {
    const char* shipped;
    const char* source;
};

// Both ends of a range count as kept.
bool kept(FT_ULong c) {
    for (const auto& [first, last] : uiart::keptCharacters()) {
        if (c >= first && c <= last) return true;
    }
    return false;
}

// `pixels` holds rows * width bytes with no padding, so two glyphs drawn alike compare equal byte
// for byte.
struct Glyph {
    unsigned rows = 0, width = 0;
    FT_Pos advance = 0;
    std::vector<unsigned char> pixels;
};

// Draws at the face's current pixel size, so the caller sets that first. A character that fails to
// load gives the empty Glyph.
Glyph render(FT_Face face, FT_ULong c) {
    Glyph g;
    if (FT_Load_Char(face, c, FT_LOAD_RENDER) != 0) return g;
    const FT_Bitmap& b = face->glyph->bitmap;
    g.rows = b.rows;
    g.width = b.width;
    g.advance = face->glyph->advance.x;
    for (unsigned y = 0; y < b.rows; ++y) {
        // `pitch` is the signed step in bytes between rows and may exceed the width. Only `width`
        // bytes are copied, which keeps padding out of the comparison.
        const unsigned char* row = b.buffer + static_cast<ptrdiff_t>(y) * b.pitch;
        g.pixels.insert(g.pixels.end(), row, row + b.width);
    }
    return g;
}

class FontSubset : public ::testing::TestWithParam<ShippedFont> {
  protected:
    void SetUp() override {
        if (assetsDir().empty()) GTEST_SKIP() << "assets not generated: build target assets_ui";
        ASSERT_EQ(FT_Init_FreeType(&lib_), 0);
        ASSERT_EQ(FT_New_Face(lib_, assetPath(GetParam().shipped).c_str(), 0, &cut_), 0);
        ASSERT_EQ(FT_New_Face(lib_, GetParam().source, 0, &whole_), 0) << GetParam().source;
    }
    // Also runs after a skip or a failed assertion in SetUp, hence the null checks. The faces go
    // first, because closing the library destroys any still open.
    void TearDown() override {
        if (cut_) FT_Done_Face(cut_);
        if (whole_) FT_Done_Face(whole_);
        if (lib_) FT_Done_FreeType(lib_);
    }
    FT_Library lib_ = nullptr;
    FT_Face cut_ = nullptr, whole_ = nullptr;
};

TEST_P(FontSubset, KeepsMetricsAndDrawsKeptCharactersAlike) {
    EXPECT_EQ(cut_->units_per_EM, whole_->units_per_EM);
    EXPECT_EQ(cut_->ascender, whole_->ascender);
    EXPECT_EQ(cut_->descender, whole_->descender);
    EXPECT_EQ(cut_->height, whole_->height);
    for (FT_UInt pixels : {18u, 37u}) {
        ASSERT_EQ(FT_Set_Pixel_Sizes(cut_, 0, pixels), 0);
        ASSERT_EQ(FT_Set_Pixel_Sizes(whole_, 0, pixels), 0);
        int compared = 0;
        FT_UInt index = 0;
        // Walks the source font's characters, so a kept character the source never had is not
        // demanded of the cut one. Index 0 ends the walk.
        for (FT_ULong c = FT_Get_First_Char(whole_, &index); index != 0;
             c = FT_Get_Next_Char(whole_, c, &index)) {
            if (!kept(c)) continue;
            // Index 0 is the missing-glyph shape, which would otherwise be drawn and compared as
            // if it were the character.
            ASSERT_NE(FT_Get_Char_Index(cut_, c), 0u) << "lost U+" << std::hex << c;
            const Glyph a = render(cut_, c), b = render(whole_, c);
            ASSERT_EQ(a.advance, b.advance) << "U+" << std::hex << c << " at " << pixels;
            ASSERT_EQ(a.rows, b.rows) << "U+" << std::hex << c;
            ASSERT_EQ(a.width, b.width) << "U+" << std::hex << c;
            ASSERT_TRUE(a.pixels == b.pixels) << "U+" << std::hex << c << " draws differently";
            ++compared;
        }
        // Keeps the loop from passing with little compared: U+0020 to U+007E is 126 - 32 + 1 = 95
        // characters.
        EXPECT_GE(compared, 95) << "the printable ASCII characters at least";
    }
}

TEST_P(FontSubset, DropsCharactersOutsideTheKeptSet) {
    int dropped = 0;
    FT_UInt index = 0;
    for (FT_ULong c = FT_Get_First_Char(whole_, &index); index != 0;
         c = FT_Get_Next_Char(whole_, c, &index)) {
        if (kept(c)) continue;
        EXPECT_EQ(FT_Get_Char_Index(cut_, c), 0u) << "kept U+" << std::hex << c;
        ++dropped;
    }
    EXPECT_GT(dropped, 0) << GetParam().source << " has nothing beyond the kept set";
    // Unmapping characters alone would leave their outlines in the file, so the glyph count must
    // fall too.
    EXPECT_LT(cut_->num_glyphs, whole_->num_glyphs);
}

INSTANTIATE_TEST_SUITE_P(GameFonts, FontSubset,
                         ::testing::Values(ShippedFont{"COOPBL.TTF", FROSTLARK_UI_FONT_DISPLAY},
                                           ShippedFont{"ARLRDBD.TTF", FROSTLARK_UI_FONT_ROUNDED},
                                           ShippedFont{"fonts/arial.ttf", FROSTLARK_UI_FONT_PLAIN}),
                         [](const ::testing::TestParamInfo<ShippedFont>& p) {
                             // GoogleTest wants unique names of letters, digits and underscores:
                             // "fonts/arial.ttf" loses its slash and stops at the dot, giving
                             // "fontsarial".
                             std::string name;
                             for (const char* c = p.param.shipped; *c && *c != '.'; ++c) {
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             }
                             return name;
                         });

}  // namespace
}  // namespace frostlark::ui_test
