// store_durability_test.cpp: a child process flushes the file store in a loop and is killed
// with SIGKILL at random moments; every time, the store must load with a state that was
// really flushed (never a mix of two), no later than the last flush the child reported, and
// without any file being taken for corrupt.
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/log.h"
#include "engine/store.h"

namespace enginetest {
namespace {

namespace fs = std::filesystem;

constexpr int kKills = 50;
constexpr int kKeysPerGeneration = 300;

[[noreturn]] void flushForever(const fs::path& file, int reportFd) {
    engine::Log log;
    log.setSink([](const std::string&) {});
    auto store = engine::openFileStore(file, log);
    int32_t gen = store->getInteger("gen");
    for (;;) {
        ++gen;
        store->setInteger("gen", gen);
        store->setBool("odd", gen % 2 == 1);
        for (int k = 0; k < kKeysPerGeneration; ++k) {
            store->setInteger("STARCOUNT" + std::to_string(k), gen);
        }
        if (!store->flush()) ::_exit(3);
        if (::write(reportFd, &gen, sizeof gen) != sizeof gen) ::_exit(4);
    }
}

TEST(StoreDurability, KilledWhileFlushingAlwaysLoadsAWholeFlushedState) {
    std::string templ = (fs::temp_directory_path() / "frostlark-kill-XXXXXX").string();
    const fs::path dir = ::mkdtemp(templ.data());
    const fs::path file = dir / "settings.store";
    std::mt19937 rng(20261223);
    int32_t lastLoaded = 0;

    for (int round = 0; round < kKills; ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            flushForever(file, fds[1]);
        }
        ::close(fds[1]);
        // The kill comes at a random moment after the child's first completed flush (waiting
        // for it, not for a time, keeps a slow machine from killing every child too early).
        int32_t reported = 0, gen = 0;
        ASSERT_EQ(::read(fds[0], &reported, sizeof reported), static_cast<ssize_t>(sizeof gen));
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % 15000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself, status " << status;

        while (::read(fds[0], &gen, sizeof gen) == sizeof gen) reported = gen;
        ::close(fds[0]);

        engine::Log log;
        log.keepLines(10);
        log.setSink([](const std::string&) {});
        auto store = engine::openFileStore(file, log);
        const int32_t loaded = store->getInteger("gen");
        EXPECT_TRUE(log.lines().empty()) << "round " << round << ": " << log.lines()[0];
        // The flush in progress when the kill came may or may not have completed.
        EXPECT_GE(loaded, reported) << "round " << round;
        EXPECT_LE(loaded, reported + 1) << "round " << round;
        EXPECT_GE(loaded, lastLoaded) << "round " << round;
        lastLoaded = loaded;
        ASSERT_EQ(store->entries().size(), static_cast<size_t>(kKeysPerGeneration + 2));
        EXPECT_EQ(store->getBool("odd"), loaded % 2 == 1);
        for (int k = 0; k < kKeysPerGeneration; ++k) {
            ASSERT_EQ(store->getInteger("STARCOUNT" + std::to_string(k)), loaded)
                << "round " << round << ": a mix of generations";
        }
    }
    for (const auto& entry : fs::directory_iterator(dir)) {
        EXPECT_EQ(entry.path().string().find(".bad-"), std::string::npos) << entry.path();
    }
    std::printf("%d kills, %d generations flushed in all\n", kKills, lastLoaded);
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
}  // namespace enginetest
