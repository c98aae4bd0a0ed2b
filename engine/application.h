// application.h: the three entry points a game gives the framework.
// Depends on: nothing. The platform creates the engine, then the game's Application
// (through createApplication(), defined by the game), calls didFinishLaunching() once,
// and the background/foreground notifications as they happen, all on the main thread.
#pragma once

#include <memory>

namespace engine {

class Application {
public:
    virtual ~Application() = default;
    /// Called once at launch; returns success.
    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;
};

}  // namespace engine

/// Defined by the game (or a test fixture): makes the game's application object.
std::unique_ptr<engine::Application> createApplication();
