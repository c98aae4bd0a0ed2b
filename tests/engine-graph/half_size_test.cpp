// half_size_test.cpp: the half-size copy of a large picture: how it is made (2 x 2 means,
// odd edges, clear pixels weighed by their alpha), when the draw context draws it instead of
// the whole picture (shown at a quarter to half its size), that the switch between the two
// shows no step as the picture is zoomed through half size, and which pictures keep one.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <utility>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/draw_context.h"
#include "engine/node.h"
#include "engine/sdl_image_decode.h"
#include "graph_fixture.h"

namespace {

using graphtest::GraphTest;

engine::Image pictureOf(int w, int h, const std::vector<uint8_t>& rgba) {
    engine::Image img;
    img.width = w;
    img.height = h;
    img.rgba.assign(rgba.begin(), rgba.end());
    return img;
}

TEST(HalveImage, EachPixelIsTheMeanOfItsBlockAtEvenAndOddSizes) {
    const struct Case {
        const char* what;
        engine::Image in;
        int w, h;
        std::vector<uint8_t> out;
    } cases[] = {
        {"2 x 2 opaque: the mean, rounded",
         pictureOf(2, 2, {0, 10, 255, 255, 1, 20, 255, 255, 2, 30, 255, 255, 4, 41, 0, 255}),
         1,
         1,
         {2, 25, 191, 255}},
        {"3 x 1: the odd last column stands alone",
         pictureOf(3, 1, {10, 0, 0, 255, 20, 0, 0, 255, 90, 7, 8, 255}),
         2,
         1,
         {15, 0, 0, 255, 90, 7, 8, 255}},
        {"1 x 3: the odd last row stands alone",
         pictureOf(1, 3, {0, 0, 0, 255, 0, 0, 100, 255, 50, 50, 50, 255}),
         1,
         2,
         {0, 0, 50, 255, 50, 50, 50, 255}},
        {"a clear pixel's colour counts for nothing, its alpha does",
         pictureOf(2, 1, {255, 0, 0, 0, 0, 0, 255, 255}),
         1,
         1,
         {0, 0, 255, 128}},
        {"all clear: clear black",
         pictureOf(2, 2, {9, 9, 9, 0, 9, 9, 9, 0, 9, 9, 9, 0, 9, 9, 9, 0}),
         1,
         1,
         {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const engine::Image half = engine::halveImage(c.in);
        EXPECT_EQ(half.width, c.w);
        EXPECT_EQ(half.height, c.h);
        EXPECT_EQ(std::vector<uint8_t>(half.rgba.begin(), half.rgba.end()), c.out);
    }
    EXPECT_TRUE(engine::halveImage(engine::Image{}).rgba.empty()) << "nothing of nothing";
}

/// halveImage's pixel worked out the long way: the mean of the block's pixels, colours
/// weighed by alpha, each channel rounded to nearest.
std::array<uint8_t, 4> meanOfBlock(const engine::Image& in, int hx, int hy) {
    int alpha = 0, n = 0;
    std::array<int, 3> colour{};
    for (int y = 2 * hy; y < std::min(in.height, 2 * hy + 2); ++y) {
        for (int x = 2 * hx; x < std::min(in.width, 2 * hx + 2); ++x) {
            const uint8_t* p = &in.rgba[(static_cast<size_t>(y) * in.width + x) * 4];
            alpha += p[3];
            for (int c = 0; c < 3; ++c) colour[c] += p[c] * p[3];
            ++n;
        }
    }
    std::array<uint8_t, 4> out{};
    for (int c = 0; c < 3; ++c)
        out[c] = static_cast<uint8_t>(alpha > 0 ? (colour[c] + alpha / 2) / alpha : 0);
    out[3] = static_cast<uint8_t>((alpha + n / 2) / n);
    return out;
}

TEST(HalveImage, WidePicturesGiveTheBlockMeansAlongTheWholeRowOpaqueOrNot) {
    // Wide enough for the halving's fast path, with an odd width and height; then with
    // translucent pixels among the opaque ones (in the first block, mid-row and near the end).
    engine::Image in;
    in.width = 37;
    in.height = 7;
    in.rgba.resize(static_cast<size_t>(in.width) * in.height * 4);
    uint32_t seed = 7;
    for (size_t i = 0; i < in.rgba.size(); ++i) {
        seed = seed * 1664525u + 1013904223u;
        in.rgba[i] = i % 4 == 3 ? 255 : static_cast<uint8_t>(seed >> 24);
    }
    for (const bool translucent : {false, true}) {
        SCOPED_TRACE(translucent ? "some translucent" : "opaque");
        if (translucent) {
            for (const int x : {0, 17, 33})
                in.rgba[(static_cast<size_t>(2) * in.width + x) * 4 + 3] = 90;
        }
        const engine::Image half = engine::halveImage(in);
        ASSERT_EQ(half.width, 19);
        ASSERT_EQ(half.height, 4);
        int wrong = 0;
        for (int y = 0; y < half.height; ++y) {
            for (int x = 0; x < half.width; ++x) {
                const std::array<uint8_t, 4> want = meanOfBlock(in, x, y);
                const uint8_t* got = &half.rgba[(static_cast<size_t>(y) * half.width + x) * 4];
                for (int c = 0; c < 4; ++c) wrong += got[c] != want[c];
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

/// A w x h opaque picture with detail at several scales (rings and stripes a few pixels
/// apart), as a painted scene has.
engine::Image detailed(int w, int h) {
    engine::Image img;
    img.width = w;
    img.height = h;
    img.rgba.resize(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &img.rgba[(static_cast<size_t>(y) * w + x) * 4];
            const double r = std::hypot(x - w / 3.0, y - h / 2.0);
            p[0] = static_cast<uint8_t>(127.5 + 127.5 * std::sin(r / 3.0));
            p[1] = static_cast<uint8_t>(127.5 + 127.5 * std::sin(x / 5.0 + y / 9.0));
            p[2] = static_cast<uint8_t>(x * 255 / (w - 1));
            p[3] = 255;
        }
    }
    return img;
}

TEST(HalfSizeDrawing, TheCopyIsDrawnWhereThePictureShowsAtAQuarterToHalfItsSize) {
    graphtest::RecordingRenderer renderer;
    engine::Texture picture(detailed(64, 32));
    picture.keepHalfSize();
    ASSERT_NE(picture.halfSize(), nullptr);
    EXPECT_EQ(picture.halfSize()->width(), 32);
    EXPECT_EQ(picture.halfSize()->height(), 16);
    engine::Texture plain(detailed(64, 32));
    EXPECT_EQ(plain.halfSize(), nullptr) << "only where asked for";

    // Window pixels a picture pixel across and down (the quad is the picture's own size in
    // design units, so the context's scale is the picture's).
    const struct Case {
        float across, down;
        bool half;
    } cases[] = {
        {1.0f, 1.0f, false},  {0.51f, 0.51f, false}, {0.5f, 0.5f, true},  {0.4f, 0.4f, true},
        {0.26f, 0.26f, true}, {0.25f, 0.25f, false}, {0.1f, 0.1f, false}, {0.5f, 0.6f, false},
        {0.6f, 0.5f, false},  {0.3f, 0.2f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.across) + " x " + std::to_string(c.down));
        renderer.calls.clear();
        {
            engine::DrawContext ctx(&renderer, {c.across, c.down}, renderer.size);
            ctx.drawQuad(&picture, engine::Affine::identity(), {0, 0, 64, 32}, {0, 0, 1, 1},
                         {255, 255, 255, 255});
            ctx.drawQuad(&plain, engine::Affine::identity(), {0, 0, 64, 32}, {0, 0, 1, 1},
                         {255, 255, 255, 255});
        }
        ASSERT_EQ(renderer.calls.size(), 2u);
        EXPECT_EQ(renderer.calls[0].texture, c.half ? picture.halfSize() : &picture);
        EXPECT_EQ(renderer.calls[1].texture, &plain);
    }
    // A part of the picture counts by the part's size: half of it over a quarter of its width.
    renderer.calls.clear();
    {
        engine::DrawContext ctx(&renderer, {1, 1}, renderer.size);
        ctx.drawQuad(&picture, engine::Affine::identity(), {0, 0, 16, 16}, {0, 0, 0.5f, 1},
                     {255, 255, 255, 255});
    }
    ASSERT_EQ(renderer.calls.size(), 1u);
    EXPECT_EQ(renderer.calls[0].texture, picture.halfSize());
}

/// Mean difference of the channels of two pictures of one size.
double meanDifference(const engine::Image& a, const engine::Image& b) {
    double total = 0;
    for (size_t i = 0; i < a.rgba.size(); ++i) total += std::abs(int(a.rgba[i]) - int(b.rgba[i]));
    return total / static_cast<double>(a.rgba.size());
}

int largestStep(const engine::Image& a, const engine::Image& b) {
    int most = 0;
    for (size_t i = 0; i < a.rgba.size(); ++i)
        most = std::max(most, std::abs(int(a.rgba[i]) - int(b.rgba[i])));
    return most;
}

/// The picture drawn at scale s with its top-left corner at the window's, by the software
/// renderer.
engine::Image drawnAt(graphtest::SoftwareTarget& target, engine::Texture& t, float s) {
    engine::Image shot;
    if (!target.get()) return shot;
    const engine::Size window = target->outputSize();
    target->beginFrame({0, 0, 0, 255});
    {
        engine::DrawContext ctx(target.get(), {s, s}, window);
        const float h = static_cast<float>(t.height());
        const float top = window.height / s;
        ctx.drawQuad(&t, engine::Affine::identity(), {0, top - h, static_cast<float>(t.width()), h},
                     {0, 0, 1, 1}, {255, 255, 255, 255});
    }
    target->endFrame();
    target->readPixels(shot);
    return shot;
}

TEST(HalfSizeDrawing, ZoomingThroughHalfSizeShowsNoStep) {
    const engine::Image source = detailed(400, 200);
    engine::Texture withCopy{engine::Image(source)};
    withCopy.keepHalfSize();
    engine::Texture whole{engine::Image(source)};
    graphtest::SoftwareTarget target(200, 100);
    ASSERT_NE(target.get(), nullptr) << SDL_GetError();
    // At half size the copy gives what the whole picture shrunk 2:1 gives.
    const engine::Image a = drawnAt(target, withCopy, 0.5f), b = drawnAt(target, whole, 0.5f);
    ASSERT_FALSE(a.rgba.empty()) << SDL_GetError();
    EXPECT_LE(largestStep(a, b), 2);
    // A zoom in small steps through half size: the step where the copy gives way to the whole
    // picture changes the picture no more than the same step does when the whole picture is
    // drawn all the way (the zoom's own change), and no more than the zoom's other steps.
    constexpr float kZoom[] = {0.494f, 0.496f, 0.498f, 0.5f, 0.502f, 0.504f, 0.506f};
    constexpr size_t kSwitch = 3;  // from 0.5 (the copy) to 0.502 (the whole picture)
    const auto stepsOf = [&](engine::Texture& t) {
        std::array<double, std::size(kZoom) - 1> steps{};
        engine::Image before = drawnAt(target, t, kZoom[0]);
        for (size_t i = 0; i < steps.size(); ++i) {
            engine::Image after = drawnAt(target, t, kZoom[i + 1]);
            steps[i] = meanDifference(before, after);
            before = std::move(after);
        }
        return steps;
    };
    const auto steps = stepsOf(withCopy);
    const auto wholeSteps = stepsOf(whole);
    double others = 0;
    for (size_t i = 0; i < steps.size(); ++i)
        if (i != kSwitch) others = std::max(others, steps[i]);
    EXPECT_GT(wholeSteps[kSwitch], 0.0) << "the zoom moves the picture";
    EXPECT_LE(steps[kSwitch], wholeSteps[kSwitch] * 1.1) << "the switch adds to the zoom's step";
    EXPECT_LE(steps[kSwitch], others) << "the switch stands out from the zoom's other steps";
}

class HalfSizeAssets : public GraphTest {
  protected:
    /// A w x h JPEG of one colour under the assets root.
    bool writeJpeg(const std::string& name, int w, int h) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (!s) return false;
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 90, 140, 200, 255));
        const bool ok = IMG_SaveJPG(s, (root_ / name).string().c_str(), 80) == 0;
        SDL_FreeSurface(s);
        return ok;
    }
};

TEST_F(HalfSizeAssets, PicturesAsLargeAsAScenePictureKeepACopyUnlessTurnedOff) {
    ASSERT_TRUE(writeJpeg("large.jpg", 2048, 1024)) << IMG_GetError();
    ASSERT_TRUE(writeJpeg("smaller.jpg", 2047, 1024)) << IMG_GetError();
    writePicture("large.png", 2048, 1024, {1, 2, 3, 255});
    const auto large = engine_->assets().texture("large.jpg");
    const auto smaller = engine_->assets().texture("smaller.jpg");
    const auto png = engine_->assets().texture("large.png");
    ASSERT_TRUE(large && smaller && png);
    // A JPEG as large as a scene picture is decoded on a thread from the moment it is asked
    // for, its copy with it; the smaller one at once, as before.
    EXPECT_TRUE(large->decodingAhead());
    EXPECT_FALSE(smaller->decodePending());
    EXPECT_EQ(large->image().width, 2048);
    EXPECT_FALSE(large->decodePending());
    ASSERT_NE(large->halfSize(), nullptr);
    EXPECT_EQ(large->halfSize()->width(), 1024);
    EXPECT_TRUE(large->halfSize()->image().rgba == engine::halveImage(large->image()).rgba)
        << "the copy made beside the decode is the halved picture";
    EXPECT_EQ(engine_->assets().nameOf(large->halfSize()), "large.jpg") << "made from that file";
    EXPECT_EQ(large->bytes(), size_t{2048} * 1024 * 4 * 5 / 4) << "the copy counts";
    EXPECT_EQ(smaller->halfSize(), nullptr);
    EXPECT_EQ(png->halfSize(), nullptr) << "not before its decode";
    EXPECT_FALSE(png->image().rgba.empty());
    EXPECT_NE(png->halfSize(), nullptr) << "made with its pixels";

    restartEngine(1);
    engine_->assets().setPictureLoading({engine::JpegRoute::Direct, false});
    EXPECT_EQ(engine_->assets().texture("large.jpg")->halfSize(), nullptr);
}

TEST_F(HalfSizeAssets, ALargeJpegCutShortOrUndecodableIsNamedOnceAndDrawsNothing) {
    ASSERT_TRUE(writeJpeg("whole.jpg", 2048, 1024)) << IMG_GetError();
    std::ostringstream read;
    read << std::ifstream(root_ / "whole.jpg", std::ios::binary).rdbuf();
    const std::string bytes = read.str();
    // Cut short: refused where it is asked for, before any decode.
    std::ofstream(root_ / "cut.jpg", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    EXPECT_EQ(engine_->assets().texture("cut.jpg"), nullptr);
    EXPECT_EQ(logLinesWith("cut.jpg"), 1);
    EXPECT_EQ(logLinesWith("cut short"), 1);
    // Whole to its end marker but with no components in its frame header: its decode (ahead,
    // on its thread) fails, and says so once; the texture keeps its size and no pixels.
    std::string none = bytes;
    size_t frame = 2;
    while (frame + 9 < none.size() && static_cast<unsigned char>(none[frame + 1]) != 0xC0)
        frame += 2 + (static_cast<unsigned char>(none[frame + 2]) << 8 |
                      static_cast<unsigned char>(none[frame + 3]));
    ASSERT_LT(frame + 9, none.size()) << "a frame header in the written JPEG";
    none[frame + 9] = 0;
    ASSERT_TRUE(engine::jpegComplete(none));
    std::ofstream(root_ / "none.jpg", std::ios::binary) << none;
    const auto undecodable = engine_->assets().texture("none.jpg");
    ASSERT_NE(undecodable, nullptr) << "its header announces a picture";
    EXPECT_TRUE(undecodable->image().rgba.empty());
    EXPECT_EQ(undecodable->halfSize(), nullptr);
    EXPECT_EQ(engine_->assets().texture("none.jpg"), undecodable);
    EXPECT_EQ(logLinesWith("none.jpg"), 1);
    EXPECT_EQ(logLinesWith("cannot decode"), 1);
}

}  // namespace
