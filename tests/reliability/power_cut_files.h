// power_cut_files.h: a file layer for the settings store that stands in for a disk losing its
// power. File data is lasting only once synced; changes to the folder (creations, links,
// renames, removals) only once the folder is synced, and until then a power cut keeps some
// first part of them, in order, as a journalling file system does. Every call is a moment
// where the power may go: the test's step hook sees each one and takes the disk images a cut
// there could leave. Reads can be made to fail (a signal, an I/O error, no file handles left),
// and the store's advisory lock is held per disk, so two stores on one disk meet as two
// processes would.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/store.h"

namespace reliability {

/// What a disk holds after a cut: file name to contents.
using DiskImage = std::map<std::string, std::string>;

class PowerCutFiles : public engine::StoreFiles {
  public:
    PowerCutFiles() = default;
    /// A disk holding image, all of it lasting.
    explicit PowerCutFiles(const DiskImage& image);

    /// Called after every step of every call.
    std::function<void()> onStep;
    /// When not 0, what syncing the folder fails with (a disk giving I/O errors).
    int folderSyncError = 0;
    /// When not 0, what taking a lock fails with (a lock file that cannot be opened).
    int lockError = 0;
    /// Errors the next reads of a name fail with, one per read, in order (EINTR, EIO, ...).
    std::map<std::string, std::deque<int>> readFaults;
    /// Reads asked for so far, of every name.
    int reads = 0;
    /// Changes to the folder since its last sync.
    size_t pendingFolderChanges() const { return pending_.size(); }
    /// The disk after a cut now that keeps the first `kept` pending folder changes.
    DiskImage imageAfterCut(size_t kept) const;
    /// The files as the running process sees them.
    DiskImage visible() const;

    ReadResult read(const std::filesystem::path& file, size_t maxBytes) override;
    int createTemporary(const std::filesystem::path& file, std::string_view bytes,
                        std::filesystem::path& name) override;
    bool exists(const std::filesystem::path& name) override;
    int link(const std::filesystem::path& from, const std::filesystem::path& to) override;
    int rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    int unlink(const std::filesystem::path& name) override;
    int syncFolder(const std::filesystem::path& folder) override;
    int createFolders(const std::filesystem::path& folder) override;
    int list(const std::filesystem::path& folder, std::vector<std::string>& names) override;
    /// The disk has no symbolic links.
    std::filesystem::path resolveLinks(const std::filesystem::path& name) override { return name; }
    int lock(const std::filesystem::path& lockFile, int& handle) override;
    void unlock(int handle) override;
    /// The lock files stay where they are.
    int lockNamed(const std::filesystem::path& lockFile, int handle) override;
    /// Writes a synced file under name, as a store's writer does with its temporary file.
    int writeSynced(const std::filesystem::path& file, std::string_view bytes);

  private:
    struct Inode {
        std::string lasting, current;
    };
    struct Change {
        enum Kind { Bind, Unbind } kind;
        std::string name;
        int inode = 0;
    };
    using Names = std::map<std::string, int>;
    void change(Change c);
    static void apply(Names& names, const Change& c);
    void step() {
        if (onStep) onStep();
    }

    std::map<int, Inode> inodes_;
    int nextInode_ = 1;
    Names names_;    // the folder as the process sees it
    Names lasting_;  // the folder as its last sync left it on the disk
    std::vector<Change> pending_;
    std::map<int, std::string> locks_;  // handle to lock file
    int nextHandle_ = 1;
    int nextTemporary_ = 1;
};

}  // namespace reliability
