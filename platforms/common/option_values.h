// option_values.h: the option values the programs' command lines share (the desktop game's and
// the runner's): whole numbers in a range, the frame size WxH and the random seed, each read
// with the one line that says what is wrong with it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "engine/geometry.h"

namespace platform_common {

/// Reads text as a whole number from lo to hi: digits with an optional leading minus, nothing
/// before or after them. True with out set, else false (out is then unspecified).
bool parseCount(std::string_view text, long long lo, long long hi, long long& out);

/// The value of --frame: "WxH", whole pixels from 1 to 16384 each; or the line saying what is
/// wrong.
std::variant<engine::Size, std::string> parseFrameOption(const std::string& value);

/// The value of --seed: a whole number from 0 to 4294967295; or the line saying what is wrong.
std::variant<uint32_t, std::string> parseSeedOption(const std::string& value);

}  // namespace platform_common
