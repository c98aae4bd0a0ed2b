// bad_store_test.cpp: the game started on a bad settings store: a real store cut at every byte,
// garbage, an empty or huge file, wrong types and absurd values under the game's keys, a
// folder in the file's place, a missing, uncreatable, read-only folder or an unreadable file.
// Every time the game starts and plays, one log line says what happened to the file, a bad
// file is kept aside byte for byte, and good data is never replaced by defaults.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <random>

#include "engine/log.h"
#include "engine/store.h"
#include "tests/reliability/game_driver.h"
#include "tests/reliability/sim_process.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;

// Appends to the text of the last name instead of adding a path component: "settings.store" with
// ".prev" gives "settings.store.prev", a file beside the store. The path comes in by value, so the
// caller's copy stays as it was.
fs::path withSuffix(fs::path p, const std::string& suffix) {
    p += suffix;
    return p;
}

// EXPECT marks the test failed but does not leave it, so the caller goes on with whatever parse
// left in v. Callers that need two different generations assert that separately.
engine::StoreValues parsed(const std::string& bytes) {
    engine::StoreValues v;
    EXPECT_TRUE(engine::Store::parse(bytes, v)) << "not a store file";
    return v;
}

/// The contents of every "<file>.bad-<n>" beside file.
std::vector<std::string> keptAside(const fs::path& file) {
    std::vector<std::string> out;
    // Numbers start at 1 and the scan ends at the first gap, so a ".bad-3" with no ".bad-2" would
    // go unseen.
    for (int n = 1; fs::exists(withSuffix(file, ".bad-" + std::to_string(n))); ++n) {
        const fs::path p = withSuffix(file, ".bad-" + std::to_string(n));
        // A folder has no bytes to read, so a fixed marker stands for it; the folder case puts the
        // same marker in keptBytes.
        out.push_back(fs::is_directory(p) ? std::string("<folder>") : readFile(p));
    }
    return out;
}

/// Lines of the error stream about the settings store.
int storeLines(const std::string& err) {
    int n = 0;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        if (line.find("settings store /") != std::string::npos) ++n;
    return n;
}

// gtest builds a new fixture for each test, so each test works in its own temporary folder and
// sees no files of another.
class BadStoreTest : public ::testing::Test {
  protected:
    BadStoreTest() {
        // mkdtemp writes the final name over the X characters in place, so it needs a writable
        // buffer that is still alive when the result is copied into dir_.
        std::string pattern = (fs::temp_directory_path() / "frostlark-badstore-XXXXXX").string();
        dir_ = ::mkdtemp(pattern.data());
    }
    ~BadStoreTest() override {
        std::error_code ec;
        // Some cases leave a folder without write permission or a file with no permissions.
        // Entries cannot be removed from such a folder by an ordinary user, so the owner's rights
        // are added back before the removal.
        for (const auto& e : fs::recursive_directory_iterator(dir_, ec))
            fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir_, ec);
    }

    /// A store the game wrote: a setting switched and a level completed twice. The replay
    /// earns no better stars, so its last flush is the one adding its points: the file holds
    /// more points than its previous generation.
    void playRealStore(const fs::path& file) {
        GameDriver game(file, 7, dayNumber(3));
        // An ASSERT in a helper returns from the helper alone. The calling test goes on after a
        // failure here, and its own asserts on the files' size and values must stop it.
        ASSERT_TRUE(game.lastError().empty()) << game.lastError();
        game.wait(1.5);
        ASSERT_TRUE(game.completeLevel(2)) << game.lastError();
        ASSERT_TRUE(game.switchSetting(0)) << game.lastError();
        ASSERT_TRUE(game.completeLevel(2)) << game.lastError();
    }

    fs::path dir_;
};

// Lengths run from 0 to one byte short of the whole file. At each one the load must give exactly
// the previous generation, log a single line and leave the cut bytes in ".bad-1".
TEST_F(BadStoreTest, ARealStoreCutAtEveryByteLoadsItsPreviousGeneration) {
    const fs::path file = dir_ / "settings.store", prev = withSuffix(file, ".prev");
    playRealStore(file);
    const std::string good = readFile(file), previous = readFile(prev);
    ASSERT_GT(good.size(), 1000u);
    const engine::StoreValues previousValues = parsed(previous);
    // With equal values in both generations, the comparison in the loop could not tell which of
    // them was loaded.
    ASSERT_NE(parsed(good), previousValues);
    for (size_t cut = 0; cut < good.size(); ++cut) {
        const std::string bad = good.substr(0, cut);
        writeFile(file, bad);
        // Both files are written anew for each length, because the load before has moved the cut
        // file aside and no round may depend on what an earlier one left.
        writeFile(prev, previous);
        engine::Log log;
        // Room for ten lines, though one is expected: a surplus line is then kept and counted, and
        // fails the size check below. The empty sink discards the output itself.
        log.keepLines(10);
        log.setSink([](const std::string&) {});
        auto store = engine::openFileStore(file, log);
        ASSERT_EQ(store->entries(), previousValues) << "cut at " << cut;
        ASSERT_EQ(log.lines().size(), 1u) << "cut at " << cut;
        ASSERT_EQ(readFile(withSuffix(file, ".bad-1")), bad) << "cut at " << cut;
        // Frees the name for the next length. A copy left here would hold this round's bytes, and
        // the next comparison with ".bad-1" would meet them.
        fs::remove(withSuffix(file, ".bad-1"));
    }
}

struct BadStoreCase {
    const char* name;
    /// Prepares the folder; returns the store file to give the game.
    std::function<fs::path(const fs::path& dir, const std::string& good, const std::string& prev)>
        setup;
    int logLines;           // lines about the store on the error stream
    // Apart from the empty case, only "<folder>" is compared literally. Words such as "cut" or
    // "huge" just label the case: the expected bytes are those read from the file before the run.
    const char* keptBytes;  // "good-cut", "garbage", "" (nothing kept), ...
    // Set for the cases built on file permissions, which do not bind root. Such a case also skips
    // the final parse of the file.
    bool unprivileged = false;
    /// What the game must show afterwards.
    std::function<void(const nlohmann::json& globals, const engine::StoreValues& store)> check;
    /// The file must still hold its bytes afterwards, and the line say what is in quotes.
    bool untouched = false;
    const char* saying = "";
};

// The seed is fixed and the standard defines mt19937's sequence, so a failing run can be repeated
// with the same bytes. Each draw is cut down to its low byte.
std::string garbage(size_t n) {
    std::mt19937 rng(99);
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(rng());
    return s;
}

// The result is a well-formed store whatever the values are. The cases using it therefore expect
// no log line and no kept file: the oddity is in the values, not in the format.
std::string storeWith(const engine::StoreValues& v) {
    return engine::Store::serialize(v);
}

// One real store is played first and its two generations are handed to each case. A case prepares
// its own folder, the game runs on it through runSim, and then the log, the kept file and the two
// dumps are checked.
TEST_F(BadStoreTest, TheGameStartsOnEveryKindOfBadStoreAndKeepsTheOldFile) {
    const fs::path realFile = dir_ / "real" / "settings.store";
    fs::create_directories(realFile.parent_path());
    playRealStore(realFile);
    const std::string good = readFile(realFile), previous = readFile(withSuffix(realFile, ".prev"));
    const int32_t previousPoints = std::get<int32_t>(parsed(previous).at("SCORECOUNT"));
    const int32_t points = std::get<int32_t>(parsed(good).at("SCORECOUNT"));
    // The checks tell the generations apart by their points: the cut store must show
    // previousPoints, the read-only one points. Equal totals would let either pass for the other.
    ASSERT_GT(points, previousPoints);

    // Creates the folder but not the file; the path returned is for the case to fill.
    auto inFolder = [](const fs::path& dir) {
        fs::create_directories(dir);
        return dir / "settings.store";
    };
    // The state of a game that found nothing to load. It is also expected where the file cannot be
    // written, so FIRSTTIME must show in the dumped store even when it never reaches the disk.
    auto firstRun = [](const nlohmann::json& g, const engine::StoreValues& s) {
        EXPECT_EQ(g["HINTCOUNT"], 1);
        EXPECT_EQ(g["SCORECOUNT"], 0);
        EXPECT_TRUE(s.count("FIRSTTIME"));
    };
    const std::vector<BadStoreCase> cases = {
        {"cut in the middle, previous generation beside it",
         [&](const fs::path& d, const std::string& g, const std::string& p) {
             const fs::path f = inFolder(d);
             writeFile(f, g.substr(0, g.size() / 2));
             writeFile(withSuffix(f, ".prev"), p);
             return f;
         },
         1, "cut", false,
         [&](const nlohmann::json& g, const engine::StoreValues&) {
             EXPECT_EQ(g["SCORECOUNT"], previousPoints);
         }},
        {"cut in the middle, no previous generation",
         [&](const fs::path& d, const std::string& g, const std::string&) {
             const fs::path f = inFolder(d);
             writeFile(f, g.substr(0, g.size() / 2));
             return f;
         },
         1, "cut", false, firstRun},
        {"random garbage",
         [&](const fs::path& d, const std::string&, const std::string&) {
             const fs::path f = inFolder(d);
             writeFile(f, garbage(3000));
             return f;
         },
         1, "garbage", false, firstRun},
        {"an empty file",
         [&](const fs::path& d, const std::string&, const std::string&) {
             const fs::path f = inFolder(d);
             writeFile(f, "");
             return f;
         },
         1, "empty", false, firstRun},
        {"a huge file",
         [&](const fs::path& d, const std::string& g, const std::string&) {
             const fs::path f = inFolder(d);
             // Adds 17 * 1048576 = 17825792 bytes after a complete good store. The good beginning
             // must not be loaded: the case expects a first run, with the whole file kept aside.
             writeFile(f, g + std::string(17u << 20, 'x'));
             return f;
         },
         1, "huge", false, firstRun},
        {"wrong types under the game's keys",
         [&](const fs::path& d, const std::string&, const std::string&) {
             const fs::path f = inFolder(d);
             writeFile(f, storeWith({{"FIRSTTIME", 7},
                                     {"SECONDTIME", 1},
                                     {"PROMOFLAG", true},
                                     {"HINTCOUNT", true},
                                     {"SCORECOUNT", true},
                                     {"MUSIC", true},
                                     {"EFFECTFLAG", false},
                                     {"STARCOUNT1", true},
                                     {"DAY", false}}));
             return f;
         },
         0, "", false,
         [&](const nlohmann::json& g, const engine::StoreValues&) {
             EXPECT_EQ(g["HINTCOUNT"], 1);
             // This is the telling value: a first run has 0 points, so 1 shows that the stored
             // true was read as a number. HINTCOUNT is 1 on a first run too.
             EXPECT_EQ(g["SCORECOUNT"], 1);
         }},
        {"absurd values under the game's keys",
         [&](const fs::path& d, const std::string&, const std::string&) {
             const fs::path f = inFolder(d);
             // The check of this case is empty: it passes when the game starts, answers both dumps
             // and has not ended. The smallest integer is written as a subtraction because
             // 2147483648 does not fit an int literal.
             writeFile(f, storeWith({{"FIRSTTIME", true},
                                     {"SECONDTIME", true},
                                     {"PROMOFLAG", true},
                                     {"HINTCOUNT", -5},
                                     {"SCORECOUNT", -2147483647 - 1},
                                     {"MUSIC", 2},
                                     {"EFFECTFLAG", -1},
                                     {"STARCOUNT1", 99},
                                     {"STARCOUNT2", -7},
                                     {"STARCOUNT3", 2147483647},
                                     {"DAY", 99},
                                     {"MONTH", -3},
                                     {"YEAR", 2147483647}}));
             return f;
         },
         0, "", false, [&](const nlohmann::json&, const engine::StoreValues&) {}},
        {"a folder where the file should be",
         [&](const fs::path& d, const std::string&, const std::string&) {
             const fs::path f = inFolder(d);
             fs::create_directories(f);
             return f;
         },
         1, "<folder>", false, firstRun},
        {"a folder that does not exist yet",
         [&](const fs::path& d, const std::string&, const std::string&) {
             // Nothing is created here, not even the case's data folder. A missing folder is an
             // ordinary first start, so no log line is expected.
             return d / "not" / "yet" / "settings.store";
         },
         0, "", false, firstRun},
        {"a folder that cannot be created",
         [&](const fs::path& d, const std::string&, const std::string&) {
             fs::create_directories(d);
             // A regular file stands where a folder is needed, so creating the path fails for root
             // as well, and the case needs no unprivileged run.
             writeFile(d / "blocker", "x");
             return d / "blocker" / "settings.store";
         },
         1, "", false, firstRun},
        {"a read-only folder with a good store",
         [&](const fs::path& d, const std::string& g, const std::string&) {
             const fs::path f = inFolder(d);
             writeFile(f, g);
             // The file is written before the rights go. Without write permission on the folder,
             // nothing in it can be created, renamed or removed, so the game can read the store
             // but neither replace it nor set it aside.
             fs::permissions(
                 f, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
             fs::permissions(d, fs::perms::owner_read | fs::perms::owner_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
             return f;
         },
         1, "", true,
         [&](const nlohmann::json& g, const engine::StoreValues&) {
             EXPECT_EQ(g["SCORECOUNT"], points);
         },
         true},
        {"an unreadable file",
         [&](const fs::path& d, const std::string& g, const std::string&) {
             const fs::path f = inFolder(d);
             writeFile(f, g);
             fs::permissions(f, fs::perms::none);
             // The folder stays writable, so the game would be able to rename or replace the file.
             // That it stays in place is then the game's decision and not a refusal by the system.
             fs::permissions(d, fs::perms::all);
             return f;
         },
         // It may be good: it stays where it is, and this run saves nothing over it.
         1, "", true, firstRun, true, "unreadable (Permission denied), left it in place"},
        {"an unreadable file beside a good previous generation",
         [&](const fs::path& d, const std::string& g, const std::string& p) {
             const fs::path f = inFolder(d);
             writeFile(f, g);
             writeFile(withSuffix(f, ".prev"), p);
             fs::permissions(f, fs::perms::none);
             fs::permissions(d, fs::perms::all);
             fs::permissions(withSuffix(f, ".prev"), fs::perms::all);
             return f;
         },
         1, "", true,
         [&](const nlohmann::json& g, const engine::StoreValues&) {
             EXPECT_EQ(g["SCORECOUNT"], previousPoints);
         },
         true, "running without saving"},
    };

    // Each dump prints one line of JSON, and the checks rely on this order: globals first, store
    // second.
    const std::string script = "wait 2\ndump globals\ndump store\n";
    for (size_t i = 0; i < cases.size(); ++i) {
        const BadStoreCase& c = cases[i];
        SCOPED_TRACE(c.name);
        const fs::path work = dir_ / ("case" + std::to_string(i));
        fs::create_directories(work);
        const fs::path file = c.setup(work / "data", good, previous);
        // Read before the run, since afterwards the file may have been moved or rewritten. A
        // folder or a missing file gives an empty string.
        const std::string before = fs::is_regular_file(file) ? readFile(file) : "";
        // mkdtemp creates the folder for its owner alone; a run under another user could not pass
        // through it to the store.
        fs::permissions(dir_, fs::perms::all);
        const SimOutcome r = runSim({"--store", file.string(), "--assets", assetsDir().string(),
                                     "--seed", "3", "--date", dateText(dayNumber(40))},
                                    script, work, c.unprivileged);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(storeLines(r.err), c.logLines) << r.err;
        if (c.logLines == 1) {
            EXPECT_NE(r.err.find(file.string()), std::string::npos) << r.err;
        }
        EXPECT_NE(r.err.find(c.saying), std::string::npos) << r.err;
        if (c.untouched) {
            EXPECT_EQ(readFile(file), before) << "the file was changed";
        }
        std::vector<nlohmann::json> dumps;
        std::istringstream lines(r.out);
        // With exceptions off, a line that is not JSON becomes a discarded value instead of
        // throwing out of the loop.
        for (std::string line; std::getline(lines, line);)
            dumps.push_back(nlohmann::json::parse(line, nullptr, false));
        ASSERT_EQ(dumps.size(), 2u) << r.out;
        EXPECT_EQ(dumps[0]["ended"], false);
        engine::StoreValues store;
        // Rebuilds the typed values from JSON: booleans stay booleans, and everything else is
        // taken as a 32-bit integer.
        for (const auto& [key, value] : dumps[1].items()) {
            if (value.is_boolean())
                store[key] = value.get<bool>();
            else
                store[key] = value.get<int32_t>();
        }
        c.check(dumps[0], store);

        const std::string kept = c.keptBytes;
        const auto aside = keptAside(file);
        if (kept.empty()) {
            EXPECT_TRUE(aside.empty());
        } else {
            // Exactly one copy: a second one would mean that the same run set a file aside twice.
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_EQ(aside[0], kept == "<folder>" ? kept : before)
                << "the bad file was not kept as it was";
        }
        // Whatever the game could write is a good store again.
        if (fs::exists(file) && fs::is_regular_file(file) && c.unprivileged == false)
            parsed(readFile(file));
    }
}

TEST_F(BadStoreTest, TotalsNearTheLargestIntegerStopThereInsteadOfWrapping) {
    // Only a store edited by hand holds such totals; the sums must not wrap to negative ones
    // (which would also be undefined behaviour, caught by the sanitizer build).
    constexpr int32_t kLargest = 2147483647;
    const fs::path file = dir_ / "settings.store";
    // HINTCOUNT starts at 2147483646, with room for one hint, and SCORECOUNT at 2147483597, with
    // room for 50 points. A larger gain has to stop at 2147483647.
    writeFile(file, engine::Store::serialize({{"FIRSTTIME", true},
                                              {"SECONDTIME", true},
                                              {"PROMOFLAG", true},
                                              {"MUSIC", 1},
                                              {"EFFECTFLAG", 1},
                                              {"HINTCOUNT", kLargest - 1},
                                              {"SCORECOUNT", kLargest - 50}}));
    GameDriver game(file, 5, dayNumber(9));
    ASSERT_TRUE(game.lastError().empty()) << game.lastError();
    game.wait(1.5);
    ASSERT_TRUE(game.earnHints()) << game.lastError();  // from the main menu
    EXPECT_EQ(std::get<int32_t>(game.store().at("HINTCOUNT")), kLargest);
    ASSERT_TRUE(game.completeLevel(1)) << game.lastError();
    EXPECT_EQ(std::get<int32_t>(game.store().at("SCORECOUNT")), kLargest);

    // The result popup's free hints, from one hint below the largest again.
    game.session().engine().store().setInteger("HINTCOUNT", kLargest - 1);
    auto play = game.first("MS_Play.png");
    ASSERT_TRUE(play);
    game.tap(play->centre);
    game.wait(1.5);
    std::optional<Seen> tile;
    // Several nodes can show this image; the tag picks the one to tap.
    for (const Seen& s : game.find("LS_LvlBtn.png"))
        if (s.tag == 2) tile = s;
    ASSERT_TRUE(tile);
    game.tap(tile->centre);
    game.wait(1.5);
    ASSERT_TRUE(game.findAll()) << game.lastError();
    game.wait(2.0);
    game.run("video ready");
    game.wait(0.1);
    std::optional<Seen> free;
    // The width leaves out small nodes drawn with the same image, so the tap lands on the button
    // itself.
    for (const Seen& s : game.find("ShopPanBtn8.png"))
        if (s.width > 20) free = s;
    ASSERT_TRUE(free) << "no free-hints button on the result popup";
    game.tap(free->centre);
    game.wait(0.5);
    game.run("reward");
    game.wait(1.0);
    EXPECT_EQ(std::get<int32_t>(game.store().at("HINTCOUNT")), kLargest);
    // This time the total was at the largest value before the level began, so adding even one
    // point would have wrapped.
    EXPECT_EQ(std::get<int32_t>(game.store().at("SCORECOUNT")), kLargest);
}

}  // namespace
}  // namespace reliability
