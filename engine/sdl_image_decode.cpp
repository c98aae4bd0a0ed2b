// sdl_image_decode.cpp: picture files: header sizes, the whole-file checks of PNG and JPEG,
// decoding (JPEGs through libjpeg-turbo where there is one, everything else through
// SDL_image) and the PNG writer (encoded in memory, then written and closed with every
// failure seen).
#include "engine/sdl_image_decode.h"

#include <SDL.h>        // surfaces, pixel conversion
#include <SDL_image.h>  // IMG_Load_RW, IMG_SavePNG

#include <algorithm>  // min of the rows a call
#include <array>
#include <atomic>   // the temporary files' counter
#include <cerrno>   // the written file's failures
#include <cstring>  // memcmp of PNG chunk types, memchr of markers, memcpy of surface rows, strerror
#include <fstream>  // picture headers and whole files
#if FROSTLARK_HAVE_ZLIB
#include <zlib.h>  // crc32_z of PNG chunks
#endif
#if FROSTLARK_HAVE_LIBJPEG
#include <csetjmp>  // the JPEG library's errors end a decode by a long jump
#include <cstdio>   // jpeglib.h needs FILE declared
#include <jpeglib.h>
#include <sys/mman.h>    // madvise: the pictures' pages mapped ahead of the decoder
#include <system_error>  // a helper thread that cannot be had
#include <thread>        // the half-size copy made beside the decode
#endif

#include <fcntl.h>     // open flags of the written file
#include <sys/stat.h>  // lstat: a device or a regular file
#include <unistd.h>    // write, close, rename, unlink, getpid

#include "engine/big_endian.h"  // the files' header fields

namespace engine {

namespace {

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

bool isPng(const std::string& bytes) {
    return bytes.size() >= 4 && static_cast<unsigned char>(bytes[0]) == 0x89 &&
           bytes.compare(1, 3, "PNG") == 0;
}

bool isDecodedPixels(const std::string& bytes) {
    return bytes.size() >= 4 && bytes.compare(0, 4, "FLPX") == 0;
}

bool isWebp(const std::string& bytes) {
    return bytes.size() >= 12 && bytes.compare(0, 4, "RIFF") == 0 &&
           bytes.compare(8, 4, "WEBP") == 0;
}

constexpr size_t kDecodedPixelsHead = 12;  // "FLPX", width, height

uint32_t littleEndian32(const unsigned char* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

bool isJpeg(const std::string& bytes) {
    return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
           static_cast<unsigned char>(bytes[1]) == 0xD8;
}

std::optional<std::string> readWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff end = in.tellg();
    if (end < 0) return std::nullopt;
    std::string bytes(static_cast<size_t>(end), '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), end)) return std::nullopt;
    return bytes;
}

}  // namespace

std::optional<PictureSize> announcedPictureSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), 4)) return std::nullopt;
    if (head[0] == 'F' && head[1] == 'L' && head[2] == 'P' && head[3] == 'X') {
        if (!in.read(reinterpret_cast<char*>(head.data()) + 4, 8)) return std::nullopt;
        return PictureSize{littleEndian32(&head[4]), littleEndian32(&head[8])};
    }
    if (head[0] == 0x89 && head[1] == 'P' && head[2] == 'N' && head[3] == 'G') {
        // Signature (8 bytes), then the IHDR chunk: length, type, width, height.
        if (!in.read(reinterpret_cast<char*>(head.data()) + 4, 20)) return std::nullopt;
        return PictureSize{bigEndian(&head[16], 4), bigEndian(&head[20], 4)};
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
        const uint32_t length = bigEndian(head.data(), 2);
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // Precision, height, width.
            if (!in.read(reinterpret_cast<char*>(head.data()), 5)) return std::nullopt;
            return PictureSize{bigEndian(&head[3], 2), bigEndian(&head[1], 2)};
        }
        if (length < 2) return std::nullopt;
        in.seekg(length - 2, std::ios::cur);
    }
    return std::nullopt;
}

bool pngIntact(const std::string& bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t n = bytes.size();
    if (n < 8 || std::memcmp(p, "\x89PNG\r\n\x1a\n", 8) != 0) return false;
    bool header = false, data = false;
    for (size_t at = 8; at + 12 <= n;) {
        const uint32_t length = bigEndian(p + at, 4);
        if (length > n - at - 12) return false;
        const unsigned char* type = p + at + 4;
        const uint32_t stored = bigEndian(type + 4 + length, 4);
        if (crc32(type, size_t{length} + 4) != stored) return false;
        if (std::memcmp(type, "IHDR", 4) == 0) header = at == 8;
        if (std::memcmp(type, "IDAT", 4) == 0) data = true;
        if (std::memcmp(type, "IEND", 4) == 0) return header && data;
        at += size_t{length} + 12;
    }
    return false;
}

bool pngFileIntact(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = readWhole(file);
    return bytes && pngIntact(*bytes);
}

bool decodedPixelsIntact(const std::string& bytes) {
    if (!isDecodedPixels(bytes) || bytes.size() < kDecodedPixelsHead) return false;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const uint64_t pixels = uint64_t{littleEndian32(p + 4)} * littleEndian32(p + 8);
    return pixels > 0 && bytes.size() - kDecodedPixelsHead == pixels * 4;
}

bool pictureFileIntact(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = readWhole(file);
    return bytes && (pngIntact(*bytes) || decodedPixelsIntact(*bytes));
}

bool startsAsJpeg(const std::string& bytes) {
    return isJpeg(bytes);
}

bool jpegComplete(const std::string& bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t n = bytes.size();
    if (!isJpeg(bytes)) return false;
    bool scanned = false;  // an image scan has begun
    size_t at = 2;
    while (at + 1 < n) {
        if (p[at] != 0xFF) {
            if (!scanned) return false;  // between segments only markers may stand
            // Entropy-coded data of a scan, up to the next marker byte.
            const void* next = std::memchr(p + at, 0xFF, n - at);
            if (!next) return false;
            at = static_cast<size_t>(static_cast<const unsigned char*>(next) - p);
            continue;
        }
        size_t m = at + 1;
        while (m < n && p[m] == 0xFF) ++m;  // fill bytes
        if (m >= n) return false;
        const unsigned char marker = p[m];
        if (marker == 0x00 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            at = m + 1;  // a stuffed byte or a restart marker inside the scan
            continue;
        }
        if (marker == 0xD9) return scanned;
        if (m + 2 >= n) return false;
        const size_t length = bigEndian(p + m + 1, 2);
        if (length < 2 || m + 1 + length > n) return false;
        if (marker == 0xDA) scanned = true;
        at = m + 1 + length;
    }
    return false;
}

namespace {

#if FROSTLARK_HAVE_LIBJPEG
// The JPEG library reports a fatal error through error_exit, which must not return: it jumps
// back into decodeJpeg with the library's message.
struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX] = {};
};

[[noreturn]] void jpegFatal(j_common_ptr info) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    info->err->format_message(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// Warnings (a stray byte, a premature end the check let through) are not printed: the
// picture is judged by the checks before the decode and by its fatal errors.
void jpegQuiet(j_common_ptr /*info*/) {}

enum class JpegOutcome { Decoded, Failed, NotHandled };

// The half-size copy of a picture being decoded, made by a helper thread a pair of rows at a
// time as the decoder finishes them, so the decoder itself only decodes. Before it halves,
// the helper has the system hand out the pages of both pictures (MADV_POPULATE_WRITE, which
// leaves their bytes alone), which the decoder would otherwise wait for at its first write
// to each. Pairs are claimed in order, so the decoding thread, once done, halves whatever the
// helper has not reached (all of it when the helper never ran).
class RowHalver {
  public:
    RowHalver(const Image& img, Image& half)
        : img_(img),
          half_(half),
          stride_(static_cast<size_t>(img.width) * 4),
          pairs_(static_cast<JDIMENSION>(img.height / 2)) {
        try {
            helper_ = std::thread([this] {
                populate(half_.rgba.data(), half_.rgba.size());
                populate(img_.rgba.data(), img_.rgba.size());
                halvePairs();
            });
        } catch (const std::system_error&) {
            // No thread: the decoding thread halves every pair at the end.
        }
    }
    RowHalver(const RowHalver&) = delete;
    RowHalver& operator=(const RowHalver&) = delete;
    ~RowHalver() { abandon(); }

    /// Rows 0 .. rows - 1 are decoded.
    void decoded(JDIMENSION rows) {
        decoded_.store(rows, std::memory_order_release);
        decoded_.notify_all();
    }

    /// Every row is decoded: halves what is left, waits for the helper's last pair, and
    /// makes the odd last row's half of itself. Only the decoding thread calls it.
    void finish() {
        if (ended_) return;
        ended_ = true;
        stop_.store(true, std::memory_order_relaxed);
        decoded(static_cast<JDIMENSION>(img_.height));
        halvePairs();
        if (helper_.joinable()) helper_.join();
        if (img_.height % 2) {
            const uint8_t* last = img_.rgba.data() + (img_.height - 1) * stride_;
            halveRows(last, last, img_.width, halfRow(pairs_));
        }
    }

    /// The decode failed: the helper halves nothing more and is waited for.
    void abandon() {
        if (ended_) return;
        ended_ = true;
        abandoned_.store(true, std::memory_order_relaxed);
        stop_.store(true, std::memory_order_relaxed);
        decoded(static_cast<JDIMENSION>(img_.height));
        if (helper_.joinable()) helper_.join();
    }

  private:
    uint8_t* halfRow(JDIMENSION pair) const {
        return half_.rgba.data() + static_cast<size_t>(pair) * half_.width * 4;
    }

    void halvePairs() {
        for (JDIMENSION pair = next_.fetch_add(1); pair < pairs_; pair = next_.fetch_add(1)) {
            const JDIMENSION needed = 2 * pair + 2;
            for (JDIMENSION rows = decoded_.load(std::memory_order_acquire); rows < needed;
                 rows = decoded_.load(std::memory_order_acquire))
                decoded_.wait(rows, std::memory_order_acquire);
            if (abandoned_.load(std::memory_order_relaxed)) return;
            const uint8_t* row0 = img_.rgba.data() + 2 * pair * stride_;
            halveRows(row0, row0 + stride_, img_.width, halfRow(pair));
        }
    }

    // Has the system map every page of [p, p + bytes) now (2 MB at a time, so the decoder
    // soon finds its rows mapped), unless the decode ends first.
    void populate(const uint8_t* p, size_t bytes) {
#if defined(MADV_POPULATE_WRITE)
        const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
        uintptr_t at = (reinterpret_cast<uintptr_t>(p) + page - 1) / page * page;
        const uintptr_t end = (reinterpret_cast<uintptr_t>(p) + bytes) / page * page;
        constexpr uintptr_t kStep = uintptr_t{2} << 20;
        for (; at < end && !stop_.load(std::memory_order_relaxed); at += kStep) {
            if (madvise(reinterpret_cast<void*>(at), std::min(kStep, end - at),
                        MADV_POPULATE_WRITE) != 0)
                return;  // an older system: the decoder's writes map the pages
        }
#else
        (void)p;
        (void)bytes;
#endif
    }

    const Image& img_;
    Image& half_;
    const size_t stride_;
    const JDIMENSION pairs_;
    std::atomic<JDIMENSION> decoded_{0};  // rows decoded so far
    std::atomic<JDIMENSION> next_{0};     // the next pair of rows to halve
    std::atomic<bool> stop_{false};       // the decode has ended: no more pages to map
    std::atomic<bool> abandoned_{false};  // the decode failed: nothing more to halve
    bool ended_ = false;
    std::thread helper_;
};

// Reads every row of a started decode into img (its memory allocated), telling halver how
// far it got, and ends the decode; false after a fatal error of the library (its message in
// errors), which jumps back here. Nothing with a destructor lives in this frame.
bool readRows(jpeg_decompress_struct& info, JpegErrors& errors, Image& img, RowHalver* halver) {
    if (setjmp(errors.jump)) return false;
    const size_t stride = static_cast<size_t>(info.output_width) * 4;
    std::array<JSAMPROW, 16> rows{};
    while (info.output_scanline < info.output_height) {
        const JDIMENSION first = info.output_scanline;
        const JDIMENSION n =
            std::min<JDIMENSION>(static_cast<JDIMENSION>(rows.size()), info.output_height - first);
        for (JDIMENSION i = 0; i < n; ++i) rows[i] = img.rgba.data() + (first + i) * stride;
        jpeg_read_scanlines(&info, rows.data(), n);
        if (halver) halver->decoded(info.output_scanline);
    }
    jpeg_finish_decompress(&info);
    return true;
}

// Decodes the JPEG bytes straight into img as RGBA (alpha 255), rows written where they
// belong in memory that is not cleared first. NotHandled for a colour model the RGBA output
// cannot take (CMYK and YCCK), which the general path decodes.
JpegOutcome decodeJpeg(const std::string& bytes, Image& img, Image* half, std::string* error) {
    jpeg_decompress_struct info{};
    JpegErrors errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jpegFatal;
    errors.manager.output_message = jpegQuiet;
    // Up to the rows nothing with a destructor lives in this frame.
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        if (error) *error = std::string("cannot decode: ") + errors.message;
        return JpegOutcome::Failed;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    if (info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK) {
        jpeg_destroy_decompress(&info);
        return JpegOutcome::NotHandled;
    }
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    img.width = static_cast<int>(info.output_width);
    img.height = static_cast<int>(info.output_height);
    const size_t stride = static_cast<size_t>(info.output_width) * 4;
    img.rgba.resize(stride * info.output_height);
    if (half) {
        half->width = (img.width + 1) / 2;
        half->height = (img.height + 1) / 2;
        half->rgba.resize(static_cast<size_t>(half->width) * half->height * 4);
    }
    // The library's errors jump to readRows from here on, which returns false: the halver's
    // destructor is never jumped over.
    bool ok = false;
    if (half) {
        RowHalver halver(img, *half);
        ok = readRows(info, errors, img, &halver);
        if (ok) halver.finish();
    } else {
        ok = readRows(info, errors, img, nullptr);
    }
    jpeg_destroy_decompress(&info);
    if (!ok) {
        if (error) *error = std::string("cannot decode: ") + errors.message;
        return JpegOutcome::Failed;
    }
    return JpegOutcome::Decoded;
}
#endif

// Any picture SDL_image reads: decoded to a surface, then converted into img's RGBA (cleared
// first when clear is set).
bool decodeThroughSurface(const std::string& bytes, Image& img, std::string* error, bool clear) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!loaded) {
        if (error) *error = std::string("cannot decode: ") + IMG_GetError();
        return false;
    }
    img.width = loaded->w;
    img.height = loaded->h;
    const size_t bytesOfPicture = static_cast<size_t>(img.width) * img.height * 4;
    if (clear) {
        img.rgba.assign(bytesOfPicture, 0);
    } else {
        img.rgba.resize(bytesOfPicture);
    }
    // Straight into the picture's pixels; a palette picture goes through a converted copy.
    SDL_LockSurface(loaded);
    bool ok = SDL_ConvertPixels(img.width, img.height, loaded->format->format, loaded->pixels,
                                loaded->pitch, SDL_PIXELFORMAT_RGBA32, img.rgba.data(),
                                img.width * 4) == 0;
    SDL_UnlockSurface(loaded);
    if (!ok) {
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        if (rgba) {
            SDL_LockSurface(rgba);
            for (int y = 0; y < img.height; ++y)
                std::memcpy(img.rgba.data() + static_cast<size_t>(y) * img.width * 4,
                            static_cast<const uint8_t*>(rgba->pixels) +
                                static_cast<size_t>(y) * rgba->pitch,
                            static_cast<size_t>(img.width) * 4);
            SDL_UnlockSurface(rgba);
            SDL_FreeSurface(rgba);
            ok = true;
        } else if (error) {
            *error = std::string("cannot convert: ") + SDL_GetError();
        }
    }
    SDL_FreeSurface(loaded);
    return ok;
}

}  // namespace

bool directJpegDecoding() {
#if FROSTLARK_HAVE_LIBJPEG
    return true;
#else
    return false;
#endif
}

std::optional<Image> decodeImageFile(const std::filesystem::path& file, std::string* error,
                                     JpegRoute route, Image* half) {
    const std::optional<std::string> bytes = readPictureFile(file, error);
    if (!bytes) return std::nullopt;
    return decodeImageBytes(*bytes, error, route, half);
}

std::optional<std::string> readPictureFile(const std::filesystem::path& file, std::string* error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        if (error) *error = "no such file";
        return std::nullopt;
    }
    std::optional<std::string> bytes = readWhole(file);
    if (!bytes && error) *error = "cannot be read";
    return bytes;
}

std::string pictureBytesProblem(const std::string& bytes) {
    if (isPng(bytes) && !pngIntact(bytes))
        return "damaged or cut short (its chunks do not run whole to the end chunk)";
    if (isJpeg(bytes) && !jpegComplete(bytes))
        return "damaged or cut short (no end marker after its image data)";
    if (isDecodedPixels(bytes) && !decodedPixelsIntact(bytes))
        return "damaged or cut short (its pixels do not fill the size it announces)";
    return {};
}

std::optional<Image> decodeImageBytes(const std::string& bytes, std::string* error, JpegRoute route,
                                      Image* half, bool checked) {
    if (!checked) {
        std::string problem = pictureBytesProblem(bytes);
        if (!problem.empty()) {
            if (error) *error = std::move(problem);
            return std::nullopt;
        }
    }
    if (isWebp(bytes)) {
        // The web page decodes these as it unpacks them; one left as it came is one the
        // browser could not decode.
        if (error)
            *error = "cannot decode: a WebP picture, which this build does not decode itself";
        return std::nullopt;
    }
    Image img;
    if (isDecodedPixels(bytes)) {
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
        img.width = static_cast<int>(littleEndian32(p + 4));
        img.height = static_cast<int>(littleEndian32(p + 8));
        img.rgba.assign(p + kDecodedPixelsHead, p + bytes.size());
        if (half) *half = halveImage(img);
        return img;
    }
    const bool jpeg = isJpeg(bytes);
    bool decoded = false;
#if FROSTLARK_HAVE_LIBJPEG
    if (jpeg && route == JpegRoute::Direct) {
        const JpegOutcome outcome = decodeJpeg(bytes, img, half, error);
        if (outcome == JpegOutcome::Failed) return std::nullopt;
        decoded = outcome == JpegOutcome::Decoded;
    }
#else
    (void)jpeg;
#endif
    if (!decoded) {
        const bool before = route == JpegRoute::ThroughClearedSurface;
        std::optional<HeapPixelMemory> heap;
        if (before) heap.emplace();
        if (!decodeThroughSurface(bytes, img, error, before)) return std::nullopt;
    }
    if (img.width <= 0 || img.height <= 0) {
        if (error) *error = "empty picture";
        return std::nullopt;
    }
    if (half && !decoded) *half = halveImage(img);
    return img;
}

namespace {

/// An SDL stream appending what is written to a string (data1), for the PNG encoder.
size_t appendToString(SDL_RWops* rw, const void* p, size_t size, size_t count) {
    static_cast<std::string*>(rw->hidden.unknown.data1)
        ->append(static_cast<const char*>(p), size * count);
    return count;
}
Sint64 stringSize(SDL_RWops* rw) {
    return static_cast<Sint64>(static_cast<std::string*>(rw->hidden.unknown.data1)->size());
}
Sint64 stringSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    // Only where the end is: the encoder only appends.
    const Sint64 end = stringSize(rw);
    const Sint64 at = whence == RW_SEEK_SET ? offset : end + offset;
    return at == end ? end : -1;
}
size_t readNothing(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}
int freeStream(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

/// The PNG file's bytes, or empty when the encoder failed.
std::string encodePng(SDL_Surface* s) {
    std::string bytes;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return bytes;
    rw->size = stringSize;
    rw->seek = stringSeek;
    rw->read = readNothing;
    rw->write = appendToString;
    rw->close = freeStream;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &bytes;
    if (IMG_SavePNG_RW(s, rw, 1) != 0) bytes.clear();
    return bytes;
}

/// Writes bytes at fd whole; 0 or the errno value of the failure.
int writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;
        done += static_cast<size_t>(n);
    }
    return 0;
}

/// Writes bytes as file: a regular file (or none yet) through a temporary file beside it
/// renamed over it, so a failed write leaves what was there and no cut file; anything else
/// with the name (a device, a pipe, a link) is written as it is. 0 or an errno value.
int writeFileWhole(const std::filesystem::path& file, const std::string& bytes) {
    struct stat st {};
    const bool direct = ::lstat(file.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
    static std::atomic<unsigned> counter{0};
    std::filesystem::path target = file;
    int fd = -1;
    for (int tries = 0; fd < 0 && tries < 100; ++tries) {
        if (!direct) {
            target = file;
            target += ".tmp-" + std::to_string(::getpid()) + "-" +
                      std::to_string(counter.fetch_add(1) + 1);
        }
        fd = ::open(target.c_str(),
                    O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | (direct ? 0 : O_EXCL), 0666);
        if (fd < 0 && (direct || errno != EEXIST)) return errno;
    }
    if (fd < 0) return EEXIST;
    int err = writeAll(fd, bytes);
    if (::close(fd) != 0 && err == 0 && errno != EINTR) err = errno;
    if (err == 0 && !direct && ::rename(target.c_str(), file.c_str()) != 0) err = errno;
    if (err != 0 && !direct) ::unlink(target.c_str());
    return err;
}

}  // namespace

bool writePng(const std::filesystem::path& file, const Image& image, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = "cannot write " + file.string() + " (" + why + ")";
        return false;
    };
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() < static_cast<size_t>(image.width) * image.height * 4)
        return fail("no picture");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()),
                                                        image.width, image.height, 32,
                                                        image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return fail(SDL_GetError());
    const std::string bytes = encodePng(s);
    SDL_FreeSurface(s);
    if (bytes.empty()) return fail(std::string("cannot encode: ") + SDL_GetError());
    if (const int err = writeFileWhole(file, bytes)) return fail(std::strerror(err));
    return true;
}

}  // namespace engine
