// shortest_decimal.h: a float widened to double through its shortest decimal spelling, so
// 0.1f becomes the double 0.1 (times and intervals given as floats mean what they say).
// Depends on: <charconv>; where the standard library has no floating-point to_chars (the
// emscripten toolchain's), the shortest "%.*g" spelling that reads back as the same float.
#pragma once

#if defined(__EMSCRIPTEN__)
#include <cstdio>
#include <cstdlib>
#else
#include <charconv>
#endif

namespace engine {

inline double widenThroughShortestDecimal(float f) {
    char buf[32];
#if defined(__EMSCRIPTEN__)
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(f));
        if (std::strtof(buf, nullptr) == f) return std::strtod(buf, nullptr);
    }
    return static_cast<double>(f);
#else
    auto res = std::to_chars(buf, buf + sizeof buf, f);
    double d = static_cast<double>(f);
    std::from_chars(buf, res.ptr, d);
    return d;
#endif
}

}  // namespace engine
