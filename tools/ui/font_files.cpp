// Font files: subsets written with the licence beside each.
#include "font_files.h"

#include <hb-subset.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace frostlark::uiart {
namespace {

// Installs a font by reading the source font and its licence fully into memory, cutting the font
// down with HarfBuzz and writing both results under the assets directory. Control starts in
// fontInstall, which calls subset, which takes its character set from keptCharacters. No directory
// or file is made until both sources have been read and the cut has succeeded. The helpers report
// failure by false or an empty vector, and fontInstall turns that into the error text.
bool readAll(const std::string& path, std::vector<char>& out) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    std::streamoff size = in.tellg();
    if (size < 0) return false;
    out.resize(static_cast<size_t>(size));
    in.seekg(0);
    in.read(out.data(), size);
    return static_cast<bool>(in);
}

bool writeIfChanged(const std::filesystem::path& path, const std::vector<char>& data) {
    std::vector<char> old;
    // An old file that is missing or cannot be read fails readAll, so it is simply written anew.
    if (readAll(path.string(), old) && old == data) return true;  // keep its time stamp
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    return static_cast<bool>(out);
}

// Passing the free function as a template argument leaves the deleter without state, so no
// function pointer has to be given when a handle is made.
template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* p) const { Free(p); }
};
using Blob = std::unique_ptr<hb_blob_t, Freer<hb_blob_t, hb_blob_destroy>>;
using Face = std::unique_ptr<hb_face_t, Freer<hb_face_t, hb_face_destroy>>;
using SubsetInput =
    std::unique_ptr<hb_subset_input_t, Freer<hb_subset_input_t, hb_subset_input_destroy>>;

// The font's bytes cut down to keptCharacters(); empty when HarfBuzz cannot read or cut it.
std::vector<char> subset(const std::vector<char>& font) {
    // Read-only mode makes the blob point at the font's own bytes, so the vector must outlive the
    // blob and the face made from it.
    Blob blob(hb_blob_create(font.data(), static_cast<unsigned>(font.size()),
                             HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    Face face(hb_face_create(blob.get(), 0));
    // HarfBuzz returns a face object even for unreadable data, so a glyph count of zero is the
    // test for a bad font.
    if (hb_face_get_glyph_count(face.get()) == 0) return {};
    SubsetInput input(hb_subset_input_create_or_fail());
    if (!input) return {};
    // The set belongs to the subset input and must not be destroyed here.
    hb_set_t* unicodes = hb_subset_input_unicode_set(input.get());
    for (const auto& [first, last] : keptCharacters()) hb_set_add_range(unicodes, first, last);
    Face cut(hb_subset_or_fail(face.get(), input.get()));
    if (!cut) return {};
    Blob out(hb_face_reference_blob(cut.get()));
    unsigned length = 0;
    const char* bytes = hb_blob_get_data(out.get(), &length);
    if (!bytes || length < 12) return {};
    // The bytes are copied because the blob that owns them is released on return.
    return std::vector<char>(bytes, bytes + length);
}

}  // namespace

const std::vector<std::pair<char32_t, char32_t>>& keptCharacters() {
    static const std::vector<std::pair<char32_t, char32_t>> ranges = {
        {0x20, 0x7E},      // ASCII
        {0xA0, 0x17F},     // Latin-1 Supplement, Latin Extended-A
        {0x2010, 0x2027},  // dashes, quotation marks, bullet, ellipsis
        {0x2030, 0x203A},  // per mille, primes, angle quotation marks
        {0x20AC, 0x20AC},  // euro sign
        {0x2122, 0x2122},  // trade mark sign
    };
    return ranges;
}

bool fontInstall(const FontSource& src, const std::string& assetsDir, std::string& error) {
    namespace fs = std::filesystem;
    std::vector<char> font, licence;
    if (!readAll(src.font, font) || font.size() < 12) {
        error = src.font + ": font file missing or empty (run scripts/bootstrap)";
        return false;
    }
    if (!readAll(src.licence, licence) || licence.empty()) {
        error = src.licence + ": licence file missing or empty";
        return false;
    }
    const std::vector<char> cut = subset(font);
    if (cut.empty()) {
        error = src.font + ": not a font file (no glyphs can be read from it)";
        return false;
    }
    fs::path target = fs::path(assetsDir) / src.target;
    std::error_code ec;
    // The target may name a subfolder, as "fonts/arial.ttf" does. With the error code nothing is
    // thrown for a failed creation; it shows up as a failed write below.
    fs::create_directories(target.parent_path(), ec);
    std::string header = "Licence of " + fs::path(src.target).filename().string() +
                         " (cut down from " + fs::path(src.font).filename().string() + "):\n\n";
    std::vector<char> licenceOut(header.begin(), header.end());
    licenceOut.insert(licenceOut.end(), licence.begin(), licence.end());
    fs::path licencePath = target;
    // Appending with += keeps the full name, giving "arial.ttf.LICENSE", where /= would name a
    // file inside a folder.
    licencePath += ".LICENSE";
    if (!writeIfChanged(target, cut) || !writeIfChanged(licencePath, licenceOut)) {
        error = target.string() + ": cannot write";
        return false;
    }
    return true;
}

}  // namespace frostlark::uiart
