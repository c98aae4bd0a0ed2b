// Picture reading for the tests: PNG and JPEG files decoded to straight-alpha RGBA bytes.
// Depends on libpng and libjpeg.
#pragma once

#include <string>
#include <vector>

namespace frostlark::testing {

struct Decoded {
    int width = 0, height = 0;
    bool rgba = false;                     ///< the file itself stores 8-bit RGBA (PNG only)
    std::vector<unsigned char> rgbaBytes;  ///< width * height * 4, straight alpha
};

/// Reads a PNG; false when the file is missing or not a PNG.
bool pngRead(const std::string& path, Decoded& out);
/// Reads a JPEG; false when the file is missing or not a JPEG.
bool jpegRead(const std::string& path, Decoded& out);

}  // namespace frostlark::testing
