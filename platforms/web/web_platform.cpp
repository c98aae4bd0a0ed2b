// web_platform.cpp: the canvas window, its WebGL renderer and the platform services.
#include "platforms/web/web_platform.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>

#include "engine/log.h"

namespace web {

namespace {

// Puts the game's SDL window on the page's canvas, attaches an accelerated renderer to it and
// converts between CSS pixels and frame pixels. createWindow starts from the CSS size; from then
// on frameSize prefers what the renderer reports and works from the CSS size only when there is no
// usable answer. cssToPixels scales by the ratio of those two sizes, so it follows whichever
// source frameSize used.
constexpr const char* kCanvas = "#canvas";

// clang-format off
EM_JS(void, web_open_url, (const char* url), {
    window.open(UTF8ToString(url), "_blank", "noopener");
});
// clang-format on

}  // namespace

engine::Size canvasCssSize() {
    double w = 0, h = 0;
    // A failed query or a side under one CSS pixel gives 1024 by 768, so cssToPixels never divides
    // by zero.
    if (emscripten_get_element_css_size(kCanvas, &w, &h) != EMSCRIPTEN_RESULT_SUCCESS || w < 1 ||
        h < 1)
        return {1024, 768};
    return {static_cast<float>(w), static_cast<float>(h)};
}

WebPlatform::WebPlatform(engine::Log& log) : SdlPlatform(log) {}

bool WebPlatform::createWindow(const std::string& title) {
    // A repeated call succeeds with the window already there; its title is ignored.
    if (window_) return true;
    const engine::Size css = canvasCssSize();
    // Resizable with a CSS size: SDL follows the page's size and the device pixel ratio.
    window_ = SDL_CreateWindow(title.c_str(), 0, 0, static_cast<int>(std::lround(css.width)),
                               static_cast<int>(std::lround(css.height)),
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        log_.error("web: cannot use the canvas: %s", SDL_GetError());
        return false;
    }
    const char* rendererName = attachRenderer(SDL_RENDERER_ACCELERATED, "web", "WebGL");
    if (!rendererName) return false;
    emscripten_set_window_title(title.c_str());
    log_.debug("web: canvas \"%s\", renderer %s", title.c_str(), rendererName);
    return true;
}

engine::Size WebPlatform::frameSize() const {
    int w = 0, h = 0;
    if (sdlRenderer_ && SDL_GetRendererOutputSize(sdlRenderer_, &w, &h) == 0 && w > 0 && h > 0)
        return {static_cast<float>(w), static_cast<float>(h)};
    const engine::Size css = canvasCssSize();
    const double ratio = emscripten_get_device_pixel_ratio();
    // Rounded down to whole pixels: 411 CSS pixels at a ratio of 2.625 are 1078.875, which gives
    // 1078.
    return {static_cast<float>(std::floor(css.width * ratio)),
            static_cast<float>(std::floor(css.height * ratio))};
}

engine::Vec2 WebPlatform::cssToPixels(double x, double y) const {
    const engine::Size css = canvasCssSize();
    const engine::Size px = frameSize();
    // With a canvas 400 CSS pixels wide and a frame of 800, x = 100 becomes 200.
    return {static_cast<float>(x * px.width / css.width),
            static_cast<float>(y * px.height / css.height)};
}

void WebPlatform::openURL(const std::string& url) {
    web_open_url(url.c_str());
}

}  // namespace web
