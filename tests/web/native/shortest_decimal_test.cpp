// The web build widens float seconds through printf digits (its standard library has no
// floating-point to_chars); the desktop build through to_chars. Both must give the same
// double for every duration, or an action would end a frame earlier in the browser. (From
// 2^25 s, over a year, to_chars may spell a float as its exact integer instead.)
#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <cstring>
#include <random>

#include "engine/shortest_decimal.h"

namespace {

float floatFromBits(uint32_t bits) {
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

TEST(ShortestDecimal, PrintedDigitsMatchToCharsOnTheTimesTheGameUses) {
    const float cases[] = {0.1f,         0.05f,   0.2f,        0.5f,      1.0f,   1.0f / 3.0f,
                           0.008333334f, 0.3f,    1.7f,        2.25f,     59.99f, 1e-7f,
                           123456.7f,    FLT_MIN, 16777215.0f, 8388607.5f};
    for (float f : cases)
        EXPECT_EQ(engine::widenThroughPrintedDecimal(f), engine::widenThroughShortestDecimal(f))
            << "float " << f;
    // The point of the widening: a float tenth is the decimal tenth.
    EXPECT_EQ(engine::widenThroughPrintedDecimal(0.1f), 0.1);
}

TEST(ShortestDecimal, PrintedDigitsMatchToCharsOnRandomDurations) {
    // Every positive float below 2^24 s is equally likely to be drawn by its bits.
    constexpr uint32_t kBelow2To24 = 0x4b800000u;
    std::mt19937 rng(20261224);
    std::uniform_int_distribution<uint32_t> bits(1, kBelow2To24 - 1);
    for (int i = 0; i < 200000; ++i) {
        const float f = floatFromBits(bits(rng));
        ASSERT_EQ(engine::widenThroughPrintedDecimal(f), engine::widenThroughShortestDecimal(f))
            << "float " << std::hexfloat << f;
    }
}

}  // namespace
