// sdl_text.h: the text rasteriser seam on SDL_ttf: fonts opened once per (file, pixel size,
// bold), line metrics, and lines rasterised into coverage maps. Only sdl_text.cpp includes
// SDL; labels use this interface.
#pragma once

#include <cstdint>     // uint8_t coverage
#include <filesystem>  // font file paths
#include <map>         // the font cache
#include <memory>      // unique_ptr of faces
#include <string>
#include <tuple>  // cache key
#include <vector>

namespace engine {

class Log;

/// A line's glyph coverage, 0-255 a pixel, rows top to bottom.
struct Coverage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> alpha;
};

/// Why a font file's bytes cannot be a whole TrueType or OpenType font (its table directory
/// or a table it lists runs past the end, or it is no such font); empty when it may be.
std::string fontFileProblem(const void* data, size_t size);

class TextFonts {
  public:
    explicit TextFonts(Log& log);
    ~TextFonts();
    TextFonts(const TextFonts&) = delete;
    TextFonts& operator=(const TextFonts&) = delete;

    struct Face;
    /// The font at pixelSize pixels (clamped to 1..1000); null, with one log line per file,
    /// when the file cannot be opened.
    Face* face(const std::filesystem::path& file, int pixelSize, bool bold);
    /// Distance between baselines of two lines, in pixels.
    int lineSkip(Face* f) const;
    /// Width of one UTF-8 line in pixels, without outline.
    int lineWidth(Face* f, const std::string& line) const;
    /// Height of one rendered line (without outline), in pixels.
    int lineHeight(Face* f) const;
    /// The line's coverage; with outline > 0 the outline's coverage instead (the glyphs
    /// widened by outline pixels on every side, so the map is 2*outline larger each way).
    Coverage renderLine(Face* f, const std::string& line, int outline) const;

  private:
    struct Font;
    Log& log_;
    bool ready_ = false;
    std::map<std::pair<std::string, bool>, std::unique_ptr<Font>> fonts_;
    std::map<std::tuple<std::string, int, bool>, std::unique_ptr<Face>> faces_;
    std::map<std::string, bool> failed_;
};

}  // namespace engine
