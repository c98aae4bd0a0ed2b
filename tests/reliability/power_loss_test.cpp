// power_loss_test.cpp: the settings store on a disk that loses its power at every step of
// every flush (PowerCutFiles): each disk a cut can leave must load, without a complaint, the
// last state whose flush completed or the state being flushed, never a mix and never an
// older one; and the store must go on flushing from any such disk.
#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <cstring>

#include "engine/log.h"
#include "engine/store.h"
#include "tests/support/quiet_log.h"
#include "tests/reliability/power_cut_files.h"

namespace reliability {
namespace {

const std::filesystem::path kFile = "/disk/settings.store";

using testsupport::QuietLog;

TEST(PowerCutFiles, LosesWhatWasNotSynced) {
    PowerCutFiles disk;
    disk.writeSynced("/disk/a", "one");
    EXPECT_FALSE(disk.imageAfterCut(0).count("/disk/a")) << "its name was never synced";
    EXPECT_EQ(disk.imageAfterCut(1).at("/disk/a"), "one");
    disk.syncFolder("/disk");
    disk.rename("/disk/a", "/disk/b");
    EXPECT_EQ(disk.imageAfterCut(0), (DiskImage{{"/disk/a", "one"}}));
    EXPECT_EQ(disk.visible(), (DiskImage{{"/disk/b", "one"}}));
    disk.syncFolder("/disk");
    std::filesystem::path tmp;
    disk.createTemporary("/disk/b", "two", tmp);
    disk.rename(tmp, "/disk/b");
    EXPECT_EQ(disk.imageAfterCut(0).at("/disk/b"), "one") << "the rename was never synced";
    disk.syncFolder("/disk");
    EXPECT_EQ(disk.imageAfterCut(0), (DiskImage{{"/disk/b", "two"}}));
}

TEST(StorePowerLoss, EveryCutDuringFlushesLeavesTheLastOrTheNextState) {
    struct Cut {
        DiskImage image;
        int completed;  // the flushes that had returned true
    };
    PowerCutFiles disk;
    QuietLog quiet;
    auto store = engine::openFileStore(kFile, quiet.log, disk);
    std::vector<engine::StoreValues> states{engine::StoreValues{}};  // states[g]: after flush g
    std::vector<Cut> cuts;
    int completed = 0;
    disk.onStep = [&] {
        for (size_t kept = 0; kept <= disk.pendingFolderChanges(); ++kept)
            cuts.push_back({disk.imageAfterCut(kept), completed});
    };
    for (int g = 1; g <= 24; ++g) {
        store->setInteger("SCORECOUNT", 100 * g);
        store->setInteger("STARCOUNT" + std::to_string(1 + g % 5), 1 + g % 3);
        store->setBool("odd", g % 2 == 1);
        if (g % 4 == 0) store->setInteger("HINTCOUNT", g);  // keys come and change
        ASSERT_TRUE(store->flush());
        states.push_back(store->entries());
        completed = g;
    }
    disk.onStep = nullptr;
    ASSERT_GT(cuts.size(), 24u * 8);

    size_t checked = 0, continued = 0;
    for (const Cut& cut : cuts) {
        PowerCutFiles after(cut.image);
        QuietLog log;
        auto reopened = engine::openFileStore(kFile, log.log, after);
        const engine::StoreValues& last = states[static_cast<size_t>(cut.completed)];
        const engine::StoreValues& next =
            states[std::min(static_cast<size_t>(cut.completed) + 1, states.size() - 1)];
        EXPECT_TRUE(reopened->entries() == last || reopened->entries() == next)
            << "after flush " << cut.completed << " the disk held another state";
        EXPECT_TRUE(log.log.lines().empty()) << log.log.lines().front();
        ++checked;
        // From the disk the cut left (a stale temporary file, a previous generation or
        // none), the store goes on: a new value flushed is there after the next cut.
        if (checked % 5 == 0) {
            reopened->setInteger("SCORECOUNT", 999999);
            ASSERT_TRUE(reopened->flush());
            PowerCutFiles again(after.imageAfterCut(0));
            QuietLog log2;
            EXPECT_EQ(engine::openFileStore(kFile, log2.log, again)->getInteger("SCORECOUNT"),
                      999999);
            EXPECT_TRUE(log2.log.lines().empty());
            ++continued;
        }
    }
    std::cout << "[ power loss ] " << checked << " disks after a cut checked, " << continued
              << " flushed again\n";
}

TEST(StorePowerLoss, AFolderThatCannotBeSyncedFailsTheFlushAndTheNextOneRetries) {
    // Until the folder is synced the new file's name may still be lost with the power, so
    // the flush has not made anything durable and must say so: to the log once, and to the
    // player until a flush succeeds again. Only a file system that cannot sync a folder at
    // all is let through, and that is said once.
    struct Case {
        const char* name;
        int error;
        bool flushes;
        const char* saying;  // in the one log line
    };
    const Case cases[] = {
        {"an I/O error", EIO, false, "cannot sync /disk: Input/output error"},
        {"a folder that may not be read", EACCES, false, "cannot sync /disk: Permission denied"},
        {"no folder syncs on this file system", EINVAL, true, "a power cut may still lose"},
        {"folder syncs not supported", ENOTSUP, true, "cannot be synced here"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PowerCutFiles disk;
        QuietLog quiet;
        auto store = engine::openFileStore(kFile, quiet.log, disk);
        store->setInteger("SCORECOUNT", 100);
        disk.folderSyncError = c.error;
        EXPECT_EQ(store->flush(), c.flushes);
        store->setInteger("SCORECOUNT", 110);
        EXPECT_EQ(store->flush(), c.flushes);
        ASSERT_EQ(quiet.log.lines().size(), 1u) << "said more than once";
        EXPECT_NE(quiet.log.lines()[0].find(kFile.string()), std::string::npos);
        EXPECT_NE(quiet.log.lines()[0].find(c.saying), std::string::npos) << quiet.log.lines()[0];
        const std::string reason = std::strerror(c.error);
        EXPECT_EQ(engine::savingNotice(*store),
                  c.flushes ? std::string()
                            : "progress is not being saved: " +
                                  std::string(1, static_cast<char>(std::tolower(reason[0]))) +
                                  reason.substr(1));
        disk.folderSyncError = 0;
        store->setInteger("SCORECOUNT", 120);
        EXPECT_TRUE(store->flush()) << "the values stayed to be flushed again";
        EXPECT_EQ(store->saveFailure(), "");
        EXPECT_EQ(engine::savingNotice(*store), "");
        PowerCutFiles after(disk.imageAfterCut(0));
        QuietLog log;
        EXPECT_EQ(engine::openFileStore(kFile, log.log, after)->getInteger("SCORECOUNT"), 120);
    }
}

}  // namespace
}  // namespace reliability
