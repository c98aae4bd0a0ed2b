// graph_fixture.h: what the scene-graph tests share: an engine on a null platform with a
// temporary assets root, PNG fixtures, a test font, and a fake renderer that records calls.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>  // getpid for a per-process temp folder

#include <cstdint>  // uintptr_t fake handles
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/render.h"
#include "engine/sdl_image_decode.h"
#include "engine/sdl_renderer.h"

namespace graphtest {

/// A renderer that draws nothing and remembers every call.
class RecordingRenderer : public engine::Renderer {
  public:
    struct Call {
        engine::Texture* texture;
        std::vector<engine::Vertex> vertices;
        engine::Blend blend;
        size_t clipsBefore = 0;  // clip changes received before this call
    };
    engine::Size outputSize() const override { return size; }
    void* createTextureHandle(const engine::Image&) override {
        return reinterpret_cast<void*>(static_cast<uintptr_t>(++created));
    }
    void destroyTextureHandle(void*) override { ++destroyed; }
    void beginFrame(engine::Color4) override { calls.clear(); }
    void setClip(std::optional<engine::Rect> r) override { clips.push_back(r); }
    void drawTriangles(engine::Texture* t, const engine::Vertex* v, int n,
                       engine::Blend b) override {
        calls.push_back({t, std::vector<engine::Vertex>(v, v + n), b, clips.size()});
    }
    void endFrame() override {}
    bool readPixels(engine::Image&) override { return false; }

    engine::Size size{1024, 768};
    std::vector<Call> calls;
    std::vector<std::optional<engine::Rect>> clips;
    int created = 0;
    int destroyed = 0;
};

/// One frame of root through r at scale window pixels per design unit (the window is the
/// renderer's output): cleared to clear, drawn, flushed and presented. Returns the draw calls
/// the draw context made.
inline int drawFrame(engine::Renderer& r, engine::Node& root, engine::Vec2 scale,
                     engine::Color4 clear = {0, 0, 0, 255}) {
    engine::DrawContext ctx(&r, scale, r.outputSize());
    r.beginFrame(clear);
    root.visit(ctx, engine::Affine::identity(), true);
    ctx.flush();
    r.endFrame();
    return ctx.drawCalls();
}

/// A window-less drawing target: an RGBA surface of w x h pixels, SDL's software renderer on
/// it and our renderer over that, torn down in that order's reverse. get() is null when SDL
/// could not make one (SDL_GetError says why).
class SoftwareTarget {
  public:
    SoftwareTarget(int w, int h, bool premultiplied = false,
                   engine::AtlasUse atlas = engine::AtlasUse::GpuOnly) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (surface_ != nullptr) sdl_ = SDL_CreateSoftwareRenderer(surface_);
        if (sdl_ != nullptr) renderer_ = engine::createSdlRenderer(sdl_, premultiplied, atlas);
    }
    ~SoftwareTarget() {
        renderer_.reset();
        if (sdl_ != nullptr) SDL_DestroyRenderer(sdl_);
        if (surface_ != nullptr) SDL_FreeSurface(surface_);
    }
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    engine::Renderer* get() const { return renderer_.get(); }
    engine::Renderer* operator->() const { return renderer_.get(); }

  private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<engine::Renderer> renderer_;
};

/// An engine with a fresh assets folder; log lines are kept, not printed.
class GraphTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() /
                ("frostlark-graph-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        restartEngine(1234);
    }
    /// Replaces the engine by a fresh one seeded seed (the old tree goes with the old one).
    void restartEngine(uint32_t seed) {
        engine_.reset();
        engine::EngineConfig config;
        config.assetsRoot = root_;
        config.seed = seed;
        engine_ = std::make_unique<engine::Engine>(platform_, config);
        engine_->log().setSink([](const std::string&) {});
        engine_->log().keepLines(1000);
    }
    void TearDown() override {
        engine_.reset();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    /// Writes a w x h picture of one colour under the assets root.
    void writePicture(const std::string& name, int w, int h, engine::Color4 c) {
        engine::Image img;
        img.width = w;
        img.height = h;
        for (int i = 0; i < w * h; ++i) img.rgba.insert(img.rgba.end(), {c.r, c.g, c.b, c.a});
        std::filesystem::create_directories((root_ / name).parent_path());
        ASSERT_TRUE(engine::writePng(root_ / name, img)) << name;
    }

    /// Copies a system TrueType font into the assets root as name; false when none exists.
    bool installFont(const std::string& name, bool bold = false) {
        const char* candidates[] = {
            bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                 : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
            "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"};
        for (const char* c : candidates) {
            std::error_code ec;
            if (!std::filesystem::exists(c, ec)) continue;
            std::filesystem::create_directories((root_ / name).parent_path());
            std::filesystem::copy_file(c, root_ / name,
                                       std::filesystem::copy_options::overwrite_existing, ec);
            return !ec;
        }
        return false;
    }

    /// Log lines that contain text.
    int logLinesWith(const std::string& text) const {
        int n = 0;
        for (const std::string& l : engine_->log().lines())
            if (l.find(text) != std::string::npos) ++n;
        return n;
    }

    engine::NullPlatform platform_;
    std::filesystem::path root_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace graphtest
