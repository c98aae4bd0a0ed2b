// Fonts: FreeType faces wrapped as cairo font faces; measuring and drawing with outline and
// shadow.
#include "fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <functional>
#include <sstream>
#include <vector>

namespace frostlark::uiart {
namespace {

// Opens three font faces through FreeType, wraps them for cairo, and measures and draws text with
// them. open has to succeed first, since the other calls pick their face from the array it fills.
// Measuring and drawing both go through setFont, so positions worked out on a scratch context
// match the glyphs drawn on the caller's context. drawCentred and drawLabel only work out
// positions; paintPath then lays down shadow, outline and fill in that order.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    std::string line;
    while (std::getline(in, line, '\n')) lines.push_back(line);
    // Empty text yields no line from getline, so one empty line is added and callers can rely on
    // at least one. A final '\n' adds no line: "a\n" gives one, "a\n\nb" gives three.
    if (lines.empty()) lines.emplace_back();
    return lines;
}

void setFont(cairo_t* cr, cairo_font_face_t* face, double size) {
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, size);
    cairo_font_options_t* o = cairo_font_options_create();
    // With hinting off, advances are not rounded to whole pixels and scale evenly with the size.
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, o);
    cairo_font_options_destroy(o);
}

// A scratch context for measuring.
struct Scratch {
    // The surface can be tiny because text extents do not depend on it. It is declared before cr,
    // which is created from it.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, 4, 4);
    cairo_t* cr = cairo_create(s);
    ~Scratch() {
        cairo_destroy(cr);
        cairo_surface_destroy(s);
    }
};

}  // namespace

Fonts::~Fonts() {
    // Release runs from user to used: cairo faces refer to the FreeType faces, and those belong to
    // the library. Empty slots are skipped, so a failed open is cleaned up too.
    for (int i = 0; i < 3; ++i) {
        if (faces_[i]) cairo_font_face_destroy(faces_[i]);
    }
    for (int i = 0; i < 3; ++i) {
        if (ftFaces_[i]) FT_Done_Face(static_cast<FT_Face>(ftFaces_[i]));
    }
    if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

bool Fonts::open(const FontPaths& paths, std::string& error) {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) {
        error = "FreeType: cannot initialise";
        return false;
    }
    // Stored before any face is opened, so that the destructor frees the library when a later step
    // fails.
    library_ = lib;
    // The order must match the Face enum, whose values index the arrays in face().
    const std::string* files[3] = {&paths.display, &paths.rounded, &paths.plain};
    for (int i = 0; i < 3; ++i) {
        FT_Face face = nullptr;
        if (FT_New_Face(lib, files[i]->c_str(), 0, &face) != 0) {
            error = *files[i] + ": not a font FreeType can open";
            return false;
        }
        ftFaces_[i] = face;
        faces_[i] = cairo_ft_font_face_create_for_ft_face(face, 0);
    }
    return true;
}

cairo_font_face_t* Fonts::face(Face f) const {
    return faces_[static_cast<int>(f)];
}

double Fonts::advance(Face f, double size, const std::string& text) const {
    Scratch s;
    setFont(s.cr, face(f), size);
    cairo_text_extents_t e;
    cairo_text_extents(s.cr, text.c_str(), &e);
    // The advance, unlike the ink width, counts trailing spaces and side bearings.
    return e.x_advance;
}

void Fonts::lineMetrics(Face f, double size, double& ascent, double& descent) const {
    Scratch s;
    setFont(s.cr, face(f), size);
    cairo_font_extents_t e;
    cairo_font_extents(s.cr, &e);
    ascent = e.ascent;
    descent = e.descent;
}

// Adds to the current path without clearing it, so several lines can be gathered into one shape.
void Fonts::drawLinePath(cairo_t* cr, Face f, double size, const std::string& text, double x,
                         double baseline) const {
    setFont(cr, face(f), size);
    cairo_move_to(cr, x, baseline);
    cairo_text_path(cr, text.c_str());
}

// The path callback must only add outlines: it runs a second time when there is a shadow, because
// cairo_fill uses up the path.
static void paintPath(cairo_t* cr, const TextStyle& style, const std::function<void()>& path) {
    cairo_save(cr);
    cairo_new_path(cr);
    if (style.shadowColour.a > 0) {
        cairo_save(cr);
        // The shift must precede path(), since cairo fixes path points with the matrix in force
        // when they are added.
        cairo_translate(cr, style.shadowDx, style.shadowDy);
        path();
        if (style.outline > 0) {
            // A stroke is centred on the glyph edge, so its width is doubled: an outline of 3
            // strokes 6 pixels, 3 of them outside. The shadow gets the same stroke to match the
            // outlined silhouette.
            cairo_set_line_width(cr, style.outline * 2);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            colourSet(cr, style.shadowColour);
            cairo_stroke_preserve(cr);
        }
        colourSet(cr, style.shadowColour);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    path();
    if (style.outline > 0) {
        cairo_set_line_width(cr, style.outline * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        colourSet(cr, style.outlineColour);
        cairo_stroke_preserve(cr);
    }
    colourSet(cr, style.fill);
    // Filling after stroking covers the half of the outline that lies inside the glyphs.
    cairo_fill(cr);
    cairo_restore(cr);
}

void Fonts::drawCentred(cairo_t* cr, Face f, double size, const std::string& text, double cx,
                        double cy, const TextStyle& style) const {
    Scratch s;
    setFont(s.cr, face(f), size);
    cairo_text_extents_t e;
    cairo_text_extents(s.cr, text.c_str(), &e);
    double x = cx - e.x_advance / 2;
    // y_bearing runs from the baseline to the top of the ink and is negative above it. With
    // bearing -20 and height 24 the baseline lands at cy + 8, and the ink spans cy - 12 to cy +
    // 12.
    double baseline = cy - (e.y_bearing + e.height / 2);
    paintPath(cr, style, [&] { drawLinePath(cr, f, size, text, x, baseline); });
}

void Fonts::drawLabel(cairo_t* cr, Face f, double size, const std::string& text, double cx,
                      double cy, bool centreLines, const TextStyle& style) const {
    std::vector<std::string> lines = splitLines(text);
    double ascent = 0, descent = 0;
    lineMetrics(f, size, ascent, descent);
    double lineH = ascent + descent;
    double widest = 0;
    std::vector<double> widths;
    for (const std::string& l : lines) {
        widths.push_back(advance(f, size, l));
        widest = std::max(widest, widths.back());
    }
    // With two lines, ascent 30, descent 10 and cy 100, the top is 60 and the baselines fall at 90
    // and 130.
    double top = cy - lineH * static_cast<double>(lines.size()) / 2;
    double left = cx - widest / 2;
    // The lines are painted as one path, so the outline of one line cannot cover the fill of its
    // neighbour.
    paintPath(cr, style, [&] {
        for (size_t i = 0; i < lines.size(); ++i) {
            double x = centreLines ? cx - widths[i] / 2 : left;
            drawLinePath(cr, f, size, lines[i], x, top + lineH * static_cast<double>(i) + ascent);
        }
    });
}

}  // namespace frostlark::uiart
