// desktop_platform.cpp: the SDL window, its renderer and the platform services.
// Depends on: desktop_platform.h, engine/sdl_renderer.h (createSdlRenderer), engine/log.h,
// SDL2 (window, renderer, SDL_OpenURL), <ctime> (local date).
#include "platforms/desktop/desktop_platform.h"

#include <SDL.h>

#include <cmath>
#include <ctime>

#include "engine/log.h"
#include "engine/sdl_renderer.h"

namespace desktop {

DesktopPlatform::DesktopPlatform(engine::Size windowPixels, engine::Log& log)
    : requested_(windowPixels), log_(log) {}

DesktopPlatform::~DesktopPlatform() {
    renderer_.reset();  // before the SDL renderer it draws with
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (window_) SDL_DestroyWindow(window_);
}

bool DesktopPlatform::createWindow(const std::string& title) {
    if (window_) return true;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(std::lround(requested_.width)),
                               static_cast<int>(std::lround(requested_.height)),
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        log_.error("desktop: cannot open the window: %s", SDL_GetError());
        return false;
    }
    sdlRenderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!sdlRenderer_) {
        log_.debug("desktop: no GPU renderer (%s); drawing in software", SDL_GetError());
        sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!sdlRenderer_) {
        log_.error("desktop: cannot make a renderer: %s", SDL_GetError());
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdlRenderer_, &info);
    accelerated_ = (info.flags & SDL_RENDERER_SOFTWARE) == 0;
    renderer_ = engine::createSdlRenderer(sdlRenderer_, /*premultiplied=*/accelerated_);
    log_.debug("desktop: window \"%s\", renderer %s", title.c_str(), info.name);
    return true;
}

engine::Size DesktopPlatform::frameSize() const {
    if (!sdlRenderer_) return requested_;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(sdlRenderer_, &w, &h) != 0 || w <= 0 || h <= 0) return requested_;
    return {static_cast<float>(w), static_cast<float>(h)};
}

engine::Vec2 DesktopPlatform::pointsToPixels(float x, float y) const {
    if (!window_) return {x, y};
    int pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &pw, &ph);
    const engine::Size px = frameSize();
    if (pw <= 0 || ph <= 0) return {x, y};
    return {x * px.width / static_cast<float>(pw), y * px.height / static_cast<float>(ph)};
}

void DesktopPlatform::openURL(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        log_.error("desktop: cannot open %s: %s", url.c_str(), SDL_GetError());
}

void DesktopPlatform::setFrameInterval(double seconds) {
    if (seconds > 0 && std::isfinite(seconds)) interval_ = seconds;
}

engine::LocalDate DesktopPlatform::today() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_mday, local.tm_mon, local.tm_year};
}

}  // namespace desktop
