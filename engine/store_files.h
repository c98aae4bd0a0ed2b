// store_files.h: every file call of the file store, behind one interface, so tests can stand
// a fault-injecting layer in for the disk; and the real file system's: whole-file reads that
// tell a missing file from an unreadable one, durable writes of temporary files with names
// unique to their writer, the advisory lock that makes one process the store's owner, and
// the resolution of a store path that is a symbolic link.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The file calls of the file store. Those returning int return 0 or an errno value.
class StoreFiles {
  public:
    enum class ReadStatus {
        Ok,
        Missing,   // nothing has the name (or a folder on the way is missing)
        TooLarge,  // longer than asked for
        NotAFile,  // a folder or another thing that is no regular file has the name
        Failed,    // the file is there but could not be read (err says why)
    };
    struct ReadResult {
        ReadStatus status = ReadStatus::Failed;
        std::string bytes;
        int err = 0;
    };
    virtual ~StoreFiles() = default;
    /// The whole file, refused when longer than maxBytes. Failed with err EINTR: a signal
    /// came, and the read may simply be tried again.
    virtual ReadResult read(const std::filesystem::path& file, size_t maxBytes) = 0;
    /// Creates a new temporary file beside `file` with a name no other writer uses
    /// ("<file>.tmp-<process>-<n>", never an existing name), writes bytes and syncs its data
    /// to the disk. Sets name to the file made (also when the write failed after creating it).
    virtual int createTemporary(const std::filesystem::path& file, std::string_view bytes,
                                std::filesystem::path& name) = 0;
    /// Something (a file, a link, anything) has this name.
    virtual bool exists(const std::filesystem::path& name) = 0;
    virtual int link(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual int rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual int unlink(const std::filesystem::path& name) = 0;
    /// Makes the folder's entries (creations, renames, removals) durable.
    virtual int syncFolder(const std::filesystem::path& folder) = 0;
    virtual int createFolders(const std::filesystem::path& folder) = 0;
    /// The names of the folder's entries (without "." and "..").
    virtual int list(const std::filesystem::path& folder, std::vector<std::string>& names) = 0;
    /// Where the chain of symbolic links named `name` ends: name itself when it is no link
    /// (or nothing), the last name of the chain otherwise (which may not exist yet). A chain
    /// that loops or cannot be read gives name back, whose use then fails as it should.
    virtual std::filesystem::path resolveLinks(const std::filesystem::path& name) = 0;
    /// Takes the advisory lock of lockFile (created when missing) without waiting, held until
    /// unlock(handle) or the end of the process (the system drops it however the process
    /// ends). The lock is the file's: once locked, lockFile must still name the file opened,
    /// or another process may hold the lock of the file that has the name now (it is then
    /// tried again). EWOULDBLOCK when another holder has it; another errno value when no lock
    /// can be had there (a link to nowhere or in a loop, a file that may not be opened, an
    /// I/O error, a file system without locks).
    virtual int lock(const std::filesystem::path& lockFile, int& handle) = 0;
    virtual void unlock(int handle) = 0;
    /// Whether lockFile still names the file whose lock handle holds: 0 when it does, ENOENT
    /// when nothing has the name, ESTALE when another file has it, another errno value when
    /// it cannot be told.
    virtual int lockNamed(const std::filesystem::path& lockFile, int handle) = 0;
};

/// The real file system (POSIX calls).
StoreFiles& systemStoreFiles();

/// The prefix of every temporary file name createTemporary() makes beside file.
std::string temporaryPrefix(const std::filesystem::path& file);

}  // namespace engine
