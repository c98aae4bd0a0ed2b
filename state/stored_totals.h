// stored_totals.h: arithmetic on the counters and totals read from the settings store
// (hints, points, the day's completions). A store edited by hand may hold any 32-bit integer,
// so a sum or difference stops at the limits of int rather than wrapping (signed overflow is
// undefined behaviour and would turn a huge total negative).
#pragma once

#include <cstdint>  // int64_t: the sum is formed wide, then held within int
#include <limits>   // the limits of int

/// total + change (change may be negative), held within the range of int.
constexpr int addUpToLimit(int total, int change) {
    const int64_t sum = int64_t{total} + change;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}
