// gpu_atlas_test.cpp: the renderer on SDL's OpenGL renderer (Mesa through EGL, no display
// needed): atlas pages give the same picture as a texture each, in fewer draws.
#include <SDL.h>

#include <string>
#include <vector>

#include "atlas_scene.h"
#include "engine/sdl_renderer.h"

// Mesa's driver leaves allocations behind when it is unloaded: in the sanitizer build this
// program checks memory errors but not leaks.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

namespace {

using graphtest::AtlasScene;

// SDL's OpenGL renderer without a display (EGL on the offscreen video driver).
class GlTarget {
  public:
    GlTarget() {
        window_ = SDL_CreateWindow("atlas", 0, 0, 1024, 768, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window_) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        SDL_RendererInfo info{};
        if (sdl_ && SDL_GetRendererInfo(sdl_, &info) == 0) name_ = info.name;
    }
    ~GlTarget() {
        if (sdl_) SDL_DestroyRenderer(sdl_);
        if (window_) SDL_DestroyWindow(window_);
    }
    SDL_Renderer* get() const { return sdl_; }
    const std::string& name() const { return name_; }

  private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::string name_;
};

TEST_F(AtlasScene, OnAGpuRendererPagesMakeFewerDrawsOfTheSamePicture) {
    GlTarget gl;
    ASSERT_NE(gl.get(), nullptr) << "no OpenGL renderer: " << SDL_GetError();
    ASSERT_FALSE(gl.name() == "software") << "SDL fell back to its software renderer";
    std::vector<engine::Image> shots;
    std::vector<engine::RenderStats> stats;
    for (engine::AtlasUse use : {engine::AtlasUse::Never, engine::AtlasUse::GpuOnly}) {
        auto r = engine::createSdlRenderer(gl.get(), true, use);
        ASSERT_NE(r, nullptr);
        engine::Image last;
        for (int n = 0; n < 3; ++n) last = frame(*r);
        shots.push_back(last);
        stats.push_back(r->stats());
        // The pictures' textures belong to this renderer: the next one makes its own.
        scene_ = nullptr;
        SetUp();
    }
    EXPECT_LE(largestDifference(shots[0], shots[1]), 2) << "filtering at the pictures' borders";
    EXPECT_EQ(stats[0].atlasPictures, 0);
    EXPECT_EQ(stats[1].atlasPictures, 4);
    // Without pages: the big picture, nine sprites on three alternating textures, the label.
    EXPECT_GE(stats[0].lastFrameDraws, 11);
    // With them: the big picture and one run over the page (the faded sprite is the same
    // blend, its fade in the vertex colours).
    EXPECT_EQ(stats[1].lastFrameDraws, 2);
}

}  // namespace
