// play_area.h: the play screen.
#pragma once

#include <memory>

#include "engine/layer.h"

class PlayArea : public engine::Layer {
public:
    /// A new scene holding a new play screen for the level LEVELNO.
    static std::unique_ptr<engine::Scene> createScene();
};
