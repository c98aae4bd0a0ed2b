// sim_session.h: one process of the game under the runner: the offscreen platform, the
// engine (virtual audio, the store file, the seed), the game's application, launched through
// the same entry points as on a device. Ending a session is killing the process: the store
// is cut off from the disk before anything is torn down.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/application.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "platforms/offscreen/offscreen_platform.h"

namespace offscreen {

class SimHost;
class SimStore;
class SoundDurations;

/// What every launch of the game gets.
struct SimLaunchConfig {
    engine::Size framePixels{1024, 768};
    std::filesystem::path assetsRoot;
    std::optional<uint32_t> seed;
    std::filesystem::path storeFile;
};

class SimSession {
  public:
    SimSession(const SimLaunchConfig& config, engine::LocalDate today, SimHost& host,
               SoundDurations& durations);
    /// Kills the process: store cut off, then the application, then the engine.
    ~SimSession();
    SimSession(const SimSession&) = delete;
    SimSession& operator=(const SimSession&) = delete;

    /// createApplication(), then didFinishLaunching(). False (error set) when the game gave
    /// no application; a launch that reports failure is logged and the session goes on.
    bool launch(std::string* error);

    /// True once the game ended itself (Director::hasEnded()); frames and input then stop.
    bool ended() const;
    /// One frame of the virtual clock (the game's frame interval), unless ended.
    void advanceFrame();
    double frameInterval() const { return platform_.frameInterval(); }

    /// Raw touches at design points (converted to window pixels), unless ended.
    void touchDown(int id, engine::Vec2 design);
    void touchMove(int id, engine::Vec2 design);
    void touchUp(int id, engine::Vec2 design);
    void pressBack();
    void enterBackground();
    void enterForeground();

    /// Draws the frame on the software renderer and writes it as a PNG.
    bool screenshot(const std::filesystem::path& file, std::string* error);

    engine::Engine& engine() { return *engine_; }
    engine::Application* application() { return app_.get(); }
    OffscreenPlatform& platform() { return platform_; }
    const engine::RecordingAudio& audio() const { return *audio_; }
    /// Design units (origin bottom-left) to window pixels (origin top-left).
    engine::Vec2 designToWindow(engine::Vec2 design) const;

  private:
    OffscreenPlatform platform_;
    engine::Log storeLog_;                     // the store is opened before the engine's log exists
    SimStore* store_ = nullptr;                // owned by the engine
    engine::RecordingAudio* audio_ = nullptr;  // owned by the engine
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::Application> app_;
};

}  // namespace offscreen
