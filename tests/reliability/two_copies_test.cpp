// two_copies_test.cpp: the frostlark-sim program started twice at once on one store, as a
// player starting the game twice would. The copy that opens it first owns the store and saves
// all it plays; the other says in one line that another copy holds the store and saves
// nothing. While both run, the store's name holds a whole store file at every read. Each
// copy plays its own planned levels and then idles until the test has seen the owner's last
// flush and ends both.
// FROSTLARK_TWO_COPIES_ROUNDS sets the number of rounds (default 3).
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/store.h"
#include "tests/reliability/game_driver.h"
#include "tests/reliability/sim_process.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;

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

}  // namespace
}  // namespace reliability
