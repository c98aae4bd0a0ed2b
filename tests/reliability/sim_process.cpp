// sim_process.cpp: fork and exec, with a few tries (on a shared machine the program may be
// relinked at that very moment).
#include "tests/reliability/sim_process.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace reliability {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string; the caller gets no error.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

namespace {

/// Takes from this process, for the program it runs next, the power to pass over file modes
/// (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH): out of the bounding set, so an exec does not give
/// them back, and out of the inheritable set. The uid stays 0, so the program is still
/// reached through folders only their owner may enter (a private temporary folder holding
/// the checkout), while a file or folder whose mode refuses its owner refuses it too. False
/// where the bounding set cannot be changed.
bool dropFileModeOverride() {
    for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
        if (::prctl(PR_CAPBSET_DROP, cap, 0, 0, 0) != 0) return false;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (::syscall(SYS_capget, &header, data) != 0) return false;
    for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
        data[cap / 32].inheritable &= ~(1u << (cap % 32));
    return ::syscall(SYS_capset, &header, data) == 0;
}

}  // namespace

SimProcess startSim(const std::vector<std::string>& args, const fs::path& script,
                    const std::vector<std::string>& env, const fs::path& work, bool unprivileged) {
    const char* program = std::getenv("FROSTLARK_SIM");
    std::vector<std::string> a{program && *program ? program : FROSTLARK_SIM_PROGRAM};
    a.insert(a.end(), args.begin(), args.end());
    a.push_back(script.string());
    std::vector<char*> argv;
    for (auto& s : a) argv.push_back(s.data());
    argv.push_back(nullptr);
    const std::string out = (work / "sim.out").string(), err = (work / "sim.err").string();
    if (unprivileged) {
        std::error_code ec;
        fs::permissions(work, fs::perms::all, ec);  // the child must write its output
        for (const std::string& f : {out, err}) {
            writeFile(f, "");
            fs::permissions(f, fs::perms::all, ec);
        }
    }

    SimProcess p;
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (::access(argv[0], X_OK) != 0) {
            p.error = errno;
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            continue;
        }
        p.pid = ::fork();
        if (p.pid < 0) {
            p.error = errno;
            return p;
        }
        if (p.pid == 0) {
            for (const std::string& e : env) ::putenv(const_cast<char*>(e.c_str()));
            const int in = ::open("/dev/null", O_RDONLY);
            const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
            const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
            if (in < 0 || o < 0 || e < 0) ::_exit(126);
            ::dup2(in, 0);
            ::dup2(o, 1);
            ::dup2(e, 2);
            // Root is let through any file mode: the child runs without that power, or as
            // nobody where it cannot be taken away.
            if (unprivileged && ::geteuid() == 0 && !dropFileModeOverride()) {
                if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(125);
            }
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        p.error = 0;
        return p;
    }
    return p;
}

// For a process that never started the wait is skipped and exitCode stays -1. It also stays -1
// when a signal ended the child, with signal then set. The output is read after the wait, when the
// child has finished writing.
SimOutcome waitSim(SimProcess p, const fs::path& work) {
    SimOutcome r;
    int status = 0;
    struct rusage usage {};
    if (p.pid > 0 && ::wait4(p.pid, &status, 0, &usage) == p.pid) {
        r.peakKilobytes = usage.ru_maxrss;
        if (WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
        if (WIFSIGNALED(status)) r.signal = WTERMSIG(status);
    }
    r.out = readFile(work / "sim.out");
    r.err = readFile(work / "sim.err");
    return r;
}

SimOutcome runSim(const std::vector<std::string>& args, const std::string& script,
                  const fs::path& work, bool unprivileged) {
    const fs::path file = work / "run.script";
    writeFile(file, script);
    // The script belongs to the parent's user, so it is opened up for the child, which reads it
    // after giving up root.
    if (unprivileged) {
        std::error_code ec;
        fs::permissions(file, fs::perms::all, ec);
    }
    return waitSim(startSim(args, file, {}, work, unprivileged), work);
}

}  // namespace reliability
