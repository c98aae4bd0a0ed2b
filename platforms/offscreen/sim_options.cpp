// sim_options.cpp: parsing the runner's command line.
// FROSTLARK_DEFAULT_ASSETS_DIR (a compile definition)
// is the build's generated asset tree.
#include "platforms/offscreen/sim_options.h"

#include <cstdlib>

#include "platforms/common/option_values.h"
#include "platforms/offscreen/sim_date.h"

#ifndef FROSTLARK_DEFAULT_ASSETS_DIR
// Fallback for a build that does not pass the definition. The path is relative, so it is looked up
// from the working directory.
#define FROSTLARK_DEFAULT_ASSETS_DIR "assets"
#endif

namespace offscreen {

// Turns the program's arguments into a SimOptions or one line of error text, and supplies the
// usage text and the default asset folder. parseSimOptions reads neither the environment nor the
// clock: runSim passes in the default folder and today's date, which stand unless an option
// replaces them. Parsing stops at the first bad argument, even after --help, which only sets a
// flag.
std::string simUsage() {
    return "usage: frostlark-sim [--store FILE] [--frame WxH] [--assets DIR] [--seed N]\n"
           "                     [--date YYYY-MM-DD] [SCRIPT]\n"
           "Runs the game offscreen from a script (SCRIPT, or standard input when absent or\n"
           "\"-\"). Lines: wait S | frames N | tap X Y | down/move/up ID X Y | key back |\n"
           "net on|off | video ready|none | reward | missing CLASS METHOD | background |\n"
           "foreground | date YYYY-MM-DD | restart | dump tree|store|globals|host|audio |\n"
           "screenshot FILE. Coordinates in design units (1024 x 768, origin bottom-left).\n";
}

std::filesystem::path defaultSimAssets() {
    // An empty variable counts as unset. Whether the folder exists is not checked here.
    if (const char* env = std::getenv("FROSTLARK_ASSETS"); env && *env) return env;
    return FROSTLARK_DEFAULT_ASSETS_DIR;
}

std::variant<SimOptions, std::string> parseSimOptions(const std::vector<std::string>& args,
                                                      const std::filesystem::path& defaultAssets,
                                                      engine::LocalDate today) {
    SimOptions o;
    o.assetsRoot = defaultAssets;
    o.today = today;
    bool haveScript = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            o.help = true;
            continue;
        }
        const bool takesValue =
            a == "--store" || a == "--frame" || a == "--assets" || a == "--seed" || a == "--date";
        if (takesValue) {
            if (i + 1 >= args.size()) return "option " + a + " needs a value";
            // The next argument is the value whatever it looks like: "--seed -1" hands "-1" to the
            // seed parser. A repeated option overwrites the earlier value.
            const std::string& v = args[++i];
            if (a == "--store") {
                if (v.empty()) return "option --store needs a file name";
                o.storeFile = v;
            } else if (a == "--frame") {
                auto size = platform_common::parseFrameOption(v);
                if (auto* error = std::get_if<std::string>(&size)) return *error;
                o.framePixels = std::get<engine::Size>(size);
            } else if (a == "--assets") {
                if (v.empty()) return "option --assets needs a folder";
                o.assetsRoot = v;
            } else if (a == "--seed") {
                auto seed = platform_common::parseSeedOption(v);
                if (auto* error = std::get_if<std::string>(&seed)) return *error;
                o.seed = std::get<uint32_t>(seed);
            } else {
                // Only --date is left here; a new name in takesValue needs its own branch above.
                const auto d = parseLocalDate(v);
                if (!d) return "option --date needs a calendar date YYYY-MM-DD, not \"" + v + "\"";
                o.today = *d;
            }
            continue;
        }
        // A lone "-" is one character long, so it passes on as the script name for standard input.
        if (a.size() > 1 && a[0] == '-') return "unknown option " + a;
        // The flag is needed because script already holds "-" by default.
        if (haveScript) return "more than one script given: " + o.script + " and " + a;
        o.script = a;
        haveScript = true;
    }
    return o;
}

}  // namespace offscreen
