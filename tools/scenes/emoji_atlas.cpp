// EmojiAtlas: FreeType loading of colour emoji bitmaps.
// Depends on FreeType; the font's BGRA bitmaps are premultiplied, which is cairo's layout too.
#include "emoji_atlas.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>

namespace frostlark::scenes {

namespace {
// Cuts cropped colour pictures of single emoji out of a font's bitmap strike and keeps them in a
// map by codepoint. open must succeed before load, because load draws through the face that open
// stores; load then fills the map that picture() reads. codepointsOf turns an emoji string into
// the codepoints that load takes. Every load changes the map and the face's current glyph, so
// loading has to be finished before several threads use the atlas.
std::string hexOf(char32_t c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
    return buf;
}
}  // namespace

// The face belongs to the library, so it goes first; both pointers may be null when open failed or
// was not called.
EmojiAtlas::~EmojiAtlas() {
    if (face_) FT_Done_Face(static_cast<FT_Face>(face_));
    if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

bool EmojiAtlas::open(const std::string& fontPath, std::string& error) {
    path_ = fontPath;
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib)) {
        error = "cannot start FreeType";
        return false;
    }
    // Stored at once, so that the destructor frees the library even when a later step of open
    // fails.
    library_ = lib;
    FT_Face face = nullptr;
    if (FT_New_Face(lib, fontPath.c_str(), 0, &face)) {
        error = fontPath + ": cannot open the colour emoji font";
        return false;
    }
    face_ = face;
    if (!FT_HAS_COLOR(face) || face->num_fixed_sizes < 1) {
        error = fontPath + ": the font has no colour bitmap strike";
        return false;
    }
    // The largest strike gives the sharpest pictures.
    int best = 0;
    for (int i = 1; i < face->num_fixed_sizes; ++i) {
        if (face->available_sizes[i].height > face->available_sizes[best].height) best = i;
    }
    FT_Select_Size(face, best);
    return true;
}

bool EmojiAtlas::load(char32_t codepoint, std::string& error) {
    // A second request for the same codepoint costs nothing, so callers may pass lists that
    // overlap.
    if (has(codepoint)) return true;
    FT_Face face = static_cast<FT_Face>(face_);
    const FT_UInt glyph = FT_Get_Char_Index(face, codepoint);
    // Glyph index 0 is the font's missing-glyph box; it counts as a failure rather than being
    // drawn.
    if (glyph == 0 || FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) ||
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL)) {
        error = path_ + ": no glyph for " + hexOf(codepoint);
        return false;
    }
    const FT_Bitmap& bm = face->glyph->bitmap;
    if (bm.pixel_mode != FT_PIXEL_MODE_BGRA) {
        error = path_ + ": glyph " + hexOf(codepoint) + " is not a colour bitmap";
        return false;
    }
    const int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
    // The box starts inside out, so the first visible pixel sets all four sides and x1 stays -1 if
    // none is found.
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y) {
        const unsigned char* row = bm.buffer + static_cast<long>(y) * bm.pitch;
        for (int x = 0; x < w; ++x) {
            // Byte 3 of a BGRA pixel is alpha; values up to 8 count as invisible, so a faint
            // fringe does not widen the box.
            if (row[x * 4 + 3] > 8) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
    }
    if (x1 < 0) {
        error = path_ + ": glyph " + hexOf(codepoint) + " is empty";
        return false;
    }
    Picture p;
    // Both ends are inclusive: x0 = 3 and x1 = 10 give a width of 8.
    p.width = x1 - x0 + 1;
    p.height = y1 - y0 + 1;
    p.pixels.resize(static_cast<size_t>(p.width) * p.height);
    for (int y = 0; y < p.height; ++y) {
        const unsigned char* row = bm.buffer + static_cast<long>(y + y0) * bm.pitch;
        for (int x = 0; x < p.width; ++x) {
            const unsigned char* px = row + (x + x0) * 4;
            // Packs the bytes B, G, R, A into one 0xAARRGGBB value: 10 20 30 FF (hex) becomes
            // 0xFF302010. The colours stay premultiplied.
            p.pixels[static_cast<size_t>(y) * p.width + x] = (std::uint32_t(px[3]) << 24) |
                                                             (std::uint32_t(px[2]) << 16) |
                                                             (std::uint32_t(px[1]) << 8) | px[0];
        }
    }
    pictures_.emplace(codepoint, std::move(p));
    return true;
}

// The lead byte tells how many continuation bytes follow, and each adds six bits: F0 9F 90 9F
// gives 0x1F41F. Text that ends inside a sequence ends the loop early.
std::vector<char32_t> codepointsOf(const std::string& utf8) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        char32_t cp = 0;
        int extra = 0;
        if (c < 0x80) {
            cp = c;
        } else if ((c >> 5) == 6) {
            cp = c & 0x1F;
            extra = 1;
        } else if ((c >> 4) == 14) {
            cp = c & 0x0F;
            extra = 2;
        } else {
            cp = c & 0x07;
            extra = 3;
        }
        ++i;
        for (int k = 0; k < extra && i < utf8.size(); ++k, ++i) {
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3F);
        }
        // Spaces and the zero-width joiner are dropped too, so a joined emoji comes out as its
        // separate parts.
        if (cp == 0xFE0F || cp == 0xFE0E || cp == ' ' || cp == 0x200D) continue;
        out.push_back(cp);
    }
    return out;
}

}  // namespace frostlark::scenes
