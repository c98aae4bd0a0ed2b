// draw_list.h: the recorded pictures of a screen, shared by the engine's frame benchmark
// (which writes them) and the raw SDL program (which draws them again by hand).
//
// A draw list is a folder with "draws.txt" and the PNG files of pictures that have no file
// of their own (labels, particle dots). The text holds one item a line:
//   size W H                       the window in pixels
//   tex ID PATH                    picture ID is the file PATH (absolute)
//   frame                          a new frame starts
//   clip none | clip X Y W H       the clip rectangle in window pixels (origin top-left)
//   q ID B x0 y0 x1 y1 x2 y2 x3 y3 u0 v0 u1 v1 r g b a
//                                  one sprite: corners bottom-left, bottom-right, top-right,
//                                  top-left in window pixels; texture rectangle u0 v0 (top
//                                  left) to u1 v1 in 0..1; tint 0-255; B is N (normal) or
//                                  A (additive); ID -1 = plain colour
//   t ID B N x y u v r g b a ...   N vertices of loose triangles
//   font ID PATH                   picture ID is a label's text drawn from the font PATH
//   text ID PX O BOLD WRAP r g b a or og ob oa TEXT
//                                  how: PX pixels high, outline O pixels (0: none), BOLD 0/1,
//                                  wrapped at WRAP pixels (0: at line breaks only), text and
//                                  outline colours; TEXT is the rest of the line with line
//                                  breaks written "\n" and backslashes "\\"
// A label's picture has its PNG too: a program may draw the text itself or load the PNG.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace drawlist {

struct Colour {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Colour&) const = default;
};

struct Point {
    float x = 0, y = 0;
};

struct Quad {
    int texture = -1;
    bool additive = false;
    std::array<Point, 4> corners;  // bl, br, tr, tl
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    Colour colour;
};

struct LooseVertex {
    Point position;
    Point uv;
    Colour colour;
};

struct Triangles {
    int texture = -1;
    bool additive = false;
    std::vector<LooseVertex> vertices;
};

struct Clip {
    bool on = false;
    float x = 0, y = 0, w = 0, h = 0;
};

/// One item of a frame, in drawing order.
struct Item {
    enum class Kind { Quad, Triangles, Clip } kind = Kind::Quad;
    Quad quad;
    Triangles triangles;
    Clip clip;
};

struct Frame {
    std::vector<Item> items;
};

/// How a label's picture is drawn from its font.
struct Text {
    std::string font;
    int pixelSize = 0, outline = 0, wrap = 0;
    bool bold = false;
    Colour colour, outlineColour;
    std::string text;
};

struct DrawList {
    int width = 0, height = 0;
    std::vector<std::string> textures;  // index = ID
    std::vector<Text> texts;            // index = ID; font "" = not a label
    std::vector<Frame> frames;
};

/// TEXT of a "text" line for text, and back.
std::string escapeText(const std::string& text);
std::string unescapeText(const std::string& written);

/// Reads folder/draws.txt; false (error set) on a line it cannot read.
bool read(const std::string& folder, DrawList& out, std::string* error);

}  // namespace drawlist
