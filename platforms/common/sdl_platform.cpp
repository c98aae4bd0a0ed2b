// sdl_platform.cpp: the SDL renderer behind a platform's window, the frame interval and the
// local date.
#include "platforms/common/sdl_platform.h"

#include <SDL.h>

#include <cmath>
#include <ctime>

#include "engine/log.h"
#include "engine/sdl_renderer.h"

namespace platform_common {

// Members are destroyed only after this body, so renderer_ has to be reset by hand; the window
// goes last because the SDL renderer draws into it.
SdlPlatform::~SdlPlatform() {
    renderer_.reset();  // before the SDL renderer it draws with
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (window_) SDL_DestroyWindow(window_);
}

const char* SdlPlatform::attachRenderer(uint32_t acceleratedFlags, const char* tag,
                                        const char* gpuName) {
    sdlRenderer_ = SDL_CreateRenderer(window_, -1, acceleratedFlags);
    if (!sdlRenderer_) {
        log_.debug("%s: no %s renderer (%s); drawing in software", tag, gpuName, SDL_GetError());
        sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!sdlRenderer_) {
        log_.error("%s: cannot make a renderer: %s", tag, SDL_GetError());
        // Clearing window_ makes hasWindow() false and keeps the destructor from destroying the
        // window twice.
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdlRenderer_, &info);
    // Read from the renderer SDL actually made, not from which call succeeded; it also picks the
    // premultiplied mode below.
    accelerated_ = (info.flags & SDL_RENDERER_SOFTWARE) == 0;
    renderer_ = engine::createSdlRenderer(sdlRenderer_, /*premultiplied=*/accelerated_);
    return info.name;
}

void SdlPlatform::setFrameInterval(double seconds) {
    // Zero, negative, infinite or NaN values leave the previous interval in place.
    if (seconds > 0 && std::isfinite(seconds)) interval_ = seconds;
}

engine::LocalDate SdlPlatform::today() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Months count from 0 and years from 1900: 5 March 2024 gives {5, 2, 124}.
    return {local.tm_mday, local.tm_mon, local.tm_year};
}

}  // namespace platform_common
