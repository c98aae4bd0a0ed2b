// main_screen.h: the main menu screen.
#pragma once

#include <memory>

#include "engine/layer.h"

class MainScreen : public engine::Layer {
public:
    /// A new scene holding a new, built main menu.
    static std::unique_ptr<engine::Scene> createScene();
};
