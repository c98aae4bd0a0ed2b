// web_platform.h: the platform in a browser page: the SDL window is the page's canvas (which
// fills the page), drawn through WebGL; the frame size is the canvas's real size in pixels
// (its CSS size times the device pixel ratio), so the aspect classes follow the phone's
// shape; URLs open in a new browser tab; today is the browser's local date.
// Depends on: engine/platform.h, engine/render.h; SDL2 and emscripten in the .cpp only.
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

namespace web {

class WebPlatform : public engine::Platform {
  public:
    /// log: where failures go (outlives this).
    explicit WebPlatform(engine::Log& log);
    ~WebPlatform() override;
    WebPlatform(const WebPlatform&) = delete;
    WebPlatform& operator=(const WebPlatform&) = delete;

    bool createWindow(const std::string& title) override;
    bool hasWindow() const override { return window_ != nullptr; }
    /// The canvas's size in pixels (CSS size times the device pixel ratio).
    engine::Size frameSize() const override;
    engine::Renderer* renderer() override { return renderer_.get(); }
    void openURL(const std::string& url) override;
    /// The browser paces frames (one per animation frame); the interval is only kept.
    void setFrameInterval(double seconds) override;
    engine::LocalDate today() const override;

    double frameInterval() const { return interval_; }
    /// CSS pixels relative to the canvas (touch and mouse positions) to frame pixels.
    engine::Vec2 cssToPixels(double x, double y) const;

  private:
    engine::Log& log_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<engine::Renderer> renderer_;
    double interval_ = 1.0 / 60.0;
};

/// The canvas's CSS size (the page's size) in CSS pixels.
engine::Size canvasCssSize();

}  // namespace web
