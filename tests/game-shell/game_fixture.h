// game_fixture.h: an in-process game for the shell's tests: a NullPlatform of a chosen frame
// size and date, an engine with a recording fake audio, a store that counts its flushes and
// keeps what each flush made durable, and a fake host registered on the bridge that records
// every call. Helpers advance the frame clock and tap at design points.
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

/// A store kept in memory that counts flushes and keeps the last durable contents.
class CountingStore : public engine::Store {
  public:
    int flushes = 0;
    std::string durable;  // the serialisation of the last flush
    /// Parsed durable contents.
    std::map<std::string, engine::StoreValue, std::less<>> durableEntries() const {
        std::map<std::string, engine::StoreValue, std::less<>> out;
        if (!durable.empty()) engine::Store::parse(durable, out);
        return out;
    }

  protected:
    bool persist(const std::string& bytes) override {
        ++flushes;
        durable = bytes;
        return true;
    }
};

/// The host application: every method of host_names registered, answering from flags.
struct FakeHost {
    bool online = true;
    bool videoReady = false;
    int rewards = 0;  // earned, not reported yet
    std::vector<engine::BridgeCall> calls;

    void install(engine::Bridge& bridge) {
        namespace n = host_names;
        bridge.registerMethod(n::kAdClass, n::kAdsInitialize, engine::Bridge::VoidMethod([] {}));
        bridge.registerMethod(n::kAdClass, n::kIsRewardedLoaded,
                              engine::Bridge::BoolMethod([this] { return videoReady; }));
        bridge.registerMethod(n::kAdClass, n::kShowRewardedVideoAd,
                              engine::Bridge::VoidMethod([] {}));
        bridge.registerMethod(n::kAdClass, n::kIsRewardGrant, engine::Bridge::BoolMethod([this] {
                                  if (rewards == 0) return false;
                                  --rewards;
                                  return true;
                              }));
        bridge.registerMethod(n::kConnectivityClass, n::kIsConnectedToInternet,
                              engine::Bridge::BoolMethod([this] { return online; }));
        bridge.registerMethod(n::kActivityClass, n::kShareApp, engine::Bridge::VoidMethod([] {}));
        bridge.registerMethod(n::kActivityClass, n::kShowReview, engine::Bridge::VoidMethod([] {}));
        bridge.registerMethod(
            n::kNotifyClass, n::kShowLocalNotification,
            engine::Bridge::StringIntIntMethod([this](const std::string&, int, int) {
                // The request must come while the game still runs.
                endedAtReminder.push_back(engine::Engine::current().director().hasEnded());
            }));
        bridge.setObserver([this](const engine::BridgeCall& c) { calls.push_back(c); });
    }
    /// Calls of cls.method that found their method.
    int count(const std::string& cls, const std::string& method) const {
        int n = 0;
        for (const auto& c : calls) n += c.found && c.className == cls && c.method == method;
        return n;
    }
    std::vector<bool> endedAtReminder;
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
    CountingStore* store = nullptr;
    FakeHost host;
    std::unique_ptr<engine::Application> app;

  private:
    void start(const std::map<std::string, engine::StoreValue, std::less<>>* entries) {
        platform.setFrameSize(frame_);
        platform.setToday(today_);
        auto a = std::make_unique<FakeAudio>();
        auto s = std::make_unique<CountingStore>();
        audio = a.get();
        store = s.get();
        if (entries) {
            for (const auto& [key, value] : *entries) {
                if (std::holds_alternative<bool>(value))
                    s->setBool(key, std::get<bool>(value));
                else
                    s->setInteger(key, std::get<int32_t>(value));
            }
            // What the earlier process made durable counts as durable here too.
            s->flush();
            s->flushes = 0;
        }
        engine = std::make_unique<engine::Engine>(platform,
                                                  engine::EngineConfig{FROSTLARK_ASSETS_DIR, seed_},
                                                  std::move(a), std::move(s));
        host = FakeHost{};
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
