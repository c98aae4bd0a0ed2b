// two_copies_test.cpp: the frostlark-sim program started twice at once on one store, as a
// player starting the game twice would. The copy that opens it first owns the store and saves
// all it plays; the other says in one line that another copy holds the store and saves
// nothing. While both run, the store's name holds a whole store file at every read. Each
// copy plays its own planned levels and then idles until the test has seen the owner's last
// flush and ends both. A lock file that cannot be locked at all keeps both copies from
// writing; an owner (this process) whose lock file is removed or replaced while it runs never
// writes over what a second copy saved meanwhile.
// FROSTLARK_TWO_COPIES_ROUNDS sets the number of rounds (default 3).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <thread>

#include "engine/log.h"
#include "engine/store.h"
#include "tests/support/quiet_log.h"
#include "tests/reliability/game_driver.h"
#include "tests/reliability/sim_process.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;

using EngineLogLines = testsupport::QuietLog;

int roundsFromEnvironment() {
    const char* env = std::getenv("FROSTLARK_TWO_COPIES_ROUNDS");
    const int n = env ? std::atoi(env) : 0;
    return n > 0 ? n : 3;
}

struct Copy {
    uint32_t seed = 0;
    std::vector<int> levels;
    fs::path work;
    std::string script;
    std::string finalStore;  // what the plan left in its store file
    SimProcess process;
    SimOutcome outcome;
};

class TwoCopiesTest : public ::testing::Test {
  protected:
    TwoCopiesTest() {
        std::string pattern = (fs::temp_directory_path() / "frostlark-two-XXXXXX").string();
        dir_ = ::mkdtemp(pattern.data());
    }
    ~TwoCopiesTest() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    /// Plans a copy's play on a store of its own that starts as the shared one does.
    void plan(Copy& c, const fs::path& planFile, engine::LocalDate date) {
        GameDriver game(planFile, c.seed, date);
        ASSERT_TRUE(game.lastError().empty()) << game.lastError();
        game.wait(1.5);
        for (int level : c.levels) ASSERT_TRUE(game.completeLevel(level)) << game.lastError();
        // Then it idles (a long wait of the virtual clock) until the test ends it.
        c.script = game.script() + "wait 86400\nwait 86400\n";
        c.finalStore = readFile(planFile);
    }

    fs::path dir_;
};

TEST_F(TwoCopiesTest, OneCopyOwnsTheStoreAndTheOtherSavesNothing) {
    const int rounds = roundsFromEnvironment();
    int reads = 0, owners[2] = {0, 0};
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const fs::path roundDir = dir_ / ("round" + std::to_string(round));
        const fs::path store = roundDir / "settings.store";
        const engine::LocalDate date = dayNumber(round);
        Copy copies[2];
        for (int i = 0; i < 2; ++i) {
            Copy& c = copies[i];
            c.seed = 10 + static_cast<uint32_t>(round * 2 + i);
            c.levels = i == 0 ? std::vector<int>{1, 2} : std::vector<int>{3, 4, 5};
            c.work = roundDir / ("copy" + std::to_string(i));
            fs::create_directories(c.work);
            plan(c, c.work / "plan" / "settings.store", date);
            if (HasFatalFailure()) return;
            writeFile(c.work / "round.script", c.script);
        }
        ASSERT_NE(copies[0].finalStore, copies[1].finalStore);

        // Both start at once; the order alternates between rounds.
        for (int k = 0; k < 2; ++k) {
            Copy& c = copies[(round + k) % 2];
            c.process = startSim({"--store", store.string(), "--assets", assetsDir().string(),
                                  "--seed", std::to_string(c.seed), "--date", dateText(date)},
                                 c.work / "round.script", {}, c.work);
            ASSERT_GT(c.process.pid, 0) << std::strerror(c.process.error);
        }
        // Until one copy's whole play is on the disk, every read finds a whole store.
        int owner = -1;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (owner < 0 && std::chrono::steady_clock::now() < deadline) {
            if (fs::exists(store)) {
                const std::string bytes = readFile(store);
                engine::StoreValues v;
                ++reads;
                // Once made, the name is only ever replaced by a rename, never left empty.
                ASSERT_TRUE(engine::Store::parse(bytes, v))
                    << "the store's name held an unreadable file";
                for (int i = 0; i < 2; ++i)
                    if (bytes == copies[i].finalStore) owner = i;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        for (Copy& c : copies) {
            ::kill(c.process.pid, SIGKILL);
            c.outcome = waitSim(c.process, c.work);
            EXPECT_EQ(c.outcome.signal, SIGKILL) << "a copy ended by itself: " << c.outcome.err;
        }
        ASSERT_GE(owner, 0) << "no copy's play reached the store whole";
        ++owners[owner];
        const Copy& saved = copies[owner];
        const Copy& other = copies[1 - owner];
        // Nothing of the owner's play is lost, and the other one wrote nothing over it.
        EXPECT_EQ(readFile(store), saved.finalStore);
        EXPECT_EQ(saved.outcome.err.find("another copy of the game holds it"), std::string::npos)
            << saved.outcome.err;
        const std::string line = "settings store " + store.string() +
                                 ": another copy of the game holds it; running without saving";
        EXPECT_NE(other.outcome.err.find(line), std::string::npos) << other.outcome.err;
        for (const auto& e : fs::directory_iterator(roundDir))
            EXPECT_EQ(e.path().filename().string().find(".bad-"), std::string::npos) << e.path();
    }
    std::cout << "[ two copies ] " << rounds << " rounds, the store owned by copy 0 " << owners[0]
              << " times and by copy 1 " << owners[1] << " times, " << reads
              << " reads of the store file while both ran\n";
}

TEST_F(TwoCopiesTest, ALockFileThatCannotBeLockedKeepsEveryCopyFromWriting) {
    // Each copy would write unaware of the other: both say so in one line and save nothing.
    struct Case {
        const char* name;
        /// Puts the unusable lock file at lock.
        std::function<void(const fs::path& lock)> make;
        const char* why;  // the system's words in the line
        bool unprivileged;
    };
    const Case cases[] = {
        {"a link to a folder that is not there",
         [](const fs::path& l) { fs::create_symlink(l.parent_path() / "gone" / "lock", l); },
         "No such file or directory", false},
        {"links in a loop",
         [](const fs::path& l) {
             fs::path other = l;
             other += ".other";
             fs::create_symlink(other, l);
             fs::create_symlink(l, other);
         },
         "Too many levels of symbolic links", false},
        {"another user's file that only its owner may open (left by a run as that user)",
         [](const fs::path& l) {
             writeFile(l, "");
             ASSERT_EQ(::chown(l.c_str(), 12345, 12345), 0) << std::strerror(errno);
             fs::permissions(l, fs::perms::owner_read | fs::perms::owner_write);
         },
         "Permission denied", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path roundDir = dir_ / c.name;
        const fs::path store = roundDir / "settings.store";
        fs::path lock = store;
        lock += ".lock";
        fs::create_directories(roundDir);
        fs::permissions(roundDir, fs::perms::all);  // for a child that runs as nobody
        c.make(lock);
        if (HasFatalFailure()) return;
        SimProcess started[2];
        for (int i = 0; i < 2; ++i) {
            const fs::path work = roundDir / ("copy" + std::to_string(i));
            fs::create_directories(work);
            writeFile(work / "run.script", "wait 2\n");  // a first start writes the store
            fs::permissions(work / "run.script", fs::perms::all);
            started[i] = startSim({"--store", store.string(), "--assets", assetsDir().string()},
                                  work / "run.script", {}, work, c.unprivileged);
            ASSERT_GT(started[i].pid, 0) << std::strerror(started[i].error);
        }
        for (int i = 0; i < 2; ++i) {
            const SimOutcome o = waitSim(started[i], roundDir / ("copy" + std::to_string(i)));
            EXPECT_EQ(o.exitCode, 0) << o.err;
            const std::string line = "settings store " + store.string() + ": cannot lock " +
                                     lock.string() + " (" + c.why + ")";
            EXPECT_NE(o.err.find(line), std::string::npos) << o.err;
            EXPECT_NE(o.err.find("running without saving"), std::string::npos) << o.err;
        }
        EXPECT_FALSE(fs::exists(store)) << "a copy wrote the store without the lock";
        EXPECT_TRUE(fs::is_symlink(lock) || fs::is_regular_file(lock)) << "the lock file moved";
    }
}

/// True when some process holds the lock of the file at lock.
bool lockIsHeld(const fs::path& lock) {
    const int fd = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

TEST_F(TwoCopiesTest, AnOwnerWhoseLockFileWasRemovedOrReplacedNeverWritesOverAnotherCopy) {
    // The owner runs in this process; while it plays, its lock file is taken away and a
    // second copy (the runner program) locks a new one and completes a level. The owner's
    // next flush must leave that level in the store.
    struct Case {
        const char* name;
        bool replaced;         // a new file renamed over the lock file (else removed)
        bool secondRuns;       // a second copy comes (else nobody does)
        bool secondStillRuns;  // and holds its lock at the owner's next flush
    };
    const Case cases[] = {
        {"removed, the second copy ended", false, true, false},
        {"replaced, the second copy ended", true, true, false},
        {"removed, the second copy still runs", false, true, true},
        {"replaced, the second copy still runs", true, true, true},
        {"removed, and nobody came", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngineLogLines quiet;
        const fs::path roundDir = dir_ / c.name;
        const fs::path store = roundDir / "settings.store";
        fs::path lock = store;
        lock += ".lock";
        fs::create_directories(roundDir);
        auto owner = engine::openFileStore(store, quiet.log);
        ASSERT_TRUE(owner->writable());
        owner->setInteger("SCORECOUNT", 40);
        owner->setInteger("STARCOUNT1", 2);
        ASSERT_TRUE(owner->flush());

        if (c.replaced) {
            fs::path fresh = lock;
            fresh += ".fresh";
            writeFile(fresh, "");
            fs::rename(fresh, lock);
        } else {
            fs::remove(lock);
        }

        Copy second;
        std::string secondFinal = readFile(store);
        if (c.secondRuns) {
            second.seed = 7;
            second.levels = {3};
            second.work = roundDir / "second";
            fs::create_directories(second.work / "plan");
            fs::copy_file(store, second.work / "plan" / "settings.store");
            plan(second, second.work / "plan" / "settings.store", dayNumber(2));
            if (HasFatalFailure()) return;
            if (!c.secondStillRuns)
                second.script =
                    second.script.substr(0, second.script.rfind("wait 86400\nwait 86400\n"));
            writeFile(second.work / "round.script", second.script);
            second.process = startSim({"--store", store.string(), "--assets", assetsDir().string(),
                                       "--seed", "7", "--date", dateText(dayNumber(2))},
                                      second.work / "round.script", {}, second.work);
            ASSERT_GT(second.process.pid, 0) << std::strerror(second.process.error);
            if (c.secondStillRuns) {
                const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
                while (readFile(store) != second.finalStore &&
                       std::chrono::steady_clock::now() < deadline)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
            } else {
                second.outcome = waitSim(second.process, second.work);
                EXPECT_EQ(second.outcome.exitCode, 0) << second.outcome.err;
            }
            ASSERT_EQ(readFile(store), second.finalStore) << "the second copy did not save";
            secondFinal = second.finalStore;
        }

        // The owner plays on and flushes.
        owner->setInteger("SCORECOUNT", 50);
        const bool flushed = owner->flush();
        owner->setInteger("SCORECOUNT", 60);
        const bool again = owner->flush();
        if (c.secondStillRuns) {
            ::kill(second.process.pid, SIGKILL);
            second.outcome = waitSim(second.process, second.work);
        }
        if (c.secondRuns) {
            EXPECT_FALSE(flushed);
            EXPECT_FALSE(again);
            EXPECT_EQ(readFile(store), secondFinal) << "the owner wrote over the other copy";
            ASSERT_EQ(quiet.log.lines().size(), 1u) << quiet.text();
            EXPECT_NE(quiet.log.lines()[0].find("its lock file " + lock.string() +
                                                " was removed or replaced"),
                      std::string::npos)
                << quiet.text();
            EXPECT_NE(quiet.log.lines()[0].find("running without saving"), std::string::npos)
                << quiet.text();
            EXPECT_FALSE(owner->writable());
            EXPECT_EQ(engine::savingNotice(*owner),
                      "progress is not being saved: another copy of the game took over the "
                      "store file");
            EXPECT_EQ(second.outcome.err.find("another copy of the game holds it"),
                      std::string::npos)
                << second.outcome.err;
        } else {
            // Nobody wrote the store meanwhile: the owner locks the new file and saves on.
            EXPECT_TRUE(flushed);
            EXPECT_TRUE(again);
            engine::StoreValues v;
            ASSERT_TRUE(engine::Store::parse(readFile(store), v));
            EXPECT_EQ(v.at("SCORECOUNT"), engine::StoreValue(60));
            EXPECT_TRUE(lockIsHeld(lock)) << "the owner saves without the lock";
            ASSERT_EQ(quiet.log.lines().size(), 1u) << quiet.text();
            EXPECT_NE(quiet.log.lines()[0].find("locked it again"), std::string::npos)
                << quiet.text();
            EXPECT_EQ(engine::savingNotice(*owner), "");
        }
        owner.reset();
        EXPECT_FALSE(lockIsHeld(lock));
    }
}

}  // namespace
}  // namespace reliability
