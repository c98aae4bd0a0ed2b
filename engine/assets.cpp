// assets.cpp: finding files under the assets root, the picture cache, file reading and the
// font cache. Depends on: assets.h, log.h, render.h (Texture), sdl_renderer.h (decoding),
// sdl_text.h (fonts).
//
// Before a picture is decoded its header is read: a PNG or JPEG announcing more pixels than
// any picture of the game has is refused, since the decoder would reserve memory for all of
// them whatever the file really holds (a 118-byte file can announce 10000 x 10000).
//
// A PNG whose chunks are all whole (each checksum right, up to its end chunk) is decoded
// only when its pixels are first needed (its first draw): the pictures of popups that are
// never opened cost neither the decode nor the memory. Any other file is decoded at once, so
// a missing, cut-short or garbled picture is reported where it is asked for, as before.
#include "engine/assets.h"

#include <array>
#include <cstdint>
#include <cstring>   // memcmp of PNG chunk types
#include <fstream>   // readFile, picture headers
#include <iterator>  // istreambuf_iterator
#include <sstream>
#if defined(__GLIBC__)
#include <malloc.h>  // malloc_trim: the freed pixel buffers go back to the system
#endif
#if FROSTLARK_HAVE_ZLIB
#include <zlib.h>  // crc32_z of PNG chunks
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

uint32_t crc32(const unsigned char* p, size_t n) {
#if FROSTLARK_HAVE_ZLIB
    return static_cast<uint32_t>(::crc32_z(0, p, n));
#else
    // Byte at a time (the web build has no zlib of its own).
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) c = table[(c ^ p[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
#endif
}

/// True when the file is a PNG whose chunks run whole, each with its right checksum, from
/// the header chunk through image data to the end chunk.
bool pngIntact(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    const std::streamoff end = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (end < 8) return false;
    std::vector<unsigned char> bytes(static_cast<size_t>(end));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), end)) return false;
    const unsigned char* p = bytes.data();
    const size_t n = bytes.size();
    if (n < 8 || std::memcmp(p, "\x89PNG\r\n\x1a\n", 8) != 0) return false;
    bool header = false, data = false;
    for (size_t at = 8; at + 12 <= n;) {
        const uint32_t length = uint32_t{p[at]} << 24 | uint32_t{p[at + 1]} << 16 |
                                uint32_t{p[at + 2]} << 8 | uint32_t{p[at + 3]};
        if (length > n - at - 12) return false;
        const unsigned char* type = p + at + 4;
        const unsigned char* c = type + 4 + length;
        const uint32_t stored =
            uint32_t{c[0]} << 24 | uint32_t{c[1]} << 16 | uint32_t{c[2]} << 8 | uint32_t{c[3]};
        if (crc32(type, size_t{length} + 4) != stored) return false;
        if (std::memcmp(type, "IHDR", 4) == 0) header = at == 8;
        if (std::memcmp(type, "IDAT", 4) == 0) data = true;
        if (std::memcmp(type, "IEND", 4) == 0) return header && data;
        at += size_t{length} + 12;
    }
    return false;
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
    } else if (size && size->width > 0 && size->height > 0 && pngIntact(resolve(picture))) {
        // Decoded on first use; should the data still fail, the same line is logged then.
        auto tex = std::make_shared<Texture>(
            static_cast<int>(size->width), static_cast<int>(size->height),
            [file = resolve(picture), &log = log_, decodes = decodes_]() -> std::optional<Image> {
                ++*decodes;
                std::string error;
                std::optional<Image> decoded = decodeImageFile(file, &error);
                if (!decoded) log.error("picture %s: %s", file.string().c_str(), error.c_str());
                return decoded;
            });
        tex->dropPixelsOnUpload();
        textures_.emplace(picture, tex);
        return tex;
    } else {
        ++*decodes_;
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

std::shared_ptr<Texture> Assets::prefetch(const std::string& picture) {
    std::shared_ptr<Texture> t = texture(picture);
    if (t) t->decodeAhead();
    return t;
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

void Assets::releaseDecodeBuffers() {
    if (*decodes_ == decodesReleased_) return;
    decodesReleased_ = *decodes_;
#if defined(__GLIBC__)
    // Each decode leaves the decoder's surfaces and the uploaded CPU pixels freed in the
    // heap, where glibc keeps them (6 MB at the main menu's first frame).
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
