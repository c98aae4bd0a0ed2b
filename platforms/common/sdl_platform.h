// sdl_platform.h: what the desktop and the web platform share: an SDL window with an SDL
// renderer (the accelerated one the platform asks for, else SDL's software renderer) drawn
// through the engine's SDL renderer, the frame interval the game asked for (kept; pacing is
// the platform loop's), and today as the local date. Each platform opens its own window and
// says what its frame size is.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/platform.h"
#include "engine/renderer.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {
class Log;
}

namespace platform_common {

class SdlPlatform : public engine::Platform {
  public:
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    bool hasWindow() const override { return window_ != nullptr; }
    engine::Renderer* renderer() override { return renderer_.get(); }
    void setFrameInterval(double seconds) override;
    engine::LocalDate today() const override;

    /// Seconds per frame the game asked for; 1/60 before.
    double frameInterval() const { return interval_; }
    /// Whether drawing goes through the GPU (false: SDL's software renderer).
    bool accelerated() const { return accelerated_; }

  protected:
    /// log: where failures go (outlives this).
    explicit SdlPlatform(engine::Log& log) : log_(log) {}
    /// With window_ open: an SDL renderer with acceleratedFlags, else a software one, and the
    /// engine's renderer on it. Logs under tag ("desktop: no GPU renderer ..." with gpuName
    /// "GPU"). The renderer's name; null when there is none (the window is closed then).
    const char* attachRenderer(uint32_t acceleratedFlags, const char* tag, const char* gpuName);

    engine::Log& log_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;

  private:
    std::unique_ptr<engine::Renderer> renderer_;
    double interval_ = 1.0 / 60.0;
    bool accelerated_ = false;
};

}  // namespace platform_common
