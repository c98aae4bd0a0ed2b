// texture_memory_test.cpp: what textures keep in memory. A picture loaded from a file gives
// up its CPU pixels once the renderer holds its copy, and still draws frame after frame; a
// label's texture keeps its pixels (they are its only source); a picture that never met a
// renderer keeps them too. A whole PNG is decoded only when its pixels are first needed (a
// picture that is never drawn costs no decode); a cut-short or garbled one is still refused
// and reported when it is asked for. A picture decoded ahead is decoded on a thread of its
// own, once.
#include <SDL.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/assets.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/sprite.h"
#include "graph_fixture.h"

namespace {

using graphtest::GraphTest;

TEST_F(GraphTest, PicturesFreeTheirPixelsOnceUploadedAndStillDraw) {
    ASSERT_TRUE(installFont("COOPBL.TTF"));
    graphtest::SoftwareTarget renderer(256, 192);
    ASSERT_NE(renderer.get(), nullptr) << SDL_GetError();
    writePicture("red.png", 40, 40, {255, 0, 0, 255});
    writePicture("unused.png", 8, 8, {0, 0, 255, 255});

    auto scene = engine::Scene::create();
    auto* red = scene->addChild(engine::Sprite::create("red.png"));
    red->setPosition(180, 180);
    red->setScale(4);
    auto* label = scene->addChild(engine::Label::createWithTTF("17", "COOPBL.TTF", 60));
    label->setPosition(700, 500);
    const auto unused = engine_->assets().texture("unused.png");
    const auto picture = engine_->assets().texture("red.png");
    ASSERT_FALSE(picture->image().rgba.empty()) << "decoded, not yet drawn";

    for (int frame = 0; frame < 2; ++frame) {
        graphtest::drawFrame(*renderer.get(), *scene, {0.25f, 0.25f});
        engine::Image shot;
        ASSERT_TRUE(renderer->readPixels(shot));
        const uint8_t* p = &shot.rgba[(static_cast<size_t>(150) * shot.width + 40) * 4];
        EXPECT_EQ(p[0], 255) << "the red picture draws in frame " << frame;
        EXPECT_EQ(p[1], 0) << "frame " << frame;
        EXPECT_TRUE(picture->image().rgba.empty()) << "the renderer's copy is enough";
        EXPECT_EQ(picture->width(), 40) << "the size stays";
    }
    EXPECT_FALSE(unused->image().rgba.empty()) << "never drawn: pixels kept";
    EXPECT_EQ(engine_->assets().nameOf(picture.get()), "red.png");
    EXPECT_EQ(engine_->assets().nameOf(nullptr), "");
}

TEST_F(GraphTest, LabelTexturesKeepTheirPixelsAfterDrawing) {
    ASSERT_TRUE(installFont("COOPBL.TTF"));
    graphtest::SoftwareTarget renderer(256, 192);
    ASSERT_NE(renderer.get(), nullptr) << SDL_GetError();

    // A recording renderer stands in front of the real one and sees each label's texture.
    struct Seen final : engine::Renderer {
        engine::Renderer* inner = nullptr;
        std::vector<engine::Texture*> textures;
        engine::Size outputSize() const override { return inner->outputSize(); }
        void* createTextureHandle(const engine::Image& i) override {
            return inner->createTextureHandle(i);
        }
        void destroyTextureHandle(void* h) override { inner->destroyTextureHandle(h); }
        void beginFrame(engine::Color4 c) override { inner->beginFrame(c); }
        void setClip(std::optional<engine::Rect> r) override { inner->setClip(r); }
        void drawTriangles(engine::Texture* t, const engine::Vertex* v, int n,
                           engine::Blend b) override {
            textures.push_back(t);
            inner->drawTriangles(t, v, n, b);
        }
        void endFrame() override { inner->endFrame(); }
        bool readPixels(engine::Image& out) override { return inner->readPixels(out); }
    } seen;
    seen.inner = renderer.get();

    auto scene = engine::Scene::create();
    scene->addChild(engine::Label::createWithTTF("17", "COOPBL.TTF", 60))->setPosition(500, 400);
    graphtest::drawFrame(seen, *scene, {0.25f, 0.25f});
    ASSERT_EQ(seen.textures.size(), 1u);
    EXPECT_FALSE(seen.textures[0]->image().rgba.empty());
}

TEST_F(GraphTest, WholePngsAreDecodedOnFirstUseAndBrokenOnesAreReportedAtOnce) {
    writePicture("whole.png", 30, 20, {0, 255, 0, 255});
    const auto whole = engine_->assets().texture("whole.png");
    ASSERT_NE(whole, nullptr);
    EXPECT_TRUE(whole->decodePending()) << "asked for, never drawn: not decoded yet";
    EXPECT_EQ(whole->width(), 30) << "the size comes from the header";
    EXPECT_EQ(whole->height(), 20);
    EXPECT_EQ(whole->bytes(), 30u * 20u * 4u);
    const engine::Image& img = whole->image();
    EXPECT_FALSE(whole->decodePending());
    ASSERT_EQ(img.width, 30);
    ASSERT_EQ(img.rgba.size(), 30u * 20u * 4u);
    EXPECT_EQ(img.rgba[1], 255) << "the pixels are the file's";
    EXPECT_EQ(img.rgba[0], 0);

    // Broken copies of a whole file: cut short, and one byte of its image data changed.
    std::ifstream in(root_ / "whole.png", std::ios::binary);
    std::ostringstream read;
    read << in.rdbuf();
    const std::string bytes = read.str();
    ASSERT_GT(bytes.size(), 60u);
    std::ofstream(root_ / "short.png", std::ios::binary) << bytes.substr(0, bytes.size() - 20);
    std::string flipped = bytes;
    const size_t data = flipped.find("IDAT");
    ASSERT_NE(data, std::string::npos);
    flipped[data + 6] = static_cast<char>(flipped[data + 6] ^ 0x5A);
    std::ofstream(root_ / "flipped.png", std::ios::binary) << flipped;
    for (const char* name : {"short.png", "flipped.png"}) {
        EXPECT_EQ(engine_->assets().texture(name), nullptr) << name;
        EXPECT_EQ(logLinesWith(name), 1) << name << ": one line, when it is asked for";
        EXPECT_EQ(engine_->assets().texture(name), nullptr) << name;
        EXPECT_EQ(logLinesWith(name), 1) << name << ": still one line";
    }
    EXPECT_EQ(logLinesWith("whole.png"), 0);
}

TEST_F(GraphTest, APictureDecodedAheadIsDecodedOnAThreadOfItsOwnAndOnlyOnce) {
    std::atomic<int> runs{0};
    std::thread::id decodedOn;
    engine::Texture ahead(2, 2, [&]() -> std::optional<engine::Image> {
        ++runs;
        decodedOn = std::this_thread::get_id();
        return engine::Image{2, 2, engine::PixelBytes(16, 7)};
    });
    ahead.decodeAhead();
    EXPECT_TRUE(ahead.decodePending()) << "until its pixels are taken";
    ahead.decodeAhead();  // a second call changes nothing
    EXPECT_EQ(ahead.image().rgba.front(), 7);
    EXPECT_FALSE(ahead.decodePending());
    EXPECT_EQ(runs.load(), 1);
    EXPECT_NE(decodedOn, std::this_thread::get_id());

    // Dropped while it is being decoded: waits for the decode, keeps nothing.
    engine::Texture dropped(2, 2, [&]() -> std::optional<engine::Image> {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return engine::Image{2, 2, engine::PixelBytes(16, 9)};
    });
    dropped.decodeAhead();
    dropped.dropPixels();
    EXPECT_FALSE(dropped.decodePending());
    EXPECT_TRUE(dropped.image().rgba.empty());

    // Through the assets: the same cached texture as asking for it, with the file's pixels.
    writePicture("ahead.png", 30, 20, {0, 255, 0, 255});
    const auto fetched = engine_->assets().prefetch("ahead.png");
    ASSERT_NE(fetched, nullptr);
    EXPECT_EQ(engine_->assets().texture("ahead.png"), fetched);
    const engine::Image& img = fetched->image();
    ASSERT_EQ(img.rgba.size(), 30u * 20u * 4u);
    EXPECT_EQ(img.rgba[1], 255);
    EXPECT_EQ(engine_->assets().prefetch("missing.png"), nullptr);
    EXPECT_EQ(logLinesWith("missing.png"), 1);
}

TEST_F(GraphTest, AHalvingDecodersCopyIsTakenWhenItsSizeIsRightAndMadeFromThePixelsOtherwise) {
    // 4 x 3 pixels of 40: the copy made from them is 2 x 2 of 40; the decoder's own copy is
    // told apart by its bytes (90).
    struct Case {
        const char* what;
        int halfWidth, halfHeight;  // of the decoder's copy; 0: it makes none
        bool ahead;
        uint8_t expected;
    };
    const Case cases[] = {
        {"the decoder's copy, at first use", 2, 2, false, 90},
        {"the decoder's copy, decoded ahead", 2, 2, true, 90},
        {"a copy of the wrong size is made again", 2, 1, true, 40},
        {"no copy from the decoder", 0, 0, false, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool asked = false;
        engine::Texture t(
            4, 3,
            engine::Texture::HalvingDecoder(
                [&](engine::Image* half) -> std::optional<engine::Image> {
                    asked = half != nullptr;
                    if (half && c.halfWidth > 0) {
                        const size_t n = size_t{4} * c.halfWidth * c.halfHeight;
                        *half = {c.halfWidth, c.halfHeight, engine::PixelBytes(n, 90)};
                    }
                    return engine::Image{4, 3, engine::PixelBytes(48, 40)};
                }));
        t.keepHalfSize();
        if (c.ahead) t.decodeAhead();
        EXPECT_EQ(t.halfSize(), nullptr) << "none before the decode";
        ASSERT_EQ(t.image().rgba.size(), 48u);
        EXPECT_TRUE(asked) << "the copy is asked for once one is kept";
        ASSERT_NE(t.halfSize(), nullptr);
        EXPECT_EQ(t.halfSize()->width(), 2);
        EXPECT_EQ(t.halfSize()->height(), 2);
        const engine::Image& half = t.halfSize()->image();
        ASSERT_EQ(half.rgba.size(), 16u);
        EXPECT_EQ(half.rgba.front(), c.expected);
    }

    // Without keepHalfSize the decoder is not asked for a copy, and none is kept.
    bool asked = true;
    engine::Texture plain(
        4, 3, engine::Texture::HalvingDecoder([&](engine::Image* half) {
            asked = half != nullptr;
            return std::optional<engine::Image>(engine::Image{4, 3, engine::PixelBytes(48, 40)});
        }));
    plain.decodeAhead();
    EXPECT_EQ(plain.image().rgba.size(), 48u);
    EXPECT_FALSE(asked);
    EXPECT_EQ(plain.halfSize(), nullptr);
}

}  // namespace
