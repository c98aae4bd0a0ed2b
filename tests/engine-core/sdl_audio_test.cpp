// sdl_audio_test.cpp: the SDL_mixer audio engine on SDL's dummy driver (no sound card):
// tracks end in real time and report it once, from update(); stop never reports; looping
// switched on after play keeps the track going; a missing file gives -1 and one log line;
// durations are read from the decoded sound; an MP3 reaches the mixer only with a whole first
// frame.
#include "engine/sdl_audio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <unistd.h>

#include "engine/log.h"

namespace enginetest {
namespace {

namespace fs = std::filesystem;

/// Writes a 16-bit mono 44.1 kHz WAV of the given length (a quiet square wave).
void writeWav(const fs::path& path, double seconds) {
    // The cast drops any fraction of a sample: 0.1 s gives 4410 samples, hence 8820 data bytes.
    const uint32_t rate = 44100, samples = static_cast<uint32_t>(seconds * rate);
    const uint32_t dataBytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    // Writes the integer's bytes as they lie in memory, which matches WAV's little-endian fields
    // on a little-endian host only.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for
    // the data header make 36, so 0.1 s gives 36 + 8820 = 8856.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    // The sign flips every 50 samples, a period of 100 samples or 441 Hz. The cast turns -800 into
    // 64736, the same 16 bits as the signed sample.
    for (uint32_t i = 0; i < samples; ++i) u16(static_cast<uint16_t>((i / 50) % 2 ? 800 : -800));
}

// Gives each test its own folder with two sounds, its own log and its own engine. Tracks run in
// real time, so the waits are longer than the sounds they cover.
class SdlAudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string templ = (fs::temp_directory_path() / "frostlark-audio-XXXXXX").string();
        root_ = ::mkdtemp(templ.data());
        writeWav(root_ / "short.wav", 0.1);
        writeWav(root_ / "long.wav", 0.3);
        log_.keepLines(20);
        log_.setSink([](const std::string&) {});
        audio_ = engine::createSdlAudio(root_, log_);
        // A machine that cannot open the device skips the test instead of failing it; TearDown
        // still runs, with audio_ null.
        if (!audio_) GTEST_SKIP() << "no audio device: " << log_.lines().back();
    }
    void TearDown() override {
        // The engine goes before the folder, so no sound file is still in use when it is deleted.
        audio_.reset();
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    /// Calls update() every 5 ms for the given wall-clock time.
    void run(double seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            // Finished tracks are reported from within this call, on the test's own thread, so the
            // callbacks can use plain counters. 0.005 is nominal; a sleep may last longer, and
            // run() goes by the clock.
            audio_->update(0.005);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    fs::path root_;
    engine::Log log_;
    std::unique_ptr<engine::Audio> audio_;
};

TEST_F(SdlAudioTest, ATrackEndsByItselfAndReportsOnce) {
    int fired = 0;
    std::string file;
    const int id = audio_->play("short.wav", false, 1.0f);
    ASSERT_GT(id, 0);
    // Setting the callback after play() loses nothing, since the end is reported by update() and
    // none has run yet.
    audio_->setFinishCallback(id, [&](int got, const std::string& f) {
        EXPECT_EQ(got, id);
        file = f;
        ++fired;
    });
    EXPECT_EQ(audio_->activeTracks(), (std::vector<int>{id}));
    // Ten times the sound's length: room for a slow machine, and for a second report to show up.
    run(1.0);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(file, "short.wav");
    EXPECT_TRUE(audio_->activeTracks().empty());
    EXPECT_GT(audio_->play("short.wav", false, 0.5f), id);  // ids keep increasing
}

TEST_F(SdlAudioTest, StoppedTracksNeverReport) {
    int fired = 0;
    const int a = audio_->play("short.wav", false, 1.0f);
    const int b = audio_->play("long.wav", false, 1.0f);
    audio_->setFinishCallback(a, [&](int, const std::string&) { ++fired; });
    audio_->setFinishCallback(b, [&](int, const std::string&) { ++fired; });
    // One track is stopped by id and the other by stopAll(), so neither way may report; the 0.6 s
    // afterwards outlast the 0.3 s sound.
    audio_->stop(a);
    audio_->stopAll();
    run(0.6);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(audio_->activeTracks().empty());
}

TEST_F(SdlAudioTest, LoopSwitchedOnAfterPlayKeepsGoingUntilSwitchedOff) {
    int fired = 0;
    const int id = audio_->play("short.wav", false, 1.0f);
    audio_->setLoop(id, true);
    audio_->setFinishCallback(id, [&](int, const std::string&) { ++fired; });
    run(0.5);  // five rounds of the sound
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(audio_->activeTracks(), (std::vector<int>{id}));
    // Unlike stop(), switching the loop off lets the track come to its own end, which is reported.
    audio_->setLoop(id, false);
    run(0.5);
    EXPECT_EQ(fired, 1);
}

TEST_F(SdlAudioTest, PausedTracksDoNotEnd) {
    int fired = 0;
    const int id = audio_->play("short.wav", false, 1.0f);
    audio_->setFinishCallback(id, [&](int, const std::string&) { ++fired; });
    audio_->pauseAll();
    run(0.4);
    EXPECT_EQ(fired, 0);
    audio_->resumeAll();
    run(0.6);
    EXPECT_EQ(fired, 1);
}

TEST_F(SdlAudioTest, MissingFileGivesMinusOneAndOneLogLine) {
    // Counted first because SetUp may have logged already; the second failed play of the same name
    // adds no line.
    const size_t before = log_.lines().size();
    EXPECT_EQ(audio_->play("nowhere.mp3", false, 1.0f), -1);
    EXPECT_EQ(audio_->play("nowhere.mp3", false, 1.0f), -1);
    ASSERT_EQ(log_.lines().size(), before + 1);
    EXPECT_NE(log_.lines().back().find("nowhere.mp3"), std::string::npos);
}

TEST_F(SdlAudioTest, DurationComesFromTheDecodedSound) {
    // 0.002 s is about 88 samples at 44.1 kHz; a file that cannot be read gives a negative value,
    // which no real length can be.
    EXPECT_NEAR(engine::soundDurationSeconds(root_ / "long.wav"), 0.3, 0.002);
    EXPECT_LT(engine::soundDurationSeconds(root_ / "nowhere.wav"), 0);
}

// The same engine with every sound of 0.2 s or longer streamed: "long.wav" (0.3 s) plays
// from the mixer's one music stream, "short.wav" from a channel.
class SdlAudioStreamTest : public SdlAudioTest {
  protected:
    void SetUp() override {
        SdlAudioTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so this one has to stop by
        // itself.
        if (IsSkipped()) return;
        // Closes the first engine before the next is built; the assignment alone would have both
        // open at once.
        audio_.reset();
        audio_ = engine::createSdlAudio(root_, log_, 0.2);
        ASSERT_NE(audio_, nullptr);
    }
};

TEST_F(SdlAudioStreamTest, AStreamedTrackEndsOnceOrLoopsUntilSwitchedOff) {
    int ended = 0, looped = 0;
    const int once = audio_->play("long.wav", false, 1.0f);
    audio_->setFinishCallback(once, [&](int, const std::string& f) {
        EXPECT_EQ(f, "long.wav");
        ++ended;
    });
    run(0.8);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(audio_->activeTracks().empty());

    const int loop = audio_->play("long.wav", false, 1.0f);
    audio_->setLoop(loop, true);
    audio_->setFinishCallback(loop, [&](int, const std::string&) { ++looped; });
    run(0.8);  // more than two rounds
    EXPECT_EQ(looped, 0);
    EXPECT_EQ(audio_->activeTracks(), (std::vector<int>{loop}));
    audio_->setLoop(loop, false);
    run(0.8);
    EXPECT_EQ(looped, 1);
}

TEST_F(SdlAudioStreamTest, StreamedTracksPauseStopAndShareWithChannels) {
    int fired = 0;
    const int music = audio_->play("long.wav", false, 1.0f);
    const int second = audio_->play("long.wav", false, 1.0f);  // the stream is taken: a channel
    const int effect = audio_->play("short.wav", false, 1.0f);
    ASSERT_GT(music, 0);
    ASSERT_GT(second, 0);
    ASSERT_GT(effect, 0);
    for (int id : {music, second, effect})
        audio_->setFinishCallback(id, [&](int, const std::string&) { ++fired; });
    // Listed in the order of play, whether a track runs from the stream or from a channel.
    EXPECT_EQ(audio_->activeTracks(), (std::vector<int>{music, second, effect}));
    audio_->pauseAll();
    run(0.5);
    EXPECT_EQ(fired, 0) << "paused tracks do not end";
    EXPECT_EQ(audio_->activeTracks().size(), 3u);
    audio_->resumeAll();
    // Stopped after the resume, so the stream is cut while playing; the shared counter then gets 2
    // of a possible 3.
    audio_->stop(music);
    run(0.6);
    EXPECT_EQ(fired, 2) << "the stopped stream never reports, the other two end";
    EXPECT_TRUE(audio_->activeTracks().empty());
    EXPECT_GT(audio_->play("long.wav", false, 1.0f), effect) << "the stream is free again";
}

TEST(SdlAudioMp3Check, OnlyFilesWithAWholeFirstFrameReachTheMixer) {
    // The mixer's loaders leak on some files that are not whole MP3s, so they are checked
    // first. One MPEG-1 layer III frame of 128 kbit/s at 44.1 kHz is 417 bytes.
    const std::string header("\xFF\xFB\x90\x64", 4);
    // 4 header bytes and 413 zero bytes make the 417 of a whole frame; the 416-byte case below is
    // the longest cut that must fail.
    const std::string frame = header + std::string(413, '\0');
    auto id3 = [](uint32_t size) {
        std::string t("ID3\x04\x00\x00", 6);
        // An ID3v2 size holds 7 bits in each of four bytes, highest first: 300 = 2 * 128 + 44
        // becomes 0, 0, 2, 44.
        for (int shift = 21; shift >= 0; shift -= 7)
            t.push_back(static_cast<char>((size >> shift) & 0x7F));
        return t;
    };
    struct Case {
        const char* name;
        std::string bytes;
        const char* problem;  // a word of the reason; null: playable
    };
    const Case cases[] = {
        {"one whole frame", frame, nullptr},
        {"a tag, then a whole frame", id3(300) + std::string(300, 'x') + frame, nullptr},
        {"the first 10 bytes", frame.substr(0, 10), "cut short"},
        {"a frame one byte short", frame.substr(0, 416), "cut short"},
        {"a tag longer than the file", id3(5000) + frame, "cut short"},
        {"a tag cut in its header", std::string("ID3\x04", 4), "cut short"},
        {"no frame header", std::string("RIFF") + std::string(600, 'x'), "not an MP3"},
        {"a reserved version", std::string("\xFF\xEB\x90\x64", 4) + frame, "reserved"},
        {"a reserved sample rate", std::string("\xFF\xFB\x9C\x64", 4) + frame, "reserved"},
        {"an empty file", "", "cut short"},
    };
    std::string templ = (fs::temp_directory_path() / "frostlark-mp3-XXXXXX").string();
    const fs::path dir = ::mkdtemp(templ.data());
    for (const Case& c : cases) {
        const fs::path file = dir / "sound.mp3";
        // The temporary stream is closed at the end of this statement, so the bytes are in the
        // file before it is checked; trunc drops the previous case.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
        const std::string problem = engine::mp3FileProblem(file);
        if (c.problem) {
            EXPECT_NE(problem.find(c.problem), std::string::npos) << c.name << ": " << problem;
        } else {
            EXPECT_EQ(problem, "") << c.name;
        }
    }
    EXPECT_EQ(engine::mp3FileProblem(dir / "nowhere.mp3"), "no such file");
    std::error_code ec;
    fs::remove_all(dir, ec);
}

TEST(SdlAudioDuration, WorksWithoutAnOpenEngine) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string templ = (fs::temp_directory_path() / "frostlark-dur-XXXXXX").string();
    const fs::path dir = ::mkdtemp(templ.data());
    writeWav(dir / "half.wav", 0.5);
    // No engine is created in this test, so the function has to manage without one.
    EXPECT_NEAR(engine::soundDurationSeconds(dir / "half.wav"), 0.5, 0.002);
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
}  // namespace enginetest
