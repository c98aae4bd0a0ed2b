// screens.cpp: the three screens' scene factories declared in ui/screens.h.
#include "ui/screens.h"

#include "state/globals.h"
#include "menus/level_screen.h"
#include "menus/main_screen.h"
#include "play/level_files.h"
#include "play/play_area.h"
#include "ui/scene_gate.h"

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

void leaveForPlay() {
    // Where the scene's files come in later (the browser), the fade waits for them.
    screen::replaceWithFadeWhenReady(play::levelFiles(LEVELNO), [] {
        auto scene = PlayArea::createScene();
        screen::prefetch(play::levelFiles(LEVELNO + 1));
        return scene;
    });
}

}  // namespace screens
