// The background tune "BGSound.mp3": "Jingle Bells" (J. L. Pierpont, 1857, public domain),
// verse and chorus in G major at 120 beats a minute, 32 bars = 64 s, arranged for electric
// piano melody, a glockenspiel double in the chorus, plucked bass, off-beat chords and sleigh
// bells. Notes that ring past the end are folded onto the start, so the file loops without a
// seam. Depends on synth and rng.
#include <cmath>
#include <vector>

#include "sound_catalog.hpp"
#include "synth.hpp"

namespace frostlark::ui {
namespace {
using namespace synth;

constexpr double kBeat = 0.5;  // seconds (120 beats a minute)
constexpr int kBars = 32;

struct Note {
    int midi;  // -1 = rest
    double beats;
};

// MIDI numbers in G major.
constexpr int D4 = 62, E4 = 64, Fs4 = 66, G4 = 67, A4 = 69, B4 = 71, C5 = 72, D5 = 74, E5 = 76;

const std::vector<Note>& melody() {
    static const std::vector<Note> notes = {
        // Verse.
        {D4, 1},
        {B4, 1},
        {A4, 1},
        {G4, 1},  // Dash-ing through the
        {D4, 3},
        {D4, 0.5},
        {D4, 0.5},  // snow, in a
        {D4, 1},
        {B4, 1},
        {A4, 1},
        {G4, 1},  // one-horse o-pen
        {E4, 4},  // sleigh
        {E4, 1},
        {C5, 1},
        {B4, 1},
        {A4, 1},   // o'er the fields we
        {Fs4, 4},  // go
        {D5, 1},
        {D5, 1},
        {C5, 1},
        {A4, 1},  // laugh-ing all the
        {B4, 4},  // way
        {D4, 1},
        {B4, 1},
        {A4, 1},
        {G4, 1},  // bells on bob-tail
        {D4, 4},  // ring
        {D4, 1},
        {B4, 1},
        {A4, 1},
        {G4, 1},  // mak-ing spir-its
        {E4, 3},
        {E4, 1},  // bright, what
        {E4, 1},
        {C5, 1},
        {B4, 1},
        {A4, 1},  // fun it is to
        {D5, 1},
        {D5, 1},
        {D5, 1},
        {D5, 1},  // ride and sing a
        {E5, 1},
        {D5, 1},
        {C5, 1},
        {A4, 1},  // sleigh-ing song to-
        {G4, 2},
        {D5, 2},  // night, oh!
        // Chorus.
        {B4, 1},
        {B4, 1},
        {B4, 2},  // Jin-gle bells,
        {B4, 1},
        {B4, 1},
        {B4, 2},  // jin-gle bells,
        {B4, 1},
        {D5, 1},
        {G4, 1.5},
        {A4, 0.5},  // jin-gle all the
        {B4, 4},    // way!
        {C5, 1},
        {C5, 1},
        {C5, 1.5},
        {C5, 0.5},  // Oh what fun it
        {C5, 1},
        {B4, 1},
        {B4, 1},
        {B4, 0.5},
        {B4, 0.5},  // is to ride in a
        {B4, 1},
        {A4, 1},
        {A4, 1},
        {B4, 1},  // one-horse o-pen
        {A4, 2},
        {D5, 2},  // sleigh, hey!
        {B4, 1},
        {B4, 1},
        {B4, 2},  // Jin-gle bells,
        {B4, 1},
        {B4, 1},
        {B4, 2},  // jin-gle bells,
        {B4, 1},
        {D5, 1},
        {G4, 1.5},
        {A4, 0.5},  // jin-gle all the
        {B4, 4},    // way!
        {C5, 1},
        {C5, 1},
        {C5, 1.5},
        {C5, 0.5},  // Oh what fun it
        {C5, 1},
        {B4, 1},
        {B4, 1},
        {B4, 0.5},
        {B4, 0.5},  // is to ride in a
        {D5, 1},
        {D5, 1},
        {C5, 1},
        {A4, 1},  // one-horse o-pen
        {G4, 4},  // sleigh!
    };
    return notes;
}

// One chord a bar: root (bass) and the chord's upper tones.
struct Chord {
    int root;
    int tones[4];
};
constexpr Chord G{43, {59, 62, 67, 0}}, C{48, {60, 64, 67, 0}}, D{50, {62, 66, 69, 0}},
    D7{50, {60, 62, 66, 69}}, Am{45, {60, 64, 69, 0}}, A7{45, {61, 64, 67, 69}};

const Chord* chords() {
    static const Chord bars[kBars] = {
        G, G, G, C, Am, D, D7, G,  G, G, G, C, Am, D, D7, D7,  // verse
        G, G, G, G, C,  G, A7, D7, G, G, G, G, C,  G, D7, G,   // chorus
    };
    return bars;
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

RenderedSound render() {
    const double total = kBars * 4 * kBeat;
    Track lead(total, true), glock(total, true), bass(total, true), comp(total, true),
        bells(total, true);
    double t = 0;
    int bar = 0;
    double beatInBar = 0;
    for (const Note& n : melody()) {
        double len = n.beats * kBeat;
        if (n.midi > 0) {
            addKeys(lead, t, len * 0.92, midiHz(n.midi), 0.5);
            if (bar >= 16) addBell(glock, t, midiHz(n.midi + 12), 0.22, 0.35);
        }
        t += len;
        beatInBar += n.beats;
        while (beatInBar >= 4) {
            beatInBar -= 4;
            ++bar;
        }
    }
    for (int b = 0; b < kBars; ++b) {
        const Chord& ch = chords()[b];
        double t0 = b * 4 * kBeat;
        addBass(bass, t0, kBeat * 1.6, midiHz(ch.root), 0.55);
        addBass(bass, t0 + 2 * kBeat, kBeat * 1.6, midiHz(ch.root + 7), 0.45);
        for (int beat : {1, 3}) {
            for (int tone : ch.tones) {
                if (tone > 0) addKeys(comp, t0 + beat * kBeat, kBeat * 0.45, midiHz(tone), 0.1);
            }
        }
        for (int e = 0; e < 8; ++e) {
            double amp = (e % 2 == 0) ? 0.4 : 0.22;
            addJingle(bells, t0 + e * kBeat / 2, amp, 1000 + static_cast<std::uint64_t>(b * 8 + e));
        }
    }
    size_t n = lead.samples.size();
    RenderedSound out{std::vector<float>(n, 0.0f), std::vector<float>(n, 0.0f)};
    mixInto(out.left, out.right, lead.samples, 0.1, 1.0);
    mixInto(out.left, out.right, glock.samples, -0.35, 1.0);
    mixInto(out.left, out.right, bass.samples, 0.0, 1.0);
    mixInto(out.left, out.right, comp.samples, 0.3, 1.0);
    mixInto(out.left, out.right, bells.samples, -0.5, 1.0);
    normaliseStereo(out.left, out.right, -18.0, -2.0);
    return out;
}

}  // namespace

SoundRecipe carolTune() {
    return {"BGSound.mp3", 128, render};
}

}  // namespace frostlark::ui
