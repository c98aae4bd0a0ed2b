// Sounds: every sound file the game plays is a decodable 44.1 kHz MP3 of a plausible length,
// audible, unclipped and free of clicks at its edges; the background tune loops seamlessly.
// Depends on asset_files and GoogleTest.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "asset_files.hpp"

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

}  // namespace
}  // namespace frostlark::ui_test
