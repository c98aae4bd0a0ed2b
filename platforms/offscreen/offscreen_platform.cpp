// offscreen_platform.cpp: the virtual window and its software renderer.
#include "platforms/offscreen/offscreen_platform.h"

#include <SDL.h>  // surfaces and the software renderer

#include <cmath>    // lround of the frame size
#include <cstring>  // memcpy of surface rows

#include "engine/sdl_renderer.h"  // createSdlRenderer

namespace offscreen {

// Acts as a window using plain fields: creating it sets a flag and a title, opened URLs go into a
// list, and the frame interval is just stored. Drawing objects are made later by ensureRenderer as
// a chain: a surface, an SDL renderer that draws into it, and the engine's renderer on top.
// readFrame gives a picture only once that chain exists, and the destructor takes it apart from
// the top down.
OffscreenPlatform::OffscreenPlatform(engine::Size framePixels, engine::LocalDate today)
    : frame_(framePixels), today_(today) {}

OffscreenPlatform::~OffscreenPlatform() {
    renderer_.reset();  // before the SDL renderer it draws with
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool OffscreenPlatform::createWindow(const std::string& title) {
    // The first title stays; a repeated call changes nothing and still reports success.
    if (!window_) {
        window_ = true;
        title_ = title;
    }
    return true;
}

void OffscreenPlatform::openURL(const std::string& url) {
    urls_.push_back(url);
    // The list is extended first, so an observer that reads openedUrls() already finds this URL
    // there.
    if (urlObserver_) urlObserver_(url);
}

void OffscreenPlatform::setFrameInterval(double seconds) {
    // Zero, negative, infinite and NaN values are ignored, and the interval set before stays in
    // force.
    if (seconds > 0 && std::isfinite(seconds)) interval_ = seconds;
}

bool OffscreenPlatform::ensureRenderer(std::string* error) {
    if (renderer_) return true;
    const int w = static_cast<int>(std::lround(frame_.width));
    const int h = static_cast<int>(std::lround(frame_.height));
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) {
        if (error) *error = std::string("cannot make a frame surface: ") + SDL_GetError();
        return false;
    }
    sdlRenderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdlRenderer_) {
        if (error) *error = std::string("cannot make the software renderer: ") + SDL_GetError();
        // Freed and nulled together, so a later call can start again and the destructor does not
        // free the surface twice.
        SDL_FreeSurface(surface_);
        surface_ = nullptr;
        return false;
    }
    renderer_ = engine::createSdlRenderer(sdlRenderer_, /*premultiplied=*/false);
    return renderer_ != nullptr;
}

std::optional<engine::Image> OffscreenPlatform::readFrame() {
    if (!renderer_) return std::nullopt;
    engine::Image image;
    if (renderer_->readPixels(image)) return image;
    // Fall back to the surface itself (the software renderer draws straight into it).
    if (SDL_LockSurface(surface_) != 0) return std::nullopt;
    image.width = surface_->w;
    image.height = surface_->h;
    image.rgba.resize(static_cast<size_t>(image.width) * image.height * 4);
    // Copied row by row because the surface's pitch may exceed width * 4, while the image is
    // tightly packed. At width 3, row 2 starts at byte 24 of the image but at 2 * pitch in the
    // surface.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(image.rgba.data() + static_cast<size_t>(y) * image.width * 4,
                    static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch,
                    static_cast<size_t>(image.width) * 4);
    SDL_UnlockSurface(surface_);
    return image;
}

}  // namespace offscreen
