// desktop_platform.h: the platform on an SDL2 window: the window opens with the title the
// game gives, a GPU renderer with vsync (software when there is none), the frame size is the
// renderer's output in pixels, URLs open in the system's browser, today is the local date.
// Depends on: engine/platform.h, engine/render.h; SDL2 in the .cpp only.
#pragma once

#include <memory>
#include <string>

#include "engine/platform.h"
#include "engine/render.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {
class Log;
}

namespace desktop {

class DesktopPlatform : public engine::Platform {
  public:
    /// windowPixels: the window's size when it opens. log: where failures go (outlives this).
    DesktopPlatform(engine::Size windowPixels, engine::Log& log);
    ~DesktopPlatform() override;
    DesktopPlatform(const DesktopPlatform&) = delete;
    DesktopPlatform& operator=(const DesktopPlatform&) = delete;

    bool createWindow(const std::string& title) override;
    bool hasWindow() const override { return window_ != nullptr; }
    /// The renderer's output in pixels (the requested size before the window opens).
    engine::Size frameSize() const override;
    engine::Renderer* renderer() override { return renderer_.get(); }
    void openURL(const std::string& url) override;
    void setFrameInterval(double seconds) override;
    engine::LocalDate today() const override;

    /// Seconds per frame the game asked for (the frame-rate cap); 1/60 before.
    double frameInterval() const { return interval_; }
    SDL_Window* window() const { return window_; }
    /// Window points (SDL mouse coordinates) to renderer pixels, for high-density screens.
    engine::Vec2 pointsToPixels(float x, float y) const;
    /// Whether drawing goes through the GPU (false: SDL's software renderer).
    bool accelerated() const { return accelerated_; }

  private:
    engine::Size requested_;
    engine::Log& log_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<engine::Renderer> renderer_;
    double interval_ = 1.0 / 60.0;
    bool accelerated_ = false;
};

}  // namespace desktop
