// scene_gate.cpp: the waiting node and the gated replace.
#include "ui/scene_gate.h"

#include <utility>

#include "engine/asset_gate.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/layer.h"
#include "ui/screen_skeleton.h"

namespace screen {

namespace {

constexpr int kWaitingZ = 1 << 20;  // above everything of the screen

/// Draws nothing; keeps the input off while it waits. Asks for the files each frame and,
/// once they are on hand and no transition runs, fades to the scene they are for; goes
/// away, giving the input back, when the player gives up.
class WaitingNode : public engine::Node {
  public:
    WaitingNode(std::vector<std::string> files, SceneMaker make)
        : files_(std::move(files)), make_(std::move(make)) {
        setName(kWaitingSceneName);
    }

    void onEnter() override {
        Node::onEnter();
        engine::Engine::current().events().setEnabled(false);
        scheduleUpdate();
    }

    void update(float /*dt*/) override {
        if (done_) return;
        engine::AssetGate& gate = engine::assetGate();
        if (gate.abandoned(files_)) {
            done_ = true;
            engine::Engine::current().events().setEnabled(true);
            removeFromParent();  // destroys this: nothing after
            return;
        }
        if (!gate.request(files_, /*waiting=*/true)) return;
        if (engine::Engine::current().director().isInTransition()) return;
        done_ = true;
        replaceWithFade(make_());
    }

  private:
    std::vector<std::string> files_;
    SceneMaker make_;
    bool done_ = false;
};

}  // namespace

void replaceWithFadeWhenReady(std::vector<std::string> files, SceneMaker make) {
    if (engine::assetGate().request(files, /*waiting=*/true)) {
        replaceWithFade(make());
        return;
    }
    engine::Scene* running = engine::Engine::current().director().runningScene();
    if (running == nullptr) {
        // Nothing to wait on: an empty scene holds the waiting node.
        engine::Engine::current().director().runWithScene(engine::Scene::create());
        running = engine::Engine::current().director().runningScene();
    }
    running->addChild(std::make_unique<WaitingNode>(std::move(files), std::move(make)), kWaitingZ);
}

void prefetch(const std::vector<std::string>& files) {
    if (!files.empty()) engine::assetGate().request(files, /*waiting=*/false);
}

}  // namespace screen
