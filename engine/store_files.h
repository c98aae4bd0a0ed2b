// store_files.h: every file call of the file store, behind one interface, so tests can stand
// a fault-injecting layer in for the disk; and the real file system's.
// Depends on: the standard library.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// The file calls of the file store. Each returns 0 or an errno value.
class StoreFiles {
  public:
    enum class ReadStatus { Ok, Missing, TooLarge, Failed };
    struct ReadResult {
        ReadStatus status = ReadStatus::Failed;
        std::string bytes;
        int err = 0;
    };
    virtual ~StoreFiles() = default;
    /// The whole file, refused when longer than maxBytes.
    virtual ReadResult read(const std::filesystem::path& file, size_t maxBytes) = 0;
    /// Creates or truncates the file, writes bytes and syncs its data to the disk.
    virtual int writeSynced(const std::filesystem::path& file, std::string_view bytes) = 0;
    /// Something (a file, a link, anything) has this name.
    virtual bool exists(const std::filesystem::path& name) = 0;
    virtual int link(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual int rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual int unlink(const std::filesystem::path& name) = 0;
    /// Makes the folder's entries (creations, renames, removals) durable.
    virtual int syncFolder(const std::filesystem::path& folder) = 0;
    virtual int createFolders(const std::filesystem::path& folder) = 0;
};

/// The real file system (POSIX calls).
StoreFiles& systemStoreFiles();

}  // namespace engine
