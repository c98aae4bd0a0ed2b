// sprite_label_test.cpp: sprites (size from the picture, missing pictures, the texture
// cache) and labels (metrics, lines, wrap and alignment, outline, bold, UTF-8, the raster
// cache and pixel-scale rasterising, a missing font).
#include <algorithm>
#include <fstream>

#include <SDL_image.h>  // IMG_SaveJPG for a JPEG fixture

#include "engine/label.h"
#include "engine/sprite.h"
#include "graph_fixture.h"

namespace {

using engine::Label;
using engine::Size;
using engine::Sprite;
using graphtest::GraphTest;
using graphtest::RecordingRenderer;

// Size and name must follow the picture currently set: replacing the 30 x 20 picture with a 7 x 9
// one resizes the sprite on the spot, with no draw in between.
TEST_F(GraphTest, SpriteTakesThePicturePixelSizeAndFollowsSetPicture) {
    writePicture("a.png", 30, 20, {255, 0, 0, 255});
    writePicture("sub/b.png", 7, 9, {0, 255, 0, 128});
    auto s = Sprite::create("a.png");
    EXPECT_EQ(s->contentSize(), (Size{30, 20}));
    EXPECT_EQ(s->pictureName(), "a.png");
    EXPECT_EQ(s->anchorPoint(), (engine::Vec2{0.5f, 0.5f}));
    EXPECT_TRUE(s->setPicture("sub/b.png"));
    EXPECT_EQ(s->contentSize(), (Size{7, 9}));
    EXPECT_STREQ(s->typeName(), "sprite");
}

TEST_F(GraphTest, JpegPicturesDecodeToo) {
    // SDL_PIXELFORMAT_RGBA32 means the bytes R, G, B, A in memory on either endianness; the 32
    // before it is the depth in bits.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 255, 255));
    ASSERT_EQ(IMG_SaveJPG(s, (root_ / "scene.jpg").string().c_str(), 90), 0) << IMG_GetError();
    SDL_FreeSurface(s);
    auto sprite = Sprite::create("scene.jpg");
    EXPECT_EQ(sprite->contentSize(), (Size{64, 32}));
    const engine::Image& img = engine_->assets().texture("scene.jpg")->image();
    // JPEG is lossy even for a flat colour, so the first pixel's red and blue get a margin. Alpha
    // can be exact: the format has none, and the loader must fill in 255.
    EXPECT_GT(img.rgba[2], 240);  // blue
    EXPECT_LT(img.rgba[0], 15);
    EXPECT_EQ(img.rgba[3], 255);
}

TEST_F(GraphTest, NamesThatLeaveTheAssetsFolderAreRefusedWithOneLine) {
    // A good picture beside the assets folder, reachable by climbing out or by its absolute
    // name: neither may be opened. Names that stay inside the folder still load.
    const std::filesystem::path outside = root_.string() + "-outside";
    // The folder is a sibling of root_ with the same name plus a suffix, so it also catches a
    // check that compares bare string prefixes: its path does begin with the text of root_.
    std::filesystem::create_directories(outside);
    writePicture("a.png", 4, 4, {255, 0, 0, 255});
    writePicture("sub/b.png", 4, 4, {0, 255, 0, 255});
    std::filesystem::copy_file(root_ / "a.png", outside / "x.png",
                               std::filesystem::copy_options::overwrite_existing);
    // Resolved from root_, this climbs one level and enters the sibling folder, where x.png really
    // exists. A refusal therefore can't be mistaken for a file that is merely absent.
    const std::string sibling = "../" + outside.filename().string() + "/x.png";
    struct Case {
        std::string name;
        bool loads;
    };
    // Both kinds of name contain "..", so rejecting those two dots outright would fail the last
    // but one case: "sub/../a.png" climbs only as far as the folder itself. The second case is an
    // absolute path, which replaces the left side when joined with the / operator of
    // std::filesystem::path.
    const Case cases[] = {
        {sibling, false},
        {(outside / "x.png").string(), false},
        {"sub/../" + sibling, false},
        {"./../" + outside.filename().string() + "/x.png", false},
        {"sub/../a.png", true},
        {"./a.png", true},
    };
    engine::Assets& assets = engine_->assets();
    for (const Case& c : cases) {
        // The count is taken as a difference because the names overlap: the line logged for
        // "sub/../../X/x.png" also contains "./../X/x.png", the name of the next case, so that one
        // doesn't start from zero.
        const int before = logLinesWith(c.name);
        EXPECT_EQ(assets.texture(c.name) != nullptr, c.loads) << c.name;
        // The second request must give the same answer without a second log line; the difference
        // below covers both requests and the exists() call.
        EXPECT_EQ(assets.texture(c.name) != nullptr, c.loads) << c.name;
        EXPECT_EQ(assets.exists(c.name), c.loads) << c.name;
        EXPECT_EQ(logLinesWith(c.name) - before, c.loads ? 0 : 1) << c.name;
    }
    // Files are confined the same way, and a name is reported once whatever asks for it.
    const std::string plist = "../" + outside.filename().string() + "/x.plist";
    // No x.plist is ever created, so what this proves is the reporting: two reads and one exists()
    // of the same refused name leave a single line between them.
    EXPECT_FALSE(assets.readFile(plist));
    EXPECT_FALSE(assets.readFile(plist));
    EXPECT_FALSE(assets.exists(plist));
    EXPECT_EQ(logLinesWith(plist), 1);
    // With an error_code, remove_all reports failure through ec instead of throwing, so a failed
    // cleanup doesn't fail the test.
    std::error_code ec;
    std::filesystem::remove_all(outside, ec);
}

TEST_F(GraphTest, MissingOrCorruptPictureLogsOnceAndLeavesAnEmptySprite) {
    auto a = Sprite::create("nothere.png");
    // A second sprite asks for the same missing name, so the failure itself has to be remembered
    // to keep the log at one line.
    auto b = Sprite::create("nothere.png");
    EXPECT_EQ(a->contentSize(), (Size{0, 0}));
    EXPECT_EQ(logLinesWith("nothere.png"), 1);
    {
        // The inner block closes the stream, which flushes the bytes to disk before the sprite
        // tries to load them.
        std::ofstream bad(root_ / "broken.png", std::ios::binary);
        // These bytes begin like the PNG signature but soon depart from it, so the file exists and
        // opens yet can't be decoded.
        bad << "\x89PNG not really";
    }
    auto c = Sprite::create("broken.png");
    EXPECT_EQ(c->contentSize(), (Size{0, 0}));
    EXPECT_EQ(logLinesWith("broken.png"), 1);
    EXPECT_FALSE(c->setPicture("broken.png"));
    // An empty sprite draws nothing.
    RecordingRenderer r;
    {
        // The context lives in its own block so that it is gone before the recorder is read; a
        // draw it still held back until then would be counted too.
        engine::DrawContext ctx(&r, {1, 1}, {1024, 768});
        a->visit(ctx, engine::Affine::identity(), true);
    }
    EXPECT_TRUE(r.calls.empty());
}

TEST_F(GraphTest, TexturesAreSharedByNameAndPurgedWhenOnlyTheCacheHoldsThem) {
    writePicture("p.png", 4, 4, {1, 2, 3, 255});
    auto s1 = Sprite::create("p.png");
    auto s2 = Sprite::create("p.png");
    engine::Assets& assets = engine_->assets();
    // Comparing the raw pointers shows that one name gives one shared texture, which is why two
    // sprites cost 4 x 4 pixels x 4 bytes = 64 bytes and not 128.
    EXPECT_EQ(assets.texture("p.png").get(), assets.texture("p.png").get());
    EXPECT_EQ(assets.textureBytes(), 4u * 4 * 4);
    s1.reset();
    // s2 still refers to the texture, so this purge must keep it; after s2 is reset the cache is
    // the last holder and the next purge brings the total to 0.
    assets.purgeUnused();
    EXPECT_EQ(assets.textureBytes(), 64u) << "still held by a sprite";
    s2.reset();
    assets.purgeUnused();
    EXPECT_EQ(assets.textureBytes(), 0u);
}

// --- labels ---------------------------------------------------------------------------

class LabelTest : public GraphTest {
  protected:
    // The base fixture is set up first. A fatal failure here makes GoogleTest skip the test body,
    // so no label test runs without its font.
    void SetUp() override {
        GraphTest::SetUp();
        ASSERT_TRUE(installFont("fonts/test.ttf")) << "a DejaVu or Liberation font is needed";
    }
    // Zero dimensions mean no fixed box: the label measures itself from its text. A width with a
    // zero height, as in {60, 0}, wraps at that width and lets the height grow.
    std::unique_ptr<Label> make(const std::string& text, float size = 20, Size dims = {},
                                engine::HAlign h = engine::HAlign::Left,
                                engine::VAlign v = engine::VAlign::Top) {
        return Label::createWithTTF(text, "fonts/test.ttf", size, dims, h, v);
    }
    // Draws the label alone at the given pixel scale; returns the texture it drew.
    engine::Texture* render(Label& l, float scale = 1) {
        // Clearing first ensures that back() below comes from this draw and not from an earlier
        // one.
        r_.calls.clear();
        engine::DrawContext ctx(&r_, {scale, scale}, {1024 * scale, 768 * scale});
        l.visit(ctx, engine::Affine::identity(), true);
        // The return value is computed before ctx is destroyed, so anything still batched in the
        // context has to be flushed here or the recorder would look empty.
        ctx.flush();
        // Null means that nothing was drawn, as for a label whose font is missing. The pointer is
        // borrowed, so don't read through an old one after the label has been drawn again with
        // changes.
        return r_.calls.empty() ? nullptr : r_.calls.back().texture;
    }
    RecordingRenderer r_;
};

// Columns [first, last] of the rows [y0, y1) with any ink, or {-1, -1}.
std::pair<int, int> inkColumns(const engine::Image& img, int y0, int y1) {
    // Ink means an alpha above 64, which leaves out the faintest antialiased edges. The rows are
    // clamped to the image, so a band may reach past its top or bottom.
    int first = -1, last = -1;
    for (int y = std::max(0, y0); y < std::min(img.height, y1); ++y)
        for (int x = 0; x < img.width; ++x)
            if (img.rgba[(static_cast<size_t>(y) * img.width + x) * 4 + 3] > 64) {
                // Rows are scanned one after another, so a lower row can begin further left; first
                // is lowered and last raised over the whole band.
                if (first < 0 || x < first) first = x;
                last = std::max(last, x);
            }
    return {first, last};
}

TEST_F(LabelTest, SizeGrowsWithTextAndLines) {
    auto one = make("Hi");
    auto longer = make("Hi there, snow");
    auto two = make("Hi\nHi");
    auto three = make("Hi\nHi\nHi");
    EXPECT_GT(one->contentSize().width, 0);
    EXPECT_GT(longer->contentSize().width, one->contentSize().width);
    // The width is that of the widest line and the height is lines times line height, with no
    // extra gap between lines: three lines are exactly three times one.
    EXPECT_FLOAT_EQ(two->contentSize().width, one->contentSize().width);
    EXPECT_FLOAT_EQ(two->contentSize().height, 2 * one->contentSize().height);
    EXPECT_FLOAT_EQ(three->contentSize().height, 3 * one->contentSize().height);
    auto big = make("Hi", 40);
    // Font metrics are rounded to whole pixels at each size, so doubling the size is only required
    // to give more than 1.8 times the height.
    EXPECT_GT(big->contentSize().height, 1.8f * one->contentSize().height);
    auto empty = make("");
    EXPECT_EQ(empty->contentSize(), (Size{0, 0}));
    // setString relayouts.
    one->setString("Hi there, snow");
    EXPECT_FLOAT_EQ(one->contentSize().width, longer->contentSize().width);
    EXPECT_TRUE(one->hasText());
    EXPECT_EQ(one->text(), "Hi there, snow");
}

TEST_F(LabelTest, OutlineWidensAndBoldIsWider) {
    auto plain = make("Frost");
    auto outlined = make("Frost");
    outlined->enableOutline({0, 0, 0, 255}, 3);
    // An outline of 3 adds 3 on each of the two sides, hence 6 in width and in height.
    EXPECT_FLOAT_EQ(outlined->contentSize().width, plain->contentSize().width + 6);
    EXPECT_FLOAT_EQ(outlined->contentSize().height, plain->contentSize().height + 6);
    auto bold = make("Frost");
    bold->enableBold();
    EXPECT_GT(bold->contentSize().width, plain->contentSize().width);
}

TEST_F(LabelTest, FixedDimensionsWrapWordsInsideAndKeepTheirSize) {
    auto l = make("one two three four five six seven", 20, {120, 200});
    EXPECT_EQ(l->contentSize(), (Size{120, 200}));
    const engine::Texture* t = render(*l);
    ASSERT_NE(t, nullptr);
    const engine::Image& img = t->image();
    // Wrapped: ink in several line bands, none past the right edge.
    const int lineH = static_cast<int>(make("one")->contentSize().height);
    // At scale 1 a texture pixel is one design unit, so the image can be cut into bands one line
    // high. With a line height of 24, for example, 200 rows give 8 full bands, and the remaining 8
    // rows are ignored.
    int bands = 0;
    for (int y = 0; y + lineH <= img.height; y += lineH)
        if (inkColumns(img, y, y + lineH).first >= 0) ++bands;
    EXPECT_GE(bands, 3);
    EXPECT_LT(inkColumns(img, 0, img.height).second, 120);

    // A word wider than the box is broken between characters, multibyte ones kept whole.
    auto word = make(
        "\xC3\x9C"
        "berschneeflockenwirbel\xE2\x80\x99",
        20, {60, 0});
    EXPECT_FLOAT_EQ(word->contentSize().width, 60);
    // The height is left open at 0, so it shows how often the single long word was broken: at
    // least three lines.
    EXPECT_GE(word->contentSize().height, 3 * make("U")->contentSize().height);
    const engine::Texture* tw = render(*word);
    ASSERT_NE(tw, nullptr);
    EXPECT_LT(inkColumns(tw->image(), 0, tw->image().height).second, 60);
    EXPECT_EQ(logLinesWith("error"), 0);
}

TEST_F(LabelTest, LeftAlignedLinesStartAtTheLeftEdgeAndCentredLinesAreCentred) {
    auto left = make("W\nWWWWWW");
    const engine::Texture* t = render(*left);
    ASSERT_NE(t, nullptr);
    const int h = t->image().height;
    // Two lines of equal height meet at half the image height, so each half holds one line.
    const auto top = inkColumns(t->image(), 0, h / 2);
    const auto bottom = inkColumns(t->image(), h / 2, h);
    // Both lines begin with the same glyph, so their first ink columns can be compared directly;
    // centring would push the single W well to the right of the longer line.
    EXPECT_LE(std::abs(top.first - bottom.first), 2) << "both lines start at the left edge";
    EXPECT_LE(top.first, 3);

    auto centred =
        make("W\nWWWWWW", 20, {300, 100}, engine::HAlign::Center, engine::VAlign::Center);
    const engine::Texture* tc = render(*centred);
    ASSERT_NE(tc, nullptr);
    const auto all = inkColumns(tc->image(), 0, tc->image().height);
    // The box is 300 wide, so the middle of the ink should lie near column 150.
    EXPECT_NEAR((all.first + all.second) / 2.0, 150, 3);
    // Vertically centred: equal empty bands above and below (within a few pixels).
    int firstRow = -1, lastRow = -1;
    for (int y = 0; y < tc->image().height; ++y)
        if (inkColumns(tc->image(), y, y + 1).first >= 0) {
            if (firstRow < 0) firstRow = y;
            lastRow = y;
        }
    // Rows run from 0 to 99, so 100 - 1 - lastRow counts the empty rows below: a last row of 70
    // leaves 29. The margin of 8 allows for line height that capitals leave unused above and
    // below.
    EXPECT_NEAR(firstRow, 100 - 1 - lastRow, 8);
}

TEST_F(LabelTest, TypographicApostropheIsMeasuredAndDrawn) {
    // The three escaped bytes are U+2019 in UTF-8, one character; the s after them isn't a hex
    // digit, so it ends the last escape.
    auto l = make("It\xE2\x80\x99s snowing");
    auto plain = make("Its snowing");
    EXPECT_GT(l->contentSize().width, plain->contentSize().width);
    const engine::Texture* t = render(*l);
    ASSERT_NE(t, nullptr);
    EXPECT_GE(inkColumns(t->image(), 0, t->image().height).first, 0);
    EXPECT_EQ(logLinesWith("error"), 0);
}

TEST_F(LabelTest, RasterIsCachedUntilTextOrStyleOrScaleChanges) {
    auto l = make("00   00", 50);
    engine::Texture* first = render(*l);
    ASSERT_NE(first, nullptr);
    // Getting the same pointer back is the evidence that the cached texture was reused.
    EXPECT_EQ(render(*l), first) << "unchanged label re-rasterised";
    l->setString("00   00");
    EXPECT_EQ(render(*l), first) << "same text is no change";
    l->setString("00   01");
    engine::Texture* second = render(*l);
    // The new texture isn't compared with first: once the old one is freed, its address may be
    // used again, so a pointer comparison would prove nothing.
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(render(*l), second);
    // The width is copied now because drawing at another scale may replace the texture that second
    // points to.
    const int lowWidth = second->width();
    // At twice the pixel scale the glyphs are rasterised twice as large, the size stays.
    const Size before = l->contentSize();
    engine::Texture* hi = render(*l, 2);
    ASSERT_NE(hi, nullptr);
    EXPECT_EQ(l->contentSize(), before);
    EXPECT_NEAR(hi->width(), 2 * lowWidth, 2);
    l->setTextColor({255, 0, 0, 255});
    EXPECT_NE(render(*l, 2), nullptr);
}

TEST_F(LabelTest, LinesKeepTheirLastGlyphAtEveryPixelScale) {
    // Glyphs rasterised at the window's scale are not exactly s times as wide as at the design
    // size: at some scales a line comes out wider than its measured box. Its last glyph must
    // still be whole, not cut at the texture's edge.
    for (engine::HAlign align :
         {engine::HAlign::Left, engine::HAlign::Center, engine::HAlign::Right}) {
        auto l = make("Store page copied to the clipboard", 13, {0, 0}, align);
        // 41 steps run from scale 1.00 to 3.00 by 0.05; step 7, for instance, gives 1.35.
        for (int step = 0; step <= 40; ++step) {
            const float scale = 1.0f + 0.05f * static_cast<float>(step);
            const engine::Texture* t = render(*l, scale);
            ASSERT_NE(t, nullptr);
            const engine::Image& img = t->image();
            const auto [first, last] = inkColumns(img, 0, img.height);
            // An empty column must remain on either side, since ink in the outermost column can't
            // be told from a glyph that was cut off there.
            EXPECT_LT(last, img.width - 1) << "cut at scale " << scale;
            EXPECT_GT(first, 0) << "cut at scale " << scale;
            // This guards the other direction: in a texture 400 wide the ink must span more than
            // 360 columns, so the line can't be kept whole by shrinking it.
            EXPECT_GT(last - first, img.width * 0.9) << "squeezed at scale " << scale;
        }
    }
}

TEST_F(LabelTest, OutlineIsDrawnUnderTheFill) {
    auto l = make("I", 40);
    l->setTextColor({255, 255, 255, 255});
    l->enableOutline({0, 0, 255, 255}, 3);
    const engine::Texture* t = render(*l);
    ASSERT_NE(t, nullptr);
    const engine::Image& img = t->image();
    // Somewhere the fill shows (white) and somewhere only the outline (blue).
    bool white = false, blue = false;
    for (size_t i = 0; i + 3 < img.rgba.size(); i += 4) {
        // Partly transparent edge pixels are skipped, leaving nearly solid ones whose colour is
        // clear.
        if (img.rgba[i + 3] < 250) continue;
        // Blue is high in both colours, so red tells them apart. The outline is wider than the
        // glyph and would cover this white if it were drawn last.
        if (img.rgba[i] > 240 && img.rgba[i + 2] > 240) white = true;
        if (img.rgba[i] < 20 && img.rgba[i + 2] > 240) blue = true;
    }
    EXPECT_TRUE(white);
    EXPECT_TRUE(blue);
}

TEST_F(LabelTest, MissingFontLogsOneLineAndLeavesAnEmptyLabel) {
    auto a = Label::createWithTTF("text", "fonts/none.ttf", 20);
    // A different size of the same missing font must not log again: the failure is reported per
    // font name, not per size.
    auto b = Label::createWithTTF("more", "fonts/none.ttf", 30);
    EXPECT_EQ(a->contentSize(), (Size{0, 0}));
    EXPECT_EQ(b->contentSize(), (Size{0, 0}));
    EXPECT_EQ(logLinesWith("none.ttf"), 1);
    EXPECT_EQ(render(*a), nullptr);
}

}  // namespace
