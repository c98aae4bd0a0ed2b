// sim_runner.cpp: executing script commands, the dumps, restarts, and the program's main.
#include "platforms/offscreen/sim_runner.h"

#include <unistd.h>  // mkdtemp

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "engine/director.h"
#include "engine/layer.h"
#include "engine/store.h"
#include "platforms/offscreen/sim_date.h"
#include "platforms/offscreen/sim_dump.h"
#include "platforms/offscreen/sim_options.h"

namespace offscreen {

// Runs a checked script against one game session at a time, and holds the program's main flow.
// runSim reads the options and the whole script before it launches anything; run() then passes
// each command to execute(), which drives the session, sets the host's answers or prints a dump.
// The configuration, the date, the host and the sound durations belong to the runner and carry
// over a restart, while session_ is replaced. start() must have been called before execute(),
// which uses session_ unchecked.
SimRunner::SimRunner(SimLaunchConfig config, engine::LocalDate today, std::ostream& out,
                     std::ostream& err)
    : config_(std::move(config)),
      today_(today),
      out_(out),
      err_(err),
      durations_(config_.assetsRoot) {}

// The session's callbacks refer to host_ and durations_, so it goes while both still exist,
// whatever the order of the members.
SimRunner::~SimRunner() {
    session_.reset();
}

bool SimRunner::start(std::string* error) {
    // Passes the current today_, so a date set by the script also holds after a restart. An
    // existing session must be reset beforehand, as relaunch() does, or the new one would be built
    // while the old still lives.
    session_ = std::make_unique<SimSession>(config_, today_, host_, durations_);
    return session_->launch(error);
}

bool SimRunner::relaunch(std::string* error) {
    // The old process dies first (its unflushed store writes with it), then the game's
    // process-wide globals go back to their load-time values, as in a fresh process.
    session_.reset();
    resetApplicationGlobals();
    // Cleared after the old session is gone and before start(), so the new record keeps the calls
    // made during launch.
    host_.clearRecord();
    return start(error);
}

void SimRunner::advanceFrames(int64_t frames) {
    // The end of the game is checked before each frame, so a long request stops early; a count of
    // 0 runs nothing.
    for (int64_t i = 0; i < frames && !session_->ended(); ++i) session_->advanceFrame();
}

void SimRunner::dump(const nlohmann::ordered_json& j) {
    // dump() without an indent gives a single line, and the flush lets a program reading the pipe
    // see it before the next command runs.
    out_ << j.dump() << '\n';
    out_.flush();
}

nlohmann::ordered_json SimRunner::globalsJson() {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    if (engine::Application* app = session_->application()) {
        const std::string state = app->describeState();
        // With exceptions off, bad text gives a discarded value, which is not an object: j then
        // stays empty and the text goes to the error stream.
        auto parsed = nlohmann::ordered_json::parse(state, nullptr, /*allow_exceptions=*/false);
        if (parsed.is_object())
            j = std::move(parsed);
        else
            err_ << "frostlark-sim: the game's state description is not a JSON object: " << state
                 << '\n';
    }
    // Set last, so it replaces an "ended" key of the game's own. Without an application it is the
    // only key.
    j["ended"] = session_->ended();
    return j;
}

bool SimRunner::execute(const SimCommand& c) {
    const engine::Vec2 at{c.x, c.y};
    switch (c.op) {
        case SimOp::Wait: {
            const double interval = session_->frameInterval();
            // Rounds to the nearest whole frame: at an interval of 1/60 s, 0.5 s makes 30 frames,
            // and 0.001 s (0.06 of a frame) makes none.
            advanceFrames(static_cast<int64_t>(std::llround(c.seconds / interval)));
            break;
        }
        case SimOp::Frames:
            advanceFrames(c.count);
            break;
        case SimOp::Tap:
            // The game gets one frame with the touch held and one after its release. The tap uses
            // touch id 0, the same as "down 0".
            session_->touchDown(0, at);
            advanceFrames(1);
            session_->touchUp(0, at);
            advanceFrames(1);
            break;
        case SimOp::TouchDown:
            session_->touchDown(c.touchId, at);
            break;
        case SimOp::TouchMove:
            session_->touchMove(c.touchId, at);
            break;
        case SimOp::TouchUp:
            session_->touchUp(c.touchId, at);
            break;
        case SimOp::KeyBack:
            session_->pressBack();
            break;
        case SimOp::Net:
            host_.setOnline(c.on);
            break;
        case SimOp::Video:
            host_.setVideoReady(c.on);
            break;
        case SimOp::Reward:
            host_.addReward();
            break;
        case SimOp::Missing:
            host_.removeMethod(session_->engine().bridge(), c.className, c.method);
            break;
        case SimOp::Background:
            session_->enterBackground();
            break;
        case SimOp::Foreground:
            session_->enterForeground();
            break;
        case SimOp::Date:
            // today_ serves the sessions made later, setToday the running one; both are needed.
            today_ = c.date;
            session_->platform().setToday(c.date);
            break;
        case SimOp::Restart: {
            std::string error;
            if (!relaunch(&error)) {
                err_ << "line " << c.line << ": restart failed: " << error << '\n';
                return false;
            }
            break;
        }
        case SimOp::DumpTree:
            dump(nodeTreeJson(session_->engine().director().runningScene()));
            break;
        case SimOp::DumpStore:
            dump(storeJson(session_->engine().store().entries()));
            break;
        case SimOp::DumpGlobals:
            dump(globalsJson());
            break;
        case SimOp::DumpHost:
            dump(host_.dump());
            break;
        case SimOp::DumpAudio:
            dump(audioJson(session_->audio().events()));
            break;
        case SimOp::Screenshot: {
            std::string error;
            if (!session_->screenshot(c.file, &error)) {
                err_ << "line " << c.line << ": screenshot " << c.file << ": " << error << '\n';
                return false;
            }
            break;
        }
    }
    return true;
}

int SimRunner::run(const SimScript& script) {
    // The end of the game does not stop the script: touches and frames then do nothing, but dumps
    // still print and a restart launches a new session.
    for (const SimCommand& c : script.commands)
        if (!execute(c)) return 2;
    return 0;
}

namespace {

// A fresh folder for the default store, removed (with every generation file) at exit.
class TemporaryStoreFolder {
  public:
    TemporaryStoreFolder() {
        // mkdtemp replaces the six X characters in place, so the pattern must be a writable
        // string. On failure folder_ stays empty, which ok() reports.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "frostlark-sim-XXXXXX").string();
        if (::mkdtemp(pattern.data())) folder_ = pattern;
    }
    ~TemporaryStoreFolder() {
        // With an error code remove_all reports a failed removal without throwing, which a
        // destructor must not do.
        std::error_code ec;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
    }
    bool ok() const { return !folder_.empty(); }
    std::filesystem::path file() const { return folder_ / "settings.store"; }

  private:
    std::filesystem::path folder_;
};

}  // namespace

int runSim(int argc, char** argv) {
    // No screen and no sound card: SDL draws into memory and plays into nothing.
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);

    // Skips the program name; with argc 0 both ends are argv and the list is empty.
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    auto parsed = parseSimOptions(args, defaultSimAssets(), localDateToday());
    if (auto* message = std::get_if<std::string>(&parsed)) {
        std::cerr << "frostlark-sim: " << *message << '\n' << simUsage();
        return 2;
    }
    const SimOptions& options = std::get<SimOptions>(parsed);
    // Answered before the script is opened, so --help does not wait on standard input.
    if (options.help) {
        std::cout << simUsage();
        return 0;
    }

    SimScript script;
    if (options.script == "-") {
        // Reads to the end of the input, so a script typed or piped in starts only once the stream
        // is closed.
        script = parseSimScript(std::cin);
    } else {
        std::ifstream in(options.script);
        if (!in) {
            std::cerr << "frostlark-sim: cannot read the script " << options.script << '\n';
            return 2;
        }
        script = parseSimScript(in);
    }
    // One bad line keeps the whole script from running; all the bad lines are listed first.
    if (!script.errors.empty()) {
        for (const SimScriptError& e : script.errors)
            std::cerr << "frostlark-sim: line " << e.line << ": " << e.message << '\n';
        return 2;
    }

    // Declared before runner and so destroyed after it: the session is gone before its store
    // folder is deleted. The folder is made even when --store is given.
    TemporaryStoreFolder temporary;
    SimLaunchConfig config;
    config.framePixels = options.framePixels;
    config.assetsRoot = options.assetsRoot;
    config.seed = options.seed;
    if (options.storeFile) {
        config.storeFile = *options.storeFile;
    } else if (temporary.ok()) {
        config.storeFile = temporary.file();
    } else {
        std::cerr << "frostlark-sim: cannot make a temporary folder for the store; give --store\n";
        return 1;
    }

    SimRunner runner(config, options.today, std::cout, std::cerr);
    std::string error;
    if (!runner.start(&error)) {
        std::cerr << "frostlark-sim: " << error << '\n';
        return 1;
    }
    return runner.run(script);
}

}  // namespace offscreen
