// store_faults_test.cpp: the settings store on a disk whose reads fail (PowerCutFiles): a
// read interrupted by a signal is tried again; a good file that cannot be read for now is
// left where it is and nothing is written over it; only a file read whole that does not
// parse is damaged. A state recovered from the previous generation is on the disk at once
// (a power cut right after the start keeps it). Two stores on one disk meet as two processes;
// a lock that cannot be had at all is taken as held.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "engine/log.h"
#include "engine/store.h"
#include "tests/support/quiet_log.h"
#include "tests/reliability/power_cut_files.h"

namespace reliability {
namespace {

const std::string kFile = "/disk/settings.store";
const std::string kPrev = kFile + ".prev";

using testsupport::QuietLog;

const engine::StoreValues kNow{{"SCORECOUNT", 300}, {"STARCOUNT1", 3}};
const engine::StoreValues kBefore{{"SCORECOUNT", 200}, {"STARCOUNT1", 2}};

DiskImage twoGenerations() {
    return {{kFile, engine::Store::serialize(kNow)}, {kPrev, engine::Store::serialize(kBefore)}};
}

TEST(StoreReadFaults, OnlyAFileReadWholeThatDoesNotParseIsDamaged) {
    struct Case {
        const char* name;
        std::vector<int> presentFaults, prevFaults;
        engine::StoreValues loaded;
        bool writable;
        const char* saying;  // in the one log line ("" for no line)
    };
    const Case cases[] = {
        {"interrupted reads are tried again", {EINTR, EINTR, EINTR}, {}, kNow, true, ""},
        {"an I/O error", {EIO}, {}, kBefore, false, "unreadable (Input/output error)"},
        {"no file handles left", {EMFILE}, {}, kBefore, false, "left it in place"},
        {"no permission", {EACCES}, {}, kBefore, false, "running without saving"},
        {"interrupted without end",
         std::vector<int>(200, EINTR),
         {},
         kBefore,
         false,
         "Interrupted system call"},
        {"neither generation readable",
         {EIO},
         {EIO},
         engine::StoreValues{},
         false,
         "starting empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PowerCutFiles disk(twoGenerations());
        disk.readFaults[kFile].assign(c.presentFaults.begin(), c.presentFaults.end());
        disk.readFaults[kPrev].assign(c.prevFaults.begin(), c.prevFaults.end());
        QuietLog quiet;
        auto store = engine::openFileStore(kFile, quiet.log, disk);
        EXPECT_EQ(store->entries(), c.loaded);
        EXPECT_EQ(store->writable(), c.writable);
        if (*c.saying) {
            ASSERT_EQ(quiet.log.lines().size(), 1u) << quiet.text();
            EXPECT_NE(quiet.text().find(c.saying), std::string::npos) << quiet.text();
            EXPECT_NE(quiet.text().find(kFile), std::string::npos) << quiet.text();
        } else {
            EXPECT_TRUE(quiet.log.lines().empty()) << quiet.text();
        }
        // Play goes on; whatever is flushed, the good files stay as they were when the
        // store could not read them.
        store->setInteger("SCORECOUNT", 999);
        EXPECT_EQ(store->flush(), c.writable);
        if (!c.writable) {
            EXPECT_EQ(disk.visible(), twoGenerations());
            EXPECT_EQ(quiet.log.lines().size(), 1u) << "a failing flush said it again";
        }
    }
}

TEST(StoreReadFaults, AMissingFileBesideAnUnreadablePreviousOneSavesNothing) {
    // A flush would make the previous generation (one flush older than what was lost) the
    // second copy of a fresh start, and the next one would replace it.
    PowerCutFiles disk(DiskImage{{kPrev, engine::Store::serialize(kBefore)}});
    disk.readFaults[kPrev] = {EIO};
    QuietLog quiet;
    auto store = engine::openFileStore(kFile, quiet.log, disk);
    EXPECT_TRUE(store->entries().empty());
    EXPECT_FALSE(store->writable());
    store->setInteger("HINTCOUNT", 1);
    EXPECT_FALSE(store->flush());
    EXPECT_EQ(disk.visible(), (DiskImage{{kPrev, engine::Store::serialize(kBefore)}}));
}

TEST(StoreRecovery, TheRecoveredStateIsDurableAtOnceAndTheNextStartIsClean) {
    struct Case {
        const char* name;
        DiskImage disk;
    };
    const std::string before = engine::Store::serialize(kBefore);
    const Case cases[] = {
        {"damaged file", {{kFile, before.substr(0, 40)}, {kPrev, before}}},
        {"file not a store at all", {{kFile, "hello"}, {kPrev, before}}},
        {"file missing", {{kPrev, before}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PowerCutFiles disk(c.disk);
        QuietLog quiet;
        auto store = engine::openFileStore(kFile, quiet.log, disk);
        EXPECT_EQ(store->entries(), kBefore);
        EXPECT_EQ(quiet.log.lines().size(), 1u) << quiet.text();
        // The power goes right after the start, before any flush of the game.
        PowerCutFiles after(disk.imageAfterCut(0));
        ASSERT_TRUE(after.visible().count(kFile)) << "the recovered state was not written back";
        EXPECT_EQ(after.visible().at(kFile), before);
        if (c.disk.size() == 2) {
            EXPECT_EQ(after.visible().at(kFile + ".bad-1"), c.disk.at(kFile));
        }
        QuietLog next;
        EXPECT_EQ(engine::openFileStore(kFile, next.log, after)->entries(), kBefore);
        EXPECT_TRUE(next.log.lines().empty()) << next.text();
    }
}

TEST(StoreOwner, TwoStoresOnOneDiskLeaveItsFilesToTheFirst) {
    PowerCutFiles disk(twoGenerations());
    QuietLog first, second;
    auto owner = engine::openFileStore(kFile, first.log, disk);
    {
        // The second one reads the files, and neither moves nor writes them.
        auto other = engine::openFileStore(kFile, second.log, disk);
        EXPECT_EQ(other->entries(), kNow);
        EXPECT_FALSE(other->writable());
        ASSERT_EQ(second.log.lines().size(), 1u);
        EXPECT_NE(second.text().find("another copy of the game holds it"), std::string::npos)
            << second.text();
        other->setInteger("SCORECOUNT", 1);
        EXPECT_FALSE(other->flush());
    }
    EXPECT_EQ(disk.visible(), twoGenerations());
    owner->setInteger("SCORECOUNT", 400);
    EXPECT_TRUE(owner->flush());
    EXPECT_TRUE(first.log.lines().empty()) << first.text();
}

TEST(StoreOwner, ALockFileThatCannotBeLockedIsTakenAsHeldAndSaidInOneLine) {
    // Without the lock another copy could be writing as well, unaware of this one.
    for (const int err : {EIO, ENOSPC, ELOOP, EACCES, ENOLCK}) {
        SCOPED_TRACE(std::strerror(err));
        PowerCutFiles disk(twoGenerations());
        disk.lockError = err;
        QuietLog quiet;
        auto store = engine::openFileStore(kFile, quiet.log, disk);
        EXPECT_EQ(store->entries(), kNow) << "the progress is still shown";
        EXPECT_FALSE(store->writable());
        ASSERT_EQ(quiet.log.lines().size(), 1u) << quiet.text();
        const std::string line = quiet.log.lines()[0];
        EXPECT_NE(line.find("settings store " + kFile + ": cannot lock " + kFile + ".lock (" +
                            std::strerror(err) + ")"),
                  std::string::npos)
            << line;
        EXPECT_NE(line.find("running without saving"), std::string::npos) << line;
        store->setInteger("SCORECOUNT", 999);
        EXPECT_FALSE(store->flush());
        EXPECT_FALSE(store->flush());
        EXPECT_EQ(quiet.log.lines().size(), 1u) << "a failing flush said it again";
        EXPECT_EQ(disk.visible(), twoGenerations());
        EXPECT_EQ(engine::savingNotice(*store), "progress is not being saved");
    }
}

}  // namespace
}  // namespace reliability
