// play_fixture.h: a play screen running in-process on a window-less engine with the
// generated assets, a scripted host (network, video, reward) and a store that records what
// every flush made durable. Touches are given in design units; time advances in frames.
// FROSTLARK_ASSETS_DIR names the generated asset tree.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "state/globals.h"
#include "engine/audio.h"
#include "engine/bridge.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/layer.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/sprite.h"
#include "engine/store.h"
#include "host/host_names.h"
#include "play/play_area.h"

namespace playtest {

using Values = std::map<std::string, engine::StoreValue, std::less<>>;

/// A store in memory that keeps a copy of its values at every flush that wrote something.
class RecordingStore : public engine::Store {
  public:
    std::vector<Values>* flushes = nullptr;

  protected:
    bool persist(const std::string& /*bytes*/) override {
        if (flushes) flushes->push_back(values_);
        return true;
    }
};

class PlayFixture : public ::testing::Test {
  protected:
    PlayFixture();
    ~PlayFixture() override;

    /// Builds the play screen for level (setting LEVELNO) and runs it as the scene.
    PlayArea* start(int level);
    /// The play screen of the running scene (null when another screen runs).
    PlayArea* play() const;

    /// Advances seconds of frame time in steps of dt.
    void run(double seconds, double dt = 1.0 / 60);
    void frames(int n, double dt = 1.0 / 60);

    void down(int id, engine::Vec2 design);
    void move(int id, engine::Vec2 design);
    void up(int id, engine::Vec2 design);
    /// Down and up at one point, one frame apart, and one frame after.
    void tap(engine::Vec2 design);
    /// The centre of a node's world bounding box (design units).
    static engine::Vec2 centre(const engine::Node* node);
    /// A point in the scene picture's pixels, in design units.
    engine::Vec2 pictureToWorld(engine::Vec2 picturePixels) const;

    /// The listed objects (opacity 255), lowest number first.
    std::vector<int> listedObjects() const;
    /// Taps listed objects until the level is complete (fails the test past a time limit).
    void findAll();
    /// Advances until the clock shows elapsed seconds.
    void runClockTo(int elapsedSeconds);
    int elapsed() const { return play()->clockMinutes() * 60 + play()->clockSeconds(); }

    /// Recorded audio operations of a kind ("play", "stop", ...) on a file, counted.
    int played(const std::string& file) const;
    engine::RecordingAudio* audio() const;

    engine::Store& store() { return engine_->store(); }

    engine::NullPlatform platform_;
    std::vector<Values> flushes_;
    std::unique_ptr<engine::Engine> engine_;
    bool online_ = true;
    bool videoReady_ = true;
    bool rewardWaiting_ = false;
    int videosShown_ = 0;
};

}  // namespace playtest
