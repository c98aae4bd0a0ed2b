// random.cpp: the shared pseudo-random generator's distributions.
#include "engine/random.h"

#include <utility>  // swap for reversed bounds

namespace engine {

Random::Random() : mt_(std::random_device{}()) {}

Random::Random(uint32_t seed) : mt_(seed) {}

int Random::uniformInt(int lo, int hi) {
    if (lo > hi) std::swap(lo, hi);
    return std::uniform_int_distribution<int>(lo, hi)(mt_);
}

float Random::uniformReal(float lo, float hi) {
    if (lo > hi) std::swap(lo, hi);
    if (lo == hi) return lo;
    return std::uniform_real_distribution<float>(lo, hi)(mt_);
}

}  // namespace engine
