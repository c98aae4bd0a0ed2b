// A game file on the engine's headers alone: it compiles with the game's flags, which shows
// that the SDL probe beside it fails for want of SDL and nothing else.
#include "engine/engine.h"
#include "engine/node.h"

int gameLayerEngineProbe() {
    return engine::Engine::exists() ? 1 : 0;
}
