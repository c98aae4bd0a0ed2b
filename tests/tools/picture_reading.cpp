// Picture reading for the tests: libpng's simplified API and libjpeg.
// Depends on libpng and libjpeg.
#include "picture_reading.hpp"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
#include <png.h>

namespace frostlark::testing {

// Decodes PNG and JPEG files into one common form, four bytes a pixel with rows from the top and
// no padding, so that tests can index either kind alike. Both readers return false on failure, and
// the output may already be partly filled by then. The PNG side asks libpng to convert to RGBA;
// the JPEG side decodes to RGB row by row and widens each pixel itself.
bool pngRead(const std::string& path, Decoded& out) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    // The file's own format must be noted before the next line replaces it with the requested one.
    out.rgba = image.format == PNG_FORMAT_RGBA;
    image.format = PNG_FORMAT_RGBA;
    out.rgbaBytes.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.rgbaBytes.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    return true;
}

namespace {
struct JpegError {
    // This must stay the first member, because jpegFail casts the library's pointer to it back to
    // the whole struct.
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};
void jpegFail(j_common_ptr cinfo) {
    // libjpeg requires that error_exit does not return, so control jumps back to the setjmp in
    // jpegRead.
    std::longjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump, 1);
}
}  // namespace

bool jpegRead(const std::string& path, Decoded& out) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    jpeg_decompress_struct cinfo;
    JpegError err;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpegFail;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        std::fclose(f);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, f);
    jpeg_read_header(&cinfo, TRUE);
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    out.width = static_cast<int>(cinfo.output_width);
    out.height = static_cast<int>(cinfo.output_height);
    out.rgba = false;
    // Filling with 255 sets the alpha, as the loop below writes only the three colours.
    out.rgbaBytes.assign(static_cast<size_t>(out.width) * out.height * 4, 255);
    std::vector<unsigned char> row(static_cast<size_t>(out.width) * 3);
    while (cinfo.output_scanline < cinfo.output_height) {
        // Taken before the read, which advances output_scanline.
        const size_t y = cinfo.output_scanline;
        JSAMPROW rows[1] = {row.data()};
        jpeg_read_scanlines(&cinfo, rows, 1);
        for (int x = 0; x < out.width; ++x) {
            for (int c = 0; c < 3; ++c) {
                out.rgbaBytes[(y * out.width + x) * 4 + c] = row[static_cast<size_t>(x) * 3 + c];
            }
        }
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    std::fclose(f);
    return true;
}

}  // namespace frostlark::testing
