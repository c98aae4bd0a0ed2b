// web_platform.h: the platform in a browser page: the SDL window is the page's canvas (which
// fills the page), drawn through WebGL; the frame size is the canvas's real size in pixels
// (its CSS size times the device pixel ratio), so the aspect classes follow the phone's
// shape; URLs open in a new browser tab; today is the browser's local date.
#pragma once

#include <string>

#include "platforms/common/sdl_platform.h"

namespace web {

/// The browser paces frames (one per animation frame); the frame interval is only kept.
class WebPlatform : public platform_common::SdlPlatform {
  public:
    /// log: where failures go (outlives this).
    explicit WebPlatform(engine::Log& log);

    bool createWindow(const std::string& title) override;
    /// The canvas's size in pixels (CSS size times the device pixel ratio).
    engine::Size frameSize() const override;
    void openURL(const std::string& url) override;

    /// CSS pixels relative to the canvas (touch and mouse positions) to frame pixels.
    engine::Vec2 cssToPixels(double x, double y) const;
};

/// The canvas's CSS size (the page's size) in CSS pixels.
engine::Size canvasCssSize();

}  // namespace web
