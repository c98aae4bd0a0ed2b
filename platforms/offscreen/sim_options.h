// sim_options.h: the runner's command line:
//   frostlark-sim [--store FILE] [--frame WxH] [--assets DIR] [--seed N] [--date YYYY-MM-DD]
//                 [SCRIPT]
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/geometry.h"
#include "engine/platform.h"

namespace offscreen {

struct SimOptions {
    /// The store file; empty = a fresh temporary file removed at exit.
    std::optional<std::filesystem::path> storeFile;
    /// Window size in pixels.
    engine::Size framePixels{1024, 768};
    std::filesystem::path assetsRoot;
    /// Seed of the shared random generator; empty = random.
    std::optional<uint32_t> seed;
    /// Today's date as the game sees it.
    engine::LocalDate today;
    /// The script file; "-" = standard input.
    std::string script = "-";
    bool help = false;
};

/// The usage text (several lines).
std::string simUsage();
/// Parses the arguments after the program name. defaultAssets and today fill what is not
/// given. Returns the options, or one line saying what is wrong.
std::variant<SimOptions, std::string> parseSimOptions(const std::vector<std::string>& args,
                                                      const std::filesystem::path& defaultAssets,
                                                      engine::LocalDate today);
/// The generated asset tree: env FROSTLARK_ASSETS, else the build's asset folder.
std::filesystem::path defaultSimAssets();

}  // namespace offscreen
