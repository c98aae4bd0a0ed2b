// Tests of the vector art set every object and decoy is drawn from: reading an icon set, the
// errors that name what is wrong with one, drawing a thing at its size and turn, recolouring
// its drawing at the source, and the project's own set holding every thing the scenes use.
// Depends on GoogleTest and the generator's emoji_atlas, scene_light and scene_catalog modules.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

#include "emoji_atlas.hpp"
#include "scene_catalog.hpp"
#include "scene_light.hpp"

using namespace frostlark::scenes;

namespace {

// A small icon set of the kind the project installs: a red square with a white dot in its
// top left corner for U+1F7E5, a mirrored alias of it for U+1F7E6, and U+2615 keyed with a
// variation selector as the set keys some of its codepoints.
std::string iconSet(const std::string& name, const std::string& icons, const std::string& chars) {
    const std::string dir = ::testing::TempDir() + "/" + name + "_" + std::to_string(getpid());
    ::mkdir(dir.c_str(), 0755);
    if (!icons.empty()) std::ofstream(dir + "/icons.json") << icons;
    if (!chars.empty()) std::ofstream(dir + "/chars.json") << chars;
    return dir;
}

const char* kIcons = R"({"prefix": "t", "width": 32, "height": 32, "icons": {
  "square": {"body": "<path fill=\"#f00\" d=\"M8 8h16v16H8z\"/><path fill=\"#ffffff\" d=\"M8 8h4v4H8z\"/>"},
  "cup": {"body": "<circle fill=\"#2050a0\" cx=\"16\" cy=\"16\" r=\"6\"/>"}},
  "aliases": {"square-mirrored": {"parent": "square", "hFlip": true}}})";
const char* kChars = R"({"1f7e5": "square", "1f7e6": "square-mirrored", "2615-fe0f": "cup"})";

std::uint32_t at(const Picture& p, int x, int y) {
    return p.pixels[static_cast<size_t>(y) * p.width + x];
}

TEST(VectorArt, AnIconSetThatCannotBeUsedIsRefusedWithTheFileAndFault) {
    struct Case {
        const char* what;
        std::string icons, chars;
        const char* says;
    };
    const Case cases[] = {
        {"no icons file", "", kChars, "icons.json: cannot read the art set"},
        {"not JSON", "{\"icons\": [", kChars, "icons.json: not an icon set"},
        {"no icons table", "{\"prefix\": \"t\"}", kChars, "icons.json: not an icon set"},
        {"a drawing without a body", "{\"icons\": {\"a\": {\"width\": 3}}}", kChars,
         "drawing \"a\" has no body"},
        {"no codepoint table", kIcons, "", "chars.json: cannot read"},
        {"a codepoint table that is a list", kIcons, "[1, 2]", "chars.json: not a table"},
    };
    int k = 0;
    for (const Case& c : cases) {
        EmojiAtlas atlas;
        std::string error;
        EXPECT_FALSE(atlas.open(iconSet("bad" + std::to_string(k++), c.icons, c.chars), error))
            << c.what;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.what << ": " << error;
    }
}

TEST(VectorArt, ACodepointWithoutADrawingIsNamedInTheError) {
    EmojiAtlas atlas;
    std::string error;
    ASSERT_TRUE(atlas.open(iconSet("nodrawing", kIcons, kChars), error)) << error;
    EXPECT_FALSE(atlas.load(U'🎲', error));
    EXPECT_NE(error.find("no drawing for U+1F3B2"), std::string::npos) << error;
    EXPECT_FALSE(atlas.has(U'🎲'));
}

TEST(VectorArt, AThingIsDrawnAtItsSizeAndTurnFromItsVisibleOutline) {
    EmojiAtlas atlas;
    std::string error;
    ASSERT_TRUE(atlas.open(iconSet("draw", kIcons, kChars), error)) << error;
    ASSERT_TRUE(atlas.load(U'\U0001F7E5', error)) << error;
    ASSERT_TRUE(atlas.load(U'☕', error)) << error;  // keyed with its variation selector
    // The reference picture is the visible square only (the set's box has padding around it).
    const Picture& ref = atlas.picture(U'\U0001F7E5');
    EXPECT_EQ(ref.width, ref.height);
    EXPECT_NEAR(ref.width, 16 * 8, 2);

    struct Case {
        const char* what;
        double longSide, angle;
        double wantSide;  // the drawn picture's longer side, pixels
    };
    const Case cases[] = {
        {"small, upright", 40, 0, 40},
        {"large, upright", 120, 0, 120},
        {"turned a quarter of a right angle: the turned box is the long side", 80, M_PI / 8, 80},
        {"lying on its side", 60, M_PI / 2, 60},
    };
    for (const Case& c : cases) {
        VectorLook look;
        look.longSide = c.longSide;
        look.angle = c.angle;
        const Picture p = atlas.draw(U'\U0001F7E5', look);
        EXPECT_NEAR(std::max(p.width, p.height), c.wantSide, 3) << c.what;
    }
    // Upright, the white corner is at the top left; its mirrored alias has it at the top right.
    ASSERT_TRUE(atlas.load(U'\U0001F7E6', error)) << error;
    VectorLook upright;
    upright.longSide = 64;
    const Picture plain = atlas.draw(U'\U0001F7E5', upright);
    const Picture mirrored = atlas.draw(U'\U0001F7E6', upright);
    EXPECT_EQ(at(plain, 6, 6), 0xFFFFFFFFu);
    EXPECT_EQ(at(plain, plain.width - 7, 6), 0xFFFF0000u);
    EXPECT_EQ(at(mirrored, mirrored.width - 7, 6), 0xFFFFFFFFu);
    // A canvas is exactly its size, whatever the turn asked.
    VectorLook canvas;
    canvas.canvas = 118;
    canvas.angle = 0.3;
    const Picture c = atlas.draw(U'☕', canvas);
    EXPECT_EQ(c.width, 118);
    EXPECT_EQ(c.height, 118);
}

TEST(VectorArt, ColoursAreChangedInTheDrawingItself) {
    struct Case {
        const char* what;
        std::string in, want;
    };
    const ColourMap halve = [](double& r, double& g, double& b) {
        r /= 2;
        g /= 2;
        b /= 2;
    };
    const Case cases[] = {
        {"six digits", "<path fill=\"#ff8040\"/>", "<path fill=\"#804020\"/>"},
        {"three digits", "<path fill=\"#f84\"/>", "<path fill=\"#804422\"/>"},
        {"gradient stop", "<stop stop-color=\"#204060\"/>", "<stop stop-color=\"#102030\"/>"},
        {"a reference is no colour", "<path fill=\"url(#abc)\"/>", "<path fill=\"url(#abc)\"/>"},
        {"a link is no colour", "<use href=\"#SVGab12\"/>", "<use href=\"#SVGab12\"/>"},
        {"four digits is no colour", "<path fill=\"#abcd\"/>", "<path fill=\"#abcd\"/>"},
    };
    for (const Case& c : cases) EXPECT_EQ(svgRecolour(c.in, halve), c.want) << c.what;

    // Drawn with the scene's grade, a thing is recoloured before it is rasterised: its solid
    // inside takes exactly the graded colour of its drawing's colour.
    EmojiAtlas atlas;
    std::string error;
    ASSERT_TRUE(atlas.open(iconSet("grade", kIcons, kChars), error)) << error;
    ASSERT_TRUE(atlas.load(U'\U0001F7E5', error)) << error;
    LocalLight blueRoom;
    blueRoom.r = 0.35;
    blueRoom.g = 0.4;
    blueRoom.b = 0.6;
    blueRoom.luminance = 0.299 * 0.35 + 0.587 * 0.4 + 0.114 * 0.6;
    const SceneTone dull{0.1, 0.45};
    const LightGrade grade =
        lightGradeOf(thingColoursOf(atlas.picture(U'\U0001F7E5')), blueRoom, dull, 1.0, 1.0, 1.0);
    ASSERT_FALSE(grade.identity);
    VectorLook look;
    look.longSide = 64;
    const Picture graded = atlas.draw(
        U'\U0001F7E5', look, [&](double& r, double& g, double& b) { grade.apply(r, g, b); });
    double r = 1, g = 0, b = 0;
    grade.apply(r, g, b);
    const std::uint32_t inside = at(graded, graded.width - 10, graded.height - 10);
    EXPECT_NEAR(((inside >> 16) & 255) / 255.0, r, 1.0 / 255 + 1e-9);
    EXPECT_NEAR(((inside >> 8) & 255) / 255.0, g, 1.0 / 255 + 1e-9);
    EXPECT_NEAR((inside & 255) / 255.0, b, 1.0 / 255 + 1e-9);
    EXPECT_LT(r, 0.99) << "the grade takes the red down toward the dull room";
}

TEST(VectorArt, ShadeDarkensTheLowerPartOnly) {
    EmojiAtlas atlas;
    std::string error;
    ASSERT_TRUE(atlas.open(iconSet("shade", kIcons, kChars), error)) << error;
    ASSERT_TRUE(atlas.load(U'\U0001F7E5', error)) << error;
    VectorLook flat, shaded;
    flat.longSide = shaded.longSide = 64;
    shaded.shade = 1.0;
    const Picture a = atlas.draw(U'\U0001F7E5', flat), b = atlas.draw(U'\U0001F7E5', shaded);
    ASSERT_EQ(a.width, b.width);
    const int x = a.width - 8;
    const auto red = [](std::uint32_t p) { return static_cast<int>((p >> 16) & 255); };
    EXPECT_LT(red(at(b, x, b.height - 3)), red(at(a, x, a.height - 3)) - 40) << "bottom in shade";
    EXPECT_GE(red(at(b, x, b.height / 4)), red(at(a, x, a.height / 4)) - 4) << "top in the light";
    // The outline is the same: shade never spills onto what is around the thing.
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        ASSERT_EQ(a.pixels[i] >> 24, b.pixels[i] >> 24) << "pixel " << i;
    }
}

TEST(VectorArt, TheProjectsSetHasEveryThingTheScenesUse) {
    EmojiAtlas atlas;
    std::string error;
    ASSERT_TRUE(atlas.open(FROSTLARK_ART_SET, error)) << error;
    std::string all;
    for (const SceneEntry& e : sceneCatalog()) all += e.objects + dressingOf(e.number);
    for (const char32_t c : codepointsOf(all)) {
        EXPECT_TRUE(atlas.load(c, error)) << error;
        if (!atlas.has(c)) continue;
        const Picture& p = atlas.picture(c);
        // Every drawing is a solid thing of some size, never a hairline or an empty box.
        EXPECT_GT(std::min(p.width, p.height), 40) << std::hex << static_cast<unsigned>(c);
    }
}

}  // namespace
