// desktop_platform.cpp: the SDL window, its renderer and the platform services.
#include "platforms/desktop/desktop_platform.h"

#include <SDL.h>

#include <cmath>

#include "engine/log.h"
#include "engine/store.h"

namespace desktop {

// Opens the SDL window, keeps its title in step with the saving state, and scales window points to
// renderer pixels. The constructor only stores the requested size; createWindow does the SDL work,
// and until then the size and point queries answer with the requested size and the unscaled point.
// title_ and notice_ remember what the title bar shows, which lets the per-frame update leave SDL
// alone when nothing changed.
DesktopPlatform::DesktopPlatform(engine::Size windowPixels, engine::Log& log)
    : SdlPlatform(log), requested_(windowPixels) {}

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
    title_ = title;
    // A new window shows the bare title, so the remembered notice must be empty too; otherwise
    // showSavingState would take an unchanged notice as already shown.
    notice_.clear();
    const char* rendererName =
        attachRenderer(SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC, "desktop", "GPU");
    if (!rendererName) return false;
    log_.debug("desktop: window \"%s\", renderer %s", title.c_str(), rendererName);
    return true;
}

void DesktopPlatform::showSavingState(const engine::Store& store) {
    if (!window_) return;
    std::string notice = engine::savingNotice(store);
    if (notice == notice_) return;
    notice_ = std::move(notice);
    const std::string shown = notice_.empty() ? title_ : title_ + " (" + notice_ + ")";
    SDL_SetWindowTitle(window_, shown.c_str());
}

engine::Size DesktopPlatform::frameSize() const {
    if (!sdlRenderer_) return requested_;
    int w = 0, h = 0;
    // A failed query or an empty output falls back to the requested size, so callers do not get
    // the zeros.
    if (SDL_GetRendererOutputSize(sdlRenderer_, &w, &h) != 0 || w <= 0 || h <= 0) return requested_;
    return {static_cast<float>(w), static_cast<float>(h)};
}

// Scales each axis by output pixels over window points: with a 1024x768 window and a 2048x1536
// output, (100, 50) becomes (200, 100).
engine::Vec2 DesktopPlatform::pointsToPixels(float x, float y) const {
    if (!window_) return {x, y};
    int pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &pw, &ph);
    const engine::Size px = frameSize();
    // Guards the divisions below against a window with no width or height.
    if (pw <= 0 || ph <= 0) return {x, y};
    return {x * px.width / static_cast<float>(pw), y * px.height / static_cast<float>(ph)};
}

void DesktopPlatform::openURL(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        log_.error("desktop: cannot open %s: %s", url.c_str(), SDL_GetError());
}

// SDL applies these attributes when it creates an OpenGL window, so setting them later does not
// change one that is already open.
void requestRenderSurface() {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
}

}  // namespace desktop
