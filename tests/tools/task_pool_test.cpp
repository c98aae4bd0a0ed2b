// Tests of the generators' task pool: each task runs once on no more threads than asked for,
// tasks really run side by side, a failure (false or a throw) comes back with its task named
// and in task order, and a pass that stops at a failure begins no task after it.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "task_pool.h"

using frostlark::tools::PoolOptions;
using frostlark::tools::poolThreads;
using frostlark::tools::runTasks;
using frostlark::tools::Task;
using frostlark::tools::TaskFailure;

namespace {

TEST(TaskPool, RunsEveryTaskOnceOnAtMostTheThreadsAskedFor) {
    struct Case {
        unsigned jobs;
        size_t tasks;
        unsigned threads;  // what poolThreads must give
    };
    const Case cases[] = {{1, 0, 1}, {0, 5, 1}, {1, 5, 1}, {4, 2, 2}, {4, 100, 4}, {16, 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE("-j " + std::to_string(c.jobs) + ", " + std::to_string(c.tasks) + " tasks");
        EXPECT_EQ(poolThreads(c.jobs, c.tasks), c.threads);
        std::vector<std::atomic<int>> runs(c.tasks);
        std::atomic<unsigned> highestThread{0};
        std::vector<Task> tasks;
        for (size_t i = 0; i < c.tasks; ++i) {
            tasks.push_back({"task " + std::to_string(i), [&, i](unsigned thread, std::string&) {
                                 ++runs[i];
                                 unsigned seen = highestThread;
                                 while (thread > seen &&
                                        !highestThread.compare_exchange_weak(seen, thread)) {
                                 }
                                 return true;
                             }});
        }
        EXPECT_TRUE(runTasks(tasks, {c.jobs}).empty());
        for (size_t i = 0; i < c.tasks; ++i) EXPECT_EQ(runs[i], 1) << "task " << i;
        EXPECT_LT(highestThread, c.threads);
    }
}

TEST(TaskPool, RunsTasksSideBySide) {
    // Four tasks that each wait for all four to have begun: only four threads at once finish.
    constexpr int kTasks = 4;
    std::mutex m;
    std::condition_variable cv;
    int begun = 0;
    std::vector<Task> tasks(kTasks, Task{"meet", [&](unsigned, std::string& error) {
                                             std::unique_lock<std::mutex> lock(m);
                                             ++begun;
                                             cv.notify_all();
                                             if (cv.wait_for(lock, std::chrono::seconds(20),
                                                             [&] { return begun == kTasks; })) {
                                                 return true;
                                             }
                                             error = "the others never began";
                                             return false;
                                         }});
    const std::vector<TaskFailure> failures = runTasks(tasks, {kTasks});
    EXPECT_TRUE(failures.empty()) << failures.front().message();
}

TEST(TaskPool, FailuresComeBackNamedAndInTaskOrder) {
    // With several threads the later task may well fail first; the answer is still in order.
    std::vector<Task> tasks;
    std::atomic<int> ran{0};
    for (int i = 0; i < 12; ++i) {
        tasks.push_back({"scene " + std::to_string(i), [&, i](unsigned, std::string& error) {
                             ++ran;
                             if (i == 9) error = "no room for object 4";
                             if (i == 2) throw std::runtime_error("out of memory");
                             if (i == 7) error = "scene 7: two objects are the same emoji";
                             if (i == 11) return false;  // no reason given
                             return error.empty();
                         }});
    }
    const std::vector<TaskFailure> failures = runTasks(tasks, {4});
    EXPECT_EQ(ran, 12) << "a failure does not stop the others";
    ASSERT_EQ(failures.size(), 4u);
    EXPECT_EQ(failures[0].index, 2u);
    EXPECT_EQ(failures[0].message(), "scene 2: out of memory");
    EXPECT_EQ(failures[1].message(), "scene 7: two objects are the same emoji")
        << "a reason already naming its task is not named twice";
    EXPECT_EQ(failures[2].message(), "scene 9: no room for object 4");
    EXPECT_EQ(failures[3].task, "scene 11");
    EXPECT_FALSE(failures[3].error.empty());
    // A reason that only begins with the same letters is still named.
    EXPECT_EQ((TaskFailure{0, "scene 1", "scene 12: cannot write"}).message(),
              "scene 1: scene 12: cannot write");
}

TEST(TaskPool, AStoppingPassBeginsNoTaskAfterAFailureAndCountsWhatIsDone) {
    std::vector<int> ran;
    std::vector<std::pair<size_t, size_t>> done;
    std::vector<Task> tasks;
    for (int i = 0; i < 6; ++i) {
        tasks.push_back({"scene " + std::to_string(i), [&, i](unsigned, std::string& error) {
                             ran.push_back(i);
                             if (i == 3) error = "cannot write";
                             return i != 3;
                         }});
    }
    PoolOptions options{1, true, [&](size_t d, size_t total) { done.emplace_back(d, total); }};
    const std::vector<TaskFailure> failures = runTasks(tasks, options);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].message(), "scene 3: cannot write");
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(done, (std::vector<std::pair<size_t, size_t>>{{1, 6}, {2, 6}, {3, 6}}));
}

}  // namespace
