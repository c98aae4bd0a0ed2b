// Synth: the sound generator's building blocks: sample buffers at 44.1 kHz, tones with
// envelopes, bells, noise bursts with sweeping filters, and loudness normalisation.
// Times are seconds, frequencies Hz, amplitudes
// linear full scale (1.0 = 0 dBFS).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace frostlark::uiart::synth {

constexpr int kRate = 44100;  ///< samples per second

/// A mono buffer; `wrap` makes writes past the end continue at the start (for loops).
struct Track {
    std::vector<float> samples;
    bool wrap = false;
    explicit Track(double seconds, bool wrapAround = false)
        : samples(static_cast<size_t>(seconds * kRate + 0.5), 0.0f), wrap(wrapAround) {}
    double seconds() const { return static_cast<double>(samples.size()) / kRate; }
    /// Adds v at sample index i (dropped or wrapped past the end).
    void add(long i, double v);
};

enum class Wave { Sine, Triangle, Square, Saw };

/// A tone from `start` for `length` seconds with a linear glide from f0 to f1, attack and an
/// exponential decay of time constant `decay` (seconds), released over the last `release` s.
struct Tone {
    double start = 0, length = 0.2, f0 = 440, f1 = 440, amp = 0.5;
    double attack = 0.005, decay = 1e9, release = 0.02;
    Wave wave = Wave::Sine;
    double vibratoHz = 0, vibratoDepth = 0;  ///< depth as a fraction of frequency
    double pan = 0;                          ///< unused on mono tracks
};
void addTone(Track& t, const Tone& tone);

/// A struck bell or glockenspiel bar at `freq`: inharmonic partials with their own decays.
void addBell(Track& t, double start, double freq, double amp, double decay);
/// An electric-piano note (two-operator FM) of `length` seconds.
void addKeys(Track& t, double start, double length, double freq, double amp);
/// A plucked bass note.
void addBass(Track& t, double start, double length, double freq, double amp);
/// Filtered noise from `start` for `length` s: a band-pass whose centre glides f0 -> f1 (Hz),
/// with `q` resonance, shaped by attack and a raised-cosine body.
void addNoise(Track& t, double start, double length, double f0, double f1, double q, double amp,
              double attack, std::uint64_t seed);
/// A sleigh-bell shake: a bright noise burst with a quick decay.
void addJingle(Track& t, double start, double amp, std::uint64_t seed);
/// A soft string pad note: two triangle voices `detune` cents apart through a gentle low-pass,
/// a slow swell in and a release of 0.4 s after `length`; `phase` (0..1) sets where the
/// voices' slow vibrato starts, so two renderings of one chord stay distinct.
void addPad(Track& t, double start, double length, double freq, double amp, double detune,
            double phase);
/// A breathy flute note: a sine with a little second harmonic, vibrato after the first tenth of
/// a second.
void addFlute(Track& t, double start, double length, double freq, double amp);

/// A room's reverberation added to a looping stereo pair: eight damped combs and four
/// all-passes a side, the sides tuned apart so the reverberation is wide. The input is played
/// through twice and the second pass kept, so the tail of the end rings on into the start.
/// `wet` is the reverberation's level against the dry sound (0..1), `size` its decay (0..1).
void addLoopReverb(std::vector<float>& l, std::vector<float>& r, double wet, double size);

/// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double midiHz(double note);

/// Scales so that the RMS of the loud part is `rmsDb` dBFS, then lowers the gain until the
/// peak is at most `peakDb` dBFS.
void normalise(std::vector<float>& s, double rmsDb, double peakDb);
/// Linear fade-in and fade-out at the edges (seconds), so the clip starts and ends at zero.
void fadeEdges(std::vector<float>& s, double in, double out);
/// The same gain applied to a stereo pair, judged on both channels together.
void normaliseStereo(std::vector<float>& l, std::vector<float>& r, double rmsDb, double peakDb);

}  // namespace frostlark::uiart::synth
