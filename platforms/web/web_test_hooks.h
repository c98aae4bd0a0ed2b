// web_test_hooks.h: the inspection hooks of the end-to-end tests: the running scene's node
// tree, the game's globals and the settings store, as the same JSON the offscreen runner's
// dumps print, and how many iterations of the main loop ran the game, exported to the page
// (window.frostlarkTest wraps them when the address has
// "?e2e"). Only the tests' build has them (web_test_hooks.cpp); the shipped build links
// web_no_test_hooks.cpp, which exports nothing.
#pragma once

namespace engine {
class Engine;
class Application;
}  // namespace engine

namespace web {

class WebLoop;

/// Makes the hooks read engine, app and loop (all outlive the page). Does nothing in the
/// shipped build.
void installTestHooks(engine::Engine& engine, engine::Application& app, const WebLoop& loop);

}  // namespace web
