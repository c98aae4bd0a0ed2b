// Loudness: K-weighting as two biquads (shelf, then high-pass) designed for 44.1 kHz from the
// weighting's analogue prototype, then gated block energies.
#include "loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace frostlark::uiart {
namespace {

// Measures how loud a sound is, as one figure in decibels. Each channel runs through the shelf and
// then the high-pass, and the squared results are added per frame over the channels. gatedLoudness
// averages these over overlapping blocks and leaves out the quiet ones. The rate is fixed: filters
// and block lengths hold only for 44.1 kHz input, and nothing here resamples.
constexpr double kRate = 44100;
constexpr long kBlock = 4410;  // 100 ms
constexpr long kHop = 1102;    // about 25 ms
constexpr double kAbsoluteGate = -70.0;
constexpr double kRelativeGate = -10.0;
// Lies below the absolute gate, so a block without energy cannot pass it.
constexpr double kSilence = -200.0;

struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;
    // z1 and z2 carry the filter's memory, so samples must come in order and each channel needs
    // its own Biquad. z1 is updated first because it needs the old z2.
    double run(double x) {
        double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

Biquad shelf() {
    const double gainDb = 3.999843853973347, f0 = 1681.974450955533, q = 0.7071752369554196;
    const double k = std::tan(std::numbers::pi * f0 / kRate);
    const double vh = std::pow(10.0, gainDb / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / q + k * k;
    // Low frequencies pass unchanged, while high ones are raised by the factor vh, about 1.58.
    return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

Biquad highPass() {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(std::numbers::pi * f0 / kRate);
    const double a0 = 1.0 + k / q + k * k;
    // The first three coefficients sum to zero, so a constant offset is removed.
    return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

double toDb(double meanSquare) {
    return meanSquare > 0 ? -0.691 + 10.0 * std::log10(meanSquare) : kSilence;
}

// Gated average of block energies; `weighted` holds the summed squares of every frame.
double gatedLoudness(const std::vector<double>& weighted) {
    const long n = static_cast<long>(weighted.size());
    if (n == 0) return kSilence;
    // prefix[i] is the sum of the first i frames, so any block's sum takes one subtraction.
    std::vector<double> prefix(static_cast<size_t>(n) + 1, 0.0);
    for (long i = 0; i < n; ++i) {
        prefix[static_cast<size_t>(i) + 1] =
            prefix[static_cast<size_t>(i)] + weighted[static_cast<size_t>(i)];
    }
    // A sound shorter than a block is measured as one block of its own length. At 5512 frames a
    // second block fits.
    const long block = std::min(kBlock, n);
    std::vector<double> blocks;
    for (long s = 0; s + block <= n; s += kHop) {
        blocks.push_back((prefix[static_cast<size_t>(s + block)] - prefix[static_cast<size_t>(s)]) /
                         static_cast<double>(block));
    }
    auto average = [&](double gateDb) {
        double sum = 0;
        long count = 0;
        for (double e : blocks) {
            if (toDb(e) > gateDb) {
                sum += e;
                ++count;
            }
        }
        return count ? sum / static_cast<double>(count) : 0.0;
    };
    const double ungated = average(kAbsoluteGate);
    if (ungated <= 0) return kSilence;
    // The second gate sits 10 dB below the first average but not under -70: an average of -20
    // gives -30, while -65 still gives -70.
    return toDb(average(std::max(kAbsoluteGate, toDb(ungated) + kRelativeGate)));
}

}  // namespace

// first and frames count frames, not samples, so the buffer must hold (first + frames) * channels
// values. Zero or negative frames give kSilence.
double loudnessDb(const float* interleaved, int channels, long first, long frames) {
    std::vector<double> weighted(static_cast<size_t>(std::max(0L, frames)), 0.0);
    for (int c = 0; c < channels; ++c) {
        Biquad a = shelf(), b = highPass();
        for (long i = 0; i < frames; ++i) {
            double y = b.run(a.run(interleaved[(first + i) * channels + c]));
            weighted[static_cast<size_t>(i)] += y * y;
        }
    }
    // A mono sound comes out of both speakers.
    if (channels == 1) {
        // Doubling the energy adds about 3 dB and equals the same signal in both stereo channels.
        for (double& e : weighted) e *= 2.0;
    }
    return gatedLoudness(weighted);
}

double loudnessDb(const std::vector<float>& left, const std::vector<float>& right) {
    // An empty right channel means mono. Otherwise only the length common to both channels is
    // measured.
    if (right.empty()) return loudnessDb(left.data(), 1, 0, static_cast<long>(left.size()));
    const long n = static_cast<long>(std::min(left.size(), right.size()));
    std::vector<float> both(static_cast<size_t>(n) * 2);
    for (long i = 0; i < n; ++i) {
        both[static_cast<size_t>(2 * i)] = left[static_cast<size_t>(i)];
        both[static_cast<size_t>(2 * i + 1)] = right[static_cast<size_t>(i)];
    }
    return loudnessDb(both.data(), 2, 0, n);
}

}  // namespace frostlark::uiart
