// assets.cpp: finding files under the assets root, the picture cache, file reading and the
// font cache. Depends on: assets.h, log.h, render.h (Texture), sdl_renderer.h (decoding),
// sdl_text.h (fonts).
#include "engine/assets.h"

#include <fstream>   // readFile
#include <iterator>  // istreambuf_iterator
#include <sstream>

#include "engine/log.h"           // one error line per missing or corrupt file
#include "engine/render.h"        // Texture
#include "engine/sdl_renderer.h"  // decodeImageFile
#include "engine/sdl_text.h"      // TextFonts

namespace engine {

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
    std::string why;
    std::optional<Image> img;
    if (picture.empty()) {
        why = "empty file name";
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
    textures_.emplace(picture, tex);
    return tex;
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

void Assets::purgeUnused() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.use_count() == 1) {
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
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
