// Synth: oscillators, envelopes, bells, FM keys, noise filters and normalisation.
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "rng.h"

namespace frostlark::uiart::synth {
namespace {
// Generates voices sample by sample and mixes them into a Track, then offers whole-buffer steps
// for the finished mix. A voice turns its start and length from seconds into sample counts,
// multiplies an envelope by a waveform and passes the result to Track::add, which sums, so voices
// may overlap and come in any order. Reverb, fades and normalisation rewrite the sample vectors in
// place and belong after the last voice, with normalisation at the end if its level is to hold.
// Random voices seed their own Rng and don't affect one another.
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// The phase counts cycles, not radians, and its whole part is dropped, so it may grow without
// limit or be negative.
double wave(Wave w, double phase) {
    double p = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine:
            return std::sin(kTwoPi * p);
        case Wave::Triangle:
            // Starts at its peak: 1 at p = 0, -1 at p = 0.5. A voice therefore needs an attack to
            // avoid a click.
            return 4.0 * std::abs(p - 0.5) - 1.0;
        case Wave::Square:
            // A level of 0.7 gives the square about the RMS of a full-scale sine (0.707).
            return p < 0.5 ? 0.7 : -0.7;
        case Wave::Saw:
            return 2.0 * p - 1.0;
    }
    return 0.0;
}

long index(double seconds) {
    return static_cast<long>(std::lround(seconds * kRate));
}

}  // namespace

// Sums into the sample, so layers mix. Outside the track a value is dropped, or with wrap folded
// round so that a tail at the end of a loop sounds at its start.
void Track::add(long i, double v) {
    long n = static_cast<long>(samples.size());
    if (n == 0) return;
    if (i < 0 || i >= n) {
        if (!wrap) return;
        // The second modulo handles negative indexes, whose remainder is negative in C++: with n =
        // 100, -3 becomes 97 and 250 becomes 50.
        i = ((i % n) + n) % n;
    }
    samples[static_cast<size_t>(i)] += static_cast<float>(v);
}

double midiHz(double note) {
    // Note 69 is 440 Hz and 12 notes double it, so 81 gives 880 Hz; fractions of a note work too.
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

// The pitch slides linearly in Hz from f0 to f1. The release lies inside the length, unlike in the
// voices below that add a tail after it. The decay is the time to fall to 1/e and must not be
// zero.
void addTone(Track& t, const Tone& tone) {
    long n = index(tone.length);
    long s0 = index(tone.start);
    double phase = 0;
    for (long i = 0; i < n; ++i) {
        double time = static_cast<double>(i) / kRate;
        double k = tone.length > 0 ? time / tone.length : 0;
        double f = tone.f0 + (tone.f1 - tone.f0) * k;
        if (tone.vibratoDepth > 0) {
            f *= 1.0 + tone.vibratoDepth * std::sin(kTwoPi * tone.vibratoHz * time);
        }
        // Accumulating the phase keeps the wave continuous while the pitch moves; computing it as
        // f x time would bend the pitch wrongly during a slide.
        phase += f / kRate;
        double env = std::min(1.0, time / std::max(tone.attack, 1e-4));
        env *= std::exp(-time / tone.decay);
        double left = tone.length - time;
        // A release of 0 doesn't reach the division, because time stays below the length.
        if (left < tone.release) env *= std::max(0.0, left / tone.release);
        t.add(s0 + i, tone.amp * env * wave(tone.wave, phase));
    }
}

void addBell(Track& t, double start, double freq, double amp, double decay) {
    // Partials of a struck bar: ratios and relative levels, higher ones dying sooner.
    const double ratio[] = {1.0, 2.756, 5.404, 8.933};
    const double level[] = {1.0, 0.42, 0.18, 0.07};
    // After five decay times the level is e^-5, under 1%, so the end is barely audible.
    double length = decay * 5.0;
    for (int p = 0; p < 4; ++p) {
        double f = freq * ratio[p];
        // Leaves out partials near or above half the sample rate, which would fold back as false
        // tones: a 2093 Hz bell loses its fourth at 18697 Hz.
        if (f > 18000) continue;
        Tone tone;
        tone.start = start;
        tone.length = length;
        tone.f0 = tone.f1 = f;
        tone.amp = amp * level[p];
        tone.attack = 0.001;
        // A decay of 0.2 s becomes about 0.2, 0.077, 0.048 and 0.034 s for the four partials, so
        // the ring turns purer as it fades.
        tone.decay = decay / (1.0 + p * 1.6);
        tone.release = 0.01;
        addTone(t, tone);
    }
}

// Frequency modulation with the modulator at the note's own pitch. The note is held for length and
// then fades over another 0.35 s.
void addKeys(Track& t, double start, double length, double freq, double amp) {
    long n = index(length + 0.35);
    long s0 = index(start);
    for (long i = 0; i < n; ++i) {
        double time = static_cast<double>(i) / kRate;
        // The modulation depth falls from 1.85 towards 0.25, giving a bright strike that mellows.
        double index1 = 1.6 * std::exp(-time / 0.18) + 0.25;
        double mod = std::sin(kTwoPi * freq * time);
        double carrier = std::sin(kTwoPi * freq * time + index1 * mod);
        double env = std::min(1.0, time / 0.004) * std::exp(-time / 0.9);
        if (time > length) env *= std::max(0.0, 1.0 - (time - length) / 0.35);
        double tail = 0.12 * std::sin(kTwoPi * freq * 2.0 * time) * std::exp(-time / 0.25);
        t.add(s0 + i, amp * env * (carrier + tail));
    }
}

// A sine with an octave above it that dies quickly, so the start is defined and the rest stays
// round; 0.08 s of release follows the length.
void addBass(Track& t, double start, double length, double freq, double amp) {
    long n = index(length + 0.08);
    long s0 = index(start);
    for (long i = 0; i < n; ++i) {
        double time = static_cast<double>(i) / kRate;
        double env = std::min(1.0, time / 0.006) * std::exp(-time / 0.55);
        if (time > length) env *= std::max(0.0, 1.0 - (time - length) / 0.08);
        double v = std::sin(kTwoPi * freq * time) +
                   0.25 * std::sin(kTwoPi * freq * 2 * time) * std::exp(-time / 0.12);
        t.add(s0 + i, amp * env * v);
    }
}

// White noise through a band-pass whose centre glides from f0 to f1. Both must be positive; a
// higher q narrows the band.
void addNoise(Track& t, double start, double length, double f0, double f1, double q, double amp,
              double attack, std::uint64_t seed) {
    Rng rng(seed);
    long n = index(length);
    long s0 = index(start);
    // State-variable band-pass filter.
    double low = 0, band = 0;
    for (long i = 0; i < n; ++i) {
        double k = static_cast<double>(i) / static_cast<double>(std::max(1L, n - 1));
        // The glide is geometric, even to the ear: from 300 to 2600 Hz the midpoint is about 883
        // Hz, not 1450.
        double fc = f0 * std::pow(f1 / f0, k);
        // The cap at a sixth of the rate holds the coefficient at 2 x sin(30 degrees) = 1 or less,
        // as this filter turns unstable at high values.
        double f = 2.0 * std::sin(std::numbers::pi * std::min(fc, kRate / 6.0) / kRate);
        double x = rng.range(-1.0, 1.0);
        double high = x - low - band / q;
        band += f * high;
        low += f * band;
        double time = static_cast<double>(i) / kRate;
        double env = std::min(1.0, time / std::max(attack, 1e-4));
        env *= 0.5 - 0.5 * std::cos(kTwoPi * (0.5 + 0.5 * k));  // falls from 1 to 0
        t.add(s0 + i, amp * env * band);
    }
}

void addJingle(Track& t, double start, double amp, std::uint64_t seed) {
    // A handful of small bells shaken together: bright inharmonic partials, each starting a
    // few milliseconds apart, with a touch of filtered noise for the rattle.
    Rng rng(seed);
    long n = index(0.18);
    long s0 = index(start);
    double freq[7], phase[7], delay[7];
    for (int p = 0; p < 7; ++p) {
        freq[p] = rng.range(3800.0, 8200.0);
        phase[p] = rng.range(0.0, 1.0);
        delay[p] = rng.range(0.0, 0.012);
    }
    double prev = 0;
    for (long i = 0; i < n; ++i) {
        double time = static_cast<double>(i) / kRate;
        double v = 0;
        for (int p = 0; p < 7; ++p) {
            // Each partial keeps its own clock, so its attack and decay begin at its delay and not
            // with the jingle.
            double local = time - delay[p];
            if (local < 0) continue;
            double env = std::min(1.0, local / 0.0015) * std::exp(-local / 0.05);
            v += env * std::sin(kTwoPi * (freq[p] * local + phase[p])) / 7.0;
        }
        double x = rng.range(-1.0, 1.0);
        // The difference between neighbouring noise samples is a simple high-pass, which leaves
        // the hiss and drops the rumble.
        double hp = x - prev;
        prev = x;
        v += 0.15 * hp * std::exp(-time / 0.02);
        t.add(s0 + i, amp * v);
    }
}

// Two triangles slightly apart in pitch plus a faint saw an octave up, softened by a low-pass.
// detune is in cents: 1200 make an octave, so 7 give a ratio of about 1.004. phase also shifts the
// vibrato, so pads given different phases don't waver in step.
void addPad(Track& t, double start, double length, double freq, double amp, double detune,
            double phase) {
    const double release = 0.4, attack = 0.22;
    long n = index(length + release);
    long s0 = index(start);
    const double ratio = std::pow(2.0, detune / 1200.0);
    double p1 = phase, p2 = phase * 0.37, low = 0;
    // The low-pass sits at five times the note, at most 5 kHz, so low notes stay as mellow as
    // higher ones.
    const double lowK = 1.0 - std::exp(-kTwoPi * std::min(freq * 5.0, 5000.0) / kRate);
    for (long i = 0; i < n; ++i) {
        double time = static_cast<double>(i) / kRate;
        double vib = 1.0 + 0.0025 * std::sin(kTwoPi * (4.6 * time + phase));
        p1 += freq * vib / kRate;
        p2 += freq * ratio * vib / kRate;
        double v =
            wave(Wave::Triangle, p1) + wave(Wave::Triangle, p2) + 0.25 * wave(Wave::Saw, p1 * 2.0);
        low += lowK * (v - low);
        double env = std::min(1.0, time / attack);
        // Smoothstep rounds both ends of the attack: a quarter of the way in, the level is 0.16
        // instead of 0.25.
        env = env * env * (3.0 - 2.0 * env);
        if (time > length) env *= std::max(0.0, 1.0 - (time - length) / release);
        t.add(s0 + i, amp * 0.5 * env * low);
    }
}

void addFlute(Track& t, double start, double length, double freq, double amp) {
    const double release = 0.12;
    long n = index(length + release);
    long s0 = index(start);
    double phase = 0;
    for (long i = 0; i < n; ++i) {
        double time = static_cast<double>(i) / kRate;
        // The vibrato waits 0.1 s and grows to 0.6% over the next 0.25 s, so short notes stay
        // straight.
        double depth = time < 0.1 ? 0.0 : std::min(1.0, (time - 0.1) / 0.25) * 0.006;
        phase += freq * (1.0 + depth * std::sin(kTwoPi * 5.2 * time)) / kRate;
        double env = std::min(1.0, time / 0.05) * (0.85 + 0.15 * std::exp(-time / 0.15));
        if (time > length) env *= std::max(0.0, 1.0 - (time - length) / release);
        double v = std::sin(kTwoPi * phase) + 0.18 * std::sin(2.0 * kTwoPi * phase);
        t.add(s0 + i, amp * env * v);
    }
}

namespace {
// One damped feedback comb filter of a room.
struct Comb {
    std::vector<float> line;
    size_t at = 0;
    float store = 0;
    // Reads the oldest sample before overwriting it, so the delay equals the line's length, which
    // must not be zero. Each round trip is low-passed by damp, so echoes grow duller as they fade.
    float run(float in, float feedback, float damp) {
        float out = line[at];
        store = out * (1.0f - damp) + store * damp;
        line[at] = in + store * feedback;
        if (++at == line.size()) at = 0;
        return out;
    }
};

// Turns each echo into a denser series by feeding half of the delayed signal back into the line.
struct AllPass {
    std::vector<float> line;
    size_t at = 0;
    float run(float in) {
        float buffered = line[at];
        float out = buffered - in;
        line[at] = in + buffered * 0.5f;
        if (++at == line.size()) at = 0;
        return out;
    }
};

// Eight combs side by side build the echoes, and four all-passes in a row then thicken their sum.
struct RoomSide {
    Comb combs[8];
    AllPass passes[4];
    RoomSide(int spread) {
        // Mutually prime lengths in samples at 44.1 kHz; the right side is `spread` longer.
        const int comb[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
        const int pass[4] = {556, 441, 341, 225};
        for (int i = 0; i < 8; ++i) combs[i].line.assign(static_cast<size_t>(comb[i] + spread), 0);
        for (int i = 0; i < 4; ++i) passes[i].line.assign(static_cast<size_t>(pass[i] + spread), 0);
    }
    float run(float in, float feedback, float damp) {
        float sum = 0;
        for (Comb& c : combs) sum += c.run(in, feedback, damp);
        for (AllPass& a : passes) sum = a.run(sum);
        return sum;
    }
};
}  // namespace

// Makes the reverb of a loop seamless, so the tail from its end is heard over its start. Samples
// past the shorter channel's length stay untouched.
void addLoopReverb(std::vector<float>& l, std::vector<float>& r, double wet, double size) {
    const size_t n = std::min(l.size(), r.size());
    if (n == 0) return;
    // Size 0.5 gives a feedback of 0.84 and size 1 gives 0.98; it must stay below 1 or the echoes
    // would grow.
    const float feedback = static_cast<float>(0.7 + 0.28 * size), damp = 0.3f;
    const float inGain = 0.015f;
    RoomSide left(0), right(23);
    std::vector<float> wl(n), wr(n);
    // The room hears only what is above the bass (a one-pole high-pass near 250 Hz), so the
    // bass stays in the middle instead of spreading into both sides out of step.
    const float highK = static_cast<float>(std::exp(-2.0 * std::numbers::pi * 250.0 / kRate));
    float lowState = 0;
    // The first pass fills the delay lines and its output is overwritten by the second, which
    // starts with the loop's own tail still ringing. The room must not be reset in between.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < n; ++i) {
            const float mono = l[i] + r[i];
            lowState = mono + highK * (lowState - mono);
            float in = (mono - lowState) * inGain;
            wl[i] = left.run(in, feedback, damp);
            wr[i] = right.run(in, feedback, damp);
        }
    }
    const float w = static_cast<float>(wet), dry = static_cast<float>(1.0 - wet * 0.5);
    for (size_t i = 0; i < n; ++i) {
        l[i] = l[i] * dry + wl[i] * w;
        r[i] = r[i] * dry + wr[i] * w;
    }
}

namespace {
// The peak is found first because the gate depends on it; silence returns 1. With targets of -16
// and -1.5 dB and a peak of 1, an RMS of 0.2 gives a gain of 0.79, but 0.1 asks for 1.58 and is
// held to 0.84.
double gainFor(const std::vector<const std::vector<float>*>& chans, double rmsDb, double peakDb) {
    double peak = 0, sum = 0;
    size_t count = 0;
    for (const auto* c : chans) {
        for (float v : *c) peak = std::max(peak, static_cast<double>(std::abs(v)));
    }
    if (peak <= 0) return 1.0;
    // RMS over the samples above -40 dB of the peak: the audible body of the sound.
    double gate = peak * 0.01;
    for (const auto* c : chans) {
        for (float v : *c) {
            if (std::abs(v) > gate) {
                sum += static_cast<double>(v) * v;
                ++count;
            }
        }
    }
    double rms = std::sqrt(sum / static_cast<double>(std::max<size_t>(count, 1)));
    double gain = std::pow(10.0, rmsDb / 20.0) / std::max(rms, 1e-9);
    double peakMax = std::pow(10.0, peakDb / 20.0);
    return std::min(gain, peakMax / peak);
}
}  // namespace

void normalise(std::vector<float>& s, double rmsDb, double peakDb) {
    double g = gainFor({&s}, rmsDb, peakDb);
    for (float& v : s) v = static_cast<float>(v * g);
}

void normaliseStereo(std::vector<float>& l, std::vector<float>& r, double rmsDb, double peakDb) {
    // One gain from both channels together keeps the stereo balance; separate gains would shift
    // it.
    double g = gainFor({&l, &r}, rmsDb, peakDb);
    for (float& v : l) v = static_cast<float>(v * g);
    for (float& v : r) v = static_cast<float>(v * g);
}

// Linear ramps, given in seconds, that bring the first and last samples to zero. On a sound
// shorter than a ramp they are cut to its length and may overlap, multiplying each other; a zero
// time skips its loop.
void fadeEdges(std::vector<float>& s, double in, double out) {
    size_t n = s.size();
    size_t a = std::min(n, static_cast<size_t>(in * kRate));
    size_t b = std::min(n, static_cast<size_t>(out * kRate));
    for (size_t i = 0; i < a; ++i) s[i] *= static_cast<float>(i) / static_cast<float>(a);
    for (size_t i = 0; i < b; ++i) s[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(b);
}

}  // namespace frostlark::uiart::synth
