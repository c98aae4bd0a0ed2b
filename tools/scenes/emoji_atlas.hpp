// EmojiAtlas: the flat vector art set every hidden object and decoy is drawn from: one SVG a
// codepoint, from an icon set folder of the JSON kind (icons.json with the drawings, chars.json
// naming the drawing of each codepoint). A thing is drawn from its vector source at the size,
// turn and colours it is shown with: recoloured and graded on the drawing's own colours, and
// shaded by the scene's light from above, never tinted as a bitmap afterwards.
// Loaded once on the main thread; afterwards it is read-only and shared by the painting
// threads (each drawing makes its own renderer handle).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "picture.hpp"

namespace frostlark::scenes {

/// Maps one colour of a drawing (channels 0-1) to the colour it is drawn with.
using ColourMap = std::function<void(double& r, double& g, double& b)>;

/// How a thing is drawn from its vector source.
struct VectorLook {
    double longSide = 100;  ///< longer side of the turned drawing's box, pixels
    double angle = 0;       ///< clockwise turn, radians
    int canvas = 0;         ///< when > 0 the result is exactly canvas x canvas, centred, unturned
    double shade = 0;       ///< 0-1: how much darker its lower part is under light from above
};

class EmojiAtlas {
  public:
    /// Reads the icon set in folder `setDir`; false with a one-line `error` naming the file
    /// when it cannot be read or is not an icon set.
    bool open(const std::string& setDir, std::string& error);
    /// Makes the drawing of one codepoint ready, with its reference picture. False with a
    /// one-line `error` when the set has no drawing for it.
    bool load(char32_t codepoint, std::string& error);
    /// The reference picture of a loaded codepoint: its drawing as it is, cropped to its
    /// visible pixels (premultiplied ARGB), for measuring and for a thing's first layout.
    const Picture& picture(char32_t codepoint) const { return pictures_.at(codepoint); }
    bool has(char32_t codepoint) const { return pictures_.count(codepoint) != 0; }
    /// The SVG document of a loaded codepoint, its colours passed through `colours` when given.
    std::string document(char32_t codepoint, const ColourMap& colours = {}) const;
    /// Draws a loaded codepoint with `look` and `colours`, cropped to its visible pixels unless
    /// `look.canvas` is set.
    Picture draw(char32_t codepoint, const VectorLook& look, const ColourMap& colours = {}) const;

  private:
    struct Drawing {
        std::string body;
        double width = 32, height = 32;
        bool mirrored = false;
    };
    std::string dir_;
    std::map<std::string, std::string> names_;  // codepoint key ("1f514") -> drawing name
    std::map<std::string, Drawing> drawings_;   // every drawing of the set, by name
    struct Box {
        double x, y, w, h;  // the visible part of a drawing, units of its own box
    };
    std::map<char32_t, const Drawing*> loaded_;
    std::map<char32_t, Box> boxes_;
    std::map<char32_t, Picture> pictures_;
};

/// Rewrites every #rgb and #rrggbb colour of an SVG text through `colours`.
std::string svgRecolour(const std::string& svg, const ColourMap& colours);

/// Splits a UTF-8 string into codepoints, dropping variation selectors.
std::vector<char32_t> codepointsOf(const std::string& utf8);

}  // namespace frostlark::scenes
