// random.h: the one shared pseudo-random generator of the game (32-bit Mersenne Twister).
// Seeded randomly unless a seed is given (tests, runner).
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
  public:
    Random();                        // seeded from std::random_device
    explicit Random(uint32_t seed);  // fixed seed
    void seed(uint32_t s) { mt_.seed(s); }
    /// A whole number uniformly in [lo, hi], both included.
    int uniformInt(int lo, int hi);
    /// A real number uniformly in [lo, hi).
    float uniformReal(float lo, float hi);
    std::mt19937& generator() { return mt_; }

  private:
    std::mt19937 mt_;
};

}  // namespace engine
