// Task pool: each thread takes the next task not yet taken until none is left.
#include "task_pool.hpp"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

namespace frostlark::scenes {

// A failing task doesn't stop the rest; error is written only when one fails.
bool runTasks(const std::vector<Task>& tasks, unsigned jobs, std::string& error) {
    std::atomic<size_t> next{0};
    std::mutex lock;
    bool failed = false;
    auto worker = [&]() {
        for (size_t i = next++; i < tasks.size(); i = next++) {
            std::string err;
            if (!tasks[i](err)) {
                std::lock_guard<std::mutex> g(lock);
                // Keeps the first failure to get the lock, not necessarily the lowest index.
                if (!failed) error = err;
                failed = true;
            }
        }
    };
    // 8 jobs for 3 tasks give 3 threads; 0 jobs still give one.
    const size_t count = std::clamp<size_t>(jobs, 1, std::max<size_t>(1, tasks.size()));
    std::vector<std::thread> threads;
    for (size_t t = 0; t < count; ++t) threads.emplace_back(worker);
    // Joining first makes the unlocked read of failed below race-free.
    for (std::thread& t : threads) t.join();
    return !failed;
}

}  // namespace frostlark::scenes
