// Fonts: the game's three TrueType faces opened with FreeType for drawing baked-in text with
// cairo, plus text measuring and the label placement the game uses.
// One Fonts per thread (FreeType faces are not shared).
#pragma once

#include <cairo-ft.h>
#include <cairo.h>

#include <string>

#include "paint.h"

namespace frostlark::uiart {

enum class Face { Display, Rounded, Plain };  ///< COOPBL.TTF, ARLRDBD.TTF, fonts/arial.ttf

struct FontPaths {
    std::string display;  ///< heavy rounded display face (shipped as COOPBL.TTF)
    std::string rounded;  ///< rounded bold sans (ARLRDBD.TTF)
    std::string plain;    ///< plain sans (fonts/arial.ttf)
};

/// Outline and drop shadow of drawn text; widths and offsets in pixels.
struct TextStyle {
    Colour fill = Colour::hex(0xffffff);
    double outline = 0;  ///< stroke width around the glyphs, 0 = none
    Colour outlineColour = Colour::hex(0x000000);
    double shadowDx = 0, shadowDy = 0;  ///< cairo orientation (y down)
    Colour shadowColour = Colour::hex(0x000000, 0);
};

class Fonts {
  public:
    Fonts() = default;
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    /// Opens the three faces. False with `error` naming the file that failed.
    bool open(const FontPaths& paths, std::string& error);

    cairo_font_face_t* face(Face f) const;
    /// Advance width of one line of `text` at `size` pixels per em.
    double advance(Face f, double size, const std::string& text) const;
    /// Ascender and descender (positive down) of the face at `size`, pixels.
    void lineMetrics(Face f, double size, double& ascent, double& descent) const;

    /// Draws one line centred horizontally on cx, with the ink box centred vertically on cy.
    void drawCentred(cairo_t* cr, Face f, double size, const std::string& text, double cx,
                     double cy, const TextStyle& style) const;
    /// Draws `text` (lines split at '\n') the way the game's TrueType labels place it: the
    /// label box (widest line by line height x lines) centred on (cx, cy); lines aligned left
    /// or centred. The y is cairo orientation.
    void drawLabel(cairo_t* cr, Face f, double size, const std::string& text, double cx, double cy,
                   bool centreLines, const TextStyle& style) const;

  private:
    void drawLinePath(cairo_t* cr, Face f, double size, const std::string& text, double x,
                      double baseline) const;
    void* library_ = nullptr;  // FT_Library
    void* ftFaces_[3] = {nullptr, nullptr, nullptr};
    cairo_font_face_t* faces_[3] = {nullptr, nullptr, nullptr};
};

}  // namespace frostlark::uiart
