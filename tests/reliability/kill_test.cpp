// kill_test.cpp: the frostlark-sim program plays (levels completed, sound settings switched,
// hints earned from videos, restarts) and is killed with SIGKILL at a random moment. After
// every kill the store file must hold exactly the last state whose flush completed, or the
// one whose flush had begun, it must load without a complaint, and no level's stars and no
// total of points may ever go down.
//
// The scripts are planned in this process, on a copy of the store, with the seed and date
// the program gets; the first round of each plan runs to the end unkilled and must leave the
// same store file as its plan, which shows that the plan is what the program plays. The kill's
// moment is drawn from how long the latest round that ran to its end took: on a busy machine
// a round may take several times as long as one a moment later, and a single early measure
// would leave most rounds ending before their kill.
// FROSTLARK_KILL_ROUNDS sets the number of kills (default 50; the long run uses 1000).
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <random>
#include <thread>

#include "engine/log.h"
#include "engine/store.h"
#include "tests/reliability/flush_report.h"
#include "tests/reliability/game_driver.h"
#include "tests/reliability/sim_process.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;

constexpr int kRoundsPerPlan = 8;

int killsFromEnvironment() {
    const char* env = std::getenv("FROSTLARK_KILL_ROUNDS");
    const int n = env ? std::atoi(env) : 0;
    return n > 0 ? n : 50;
}

/// The stars of every level and the total points.
struct Progress {
    std::map<std::string, int32_t> stars;
    int32_t points = 0;
};

Progress progressOf(const engine::StoreValues& v) {
    Progress p;
    for (const auto& [key, value] : v) {
        if (key.rfind("STARCOUNT", 0) == 0) p.stars[key] = std::get<int32_t>(value);
        if (key == "SCORECOUNT") p.points = std::get<int32_t>(value);
    }
    return p;
}

class KillTest : public ::testing::Test {
  protected:
    KillTest() {
        std::string pattern = (fs::temp_directory_path() / "frostlark-kill-XXXXXX").string();
        dir_ = ::mkdtemp(pattern.data());
        fs::create_directories(dir_ / "plan");
    }
    ~KillTest() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    fs::path store() const { return dir_ / "settings.store"; }
    fs::path planStore() const { return dir_ / "plan" / "settings.store"; }

    /// Plans one round on a copy of the store; returns the script ("" and a failure when the
    /// game did not go where the plan expected).
    std::string plan(uint32_t seed, engine::LocalDate date, std::mt19937& rng) {
        std::error_code ec;
        for (const char* suffix : {"", ".prev"}) {
            fs::path from = store(), to = planStore();
            from += suffix;
            to += suffix;
            fs::remove(to, ec);
            if (fs::exists(from)) fs::copy_file(from, to, ec);
        }
        GameDriver game(planStore(), seed, date);
        EXPECT_TRUE(game.lastError().empty()) << game.lastError();
        game.wait(1.5);
        const int steps = 3 + static_cast<int>(rng() % 3);
        for (int i = 0; i < steps; ++i) {
            bool ok = true;
            switch (rng() % 5) {
                case 0:
                case 1:
                    ok = game.completeLevel(1 + static_cast<int>(rng() % 25));
                    break;
                case 2:
                    ok = game.switchSetting(static_cast<int>(rng() % 2));
                    break;
                case 3:
                    ok = game.earnHints();
                    break;
                case 4:
                    game.run("restart");
                    game.wait(1.5);
                    break;
            }
            if (!ok) {
                ADD_FAILURE() << "the plan went wrong: " << game.lastError();
                return "";
            }
        }
        return game.script();
    }

    std::vector<std::string> simArgs(uint32_t seed, engine::LocalDate date) const {
        return {"--store", store().string(),     "--assets", assetsDir().string(),
                "--seed",  std::to_string(seed), "--date",   dateText(date)};
    }

    fs::path dir_;
};

TEST_F(KillTest, EveryKillLeavesAWholeFlushedStateAndNoProgressIsLost) {
    // Rounds go on until the wanted number of kills (a round may end before its kill).
    const int wantedKills = killsFromEnvironment();
    std::mt19937 rng(4242);
    const fs::path script = dir_ / "round.script", report = dir_ / "flushes";
    double roundSeconds = 0;  // of the latest round that ran to its end
    int kills = 0, references = 0, finishedFirst = 0, cutInFlight = 0, flushesSeen = 0;
    Progress best;

    std::string text, planned;
    uint32_t seed = 0;
    int round = 0;
    for (; kills < wantedKills && round <= 2 * wantedKills; ++round) {
        // A new day each round: the daily count of completed levels starts again at launch,
        // as it did in the plan, so a plan stays good for the rounds after it (planning
        // takes as long as playing, so it is done every few rounds only).
        const engine::LocalDate date = dayNumber(round);
        if (round % kRoundsPerPlan == 0) {
            seed = 100 + static_cast<uint32_t>(round);
            text = plan(seed, date, rng);
            ASSERT_FALSE(text.empty()) << "round " << round;
            planned = readFile(planStore());
            writeFile(script, text);
        }
        fs::remove(report);
        const std::string before = fs::exists(store()) ? readFile(store()) : "";

        const auto started = std::chrono::steady_clock::now();
        SimProcess child = startSim(simArgs(seed, date), script,
                                    {"FROSTLARK_STORE_FLUSH_REPORT=" + report.string()}, dir_);
        ASSERT_GT(child.pid, 0) << std::strerror(child.error);
        const bool reference = round % kRoundsPerPlan == 0;
        if (!reference) {
            // The kill's moment is random, somewhere in the whole round or just after it.
            std::uniform_real_distribution<double> when(0, roundSeconds * 1.1);
            std::this_thread::sleep_for(std::chrono::duration<double>(when(rng)));
            ::kill(child.pid, SIGKILL);
        }
        const SimOutcome ended = waitSim(child, dir_);
        const double took =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (reference) {
            ++references;
            roundSeconds = took;
            ASSERT_EQ(ended.exitCode, 0) << "round " << round << ": " << ended.err;
            ASSERT_EQ(readFile(store()), planned)
                << "round " << round << ": the program did not play what was planned:\n"
                << text;
        } else if (ended.signal == SIGKILL) {
            ++kills;
        } else {
            ++finishedFirst;
            roundSeconds = took;
            ASSERT_EQ(ended.exitCode, 0) << "round " << round << ": " << ended.err;
        }

        const FlushReport flushes = parseFlushReport(readFile(report));
        flushesSeen += static_cast<int>(flushes.done.size());
        const std::string onDisk = fs::exists(store()) ? readFile(store()) : "";
        const std::string& lastDone = flushes.done.empty() ? before : flushes.done.back();
        bool whole = onDisk == lastDone;
        for (const std::string& begun : flushes.unfinished) {
            if (onDisk == begun && !whole) ++cutInFlight;
            whole = whole || onDisk == begun;
        }
        ASSERT_TRUE(whole) << "round " << round << ": the store holds no state that was flushed ("
                           << flushes.done.size() << " flushes completed)";

        engine::Log log;
        log.keepLines(10);
        log.setSink([](const std::string&) {});
        auto loaded = engine::openFileStore(store(), log);
        ASSERT_TRUE(log.lines().empty()) << "round " << round << ": " << log.lines()[0];
        const Progress now = progressOf(loaded->entries());
        EXPECT_GE(now.points, best.points) << "round " << round;
        for (const auto& [key, stars] : best.stars)
            EXPECT_GE(now.stars.count(key) ? now.stars.at(key) : 0, stars)
                << "round " << round << " " << key;
        for (const auto& [key, stars] : now.stars) {
            EXPECT_GE(stars, 0) << key;
            EXPECT_LE(stars, 3) << key;
        }
        best = now;
        if (::testing::Test::HasFailure()) break;
    }
    std::cout << "[ kill test ] " << kills << " kills, " << references << " plans played unkilled, "
              << finishedFirst << " rounds ended before their kill, " << round
              << " stores checked, " << flushesSeen << " completed flushes seen, " << cutInFlight
              << " stores held the flush cut off by the kill, " << best.points
              << " points reached\n";
    EXPECT_GT(best.points, 0) << "no level was ever completed";
    EXPECT_GE(kills, wantedKills);
}

}  // namespace
}  // namespace reliability
