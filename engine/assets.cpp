// assets.cpp: finding files under the assets root, the picture cache, file reading and the
// font cache.
//
// Before a picture is decoded its header is read: a PNG or JPEG announcing more pixels than
// any picture of the game has is refused, since the decoder would reserve memory for all of
// them whatever the file really holds (a 118-byte file can announce 10000 x 10000).
//
// A PNG whose chunks are all whole (each checksum right, up to its end chunk), or a file of
// pixels decoded already whose pixels fill its size, is decoded only when its pixels are
// first needed (its first draw): the pictures of popups that are
// never opened cost neither the decode nor the memory. A large JPEG (a scene picture), once
// read and found whole, is decoded on a thread of its own from the moment it is asked for,
// so its decode runs while the screen that asked is still building its other nodes; the
// screen's first draw of it waits for what is left. Any other file is decoded at once, so a
// missing, cut-short or garbled picture is reported where it is asked for, as before.
#include "engine/assets.h"

#include <array>
#include <cstdint>
#include <fstream>   // readFile, picture headers
#include <iterator>  // istreambuf_iterator
#include <sstream>
#if defined(__GLIBC__)
#include <malloc.h>  // malloc_trim: the freed pixel buffers go back to the system
#endif

#include "engine/log.h"               // one error line per missing or corrupt file
#include "engine/texture.h"           // Texture
#include "engine/sdl_image_decode.h"  // header sizes, whole-file checks, decoding
#include "engine/sdl_text.h"          // TextFonts

namespace engine {

namespace {

constexpr uint32_t kMaxPictureSide = 8192;
constexpr uint64_t kMaxPicturePixels = 4096ull * 4096;

}  // namespace

std::string assetNameProblem(const std::string& name) {
    const std::filesystem::path path(name);
    if (path.has_root_name() || path.has_root_directory()) return "an absolute name";
    int depth = 0;
    for (const std::filesystem::path& part : path) {
        if (part == "..") {
            if (--depth < 0) return "it climbs out of the assets folder";
        } else if (!part.empty() && part != ".") {
            ++depth;
        }
    }
    return {};
}

Assets::Assets(std::filesystem::path root, Log& log) : root_(std::move(root)), log_(log) {}

Assets::~Assets() = default;

std::filesystem::path Assets::resolve(const std::string& name) const {
    return root_ / name;
}

bool Assets::exists(const std::string& name) const {
    std::error_code ec;
    return !name.empty() && assetNameProblem(name).empty() &&
           std::filesystem::is_regular_file(resolve(name), ec);
}

bool Assets::confined(const char* kind, const std::string& name) {
    const std::string problem = assetNameProblem(name);
    if (problem.empty()) return true;
    if (!reported_[name]) {
        reported_[name] = true;
        log_.error("%s %s: refused, the name must stay inside the assets folder %s (%s)", kind,
                   name.c_str(), root_.string().c_str(), problem.c_str());
    }
    return false;
}

std::shared_ptr<Texture> Assets::texture(const std::string& picture) {
    auto it = textures_.find(picture);
    if (it != textures_.end()) return it->second;
    // A bad picture is tried once: decoding it again on every sprite would repeat the
    // decoder's own complaints and the work.
    if (auto bad = reported_.find(picture); bad != reported_.end() && bad->second) return nullptr;
    if (!confined("picture", picture)) return nullptr;
    std::string why;
    std::optional<Image> img, half;
    std::optional<std::string> bytes;  // a large JPEG's, read to be checked
    const auto size = picture.empty() ? std::nullopt : announcedPictureSize(resolve(picture));
    if (picture.empty()) {
        why = "empty file name";
    } else if (size && (size->width > kMaxPictureSide || size->height > kMaxPictureSide ||
                        uint64_t{size->width} * size->height > kMaxPicturePixels)) {
        why = "announces " + std::to_string(size->width) + " x " + std::to_string(size->height) +
              " pixels, more than a picture may have (" + std::to_string(kMaxPictureSide) +
              " a side, " + std::to_string(kMaxPicturePixels) + " in all)";
    } else if (size && size->width > 0 && size->height > 0 && pictureFileIntact(resolve(picture))) {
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
        if (wantsHalfSize(tex->width(), tex->height())) tex->keepHalfSize();
        textures_.emplace(picture, tex);
        return tex;
    } else if (size && loading_.jpeg == JpegRoute::Direct && Texture::canDecodeAhead() &&
               wantsHalfSize(static_cast<int>(size->width), static_cast<int>(size->height)) &&
               (bytes = readPictureFile(resolve(picture), &why)) &&
               (why = pictureBytesProblem(*bytes)).empty() && startsAsJpeg(*bytes)) {
        // Read and checked here, so a cut file is refused where it is asked for; decoded from
        // the same bytes, and its half-size copy made from the rows as they come.
        auto tex = std::make_shared<Texture>(
            static_cast<int>(size->width), static_cast<int>(size->height),
            Texture::HalvingDecoder([bytes = std::make_shared<const std::string>(std::move(*bytes)),
                                     file = resolve(picture), &log = log_,
                                     decodes = decodes_](Image* halfOut) -> std::optional<Image> {
                ++*decodes;
                std::string error;
                std::optional<Image> decoded =
                    decodeImageBytes(*bytes, &error, JpegRoute::Direct, halfOut, true);
                if (!decoded) log.error("picture %s: %s", file.string().c_str(), error.c_str());
                return decoded;
            }));
        tex->dropPixelsOnUpload();
        tex->keepHalfSize();
        tex->decodeAhead();
        textures_.emplace(picture, tex);
        return tex;
    } else if (why.empty()) {
        ++*decodes_;
        // A large picture's half-size copy is made by the decode itself, from its rows as
        // they come.
        if (size && wantsHalfSize(static_cast<int>(size->width), static_cast<int>(size->height)))
            half.emplace();
        img = decodeImageFile(resolve(picture), &why, loading_.jpeg, half ? &*half : nullptr);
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
    if (wantsHalfSize(tex->width(), tex->height())) tex->keepHalfSize(std::move(half));
    textures_.emplace(picture, tex);
    return tex;
}

bool Assets::wantsHalfSize(int width, int height) const {
    return loading_.halfSizeCopies &&
           static_cast<uint64_t>(width) * static_cast<uint64_t>(height) >= kHalfSizeFromPixels;
}

std::shared_ptr<Texture> Assets::prefetch(const std::string& picture) {
    std::shared_ptr<Texture> t = texture(picture);
    if (t) t->decodeAhead();
    return t;
}

std::string Assets::nameOf(const Texture* texture) const {
    if (!texture) return {};
    for (const auto& [name, tex] : textures_)
        if (tex.get() == texture || tex->halfSize() == texture) return name;
    return {};
}

std::optional<std::string> Assets::readFile(const std::string& name) {
    if (!confined("file", name)) return std::nullopt;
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
