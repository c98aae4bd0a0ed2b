// desktop_platform.h: the platform on an SDL2 window: the window opens with the title the
// game gives, a GPU renderer with vsync (software when there is none), the frame size is the
// renderer's output in pixels, URLs open in the system's browser, today is the local date.
// While progress is not being saved, the title says so after the game's own words.
#pragma once

#include <string>

#include "platforms/common/sdl_platform.h"

namespace engine {
class Store;
}

namespace desktop {

/// frameInterval() is the frame-rate cap of the desktop loop.
class DesktopPlatform : public platform_common::SdlPlatform {
  public:
    /// windowPixels: the window's size when it opens. log: where failures go (outlives this).
    DesktopPlatform(engine::Size windowPixels, engine::Log& log);

    bool createWindow(const std::string& title) override;
    /// The renderer's output in pixels (the requested size before the window opens).
    engine::Size frameSize() const override;
    void openURL(const std::string& url) override;

    SDL_Window* window() const { return window_; }
    /// Shows the store's saving notice in the title ("Frostlark (progress is not being saved:
    /// no space left on device)"), or the game's title alone while progress is saved. Cheap
    /// when nothing changed: the loop calls it every frame.
    void showSavingState(const engine::Store& store);
    /// Window points (SDL mouse coordinates) to renderer pixels, for high-density screens.
    engine::Vec2 pointsToPixels(float x, float y) const;

  private:
    engine::Size requested_;
    std::string title_;   // the game's
    std::string notice_;  // shown after it
};

/// The render surface the game asks for before its window opens: 8 bits a channel with alpha,
/// a 24-bit depth buffer, an 8-bit stencil buffer and no multisampling (used when SDL draws
/// through OpenGL; the other renderers ignore it).
void requestRenderSurface();

}  // namespace desktop
