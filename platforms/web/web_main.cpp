// web_main.cpp: the game in a browser page: the engine with SDL audio (it starts at the
// first touch or key, as browsers require) and the localStorage store, the web host, the
// game's application, and the main loop driven by the browser's animation frames. The asset
// tree is preloaded into the virtual file system at /assets before main runs.
// Also the page's inspection hooks (used by the end-to-end tests): the running scene's node
// tree, the game's globals and the settings store, as the same JSON the offscreen runner's
// dumps print.
// Depends on: web_platform.h, web_loop.h, web_host.h, web_store.h, platforms/offscreen/
// sim_dump.h (the runner's JSON), the engine, SDL2 (init), emscripten (main loop, exports).
#include <SDL.h>
#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <string>

#include "engine/application.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/layer.h"  // Scene, a node
#include "engine/log.h"
#include "engine/sdl_audio.h"
#include "engine/store.h"
#include "platforms/offscreen/sim_dump.h"
#include "platforms/web/web_host.h"
#include "platforms/web/web_loop.h"
#include "platforms/web/web_platform.h"
#include "platforms/web/web_store.h"

namespace {

constexpr const char* kAssetsRoot = "/assets";

// Everything the page keeps alive between animation frames.
struct WebGame {
    engine::Log log;  // the services made before the engine log here
    std::unique_ptr<web::WebPlatform> platform;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::Application> app;
    std::unique_ptr<web::WebLoop> loop;
    std::string lastDump;  // the text handed to the page by the last hook call
};

WebGame* g_game = nullptr;

// clang-format off
EM_JS(void, web_page_ready, (), {
    if (Module.onGameReady) Module.onGameReady();
});
EM_JS(void, web_page_ended, (), {
    if (Module.onGameEnded) Module.onGameEnded();
});
// clang-format on

void frame() {
    if (g_game->loop->step(emscripten_get_now())) return;
    emscripten_cancel_main_loop();
    g_game->engine->store().flush();
    web_page_ended();
}

const char* keep(std::string text) {
    g_game->lastDump = std::move(text);
    return g_game->lastDump.c_str();
}

}  // namespace

extern "C" {

/// The running scene's node tree (the runner's "dump tree"); "null" before the first scene.
EMSCRIPTEN_KEEPALIVE const char* frostlark_dump_tree() {
    if (!g_game || !g_game->engine) return "null";
    return keep(offscreen::nodeTreeJson(g_game->engine->director().runningScene()).dump());
}

/// The game's globals as one JSON object (the runner's "dump globals").
EMSCRIPTEN_KEEPALIVE const char* frostlark_dump_globals() {
    if (!g_game || !g_game->app) return "{}";
    return keep(g_game->app->describeState());
}

/// Every stored key (the runner's "dump store").
EMSCRIPTEN_KEEPALIVE const char* frostlark_dump_store() {
    if (!g_game || !g_game->engine) return "{}";
    return keep(offscreen::storeJson(g_game->engine->store().entries()).dump());
}

}  // extern "C"

int main() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "frostlark: SDL cannot start (%s)\n", SDL_GetError());
        return 1;
    }
    g_game = new WebGame();  // lives as long as the page
    WebGame& game = *g_game;

    std::unique_ptr<engine::Audio> audio = engine::createSdlAudio(kAssetsRoot, game.log);
    if (!audio) audio = std::make_unique<engine::VirtualAudio>();
    auto store = web::openWebStore(web::kStoreItem, game.log);
    game.platform = std::make_unique<web::WebPlatform>(game.log);
    game.engine = std::make_unique<engine::Engine>(*game.platform,
                                                   engine::EngineConfig{kAssetsRoot, std::nullopt},
                                                   std::move(audio), std::move(store));
    web::installWebHost(*game.engine);

    game.app = createApplication();
    if (!game.app) {
        std::fprintf(stderr, "frostlark: the game gave no application\n");
        return 1;
    }
    if (!game.app->didFinishLaunching())
        game.engine->log().error("the game reported a failed launch");
    if (!game.platform->hasWindow() && !game.platform->createWindow("Frostlark")) return 1;

    game.loop = std::make_unique<web::WebLoop>(*game.engine, *game.app, *game.platform);
    game.loop->listen();
    web_page_ready();
    // One iteration per animation frame; main returns and the browser drives the loop.
    emscripten_set_main_loop(frame, 0, 0);
    return 0;
}
