// EmojiAtlas: colour pictures of single emoji taken from a colour emoji font's bitmap strike.
// Depends on FreeType (FT_LOAD_COLOR for the embedded colour bitmaps) and picture.hpp for the
// pixel buffer. Loaded once on the main thread; afterwards it is read-only and shared by the
// painting threads.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "picture.hpp"

namespace frostlark::scenes {

class EmojiAtlas {
  public:
    /// Opens the font; false with a one-line `error` when it cannot be read or has no colour.
    bool open(const std::string& fontPath, std::string& error);
    /// Loads the picture of one codepoint, cropped to its visible pixels. False when missing.
    bool load(char32_t codepoint, std::string& error);
    /// The picture of a loaded codepoint (premultiplied ARGB, cropped).
    const Picture& picture(char32_t codepoint) const { return pictures_.at(codepoint); }
    bool has(char32_t codepoint) const { return pictures_.count(codepoint) != 0; }
    ~EmojiAtlas();

  private:
    void* library_ = nullptr;
    void* face_ = nullptr;
    std::string path_;
    std::map<char32_t, Picture> pictures_;
};

/// Splits a UTF-8 string into codepoints, dropping variation selectors.
std::vector<char32_t> codepointsOf(const std::string& utf8);

}  // namespace frostlark::scenes
