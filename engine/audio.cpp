// audio.cpp: the silent virtual audio engine (tracks end on a virtual clock) and the
// recording decorator that logs every operation with a timestamp.
#include "engine/audio.h"

#include <algorithm>  // find_if over the small track tables
#include <map>

#include "engine/time_slack.h"  // kTimeSlackSeconds, where a track ends

namespace engine {

namespace {
// Used when no lookup was given. A lookup's answer is taken as it stands, so a lookup that returns
// 0 gives a track that ends at the first update() that finds it unpaused, not after a second.
constexpr double kUnknownDurationSeconds = 1.0;
}  // namespace

// --- VirtualAudio ---------------------------------------------------------------------

struct VirtualAudio::Impl {
    struct Track {
        std::string file;
        bool loop = false;
        bool paused = false;
        double duration = kUnknownDurationSeconds;   // seconds
        double remaining = kUnknownDurationSeconds;  // seconds left of the present round
        FinishCallback onFinish;
    };
    DurationLookup durations;
    // The order by id also sets the order of activeTracks() and of finish callbacks: tracks that
    // end in the same update() report in the order they were played.
    std::map<int, Track> tracks;  // by id, ids increase
    // Starts at 1 and is never reset, so an id is not reused after its track is gone, and 0 and
    // below stay free to mean no track.
    int nextId = 1;
};

VirtualAudio::VirtualAudio(DurationLookup durations) : impl_(std::make_unique<Impl>()) {
    impl_->durations = std::move(durations);
}

VirtualAudio::~VirtualAudio() = default;

int VirtualAudio::play(const std::string& file, bool loop, float) {
    double d = kUnknownDurationSeconds;
    if (impl_->durations) {
        d = impl_->durations(file);
        if (d < 0) return -1;  // the lookup knows the file cannot be played
    }
    const int id = impl_->nextId++;
    Impl::Track t;
    t.file = file;
    t.loop = loop;
    t.duration = t.remaining = d;
    impl_->tracks.emplace(id, std::move(t));
    return id;
}

// Turning the loop off does not cut the track: the present round runs out first, then the track
// ends and calls back.
void VirtualAudio::setLoop(int id, bool loop) {
    auto it = impl_->tracks.find(id);
    if (it != impl_->tracks.end()) it->second.loop = loop;
}

void VirtualAudio::setFinishCallback(int id, FinishCallback cb) {
    auto it = impl_->tracks.find(id);
    if (it != impl_->tracks.end()) it->second.onFinish = std::move(cb);
}

void VirtualAudio::stop(int id) {
    // The callback goes with the track and is not run.
    impl_->tracks.erase(id);
}

void VirtualAudio::stopAll() {
    impl_->tracks.clear();
}

void VirtualAudio::pauseAll() {
    // The pause is kept per track, not for the engine: a track played after this call runs at
    // once.
    for (auto& [id, t] : impl_->tracks) t.paused = true;
}

void VirtualAudio::resumeAll() {
    for (auto& [id, t] : impl_->tracks) t.paused = false;
}

std::vector<int> VirtualAudio::activeTracks() const {
    std::vector<int> ids;
    for (const auto& [id, t] : impl_->tracks) ids.push_back(id);
    return ids;
}

void VirtualAudio::update(double dt) {
    // Advance every playing track; collect the ones that end, then tell their owners (a
    // callback may play or stop tracks, so the table is not walked while they run).
    std::vector<std::pair<int, Impl::Track>> ended;
    for (auto it = impl_->tracks.begin(); it != impl_->tracks.end();) {
        Impl::Track& t = it->second;
        if (!t.paused) {
            t.remaining -= dt;
            // Carries the overshoot into the next round: with a duration of 2 and 0.5 left, a dt
            // of 3 gives -2.5, then -0.5, then 1.5. A zero duration must not get in here, since
            // adding 0 would never leave the loop.
            if (t.loop && t.duration > 0) {
                while (t.remaining <= kTimeSlackSeconds) t.remaining += t.duration;
            } else if (t.loop) {
                // A looping track of no length stays active, held at 0, until it is stopped or its
                // loop is turned off.
                t.remaining = 0;
            }
        }
        // The slack absorbs the rounding left by many small subtractions, which could otherwise
        // put the end off by one more frame.
        if (!t.paused && !t.loop && t.remaining <= kTimeSlackSeconds) {
            // Moved out before the erase, which destroys what t refers to.
            ended.emplace_back(it->first, std::move(t));
            it = impl_->tracks.erase(it);
        } else {
            ++it;
        }
    }
    // These tracks have already left the table, so activeTracks() no longer lists them when their
    // callbacks run. A track played from a callback starts counting at the next update().
    for (auto& [id, t] : ended) {
        if (t.onFinish) t.onFinish(id, t.file);
    }
}

// --- RecordingAudio -------------------------------------------------------------------

RecordingAudio::RecordingAudio(std::unique_ptr<Audio> inner, std::function<double()> clock)
    : inner_(std::move(inner)), clock_(std::move(clock)) {}

void RecordingAudio::record(const std::string& op, const std::string& file, int id, bool loop) {
    // Without a clock every event is stamped 0.
    events_.push_back({clock_ ? clock_() : 0.0, op, file, id, loop});
}

void RecordingAudio::forget(int id) {
    std::erase_if(files_, [id](const auto& f) { return f.first == id; });
    std::erase_if(callbacks_, [id](const auto& c) { return c.first == id; });
}

// A play that fails is recorded too, with the id the inner engine returned, but gets no entry in
// files_ and no callback.
int RecordingAudio::play(const std::string& file, bool loop, float volume) {
    const int id = inner_->play(file, loop, volume);
    record("play", file, id, loop);
    if (id <= 0) return id;
    files_.emplace_back(id, file);
    // Every end by itself is recorded, whether or not the caller asks to be told.
    inner_->setFinishCallback(id, [this](int finished, const std::string& f) {
        record("finish", f, finished, false);
        FinishCallback cb;
        auto it = std::find_if(callbacks_.begin(), callbacks_.end(),
                               [finished](const auto& c) { return c.first == finished; });
        // Taken out before forget() erases its entry, and called last: it may play or stop tracks,
        // which changes both tables.
        if (it != callbacks_.end()) cb = std::move(it->second);
        forget(finished);
        if (cb) cb(finished, f);
    });
    return id;
}

void RecordingAudio::setLoop(int id, bool loop) {
    record("loop", fileOf(id), id, loop);
    inner_->setLoop(id, loop);
}

// The inner engine is not told, because its one callback per track is the recorder set in play().
// The caller's callback waits here until that recorder runs it.
void RecordingAudio::setFinishCallback(int id, FinishCallback cb) {
    auto it = std::find_if(callbacks_.begin(), callbacks_.end(),
                           [id](const auto& c) { return c.first == id; });
    if (it != callbacks_.end()) {
        it->second = std::move(cb);
    } else if (!fileOf(id).empty()) {
        // Kept only for a track still listed in files_; for one that failed or is over, nothing
        // would ever remove the entry.
        callbacks_.emplace_back(id, std::move(cb));
    }
}

void RecordingAudio::stop(int id) {
    // Read before forget(), which erases the name. An unknown id is still recorded, with an empty
    // file.
    const std::string file = fileOf(id);
    record("stop", file, id, false);
    forget(id);
    inner_->stop(id);
}

void RecordingAudio::stopAll() {
    // Recorded as one "stop" per track, in the order they were played; there is no event for
    // stopAll itself.
    for (const auto& [id, file] : files_) record("stop", file, id, false);
    files_.clear();
    callbacks_.clear();
    inner_->stopAll();
}

void RecordingAudio::pauseAll() {
    record("pauseAll", "", 0, false);
    inner_->pauseAll();
}

void RecordingAudio::resumeAll() {
    record("resumeAll", "", 0, false);
    inner_->resumeAll();
}

std::vector<int> RecordingAudio::activeTracks() const {
    return inner_->activeTracks();
}

void RecordingAudio::update(double dt) {
    // "finish" events are recorded from inside this call when the inner engine delivers its
    // callbacks here, as VirtualAudio does.
    inner_->update(dt);
}

std::string RecordingAudio::fileOf(int id) const {
    for (const auto& [fid, file] : files_) {
        if (fid == id) return file;
    }
    return {};
}

}  // namespace engine
