// deferred_audio.h: sounds whose file has not arrived yet. In the browser the music comes in
// its own pack after the first frame: the game asks for it at launch as everywhere, gets an
// id at once, and the sound starts when the file is on hand (the asset gate says so).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/asset_gate.h"
#include "engine/audio.h"

namespace web {

/// Wraps the real audio engine: play() of a file the gate does not have yet returns an id
/// of its own at once and starts the sound when the file arrives (looped, paused, stopped or
/// given a finish callback meanwhile as asked). Everything else passes through.
class DeferredAudio : public engine::Audio {
  public:
    DeferredAudio(std::unique_ptr<engine::Audio> inner, engine::AssetGate& gate);
    ~DeferredAudio() override;
    int play(const std::string& file, bool loop, float volume) override;
    void setLoop(int id, bool loop) override;
    void setFinishCallback(int id, FinishCallback cb) override;
    void stop(int id) override;
    void stopAll() override;
    void pauseAll() override;
    void resumeAll() override;
    std::vector<int> activeTracks() const override;
    void update(double dt) override;

    /// Ids of sounds still waiting for their file start here (the inner engine's are lower).
    static constexpr int kFirstWaitingId = 1 << 24;

  private:
    static constexpr int kNotStarted = -2;
    struct Waiting {
        int id = 0;
        int innerId = kNotStarted;  // the inner engine's id once started (-1: it could not)
        std::string file;
        bool loop = false;
        float volume = 1;
        FinishCallback finish;
    };
    /// The inner id an id stands for (ids of started waiting sounds are translated).
    int innerOf(int id) const;
    Waiting* waiting(int id);

    std::unique_ptr<engine::Audio> inner_;
    engine::AssetGate& gate_;
    std::vector<Waiting> waiting_;
    int nextId_ = kFirstWaitingId;
    bool paused_ = false;
};

}  // namespace web
