// desktop_options.cpp: parsing the desktop game's options and finding its assets.
#include "platforms/desktop/desktop_options.h"

#include <cstdlib>

#include "platforms/common/option_values.h"

namespace desktop {

// Turns the command line into a DesktopOptions value and picks the asset folder, keeping no state
// between calls. The parser reports failure through its return type: the variant holds either the
// options or a message, so a caller must check which one it got. The usage text is separate from
// the parser's own list of names, so a new option has to be added to both.
std::string desktopUsage() {
    return "usage: frostlark [--frame WxH] [--offline] [--seed N] [--store FILE]\n"
           "  --frame WxH   window size in pixels (default 1024x768)\n"
           "  --offline     the game sees no network connection (F8 in the game flips it)\n"
           "  --seed N      fixed seed of the random generator\n"
           "  --store FILE  the settings store file\n";
}

// Reads left to right and returns at the first error, dropping what was parsed so far. A repeated
// option overwrites the earlier one, so "--store a --store b" keeps b. --help only sets a flag,
// and the arguments after it are still checked.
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
            // ++i consumes the value, so the loop does not read it again as an option.
            const std::string& v = args[++i];
            if (a == "--frame") {
                auto size = platform_common::parseFrameOption(v);
                if (auto* error = std::get_if<std::string>(&size)) return *error;
                o.windowPixels = std::get<engine::Size>(size);
            } else if (a == "--seed") {
                auto seed = platform_common::parseSeedOption(v);
                if (auto* error = std::get_if<std::string>(&seed)) return *error;
                o.seed = std::get<uint32_t>(seed);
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
    // With an error_code, is_directory answers false instead of throwing, so a folder that cannot
    // be examined falls through to buildAssets.
    std::error_code ec;
    if (!exeFolder.empty() && std::filesystem::is_directory(exeFolder / "assets", ec))
        return exeFolder / "assets";
    return buildAssets;
}

}  // namespace desktop
