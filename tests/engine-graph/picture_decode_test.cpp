// picture_decode_test.cpp: JPEGs decoded straight into RGBA and through SDL_image's surface
// give the same picture (odd sizes, partial blocks at the edges), opaque; a JPEG the decoder
// refuses comes back empty with the decoder's reason, whichever way it is decoded; pixel
// memory of every size, large blocks on their own or from the heap, holds what is written;
// the half-size picture a decode makes along the way is the picture halved; a file of pixels
// decoded already (the web page's) gives its pixels, its size from its header, and one cut
// short or a WebP left undecoded is refused with its reason.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>  // getpid for a per-process file name

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <optional>
#include <string>

#include "engine/sdl_image_decode.h"
#include "engine/texture.h"

namespace {

namespace fs = std::filesystem;
using engine::JpegRoute;

class PictureDecode : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("frostlark-decode-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    /// A w x h picture of three crossing gradients, saved as a JPEG at
    /// quality 95; the source pixels in source.
    fs::path writeJpeg(const std::string& name, int w, int h, engine::Image& source) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (!s) return {};
        source.width = w;
        source.height = h;
        source.rgba.assign(static_cast<size_t>(w) * h * 4, 0);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                uint8_t* p = &source.rgba[(static_cast<size_t>(y) * w + x) * 4];
                p[0] = static_cast<uint8_t>(x * 255 / std::max(1, w - 1));
                p[1] = static_cast<uint8_t>(y * 255 / std::max(1, h - 1));
                p[2] = static_cast<uint8_t>(255 - (x + y) * 255 / std::max(1, w + h - 2));
                p[3] = 255;
            }
        }
        for (int y = 0; y < h; ++y)
            std::copy_n(&source.rgba[static_cast<size_t>(y) * w * 4], w * 4,
                        static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch);
        const fs::path file = dir_ / name;
        const bool saved = IMG_SaveJPG(s, file.string().c_str(), 95) == 0;
        SDL_FreeSurface(s);
        return saved ? file : fs::path{};
    }

    static std::string bytesOf(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

    fs::path dir_;
};

/// The largest difference of one channel between two pictures of the same size.
int largestDifference(const engine::Image& a, const engine::Image& b) {
    int most = 0;
    for (size_t i = 0; i < a.rgba.size() && i < b.rgba.size(); ++i)
        most = std::max(most, std::abs(int(a.rgba[i]) - int(b.rgba[i])));
    return most;
}

TEST_F(PictureDecode, EveryRouteGivesTheSameOpaquePictureAtEverySize) {
    // Sizes that fill whole blocks, leave partial blocks at the edges, and one pixel wide.
    const struct { int w, h; } sizes[] = {{64, 32}, {37, 23}, {1, 17}, {130, 1}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.w) + " x " + std::to_string(size.h));
        engine::Image source;
        const fs::path file = writeJpeg("p.jpg", size.w, size.h, source);
        ASSERT_FALSE(file.empty()) << IMG_GetError();
        std::string error;
        const auto direct = engine::decodeImageFile(file, &error, JpegRoute::Direct);
        ASSERT_TRUE(direct.has_value()) << error;
        const auto surface = engine::decodeImageFile(file, &error, JpegRoute::ThroughSurface);
        ASSERT_TRUE(surface.has_value()) << error;
        const auto cleared =
            engine::decodeImageFile(file, &error, JpegRoute::ThroughClearedSurface);
        ASSERT_TRUE(cleared.has_value()) << error;
        EXPECT_TRUE(cleared->rgba == surface->rgba) << "a surface's pixels, cleared first or not";
        // The half-size picture a decode makes as its rows come is the halved picture.
        for (const JpegRoute route : {JpegRoute::Direct, JpegRoute::ThroughSurface}) {
            engine::Image half;
            const auto picture = engine::decodeImageFile(file, &error, route, &half);
            ASSERT_TRUE(picture.has_value()) << error;
            const engine::Image expected = engine::halveImage(*picture);
            EXPECT_EQ(half.width, expected.width);
            EXPECT_EQ(half.height, expected.height);
            EXPECT_TRUE(half.rgba == expected.rgba) << "the half-size picture";
        }
        ASSERT_EQ(direct->width, size.w);
        ASSERT_EQ(direct->height, size.h);
        ASSERT_EQ(direct->rgba.size(), static_cast<size_t>(size.w) * size.h * 4);
        ASSERT_EQ(surface->width, size.w);
        ASSERT_EQ(surface->height, size.h);
        EXPECT_LE(largestDifference(*direct, *surface), 2) << "the two routes' pixels";
        bool opaque = true;
        for (size_t i = 3; i < direct->rgba.size(); i += 4)
            opaque = opaque && direct->rgba[i] == 255;
        EXPECT_TRUE(opaque) << "every alpha byte written, 255";
        // Lossy, but the picture: a wrong row order or channel order is far more than this.
        EXPECT_LE(largestDifference(*direct, source), 24);
        double total = 0;
        for (size_t i = 0; i < source.rgba.size(); ++i)
            total += std::abs(int(direct->rgba[i]) - int(source.rgba[i]));
        EXPECT_LT(total / static_cast<double>(source.rgba.size()), 6.0) << "mean difference";
    }
}

TEST_F(PictureDecode, AJpegTheDecoderRefusesIsEmptyWithItsReasonOnEitherRoute) {
    engine::Image source;
    const fs::path good = writeJpeg("good.jpg", 40, 24, source);
    ASSERT_FALSE(good.empty()) << IMG_GetError();
    std::string bytes = bytesOf(good);
    // The frame header's component count set to 0: whole to its end marker, so the file
    // check lets it by, but no decoder can make a picture of it.
    size_t frame = std::string::npos;
    for (size_t i = 2; i + 4 < bytes.size();) {
        const auto marker = static_cast<unsigned char>(bytes[i + 1]);
        if (marker == 0xC0 || marker == 0xC1 || marker == 0xC2) {
            frame = i;
            break;
        }
        i += 2 + (static_cast<unsigned char>(bytes[i + 2]) << 8 |
                  static_cast<unsigned char>(bytes[i + 3]));
    }
    ASSERT_NE(frame, std::string::npos) << "a frame header in the written JPEG";
    bytes[frame + 9] = 0;  // marker, length, precision, height, width, then the count
    const fs::path bad = dir_ / "bad.jpg";
    std::ofstream(bad, std::ios::binary) << bytes;
    ASSERT_TRUE(engine::jpegComplete(bytes));
    for (const JpegRoute route :
         {JpegRoute::Direct, JpegRoute::ThroughSurface, JpegRoute::ThroughClearedSurface}) {
        std::string error;
        EXPECT_FALSE(engine::decodeImageFile(bad, &error, route).has_value());
        EXPECT_EQ(error.rfind("cannot decode: ", 0), 0u) << error;
        EXPECT_GT(error.size(), std::string("cannot decode: ").size()) << "with a reason";
    }
}

/// A decoded-pixels file's bytes: "FLPX", width, height (u32 LE), then the RGBA pixels.
std::string decodedPixels(uint32_t w, uint32_t h, const std::string& rgba) {
    std::string out = "FLPX";
    for (const uint32_t v : {w, h})
        for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
    return out + rgba;
}

TEST_F(PictureDecode, DecodedPixelsGiveTheirPixelsAndACutOrForeignFileItsReason) {
    // 3 x 2, odd so the half-size copy has a column of its own; straight alpha kept as it is
    // (a transparent pixel keeps its colour).
    std::string rgba;
    for (int i = 0; i < 6; ++i)
        rgba += std::string{char(10 * i), char(200 - i), char(7), char(i == 4 ? 0 : 40 * i)};
    const std::string whole = decodedPixels(3, 2, rgba);
    const fs::path file = dir_ / "scene.jpg";  // the name the game asks for, whatever it holds
    std::ofstream(file, std::ios::binary) << whole;
    const std::optional<engine::PictureSize> size = engine::announcedPictureSize(file);
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(size->width, 3u);
    EXPECT_EQ(size->height, 2u);
    EXPECT_TRUE(engine::pictureFileIntact(file));
    std::string error;
    engine::Image half;
    const std::optional<engine::Image> img =
        engine::decodeImageFile(file, &error, JpegRoute::Direct, &half);
    ASSERT_TRUE(img.has_value()) << error;
    EXPECT_EQ(img->width, 3);
    EXPECT_EQ(img->height, 2);
    EXPECT_EQ(std::string(img->rgba.begin(), img->rgba.end()), rgba);
    const engine::Image halved = engine::halveImage(*img);
    EXPECT_EQ(half.width, 2);
    EXPECT_EQ(half.rgba, halved.rgba);

    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"a pixel short", whole.substr(0, whole.size() - 4),
         "damaged or cut short (its pixels do not fill"},
        {"a pixel more", whole + "abcd", "damaged or cut short (its pixels do not fill"},
        {"no pixels at all", decodedPixels(0, 5, ""),
         "damaged or cut short (its pixels do not fill"},
        {"a header cut short", "FLPX\x03\x00", "damaged or cut short (its pixels do not fill"},
        {"a WebP left as it came", std::string("RIFF\x10\x00\x00\x00WEBPVP8L", 16),
         "cannot decode: a WebP picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
        EXPECT_FALSE(engine::pictureFileIntact(file));
        error.clear();
        EXPECT_FALSE(engine::decodeImageFile(file, &error).has_value());
        EXPECT_EQ(error.rfind(c.reason, 0), 0u) << error;
    }
}

TEST(PixelMemory, BlocksOfEverySizeHoldTheirBytesFromTheirOwnMappingOrTheHeap) {
    // Below and above the size from which a block is mapped on its own, and one that is not
    // a whole number of large pages; each from the heap too.
    for (const bool heap : {false, true}) {
        for (const size_t n : {size_t{1}, size_t{4096}, size_t{4} << 20, (size_t{17} << 20) + 3}) {
            SCOPED_TRACE(std::to_string(n) + (heap ? " from the heap" : ""));
            std::optional<engine::HeapPixelMemory> fromHeap;
            if (heap) fromHeap.emplace();
            engine::PixelBytes bytes;
            bytes.resize(n);
            const auto pattern = [](size_t i) { return static_cast<uint8_t>(i * 7 + i / 4093); };
            for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = pattern(i);
            fromHeap.reset();  // given back whichever way it came
            const engine::PixelBytes copy = bytes;
            ASSERT_EQ(copy.size(), n);
            size_t wrong = 0;
            for (size_t i = 0; i < copy.size(); ++i) wrong += copy[i] != pattern(i);
            EXPECT_EQ(wrong, 0u);
            bytes.assign(n, 0);
            EXPECT_EQ(std::count(bytes.begin(), bytes.end(), 0), static_cast<std::ptrdiff_t>(n))
                << "assign still clears";
        }
    }
}

}  // namespace
