// web_main.cpp: the game in a browser page: the engine with SDL audio (it starts at the
// first touch or key, as browsers require; a sound whose file is still on its way starts
// when it arrives) and the localStorage store, the web host, the page's asset packs behind
// the engine's asset gate, the game's application, and the main loop driven by the
// browser's animation frames. The page has unpacked the core pack into the virtual file
// system at /assets before main runs; the rest comes in packs as needed (web_assets.h).
// The end-to-end tests' build adds the inspection hooks of web_test_hooks.h.
#include <SDL.h>
#include <emscripten.h>

#include <charconv>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/application.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/sdl_audio.h"
#include "engine/store.h"
#include "platforms/web/deferred_audio.h"
#include "platforms/web/web_assets.h"
#include "platforms/web/web_host.h"
#include "platforms/web/web_loop.h"
#include "platforms/web/web_platform.h"
#include "platforms/web/web_store.h"
#include "platforms/web/web_test_hooks.h"

namespace {

constexpr const char* kAssetsRoot = "/assets";

// Everything the page keeps alive between animation frames.
struct WebGame {
    engine::Log log;  // the services made before the engine log here
    std::unique_ptr<web::WebPlatform> platform;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::Application> app;
    std::unique_ptr<web::WebLoop> loop;
    web::WebAssetGate assetGate;
};

WebGame* g_game = nullptr;

// clang-format off
EM_JS(void, web_page_ready, (), {
    if (Module.onGameReady) Module.onGameReady();
});
EM_JS(void, web_page_ended, (), {
    if (Module.onGameEnded) Module.onGameEnded();
});
EM_JS(void, web_page_progress, (int nextLevel), {
    if (Module.onProgress) Module.onProgress(nextLevel);
});
// clang-format on

// A level has been completed once the store holds its best stars ("STARCOUNT<n>", 1 to 3:
// written when the result popup shows). The first level not completed; 1 when none is.
int firstLevelNotCompleted(const engine::Store& store) {
    constexpr std::string_view kStarCountPrefix = "STARCOUNT";
    std::set<int> completed;
    for (const auto& [key, value] : store.entries()) {
        if (key.size() <= kStarCountPrefix.size() || !key.starts_with(kStarCountPrefix)) continue;
        const auto* stars = std::get_if<int32_t>(&value);
        if (stars == nullptr || *stars <= 0) continue;
        int level = 0;
        const std::string_view digits = std::string_view(key).substr(kStarCountPrefix.size());
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), level);
        if (error == std::errc{} && end == digits.data() + digits.size() && level > 0)
            completed.insert(level);
    }
    int next = 1;
    while (completed.contains(next)) ++next;
    return next;
}

// Tells the page the first level not completed (the level select opens on its page, so its
// scene is the likely next one; past 1, a level has been completed, this visit or an earlier
// one): at the start and whenever it moves on.
void noteProgress(const engine::Store& store) {
    static int told = 0;
    const int next = firstLevelNotCompleted(store);
    if (next == told) return;
    told = next;
    web_page_progress(next);
}

void frame() {
    if (g_game->loop->step(emscripten_get_now())) return;
    emscripten_cancel_main_loop();
    g_game->engine->store().flush();
    web_page_ended();
}

}  // namespace

int main() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "frostlark: SDL cannot start (%s)\n", SDL_GetError());
        return 1;
    }
    g_game = new WebGame();  // lives as long as the page
    WebGame& game = *g_game;

    std::unique_ptr<engine::Audio> audio = engine::createSdlAudio(kAssetsRoot, game.log);
    if (!audio) audio = std::make_unique<engine::VirtualAudio>();
    engine::setAssetGate(&game.assetGate);
    audio = std::make_unique<web::DeferredAudio>(std::move(audio), game.assetGate);
    auto store = web::openWebStore(web::kStoreItem, game.log, noteProgress);
    noteProgress(*store);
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
    web::installTestHooks(*game.engine, *game.app, *game.loop);
    game.loop->listen();
    web_page_ready();
    // One iteration per animation frame; main returns and the browser drives the loop.
    emscripten_set_main_loop(frame, 0, 0);
    return 0;
}
