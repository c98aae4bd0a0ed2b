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
    if (keepHalf_) makeHalfSize();
}

void Texture::keepHalfSize() {
    keepHalf_ = true;
    if (!decodePending()) makeHalfSize();
}

void Texture::makeHalfSize() const {
    // A picture of one pixel a side gains nothing from a copy of itself.
    if (half_ || image_.rgba.empty() || (width_ < 2 && height_ < 2)) return;
    half_ = std::make_unique<Texture>(halveImage(image_));
    half_->dropPixelsOnUpload();
}

namespace {

// The mean of n straight-alpha pixels as linear filtering of premultiplied pixels gives it:
// colours weighed by their alpha (a clear pixel's colour counts for nothing).
void meanOf(const uint8_t* const* pixels, int n, uint8_t* out) {
    int alpha = 0;
    int colour[3] = {0, 0, 0};
    for (int i = 0; i < n; ++i) {
        alpha += pixels[i][3];
        for (int c = 0; c < 3; ++c) colour[c] += pixels[i][c] * pixels[i][3];
    }
    for (int c = 0; c < 3; ++c)
        out[c] = alpha > 0 ? static_cast<uint8_t>((colour[c] + alpha / 2) / alpha) : 0;
    out[3] = static_cast<uint8_t>((alpha + n / 2) / n);
}

}  // namespace

Image halveImage(const Image& image) {
    Image half;
    const int w = image.width, h = image.height;
    if (w <= 0 || h <= 0 || image.rgba.size() < static_cast<size_t>(w) * h * 4) return half;
    half.width = (w + 1) / 2;
    half.height = (h + 1) / 2;
    half.rgba.resize(static_cast<size_t>(half.width) * half.height * 4);
    const size_t stride = static_cast<size_t>(w) * 4;
    for (int y = 0; y < half.height; ++y) {
        const uint8_t* row0 = image.rgba.data() + static_cast<size_t>(2 * y) * stride;
        const uint8_t* row1 = 2 * y + 1 < h ? row0 + stride : row0;  // an odd last row
        uint8_t* out = half.rgba.data() + static_cast<size_t>(y) * half.width * 4;
        const int pairs = w / 2;
        for (int x = 0; x < pairs; ++x) {
            const uint8_t* a = row0 + x * 8;
            const uint8_t* b = row1 + x * 8;
            if ((a[3] & a[7] & b[3] & b[7]) == 255) {  // opaque: the plain mean
                for (int c = 0; c < 3; ++c)
                    out[x * 4 + c] =
                        static_cast<uint8_t>((a[c] + a[c + 4] + b[c] + b[c + 4] + 2) / 4);
                out[x * 4 + 3] = 255;
            } else {
                const uint8_t* block[] = {a, a + 4, b, b + 4};
                meanOf(block, 4, out + x * 4);
            }
        }
        if (w % 2) {  // an odd last column
            const uint8_t* block[] = {row0 + pairs * 8, row1 + pairs * 8};
            meanOf(block, 2, out + pairs * 4);
        }
    }
    return half;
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
