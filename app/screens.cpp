// screens.cpp: the three screens' scene factories behind app/screens.h.
// Depends on: menus/main_screen.h, menus/level_screen.h, play/play_area.h.
#include "app/screens.h"

#include "menus/level_screen.h"
#include "menus/main_screen.h"
#include "play/play_area.h"

namespace screens {

std::unique_ptr<engine::Scene> mainMenuScene() {
    return MainScreen::createScene();
}

std::unique_ptr<engine::Scene> levelSelectScene() {
    return LevelScreen::createScene();
}

std::unique_ptr<engine::Scene> playScene() {
    return PlayArea::createScene();
}

}  // namespace screens
