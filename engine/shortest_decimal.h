// shortest_decimal.h: a float widened to double through its shortest decimal spelling, so
// 0.1f becomes the double 0.1 (times and intervals given as floats mean what they say).
#pragma once

#include <cstdio>
#include <cstdlib>
#if !defined(__EMSCRIPTEN__)
#include <charconv>
#endif

namespace engine {

/// f through the fewest "%.*g" digits (1 to 9) that read back as f.
inline double widenThroughPrintedDecimal(float f) {
    char buf[32];
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(f));
        if (std::strtof(buf, nullptr) == f) return std::strtod(buf, nullptr);
    }
    return static_cast<double>(f);
}

inline double widenThroughShortestDecimal(float f) {
#if defined(__EMSCRIPTEN__)
    return widenThroughPrintedDecimal(f);
#else
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, f);
    double d = static_cast<double>(f);
    std::from_chars(buf, res.ptr, d);
    return d;
#endif
}

}  // namespace engine
