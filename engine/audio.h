// audio.h: the audio engine interface, a recording decorator, and a silent virtual engine.
// The SDL_mixer implementation is in sdl_audio.h.
//
// play() returns a track id (> 0), or -1 when the file cannot be played (logged once).
// A finish callback fires on the main thread (from Engine::frame) only when a track ends by
// itself, never when it is stopped. A looping track never ends by itself.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Audio {
  public:
    using FinishCallback = std::function<void(int id, const std::string& file)>;
    virtual ~Audio() = default;
    /// Plays file (relative to the assets root) once or looped at volume 0..1.
    virtual int play(const std::string& file, bool loop, float volume) = 0;
    virtual void setLoop(int id, bool loop) = 0;
    virtual void setFinishCallback(int id, FinishCallback cb) = 0;
    virtual void stop(int id) = 0;
    virtual void stopAll() = 0;
    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;
    /// Ids of tracks that are playing or paused.
    virtual std::vector<int> activeTracks() const = 0;
    /// Called once a frame on the main thread with the frame's dt (seconds): delivers
    /// finish callbacks; a virtual engine advances its clock.
    virtual void update(double dt) = 0;
};

/// One audio operation as recorded for inspection.
struct AudioEvent {
    double time = 0;  // engine time in seconds
    std::string op;   // "play", "stop", "pauseAll", "resumeAll", "finish", "loop"
    std::string file;
    int id = 0;
    bool loop = false;
};

/// A silent audio engine with a virtual clock: a track ends by itself when its duration has
/// passed in update() time (durations from a lookup function; unknown = 1 s). Deterministic.
class VirtualAudio : public Audio {
  public:
    using DurationLookup = std::function<double(const std::string& file)>;
    explicit VirtualAudio(DurationLookup durations = nullptr);
    ~VirtualAudio() override;
    int play(const std::string& file, bool loop, float volume) override;
    void setLoop(int id, bool loop) override;
    void setFinishCallback(int id, FinishCallback cb) override;
    void stop(int id) override;
    void stopAll() override;
    void pauseAll() override;
    void resumeAll() override;
    std::vector<int> activeTracks() const override;
    void update(double dt) override;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

/// Wraps another engine and records every operation with a timestamp from clock().
class RecordingAudio : public Audio {
  public:
    RecordingAudio(std::unique_ptr<Audio> inner, std::function<double()> clock);
    int play(const std::string& file, bool loop, float volume) override;
    void setLoop(int id, bool loop) override;
    void setFinishCallback(int id, FinishCallback cb) override;
    void stop(int id) override;
    void stopAll() override;
    void pauseAll() override;
    void resumeAll() override;
    std::vector<int> activeTracks() const override;
    void update(double dt) override;
    const std::vector<AudioEvent>& events() const { return events_; }
    /// File of an active track id, or empty.
    std::string fileOf(int id) const;

  private:
    void record(const std::string& op, const std::string& file, int id, bool loop);
    void forget(int id);
    std::unique_ptr<Audio> inner_;
    std::function<double()> clock_;
    std::vector<AudioEvent> events_;
    std::vector<std::pair<int, std::string>> files_;
    std::vector<std::pair<int, FinishCallback>> callbacks_;  // the caller's, by track id
};

}  // namespace engine
