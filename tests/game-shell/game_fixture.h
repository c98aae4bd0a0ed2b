// game_fixture.h: an in-process game for the shell's tests: a NullPlatform of a chosen frame
// size and date, an engine with a recording fake audio, the recording store and the fake host
// (tests/support). Helpers advance the frame clock and tap at design points.
// FROSTLARK_ASSETS_DIR names
// the generated asset tree (pictures give the buttons their hit areas).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/app_delegate.h"
#include "state/background_music.h"
#include "state/globals.h"
#include "engine/audio.h"
#include "engine/bridge.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/layer.h"
#include "engine/platform.h"
#include "engine/store.h"
#include "host/host_names.h"
#include "tests/support/fake_host.h"
#include "tests/support/recording_store.h"

namespace gametest {

/// The centre of a node's world bounding box, in design units.
inline engine::Vec2 centreOf(const engine::Node* node) {
    return node->worldBoundingBox().centre();
}

/// An audio engine that plays nothing and records every operation; finish callbacks fire
/// only through finish().
class FakeAudio : public engine::Audio {
  public:
    struct Op {
        std::string op;
        std::string file;
        int id = 0;
        bool loop = false;
    };
    int play(const std::string& file, bool loop, float /*volume*/) override {
        const int id = next_++;
        active_[id] = {file, loop};
        ops.push_back({"play", file, id, loop});
        return id;
    }
    void setLoop(int id, bool loop) override {
        if (active_.count(id)) active_[id].second = loop;
        ops.push_back({"loop", fileOf(id), id, loop});
    }
    void setFinishCallback(int id, FinishCallback cb) override { callbacks_[id] = std::move(cb); }
    void stop(int id) override {
        ops.push_back({"stop", fileOf(id), id, false});
        active_.erase(id);
        callbacks_.erase(id);
    }
    void stopAll() override {
        ops.push_back({"stopAll", "", 0, false});
        active_.clear();
        callbacks_.clear();
    }
    void pauseAll() override { ops.push_back({"pauseAll", "", 0, false}); }
    void resumeAll() override { ops.push_back({"resumeAll", "", 0, false}); }
    std::vector<int> activeTracks() const override {
        std::vector<int> ids;
        for (const auto& [id, track] : active_) ids.push_back(id);
        return ids;
    }
    void update(double /*dt*/) override {}

    /// The track ends by itself: its callback runs (as the engine would, on the main thread).
    void finish(int id) {
        const std::string file = fileOf(id);
        active_.erase(id);
        auto it = callbacks_.find(id);
        if (it == callbacks_.end()) return;
        FinishCallback cb = std::move(it->second);
        callbacks_.erase(it);
        cb(id, file);
    }
    std::string fileOf(int id) const {
        auto it = active_.find(id);
        return it == active_.end() ? std::string() : it->second.first;
    }
    /// Active tracks of file.
    int playing(const std::string& file) const {
        int n = 0;
        for (const auto& [id, track] : active_) n += track.first == file;
        return n;
    }
    /// How many times file was started.
    int plays(const std::string& file) const {
        int n = 0;
        for (const Op& o : ops) n += o.op == "play" && o.file == file;
        return n;
    }
    std::vector<Op> ops;

  private:
    int next_ = 1;
    std::map<int, std::pair<std::string, bool>> active_;
    std::map<int, FinishCallback> callbacks_;
};

/// The whole game in-process. Construct, optionally prepare the store/date, then launch().
class Game {
  public:
    static constexpr double kFrame = 1.0 / 120.0;

    explicit Game(engine::Size frame = {1024, 768}, engine::LocalDate today = {23, 11, 126},
                  uint32_t seed = 7)
        : frame_(frame), today_(today), seed_(seed) {
        resetApplicationGlobals();
        start(nullptr);
    }
    ~Game() { stop(); }

    /// A new process on the same store contents (as a restart after a flush, or not).
    void restart(bool keepUnflushed = false, std::optional<uint32_t> seed = std::nullopt) {
        auto entries = keepUnflushed ? store->entries() : store->durableEntries();
        stop();
        resetApplicationGlobals();
        if (seed) seed_ = *seed;
        start(&entries);
    }

    bool launch() {
        app = createApplication();
        return app->didFinishLaunching();
    }

    void setToday(engine::LocalDate d) {
        today_ = d;
        platform.setToday(d);
    }

    void run(double seconds) {
        const auto frames = static_cast<long>(std::llround(seconds / kFrame));
        for (long i = 0; i < frames; ++i) engine->frame(kFrame);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->frame(kFrame);
    }
    /// A tap at a design point: down, a frame, up, a frame.
    void tap(engine::Vec2 design) {
        const engine::Vec2 px = engine->director().designToWindow(design);
        engine->events().touchDown(0, px);
        frames(1);
        engine->events().touchUp(0, px);
        frames(1);
    }
    void pressBack() {
        engine->events().keyDown(engine::kKeyBack);
        engine->events().keyUp(engine::kKeyBack);
    }

    /// The running scene's first child (the screen layer) as T, or null.
    template <class T>
    T* screen() const {
        engine::Scene* scene = engine->director().runningScene();
        if (scene == nullptr || scene->childCount() == 0) return nullptr;
        return dynamic_cast<T*>(scene->children().front());
    }

    engine::NullPlatform platform;
    std::unique_ptr<engine::Engine> engine;
    FakeAudio* audio = nullptr;
    testsupport::RecordingStore* store = nullptr;
    testsupport::FakeHost host;
    std::unique_ptr<engine::Application> app;

  private:
    void start(const engine::StoreValues* entries) {
        platform.setFrameSize(frame_);
        platform.setToday(today_);
        auto a = std::make_unique<FakeAudio>();
        // What the earlier process made durable counts as durable here too.
        auto s = entries ? std::make_unique<testsupport::RecordingStore>(*entries)
                         : std::make_unique<testsupport::RecordingStore>();
        audio = a.get();
        store = s.get();
        engine = std::make_unique<engine::Engine>(platform,
                                                  engine::EngineConfig{FROSTLARK_ASSETS_DIR, seed_},
                                                  std::move(a), std::move(s));
        host = testsupport::FakeHost{};
        host.install(engine->bridge());
    }
    void stop() {
        app.reset();
        engine.reset();
    }

    engine::Size frame_;
    engine::LocalDate today_;
    uint32_t seed_;
};

}  // namespace gametest
