// assets.h: finding and caching what the game loads by name: pictures (decoded and turned
// into textures), fonts and files.
//
// A picture is decoded once and cached by file name. A missing or corrupt file logs one
// line naming it (once per name) and yields null. Names are confined to the assets folder:
// an absolute name, or one that climbs out of the folder with "..", is refused the same way
// (names come from data files too, such as a particle file's texture). Textures no longer used by
// any node are released by purgeUnused(), which the director calls after a scene is destroyed.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/sdl_image_decode.h"  // JpegRoute

namespace engine {

class Log;
class Texture;
class TextFonts;

/// Why name cannot name a file inside the assets folder (it is absolute, or climbs out of
/// the folder with ".."), or empty when it can. Judged by the name alone: a link inside the
/// folder is the folder's business.
std::string assetNameProblem(const std::string& name);

/// How pictures are loaded: the defaults are the game's; a benchmark sets the older ways to
/// measure against them.
struct PictureLoading {
    JpegRoute jpeg = JpegRoute::Direct;
    /// Pictures of kHalfSizeFromPixels or more keep a half-size copy (Texture::keepHalfSize):
    /// the scene pictures, which the play screen shows at half their size until zoomed.
    bool halfSizeCopies = true;
};

class Assets {
  public:
    static constexpr uint64_t kHalfSizeFromPixels = 2048ull * 1024;

    Assets(std::filesystem::path root, Log& log);
    ~Assets();
    const std::filesystem::path& root() const { return root_; }
    /// root / name.
    std::filesystem::path resolve(const std::string& name) const;
    /// True for a regular file inside the folder (a name outside it is never there).
    bool exists(const std::string& name) const;
    /// The picture's texture, decoded on first use; null when missing or corrupt. Its CPU
    /// pixels are freed once a renderer has its copy.
    std::shared_ptr<Texture> texture(const std::string& picture);
    /// texture(picture), its decode started now on a thread of its own: for the large
    /// picture a screen about to be built will show first (see Texture::decodeAhead).
    std::shared_ptr<Texture> prefetch(const std::string& picture);
    /// The file name a cached texture (or its half-size copy) was loaded from; empty when it
    /// is not one of them.
    std::string nameOf(const Texture* texture) const;
    /// A file's bytes; empty optional (and one log line) when it cannot be read.
    std::optional<std::string> readFile(const std::string& name);
    /// True only the first time it is asked about what: callers that find a file bad log
    /// one line per file, however often the file is used.
    bool firstReport(const std::string& what);
    /// Drops cached textures that no node holds.
    void purgeUnused();
    /// After a frame that decoded pictures (and uploaded them, freeing their CPU pixels and
    /// the decoder's buffers): hands the freed heap pages back to the system.
    void releaseDecodeBuffers();
    /// Bytes of decoded pixels held by cached textures.
    size_t textureBytes() const;
    /// The font cache labels rasterise with (fonts opened once per file, size and style).
    TextFonts& fonts();
    /// For pictures loaded from now on.
    void setPictureLoading(PictureLoading loading) { loading_ = loading; }

  private:
    /// Whether a picture of this size keeps a half-size copy.
    bool wantsHalfSize(int width, int height) const;
    /// False, with one line naming the file the first time, when the name leaves the folder.
    bool confined(const char* kind, const std::string& name);

    std::filesystem::path root_;
    Log& log_;
    std::unordered_map<std::string, std::shared_ptr<Texture>> textures_;
    std::unordered_map<std::string, bool> reported_;
    std::unique_ptr<TextFonts> fonts_;  // opened on first use
    PictureLoading loading_;
    // Pictures decoded (decoders may run side by side: see decodeTogether).
    std::shared_ptr<std::atomic<size_t>> decodes_ = std::make_shared<std::atomic<size_t>>(0);
    size_t decodesReleased_ = 0;  // *decodes_ when the heap was last trimmed
};

}  // namespace engine
