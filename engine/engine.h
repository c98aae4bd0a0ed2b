// engine.h: the engine context: one object that owns every framework service, and the
// one explicit "current engine" that nodes and helpers reach. Tests create and destroy it.
//
// One frame (frame(dt)), in order: audio callbacks, actions, per-frame updates, timed calls,
// the director's transitions, then nodes removed during the frame are destroyed. Drawing is
// separate (render()), so a platform can draw every frame or only on request. While the
// frame loop is stopped (Director::stopAnimation) frame() does nothing but audio bookkeeping.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio.h"  // complete types for the constructor's default arguments
#include "engine/store.h"

namespace engine {

class Platform;
class Director;
class Scheduler;
class ActionManager;
class EventDispatcher;
class Audio;
class Store;
class Random;
class Bridge;
class Log;
class Assets;
struct FrameStorage;

struct EngineConfig {
    /// Root folder of the asset tree (pictures, fonts, sounds, particle files).
    std::filesystem::path assetsRoot;
    /// Seed for the shared random generator; empty = random seed.
    std::optional<uint32_t> seed;
};

class Engine {
  public:
    /// Becomes the current engine. audio and store are the platform's implementations
    /// (null = a silent recording audio / an in-memory store).
    Engine(Platform& platform, EngineConfig config, std::unique_ptr<Audio> audio = nullptr,
           std::unique_ptr<Store> store = nullptr);
    /// Destroys the scene tree first, then the services; clears the current engine.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The current engine; aborts with a message if there is none.
    static Engine& current();
    static bool exists();

    Platform& platform() { return platform_; }
    Director& director() { return *director_; }
    Scheduler& scheduler() { return *scheduler_; }
    ActionManager& actions() { return *actions_; }
    EventDispatcher& events() { return *events_; }
    Audio& audio() { return *audio_; }
    Store& store() { return *store_; }
    Random& random() { return *random_; }
    Bridge& bridge() { return *bridge_; }
    Log& log() { return *log_; }
    Assets& assets() { return *assets_; }

    /// One iteration of the main loop: advances dt seconds (see above).
    void frame(double dt);
    /// Draws the running scene with the platform's renderer (if any).
    void render();
    /// Seconds of frame time since the engine started (sum of dt while animating).
    double time() const { return time_; }
    uint64_t frameCount() const { return frames_; }

  private:
    Platform& platform_;
    std::unique_ptr<Log> log_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<Bridge> bridge_;
    std::unique_ptr<Store> store_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Assets> assets_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actions_;
    std::unique_ptr<EventDispatcher> events_;
    std::unique_ptr<Director> director_;
    double time_ = 0;
    uint64_t frames_ = 0;
    uint64_t framesDrawn_ = 0;
    std::unique_ptr<FrameStorage> frameStorage_;  // the draw context's, kept across frames
};

}  // namespace engine
