// big_endian.h: unsigned numbers stored most significant byte first, as picture and font
// files keep their fields.
#pragma once

#include <cstdint>

namespace engine {

/// The n bytes (1 to 4) at p read as one unsigned number, most significant byte first.
inline uint32_t bigEndian(const unsigned char* p, int n) {
    uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = v << 8 | p[i];
    return v;
}

}  // namespace engine
