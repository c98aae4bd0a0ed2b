// web_test_hooks.cpp: the end-to-end tests' inspection hooks, exported to the page.
#include "platforms/web/web_test_hooks.h"

#include <emscripten.h>

#include <string>

#include "engine/application.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/layer.h"  // Scene, a node
#include "engine/store.h"
#include "platforms/offscreen/sim_dump.h"
#include "platforms/web/web_loop.h"

namespace {

engine::Engine* g_engine = nullptr;
engine::Application* g_app = nullptr;
const web::WebLoop* g_loop = nullptr;
std::string g_lastDump;  // the text handed to the page by the last hook call

const char* keep(std::string text) {
    g_lastDump = std::move(text);
    return g_lastDump.c_str();
}

}  // namespace

namespace web {

void installTestHooks(engine::Engine& engine, engine::Application& app, const WebLoop& loop) {
    g_engine = &engine;
    g_app = &app;
    g_loop = &loop;
}

}  // namespace web

extern "C" {

/// The running scene's node tree (the runner's "dump tree"); "null" before the first scene.
EMSCRIPTEN_KEEPALIVE const char* frostlark_dump_tree() {
    if (!g_engine) return "null";
    return keep(offscreen::nodeTreeJson(g_engine->director().runningScene()).dump());
}

/// The game's globals as one JSON object (the runner's "dump globals").
EMSCRIPTEN_KEEPALIVE const char* frostlark_dump_globals() {
    if (!g_app) return "{}";
    return keep(g_app->describeState());
}

/// Every stored key (the runner's "dump store").
EMSCRIPTEN_KEEPALIVE const char* frostlark_dump_store() {
    if (!g_engine) return "{}";
    return keep(offscreen::storeJson(g_engine->store().entries()).dump());
}

/// Iterations of the main loop that ran the game so far (none run in the background).
EMSCRIPTEN_KEEPALIVE double frostlark_frames_run() {
    return g_loop == nullptr ? 0 : static_cast<double>(g_loop->framesRun());
}

}  // extern "C"
