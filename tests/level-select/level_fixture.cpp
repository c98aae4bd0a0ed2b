// level_fixture.cpp: the in-process level select world of level_fixture.h.
#include "level_fixture.h"

#include <algorithm>
#include <cmath>

#include "app/app_delegate.h"
#include "state/globals.h"
#include "engine/audio.h"
#include "engine/bridge.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/layer.h"
#include "engine/store.h"
#include "host/host_names.h"
#include "menus/level_screen.h"

namespace levelselect {

std::string assetsDir() {
    return FROSTLARK_ASSETS_DIR;
}

LevelWorld::LevelWorld(engine::Size frame) {
    // The game's globals belong to the process and not to a world, so values left by an earlier
    // test are cleared before the engine starts.
    resetGameGlobals();
    platform_.setFrameSize(frame);
    engine::EngineConfig config;
    config.assetsRoot = assetsDir();
    // A fixed seed, so that two worlds given the same steps draw the same random numbers.
    config.seed = 1;
    engine_ = std::make_unique<engine::Engine>(platform_, config);
    engine_->director().setDesignResolution({1024, 768}, engine::ResolutionPolicy::ExactFit);
    AppDelegate::classifyAspect(frame.width, frame.height);

    host_.videoReady = true;
    host_.install(engine_->bridge());
}

// Members die in reverse order of declaration, which would destroy host_ before engine_ although
// the host is installed on the engine's bridge. Resetting the engine first avoids that, and the
// globals come last so that nothing its teardown writes reaches the next world.
LevelWorld::~LevelWorld() {
    engine_.reset();
    resetGameGlobals();
}

// Both ends are included; a last below first writes nothing.
void LevelWorld::setStars(int first, int last, int stars) {
    engine::Store& store = engine_->store();
    for (int level = first; level <= last; ++level) {
        store.setInteger("STARCOUNT" + std::to_string(level), stars);
    }
}

void LevelWorld::setInteger(const std::string& key, int value) {
    engine_->store().setInteger(key, value);
}

int LevelWorld::rewardQuestions() const {
    return host_.count(host_names::kAdClass, host_names::kIsRewardGrant);
}

LevelScreen* LevelWorld::open() {
    engine_->director().runWithScene(LevelScreen::createScene());
    frames(1);
    return levelScreen();
}

engine::Node* LevelWorld::runningScreen() const {
    engine::Scene* scene = engine_->director().runningScene();
    if (!scene || scene->childCount() == 0) return nullptr;
    return scene->children().front();
}

LevelScreen* LevelWorld::levelScreen() const {
    return dynamic_cast<LevelScreen*>(runningScreen());
}

bool LevelWorld::inTransition() const {
    return engine_->director().isInTransition();
}

void LevelWorld::frames(int n) {
    for (int i = 0; i < n; ++i) engine_->frame(kFrame);
}

// 0.36 s is 43.2 frames and becomes 44. The small subtraction keeps rounding noise in the division
// from turning an exact 12 frames into 13.
void LevelWorld::wait(double seconds) {
    frames(static_cast<int>(std::ceil(seconds / kFrame - 1e-9)));
}

void LevelWorld::down(engine::Vec2 p, int id) {
    engine_->events().touchDown(id, engine_->director().designToWindow(p));
}

void LevelWorld::move(engine::Vec2 p, int id) {
    engine_->events().touchMove(id, engine_->director().designToWindow(p));
}

void LevelWorld::up(engine::Vec2 p, int id) {
    engine_->events().touchUp(id, engine_->director().designToWindow(p));
}

void LevelWorld::tap(engine::Vec2 p) {
    down(p);
    frames(1);
    up(p);
    frames(1);
}

// The distance is cut into equal steps: 300 units at 20 give 15 moves. At least one move is sent
// even when from and to are equal, and the last fraction is exactly 1, so the final move lands on
// to.
void LevelWorld::drag(engine::Vec2 from, engine::Vec2 to, float stepUnits) {
    down(from);
    frames(1);
    const engine::Vec2 d = to - from;
    const int steps = std::max(1, static_cast<int>(std::ceil(d.length() / stepUnits)));
    for (int i = 1; i <= steps; ++i) {
        move(from + d * (static_cast<float>(i) / static_cast<float>(steps)));
        frames(1);
    }
    up(to);
    frames(1);
}

void LevelWorld::keyBack() {
    engine_->events().keyDown(engine::kKeyBack);
    engine_->events().keyUp(engine::kKeyBack);
    frames(1);
}

// Without a running level select the point comes back unchanged.
engine::Vec2 LevelWorld::toWorld(engine::Vec2 levelSpace) const {
    LevelScreen* screen = levelScreen();
    return screen ? screen->convertToWorldSpace(levelSpace) : levelSpace;
}

engine::Vec2 LevelWorld::centreOf(const engine::Node* node) const {
    return node->worldBoundingBox().centre();
}

// soundsSeen_ is a cursor into the recorded events. It also passes events other than "play", so
// nothing is looked at twice, and tests call this once just to discard earlier sounds.
std::vector<std::string> LevelWorld::takeSounds() {
    std::vector<std::string> out;
    auto* audio = dynamic_cast<engine::RecordingAudio*>(&engine_->audio());
    if (!audio) return out;
    const auto& events = audio->events();
    for (; soundsSeen_ < events.size(); ++soundsSeen_) {
        if (events[soundsSeen_].op == "play") out.push_back(events[soundsSeen_].file);
    }
    return out;
}

}  // namespace levelselect
