// atlas_scene.h: a scene for the atlas tests: small pictures side by side (in a page they
// are neighbours), scaled up so their borders are filtered, one turned, one faded, over a
// picture too big for a page, and a label whose text a test changes.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/label.h"
#include "engine/layer.h"
#include "engine/sprite.h"
#include "graph_fixture.h"

namespace graphtest {

// A picture with a different colour in each quarter, so a wrong texture rectangle shows.
inline void writeQuarters(const std::filesystem::path& file, int side, engine::Color4 a,
                          engine::Color4 b) {
    engine::Image img;
    img.width = img.height = side;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const engine::Color4 c = (x < side / 2) == (y < side / 2) ? a : b;
            img.rgba.insert(img.rgba.end(), {c.r, c.g, c.b, c.a});
        }
    ASSERT_TRUE(engine::writePng(file, img));
}

class AtlasScene : public GraphTest {
  protected:
    void SetUp() override {
        GraphTest::SetUp();
        writeQuarters(root_ / "q1.png", 16, {255, 0, 0, 255}, {0, 0, 255, 255});
        writeQuarters(root_ / "q2.png", 20, {0, 255, 0, 255}, {255, 255, 0, 128});
        writeQuarters(root_ / "q3.png", 12, {255, 255, 255, 255}, {0, 0, 0, 255});
        writePicture("big.png", 600, 300, {40, 80, 120, 255});
        ASSERT_TRUE(installFont("fonts/test.ttf"));
        scene_ = engine::Scene::create();
        scene_->addChild(engine::Sprite::create("big.png"))->setPosition(512, 384);
        const char* names[] = {"q1.png", "q2.png", "q3.png"};
        for (int i = 0; i < 9; ++i) {
            auto* s = scene_->addChild(engine::Sprite::create(names[i % 3]));
            s->setPosition(120.0f + 100.0f * static_cast<float>(i), 200.0f + 40.0f * (i % 2));
            s->setScale(1.5f + 0.5f * static_cast<float>(i % 3));
            if (i == 4) s->setRotation(30);
            if (i == 7) s->setOpacity(140);
        }
        clock_ = scene_->addChild(engine::Label::createWithTTF("0:00", "fonts/test.ttf", 28));
        clock_->setPosition(512, 600);
    }
    engine::Image frame(engine::Renderer& r) {
        drawFrame(r, *scene_, {1, 1});
        engine::Image shot;
        EXPECT_TRUE(r.readPixels(shot));
        return shot;
    }
    // The largest difference of one channel between two frames.
    static int largestDifference(const engine::Image& a, const engine::Image& b) {
        EXPECT_EQ(a.rgba.size(), b.rgba.size());
        int most = 0;
        for (size_t i = 0; i < std::min(a.rgba.size(), b.rgba.size()); ++i)
            most = std::max(most, std::abs(int(a.rgba[i]) - int(b.rgba[i])));
        return most;
    }

    std::unique_ptr<engine::Scene> scene_;
    engine::Label* clock_ = nullptr;
};

}  // namespace graphtest
