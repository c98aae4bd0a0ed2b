// Test helpers for the interface assets: the assets folder, PNG decoding to straight RGBA and
// MP3 decoding to float samples. Depends on libpng, mpg123 and GoogleTest (for skipping).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace frostlark::ui_test {

/// The generated assets folder, or "" when it has not been generated.
std::string assetsDir();
/// assetsDir() / name.
std::string assetPath(const std::string& name);

struct Rgba {
    int width = 0, height = 0;
    std::vector<std::uint8_t> px;  ///< straight RGBA, row-major, top row first
    std::uint8_t alpha(int x, int y) const {
        return px[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) *
                      4 +
                  3];
    }
};
/// Decodes a PNG. False with `error` set.
bool pngRead(const std::string& path, Rgba& out, std::string& error);

struct Pcm {
    long rate = 0;
    int channels = 0;
    std::vector<float> samples;  ///< interleaved, full scale +-1
    double seconds() const {
        return channels ? static_cast<double>(samples.size()) / channels / static_cast<double>(rate)
                        : 0;
    }
};
/// Decodes an MP3 completely. False with `error` set.
bool mp3Read(const std::string& path, Pcm& out, std::string& error);

}  // namespace frostlark::ui_test
