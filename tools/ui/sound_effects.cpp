// Sound effects: taps, right and wrong finds, hint, entry, whooshes, the won-level fanfare, six
// sparkle pops and the particle shimmer. Each is synthesised, faded at its edges and brought to
// the same loudness (-16 dBFS RMS of its body, peaks at most -1.5 dBFS).
#include <cmath>
#include <string>
#include <tuple>
#include <utility>

#include "rng.h"
#include "sound_catalog.h"
#include "synth.h"

namespace frostlark::uiart {
namespace {
using namespace synth;

// Mixes each effect additively into one Track, so the amps of its tones, bells and noise bursts
// set their balance and not the final level. Once the layers are in, finish fades the edges,
// scales the whole mix to its target and moves the samples out, which makes it the last use of the
// track. soundEffects ties the recipes to file names and bit rates, and a sound is computed when
// its render function is called. Noise seeds are constants, so a rebuild repeats the same sound.
RenderedSound finish(Track& t, double rmsDb = -16.0) {
    // The fades come before the gain is measured, so the level is taken from the sound as it will
    // be heard.
    fadeEdges(t.samples, 0.004, 0.02);
    // The peak limit wins over the RMS target: a sound with sharp spikes ends up quieter than
    // rmsDb.
    normalise(t.samples, rmsDb, -1.5);
    return {std::move(t.samples), {}};
}

// The tones last 0.12 s in a 0.16 s track, so the 20 ms closing fade falls on silence and leaves
// the tap itself alone.
RenderedSound buttonTap() {
    Track t(0.16);
    Tone pop;
    pop.length = 0.12;
    pop.f0 = 1100;
    pop.f1 = 520;
    pop.amp = 0.8;
    pop.attack = 0.002;
    pop.decay = 0.03;
    addTone(t, pop);
    // Copying pop keeps length, attack and decay equal, so both layers strike and die together;
    // the copy starts about an octave lower.
    Tone body = pop;
    body.f0 = 560;
    body.f1 = 300;
    body.amp = 0.35;
    body.wave = Wave::Triangle;
    addTone(t, body);
    addNoise(t, 0, 0.015, 3000, 2000, 1.5, 0.3, 0.001, 3);
    return finish(t);
}

RenderedSound toolTap() {
    Track t(0.2);
    // The first row fixes the tuple type for the others, so its numbers must stay doubles: 1760
    // without the point would turn the frequency into an int.
    for (auto [f, a, d] :
         {std::tuple{1760.0, 0.6, 0.035}, {2640.0, 0.3, 0.025}, {880.0, 0.35, 0.05}}) {
        Tone tone;
        tone.length = 0.18;
        tone.f0 = tone.f1 = f;
        tone.amp = a;
        tone.attack = 0.001;
        tone.decay = d;
        addTone(t, tone);
    }
    return finish(t, -17.0);
}

// Two bells a fifth apart (88 + 7 = 95) over a key note an octave below the first.
RenderedSound rightTap() {
    Track t(0.7);
    addBell(t, 0.0, midiHz(88), 0.5, 0.16);   // E6
    addBell(t, 0.07, midiHz(95), 0.45, 0.2);  // B6
    addKeys(t, 0.0, 0.3, midiHz(76), 0.25);
    return finish(t);
}

// The two slides start 14 Hz apart and end 10 Hz apart, and this near miss makes them beat roughly
// against each other.
RenderedSound wrongTap() {
    Track t(0.4);
    for (auto [f0, f1] : {std::pair{240.0, 150.0}, {254.0, 160.0}}) {
        Tone tone;
        tone.length = 0.36;
        tone.f0 = f0;
        tone.f1 = f1;
        tone.amp = 0.5;
        tone.attack = 0.004;
        tone.decay = 0.11;
        tone.wave = Wave::Triangle;
        addTone(t, tone);
    }
    addNoise(t, 0, 0.05, 600, 300, 2.0, 0.25, 0.002, 5);
    return finish(t, -17.0);
}

RenderedSound hintGain() {
    Track t(1.1);
    const int notes[] = {84, 88, 91, 96, 100};  // C6 E6 G6 C7 E7
    // Bells enter 70 ms apart, the fifth at 0.28 s, and ring over one another.
    for (int i = 0; i < 5; ++i) addBell(t, i * 0.07, midiHz(notes[i]), 0.35, 0.22);
    addNoise(t, 0.0, 0.9, 5000, 9000, 3.0, 0.12, 0.15, 7);
    Tone swell;
    swell.length = 0.6;
    swell.f0 = midiHz(72);
    swell.f1 = midiHz(84);
    swell.amp = 0.18;
    swell.attack = 0.1;
    swell.decay = 0.3;
    addTone(t, swell);
    return finish(t);
}

RenderedSound entry() {
    Track t(0.8);
    Tone up;
    up.length = 0.28;
    up.f0 = 260;
    up.f1 = 880;
    up.amp = 0.5;
    up.attack = 0.01;
    up.decay = 0.2;
    addTone(t, up);
    // The first bell enters 60 ms before the slide ends at 0.28 s, so no gap opens between them.
    addBell(t, 0.22, midiHz(91), 0.35, 0.18);
    addBell(t, 0.3, midiHz(96), 0.3, 0.22);
    return finish(t);
}

// Two noise bands sweep together, the upper one 1.5 times higher, narrower and quieter. It takes
// seed + 1 to be independent of the first, so callers should space their seeds by two, as 21 and
// 23 are.
RenderedSound whoosh(double length, double f0, double f1, std::uint64_t seed) {
    Track t(length);
    addNoise(t, 0, length, f0, f1, 2.2, 0.9, length * 0.45, seed);
    addNoise(t, 0, length, f0 * 1.5, f1 * 1.5, 4.0, 0.3, length * 0.4, seed + 1);
    return finish(t, -18.0);
}

RenderedSound gameWon() {
    Track t(2.8);
    // Brassy arpeggio, then a held major chord with bells over it.
    auto brass = [&](double start, double len, int note, double amp) {
        // The second saw is 0.4% sharp; at note 72 (523 Hz) the pair beats about twice a second,
        // which thickens the tone.
        for (double detune : {0.0, 0.004}) {
            Tone tone;
            tone.start = start;
            tone.length = len;
            tone.f0 = tone.f1 = midiHz(note) * (1.0 + detune);
            tone.amp = amp;
            tone.attack = 0.03;
            tone.decay = 1.4;
            // For the short notes this exceeds the length, so they fade from their first sample:
            // with 0.16 s the release factor starts at 0.16 / 0.25 = 0.64.
            tone.release = 0.25;
            tone.wave = Wave::Saw;
            tone.vibratoHz = 5.5;
            tone.vibratoDepth = 0.003;
            addTone(t, tone);
        }
    };
    const int arp[] = {67, 72, 76};
    for (int i = 0; i < 3; ++i) brass(i * 0.14, 0.16, arp[i], 0.12);
    brass(0.42, 0.22, 79, 0.13);
    brass(0.66, 1.7, 84, 0.1);
    brass(0.66, 1.7, 76, 0.08);
    brass(0.66, 1.7, 72, 0.08);
    addBass(t, 0.66, 1.6, midiHz(48), 0.3);
    // The last bell starts at 1.25 s and rings 5 x 0.3 s, ending at 2.75 s, just inside the track.
    for (int i = 0; i < 6; ++i) addBell(t, 0.7 + i * 0.11, midiHz(96 + (i % 3) * 4), 0.12, 0.3);
    addNoise(t, 0.6, 1.6, 6000, 9000, 1.2, 0.08, 0.05, 11);
    // Soften the saw's buzz with a gentle one-pole low-pass.
    float z = 0;
    // Filters the finished mix, bells and noise included, so it must follow the last layer and
    // precede finish, which restores the level it takes away.
    for (float& v : t.samples) {
        z += 0.35f * (v - z);
        v = z;
    }
    return finish(t);
}

// Six short sparkles: each a different pattern so repeats don't sound alike.
RenderedSound sparkle(int n) {
    Track t(0.7);
    Rng rng(100 + static_cast<std::uint64_t>(n));
    switch (n) {
        case 1: {
            Tone pop;
            pop.length = 0.1;
            pop.f0 = 600;
            pop.f1 = 1400;
            pop.amp = 0.5;
            pop.decay = 0.04;
            addTone(t, pop);
            addBell(t, 0.05, midiHz(93), 0.35, 0.14);
            break;
        }
        case 2:
            for (int i = 0; i < 3; ++i) addBell(t, i * 0.06, midiHz(100 - i * 3), 0.3, 0.12);
            break;
        case 3:
            addNoise(t, 0, 0.45, 7000, 11000, 5.0, 0.6, 0.01, 31);
            break;
        case 4:
            for (int i = 0; i < 3; ++i) {
                Tone b;
                // Each hop starts as the one before it ends, and both ends of its slide move up.
                b.start = i * 0.07;
                b.length = 0.07;
                b.f0 = 500 + i * 180;
                b.f1 = 1200 + i * 250;
                b.amp = 0.45;
                b.decay = 0.025;
                addTone(t, b);
            }
            break;
        case 5: {
            Tone s;
            s.length = 0.4;
            s.f0 = 1200;
            s.f1 = 2400;
            s.amp = 0.4;
            s.decay = 0.15;
            s.vibratoHz = 18;
            s.vibratoDepth = 0.03;
            addTone(t, s);
            break;
        }
        default:
            // Reached with n = 6: a chord whose notes start up to 20 ms apart, as if strummed.
            for (int note : {84, 88, 91}) addBell(t, rng.range(0, 0.02), midiHz(note), 0.3, 0.2);
            break;
    }
    addNoise(t, 0, 0.3, 8000, 10000, 4.0, 0.08, 0.01, 40 + static_cast<std::uint64_t>(n));
    return finish(t, -18.0);
}

RenderedSound particleShimmer() {
    Track t(0.7);
    Rng rng(77);
    for (int i = 0; i < 26; ++i) {
        Tone g;
        // Start, pitch and level are drawn in this order for each grain; reordering the lines
        // would change the sound. The latest grain ends by 0.52 s.
        g.start = rng.range(0, 0.4);
        g.length = 0.12;
        g.f0 = g.f1 = rng.range(3000, 8000);
        g.amp = rng.range(0.05, 0.14);
        g.attack = 0.002;
        g.decay = 0.03;
        addTone(t, g);
    }
    return finish(t, -20.0);
}

RenderedSound panelSwoop() {
    Track t(0.45);
    Tone s;
    s.length = 0.22;
    s.f0 = 480;
    s.f1 = 1000;
    s.amp = 0.45;
    s.attack = 0.01;
    s.decay = 0.12;
    addTone(t, s);
    addBell(t, 0.16, midiHz(91), 0.3, 0.12);
    return finish(t, -17.0);
}

}  // namespace

std::vector<SoundRecipe> soundEffects() {
    std::vector<SoundRecipe> out = {
        {"ButtonTapSFX.mp3", 96, buttonTap},
        {"ToolTapSFX.mp3", 96, toolTap},
        {"HO_RightTapSnd.mp3", 96, rightTap},
        {"HO_WrongTapSnd.mp3", 96, wrongTap},
        {"HO_Hint_Gain.mp3", 96, hintGain},
        {"EntrySFX.mp3", 96, entry},
        {"MS_TitleVac.mp3", 96, [] { return whoosh(0.7, 300, 2600, 21); }},
        {"ZoomInSFX.mp3", 96, [] { return whoosh(0.4, 500, 3200, 23); }},
        {"GameWon.mp3", 128, gameWon},
        {"tool_particle.mp3", 96, particleShimmer},
        {"PSnd1.mp3", 96, panelSwoop},
    };
    for (int n = 1; n <= 6; ++n) {
        // n is captured by value because render runs after the loop has ended.
        out.push_back({"ExpSnd_" + std::to_string(n) + ".mp3", 96, [n] { return sparkle(n); }});
    }
    return out;
}

}  // namespace frostlark::uiart
