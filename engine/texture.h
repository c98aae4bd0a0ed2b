// texture.h: pictures: the decoded pixels (Image), a picture ready to draw with the backend's
// copy made on first draw (Texture), and decoding several side by side (decodeTogether).
// Sizes are pixels.
#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Renderer;

/// Memory for a picture's bytes: a large block (a scene picture's) comes straight from the
/// system in large pages where it has them, so its first writes cost a few page faults
/// instead of one every 4 kB; a small one from the heap. Throws std::bad_alloc.
void* allocatePixelMemory(size_t bytes);
/// Gives back a block of allocatePixelMemory(bytes).
void freePixelMemory(void* p, size_t bytes) noexcept;

/// While one lives, pixel memory allocated on its thread comes from the heap whatever its
/// size (in small pages), as all of it did before large blocks were mapped on their own: the
/// benchmarks' reference.
class HeapPixelMemory {
  public:
    HeapPixelMemory();
    ~HeapPixelMemory();
    HeapPixelMemory(const HeapPixelMemory&) = delete;
    HeapPixelMemory& operator=(const HeapPixelMemory&) = delete;

  private:
    bool before_;
};

/// An allocator whose resize() leaves the new elements as they are: a decoder writes every
/// pixel, so filling a picture's bytes with zeros first would only cost time (and make the
/// system hand out every page of fresh memory before the decoder writes it).
template <typename T>
struct UninitialisedAllocator : std::allocator<T> {
    template <typename U>
    struct rebind {
        using other = UninitialisedAllocator<U>;
    };
    UninitialisedAllocator() = default;
    template <typename U>
    UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept {}
    T* allocate(size_t n) { return static_cast<T*>(allocatePixelMemory(n * sizeof(T))); }
    void deallocate(T* p, size_t n) noexcept { freePixelMemory(p, n * sizeof(T)); }
    template <typename U>
    void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

/// A picture's bytes: resize() does not clear them (assign(n, 0) does).
using PixelBytes = std::vector<uint8_t, UninitialisedAllocator<uint8_t>>;

/// A decoded picture: RGBA, 8 bits a channel, straight alpha, rows top to bottom.
struct Image {
    int width = 0;
    int height = 0;
    PixelBytes rgba;
};

/// The picture at half its size (each side halved, rounded up), every pixel the mean of the
/// 2 x 2 block it stands for (of the pixels there are, at an odd edge). Drawn at half size it
/// gives what linear filtering of the whole picture gives there, so the two can take turns.
Image halveImage(const Image& image);
/// One row of halveImage's picture (out: (width + 1) / 2 pixels) from two rows of width
/// pixels (row1 == row0 for an odd last row): for a decoder that halves rows as it makes them.
void halveRows(const uint8_t* row0, const uint8_t* row1, int width, uint8_t* out);

/// A picture ready to draw: its size in pixels and the backend's copy (made on first draw).
/// Its pixels may come later: a texture made with a decoder runs it the first time they are
/// needed (its first draw, or image()), so a picture that is never shown is never decoded.
///
/// A large picture that is drawn shrunk can keep a half-size copy (keepHalfSize): the draw
/// context draws that instead where the picture shows at a quarter to half its size, so the
/// renderer reads a quarter of the pixels and does not shrink the picture 2:1 every frame.
class Texture {
  public:
    /// Yields the pixels (width x height), or nothing when they cannot be had.
    using Decoder = std::function<std::optional<Image>()>;
    /// The same, and when half is given also the half-size copy into *half (halveImage's
    /// picture), which a decoder can make from its rows as they come.
    using HalvingDecoder = std::function<std::optional<Image>(Image* half)>;
    explicit Texture(Image image);
    Texture(int width, int height, Decoder decode);
    Texture(int width, int height, HalvingDecoder decode);
    /// Whether decodeAhead can run a decoder on a thread of its own in this build.
    static constexpr bool canDecodeAhead() {
#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)
        return true;
#else
        return false;
#endif
    }
    ~Texture();
    int width() const {
        return width_;
    }
    int height() const {
        return height_;
    }
    /// The CPU pixels (decoded now if they have not been yet).
    const Image& image() const {
        decodeNow();
        return image_;
    }
    /// Whether the pixels are still to be decoded (or being decoded ahead).
    bool decodePending() const {
        return static_cast<bool>(decode_) || ahead_.valid();
    }
    /// Whether the pixels are being decoded on a thread of their own (decodeAhead).
    bool decodingAhead() const {
        return ahead_.valid();
    }
    /// Starts decoding the pixels now on a thread of its own (where there are threads), for
    /// a picture that is sure to be needed soon: its first use then waits only for what is
    /// left of the decode. Does nothing when there is nothing to decode.
    void decodeAhead();
    /// Bytes of its pixels, its half-size copy's included.
    size_t bytes() const {
        return static_cast<size_t>(width_) * height_ * 4 + (half_ ? half_->bytes() : 0);
    }
    /// From now on a half-size copy is kept, made from the pixels when they are decoded (at
    /// once when they are here already); it gives up its CPU pixels once uploaded, too. made:
    /// the copy when the decoder has made it already (used when its size is right).
    void keepHalfSize(std::optional<Image> made = std::nullopt);
    /// The half-size copy; null when none is kept or the pixels are still to be decoded.
    Texture* halfSize() const {
        return half_.get();
    }
    /// The backend's handle for renderer r (created on demand).
    void* handleFor(Renderer& r);
    /// Frees the CPU pixels once uploaded (keeps the size).
    void dropPixels();
    /// From now on the CPU pixels go as soon as a renderer holds its own copy (pictures that
    /// are loaded from a file: the renderer's copy is all that is drawn).
    void dropPixelsOnUpload() {
        dropOnUpload_ = true;
    }

  private:
    /// What a decode yields: the pixels, and the half-size copy when it was asked for and
    /// the decoder made it (empty otherwise).
    struct Decoded {
        std::optional<Image> image;
        Image half;
    };
    void decodeNow() const;
    /// Takes a decode's outcome: the pixels when their size is the one announced, the
    /// half-size copy (the decoder's when its size is right, else made from the pixels).
    void take(Decoded decoded) const;
    void makeHalfSize() const;

    int width_ = 0, height_ = 0;
    mutable Image image_;
    mutable HalvingDecoder decode_;       // set until the pixels are decoded
    mutable std::future<Decoded> ahead_;  // a decode under way (decodeAhead)
    Renderer* owner_ = nullptr;
    std::weak_ptr<void> ownerLife_;  // expires with the renderer that made handle_
    void* handle_ = nullptr;
    bool dropOnUpload_ = false;
    bool keepHalf_ = false;
    mutable std::unique_ptr<Texture> half_;  // made with the pixels when keepHalf_ is set
};

/// Decodes the pictures of these textures that are still to be decoded, side by side on a
/// few threads (the calling one among them) where there are threads, and returns when all
/// are done; a texture listed more than once is decoded once. Their decoders must be safe to
/// run at the same time (those of Assets are).
void decodeTogether(const std::vector<Texture*>& textures);

}  // namespace engine
