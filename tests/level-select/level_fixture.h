// level_fixture.h: an in-process level select for tests and benchmarks: an engine on a
// NullPlatform with the generated assets, the fake host (tests/support) with its connectivity
// and reward answers under the test's control, stars written straight into the settings
// store, fixed-step frames and touches given in design units.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/platform.h"
#include "tests/support/fake_host.h"

namespace engine {
class Engine;
class RecordingAudio;
class Node;
}  // namespace engine
class LevelScreen;

namespace levelselect {

/// One frame of the game's frame interval (1/120 s).
inline constexpr double kFrame = 1.0 / 120.0;

class LevelWorld {
  public:
    /// frame: the window in pixels; the aspect classes follow from it as the shell sets them.
    explicit LevelWorld(engine::Size frame = {1024, 768});
    ~LevelWorld();

    // --- the store and the host -------------------------------------------------------------
    /// "STARCOUNT%d" = stars for levels first..last.
    void setStars(int first, int last, int stars);
    void setInteger(const std::string& key, int value);
    void setOnline(bool on) { host_.online = on; }
    /// The host reports one earned reward at its next question.
    void reportReward() { host_.rewards = 1; }
    int rewardQuestions() const;

    // --- screens ---------------------------------------------------------------------------
    /// Runs a new level select as the running scene (no fade) and advances one frame.
    LevelScreen* open();
    /// The running scene's screen layer when it is a level select, else null.
    LevelScreen* levelScreen() const;
    /// The running scene's first child (the screen layer), or null.
    engine::Node* runningScreen() const;
    bool inTransition() const;

    // --- time and touches (design units of the window, origin bottom-left) -------------------
    void frames(int n);
    /// Advances whole frames until at least seconds have passed.
    void wait(double seconds);
    void down(engine::Vec2 p, int id = 0);
    void move(engine::Vec2 p, int id = 0);
    void up(engine::Vec2 p, int id = 0);
    /// Down and up one frame apart, then one more frame.
    void tap(engine::Vec2 p);
    /// Down at from, move events in steps of at most stepUnits to to, up at to; one frame
    /// between events.
    void drag(engine::Vec2 from, engine::Vec2 to, float stepUnits = 20);
    void keyBack();

    /// Where a point of the level select's (squeezed) space is in design units.
    engine::Vec2 toWorld(engine::Vec2 levelSpace) const;
    /// The design-unit centre of a node on screen.
    engine::Vec2 centreOf(const engine::Node* node) const;

    /// Files played by the audio engine since the last call (or since the start).
    std::vector<std::string> takeSounds();

    engine::Engine& engine() { return *engine_; }
    engine::NullPlatform& platform() { return platform_; }

  private:
    engine::NullPlatform platform_;
    std::unique_ptr<engine::Engine> engine_;
    /// Online, with a video ready.
    testsupport::FakeHost host_;
    size_t soundsSeen_ = 0;
};

/// The folder of the generated assets (the build's assets tree).
std::string assetsDir();

}  // namespace levelselect
