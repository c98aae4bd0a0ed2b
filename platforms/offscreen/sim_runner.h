// sim_runner.h: the automation runner: runs a checked script against the game, one command
// after another, over as many processes of the game as the script's restarts make. Dumps go
// to the output stream as one JSON line each; a failing line to the error stream with its
// line number. runSim() is the whole frostlark-sim program.
#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "platforms/offscreen/sim_host.h"
#include "platforms/offscreen/sim_script.h"
#include "platforms/offscreen/sim_session.h"
#include "platforms/offscreen/sound_durations.h"

namespace offscreen {

class SimRunner {
  public:
    SimRunner(SimLaunchConfig config, engine::LocalDate today, std::ostream& out,
              std::ostream& err);
    ~SimRunner();

    /// Launches the first process of the game. False (error set) when it cannot.
    bool start(std::string* error);
    /// Runs one command. False when it failed (one line on the error stream).
    bool execute(const SimCommand& command);
    /// Runs every command in order; 0, or 2 at the first failing line.
    int run(const SimScript& script);

    SimSession& session() { return *session_; }

  private:
    void advanceFrames(int64_t frames);
    void dump(const nlohmann::ordered_json& j);
    bool relaunch(std::string* error);
    nlohmann::ordered_json globalsJson();

    SimLaunchConfig config_;
    engine::LocalDate today_;
    std::ostream& out_;
    std::ostream& err_;
    SimHost host_;
    SoundDurations durations_;
    std::unique_ptr<SimSession> session_;
};

/// The frostlark-sim program: options, script, run; returns the exit status (0, 1 when the
/// game cannot be launched, 2 for bad options or a bad script line).
int runSim(int argc, char** argv);

}  // namespace offscreen
