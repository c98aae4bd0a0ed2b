// Font files: byte copies with the licence written beside each. Depends on <filesystem>.
#include "font_files.hpp"

#include <filesystem>
#include <fstream>
#include <vector>

namespace frostlark::ui {
namespace {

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
    if (readAll(path.string(), old) && old == data) return true;  // keep its time stamp
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    return static_cast<bool>(out);
}

}  // namespace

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
    fs::path target = fs::path(assetsDir) / src.target;
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    std::string header = "Licence of " + fs::path(src.target).filename().string() +
                         " (copied from " + fs::path(src.font).filename().string() + "):\n\n";
    std::vector<char> licenceOut(header.begin(), header.end());
    licenceOut.insert(licenceOut.end(), licence.begin(), licence.end());
    fs::path licencePath = target;
    licencePath += ".LICENSE";
    if (!writeIfChanged(target, font) || !writeIfChanged(licencePath, licenceOut)) {
        error = target.string() + ": cannot write";
        return false;
    }
    return true;
}

}  // namespace frostlark::ui
