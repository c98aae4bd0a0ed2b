// Font files: writes the three chosen free fonts into the assets tree under the names the game
// loads ("COOPBL.TTF", "ARLRDBD.TTF", "fonts/arial.ttf"), each with its licence beside it
// ("<name>.LICENSE"). Each is cut down to the characters a Western-language game prints
// (Latin, Latin-1, Latin Extended-A, punctuation, currency), so that the game opens and holds
// a few dozen kilobytes instead of a whole CJK face; outlines, metrics, kerning and hinting of
// the kept glyphs are unchanged.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace frostlark::uiart {

struct FontSource {
    std::string font;     ///< installed font file
    std::string licence;  ///< its licence / copyright text
    std::string target;   ///< name inside the assets tree
};

/// The code-point ranges (inclusive) the shipped fonts keep.
const std::vector<std::pair<char32_t, char32_t>>& keptCharacters();

/// Writes one font, cut down to keptCharacters(), and its licence. False with `error` naming
/// the file that failed.
bool fontInstall(const FontSource& src, const std::string& assetsDir, std::string& error);

}  // namespace frostlark::uiart
