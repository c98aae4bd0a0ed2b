// store_test.cpp: the settings store: typed reads and writes, missing keys, the text format
// (round trip, rejection of every truncation, garbage, bad types, duplicates, oversize) and
// the file store's recovery (corrupt file kept aside, previous generation loaded and written
// back, read-only places working in memory, a folder that cannot be synced), its one owner
// at a time, the temporary files of dead writers, store paths that are links, and the default
// path.
#include "engine/store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/log.h"
#include "tests/support/recording_store.h"

namespace enginetest {
namespace {

namespace fs = std::filesystem;

// Checks the settings store in memory, as text through serialize and parse, and as a file in real
// temporary folders. The file tests open the same path several times and read the raw bytes
// themselves, so they see what reached the disk and not what a store remembers. A store holds its
// file until it is destroyed, so the inner blocks and the reset() calls end one store before the
// next is to save there. Checks on folder rights run through passesUnprivileged(), which hands
// back just true or false.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    // A file that cannot be opened adds nothing here, so the result is an empty string and not an
    // error.
    ss << in.rdbuf();
    return ss.str();
}

void writeAll(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

/// A fresh folder under the system's temporary folder, removed afterwards.
class TempDir {
  public:
    TempDir() {
        std::string templ = (fs::temp_directory_path() / "frostlark-store-XXXXXX").string();
        path_ = ::mkdtemp(templ.data());
    }
    ~TempDir() {
        std::error_code ec;
        // Gives the owner the rights on the top folder back, since a test may have changed them;
        // folders below are not touched. Errors go into ec because a destructor must not throw.
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

engine::StoreValues sampleValues() {
    // Covers the edges of the numbers and of the keys: the smallest and largest 32-bit values, an
    // empty key, and a key with a space and a newline that would break a format split at blanks.
    // The smallest number is written as a difference because 2147483648 does not fit an int.
    return engine::StoreValues{{"FIRSTTIME", true},
                               {"MUSIC", 1},
                               {"SCORECOUNT", 123456},
                               {"STARCOUNT7", 3},
                               {"NEG", -2147483647 - 1},
                               {"MAX", 2147483647},
                               {"with space\nand newline", false},
                               {"", 5}};
}

// --- typed access ------------------------------------------------------------------------

TEST(Store, MissingKeysReadZeroAndFalse) {
    auto s = engine::createMemoryStore();
    EXPECT_EQ(s->getInteger("SCORECOUNT"), 0);
    EXPECT_FALSE(s->getBool("ISRATEACTIVE"));
    EXPECT_FALSE(s->contains("SCORECOUNT"));
    EXPECT_TRUE(s->flush());
}

TEST(Store, TypesCrossReadAsNumbersAndTruth) {
    auto s = engine::createMemoryStore();
    s->setBool("FLAG", true);
    s->setInteger("TWO", 2);
    s->setInteger("ZERO", 0);
    s->setInteger("MINUS", -1);
    // A flag reads as 0 or 1 and a number is true unless it is 0, so -1 counts as true.
    EXPECT_EQ(s->getInteger("FLAG"), 1);
    EXPECT_TRUE(s->getBool("TWO"));
    EXPECT_FALSE(s->getBool("ZERO"));
    EXPECT_TRUE(s->getBool("MINUS"));
    s->setBool("FLAG", false);
    EXPECT_EQ(s->getInteger("FLAG"), 0);
    s->setInteger("FLAG", 7);  // a write changes the type
    EXPECT_EQ(std::get<int32_t>(s->entries().at("FLAG")), 7);
}

TEST(Store, OnlyAWriteThatChangesAValueOrItsTypeIsWrittenOut) {
    struct Case {
        const char* name;
        engine::StoreValue before, after;
        bool writtenAgain;
    };
    // Values that read alike are not enough: true after 1 has the same number and truth but
    // another type, so it has to be written again.
    const Case cases[] = {
        {"the same number", 5, 5, false},           {"another number", 5, 6, true},
        {"the same truth", true, true, false},      {"the other truth", true, false, true},
        {"true after the number 1", 1, true, true}, {"the number 0 after false", false, 0, true},
    };
    const auto set = [](engine::Store& s, const engine::StoreValue& v) {
        // The type held in the value picks the setter, so the case table decides whether KEY
        // becomes a flag or a number.
        if (const bool* b = std::get_if<bool>(&v)) {
            s.setBool("KEY", *b);
        } else {
            s.setInteger("KEY", std::get<int32_t>(v));
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::RecordingStore s;
        set(s, c.before);
        ASSERT_TRUE(s.flush());
        ASSERT_EQ(s.flushCount(), 1);
        set(s, c.after);
        ASSERT_TRUE(s.flush());
        // Both flushes report success; the count goes up for the second one just when it had
        // something to write, so it stays 1 after an unchanged value.
        EXPECT_EQ(s.flushCount(), c.writtenAgain ? 2 : 1);
        EXPECT_EQ(s.entries().at("KEY"), c.after);
    }
}

// --- the format --------------------------------------------------------------------------

TEST(StoreFormat, RoundTripsEveryValueAndKey) {
    const engine::StoreValues v = sampleValues();
    engine::StoreValues back;
    std::string error;
    ASSERT_TRUE(engine::Store::parse(engine::Store::serialize(v), back, &error)) << error;
    EXPECT_EQ(back, v);
    engine::StoreValues empty;
    ASSERT_TRUE(engine::Store::parse(engine::Store::serialize({}), empty));
    EXPECT_TRUE(empty.empty());
}

TEST(StoreFormat, RejectsEveryTruncationAndLeavesTheOutputAlone) {
    const std::string bytes = engine::Store::serialize(sampleValues());
    // Starts with no bytes at all and stops one byte short of the whole file, so even a missing
    // last byte has to be refused.
    for (size_t n = 0; n < bytes.size(); ++n) {
        // The entry put in beforehand would be joined by others or gone if parse wrote into out
        // before it had checked everything.
        engine::StoreValues out{{"untouched", 1}};
        std::string error;
        EXPECT_FALSE(engine::Store::parse(std::string_view(bytes).substr(0, n), out, &error))
            << "accepted a file cut at byte " << n;
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(out.size(), 1u);
    }
}

TEST(StoreFormat, RejectsEverySingleByteChange) {
    const std::string bytes = engine::Store::serialize(sampleValues());
    for (size_t i = 0; i < bytes.size(); ++i) {
        std::string bad = bytes;
        // Flipping one bit changes the byte whatever it was. In the checksum a hex letter would
        // turn from lower to upper case, the same number, so parse has to refuse the other
        // spelling as well.
        bad[i] = static_cast<char>(bad[i] ^ 0x20);
        engine::StoreValues out;
        EXPECT_FALSE(engine::Store::parse(bad, out)) << "byte " << i;
    }
}

/// Appends a correct checksum line (FNV-1a 64 of every byte before it) to hand-written
/// records, so that only their defect is under test.
std::string withChecksum(const std::string& body) {
    // The 64-bit product wraps around, which is part of the hash. The bytes are taken as unsigned
    // char, since a negative char would change the upper bits of h.
    uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : body) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    char hex[17];
    // Pads to 16 digits, as a hash with leading zeros still needs them; the 17th char is the
    // closing zero.
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    return body + "end " + hex + "\n";
}

TEST(StoreFormat, ChecksummedButMalformedContentIsRejected) {
    const std::string head = "frostlark-settings 1\n";
    struct Case {
        const char* name;
        std::string body;
        bool ok;
    };
    // A record is type, key length, key and value: "i 1 a 5" is the number 5 under the
    // one-character key a. Each body gets a correct checksum, so a refusal comes from the content
    // itself. The too large and too small numbers lie one past either end of 32 bits, and
    // hugeCount does not even fit 64 bits, so the count must be read with an overflow check.
    const Case cases[] = {
        {"wellFormed", head + "count 2\ni 1 a 5\nb 1 b 1\n", true},
        {"duplicateKey", head + "count 2\ni 1 a 5\nb 1 a 1\n", false},
        // Keys are written in order; one out of order still loads, a repeat never does.
        {"outOfOrder", head + "count 3\ni 1 b 5\nb 1 a 1\ni 1 c 7\n", true},
        {"duplicateOfAnEarlierKey", head + "count 3\ni 1 a 5\ni 1 b 6\nb 1 a 1\n", false},
        {"duplicateAfterOutOfOrder", head + "count 3\ni 1 b 5\ni 1 a 6\nb 1 b 1\n", false},
        {"unknownType", head + "count 1\ns 1 a x\n", false},
        {"boolNotZeroOrOne", head + "count 1\nb 1 a 2\n", false},
        {"intTooLarge", head + "count 1\ni 1 a 2147483648\n", false},
        {"intTooSmall", head + "count 1\ni 1 a -2147483649\n", false},
        {"intLeadingZero", head + "count 1\ni 1 a 007\n", false},
        {"minusZero", head + "count 1\ni 1 a -0\n", false},
        {"intNotANumber", head + "count 1\ni 1 a 1x\n", false},
        {"keyLongerThanSaid", head + "count 1\ni 1 ab 5\n", false},
        {"keyLengthPastEnd", head + "count 1\ni 999 a 5\n", false},
        {"countTooSmall", head + "count 1\ni 1 a 5\ni 1 b 6\n", false},
        {"countTooLarge", head + "count 3\ni 1 a 5\n", false},
        {"hugeCount", head + "count 99999999999999999999\n", false},
        {"otherVersion", "frostlark-settings 2\ncount 0\n", false},
    };
    for (const Case& c : cases) {
        engine::StoreValues out;
        std::string error;
        EXPECT_EQ(engine::Store::parse(withChecksum(c.body), out, &error), c.ok)
            << c.name << ": " << error;
    }
    engine::StoreValues out;
    ASSERT_TRUE(
        engine::Store::parse(withChecksum(head + "count 3\ni 1 b 5\nb 1 a 1\ni 1 c 7\n"), out));
    EXPECT_EQ(out, (engine::StoreValues{{"a", true}, {"b", 5}, {"c", 7}}))
        << "every key, out of order or not";
    EXPECT_TRUE(engine::Store::parse(withChecksum(head + "count 0\n"), out));
    // The checksum still fits here; the extra byte after its line is what has to be refused.
    EXPECT_FALSE(engine::Store::parse(withChecksum(head + "count 0\n") + "x", out));
}

TEST(StoreFormat, SurvivesGarbageAndOversizeInput) {
    uint32_t x = 12345;
    // A fixed start and wrapping 32-bit arithmetic give the same junk at each run, so a failure
    // can be repeated.
    auto next = [&] { return x = x * 1664525u + 1013904223u; };
    for (int round = 0; round < 2000; ++round) {
        std::string junk(next() % 300, '\0');
        // Takes the top byte, because the low bits of such a generator repeat after few steps.
        for (char& c : junk) c = static_cast<char>(next() >> 24);
        // Every other round begins with a valid head, so the junk gets past the first check and
        // reaches the reading of the count.
        if (round % 2) junk = "frostlark-settings 1\ncount " + junk;
        engine::StoreValues out;
        EXPECT_FALSE(engine::Store::parse(junk, out));
    }
    // One byte over 16 MiB. The content is junk too, so the test looks for the limit in the
    // message to know which check refused it.
    const std::string big((16u << 20) + 1, 'a');
    engine::StoreValues out;
    std::string error;
    EXPECT_FALSE(engine::Store::parse(big, out, &error));
    EXPECT_NE(error.find("16 MiB"), std::string::npos);
}

// --- the file store ------------------------------------------------------------------------

class FileStoreTest : public ::testing::Test {
  protected:
    FileStoreTest() {
        log.keepLines(100);
        log.setSink([](const std::string&) {});
    }
    fs::path file() const { return dir.path() / "frostlark" / "settings.store"; }
    // Stores opened through here share one log, so a test can count the lines over several starts.
    std::unique_ptr<engine::Store> open() { return engine::openFileStore(file(), log); }
    fs::path sibling(const std::string& suffix) const {
        fs::path p = file();
        // += appends to the file name itself, giving settings.store.prev, where / would start a
        // new path part.
        p += suffix;
        return p;
    }

    TempDir dir;
    engine::Log log;
};

TEST_F(FileStoreTest, FlushCreatesTheFolderAndValuesComeBack) {
    {
        auto s = open();
        EXPECT_FALSE(s->contains("MUSIC"));
        s->setInteger("MUSIC", 1);
        s->setBool("FIRSTTIME", true);
        ASSERT_TRUE(s->flush());
        s->setInteger("MUSIC", 0);
        s->setInteger("HINTCOUNT", 4);
        ASSERT_TRUE(s->flush());
    }
    auto s = open();
    EXPECT_EQ(s->getInteger("MUSIC"), 0);
    EXPECT_EQ(s->getInteger("HINTCOUNT"), 4);
    EXPECT_TRUE(s->getBool("FIRSTTIME"));
    // The generation before the last flush is kept beside it.
    engine::StoreValues prev;
    ASSERT_TRUE(engine::Store::parse(readAll(sibling(".prev")), prev));
    EXPECT_EQ(std::get<int32_t>(prev.at("MUSIC")), 1);
    EXPECT_FALSE(prev.contains("HINTCOUNT"));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(FileStoreTest, UnflushedWritesAreNotOnDisk) {
    {
        auto s = open();
        s->setInteger("A", 1);
        ASSERT_TRUE(s->flush());
        // Destroying the store does not flush, so this 2 is lost and the next start reads 1.
        s->setInteger("A", 2);
    }
    EXPECT_EQ(open()->getInteger("A"), 1);
}

TEST_F(FileStoreTest, CorruptFileIsKeptAsideAndThePreviousGenerationLoads) {
    {
        auto s = open();
        s->setInteger("A", 1);
        ASSERT_TRUE(s->flush());
        // A second flush is needed: it moves A = 1 to the previous generation, the one that is
        // read after the damage.
        s->setInteger("A", 2);
        ASSERT_TRUE(s->flush());
    }
    const std::string good = readAll(file());
    const std::string bad = good.substr(0, good.size() / 2);
    writeAll(file(), bad);
    {
        auto s = open();
        EXPECT_EQ(s->getInteger("A"), 1);  // the previous generation
        ASSERT_EQ(log.lines().size(), 1u);
        const std::string& line = log.lines()[0];
        EXPECT_EQ(line.rfind("error: ", 0), 0u) << line;
        EXPECT_NE(line.find(file().string()), std::string::npos) << line;
        EXPECT_NE(line.find(".bad-1"), std::string::npos) << line;
        EXPECT_EQ(readAll(sibling(".bad-1")), bad);
        // The state recovered is the store file again at once, and a flush keeps the bad one.
        engine::StoreValues back;
        // Read before the flush below, so it shows that opening alone wrote the recovered values
        // back.
        ASSERT_TRUE(engine::Store::parse(readAll(file()), back));
        EXPECT_EQ(back, s->entries());
        ASSERT_TRUE(s->flush());
        EXPECT_EQ(readAll(sibling(".bad-1")), bad);
    }
    EXPECT_EQ(open()->getInteger("A"), 1);
    EXPECT_EQ(log.lines().size(), 1u) << "the next start was not clean: " << log.lines().back();
    // A second corruption never replaces the first one kept aside.
    writeAll(file(), "garbage");
    // The store is destroyed at the end of this statement; opening it is enough to move the bad
    // file aside under the next free number.
    open();
    EXPECT_EQ(readAll(sibling(".bad-1")), bad);
    EXPECT_EQ(readAll(sibling(".bad-2")), "garbage");
}

TEST_F(FileStoreTest, CorruptFileWithoutPreviousStartsEmpty) {
    fs::create_directories(file().parent_path());
    writeAll(file(), "frostlark-settings 1\ncount 1\ni 1 a 5\n");  // no checksum line
    auto s = open();
    EXPECT_TRUE(s->entries().empty());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("starting empty"), std::string::npos) << log.lines()[0];
    EXPECT_TRUE(fs::exists(sibling(".bad-1")));
}

TEST_F(FileStoreTest, UnwritablePlaceKeepsValuesInMemoryAndLogsOnce) {
    // A regular file where the folder should be: nobody (root included) can create it.
    const fs::path blocker = dir.path() / "blocker";
    writeAll(blocker, "x");
    // Opening still gives a usable store, and the failure shows in flush(); the start and both
    // flushes share one log line.
    auto s = engine::openFileStore(blocker / "settings.store", log);
    s->setInteger("HINTCOUNT", 3);
    EXPECT_FALSE(s->flush());
    s->setInteger("HINTCOUNT", 4);
    EXPECT_FALSE(s->flush());
    EXPECT_EQ(s->getInteger("HINTCOUNT"), 4);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("blocker"), std::string::npos) << log.lines()[0];
}

/// Runs check as a user without privileges (permissions do not bind root): in a child
/// process that drops to "nobody" when the tests run as root. True when check passed.
bool passesUnprivileged(const std::function<bool()>& check) {
    if (::geteuid() != 0) return check();
    const pid_t child = ::fork();
    // The child has copies of the test's objects, so failures noted there could not reach the
    // parent; the exit status is the one answer. _exit skips destructors, which could otherwise
    // delete the TempDir the parent still uses.
    if (child == 0) {
        // The group goes first: once the user has changed, the process may no longer change its
        // group.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child killed by a signal, or one that could not drop its rights and left with 2, counts as
    // not passed.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(FileStoreTest, ReadOnlyFolderLoadsAndKeepsNewValuesInMemory) {
    {
        auto s = open();
        s->setInteger("A", 1);
        ASSERT_TRUE(s->flush());
    }
    fs::permissions(dir.path(), fs::perms::all);  // reachable for the unprivileged check
    // Taking the write right from the owner too matters when the tests run as an ordinary user,
    // who owns the folder.
    fs::permissions(file().parent_path(), fs::perms::owner_read | fs::perms::owner_exec |
                                              fs::perms::others_read | fs::perms::others_exec);
    EXPECT_TRUE(passesUnprivileged([&] {
        engine::Log quiet;
        quiet.keepLines(10);
        quiet.setSink([](const std::string&) {});
        auto s = engine::openFileStore(file(), quiet);
        if (s->getInteger("A") != 1) return false;
        s->setInteger("A", 2);
        const bool flushed = s->flush();
        s->setInteger("A", 3);
        const bool again = s->flush();
        return !flushed && !again && s->getInteger("A") == 3 && quiet.lines().size() == 1;
    }));
    fs::permissions(file().parent_path(), fs::perms::owner_all);
    EXPECT_EQ(open()->getInteger("A"), 1);  // nothing was written over it
}

TEST_F(FileStoreTest, UnreadableFolderWorksInMemoryWithOneLogLine) {
    {
        auto s = open();
        s->setInteger("A", 1);
        ASSERT_TRUE(s->flush());
    }
    fs::permissions(dir.path(), fs::perms::all);
    // Nobody but root can even look for the file now, so the store cannot tell whether one exists.
    fs::permissions(file().parent_path(), fs::perms::none);
    EXPECT_TRUE(passesUnprivileged([&] {
        engine::Log quiet;
        quiet.keepLines(10);
        quiet.setSink([](const std::string&) {});
        auto s = engine::openFileStore(file(), quiet);
        s->setBool("B", true);
        const bool flushed = s->flush();
        return !flushed && s->getBool("B") && quiet.lines().size() == 1 &&
               quiet.lines()[0].find(file().string()) != std::string::npos;
    }));
    fs::permissions(file().parent_path(), fs::perms::owner_all);
    EXPECT_EQ(open()->getInteger("A"), 1);
}

TEST_F(FileStoreTest, AFolderThatMayBeWrittenButNotReadCannotBeSyncedSoTheFlushFails) {
    // The files can be made and renamed there, but the folder cannot be opened to sync it:
    // the new name may still be lost with the power, so no flush is reported durable.
    fs::create_directories(file().parent_path());
    fs::permissions(dir.path(), fs::perms::all);
    fs::permissions(file().parent_path(), fs::perms::owner_write | fs::perms::owner_exec |
                                              fs::perms::group_write | fs::perms::group_exec |
                                              fs::perms::others_write | fs::perms::others_exec);
    EXPECT_TRUE(passesUnprivileged([&] {
        engine::Log quiet;
        quiet.keepLines(10);
        quiet.setSink([](const std::string&) {});
        auto s = engine::openFileStore(file(), quiet);
        s->setInteger("A", 1);
        const bool flushed = s->flush();
        s->setInteger("A", 2);
        const bool again = s->flush();
        // The log has the system's wording with a capital P and the notice has it in lower case,
        // so the two texts are compared separately.
        return !flushed && !again && quiet.lines().size() == 1 &&
               quiet.lines()[0].find("cannot sync " + file().parent_path().string() +
                                     ": Permission denied") != std::string::npos &&
               engine::savingNotice(*s) == "progress is not being saved: permission denied";
    }));
}

TEST_F(FileStoreTest, ASecondStoreOnTheFileRunsWithoutSavingUntilTheFirstIsGone) {
    auto owner = open();
    owner->setInteger("SCORECOUNT", 100);
    ASSERT_TRUE(owner->flush());
    const std::string saved = readAll(file());
    {
        engine::Log second;
        second.keepLines(10);
        second.setSink([](const std::string&) {});
        // Opened while owner still holds the file, so it may read but not save.
        auto other = engine::openFileStore(file(), second);
        EXPECT_FALSE(other->writable());
        EXPECT_EQ(other->getInteger("SCORECOUNT"), 100) << "it still shows the saved progress";
        ASSERT_EQ(second.lines().size(), 1u);
        EXPECT_NE(second.lines()[0].find(file().string()), std::string::npos) << second.lines()[0];
        EXPECT_NE(second.lines()[0].find("another copy of the game holds it"), std::string::npos)
            << second.lines()[0];
        other->setInteger("SCORECOUNT", 5);
        EXPECT_FALSE(other->flush());
        EXPECT_FALSE(other->flush());
        EXPECT_EQ(second.lines().size(), 1u) << "the failing flushes said it again";
        EXPECT_EQ(readAll(file()), saved);
        // The owner goes on saving meanwhile.
        owner->setInteger("SCORECOUNT", 160);
        EXPECT_TRUE(owner->flush());
    }
    owner.reset();
    auto next = open();
    EXPECT_TRUE(next->writable());
    // 160 is the owner's last flush; the 5 set in the other store never reached the file.
    EXPECT_EQ(next->getInteger("SCORECOUNT"), 160);
    next->setInteger("SCORECOUNT", 170);
    EXPECT_TRUE(next->flush());
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

TEST_F(FileStoreTest, TemporaryFilesOfDeadWritersAreRemovedByTheOwnerOnly) {
    fs::create_directories(file().parent_path());
    // Left-over names with and without numbers; the file made after them starts with another name
    // and has to stay.
    for (const char* suffix : {".tmp", ".tmp-4242-1", ".tmp-4242-2"})
        writeAll(sibling(suffix), "x");
    writeAll(dir.path() / "frostlark" / "other.tmp-1-1", "not ours");
    auto owner = open();
    owner->setInteger("A", 1);
    ASSERT_TRUE(owner->flush());
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(file().parent_path()))
        left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    // No .prev is here, since the first flush had nothing to keep, and the lock file is there
    // while the owner is open.
    EXPECT_EQ(left,
              (std::vector<std::string>{"other.tmp-1-1", "settings.store", "settings.store.lock"}));
    // A second process leaves a writer's temporary file alone.
    writeAll(sibling(".tmp-4242-3"), "x");
    engine::Log quiet;
    quiet.setSink([](const std::string&) {});
    auto other = engine::openFileStore(file(), quiet);
    EXPECT_TRUE(fs::exists(sibling(".tmp-4242-3")));
}

TEST_F(FileStoreTest, AStorePathThatIsALinkStaysALinkAndItsTargetIsWritten) {
    struct Case {
        const char* name;
        /// Makes the link(s) at `link` to the real file `real`; true when real should exist.
        std::function<void(const fs::path& link, const fs::path& real)> make;
    };
    const Case cases[] = {
        {"absolute link", [](const fs::path& l, const fs::path& r) { fs::create_symlink(r, l); }},
        {"relative link into another folder",
         [](const fs::path& l, const fs::path&) {
             // A relative target is resolved from the folder the link lies in, links, and not from
             // the working folder.
             fs::create_symlink(fs::path("..") / "real" / "settings.store", l);
         }},
        {"a chain of two links",
         [](const fs::path& l, const fs::path& r) {
             fs::path middle = l;
             middle += ".middle";
             fs::create_symlink(r, middle);
             fs::create_symlink(middle.filename(), l);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir here;
        const fs::path real = here.path() / "real" / "settings.store";
        const fs::path link = here.path() / "links" / "settings.store";
        fs::create_directories(real.parent_path());
        fs::create_directories(link.parent_path());
        c.make(link, real);  // the target does not exist yet: the first flush makes it
        // Round 1 starts from a missing key, read as 0; round 2 must find the 1 saved through the
        // link. The second flush is what creates the .prev file checked below.
        for (int32_t value : {1, 2}) {
            engine::Log quiet;
            quiet.keepLines(10);
            quiet.setSink([](const std::string&) {});
            auto s = engine::openFileStore(link, quiet);
            EXPECT_EQ(s->getInteger("A"), value - 1);
            s->setInteger("A", value);
            ASSERT_TRUE(s->flush());
            EXPECT_TRUE(quiet.lines().empty()) << quiet.lines().front();
            EXPECT_TRUE(fs::is_symlink(link)) << "the link was replaced";
            engine::StoreValues onDisk;
            ASSERT_TRUE(engine::Store::parse(readAll(real), onDisk));
            EXPECT_EQ(std::get<int32_t>(onDisk.at("A")), value);
        }
        fs::path prev = real;
        prev += ".prev";
        EXPECT_TRUE(fs::exists(prev)) << "the previous generation is kept beside the real file";
        // Lock, temporary and previous files belong beside the real file, so the link's folder may
        // hold links and nothing else.
        for (const auto& e : fs::directory_iterator(link.parent_path()))
            EXPECT_TRUE(fs::is_symlink(e.path())) << "written beside the link: " << e.path();
    }
}

TEST_F(FileStoreTest, LinksThatLoopAreLeftAsTheyAreAndNothingIsWritten) {
    fs::create_directories(file().parent_path());
    // The two links point at each other, so there is no real file to find and the store opens
    // without a place to save.
    fs::create_symlink(sibling(".other"), file());
    fs::create_symlink(file(), sibling(".other"));
    auto s = open();
    EXPECT_FALSE(s->writable());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("running without saving"), std::string::npos) << log.lines()[0];
    s->setInteger("A", 1);
    EXPECT_FALSE(s->flush());
    EXPECT_TRUE(fs::is_symlink(file()));
    EXPECT_EQ(fs::read_symlink(file()), sibling(".other"));
}

TEST(StorePath, FollowsXdgDataHomeThenHome) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    // Copied at once, because setenv may make the pointers from getenv invalid. Afterwards the
    // pointers serve just to tell an unset variable from an empty one.
    const std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";
    ::setenv("XDG_DATA_HOME", "/data/xdg", 1);
    EXPECT_EQ(engine::defaultStorePath(), fs::path("/data/xdg/frostlark/settings.store"));
    ::setenv("XDG_DATA_HOME", "", 1);
    ::setenv("HOME", "/home/player", 1);
    // An empty XDG_DATA_HOME counts as not set, so the path falls back to HOME.
    EXPECT_EQ(engine::defaultStorePath(),
              fs::path("/home/player/.local/share/frostlark/settings.store"));
    // Put back as found, and removed if it was not set, because later tests may run in the same
    // process.
    if (oldXdg)
        ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
    if (oldHome)
        ::setenv("HOME", savedHome.c_str(), 1);
    else
        ::unsetenv("HOME");
}

}  // namespace
}  // namespace enginetest
