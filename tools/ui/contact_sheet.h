// Contact sheets: pages showing every interface picture on a checkerboard with its name and
// pixel size, and screen mock-ups composed from the pictures at the positions and scales the
// screens use (main menu, message popup, play screen with result popup, level select, pause,
// rate prompt, promotion). For looking at, not shipped.
#pragma once

#include <map>
#include <string>

#include "canvas.h"
#include "fonts.h"

namespace frostlark::uiart {

/// Writes the sheets into `dir`. `pictures` maps file names to the drawn pictures.
/// False with `error` set when a page cannot be written.
bool contactSheetsWrite(const std::string& dir,
                        const std::map<std::string, const Canvas*>& pictures, const Fonts& fonts,
                        std::string& error);

}  // namespace frostlark::uiart
