// play_fixture.cpp: the in-process play screen fixture (see play_fixture.h).
#include "tests/play/play_fixture.h"

#include <algorithm>

#include "engine/time_slack.h"  // kTimeSlackSeconds

namespace playtest {

// The globals are reset before the engine is built, so it starts without values left by an earlier
// test. The raw recording_ pointer is taken before the store is moved into the engine, and is
// valid only as long as the engine keeps that store.
PlayFixture::PlayFixture() {
    resetGameGlobals();
    auto recording = std::make_unique<testsupport::RecordingStore>();
    recording_ = recording.get();
    engine_ = std::make_unique<engine::Engine>(
        platform_, engine::EngineConfig{FROSTLARK_ASSETS_DIR, 7u}, nullptr, std::move(recording));
    engine_->log().setSink([](const std::string&) {});
    engine_->log().keepLines(2000);

    host_.videoReady = true;
    host_.install(engine_->bridge());
}

PlayFixture::~PlayFixture() {
    engine_.reset();
    resetGameGlobals();
}

PlayArea* PlayFixture::start(int level) {
    LEVELNO = level;
    engine_->director().runWithScene(PlayArea::createScene());
    frames(1);
    return play();
}

// Gives null when no scene runs, the scene is empty or its first child is not a PlayArea. The
// helpers below dereference the result unchecked, so call start() first.
PlayArea* PlayFixture::play() const {
    engine::Scene* scene = engine_->director().runningScene();
    if (scene == nullptr || scene->childCount() == 0) return nullptr;
    return dynamic_cast<PlayArea*>(scene->children()[0]);
}

void PlayFixture::run(double seconds, double dt) {
    // The slack absorbs rounding: ten steps of 0.1 add up to just under 1.0, which would otherwise
    // let an eleventh frame run.
    for (double t = 0; t < seconds - engine::kTimeSlackSeconds; t += dt) engine_->frame(dt);
}

void PlayFixture::frames(int n, double dt) {
    for (int i = 0; i < n; ++i) engine_->frame(dt);
}

namespace {
engine::Vec2 toWindow(engine::Vec2 design) {
    // Flips y against a height of 768, so a design y of 700 becomes 68.
    return {design.x, 768 - design.y};
}
}  // namespace

void PlayFixture::down(int id, engine::Vec2 p) {
    engine_->events().touchDown(id, toWindow(p));
}
void PlayFixture::move(int id, engine::Vec2 p) {
    engine_->events().touchMove(id, toWindow(p));
}
void PlayFixture::up(int id, engine::Vec2 p) {
    engine_->events().touchUp(id, toWindow(p));
}

void PlayFixture::tap(engine::Vec2 p) {
    down(0, p);
    frames(1);
    up(0, p);
    frames(1);
}

engine::Vec2 PlayFixture::centre(const engine::Node* node) {
    return node->worldBoundingBox().centre();
}

engine::Vec2 PlayFixture::pictureToWorld(engine::Vec2 px) const {
    return play()->scenePicture()->convertToWorldSpace(px);
}

std::vector<int> PlayFixture::listedObjects() const {
    std::vector<int> out;
    for (int n = 1; n <= play()->objectCount(); ++n) {
        // Opacity serves as the state marker and must match exactly. Object numbers start at 1.
        if (play()->objectSprite(n)->opacity() == PlayArea::kListed) out.push_back(n);
    }
    return out;
}

void PlayFixture::findAll() {
    // The guard caps the loop at 2000 frames of 1/120 s, about 16.7 seconds, so a stuck find ends
    // in the assertion below instead of a hang.
    for (int guard = 0; guard < 2000 && play()->foundCount() < PlayArea::kFindListSize; ++guard) {
        const std::vector<int> listed = listedObjects();
        if (listed.empty()) {
            frames(1, 1.0 / 120);
            continue;
        }
        // Down and up within one frame: the busy flag of a find lasts exactly one frame.
        const engine::Vec2 at = centre(play()->objectSprite(listed.front()));
        down(0, at);
        up(0, at);
        frames(1, 1.0 / 120);
    }
    // A failed ASSERT_EQ returns from this function only; the calling test carries on.
    ASSERT_EQ(play()->foundCount(), PlayArea::kFindListSize);
}

// From 0 to 10, half-second steps run until 8, then 1/60 s steps. The clock must be advancing, as
// only elapsed() ends the loops.
void PlayFixture::runClockTo(int seconds) {
    // Coarse steps first, then frame by frame so the finds start right after the tick.
    while (elapsed() < seconds - 2) engine_->frame(0.5);
    while (elapsed() < seconds) engine_->frame(1.0 / 60);
}

engine::RecordingAudio* PlayFixture::audio() const {
    return dynamic_cast<engine::RecordingAudio*>(&engine_->audio());
}

int PlayFixture::videosShown() const {
    return host_.count(host_names::kAdClass, host_names::kShowRewardedVideoAd);
}

int PlayFixture::played(const std::string& file) const {
    const engine::RecordingAudio* a = audio();
    // -1 means the audio is not a recorder, as distinct from 0 plays.
    if (a == nullptr) return -1;
    return static_cast<int>(std::count_if(
        a->events().begin(), a->events().end(),
        [&](const engine::AudioEvent& e) { return e.op == "play" && e.file == file; }));
}

}  // namespace playtest
