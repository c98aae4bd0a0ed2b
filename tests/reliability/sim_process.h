// sim_process.h: the frostlark-sim program as a child process: started with a script file,
// extra environment and its output in files; waited for, or killed.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace reliability {

struct SimProcess {
    pid_t pid = -1;
    int error = 0;  // errno when it could not be started
};

struct SimOutcome {
    int exitCode = -1;       // -1 when it did not exit by itself
    int signal = 0;          // the signal that ended it, if any
    long peakKilobytes = 0;  // its largest resident memory
    std::string out, err;
};

/// Starts the runner program (the environment's FROSTLARK_SIM, else the build's, which a
/// long run on a shared build tree may want to copy away first) with args (after the program name)
/// and the script file as its last argument; env entries ("NAME=value") are added to this process's
/// environment; output goes to work/sim.out and work/sim.err. With unprivileged, a process running
/// as root gives its child no power over file modes (they do not bind root): the child keeps
/// uid 0 without CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH, or runs as "nobody" where those
/// cannot be dropped.
SimProcess startSim(const std::vector<std::string>& args, const std::filesystem::path& script,
                    const std::vector<std::string>& env, const std::filesystem::path& work,
                    bool unprivileged = false);
/// Waits for the child and collects what it printed.
SimOutcome waitSim(SimProcess p, const std::filesystem::path& work);
/// Runs the script to its end.
SimOutcome runSim(const std::vector<std::string>& args, const std::string& script,
                  const std::filesystem::path& work, bool unprivileged = false);

std::string readFile(const std::filesystem::path& p);
void writeFile(const std::filesystem::path& p, const std::string& bytes);

}  // namespace reliability
