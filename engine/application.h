// application.h: the three entry points a game gives the framework.
// The platform creates the engine, then the game's Application
// (through createApplication(), defined by the game), calls didFinishLaunching() once,
// and the background/foreground notifications as they happen, all on the main thread.
#pragma once

#include <memory>
#include <string>

namespace engine {

class Application {
  public:
    virtual ~Application() = default;
    /// Called once at launch; returns success.
    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;
    /// The game's global state as one JSON object (upper-case names to values), for the
    /// automation runner's inspection. Default: "{}".
    virtual std::string describeState() const { return "{}"; }
};

}  // namespace engine

/// Defined by the game (or a test fixture): makes the game's application object.
std::unique_ptr<engine::Application> createApplication();

/// Defined by the game (or a test fixture): puts every process-wide global back to its value
/// at library load, so the runner can launch the game again in the same process.
void resetApplicationGlobals();
