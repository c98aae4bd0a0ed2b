// engine_fixture.h: a test engine on the null platform with a running empty scene, and a
// node that counts its per-frame updates.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/director.h"
#include "engine/engine.h"
#include "engine/layer.h"
#include "engine/node.h"
#include "engine/platform.h"

namespace enginetest {

class EngineTest : public ::testing::Test {
  protected:
    EngineTest() {
        engine_ = std::make_unique<engine::Engine>(platform_, engine::EngineConfig{{}, 1234u});
        auto scene = engine::Scene::create();
        scene_ = scene.get();
        engine_->director().runWithScene(std::move(scene));
    }
    ~EngineTest() override { engine_.reset(); }

    engine::Engine& engine() { return *engine_; }
    /// A plain node added to the running scene.
    engine::Node* addNode(int z = 0, engine::Node* parent = nullptr) {
        return (parent ? parent : scene_)->addChild(engine::Node::create(), z);
    }
    void frames(int n, double dt) {
        for (int i = 0; i < n; ++i) engine_->frame(dt);
    }

    engine::NullPlatform platform_;
    std::unique_ptr<engine::Engine> engine_;
    engine::Scene* scene_ = nullptr;
};

/// Counts update() calls and records them into a shared log.
class UpdateCounter : public engine::Node {
  public:
    explicit UpdateCounter(std::vector<std::string>* log = nullptr, std::string name = {})
        : log_(log), name_(std::move(name)) {}
    void update(float dt) override {
        ++updates;
        lastDt = dt;
        if (log_) log_->push_back(name_);
    }
    int updates = 0;
    float lastDt = 0;

  private:
    std::vector<std::string>* log_;
    std::string name_;
};

}  // namespace enginetest
