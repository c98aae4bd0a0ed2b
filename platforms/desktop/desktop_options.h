// desktop_options.h: the desktop game's command line and where it finds its assets:
//   frostlark [--frame WxH] [--offline] [--seed N] [--store FILE]
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/geometry.h"

namespace desktop {

struct DesktopOptions {
    /// The window's size in pixels when it opens.
    engine::Size windowPixels{1024, 768};
    /// Answer "offline" to the game's connectivity question.
    bool offline = false;
    std::optional<uint32_t> seed;
    /// The settings store file; empty = the engine's default place.
    std::optional<std::filesystem::path> storeFile;
    bool help = false;
};

std::string desktopUsage();
/// Parses the arguments after the program name: the options, or one line saying what is
/// wrong.
std::variant<DesktopOptions, std::string> parseDesktopOptions(const std::vector<std::string>& args);

/// The asset tree: env FROSTLARK_ASSETS, else "assets" beside the executable (exeFolder),
/// else the build's generated tree (buildAssets).
std::filesystem::path findDesktopAssets(const std::filesystem::path& exeFolder,
                                        const std::filesystem::path& buildAssets);

}  // namespace desktop
