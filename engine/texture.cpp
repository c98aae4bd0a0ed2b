// texture.cpp: textures (CPU picture + the backend's copy, decoded on first use or ahead on a
// thread of their own) and decoding side by side.
#include "engine/texture.h"

#include <algorithm>     // find, min/max of the helper count
#include <atomic>        // the next picture to decode
#include <system_error>  // a thread that cannot be had
#include <thread>        // decodes side by side
#include <utility>       // move

#include "engine/renderer.h"

namespace engine {

Texture::Texture(Image image)
    : width_(image.width), height_(image.height), image_(std::move(image)) {}

Texture::Texture(int width, int height, Decoder decode)
    : width_(width), height_(height), decode_(std::move(decode)) {}

void Texture::decodeNow() const {
    std::optional<Image> img;
    if (ahead_.valid()) {
        img = ahead_.get();
    } else if (decode_) {
        const Decoder decode = std::move(decode_);
        decode_ = nullptr;
        img = decode();
    } else {
        return;
    }
    // A picture whose pixels differ from the size announced is not drawn.
    if (img && img->width == width_ && img->height == height_) image_ = std::move(*img);
}

void Texture::decodeAhead() {
#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)
    if (!decode_ || ahead_.valid()) return;
    try {
        ahead_ = std::async(std::launch::async, Decoder(decode_));
        decode_ = nullptr;
    } catch (const std::system_error&) {
        // No thread to be had: decoded on first use as usual.
    }
#endif
}

Texture::~Texture() {
    if (handle_ && owner_ && !ownerLife_.expired()) owner_->destroyTextureHandle(handle_);
}

void* Texture::handleFor(Renderer& r) {
    if (handle_ && owner_ == &r && !ownerLife_.expired()) return handle_;
    if (handle_ && owner_ && !ownerLife_.expired()) owner_->destroyTextureHandle(handle_);
    handle_ = nullptr;
    owner_ = &r;
    ownerLife_ = r.lifeToken();
    decodeNow();
    if (!image_.rgba.empty()) handle_ = r.createTextureHandle(image_);
    if (handle_ && dropOnUpload_) dropPixels();
    return handle_;
}

void Texture::dropPixels() {
    decode_ = nullptr;
    ahead_ = {};  // waits for a decode under way
    image_.rgba.clear();
    image_.rgba.shrink_to_fit();
}

void decodeTogether(const std::vector<Texture*>& textures) {
    // Each texture once: two threads must never decode the same one.
    std::vector<Texture*> pending;
    for (Texture* t : textures) {
        if (t && t->decodePending() &&
            std::find(pending.begin(), pending.end(), t) == pending.end())
            pending.push_back(t);
    }
    std::atomic<size_t> next{0};
    const auto work = [&] {
        for (size_t i = next++; i < pending.size(); i = next++) pending[i]->image();
    };
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    work();  // no threads in this build
#else
    // A few threads are plenty: a screen has a handful of large pictures, and the largest
    // one decides when the frame can go.
    const size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const size_t helpers = std::min({pending.size(), cores, size_t{4}}) - (pending.empty() ? 0 : 1);
    std::vector<std::thread> threads;
    threads.reserve(helpers);
    for (size_t i = 0; i < helpers; ++i) {
        try {
            threads.emplace_back(work);
        } catch (const std::system_error&) {
            break;  // fewer helpers (or none): the calling thread decodes the rest
        }
    }
    work();
    for (std::thread& t : threads) t.join();
#endif
}

}  // namespace engine
