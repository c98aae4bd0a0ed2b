// task_pool.h: the asset generators' task pool: independent pieces of work run once each on
// a few threads, each thread taking the next task not yet taken. Every parallel pass of
// tools/scenes and tools/ui goes through it.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace frostlark::tools {

/// One piece of work. `run` is given the index of the thread running it (0 to the pool's
/// thread count - 1, for state kept one a thread) and returns true when done, false with a
/// reason in `error`. `name` says which piece it is when it fails ("scene 12").
struct Task {
    std::string name;
    std::function<bool(unsigned thread, std::string& error)> run;
};

/// A task that failed (returned false or threw) and why.
struct TaskFailure {
    size_t index = 0;  ///< its place in the task list
    std::string task;  ///< its name
    std::string error;
    /// One line: "name: error", or the error alone when it already begins with the name.
    std::string message() const;
};

struct PoolOptions {
    /// Threads asked for (-j N): at least one is used, and no more than there are tasks.
    unsigned jobs = 1;
    /// When set, no task is begun after one has failed (those running finish); otherwise
    /// every task runs whatever the others did.
    bool stopAfterFailure = false;
    /// Called after each task that succeeds, one call at a time, with the number done so far.
    std::function<void(size_t done, size_t total)> onDone;
};

/// The threads a pool runs `tasks` tasks on when asked for `jobs`.
unsigned poolThreads(unsigned jobs, size_t tasks);

/// Runs the tasks in order of the list, each at most once, and waits for them all. Returns
/// the failures in task order; empty when every task succeeded.
std::vector<TaskFailure> runTasks(const std::vector<Task>& tasks, const PoolOptions& options);

}  // namespace frostlark::tools
