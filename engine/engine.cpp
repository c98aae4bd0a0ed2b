// engine.cpp: the engine context: builds the services in a safe order, runs one frame,
// renders, and tears everything down scene tree first. Holds the one current engine.
#include "engine/engine.h"

#include <cstdio>   // the abort message
#include <cstdlib>  // abort

#if defined(__GLIBC__)
#include <malloc.h>  // mallopt
#endif

#include "engine/action.h"
#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/bridge.h"
#include "engine/director.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/random.h"
#include "engine/draw_context.h"
#include "engine/scheduler.h"
#include "engine/store.h"

namespace engine {

namespace {

/// The one current-engine context (the only engine-wide state).
Engine* g_current = nullptr;

[[noreturn]] void die(const char* message) {
    std::fprintf(stderr, "frostlark engine: %s\n", message);
    std::fflush(stderr);
    std::abort();
}

}  // namespace

Engine::Engine(Platform& platform, EngineConfig config, std::unique_ptr<Audio> audio,
               std::unique_ptr<Store> store)
    : platform_(platform) {
    if (g_current) die("a second Engine was created while one exists");
    g_current = this;
#if defined(__GLIBC__)
    // Pictures are decoded on helper threads, and glibc gives each its own heap. With the
    // default sliding thresholds every large free raises the size below which buffers come
    // from a heap, and a helper's heap keeps the top it has freed (malloc_trim does not
    // shrink it): 600 kB held at the menu's first frame. Fixed thresholds keep pixel buffers
    // in mappings of their own, handed back when freed, and let every heap shrink as it frees.
    static const bool fixedThresholds = mallopt(M_MMAP_THRESHOLD, 128 * 1024) == 1;
    (void)fixedThresholds;
#endif
    // Services that depend on nothing first, the scene-facing ones last.
    log_ = std::make_unique<Log>();
    random_ = config.seed ? std::make_unique<Random>(*config.seed) : std::make_unique<Random>();
    bridge_ = std::make_unique<Bridge>();
    store_ = store ? std::move(store) : createMemoryStore();
    audio_ = audio ? std::move(audio)
                   : std::make_unique<RecordingAudio>(std::make_unique<VirtualAudio>(),
                                                      [this] { return time_; });
    assets_ = std::make_unique<Assets>(config.assetsRoot, *log_);
    scheduler_ = std::make_unique<Scheduler>();
    actions_ = std::make_unique<ActionManager>();
    director_ = std::make_unique<Director>(platform_, *assets_);
    events_ = std::make_unique<EventDispatcher>(*director_);
    frameStorage_ = std::make_unique<FrameStorage>();
}

Engine::~Engine() {
    // The scene tree first, while every service it reaches still exists (the dispatcher
    // keeps a reference to the director, but does not use it once the tree is gone).
    director_->releaseAll();
    director_.reset();
    events_.reset();
    actions_.reset();
    scheduler_.reset();
    assets_.reset();
    audio_.reset();
    store_.reset();
    bridge_.reset();
    random_.reset();
    log_.reset();
    g_current = nullptr;
}

Engine& Engine::current() {
    if (!g_current) die("no current Engine (create one first)");
    return *g_current;
}

bool Engine::exists() {
    return g_current != nullptr;
}

void Engine::frame(double dt) {
    if (dt < 0) dt = 0;
    audio_->update(dt);
    if (director_->isAnimating()) {
        ++frames_;
        time_ += dt;
        scheduler_->beginFrame();
        actions_->tick(dt);
        scheduler_->tick(dt);
        director_->tick(dt);
    }
    director_->collectGarbage();
}

void Engine::render() {
    if (!director_->isAnimating()) return;
    Renderer* renderer = platform_.renderer();
    if (!renderer) return;
    const Size out = renderer->outputSize();
    const Size design = director_->designSize();
    if (out.width <= 0 || out.height <= 0) return;
    DrawContext ctx(renderer, {out.width / design.width, out.height / design.height}, out,
                    frameStorage_.get());
    // Pictures of what is not on screen yet (popups waiting at scale 0) are decoded one a
    // frame after the first: the first frame comes up sooner, and they are ready long before
    // a player can open them.
    ctx.limitDecodes(framesDrawn_++ == 0 ? 0 : 1);
    renderer->beginFrame({0, 0, 0, 255});
    director_->draw(ctx);
    ctx.flush();
    assets_->releaseDecodeBuffers();
    renderer->endFrame();
}

}  // namespace engine
