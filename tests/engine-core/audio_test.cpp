// audio_test.cpp: the silent virtual audio engine (tracks end by themselves on its clock,
// the finish callback fires once and only then, pause freezes, loops go on) and the
// recording decorator's log.
#include "engine/audio.h"

#include <gtest/gtest.h>

#include <map>

namespace enginetest {
namespace {

// Track lengths in seconds by file name, handed to every VirtualAudio here, so the update steps in
// the tests are chosen against them. A name outside the map lasts 1 s, and the tests expect play
// to answer the negative length of broken.mp3 with -1.
engine::VirtualAudio::DurationLookup durations() {
    return [](const std::string& f) {
        static const std::map<std::string, double> known{{"BGSound.mp3", 30.0}, {"tap.mp3", 0.25}};
        auto it = known.find(f);
        // Written -1.0 because all returns of a lambda without a stated type must deduce the same
        // one; a plain -1 would be int beside double and not compile.
        if (f == "broken.mp3") return -1.0;
        return it == known.end() ? 1.0 : it->second;
    };
}

TEST(VirtualAudio, ATrackFinishesOnceWhenItsDurationHasPassed) {
    engine::VirtualAudio audio(durations());
    std::vector<std::pair<int, std::string>> finished;
    const int id = audio.play("tap.mp3", false, 1.0f);
    EXPECT_EQ(id, 1);
    audio.setFinishCallback(id, [&](int i, const std::string& f) { finished.push_back({i, f}); });
    // 0.2 s of 0.25 s are over, so the track is still active. The next 0.05 s brings it just to
    // its length, and reaching that is enough to finish.
    audio.update(0.2);
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(audio.activeTracks(), (std::vector<int>{1}));
    audio.update(0.05);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0], (std::pair<int, std::string>{1, "tap.mp3"}));
    EXPECT_TRUE(audio.activeTracks().empty());
    audio.update(10.0);
    EXPECT_EQ(finished.size(), 1u);
    EXPECT_EQ(audio.play("unknown.mp3", false, 1.0f), 2);  // ids go on increasing
    EXPECT_EQ(audio.play("broken.mp3", false, 1.0f), -1);
}

TEST(VirtualAudio, StoppingNeverFiresTheCallback) {
    engine::VirtualAudio audio(durations());
    int fired = 0;
    const int a = audio.play("tap.mp3", false, 1.0f);
    const int b = audio.play("tap.mp3", false, 1.0f);
    // Both callbacks raise the same counter, so a call from either stop(a) or stopAll() would
    // show.
    audio.setFinishCallback(a, [&](int, const std::string&) { ++fired; });
    audio.setFinishCallback(b, [&](int, const std::string&) { ++fired; });
    audio.stop(a);
    audio.stopAll();
    audio.update(5.0);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(audio.activeTracks().empty());
}

TEST(VirtualAudio, PauseFreezesTheRemainingTimeAndResumeGoesOn) {
    engine::VirtualAudio audio(durations());
    bool done = false;
    const int id = audio.play("tap.mp3", false, 1.0f);
    audio.setFinishCallback(id, [&](int, const std::string&) { done = true; });
    // Uses 0.15 s of 0.25 s and leaves 0.10 s, which the 100 s spent paused must not touch.
    audio.update(0.15);
    audio.pauseAll();
    audio.update(100.0);
    EXPECT_FALSE(done);
    EXPECT_EQ(audio.activeTracks(), (std::vector<int>{id}));
    // A sound started while others are paused plays.
    bool otherDone = false;
    const int other = audio.play("tap.mp3", false, 1.0f);
    audio.setFinishCallback(other, [&](int, const std::string&) { otherDone = true; });
    audio.update(0.3);
    EXPECT_TRUE(otherDone);
    EXPECT_EQ(audio.activeTracks(), (std::vector<int>{id}));
    audio.resumeAll();
    // Takes the remaining time from 0.10 s to about 0.01 s; the 0.02 s after it passes the end.
    // Neither step lands on the end itself, so rounding cannot decide the result.
    audio.update(0.09);
    EXPECT_FALSE(done);
    audio.update(0.02);
    EXPECT_TRUE(done);
}

TEST(VirtualAudio, LoopingSwitchedOnAfterPlayGoesOnForEver) {
    engine::VirtualAudio audio(durations());
    int fired = 0;
    const int id = audio.play("BGSound.mp3", false, 1.0f);
    audio.setLoop(id, true);
    audio.setFinishCallback(id, [&](int, const std::string&) { ++fired; });
    // 500 s in all: sixteen full rounds of 30 s and 20 s of the next. The 30 s update after
    // switching the loop off therefore covers the 10 s left and must finish the track once.
    for (int i = 0; i < 1000; ++i) audio.update(0.5);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(audio.activeTracks(), (std::vector<int>{id}));
    audio.setLoop(id, false);  // ends at the end of its present round
    audio.update(30.0);
    EXPECT_EQ(fired, 1);
}

TEST(VirtualAudio, AFinishCallbackMayStartTheNextTrack) {
    engine::VirtualAudio audio(durations());
    std::vector<int> started;
    // A std::function, so that the lambda can name itself through the reference capture. It runs
    // inside audio.update, so play and setFinishCallback are called while the engine is still
    // working through its tracks.
    std::function<void()> playNext = [&] {
        const int id = audio.play("tap.mp3", false, 1.0f);
        started.push_back(id);
        // The third track gets no callback, which ends the chain at three although the updates go
        // on.
        if (started.size() < 3) {
            audio.setFinishCallback(id, [&](int, const std::string&) { playNext(); });
        }
    };
    playNext();
    for (int i = 0; i < 10; ++i) audio.update(0.25);
    EXPECT_EQ(started, (std::vector<int>{1, 2, 3}));
}

TEST(RecordingAudio, RecordsEveryOperationWithTheClock) {
    double now = 0;
    // The decorator owns the inner engine and reads the time from the lambda. The test moves now
    // by hand, and apart from that passes seconds to update, so both must be kept in step.
    engine::RecordingAudio audio(std::make_unique<engine::VirtualAudio>(durations()),
                                 [&] { return now; });
    int fired = 0;
    const int music = audio.play("BGSound.mp3", false, 1.0f);
    audio.setLoop(music, true);
    const int tap = audio.play("tap.mp3", false, 1.0f);
    audio.setFinishCallback(tap, [&](int, const std::string&) { ++fired; });
    EXPECT_EQ(audio.fileOf(music), "BGSound.mp3");
    now = 0.5;
    // Long enough to end the 0.25 s tap, while the music loops on.
    audio.update(0.5);
    audio.pauseAll();
    audio.resumeAll();
    audio.stop(music);
    const int untracked = audio.play("unknown.mp3", false, 1.0f);
    now = 2.0;
    audio.update(1.5);  // ends without a callback of its own: recorded all the same
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(audio.play("broken.mp3", false, 1.0f), -1);
    EXPECT_TRUE(audio.fileOf(music).empty());

    std::vector<std::string> ops;
    // Reduces each event to "op:id" so that order and ids are compared in one go. pauseAll and
    // resumeAll carry id 0, and the failed play is logged with -1.
    for (const auto& e : audio.events()) ops.push_back(e.op + ":" + std::to_string(e.id));
    const std::vector<std::string> expected{"play:" + std::to_string(music),
                                            "loop:" + std::to_string(music),
                                            "play:" + std::to_string(tap),
                                            "finish:" + std::to_string(tap),
                                            "pauseAll:0",
                                            "resumeAll:0",
                                            "stop:" + std::to_string(music),
                                            "play:" + std::to_string(untracked),
                                            "finish:" + std::to_string(untracked),
                                            "play:-1"};
    EXPECT_EQ(ops, expected);
    EXPECT_TRUE(audio.events()[1].loop);
    // Events carry the clock's value during the update that noticed the end, not the moment the
    // sound ran out: the tap was over after 0.25 s but is logged at 0.5, the untracked sound at
    // 1.5 but is logged at 2.0.
    EXPECT_DOUBLE_EQ(audio.events()[3].time, 0.5);
    EXPECT_EQ(audio.events()[3].file, "tap.mp3");
    EXPECT_DOUBLE_EQ(audio.events()[8].time, 2.0);
}

}  // namespace
}  // namespace enginetest
