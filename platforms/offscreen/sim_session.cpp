// sim_session.cpp: making, driving and killing one process of the game.
#include "platforms/offscreen/sim_session.h"

#include "engine/director.h"
#include "engine/input.h"
#include "engine/sdl_image_decode.h"
#include "platforms/offscreen/sim_host.h"
#include "platforms/offscreen/sim_store.h"
#include "platforms/offscreen/sound_durations.h"

namespace offscreen {

// Builds one process of the game around an engine, turns script input into engine events and takes
// everything down again. The engine owns the store and the audio, while store_ and audio_ keep
// plain pointers to them, good only as long as engine_ lives. The callbacks hold references to the
// host and the durations, which must outlive the session. Until launch() app_ is null and
// background changes do nothing; once the game has ended, input and frames are dropped.
SimSession::SimSession(const SimLaunchConfig& config, engine::LocalDate today, SimHost& host,
                       SoundDurations& durations)
    : platform_(config.framePixels, today) {
    auto store = std::make_unique<SimStore>(config.storeFile, storeLog_);
    store_ = store.get();
    auto virtualAudio = std::make_unique<engine::VirtualAudio>(
        [&durations](const std::string& file) { return durations.secondsOf(file); });
    // The audio is made before the engine, so the clock answers 0 while engine_ is still null.
    auto audio = std::make_unique<engine::RecordingAudio>(
        std::move(virtualAudio), [this] { return engine_ ? engine_->time() : 0.0; });
    audio_ = audio.get();
    engine::EngineConfig engineConfig{config.assetsRoot, config.seed};
    engine_ = std::make_unique<engine::Engine>(platform_, std::move(engineConfig), std::move(audio),
                                               std::move(store));
    // Done here, before launch(), so the host methods are registered when the application starts.
    host.install(engine_->bridge());
    platform_.setUrlObserver([&host](const std::string& url) { host.recordUrl(url); });
}

SimSession::~SimSession() {
    // Comes first because store_ points into the engine, and so that the cut precedes whatever the
    // application and the engine do while being destroyed.
    store_->cutOffDisk();
    app_.reset();
    engine_.reset();
}

bool SimSession::launch(std::string* error) {
    app_ = createApplication();
    if (!app_) {
        if (error) *error = "the game's createApplication() gave no application";
        return false;
    }
    // Only a missing application fails the launch; a false answer is logged and the script still
    // runs.
    if (!app_->didFinishLaunching())
        engine_->log().error("the game reported a failed launch; the runner goes on");
    return true;
}

bool SimSession::ended() const {
    return engine_->director().hasEnded();
}

void SimSession::advanceFrame() {
    if (ended()) return;
    engine_->frame(platform_.frameInterval());
}

engine::Vec2 SimSession::designToWindow(engine::Vec2 design) const {
    // The script's coordinates refer to the design area the game set on the director.
    const engine::Size px = platform_.frameSize();
    const engine::Size area = engine_->director().designSize();
    // Scales each axis on its own and flips y, as design y counts from the bottom. With a 1024 x
    // 768 area in a 2048 x 1536 window, (100, 700) becomes (200, 136).
    return {design.x * px.width / area.width, (area.height - design.y) * px.height / area.height};
}

void SimSession::touchDown(int id, engine::Vec2 design) {
    if (!ended()) engine_->events().touchDown(id, designToWindow(design));
}

void SimSession::touchMove(int id, engine::Vec2 design) {
    if (!ended()) engine_->events().touchMove(id, designToWindow(design));
}

void SimSession::touchUp(int id, engine::Vec2 design) {
    if (!ended()) engine_->events().touchUp(id, designToWindow(design));
}

void SimSession::pressBack() {
    if (ended()) return;
    engine_->events().keyDown(engine::kKeyBack);
    engine_->events().keyUp(engine::kKeyBack);
}

void SimSession::enterBackground() {
    if (!ended() && app_) app_->didEnterBackground();
}

void SimSession::enterForeground() {
    if (!ended() && app_) app_->willEnterForeground();
}

bool SimSession::screenshot(const std::filesystem::path& file, std::string* error) {
    if (!platform_.ensureRenderer(error)) return false;
    // Calls render() and not frame(), so no frame interval is passed to the game.
    engine_->render();
    const auto frame = platform_.readFrame();
    if (!frame) {
        if (error) *error = "cannot read the frame back";
        return false;
    }
    if (!engine::writePng(file, *frame, error)) return false;
    return true;
}

}  // namespace offscreen
