// entry_points.cpp: the game's entry points for the platforms: the application object and
// the reset of every process-wide global before a new launch in the same process.
#include <memory>

#include "app/app_delegate.h"
#include "state/globals.h"
#include "engine/application.h"

std::unique_ptr<engine::Application> createApplication() {
    return std::make_unique<AppDelegate>();
}

void resetApplicationGlobals() {
    resetGameGlobals();
}
