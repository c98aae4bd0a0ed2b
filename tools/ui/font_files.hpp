// Font files: copies the three chosen free fonts into the assets tree under the names the game
// loads ("COOPBL.TTF", "ARLRDBD.TTF", "fonts/arial.ttf"), each with its licence beside it
// ("<name>.LICENSE"). Depends on the standard library (<filesystem>).
#pragma once

#include <string>

namespace frostlark::ui {

struct FontSource {
    std::string font;     ///< installed font file
    std::string licence;  ///< its licence / copyright text
    std::string target;   ///< name inside the assets tree
};

/// Copies one font and its licence. False with `error` naming the file that failed.
bool fontInstall(const FontSource& src, const std::string& assetsDir, std::string& error);

}  // namespace frostlark::ui
