// Sounds: every sound file the game plays is a decodable 44.1 kHz MP3 of a plausible length,
// audible, unclipped and free of clicks at its edges; the background tune loops seamlessly,
// sits 6 to 8 dB under the effects, is wide in stereo and does not repeat one pattern.
// Depends on asset_files, the generator's loudness measure and GoogleTest.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "asset_files.hpp"
#include "../../tools/ui/loudness.h"

namespace frostlark::ui_test {
namespace {

struct SoundRule {
    std::string name;
    double minSeconds, maxSeconds;
};

const std::vector<SoundRule>& soundRules() {
    static const std::vector<SoundRule> rules = {
        {"BGSound.mp3", 30.0, 120.0},      {"ButtonTapSFX.mp3", 0.05, 0.5},
        {"ToolTapSFX.mp3", 0.05, 0.5},     {"HO_RightTapSnd.mp3", 0.2, 1.5},
        {"HO_WrongTapSnd.mp3", 0.15, 1.0}, {"HO_Hint_Gain.mp3", 0.3, 2.0},
        {"EntrySFX.mp3", 0.2, 1.5},        {"MS_TitleVac.mp3", 0.3, 1.5},
        {"ZoomInSFX.mp3", 0.2, 1.0},       {"GameWon.mp3", 1.0, 5.0},
        {"tool_particle.mp3", 0.2, 1.5},   {"PSnd1.mp3", 0.15, 1.0},
        {"ExpSnd_1.mp3", 0.15, 1.0},       {"ExpSnd_2.mp3", 0.15, 1.0},
        {"ExpSnd_3.mp3", 0.15, 1.0},       {"ExpSnd_4.mp3", 0.15, 1.0},
        {"ExpSnd_5.mp3", 0.15, 1.0},       {"ExpSnd_6.mp3", 0.15, 1.0},
    };
    return rules;
}

class UiSounds : public ::testing::Test {
  protected:
    void SetUp() override {
        if (assetsDir().empty()) GTEST_SKIP() << "assets not generated: build target assets_ui";
    }
};

double rmsDb(const std::vector<float>& s) {
    double sum = 0;
    for (float v : s) sum += static_cast<double>(v) * v;
    return 10.0 *
           std::log10(std::max(sum / static_cast<double>(std::max<size_t>(s.size(), 1)), 1e-12));
}

TEST_F(UiSounds, EverySoundDecodesAudibleAndUnclipped) {
    for (const SoundRule& r : soundRules()) {
        SCOPED_TRACE(r.name);
        Pcm pcm;
        std::string error;
        ASSERT_TRUE(mp3Read(assetPath(r.name), pcm, error)) << error;
        EXPECT_EQ(pcm.rate, 44100);
        EXPECT_GE(pcm.seconds(), r.minSeconds);
        EXPECT_LE(pcm.seconds(), r.maxSeconds);
        float peak = 0;
        for (float v : pcm.samples) peak = std::max(peak, std::abs(v));
        EXPECT_LT(peak, 0.99f) << "clipping";
        EXPECT_GT(peak, 0.3f) << "too quiet: not normalised";
        EXPECT_GT(rmsDb(pcm.samples), -40.0);
    }
}

TEST_F(UiSounds, EffectsStartAndEndSilently) {
    // A clip that starts or stops at a high level clicks.
    for (const SoundRule& r : soundRules()) {
        if (r.name == "BGSound.mp3") continue;
        SCOPED_TRACE(r.name);
        Pcm pcm;
        std::string error;
        ASSERT_TRUE(mp3Read(assetPath(r.name), pcm, error)) << error;
        ASSERT_GT(pcm.samples.size(), 2000u);
        // First and last samples near zero, and the first and last 32 frames (0.7 ms) well
        // below the peak: the sound ramps in and out instead of starting or stopping at once.
        size_t ch = static_cast<size_t>(pcm.channels), n = pcm.samples.size();
        EXPECT_LT(std::abs(pcm.samples[0]), 0.02f);
        EXPECT_LT(std::abs(pcm.samples[n - 1]), 0.02f);
        float peak = 0, head = 0, tail = 0;
        for (float v : pcm.samples) peak = std::max(peak, std::abs(v));
        for (size_t i = 0; i < 32 * ch; ++i) {
            head = std::max(head, std::abs(pcm.samples[i]));
            tail = std::max(tail, std::abs(pcm.samples[n - 1 - i]));
        }
        EXPECT_LT(head, 0.3f * peak);
        EXPECT_LT(tail, 0.3f * peak);
    }
}

TEST_F(UiSounds, BackgroundTuneLoopsWithoutASeam) {
    Pcm pcm;
    std::string error;
    ASSERT_TRUE(mp3Read(assetPath("BGSound.mp3"), pcm, error)) << error;
    ASSERT_EQ(pcm.channels, 2);
    size_t frames = pcm.samples.size() / 2;
    ASSERT_GT(frames, 44100u);
    // The jump from the last frame to the first should be no bigger than the usual step
    // between neighbouring frames in the music.
    double typical = 0;
    for (size_t i = 1; i < frames; ++i) {
        typical = std::max(
            typical, static_cast<double>(std::abs(pcm.samples[2 * i] - pcm.samples[2 * (i - 1)])));
    }
    double seam = std::abs(pcm.samples[0] - pcm.samples[2 * (frames - 1)]);
    EXPECT_LE(seam, typical);
    // Both ends carry music, not a fade to silence.
    double head = 0, tail = 0;
    for (size_t i = 0; i < 4410; ++i) {
        head = std::max(head, static_cast<double>(std::abs(pcm.samples[2 * i])));
        tail = std::max(tail, static_cast<double>(std::abs(pcm.samples[2 * (frames - 1 - i)])));
    }
    EXPECT_GT(head, 0.02);
    EXPECT_GT(tail, 0.02);
}

// The loudness measure itself, on signals whose loudness is known: a 997 Hz full-scale sine
// reads -3.0 in one speaker, about 0 in both (or mono, played on both), 20 dB lower at a tenth
// of the amplitude; silence around a sound does not lower it (gating), deep bass counts for
// less (K-weighting).
TEST(LoudnessMeasure, ReadsKnownSignals) {
    auto sine = [](double hz, double amp, double seconds, double silentSeconds) {
        std::vector<float> s(static_cast<size_t>((seconds + silentSeconds) * 44100), 0.0f);
        for (size_t i = 0; i < static_cast<size_t>(seconds * 44100); ++i) {
            s[i] = static_cast<float>(amp * std::sin(2 * std::numbers::pi * hz * i / 44100.0));
        }
        return s;
    };
    const std::vector<float> full = sine(997, 1.0, 2.0, 0), none;
    const std::vector<float> silent(44100, 0.0f);
    struct Case {
        const char* what;
        std::vector<float> left, right;
        double expected, tolerance;
    };
    const std::vector<Case> cases = {
        {"full-scale sine, left speaker only", full, std::vector<float>(full.size(), 0.0f), -3.01,
         0.15},
        {"full-scale sine, both speakers", full, full, 0.0, 0.15},
        {"full-scale sine, mono", full, none, 0.0, 0.15},
        {"a tenth of full scale, mono", sine(997, 0.1, 2.0, 0), none, -20.0, 0.15},
        {"a tenth of full scale, then 4 s of silence", sine(997, 0.1, 2.0, 4.0), none, -20.0, 0.3},
        {"a 0.15 s click of a tenth of full scale", sine(997, 0.1, 0.15, 0), none, -20.0, 0.5},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(frostlark::uiart::loudnessDb(c.left, c.right), c.expected, c.tolerance)
            << c.what;
    }
    EXPECT_LT(frostlark::uiart::loudnessDb(sine(30, 1.0, 2.0, 0), {}),
              frostlark::uiart::loudnessDb(full, {}) - 3.0)
        << "deep bass weighs less";
    EXPECT_LT(frostlark::uiart::loudnessDb(silent, {}), -100.0) << "silence";
}

// The background tune as decoded, split into its two channels.
struct Stereo {
    std::vector<float> left, right;
    size_t frames() const { return left.size(); }
};

Stereo loadTune() {
    Pcm pcm;
    std::string error;
    EXPECT_TRUE(mp3Read(assetPath("BGSound.mp3"), pcm, error)) << error;
    Stereo s;
    if (pcm.channels != 2) return s;
    for (size_t i = 0; i + 1 < pcm.samples.size(); i += 2) {
        s.left.push_back(pcm.samples[i]);
        s.right.push_back(pcm.samples[i + 1]);
    }
    return s;
}

TEST_F(UiSounds, MusicSitsSixToEightDecibelsUnderTheEffects) {
    std::vector<double> effects;
    for (const SoundRule& r : soundRules()) {
        if (r.name == "BGSound.mp3") continue;
        Pcm pcm;
        std::string error;
        ASSERT_TRUE(mp3Read(assetPath(r.name), pcm, error)) << error;
        ASSERT_EQ(pcm.channels, 1) << r.name;
        effects.push_back(frostlark::uiart::loudnessDb(pcm.samples, {}));
    }
    std::sort(effects.begin(), effects.end());
    const double median = 0.5 * (effects[(effects.size() - 1) / 2] + effects[effects.size() / 2]);
    Stereo tune = loadTune();
    ASSERT_GT(tune.frames(), 44100u);
    const double music = frostlark::uiart::loudnessDb(tune.left, tune.right);
    EXPECT_GE(median - music, 6.0) << "music " << music << " dB, effects' median " << median;
    EXPECT_LE(median - music, 8.0) << "music " << music << " dB, effects' median " << median;
}

// Level of `seconds` of the tune from frame `first` (negative: from the end), dB.
double levelAt(const Stereo& s, long first, double seconds) {
    const long n = static_cast<long>(s.frames());
    const long count = static_cast<long>(seconds * 44100);
    if (first < 0) first += n;
    double sum = 0;
    for (long i = first; i < first + count; ++i) {
        const size_t k = static_cast<size_t>(i % n);
        sum += static_cast<double>(s.left[k]) * s.left[k] +
               static_cast<double>(s.right[k]) * s.right[k];
    }
    return 10.0 * std::log10(std::max(sum / static_cast<double>(count), 1e-12));
}

TEST_F(UiSounds, BackgroundTuneKeepsItsLevelAcrossTheSeam) {
    // The last 100 ms runs into the first 100 ms when the file loops: their levels must match,
    // and neither may sink below the level the tune usually has over 100 ms.
    Stereo tune = loadTune();
    ASSERT_GT(tune.frames(), 10u * 44100u);
    const long tenth = 4410;
    std::vector<double> levels;
    for (long at = 0; at + tenth <= static_cast<long>(tune.frames()); at += tenth) {
        levels.push_back(levelAt(tune, at, 0.1));
    }
    std::sort(levels.begin(), levels.end());
    const double usual = levels[levels.size() / 2], low = levels[levels.size() / 10];
    const double end = levelAt(tune, -tenth, 0.1), start = levelAt(tune, 0, 0.1);
    EXPECT_NEAR(end, start, 3.0) << "last 100 ms " << end << " dB, first " << start << " dB";
    EXPECT_GT(end, low) << "the end dips: " << end << " dB, usual " << usual << " dB";
    EXPECT_GT(start, low) << "the start dips: " << start << " dB, usual " << usual << " dB";
    // Across the seam, in steps of 25 ms: no window around it falls far under its neighbours.
    for (long at = -2 * tenth; at <= tenth; at += tenth / 4) {
        EXPECT_GT(levelAt(tune, at, 0.025), usual - 9.0) << "25 ms at frame " << at;
    }
}

TEST_F(UiSounds, BackgroundTuneIsWideInStereo) {
    // Correlation of the left and right channels: 1 is mono, 0 unrelated. A wide mix sits well
    // under 1 yet keeps its centre (positive).
    Stereo tune = loadTune();
    ASSERT_GT(tune.frames(), 44100u);
    double ll = 0, rr = 0, lr = 0;
    for (size_t i = 0; i < tune.frames(); ++i) {
        ll += static_cast<double>(tune.left[i]) * tune.left[i];
        rr += static_cast<double>(tune.right[i]) * tune.right[i];
        lr += static_cast<double>(tune.left[i]) * tune.right[i];
    }
    const double correlation = lr / std::sqrt(ll * rr);
    EXPECT_LT(correlation, 0.75);
    EXPECT_GT(correlation, 0.2);
}

TEST_F(UiSounds, BackgroundTuneDoesNotRepeatOnePattern) {
    // Cut into 8-second pieces, no two pieces are copies of each other: the waveforms of any
    // two (mono sum) correlate well under a repeat's, which comes close to 1 (the sleigh bells'
    // shakes alone differ between repeats).
    Stereo tune = loadTune();
    const size_t piece = 8 * 44100;
    ASSERT_GE(tune.frames(), 4 * piece);
    const size_t pieces = tune.frames() / piece;
    auto mono = [&](size_t p, size_t i) {
        return static_cast<double>(tune.left[p * piece + i]) + tune.right[p * piece + i];
    };
    double worst = -1;
    for (size_t a = 0; a < pieces; ++a) {
        for (size_t b = a + 1; b < pieces; ++b) {
            double ab = 0, aa = 0, bb = 0;
            for (size_t i = 0; i < piece; ++i) {
                const double x = mono(a, i), y = mono(b, i);
                ab += x * y;
                aa += x * x;
                bb += y * y;
            }
            const double c = ab / std::sqrt(aa * bb);
            worst = std::max(worst, c);
            EXPECT_LT(c, 0.8) << "pieces " << a << " and " << b;
        }
    }
    RecordProperty("most alike pieces", std::to_string(worst));
}

}  // namespace
}  // namespace frostlark::ui_test
