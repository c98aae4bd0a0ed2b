// sim_child.cpp: posix_spawn with standard input/output/error redirected to files.
#include "tests/runner/sim_child.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

// Runs a program to its end with its three standard streams tied to files in the work folder, then
// hands back the contents and the exit status. Files instead of pipes mean the parent can simply
// wait: a child with much output never blocks on a full pipe. SimResult then splits the captured
// text into lines and parses those as JSON on request.
extern char** environ;

namespace runner_test {

namespace {

std::string readAll(const std::filesystem::path& file) {
    // A file that cannot be opened gives an empty string, the same as an empty file.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

std::vector<std::string> SimResult::lines() const {
    std::vector<std::string> out;
    std::istringstream in(this->out);
    std::string line;
    while (std::getline(in, line))
        if (!line.empty()) out.push_back(line);
    return out;
}

std::vector<nlohmann::json> SimResult::dumps() const {
    std::vector<nlohmann::json> out;
    for (const std::string& line : lines()) {
        // With exceptions turned off, a bad line comes back as a discarded value.
        auto j = nlohmann::json::parse(line, nullptr, false);
        if (!j.is_discarded()) out.push_back(std::move(j));
    }
    return out;
}

SimResult runSimChild(const std::filesystem::path& program, const std::vector<std::string>& args,
                      const std::string& script, const std::filesystem::path& work,
                      bool scriptAsFile) {
    // Numbers the files, so several runs in one work folder do not overwrite each other's.
    static int counter = 0;
    const std::string stem = "run" + std::to_string(++counter);
    const auto scriptFile = work / (stem + ".script");
    const auto outFile = work / (stem + ".out");
    const auto errFile = work / (stem + ".err");
    {
        std::ofstream s(scriptFile, std::ios::binary);
        s << script;
    }
    std::vector<std::string> argvStrings{program.string()};
    argvStrings.insert(argvStrings.end(), args.begin(), args.end());
    if (scriptAsFile) argvStrings.push_back(scriptFile.string());
    std::vector<char*> argv;
    // The pointers lead into argvStrings, so no string may be added after this loop.
    for (auto& a : argvStrings) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, (scriptAsFile ? "/dev/null" : scriptFile.c_str()),
                                     O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // Actions run in order: the files are opened before the folder changes, but a relative program
    // path would be looked up from work.
    posix_spawn_file_actions_addchdir_np(&actions, work.c_str());
    SimResult r;
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        // A child killed by a signal keeps the exit code -1.
        if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    r.out = readAll(outFile);
    r.err = readAll(errFile);
    return r;
}

}  // namespace runner_test
