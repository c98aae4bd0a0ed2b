// play_fixture.h: a play screen running in-process on a window-less engine with the
// generated assets, the fake host (network, video, reward) and the recording store
// (tests/support). Touches are given in design units; time advances in frames.
// FROSTLARK_ASSETS_DIR names the generated asset tree.
#pragma once

#include <gtest/gtest.h>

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
#include "tests/support/fake_host.h"
#include "tests/support/recording_store.h"

namespace playtest {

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
    /// What each flush that wrote something made durable, oldest first.
    std::vector<engine::StoreValues>& flushes() { return recording_->flushes; }
    /// Rewarded videos the screen asked the host to show.
    int videosShown() const;

    engine::NullPlatform platform_;
    std::unique_ptr<engine::Engine> engine_;
    testsupport::RecordingStore* recording_ = nullptr;
    /// Online, with a video ready and no reward waiting.
    testsupport::FakeHost host_;
};

}  // namespace playtest
