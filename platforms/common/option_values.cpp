// option_values.cpp: reading the frame size and the seed of a command line.
#include "platforms/common/option_values.h"

#include <charconv>

namespace platform_common {

namespace {

constexpr long long kMaxFramePixels = 16384;
constexpr long long kMaxSeed = 4294967295LL;

}  // namespace

// from_chars skips no spaces and takes no plus sign; a number too big for long long comes back as
// an error, not a wrapped value.
bool parseCount(std::string_view text, long long lo, long long hi, long long& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The end check refuses trailing text: "12a" stops at the a and fails.
    return ec == std::errc() && p == text.data() + text.size() && out >= lo && out <= hi;
}

std::variant<engine::Size, std::string> parseFrameOption(const std::string& value) {
    const size_t x = value.find('x');
    long long w = 0, h = 0;
    // The split is at the first x, so "640x480x2" leaves "480x2" for the height, which fails.
    if (x == std::string::npos ||
        !parseCount(std::string_view(value).substr(0, x), 1, kMaxFramePixels, w) ||
        !parseCount(std::string_view(value).substr(x + 1), 1, kMaxFramePixels, h))
        return "option --frame needs WxH in pixels (1 to 16384), not \"" + value + "\"";
    return engine::Size{static_cast<float>(w), static_cast<float>(h)};
}

std::variant<uint32_t, std::string> parseSeedOption(const std::string& value) {
    long long seed = 0;
    if (!parseCount(value, 0, kMaxSeed, seed))
        return "option --seed needs a whole number from 0 to 4294967295, not \"" + value + "\"";
    // The range check above makes this cast lossless.
    return static_cast<uint32_t>(seed);
}

}  // namespace platform_common
