// sdl_text.cpp: SDL_ttf behind the text rasteriser seam (fonts, metrics, line coverage).
#include "engine/sdl_text.h"

#include <SDL.h>      // surfaces
#include <SDL_ttf.h>  // TTF_OpenFontRW, TTF_SizeUTF8, TTF_RenderUTF8_Blended

#include <algorithm>  // clamp
#include <cstdint>    // the table directory's fields
#include <string>
#include <fstream>  // the font file read whole where it cannot be mapped
#include <vector>

#include <fcntl.h>     // open of a font file
#include <sys/mman.h>  // mmap of a font file
#include <sys/stat.h>  // its size
#include <unistd.h>    // close

#include "engine/big_endian.h"  // the font's table directory
#include "engine/log.h"         // error line for a font that cannot be opened

namespace engine {

/// Why a TrueType or OpenType file cannot be whole, or empty when its table directory and
/// every table it lists lie within the file. The rasteriser opens a file cut short without
/// a word and then draws nothing, so the check comes first.
std::string fontFileProblem(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    if (size < 12) return "cut short (no table directory)";
    const uint32_t version = bigEndian(p, 4);
    if (version == 0x74746366) return {};  // a collection ("ttcf"): left to the rasteriser
    if (version != 0x00010000 && version != 0x4F54544F && version != 0x74727565)
        return "not a TrueType or OpenType font";
    const uint32_t tables = bigEndian(p + 4, 2);
    if (tables == 0) return "no tables";
    if (12 + size_t{tables} * 16 > size) return "cut short (in its table directory)";
    for (uint32_t i = 0; i < tables; ++i) {
        const unsigned char* record = p + 12 + size_t{i} * 16;
        const uint64_t offset = bigEndian(record + 8, 4);
        const uint64_t length = bigEndian(record + 12, 4);
        if (offset + length > size) {
            return "cut short (its table '" +
                   std::string(reinterpret_cast<const char*>(record), 4) +
                   "' runs past the end of the file)";
        }
    }
    return {};
}

// One open font a file and weight: opening a large font file is the slow part, so the sizes
// share it and it is set to the size a face asks for before each use.
// The file is mapped into memory once: the rasteriser reads a font's tables piece by piece,
// which from a file is a seek and a read each (thousands for a large font); mapped, only the
// parts it reads are loaded. Read whole where it cannot be mapped.
struct TextFonts::Font {
    const void* mapped = nullptr;
    size_t mappedSize = 0;
    std::vector<char> bytes;
    TTF_Font* font = nullptr;
    int size = 0;  // the size it is set to now
    ~Font() {
        if (font) TTF_CloseFont(font);
        if (mapped) munmap(const_cast<void*>(mapped), mappedSize);
    }
    // The file's bytes in memory; false when it cannot be read.
    bool load(const std::string& file) {
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            struct stat st {};
            if (fstat(fd, &st) == 0 && st.st_size > 0) {
                void* p =
                    mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
                if (p != MAP_FAILED) {
                    mapped = p;
                    mappedSize = static_cast<size_t>(st.st_size);
                }
            }
            ::close(fd);
            if (mapped) return true;
        }
        std::ifstream in(file, std::ios::binary | std::ios::ate);
        if (!in) return false;
        const std::streamoff length = in.tellg();
        if (length <= 0) return false;
        bytes.resize(static_cast<size_t>(length));
        in.seekg(0);
        return static_cast<bool>(in.read(bytes.data(), length));
    }
    const void* data() const { return mapped ? mapped : bytes.data(); }
    size_t dataSize() const { return mapped ? mappedSize : bytes.size(); }
};

struct TextFonts::Face {
    Font* font = nullptr;
    int pixelSize = 0;
    // The font at this face's size.
    TTF_Font* use() const {
        if (font->size != pixelSize && TTF_SetFontSize(font->font, pixelSize) == 0)
            font->size = pixelSize;
        return font->font;
    }
};

TextFonts::TextFonts(Log& log) : log_(log) {
    ready_ = TTF_Init() == 0;
    if (!ready_) log_.error("text: cannot start the font rasteriser: %s", TTF_GetError());
}

TextFonts::~TextFonts() {
    faces_.clear();
    fonts_.clear();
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
    auto& font = fonts_[{name, bold}];
    if (!font) {
        font = std::make_unique<Font>();
        TTF_Font* opened = nullptr;
        if (font->load(name)) {
            const std::string problem = fontFileProblem(font->data(), font->dataSize());
            SDL_RWops* rw = problem.empty() ? SDL_RWFromConstMem(font->data(),
                                                                 static_cast<int>(font->dataSize()))
                                            : nullptr;
            if (rw) opened = TTF_OpenFontRW(rw, 1, pixelSize);
            if (!problem.empty()) TTF_SetError("%s", problem.c_str());
        } else {
            TTF_SetError("cannot read the file");
        }
        if (!opened) {
            fonts_.erase({name, bold});
            failed_[name] = true;
            log_.error("cannot open font %s: %s", name.c_str(), TTF_GetError());
            return nullptr;
        }
        TTF_SetFontHinting(opened, TTF_HINTING_LIGHT);
        if (bold) TTF_SetFontStyle(opened, TTF_STYLE_BOLD);
        font->font = opened;
        font->size = pixelSize;
    }
    auto f = std::make_unique<Face>();
    f->font = font.get();
    f->pixelSize = pixelSize;
    Face* raw = f.get();
    faces_.emplace(std::move(key), std::move(f));
    return raw;
}

int TextFonts::lineSkip(Face* f) const {
    return f ? TTF_FontLineSkip(f->use()) : 0;
}

int TextFonts::lineHeight(Face* f) const {
    return f ? TTF_FontHeight(f->use()) : 0;
}

int TextFonts::lineWidth(Face* f, const std::string& line) const {
    if (!f || line.empty()) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f->use(), line.c_str(), &w, &h) != 0) return 0;
    return w;
}

Coverage TextFonts::renderLine(Face* f, const std::string& line, int outline) const {
    Coverage out;
    if (!f || line.empty()) return out;
    TTF_Font* font = f->use();
    TTF_SetFontOutline(font, std::max(0, outline));
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
    TTF_SetFontOutline(font, 0);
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
