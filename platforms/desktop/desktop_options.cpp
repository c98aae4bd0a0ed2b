// desktop_options.cpp: parsing the desktop game's options and finding its assets.
#include "platforms/desktop/desktop_options.h"

#include <charconv>
#include <cstdlib>

namespace desktop {

namespace {

bool parseCount(std::string_view text, long long lo, long long hi, long long& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size() && out >= lo && out <= hi;
}

}  // namespace

std::string desktopUsage() {
    return "usage: frostlark [--frame WxH] [--offline] [--seed N] [--store FILE]\n"
           "  --frame WxH   window size in pixels (default 1024x768)\n"
           "  --offline     the game sees no network connection (F8 in the game flips it)\n"
           "  --seed N      fixed seed of the random generator\n"
           "  --store FILE  the settings store file\n";
}

std::variant<DesktopOptions, std::string> parseDesktopOptions(
    const std::vector<std::string>& args) {
    DesktopOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--offline") {
            o.offline = true;
        } else if (a == "--frame" || a == "--seed" || a == "--store") {
            if (i + 1 >= args.size()) return "option " + a + " needs a value";
            const std::string& v = args[++i];
            if (a == "--frame") {
                const size_t x = v.find('x');
                long long w = 0, h = 0;
                if (x == std::string::npos ||
                    !parseCount(std::string_view(v).substr(0, x), 1, 16384, w) ||
                    !parseCount(std::string_view(v).substr(x + 1), 1, 16384, h))
                    return "option --frame needs WxH in pixels (1 to 16384), not \"" + v + "\"";
                o.windowPixels = {static_cast<float>(w), static_cast<float>(h)};
            } else if (a == "--seed") {
                long long s = 0;
                if (!parseCount(v, 0, 4294967295LL, s))
                    return "option --seed needs a whole number from 0 to 4294967295, not \"" + v +
                           "\"";
                o.seed = static_cast<uint32_t>(s);
            } else {
                if (v.empty()) return "option --store needs a file name";
                o.storeFile = v;
            }
        } else {
            return "unknown argument " + a;
        }
    }
    return o;
}

std::filesystem::path findDesktopAssets(const std::filesystem::path& exeFolder,
                                        const std::filesystem::path& buildAssets) {
    if (const char* env = std::getenv("FROSTLARK_ASSETS"); env && *env) return env;
    std::error_code ec;
    if (!exeFolder.empty() && std::filesystem::is_directory(exeFolder / "assets", ec))
        return exeFolder / "assets";
    return buildAssets;
}

}  // namespace desktop
