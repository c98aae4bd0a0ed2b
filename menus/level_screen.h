// level_screen.h: the level select screen.
#pragma once

#include <memory>

#include "engine/layer.h"

class LevelScreen : public engine::Layer {
public:
    /// A new scene holding a new, built level select.
    static std::unique_ptr<engine::Scene> createScene();
};
