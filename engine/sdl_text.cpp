// sdl_text.cpp: SDL_ttf behind the text rasteriser seam (fonts, metrics, line coverage).
// Depends on: sdl_text.h, log.h, SDL2_ttf.
#include "engine/sdl_text.h"

#include <SDL.h>      // surfaces
#include <SDL_ttf.h>  // TTF_OpenFont, TTF_SizeUTF8, TTF_RenderUTF8_Blended

#include <algorithm>  // clamp

#include "engine/log.h"  // error line for a font that cannot be opened

namespace engine {

struct TextFonts::Face {
    TTF_Font* font = nullptr;
    ~Face() {
        if (font) TTF_CloseFont(font);
    }
};

TextFonts::TextFonts(Log& log) : log_(log) {
    ready_ = TTF_Init() == 0;
    if (!ready_) log_.error("text: cannot start the font rasteriser: %s", TTF_GetError());
}

TextFonts::~TextFonts() {
    faces_.clear();
    if (ready_) TTF_Quit();
}

TextFonts::Face* TextFonts::face(const std::filesystem::path& file, int pixelSize, bool bold) {
    if (!ready_) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 1000);
    const std::string name = file.string();
    auto key = std::make_tuple(name, pixelSize, bold);
    auto it = faces_.find(key);
    if (it != faces_.end()) return it->second.get();
    if (failed_.count(name)) return nullptr;
    TTF_Font* font = TTF_OpenFont(name.c_str(), pixelSize);
    if (!font) {
        failed_[name] = true;
        log_.error("cannot open font %s: %s", name.c_str(), TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    auto f = std::make_unique<Face>();
    f->font = font;
    Face* raw = f.get();
    faces_.emplace(std::move(key), std::move(f));
    return raw;
}

int TextFonts::lineSkip(Face* f) const {
    return f ? TTF_FontLineSkip(f->font) : 0;
}

int TextFonts::lineHeight(Face* f) const {
    return f ? TTF_FontHeight(f->font) : 0;
}

int TextFonts::lineWidth(Face* f, const std::string& line) const {
    if (!f || line.empty()) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f->font, line.c_str(), &w, &h) != 0) return 0;
    return w;
}

Coverage TextFonts::renderLine(Face* f, const std::string& line, int outline) const {
    Coverage out;
    if (!f || line.empty()) return out;
    TTF_SetFontOutline(f->font, std::max(0, outline));
    SDL_Surface* s = TTF_RenderUTF8_Blended(f->font, line.c_str(), SDL_Color{255, 255, 255, 255});
    TTF_SetFontOutline(f->font, 0);
    if (!s) return out;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) return out;
    out.width = rgba->w;
    out.height = rgba->h;
    out.alpha.resize(static_cast<size_t>(out.width) * out.height);
    SDL_LockSurface(rgba);
    for (int y = 0; y < out.height; ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < out.width; ++x)
            out.alpha[static_cast<size_t>(y) * out.width + x] = row[x * 4 + 3];
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

}  // namespace engine
