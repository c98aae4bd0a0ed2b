// sim_child.h: runs the runner program as a child process with a script and collects what it
// printed and how it ended.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace runner_test {

struct SimResult {
    int exitCode = -1;  // -1 when it did not exit normally
    std::string out;    // standard output
    std::string err;    // standard error
    /// Each line of standard output parsed as JSON (unparsable lines are left out and the
    /// test's own check on lines().size() catches them).
    std::vector<nlohmann::json> dumps() const;
    std::vector<std::string> lines() const;
};

/// Runs program with args and the script text on standard input (or as a file when
/// scriptAsFile), in the folder work.
SimResult runSimChild(const std::filesystem::path& program, const std::vector<std::string>& args,
                      const std::string& script, const std::filesystem::path& work,
                      bool scriptAsFile = false);

}  // namespace runner_test
