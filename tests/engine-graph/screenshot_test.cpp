// screenshot_test.cpp: a small scene drawn through the SDL renderer on a software surface,
// with known pixels read back: an opaque sprite, a half-transparent one blended over it,
// one clipped by a scroll view, a scaled layer; the frame is also written as a PNG.
#include <SDL.h>

#include <cstdlib>

#include "engine/label.h"
#include "engine/layer.h"
#include "engine/progress.h"
#include "engine/scroll.h"
#include "engine/sprite.h"
#include "graph_fixture.h"

namespace {

using graphtest::GraphTest;

struct Pixel {
    int r, g, b;
};

Pixel at(const engine::Image& img, int x, int y) {
    const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
    return {p[0], p[1], p[2]};
}

void expectPixel(const engine::Image& img, int x, int y, Pixel want, const char* what,
                 int tolerance = 3) {
    const Pixel got = at(img, x, y);
    EXPECT_NEAR(got.r, want.r, tolerance) << what << " at " << x << "," << y;
    EXPECT_NEAR(got.g, want.g, tolerance) << what << " at " << x << "," << y;
    EXPECT_NEAR(got.b, want.b, tolerance) << what << " at " << x << "," << y;
}

TEST_F(GraphTest, SoftwareRenderedSceneHasTheExpectedPixels) {
    // A 256 x 192 window: a quarter of the design size each way (0.25 px per unit).
    graphtest::SoftwareTarget renderer(256, 192, true);  // falls back to straight alpha
    ASSERT_NE(renderer.get(), nullptr) << SDL_GetError();
    ASSERT_EQ(renderer->outputSize(), (engine::Size{256, 192}));

    writePicture("red.png", 40, 40, {255, 0, 0, 255});
    writePicture("white50.png", 40, 40, {255, 255, 255, 255});
    writePicture("green.png", 200, 200, {0, 255, 0, 255});

    auto scene = engine::Scene::create();
    // Red square, design (100..260, 100..260) -> pixels x 25..65, y 192-65 .. 192-25.
    auto* red = scene->addChild(engine::Sprite::create("red.png"));
    red->setPosition(180, 180);
    red->setScale(4);
    // White at half opacity over the right half of the red square.
    auto* white = scene->addChild(engine::Sprite::create("white50.png"));
    white->setPosition(260, 180);
    white->setScale(4);
    white->setOpacity(128);
    // A green square of 800 units clipped by a view 400 x 200 at (600, 400).
    auto view = engine::ScrollView::create();
    view->setViewSize({400, 200});
    view->setInnerContainerSize({400, 200});
    view->setPosition(600, 400);
    auto* green = view->addChild(engine::Sprite::create("green.png"));
    green->setScale(4);
    green->setPosition(200, 100);
    scene->addChild(std::move(view));

    EXPECT_EQ(graphtest::drawFrame(*renderer.get(), *scene, {0.25f, 0.25f}), 3)
        << "red, white, green: three textures";
    engine::Image shot;
    ASSERT_TRUE(renderer->readPixels(shot));
    ASSERT_EQ(shot.width, 256);
    const char* out = std::getenv("FROSTLARK_SHOT");
    engine::writePng(out ? out : (root_ / "shot.png").string(), shot);

    expectPixel(shot, 30, 150, {255, 0, 0}, "opaque red");
    expectPixel(shot, 60, 150, {255, 128, 128}, "white at 50 % over red", 4);
    expectPixel(shot, 75, 150, {128, 128, 128}, "white at 50 % over black", 4);
    expectPixel(shot, 10, 10, {0, 0, 0}, "background");
    // Green clipped to pixels x 150..250, y 192-150 .. 192-100 = 42..92.
    expectPixel(shot, 160, 60, {0, 255, 0}, "green inside the view");
    expectPixel(shot, 145, 60, {0, 0, 0}, "green clipped left of the view");
    expectPixel(shot, 160, 38, {0, 0, 0}, "green clipped above the view");
    expectPixel(shot, 160, 96, {0, 0, 0}, "green clipped below the view");
}

TEST_F(GraphTest, SoftwareRenderedLabelsAndProgressLookRight) {
    ASSERT_TRUE(installFont("COOPBL.TTF"));
    // 512 x 384 window: half a pixel per design unit; labels rasterise at that scale.
    graphtest::SoftwareTarget renderer(512, 384);
    ASSERT_NE(renderer.get(), nullptr) << SDL_GetError();
    writePicture("bar.png", 400, 40, {255, 200, 0, 255});
    writePicture("ring.png", 200, 200, {0, 160, 255, 255});

    auto scene = engine::Scene::create();
    auto* title = scene->addChild(
        engine::Label::createWithTTF("SELECT LEVEL \xE2\x80\x99", "COOPBL.TTF", 80));
    title->setPosition(512, 650);
    title->setTextColor({255, 255, 255, 255});
    title->enableOutline({0, 0, 255, 255}, 6);
    title->enableShadow({0, 0, 0, 255}, {6, -6});
    auto* body = scene->addChild(engine::Label::createWithTTF(
        "A wrapped paragraph of text, centred\nin a fixed box", "COOPBL.TTF", 36, {600, 200},
        engine::HAlign::Center, engine::VAlign::Center));
    body->setPosition(512, 420);
    body->setTextColor({255, 80, 80, 255});
    auto* bar = scene->addChild(
        engine::ProgressSprite::create("bar.png", engine::ProgressSprite::Kind::Bar));
    bar->setMidpoint({0, 0.5f});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(25);
    bar->setPosition(300, 200);
    auto* ring = scene->addChild(
        engine::ProgressSprite::create("ring.png", engine::ProgressSprite::Kind::Radial));
    ring->setPercentage(62.5f);
    ring->setPosition(800, 200);

    graphtest::drawFrame(*renderer.get(), *scene, {0.5f, 0.5f}, {40, 40, 60, 255});
    engine::Image shot;
    ASSERT_TRUE(renderer->readPixels(shot));
    const char* out = std::getenv("FROSTLARK_LABEL_SHOT");
    engine::writePng(out ? out : (root_ / "labels.png").string(), shot);

    // The title's box holds white fill, blue outline and black shadow pixels.
    const engine::Rect box = title->boundingBox();
    int white = 0, blue = 0, black = 0;
    for (int y = static_cast<int>((768 - box.maxY()) / 2); y < (768 - box.minY()) / 2; ++y)
        for (int x = static_cast<int>(box.minX() / 2); x < box.maxX() / 2 + 4; ++x) {
            const Pixel p = at(shot, x, y);
            if (p.r > 240 && p.g > 240 && p.b > 240) ++white;
            if (p.r < 30 && p.g < 30 && p.b > 220) ++blue;
            if (p.r < 15 && p.g < 15 && p.b < 15) ++black;
        }
    EXPECT_GT(white, 100);
    EXPECT_GT(blue, 100);
    EXPECT_GT(black, 20);
    // The bar shows its left quarter: 100 of 400 units from x 100 (pixels 50..100).
    expectPixel(shot, 60, 284, {255, 200, 0}, "bar, filled part");
    expectPixel(shot, 110, 284, {40, 40, 60}, "bar, empty part");
    // The radial sweep (62.5 %) covers the right half and the lower-left eighth, not the
    // upper-left quarter. Centre at pixels (400, 284), radius 50.
    expectPixel(shot, 430, 260, {0, 160, 255}, "ring, upper right");
    expectPixel(shot, 430, 310, {0, 160, 255}, "ring, lower right");
    expectPixel(shot, 380, 320, {0, 160, 255}, "ring, bottom left of the centre");
    expectPixel(shot, 370, 260, {40, 40, 60}, "ring, upper left is not swept");
}

TEST_F(GraphTest, APictureWiderThanTheWindowKeepsItsPixelsInPlace) {
    // A 1400 x 800 picture whose red grows from left to right and green from top to bottom,
    // one pixel per design unit on a 1024 x 768 window, reaching past the left, right and
    // bottom edges (as a screen background does): every window pixel must show the
    // picture's pixel at its own place, on both sides of the quad's diagonal.
    constexpr int kW = 1400, kH = 800;
    constexpr float kLeft = -188, kBottom = -16;
    engine::Image img;
    img.width = kW;
    img.height = kH;
    img.rgba.reserve(static_cast<size_t>(kW) * kH * 4);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            img.rgba.insert(img.rgba.end(), {static_cast<uint8_t>(x * 255 / (kW - 1)),
                                             static_cast<uint8_t>(y * 255 / (kH - 1)), 0, 255});
    ASSERT_TRUE(engine::writePng(root_ / "gradient.png", img));

    graphtest::SoftwareTarget renderer(1024, 768);
    ASSERT_NE(renderer.get(), nullptr) << SDL_GetError();

    auto scene = engine::Scene::create();
    auto* picture = scene->addChild(engine::Sprite::create("gradient.png"));
    picture->setAnchorPoint({0, 0});
    picture->setPosition(kLeft, kBottom);

    graphtest::drawFrame(*renderer.get(), *scene, {1, 1}, {0, 0, 255, 255});
    engine::Image shot;
    ASSERT_TRUE(renderer->readPixels(shot));

    // Window pixel (px, py) is design (px, 768 - py), which is the picture's pixel
    // (px - left, top - (768 - py)) from its top-left corner, the top at bottom + 800.
    int wrong = 0;
    for (int py = 4; py < 768; py += 16) {
        for (int px = 4; px < 1024; px += 16) {
            const float tx = px - kLeft, ty = (kBottom + kH) - (768 - py);
            const Pixel want{static_cast<int>(tx * 255 / (kW - 1)),
                             static_cast<int>(ty * 255 / (kH - 1)), 0};
            const Pixel got = at(shot, px, py);
            if (std::abs(got.r - want.r) > 3 || std::abs(got.g - want.g) > 3 || got.b > 3) {
                if (++wrong <= 5)
                    ADD_FAILURE() << "at " << px << "," << py << " got " << got.r << "," << got.g
                                  << "," << got.b << " want " << want.r << "," << want.g << ",0";
            }
        }
    }
    EXPECT_EQ(wrong, 0) << "window pixels showing another part of the picture";
}

}  // namespace
