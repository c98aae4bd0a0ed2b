// level_select_bench.cpp: how long the level select takes to build when all 3500 levels hold
// stars (the start-page scan then reads every "STARCOUNT%d" key), and how long one page turn
// takes: the refill of 25 tiles, a swipe's move event, and a whole arrow turn frame by frame.
// Prints "name value" lines (microseconds) and the frame budget they are held against.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/app_delegate.h"
#include "state/globals.h"
#include "engine/bridge.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/layer.h"
#include "engine/platform.h"
#include "engine/store.h"
#include "host/host_names.h"
#include "menus/level_screen.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrame = 1.0 / 120.0;
constexpr int kRuns = 41;

double microsecondsOf(const std::function<void()>& fn) {
    const auto t0 = Clock::now();
    fn();
    return std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
}

struct Stats {
    double median = 0, max = 0;
};

Stats statsOf(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v.back()};
}

void print(const char* name, double value) {
    std::printf("%s %.1f\n", name, value);
}

class World {
  public:
    World() {
        resetGameGlobals();
        engine::EngineConfig config;
        config.assetsRoot = FROSTLARK_ASSETS_DIR;
        config.seed = 1;
        engine_ = std::make_unique<engine::Engine>(platform_, config);
        engine_->director().setDesignResolution({1024, 768}, engine::ResolutionPolicy::ExactFit);
        AppDelegate::classifyAspect(1024, 768);
        engine_->bridge().registerMethod(host_names::kConnectivityClass,
                                         host_names::kIsConnectedToInternet,
                                         engine::Bridge::BoolMethod([] { return true; }));
        for (int level = 1; level <= TOTALLEVELVAL; ++level) {
            engine_->store().setInteger("STARCOUNT" + std::to_string(level), 1 + level % 3);
        }
    }
    engine::Engine& engine() { return *engine_; }
    LevelScreen* running() const {
        engine::Scene* scene = engine_->director().runningScene();
        return scene ? dynamic_cast<LevelScreen*>(scene->children().front()) : nullptr;
    }
    void touch(void (engine::EventDispatcher::*op)(int, engine::Vec2), engine::Vec2 design) {
        (engine_->events().*op)(0, engine_->director().designToWindow(design));
    }

  private:
    engine::NullPlatform platform_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace

int main() {
    World w;
    engine::Engine& e = w.engine();
    const engine::Store& store = e.store();

    // The start-page scan alone: every key is read when every level holds stars.
    std::vector<double> scan;
    int sink = 0;
    for (int i = 0; i < kRuns; ++i) {
        scan.push_back(
            microsecondsOf([&] { sink += LevelScreen::findStartPageIndex(store, 3500); }));
    }

    // Building the screen: the first build loads pictures and fonts, later ones find them
    // cached (as every build after the first in a run of the game does).
    std::unique_ptr<engine::Scene> scene;
    const double cold = microsecondsOf([&] { scene = LevelScreen::createScene(); });
    std::vector<double> builds;
    for (int i = 0; i < kRuns; ++i) {
        scene.reset();
        e.frame(kFrame);  // let the old tree go
        builds.push_back(microsecondsOf([&] { scene = LevelScreen::createScene(); }));
    }
    e.director().runWithScene(std::move(scene));
    e.frame(kFrame);
    LevelScreen* s = w.running();
    if (!s || s->pageNumber() != 1) {
        std::fprintf(stderr, "level select did not open on page 1\n");
        return 1;
    }

    // One refill of the other layer (what every turn and every swipe move event does).
    std::vector<double> refills;
    for (int i = 0; i < kRuns; ++i) {
        refills.push_back(
            microsecondsOf([&] { s->createpage(LevelScreen::kNextPage, s->currentPageLayer()); }));
    }

    // A swipe's move events, each of which moves the page and refills the other layer.
    std::vector<double> moves;
    w.touch(&engine::EventDispatcher::touchDown, {800, 400});
    for (int i = 1; i <= kRuns; ++i) {
        const engine::Vec2 at{800.0f - 5.0f * static_cast<float>(i), 400};
        moves.push_back(microsecondsOf([&] { w.touch(&engine::EventDispatcher::touchMove, at); }));
    }
    w.touch(&engine::EventDispatcher::touchUp, {800.0f - 5.0f * kRuns, 400});
    for (int i = 0; i < 120; ++i) e.frame(kFrame);

    // A whole arrow turn: the tap, then every frame until MoveEnable (0.65 s).
    std::vector<double> turns;
    std::vector<double> turnFrames;
    const engine::Rect arrow = s->rightArrow()->worldBoundingBox();
    const engine::Vec2 arrowAt{arrow.origin.x + arrow.size.width / 2,
                               arrow.origin.y + arrow.size.height / 2};
    for (int i = 0; i < 9; ++i) {
        const int before = s->pageNumber();
        turns.push_back(microsecondsOf([&] {
            w.touch(&engine::EventDispatcher::touchDown, arrowAt);
            w.touch(&engine::EventDispatcher::touchUp, arrowAt);
        }));
        for (int f = 0; f < 80; ++f) turnFrames.push_back(microsecondsOf([&] { e.frame(kFrame); }));
        if (s->pageNumber() != before + 1) {
            std::fprintf(stderr, "arrow turn %d did not turn the page\n", i);
            return 1;
        }
    }

    const Stats scanS = statsOf(scan), buildS = statsOf(builds), refillS = statsOf(refills),
                moveS = statsOf(moves), turnS = statsOf(turns), frameS = statsOf(turnFrames);
    print("frame_budget_us", 1e6 / 120.0);
    print("start_page_scan_3500_median_us", scanS.median);
    print("build_all_stars_cold_us", cold);
    print("build_all_stars_median_us", buildS.median);
    print("build_all_stars_max_us", buildS.max);
    print("page_refill_median_us", refillS.median);
    print("page_refill_max_us", refillS.max);
    print("swipe_move_event_median_us", moveS.median);
    print("swipe_move_event_max_us", moveS.max);
    print("arrow_turn_tap_median_us", turnS.median);
    print("arrow_turn_frame_median_us", frameS.median);
    print("arrow_turn_frame_max_us", frameS.max);
    return sink < 0 ? 1 : 0;
}
