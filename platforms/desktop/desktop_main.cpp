// desktop_main.cpp: the desktop game frostlark: options, the display check, the render
// surface it asks for, the engine with SDL audio and the file store, the desktop host, the
// game's application, and the loop.
// FROSTLARK_DEFAULT_ASSETS_DIR (a compile definition) is the build's generated asset tree.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "engine/application.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/sdl_audio.h"
#include "engine/store.h"
#include "platforms/desktop/desktop_host.h"
#include "platforms/desktop/desktop_loop.h"
#include "platforms/desktop/desktop_options.h"
#include "platforms/desktop/desktop_platform.h"

#ifndef FROSTLARK_DEFAULT_ASSETS_DIR
#define FROSTLARK_DEFAULT_ASSETS_DIR "assets"
#endif

namespace {

constexpr const char* kNoDisplayHint =
    "; to run the game without one, use the offscreen runner frostlark-sim";

// True when SDL would look for an X11 or Wayland display and neither is named.
bool displayMissing() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const bool usual = !driver || !*driver || std::strcmp(driver, "x11") == 0 ||
                       std::strcmp(driver, "wayland") == 0;
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    return usual && !set("DISPLAY") && !set("WAYLAND_DISPLAY");
}

std::filesystem::path executableFolder() {
    char* base = SDL_GetBasePath();
    if (!base) return {};
    std::filesystem::path folder = base;
    SDL_free(base);
    return folder;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    auto parsed = desktop::parseDesktopOptions(args);
    if (auto* message = std::get_if<std::string>(&parsed)) {
        std::fprintf(stderr, "frostlark: %s\n%s", message->c_str(),
                     desktop::desktopUsage().c_str());
        return 2;
    }
    const desktop::DesktopOptions options = std::get<desktop::DesktopOptions>(parsed);
    if (options.help) {
        std::fputs(desktop::desktopUsage().c_str(), stdout);
        return 0;
    }

    if (displayMissing()) {
        std::fprintf(stderr, "frostlark: no display (DISPLAY and WAYLAND_DISPLAY are unset)%s\n",
                     kNoDisplayHint);
        return 1;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "frostlark: cannot open the display (%s)%s\n", SDL_GetError(),
                     kNoDisplayHint);
        return 1;
    }
    desktop::requestRenderSurface();

    int status = 0;
    {
        engine::Log platformLog;  // the services made before the engine log here
        const auto assets =
            desktop::findDesktopAssets(executableFolder(), FROSTLARK_DEFAULT_ASSETS_DIR);
        const auto storePath = options.storeFile.value_or(engine::defaultStorePath());
        std::printf("frostlark: settings store %s\n", storePath.c_str());
        std::fflush(stdout);

        std::unique_ptr<engine::Audio> audio = engine::createSdlAudio(assets, platformLog);
        if (!audio) audio = std::make_unique<engine::VirtualAudio>();
        auto store = engine::openFileStore(storePath, platformLog);
        desktop::DesktopPlatform platform(options.windowPixels, platformLog);
        engine::Engine engine(platform, engine::EngineConfig{assets, options.seed},
                              std::move(audio), std::move(store));
        desktop::DesktopHostOptions hostOptions;
        hostOptions.simulateOffline = options.offline;
        hostOptions.reminderFile = storePath.parent_path() / "reminders.txt";
        desktop::installDesktopHost(engine, hostOptions);

        std::unique_ptr<engine::Application> app = createApplication();
        if (!app) {
            std::fprintf(stderr, "frostlark: the game gave no application\n");
            status = 1;
        } else {
            if (!app->didFinishLaunching()) engine.log().error("the game reported a failed launch");
            if (!platform.hasWindow() && !platform.createWindow("Frostlark")) {
                status = 1;
            } else {
                // The store's own line (on the log) says why it does not save; the title
                // tells the player, from the first frame on and whenever a flush fails.
                platform.showSavingState(engine.store());
                desktop::DesktopLoop loop(engine, *app, platform);
                desktop::setDesktopLoop(&loop);
                while (desktop::desktopStep()) {
                }
                desktop::setDesktopLoop(nullptr);
            }
            app.reset();
        }
    }
    SDL_Quit();
    return status;
}
