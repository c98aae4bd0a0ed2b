// entry_points.cpp: the game's entry points for the platforms: the application object and
// the reset of every process-wide global before a new launch in the same process.
// Depends on: engine/application.h, app/app_delegate.h, app/globals.h.
#include <memory>

#include "app/app_delegate.h"
#include "app/globals.h"
#include "engine/application.h"

std::unique_ptr<engine::Application> createApplication() {
    return std::make_unique<AppDelegate>();
}

void resetApplicationGlobals() {
    resetGameGlobals();
}
