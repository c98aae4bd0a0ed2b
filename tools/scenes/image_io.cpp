// Picture files: libpng and libjpeg writers.
#include "image_io.hpp"

#include <cstdio>
#include <vector>

#include <jpeglib.h>
#include <png.h>

namespace frostlark::scenes {

// Encodes a picture of premultiplied ARGB pixels to a file one row at a time, through a single row
// buffer that is refilled for each scanline. The PNG path divides the colours by alpha and keeps
// the alpha; the JPEG path drops it. Both open the file first, so an existing file is emptied
// before encoding starts, and both report success only after the file has closed without error.
bool pictureWritePng(const Picture& picture, const std::string& path, std::string& error,
                     int compression) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        error = path + ": cannot write";
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back to this point, so a failure in the calls below lands
    // in this branch, which frees the structs and closes the file.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        error = path + ": PNG encoding failed";
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width),
                 static_cast<png_uint_32>(picture.height), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, compression);
    png_write_info(png, info);
    std::vector<unsigned char> row(static_cast<size_t>(picture.width) * 4);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::uint32_t p = picture.pixels[static_cast<size_t>(y) * picture.width + x];
            const unsigned a = p >> 24;
            unsigned r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            // Alpha 0 would divide by zero, and such a pixel has no colour to recover.
            if (a == 0) {
                r = g = b = 0;
            } else if (a < 255) {
                // Adding a / 2 rounds to the nearest value: 64 at alpha 128 gives (16320 + 64) /
                // 128 = 128, where plain division gives 127.
                r = (r * 255 + a / 2) / a;
                g = (g * 255 + a / 2) / a;
                b = (b * 255 + a / 2) / a;
                // A channel larger than its alpha ends above 255 and would wrap in the cast to a
                // byte: 130 at alpha 128 gives 259, which would be stored as 3.
                if (r > 255) r = 255;
                if (g > 255) g = 255;
                if (b > 255) b = 255;
            }
            unsigned char* o = &row[static_cast<size_t>(x) * 4];
            o[0] = static_cast<unsigned char>(r);
            o[1] = static_cast<unsigned char>(g);
            o[2] = static_cast<unsigned char>(b);
            o[3] = static_cast<unsigned char>(a);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    // Buffered bytes may reach the disk only here, so a full disk can first show up as a failed
    // close.
    if (std::fclose(f) != 0) {
        error = path + ": cannot finish writing";
        return false;
    }
    return true;
}

bool pictureWriteJpeg(const Picture& picture, const std::string& path, int quality,
                      std::string& error) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        error = path + ": cannot write";
        return false;
    }
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    // The error handler has to be in place before jpeg_create_compress, which can already report
    // through it.
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, f);
    cinfo.image_width = static_cast<JDIMENSION>(picture.width);
    cinfo.image_height = static_cast<JDIMENSION>(picture.height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults are chosen from the input colour space, so that is set before; they also reset
    // the quality and coding options, so those follow.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    cinfo.optimize_coding = TRUE;
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(picture.width) * 3);
    // jpeg_write_scanlines advances next_scanline, which is why the loop has no counter of its
    // own.
    while (cinfo.next_scanline < cinfo.image_height) {
        const std::uint32_t* src =
            &picture.pixels[static_cast<size_t>(cinfo.next_scanline) * picture.width];
        for (int x = 0; x < picture.width; ++x) {
            // The cast keeps the low 8 bits, so the alpha above them falls away. Colours go in
            // still premultiplied: a translucent pixel looks as if laid over black.
            row[static_cast<size_t>(x) * 3] = static_cast<unsigned char>(src[x] >> 16);
            row[static_cast<size_t>(x) * 3 + 1] = static_cast<unsigned char>(src[x] >> 8);
            row[static_cast<size_t>(x) * 3 + 2] = static_cast<unsigned char>(src[x]);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    if (std::fclose(f) != 0) {
        error = path + ": cannot finish writing";
        return false;
    }
    return true;
}

}  // namespace frostlark::scenes
