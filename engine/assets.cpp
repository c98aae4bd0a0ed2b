// assets.cpp: finding files under the assets root, the picture cache, file reading and the
// font cache. Depends on: assets.h, log.h, render.h (Texture), sdl_renderer.h (decoding),
// sdl_text.h (fonts).
//
// Before a picture is decoded its header is read: a PNG or JPEG announcing more pixels than
// any picture of the game has is refused, since the decoder would reserve memory for all of
// them whatever the file really holds (a 118-byte file can announce 10000 x 10000).
#include "engine/assets.h"

#include <array>
#include <cstdint>
#include <fstream>   // readFile, picture headers
#include <iterator>  // istreambuf_iterator
#include <sstream>
#if defined(__GLIBC__)
#include <malloc.h>  // malloc_trim: the freed pixel buffers go back to the system
#endif

#include "engine/log.h"           // one error line per missing or corrupt file
#include "engine/render.h"        // Texture
#include "engine/sdl_renderer.h"  // decodeImageFile
#include "engine/sdl_text.h"      // TextFonts

namespace engine {

namespace {

constexpr uint32_t kMaxPictureSide = 8192;
constexpr uint64_t kMaxPicturePixels = 4096ull * 4096;

struct PixelSize {
    uint32_t width = 0, height = 0;
};

/// The size a PNG or JPEG header announces; empty for other files or a header cut short.
std::optional<PixelSize> announcedSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), 4)) return std::nullopt;
    auto be = [](const unsigned char* p, int n) {
        uint32_t v = 0;
        for (int i = 0; i < n; ++i) v = v << 8 | p[i];
        return v;
    };
    if (head[0] == 0x89 && head[1] == 'P' && head[2] == 'N' && head[3] == 'G') {
        // Signature (8 bytes), then the IHDR chunk: length, type, width, height.
        if (!in.read(reinterpret_cast<char*>(head.data()) + 4, 20)) return std::nullopt;
        return PixelSize{be(&head[16], 4), be(&head[20], 4)};
    }
    if (head[0] != 0xFF || head[1] != 0xD8) return std::nullopt;
    // JPEG: walk the segments to the first start-of-frame marker.
    in.seekg(2);
    for (int segments = 0; segments < 10000; ++segments) {
        int c = in.get();
        while (c == 0xFF) c = in.get();  // fill bytes before the marker
        if (c == EOF) return std::nullopt;
        const int marker = c;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // no frame before the data
        if (!in.read(reinterpret_cast<char*>(head.data()), 2)) return std::nullopt;
        const uint32_t length = be(head.data(), 2);
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // Precision, height, width.
            if (!in.read(reinterpret_cast<char*>(head.data()), 5)) return std::nullopt;
            return PixelSize{be(&head[3], 2), be(&head[1], 2)};
        }
        if (length < 2) return std::nullopt;
        in.seekg(length - 2, std::ios::cur);
    }
    return std::nullopt;
}

}  // namespace

Assets::Assets(std::filesystem::path root, Log& log) : root_(std::move(root)), log_(log) {}

Assets::~Assets() = default;

std::filesystem::path Assets::resolve(const std::string& name) const {
    return root_ / name;
}

bool Assets::exists(const std::string& name) const {
    std::error_code ec;
    return !name.empty() && std::filesystem::is_regular_file(resolve(name), ec);
}

std::shared_ptr<Texture> Assets::texture(const std::string& picture) {
    auto it = textures_.find(picture);
    if (it != textures_.end()) return it->second;
    // A bad picture is tried once: decoding it again on every sprite would repeat the
    // decoder's own complaints and the work.
    if (auto bad = reported_.find(picture); bad != reported_.end() && bad->second) return nullptr;
    std::string why;
    std::optional<Image> img;
    const auto size = picture.empty() ? std::nullopt : announcedSize(resolve(picture));
    if (picture.empty()) {
        why = "empty file name";
    } else if (size && (size->width > kMaxPictureSide || size->height > kMaxPictureSide ||
                        uint64_t{size->width} * size->height > kMaxPicturePixels)) {
        why = "announces " + std::to_string(size->width) + " x " + std::to_string(size->height) +
              " pixels, more than a picture may have (" + std::to_string(kMaxPictureSide) +
              " a side, " + std::to_string(kMaxPicturePixels) + " in all)";
    } else {
        img = decodeImageFile(resolve(picture), &why);
    }
    if (!img) {
        if (!reported_[picture]) {
            reported_[picture] = true;
            log_.error("picture %s: %s", resolve(picture).string().c_str(), why.c_str());
        }
        return nullptr;
    }
    auto tex = std::make_shared<Texture>(std::move(*img));
    tex->dropPixelsOnUpload();
    textures_.emplace(picture, tex);
    return tex;
}

std::string Assets::nameOf(const Texture* texture) const {
    for (const auto& [name, tex] : textures_)
        if (tex.get() == texture) return name;
    return {};
}

std::optional<std::string> Assets::readFile(const std::string& name) {
    std::error_code ec;
    std::ifstream in;
    if (std::filesystem::is_regular_file(resolve(name), ec))
        in.open(resolve(name), std::ios::binary);
    if (!in.is_open() || !in) {
        if (!reported_[name]) {
            reported_[name] = true;
            log_.error("file %s: cannot be read", resolve(name).string().c_str());
        }
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool Assets::firstReport(const std::string& what) {
    bool& reported = reported_["report:" + what];
    const bool first = !reported;
    reported = true;
    return first;
}

void Assets::purgeUnused() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.use_count() == 1) {
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
#if defined(__GLIBC__)
    // A screen change frees many large buffers (decodes, conversions, the CPU pixels of
    // uploaded pictures, the textures of the screen that went); glibc keeps them as holes in
    // its heap unless asked to hand the free pages back (about 20 MB on the play screen).
    malloc_trim(0);
#endif
}

size_t Assets::textureBytes() const {
    size_t total = 0;
    for (const auto& [name, tex] : textures_) total += tex->bytes();
    return total;
}

TextFonts& Assets::fonts() {
    if (!fonts_) fonts_ = std::make_unique<TextFonts>(log_);
    return *fonts_;
}

}  // namespace engine
