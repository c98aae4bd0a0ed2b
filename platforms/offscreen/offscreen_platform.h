// offscreen_platform.h: a platform without a screen: a virtual window of a fixed frame size,
// a software renderer made only when a picture of the frame is asked for, a settable date
// and a recorded URL opener. The automation runner drives the game through it.
#pragma once

#include <functional>  // the URL observer
#include <memory>      // the engine renderer
#include <optional>    // a frame read back
#include <string>      // title, URLs
#include <vector>      // opened URLs

#include "engine/platform.h"  // Platform, LocalDate
#include "engine/render.h"    // Renderer, Image

struct SDL_Surface;
struct SDL_Renderer;

namespace offscreen {

class OffscreenPlatform : public engine::Platform {
  public:
    /// A virtual window of framePixels (width x height in pixels) and today's date.
    OffscreenPlatform(engine::Size framePixels, engine::LocalDate today);
    ~OffscreenPlatform() override;
    OffscreenPlatform(const OffscreenPlatform&) = delete;
    OffscreenPlatform& operator=(const OffscreenPlatform&) = delete;

    bool createWindow(const std::string& title) override;
    bool hasWindow() const override { return window_; }
    engine::Size frameSize() const override { return frame_; }
    /// Null until ensureRenderer() made the software renderer.
    engine::Renderer* renderer() override { return renderer_.get(); }
    void openURL(const std::string& url) override;
    void setFrameInterval(double seconds) override;
    engine::LocalDate today() const override { return today_; }

    /// Seconds per frame of the virtual clock: what the game asked for, 1/60 before.
    double frameInterval() const { return interval_; }
    const std::string& windowTitle() const { return title_; }
    const std::vector<std::string>& openedUrls() const { return urls_; }
    void setToday(engine::LocalDate d) { today_ = d; }
    /// Called with every URL the game opens (the runner's host records them).
    void setUrlObserver(std::function<void(const std::string&)> fn) {
        urlObserver_ = std::move(fn);
    }

    /// Makes the software renderer on an RGBA surface of the frame size (once). False, with
    /// error set, when SDL cannot make it.
    bool ensureRenderer(std::string* error);
    /// The pixels of the last frame drawn (RGBA, rows top to bottom); empty before any.
    std::optional<engine::Image> readFrame();

  private:
    engine::Size frame_;
    engine::LocalDate today_;
    bool window_ = false;
    std::string title_;
    double interval_ = 1.0 / 60.0;
    std::vector<std::string> urls_;
    std::function<void(const std::string&)> urlObserver_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<engine::Renderer> renderer_;
};

}  // namespace offscreen
