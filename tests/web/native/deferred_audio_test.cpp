// The browser's music arrives in its own pack after the first frame: the game asks for it at
// launch, gets an id at once, and may loop, pause, stop it or give it a finish callback
// before the file is there. DeferredAudio must start the sound on arrival as asked by then,
// never start one that was stopped, and report it under the id the game holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/asset_gate.h"
#include "engine/audio.h"
#include "platforms/web/deferred_audio.h"

namespace {

// Drives web::DeferredAudio with a gate whose files the test puts in by hand and with a clock that
// moves only in step(). A file "arrives" when its name goes into the gate's set, and the next
// update() is the chance to notice it. What the inner engine was told is read from its recorded
// events, and what the game would see is read from activeTracks(). The gate says yes only when
// every requested file is there, and it logs each name, missing or not.
class ScriptedGate : public engine::AssetGate {
  public:
    std::set<std::string> onHand;
    std::vector<std::string> asked;
    bool request(const std::vector<std::string>& files, bool waiting) override {
        EXPECT_FALSE(waiting) << "nobody waits for a sound";
        bool all = true;
        for (const std::string& f : files) {
            asked.push_back(f);
            all = all && onHand.count(f) > 0;
        }
        return all;
    }
};

class DeferredAudioTest : public ::testing::Test {
  protected:
    DeferredAudioTest() {
        // "broken.mp3" cannot be played; every other sound lasts 1 s.
        auto virtualAudio = std::make_unique<engine::VirtualAudio>(
            [](const std::string& f) { return f == "broken.mp3" ? -1.0 : 1.0; });
        // The second argument is the clock: it returns whatever now_ holds when called, so time is
        // the test's own and not the machine's.
        auto recording = std::make_unique<engine::RecordingAudio>(std::move(virtualAudio),
                                                                  [this] { return now_; });
        // The raw pointer has to be taken before the move below empties `recording`. It owns
        // nothing and only serves to read the events.
        inner_ = recording.get();
        audio_ = std::make_unique<web::DeferredAudio>(std::move(recording), gate_);
        gate_.onHand = {"tap.mp3"};
    }

    void step(double seconds) {
        // The clock moves before update(), so whatever asks for the time during the update gets
        // the time after the step.
        now_ += seconds;
        audio_->update(seconds);
    }
    /// The inner engine's operations as "op file loop".
    std::vector<std::string> ops() const {
        std::vector<std::string> out;
        for (const engine::AudioEvent& e : inner_->events())
            out.push_back(e.op + " " + e.file + (e.loop ? " loop" : ""));
        return out;
    }
    bool active(int id) const {
        const std::vector<int> ids = audio_->activeTracks();
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }

    double now_ = 0;
    ScriptedGate gate_;
    engine::RecordingAudio* inner_ = nullptr;
    std::unique_ptr<web::DeferredAudio> audio_;
};

TEST_F(DeferredAudioTest, AFileOnHandPlaysAtOnceUnderTheInnerId) {
    const int id = audio_->play("tap.mp3", false, 1.0f);
    EXPECT_GT(id, 0);
    // Ids from kFirstWaitingId up belong to sounds that had to wait, so a lower one shows that
    // this sound went straight through.
    EXPECT_LT(id, web::DeferredAudio::kFirstWaitingId);
    EXPECT_EQ(ops(), (std::vector<std::string>{"play tap.mp3"}));
    EXPECT_TRUE(active(id));
}

TEST_F(DeferredAudioTest, MusicStartsWhenItArrivesLoopedAndWithItsCallbackAsAskedMeanwhile) {
    int finished = 0;
    const int id = audio_->play("music.mp3", false, 0.5f);
    EXPECT_GE(id, web::DeferredAudio::kFirstWaitingId);
    // play() was asked without a loop, so the "loop" in the event recorded later can only come
    // from this call.
    audio_->setLoop(id, true);
    audio_->setFinishCallback(id, [&](int, const std::string&) { ++finished; });
    EXPECT_TRUE(active(id)) << "a waiting sound counts as playing";
    step(2.0);
    EXPECT_TRUE(ops().empty()) << "nothing plays before the file is there";

    gate_.onHand.insert("music.mp3");
    step(0.016);
    EXPECT_EQ(ops(), (std::vector<std::string>{"play music.mp3 loop"}));
    EXPECT_TRUE(active(id));
    const std::vector<int> ids = audio_->activeTracks();
    // An id below the game's would be the inner track showing up beside it.
    EXPECT_EQ(std::count_if(ids.begin(), ids.end(), [&](int x) { return x < id; }), 0)
        << "the started sound is reported under the game's id only";
    step(5.0);
    EXPECT_EQ(finished, 0) << "a looping sound never ends by itself";

    // Stopping it by the game's id stops the inner track.
    audio_->stop(id);
    EXPECT_EQ(ops().back(), "stop music.mp3");
    EXPECT_FALSE(active(id));
}

TEST_F(DeferredAudioTest, ANonLoopingSoundThatArrivesEndsWithTheGamesCallback) {
    int finished = 0;
    const int id = audio_->play("music.mp3", false, 1.0f);
    audio_->setFinishCallback(id, [&](int, const std::string&) { ++finished; });
    gate_.onHand.insert("music.mp3");
    step(0.016);
    // The sound lasts 1 s, so 1.5 s takes it past its end in one step.
    step(1.5);
    EXPECT_EQ(finished, 1);
    step(0.016);
    EXPECT_FALSE(active(id));
}

TEST_F(DeferredAudioTest, ASoundStoppedOrPausedBeforeItsFileArrivesIsHeldOrDropped) {
    struct Case {
        const char* name;
        // A plain function pointer takes only lambdas without captures, so the audio and the id
        // are handed in as arguments.
        void (*before)(web::DeferredAudio&, int id);
        bool startsOnArrival;
    };
    const Case cases[] = {
        {"stopped by id", [](web::DeferredAudio& a, int id) { a.stop(id); }, false},
        {"all stopped", [](web::DeferredAudio& a, int) { a.stopAll(); }, false},
        {"paused", [](web::DeferredAudio& a, int) { a.pauseAll(); }, false},
        {"paused and resumed",
         [](web::DeferredAudio& a, int) {
             a.pauseAll();
             a.resumeAll();
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gate_.onHand = {};
        // The recorder keeps the events of all earlier cases. Only those after this position count
        // for the current one.
        const size_t before = inner_->events().size();
        const int id = audio_->play("music.mp3", true, 1.0f);
        c.before(*audio_, id);
        gate_.onHand.insert("music.mp3");
        step(0.016);
        const std::vector<std::string> all = ops();
        const bool played =
            std::any_of(all.begin() + static_cast<long>(before), all.end(),
                        [](const std::string& op) { return op == "play music.mp3 loop"; });
        EXPECT_EQ(played, c.startsOnArrival);
        // The cases share one fixture: the resume lifts the pause a case may have left, and the
        // stop ends what is playing or held, so the next case starts with neither.
        audio_->resumeAll();
        audio_->stopAll();
        step(0.016);
    }
}

TEST_F(DeferredAudioTest, AFileThatCannotPlayOnArrivalIsForgotten) {
    const int id = audio_->play("broken.mp3", false, 1.0f);
    gate_.onHand.insert("broken.mp3");
    step(0.016);
    EXPECT_FALSE(active(id));
    // The gate logs every request, so an unchanged count after one more update means the file was
    // not asked for again.
    const size_t asked = gate_.asked.size();
    step(0.016);
    EXPECT_EQ(gate_.asked.size(), asked) << "not tried again every frame";
}

}  // namespace
