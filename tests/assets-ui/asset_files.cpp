// Test helpers: assets folder, PNG and MP3 decoding. Depends on libpng and mpg123.
#include "asset_files.hpp"

#include <mpg123.h>
#include <png.h>

#include <filesystem>

namespace frostlark::ui_test {

// Resolves asset names to paths and decodes files into plain memory buffers. The folder counts as
// present only if MsgPop.png is in it, and an empty result lets tests skip; assetPath joins onto
// the configured folder without that check. Both decoders return false with a message on failure,
// when the output may already be partly changed.
std::string assetsDir() {
    std::string dir = FROSTLARK_ASSETS_DIR;
    return std::filesystem::exists(std::filesystem::path(dir) / "MsgPop.png") ? dir : "";
}

std::string assetPath(const std::string& name) {
    return (std::filesystem::path(FROSTLARK_ASSETS_DIR) / name).string();
}

bool pngRead(const std::string& path, Rgba& out, std::string& error) {
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, path.c_str())) {
        error = path + ": " + img.message;
        return false;
    }
    // The format must be set before PNG_IMAGE_SIZE, which derives the byte count from it: 10 by 4
    // pixels at four bytes each need 160. The zero row stride below packs rows without gaps, as
    // Rgba::alpha expects.
    img.format = PNG_FORMAT_RGBA;
    out.width = static_cast<int>(img.width);
    out.height = static_cast<int>(img.height);
    out.px.resize(PNG_IMAGE_SIZE(img));
    if (!png_image_finish_read(&img, nullptr, out.px.data(), 0, nullptr)) {
        error = path + ": " + img.message;
        png_image_free(&img);
        return false;
    }
    return true;
}

bool mp3Read(const std::string& path, Pcm& out, std::string& error) {
    int err = MPG123_OK;
    mpg123_handle* h = mpg123_new(nullptr, &err);
    if (!h) {
        error = "mpg123: cannot start";
        return false;
    }
    // These settings must precede mpg123_open. Gapless decoding trims encoder delay and padding,
    // which would otherwise lengthen Pcm::seconds().
    mpg123_param(h, MPG123_ADD_FLAGS, MPG123_FORCE_FLOAT | MPG123_GAPLESS, 0.0);
    mpg123_param(h, MPG123_RESYNC_LIMIT, -1, 0.0);
    if (mpg123_open(h, path.c_str()) != MPG123_OK) {
        error = path + ": " + mpg123_strerror(h);
        mpg123_delete(h);
        return false;
    }
    int encoding = 0, channels = 0;
    long rate = 0;
    if (mpg123_getformat(h, &rate, &channels, &encoding) != MPG123_OK ||
        encoding != MPG123_ENC_FLOAT_32) {
        error = path + ": no float output format";
        mpg123_close(h);
        mpg123_delete(h);
        return false;
    }
    out.rate = rate;
    out.channels = channels;
    out.samples.clear();
    std::vector<unsigned char> buf(1 << 16);
    for (;;) {
        size_t done = 0;
        int r = mpg123_read(h, buf.data(), buf.size(), &done);
        const float* f = reinterpret_cast<const float*>(buf.data());
        // Append before looking at the result, because the last read can deliver bytes together
        // with MPG123_DONE. A full buffer of 65536 bytes adds 16384 floats.
        out.samples.insert(out.samples.end(), f, f + done / sizeof(float));
        if (r == MPG123_DONE) break;
        if (r != MPG123_OK && r != MPG123_NEW_FORMAT) {
            error = path + ": decoding stopped: " + mpg123_plain_strerror(r);
            mpg123_close(h);
            mpg123_delete(h);
            return false;
        }
    }
    mpg123_close(h);
    mpg123_delete(h);
    return true;
}

}  // namespace frostlark::ui_test
