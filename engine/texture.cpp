// texture.cpp: pixel memory, textures (CPU picture + the backend's copy, decoded on first use
// or ahead on a thread of their own, and a large picture's half-size copy), halving a picture
// and decoding side by side.
#include "engine/texture.h"

#include <algorithm>      // find, min/max of the helper count
#include <atomic>         // the next picture to decode
#include <cstdlib>        // malloc of small pixel blocks
#include <cstring>        // memcpy of four pixels at a time
#include <mutex>          // the record of blocks mapped on their own
#include <new>            // bad_alloc
#include <system_error>   // a thread that cannot be had
#include <thread>         // decodes side by side
#include <unordered_set>  // the record of blocks mapped on their own
#include <utility>        // move
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sys/mman.h>  // large pixel blocks in large pages
#endif
#if defined(__SSE2__)
#include <emmintrin.h>  // halving four pixels at a time
#endif

#include "engine/renderer.h"

namespace engine {

namespace {

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
// Blocks from 4 MB on are mapped on their own, aligned to the 2 MB large page, and marked for
// large pages (the system may still give small ones).
constexpr size_t kLargeBlock = size_t{4} << 20;
constexpr size_t kLargePage = size_t{2} << 20;

size_t mappedSize(size_t bytes) {
    return (bytes + kLargePage - 1) / kLargePage * kLargePage;
}

// The blocks mapped on their own now (a few at a time: the large pictures being decoded or
// waiting for their upload), so that one is never taken for a block of the heap.
std::mutex g_mappedMutex;
std::unordered_set<const void*> g_mapped;

// Forgets p when it is a block mapped on its own, and says whether it was.
bool forgetMapped(const void* p) {
    std::lock_guard<std::mutex> lock(g_mappedMutex);
    return g_mapped.erase(p) > 0;
}
#endif

thread_local bool t_heapOnly = false;

}  // namespace

HeapPixelMemory::HeapPixelMemory() : before_(t_heapOnly) {
    t_heapOnly = true;
}

HeapPixelMemory::~HeapPixelMemory() {
    t_heapOnly = before_;
}

void* allocatePixelMemory(size_t bytes) {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    if (bytes >= kLargeBlock && !t_heapOnly) {
        const size_t size = mappedSize(bytes);
        // One large page more than needed, so an aligned start can be cut out of it.
        void* raw = mmap(nullptr, size + kLargePage, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (raw == MAP_FAILED) throw std::bad_alloc();
        const auto at = reinterpret_cast<uintptr_t>(raw);
        const uintptr_t start = (at + kLargePage - 1) / kLargePage * kLargePage;
        if (start > at) munmap(raw, start - at);
        const size_t tail = at + size + kLargePage - (start + size);
        if (tail > 0) munmap(reinterpret_cast<void*>(start + size), tail);
        madvise(reinterpret_cast<void*>(start), size, MADV_HUGEPAGE);
        try {
            std::lock_guard<std::mutex> lock(g_mappedMutex);
            g_mapped.insert(reinterpret_cast<void*>(start));
        } catch (...) {
            munmap(reinterpret_cast<void*>(start), size);
            throw;
        }
        return reinterpret_cast<void*>(start);
    }
#endif
    void* p = std::malloc(bytes > 0 ? bytes : 1);
    if (!p) throw std::bad_alloc();
    return p;
}

void freePixelMemory(void* p, size_t bytes) noexcept {
    if (!p) return;
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    if (bytes >= kLargeBlock && forgetMapped(p)) {
        munmap(p, mappedSize(bytes));
        return;
    }
#else
    (void)bytes;
#endif
    std::free(p);
}

Texture::Texture(Image image)
    : width_(image.width), height_(image.height), image_(std::move(image)) {}

Texture::Texture(int width, int height, Decoder decode) : width_(width), height_(height) {
    if (decode) decode_ = [plain = std::move(decode)](Image*) { return plain(); };
}

Texture::Texture(int width, int height, HalvingDecoder decode)
    : width_(width), height_(height), decode_(std::move(decode)) {}

void Texture::decodeNow() const {
    if (ahead_.valid()) {
        take(ahead_.get());
    } else if (decode_) {
        const HalvingDecoder decode = std::move(decode_);
        decode_ = nullptr;
        Decoded decoded;
        decoded.image = decode(keepHalf_ ? &decoded.half : nullptr);
        take(std::move(decoded));
    }
}

void Texture::take(Decoded decoded) const {
    // A picture whose pixels differ from the size announced is not drawn.
    std::optional<Image>& img = decoded.image;
    if (img && img->width == width_ && img->height == height_) image_ = std::move(*img);
    if (!keepHalf_) return;
    Image& half = decoded.half;
    if (!half_ && !image_.rgba.empty() && half.width == (width_ + 1) / 2 &&
        half.height == (height_ + 1) / 2 &&
        half.rgba.size() == static_cast<size_t>(half.width) * half.height * 4) {
        half_ = std::make_unique<Texture>(std::move(half));
        half_->dropPixelsOnUpload();
    }
    makeHalfSize();
}

void Texture::keepHalfSize(std::optional<Image> made) {
    keepHalf_ = true;
    if (!half_ && made && made->width == (width_ + 1) / 2 && made->height == (height_ + 1) / 2 &&
        !image_.rgba.empty()) {
        half_ = std::make_unique<Texture>(std::move(*made));
        half_->dropPixelsOnUpload();
    }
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

void halveRows(const uint8_t* row0, const uint8_t* row1, int width, uint8_t* out) {
    const int pairs = width / 2;
    int x = 0;
#if defined(__SSE2__)
    // Four pixels out of eight of each row at a time, the sums in 16-bit lanes (exactly the
    // scalar mean below); a group with a pixel that is not opaque goes the scalar way.
    const __m128i zero = _mm_setzero_si128();
    const __m128i two = _mm_set1_epi16(2);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    for (; x + 4 <= pairs; x += 4) {
        const auto* a = reinterpret_cast<const __m128i*>(row0 + x * 8);
        const auto* b = reinterpret_cast<const __m128i*>(row1 + x * 8);
        const __m128i a0 = _mm_loadu_si128(a), a1 = _mm_loadu_si128(a + 1);
        const __m128i b0 = _mm_loadu_si128(b), b1 = _mm_loadu_si128(b + 1);
        const __m128i alpha = _mm_and_si128(_mm_and_si128(a0, a1), _mm_and_si128(b0, b1));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(alpha, opaque), opaque)) != 0xFFFF)
            break;
        const auto twoPixels = [&](__m128i top, __m128i bottom) {
            // Rows added, then each pixel to its neighbour: the sums of two 2 x 2 blocks.
            const __m128i lo =
                _mm_add_epi16(_mm_unpacklo_epi8(top, zero), _mm_unpacklo_epi8(bottom, zero));
            const __m128i hi =
                _mm_add_epi16(_mm_unpackhi_epi8(top, zero), _mm_unpackhi_epi8(bottom, zero));
            const __m128i sums = _mm_unpacklo_epi64(_mm_add_epi16(lo, _mm_srli_si128(lo, 8)),
                                                    _mm_add_epi16(hi, _mm_srli_si128(hi, 8)));
            return _mm_srli_epi16(_mm_add_epi16(sums, two), 2);
        };
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x * 4),
                         _mm_packus_epi16(twoPixels(a0, b0), twoPixels(a1, b1)));
    }
#endif
    for (; x < pairs; ++x) {
        const uint8_t* a = row0 + x * 8;
        const uint8_t* b = row1 + x * 8;
        uint32_t p[4];
        std::memcpy(&p[0], a, 8);
        std::memcpy(&p[2], b, 8);
        if (((p[0] & p[1] & p[2] & p[3]) >> 24) == 0xFF) {
            // Opaque: the plain mean, two channels at a time in 16-bit lanes (a lane's sum of
            // four bytes stays below 1024, so nothing carries into the next).
            constexpr uint32_t kLanes = 0x00FF00FF, kHalf = 0x00020002;
            const uint32_t even =
                (p[0] & kLanes) + (p[1] & kLanes) + (p[2] & kLanes) + (p[3] & kLanes) + kHalf;
            const uint32_t odd = (p[0] >> 8 & kLanes) + (p[1] >> 8 & kLanes) +
                                 (p[2] >> 8 & kLanes) + (p[3] >> 8 & kLanes) + kHalf;
            const uint32_t mean = (even >> 2 & kLanes) | (odd >> 2 & kLanes) << 8;
            std::memcpy(out + x * 4, &mean, 4);
        } else {
            const uint8_t* block[] = {a, a + 4, b, b + 4};
            meanOf(block, 4, out + x * 4);
        }
    }
    if (width % 2) {  // an odd last column
        const uint8_t* block[] = {row0 + pairs * 8, row1 + pairs * 8};
        meanOf(block, 2, out + pairs * 4);
    }
}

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
        halveRows(row0, row1, w, half.rgba.data() + static_cast<size_t>(y) * half.width * 4);
    }
    return half;
}

void Texture::decodeAhead() {
#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)
    if (!decode_ || ahead_.valid()) return;
    try {
        // The copy is asked for when it is kept by then (keepHalfSize comes first).
        ahead_ = std::async(std::launch::async, [decode = decode_, halve = keepHalf_] {
            Decoded decoded;
            decoded.image = decode(halve ? &decoded.half : nullptr);
            return decoded;
        });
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
