// task_pool.cpp: the pool's threads share one counter of the next task to take.
#include "task_pool.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

namespace frostlark::tools {

// Runs a task list on a few threads and gathers what failed. Each worker draws the next index from
// an atomic counter until the list is used up, so no two get the same task, and the bookkeeping
// after a task happens under one mutex. All threads are joined before the failures are sorted and
// returned.
std::string TaskFailure::message() const {
    if (error.compare(0, task.size(), task) == 0 && error.size() > task.size() &&
        error[task.size()] == ':') {
        return error;
    }
    return task + ": " + error;
}

unsigned poolThreads(unsigned jobs, size_t tasks) {
    // The inner max keeps the upper bound at 1 for an empty list, as clamp needs it no lower than
    // the lower bound. 8 jobs give 3 threads for 3 tasks and 1 for none.
    return static_cast<unsigned>(std::clamp<size_t>(jobs, 1, std::max<size_t>(1, tasks)));
}

std::vector<TaskFailure> runTasks(const std::vector<Task>& tasks, const PoolOptions& options) {
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex lock;  // guards failures, done and the onDone calls
    std::vector<TaskFailure> failures;
    size_t done = 0;
    auto worker = [&](unsigned thread) {
        for (size_t i = next++; i < tasks.size(); i = next++) {
            if (options.stopAfterFailure && failed) return;
            std::string error;
            bool ok = false;
            try {
                ok = tasks[i].run(thread, error);
                if (!ok && error.empty()) error = "failed";
            } catch (const std::exception& e) {
                // An exception that left a thread's function would end the whole program, so it
                // becomes an ordinary failure here.
                error = e.what();
            } catch (...) {
                error = "threw an exception";
            }
            std::lock_guard<std::mutex> guard(lock);
            if (!ok) {
                failures.push_back({i, tasks[i].name, error});
                failed = true;
            } else if (options.onDone) {
                options.onDone(++done, tasks.size());
            }
        }
    };
    const unsigned count = poolThreads(options.jobs, tasks.size());
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < count; ++t) threads.emplace_back(worker, t);
    for (std::thread& t : threads) t.join();
    // Failures were added in the order the tasks finished, which changes from run to run.
    std::sort(failures.begin(), failures.end(),
              [](const TaskFailure& a, const TaskFailure& b) { return a.index < b.index; });
    return failures;
}

}  // namespace frostlark::tools
