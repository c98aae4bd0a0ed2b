// The background tune "BGSound.mp3": "Snow on the Lantern Road", a carol of the Frostlark
// project's own, in G major at 120 beats a minute, 32 bars = 64 s in four sections of eight
// bars: A (the tune on electric piano, sleigh bells on the beat), A' (the tune on a flute with
// the piano a third under it, a glockenspiel countermelody, a walking bass), B (a new strain
// through E minor, the flute over celesta broken chords) and A'' (the tune an octave up on
// piano and bells, the countermelody under it on the flute, the chords in eighths). The last bar
// turns from G to D7 and its pickup runs into the first downbeat, so the file loops as one piece;
// notes ringing past the end, and the room's reverberation, carry on into the start.
//
// Mixed wide (string pads rendered twice, a side each, instruments spread left to right, a
// stereo room) and levelled a fixed distance under the game's effects (kUnderEffectsDb).
// The effects it is levelled against are the recipes of sound_effects.cpp.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "loudness.h"
#include "sound_catalog.h"
#include "synth.h"

namespace frostlark::uiart {
namespace {
using namespace synth;

constexpr double kBeat = 0.5;  // seconds (120 beats a minute)
constexpr int kBeatsPerBar = 4;
constexpr int kBars = 32;
constexpr int kSectionBars = 8;
/// How far the tune sits under the effects' median loudness, dB.
constexpr double kUnderEffectsDb = 7.0;

enum Section { A = 0, A2 = 1, B = 2, A3 = 3 };

Section sectionOf(int bar) {
    return static_cast<Section>(bar / kSectionBars);
}

struct Note {
    int midi;  // -1 = rest
    double beats;
};

// MIDI numbers.
constexpr int D4 = 62, E4 = 64, Fs4 = 66, G4 = 67, A4 = 69, B4 = 71, C5 = 72, D5 = 74, E5 = 76;
constexpr int Fs5 = 78, G5 = 79, A5 = 81, B5 = 83, C6 = 84, D6 = 86, E6 = 88;

// The tune of the A strain (eight bars), its last bar as it leads on into A', into B, and as
// it ends the loop.
const std::vector<Note>& strainA() {
    static const std::vector<Note> notes = {
        {D4, 1}, {G4, 1}, {B4, 1.5}, {A4, 0.5},  // 1
        {G4, 2}, {E4, 1}, {D4, 1},               // 2
        {C5, 1}, {B4, 1}, {A4, 1},   {G4, 1},    // 3
        {A4, 3}, {D4, 1},                        // 4
        {D4, 1}, {G4, 1}, {B4, 1.5}, {C5, 0.5},  // 5
        {D5, 2}, {B4, 1}, {G4, 1},               // 6
        {E5, 1}, {C5, 1}, {A4, 1},   {Fs4, 1},   // 7
    };
    return notes;
}
const std::vector<Note> kEndIntoA2 = {{G4, 3}, {D4, 1}};
const std::vector<Note> kEndIntoB = {{G4, 2}, {Fs4, 1}, {A4, 1}};
const std::vector<Note> kEndOfLoop = {{G4, 2}, {B4, 0.5}, {A4, 0.5}, {G4, 0.5}, {Fs4, 0.5}};

// The B strain: up to the relative minor and back by the subdominant.
const std::vector<Note>& strainB() {
    static const std::vector<Note> notes = {
        {B4, 1.5}, {C5, 0.5}, {D5, 1}, {E5, 1},  // 17
        {C5, 2},   {A4, 2},                      // 18
        {A4, 1.5}, {B4, 0.5}, {C5, 1}, {D5, 1},  // 19
        {B4, 3},   {G4, 1},                      // 20
        {E5, 1.5}, {D5, 0.5}, {C5, 1}, {B4, 1},  // 21
        {A4, 1},   {B4, 1},   {C5, 1}, {E5, 1},  // 22
        {D5, 1.5}, {C5, 0.5}, {B4, 1}, {A4, 1},  // 23
        {A4, 2},   {Fs4, 1},  {D4, 1},           // 24
    };
    return notes;
}

// The countermelody over A' (glockenspiel) and, an octave down, A'' (flute): half notes
// moving against the tune's quarters.
const std::vector<Note>& counterLine() {
    static const std::vector<Note> notes = {
        {D6, 2}, {B5, 2}, {C6, 2}, {G5, 2}, {A5, 2}, {C6, 2}, {D6, 2}, {Fs5, 2},
        {G5, 2}, {B5, 2}, {D6, 4}, {E6, 2}, {C6, 2}, {B5, 2}, {A5, 2},
    };
    return notes;
}

// The note a diatonic third under `midi` in G major (G A B C D E F#).
int thirdBelow(int midi) {
    static const int scale[7] = {0, 2, 4, 5, 7, 9, 11};  // from G
    const int fromG = midi - 55;                         // G3
    const int octave = fromG / 12, inOctave = fromG % 12;
    int step = 0;
    while (step < 6 && scale[step + 1] <= inOctave) ++step;
    const int down = step - 2;
    return 55 + 12 * (octave + (down < 0 ? -1 : 0)) + scale[(down + 7) % 7];
}

// Chords, two a bar (first and second half): the bass root and the upper tones.
struct Chord {
    int root;
    int tones[4];
};
constexpr Chord G{43, {59, 62, 67, 0}}, C{48, {60, 64, 67, 0}}, Am{45, {60, 64, 69, 0}},
    D{50, {62, 66, 69, 0}}, D7{50, {60, 62, 66, 69}}, Em{40, {59, 64, 67, 0}},
    B7{47, {59, 63, 66, 69}};

const Chord& chordAt(int bar, int half) {
    static const Chord strain[kSectionBars][2] = {{G, G}, {C, C}, {Am, Am}, {D, D},
                                                  {G, G}, {G, G}, {C, D7},  {G, D7}};
    static const Chord strainBChords[kSectionBars][2] = {{Em, Em}, {Am, Am}, {D, D7}, {G, G},
                                                         {C, C},   {Am, Am}, {D, D},  {D7, D7}};
    const int inSection = bar % kSectionBars;
    if (sectionOf(bar) == B) return strainBChords[inSection][half];
    if (bar == 2 * kSectionBars - 1 && half == 1) return B7;  // A' turns to E minor
    return strain[inSection][half];
}

// Equal-power pan, -1 (left) .. 1 (right).
void mixInto(std::vector<float>& l, std::vector<float>& r, const std::vector<float>& src,
             double pan, double gain) {
    double a = (pan + 1.0) * 0.25 * 3.14159265358979;
    double gl = std::cos(a) * gain, gr = std::sin(a) * gain;
    for (size_t i = 0; i < src.size(); ++i) {
        l[i] += static_cast<float>(src[i] * gl);
        r[i] += static_cast<float>(src[i] * gr);
    }
}

double barStart(int bar) {
    return bar * kBeatsPerBar * kBeat;
}

// Plays `notes` from `start` (seconds) with `play(time, length, midi)`.
template <class Play>
double playLine(const std::vector<Note>& notes, double start, Play play) {
    double t = start;
    for (const Note& n : notes) {
        if (n.midi > 0) play(t, n.beats * kBeat, n.midi);
        t += n.beats * kBeat;
    }
    return t;
}

struct Band {
    explicit Band(double seconds)
        : lead(seconds, true),
          flute(seconds, true),
          glock(seconds, true),
          bells(seconds, true),
          celesta(seconds, true),
          comp(seconds, true),
          bass(seconds, true),
          padLeft(seconds, true),
          padRight(seconds, true),
          jingle(seconds, true) {}
    Track lead, flute, glock, bells, celesta, comp, bass, padLeft, padRight, jingle;
};

void playTune(Band& band) {
    auto keys = [&](double amp) {
        return [&band, amp](double t, double len, int m) {
            addKeys(band.lead, t, len * 0.92, midiHz(m), amp);
        };
    };
    // A: the tune alone.
    double t = playLine(strainA(), barStart(0), keys(0.5));
    playLine(kEndIntoA2, t, keys(0.5));
    // A': the tune on the flute, the keys a third under it, the glockenspiel's countermelody.
    auto duet = [&](double at, double len, int m) {
        addFlute(band.flute, at, len * 0.95, midiHz(m), 0.3);
        addKeys(band.lead, at, len * 0.92, midiHz(thirdBelow(m)), 0.3);
    };
    t = playLine(strainA(), barStart(8), duet);
    playLine(kEndIntoB, t, duet);
    playLine(counterLine(), barStart(8),
             [&](double at, double, int m) { addBell(band.glock, at, midiHz(m), 0.2, 0.5); });
    // B: the flute takes the tune.
    playLine(strainB(), barStart(16), [&](double at, double len, int m) {
        addFlute(band.flute, at, len * 0.95, midiHz(m), 0.32);
    });
    // A'': the tune an octave up on keys and bells together, the countermelody under it on the
    // flute.
    auto high = [&](double at, double len, int m) {
        addKeys(band.lead, at, len * 0.92, midiHz(m + 12), 0.3);
        addBell(band.bells, at, midiHz(m + 12), 0.16, 0.3);
    };
    t = playLine(strainA(), barStart(24), high);
    playLine(kEndOfLoop, t, high);
    playLine(counterLine(), barStart(24), [&](double at, double len, int m) {
        addFlute(band.flute, at, len * 0.9, midiHz(m - 12), 0.15);
    });
}

void playAccompaniment(Band& band) {
    for (int bar = 0; bar < kBars; ++bar) {
        const Section s = sectionOf(bar);
        const double t0 = barStart(bar);
        for (int half = 0; half < 2; ++half) {
            const Chord& ch = chordAt(bar, half);
            const double h0 = t0 + half * 2 * kBeat;
            // Strings: each side its own rendering of the chord, voiced anew in each section
            // (close in A, the top tone raised in A', the bottom one in B, the two lower ones in
            // A'').
            const double padAmp = s == A ? 0.05 : (s == A3 ? 0.075 : 0.065);
            int k = 0, count = 0;
            for (int tone : ch.tones) count += tone > 0;
            for (int tone : ch.tones) {
                if (tone <= 0) continue;
                const bool raised =
                    (s == A2 && k == count - 1) || (s == B && k == 0) || (s == A3 && k < 2);
                const int m = tone + (raised ? 12 : 0);
                addPad(band.padLeft, h0, 2 * kBeat, midiHz(m), padAmp, 7.0, 0.1 * k);
                addPad(band.padRight, h0, 2 * kBeat, midiHz(m), padAmp, -9.0, 0.5 + 0.13 * k);
                ++k;
            }
            // Bass: A on the first and third beats, A' walking, B in halves with an octave, A''
            // in a long-short swing of root and fifth.
            if (s == A) {
                addBass(band.bass, h0, kBeat * 1.6, midiHz(ch.root + (half ? 7 : 0)), 0.4);
            } else if (s == B) {
                addBass(band.bass, h0, kBeat * 1.8, midiHz(ch.root), 0.36);
                addBass(band.bass, h0 + kBeat, kBeat * 0.8, midiHz(ch.root + 12), 0.22);
            } else if (s == A2) {
                const Chord& next = chordAt((bar + half) % kBars, 1 - half);
                const int approach = next.root + (next.root > ch.root ? -1 : 1);
                addBass(band.bass, h0, kBeat * 0.9, midiHz(ch.root), 0.36);
                addBass(band.bass, h0 + kBeat, kBeat * 0.9, midiHz(half ? approach : ch.root + 7),
                        0.3);
            } else {
                addBass(band.bass, h0, kBeat * 1.4, midiHz(ch.root), 0.38);
                addBass(band.bass, h0 + kBeat * 1.5, kBeat * 0.45, midiHz(ch.root + 7), 0.28);
            }
            // Off-beat chords on the keys; in B the celesta breaks them, in A'' they move up an
            // octave and answer in eighths.
            if (s == B) {
                for (int e = 0; e < 4; ++e) {
                    const int tone = ch.tones[e % 3] + 12;
                    addBell(band.celesta, h0 + e * kBeat / 2, midiHz(tone), 0.1, 0.25);
                }
            } else if (s == A3) {
                for (double at : {0.5, 1.0, 1.5}) {
                    for (int tone : ch.tones) {
                        if (tone > 0) {
                            addKeys(band.comp, h0 + at * kBeat, kBeat * 0.3, midiHz(tone + 12),
                                    0.06);
                        }
                    }
                }
            } else {
                for (int tone : ch.tones) {
                    if (tone > 0) addKeys(band.comp, h0 + kBeat, kBeat * 0.45, midiHz(tone), 0.09);
                }
            }
        }
        // Sleigh bells: on the beat in A and B, in eighths in A' and A'', and a roll of
        // sixteenths through the last beat into the first downbeat.
        const bool eighths = s == A2 || s == A3;
        for (int e = 0; e < 8; ++e) {
            if (!eighths && e % 2 == 1) continue;
            const double amp = e % 2 == 0 ? (s == B ? 0.26 : 0.36) : 0.2;
            addJingle(band.jingle, t0 + e * kBeat / 2, amp,
                      1000 + static_cast<std::uint64_t>(bar * 8 + e));
        }
        if (bar == kBars - 1) {
            for (int k = 0; k < 4; ++k) {
                addJingle(band.jingle, t0 + 3 * kBeat + (k + 0.5) * kBeat / 4, 0.22 + 0.06 * k,
                          2000 + static_cast<std::uint64_t>(k));
            }
        }
    }
}

// The median loudness of the game's effects, as they are generated.
double effectsLoudness() {
    std::vector<double> levels;
    for (const SoundRecipe& r : soundEffects()) {
        RenderedSound s = r.render();
        levels.push_back(loudnessDb(s.left, s.right));
    }
    std::sort(levels.begin(), levels.end());
    const size_t n = levels.size();
    return n % 2 ? levels[n / 2] : 0.5 * (levels[n / 2 - 1] + levels[n / 2]);
}

RenderedSound render() {
    const double total = barStart(kBars);
    Band band(total);
    playTune(band);
    playAccompaniment(band);
    const size_t n = band.lead.samples.size();
    RenderedSound out{std::vector<float>(n, 0.0f), std::vector<float>(n, 0.0f)};
    mixInto(out.left, out.right, band.lead.samples, -0.3, 1.0);
    mixInto(out.left, out.right, band.flute.samples, 0.35, 1.0);
    mixInto(out.left, out.right, band.glock.samples, -0.7, 1.0);
    mixInto(out.left, out.right, band.bells.samples, 0.65, 1.0);
    mixInto(out.left, out.right, band.celesta.samples, 0.7, 1.0);
    mixInto(out.left, out.right, band.comp.samples, 0.6, 1.0);
    mixInto(out.left, out.right, band.bass.samples, 0.0, 1.0);
    mixInto(out.left, out.right, band.padLeft.samples, -1.0, 1.0);
    mixInto(out.left, out.right, band.padRight.samples, 1.0, 1.0);
    mixInto(out.left, out.right, band.jingle.samples, -0.75, 1.0);
    addLoopReverb(out.left, out.right, 0.6, 0.55);
    // Level against the effects, then make sure no peak comes near full scale.
    const double gain = std::pow(
        10.0, (effectsLoudness() - kUnderEffectsDb - loudnessDb(out.left, out.right)) / 20.0);
    float peak = 0;
    for (size_t i = 0; i < n; ++i) {
        out.left[i] = static_cast<float>(out.left[i] * gain);
        out.right[i] = static_cast<float>(out.right[i] * gain);
        peak = std::max({peak, std::abs(out.left[i]), std::abs(out.right[i])});
    }
    const float limit = 0.89f;  // -1 dBFS
    if (peak > limit) {
        for (size_t i = 0; i < n; ++i) {
            out.left[i] *= limit / peak;
            out.right[i] *= limit / peak;
        }
    }
    return out;
}

}  // namespace

SoundRecipe carolTune() {
    return {"BGSound.mp3", 128, render};
}

}  // namespace frostlark::uiart
