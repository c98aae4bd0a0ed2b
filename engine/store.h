// store.h: the persistent settings store: 32-bit integers and booleans under string keys.
// Depends on: log.h. A key never written reads 0 / false. Values written before a flush()
// survive the process ending at any moment after it.
//
// The file store writes a temporary file, fsyncs it, keeps the previous generation as
// "<file>.prev", renames the temporary over the file and fsyncs the directory. A file that is
// truncated, garbage or unreadable never crashes the game and is never silently overwritten:
// the last good generation loads, one log line names the file, and the bad file is kept
// aside as "<file>.bad-<n>".
//
// Every file call goes through StoreFiles, so tests can stand a fault-injecting layer in for
// the disk (power loss drops whatever was not yet synced). With the environment variable
// FROSTLARK_STORE_FLUSH_REPORT set to a file, the store appends to it "flush-begin <n>\n" and
// the n bytes it is about to write, and "flush-done\n" once they are durable: a test that kills
// the process learns which states were really flushed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Log;

using StoreValue = std::variant<int32_t, bool>;

class Store {
  public:
    virtual ~Store() = default;
    int32_t getInteger(std::string_view key) const;
    bool getBool(std::string_view key) const;
    void setInteger(std::string_view key, int32_t value);
    void setBool(std::string_view key, bool value);
    bool contains(std::string_view key) const;
    /// Makes every value written so far durable. Returns false (and logs) on failure; the
    /// values stay in memory and the next flush tries again.
    bool flush();
    const std::map<std::string, StoreValue, std::less<>>& entries() const { return values_; }

    /// The file format: text serialisation with a checksum, and its parser (exposed for
    /// tests and fuzzing). parse() returns false on any defect and leaves out untouched.
    static std::string serialize(const std::map<std::string, StoreValue, std::less<>>& values);
    static bool parse(std::string_view bytes, std::map<std::string, StoreValue, std::less<>>& out,
                      std::string* error = nullptr);

  protected:
    /// Writes the serialised bytes durably; true on success.
    virtual bool persist(const std::string& bytes) = 0;
    std::map<std::string, StoreValue, std::less<>> values_;
    bool dirty_ = false;
};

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

/// A store kept only in memory (flush always succeeds).
std::unique_ptr<Store> createMemoryStore();
/// A store in the file at path (created on the first flush), loaded now.
std::unique_ptr<Store> openFileStore(const std::filesystem::path& path, Log& log);
/// The same over the given file calls (which must outlive the store).
std::unique_ptr<Store> openFileStore(const std::filesystem::path& path, Log& log,
                                     StoreFiles& files);
/// The default store file: $XDG_DATA_HOME/frostlark/settings.store (or
/// ~/.local/share/frostlark/settings.store).
std::filesystem::path defaultStorePath();

}  // namespace engine
