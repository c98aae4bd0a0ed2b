// sdl_image_decode.h: picture files: what a PNG or JPEG header announces, whether the file
// is whole, decoding into RGBA (JPEGs through libjpeg-turbo where the build has it, the rest
// through SDL_image: the picture seam, only its .cpp includes SDL or the JPEG library) and
// writing RGBA as a PNG.
//
// A file is checked before the decoder sees it: a PNG must run whole from its signature to
// its end chunk with every chunk's checksum right, a JPEG must reach its end marker after its
// image data. The decoders themselves print their complaints to the standard error stream
// or, for a JPEG cut short, quietly fill the missing rows with grey; checked first, a damaged
// picture is refused with one reason that the caller reports.
//
// Besides PNG and JPEG a file may hold pixels already decoded: "FLPX", width and height
// (u32 little-endian each), then width x height straight-alpha RGBA pixels, row by row from
// the top. The web build's page writes its pictures so when the browser has decoded them
// (the site ships them as WebP, which this decoder does not read); such a file is whole when
// its pixels fill the size it announces.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/texture.h"

namespace engine {

/// The size a picture header announces, in pixels.
struct PictureSize {
    uint32_t width = 0, height = 0;
};

/// The size a PNG, JPEG or decoded-pixels header announces; empty for other files or a header
/// cut short.
std::optional<PictureSize> announcedPictureSize(const std::filesystem::path& file);

/// True when the bytes are a PNG whose chunks run whole, each with its right checksum, from
/// the header chunk through image data to the end chunk.
bool pngIntact(const std::string& bytes);
/// pngIntact of a file's bytes (false when it cannot be read).
bool pngFileIntact(const std::filesystem::path& file);

/// True when the bytes are a decoded-pixels file whose pixels fill the size it announces.
bool decodedPixelsIntact(const std::string& bytes);
/// True when the file can wait to be decoded until its first draw: a whole PNG (pngIntact)
/// or a whole decoded-pixels file.
bool pictureFileIntact(const std::filesystem::path& file);

/// True when the bytes begin as a JPEG's do (its start-of-image marker).
bool startsAsJpeg(const std::string& bytes);
/// True when the bytes are a JPEG that reaches its end marker after its first scan.
bool jpegComplete(const std::string& bytes);

/// How a JPEG becomes RGBA. Direct: libjpeg-turbo writes RGBA rows straight into the
/// picture's (uncleared) memory. ThroughSurface: SDL_image decodes it to an RGB surface, which
/// is then converted into the picture (the only way in a build without the JPEG library, such
/// as the web's, where Direct falls back to it). ThroughClearedSurface: the same, into
/// picture memory of the heap cleared first, as every picture was decoded before the other
/// two: kept as the benchmarks' reference.
enum class JpegRoute { Direct, ThroughSurface, ThroughClearedSurface };

/// True when this build decodes JPEGs the Direct way.
bool directJpegDecoding();

/// Decodes a picture file (PNG, JPEG) into straight-alpha RGBA; error says why not (a file
/// that is not whole is refused before it is decoded). half: when given, also set to the
/// picture at half size (halveImage), on the Direct route made from each pair of rows as
/// they are decoded, while they are still in the processor's cache.
std::optional<Image> decodeImageFile(const std::filesystem::path& file, std::string* error,
                                     JpegRoute route = JpegRoute::Direct, Image* half = nullptr);
/// A picture file's bytes; empty, with error "no such file" or "cannot be read", when they
/// cannot be had.
std::optional<std::string> readPictureFile(const std::filesystem::path& file, std::string* error);
/// Why a picture's bytes are not whole (the checks above), or empty when they are (or are
/// neither PNG nor JPEG, which the decoders judge).
std::string pictureBytesProblem(const std::string& bytes);
/// decodeImageFile of bytes already read; checked: pictureBytesProblem has found nothing in
/// them already, so they are not checked again.
std::optional<Image> decodeImageBytes(const std::string& bytes, std::string* error,
                                      JpegRoute route = JpegRoute::Direct, Image* half = nullptr,
                                      bool checked = false);
/// Writes RGBA pixels as a PNG. A failed write leaves no cut file and whatever file had the
/// name before; error: "cannot write <file> (<why>)".
bool writePng(const std::filesystem::path& file, const Image& image, std::string* error = nullptr);

}  // namespace engine
