// Picture files: writing pictures as RGBA PNG (straight alpha) and as baseline JPEG.
// Both writers are deterministic: no time stamps, fixed settings.
#pragma once

#include <string>

#include "picture.hpp"

namespace frostlark::scenes {

/// Writes an 8-bit RGBA PNG with straight (un-premultiplied) alpha; `compression` is zlib's
/// level 0-9. False with `error` set.
bool pictureWritePng(const Picture& picture, const std::string& path, std::string& error,
                     int compression = 6);
/// Writes an opaque RGB JPEG at `quality` (0-100). False with `error` set.
bool pictureWriteJpeg(const Picture& picture, const std::string& path, int quality,
                      std::string& error);

}  // namespace frostlark::scenes
