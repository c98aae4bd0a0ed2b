// Rng: the generator's deterministic pseudo-random source (SplitMix64).
// Every scene and object seeds its own Rng from fixed numbers,
// so the same inputs give identical bytes on every run, thread count and standard library.
#pragma once

#include <cstdint>

namespace frostlark::scenes {

class Rng {
  public:
    explicit Rng(std::uint64_t seed)
        : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}

    /// Next raw 64-bit value.
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    /// Uniform real in [0, 1).
    double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    /// Uniform real in [lo, hi).
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }
    /// Uniform integer in [lo, hi] inclusive.
    int between(int lo, int hi) {
        return lo + static_cast<int>(next() % static_cast<std::uint64_t>(hi - lo + 1));
    }
    /// True with probability p.
    bool chance(double p) { return unit() < p; }

  private:
    std::uint64_t state_;
};

}  // namespace frostlark::scenes
