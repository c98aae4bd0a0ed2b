// screens.h: the hand-over between the game's three screens. A screen that leaves for another
// asks here for the other's new scene, so no screen includes another. The shell defines these
// (app/screens.cpp, the only file that knows all three screens).
#pragma once

#include <memory>

namespace engine {
class Scene;
}

namespace screens {

/// A new scene holding a new, built main menu (MainScreen::createScene).
std::unique_ptr<engine::Scene> mainMenuScene();
/// A new scene holding a new, built level select (LevelScreen::createScene).
std::unique_ptr<engine::Scene> levelSelectScene();
/// A new scene holding a new play screen for the level LEVELNO (PlayArea::createScene).
std::unique_ptr<engine::Scene> playScene();
/// Leaves for a new play screen for the level LEVELNO (from the level select, a replay or the
/// next level) through the fade, once the level's scene files are on hand; the next level's
/// files are asked for while this one is played.
void leaveForPlay();

}  // namespace screens
