// scene_gate.cpp: the waiting scene and the gated replace.
#include "ui/scene_gate.h"

#include <utility>

#include "engine/asset_gate.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/layer.h"
#include "ui/screen_skeleton.h"

namespace screen {

namespace {

/// Empty and black; asks for the files each frame and, once they are on hand and its own
/// fade-in has ended, fades to the scene they are for.
class WaitingScene : public engine::Scene {
  public:
    WaitingScene(std::vector<std::string> files, SceneMaker make)
        : files_(std::move(files)), make_(std::move(make)) {
        setName(kWaitingSceneName);
    }

    void onEnter() override {
        Scene::onEnter();
        scheduleUpdate();
    }

    void update(float /*dt*/) override {
        if (done_ || !engine::assetGate().request(files_, /*waiting=*/true)) return;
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
    replaceWithFade(std::make_unique<WaitingScene>(std::move(files), std::move(make)));
}

void prefetch(const std::vector<std::string>& files) {
    if (!files.empty()) engine::assetGate().request(files, /*waiting=*/false);
}

}  // namespace screen
