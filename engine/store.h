// store.h: the persistent settings store: 32-bit integers and booleans under string keys.
// A key never written reads 0 / false. Values written before a
// flush() survive the process ending at any moment after it.
//
// The file store writes a temporary file (a name of its own, unique to the process), fsyncs
// it, keeps the previous generation as "<file>.prev", renames the temporary over the file
// and fsyncs the directory. A store path that is a symbolic link is followed once at the
// start: the files are written beside the real file and the link stays. One process owns a
// store at a time, by an advisory lock on "<file>.lock" held while the store lives; a second
// one loads the file, says in one line that another copy of the game holds it and runs
// without saving. A file that is truncated, garbage or no file at all never crashes the game
// and is never silently overwritten: the last good generation loads, one log line names the
// file, the bad file is kept aside as "<file>.bad-<n>", and the state recovered is written
// back at once. A file that is there but cannot be read (no permission, an I/O error) is no
// damaged file: it stays where it is, the line says so, and nothing is written this run.
// A lock file that cannot be locked at all (a link to nowhere, someone else's file, an I/O
// error) is treated as held: the one line names it and nothing is written. The owner checks
// before each write that the lock file's name still names the file it locked; when it was
// removed or replaced, the owner locks it again and goes on only if no other copy wrote the
// store meanwhile, and otherwise stops saving and says so.
//
// Whether progress reaches the disk is for the player to see: saveFailure() is why the last
// flush failed (empty once one succeeds again) and savingNotice() the words a platform
// shows, the same on every platform.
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
#include <utility>
#include <variant>

#include "engine/store_files.h"

namespace engine {

class Log;

/// A store file is never near this; a longer one is refused.
inline constexpr size_t kStoreMaxBytes = 16u << 20;

using StoreValue = std::variant<int32_t, bool>;
/// What a store holds: its values by key (looked up by string_view as well as by string).
using StoreValues = std::map<std::string, StoreValue, std::less<>>;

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
    /// False when nothing will be written this run (another copy of the game owns the
    /// file, or it could not be read): flushes fail, and the store said why once.
    virtual bool writable() const { return true; }
    /// Why the last flush failed, in a few words for the player ("no space left on device");
    /// empty while nothing failed and again once a flush succeeds. A store that was not
    /// writable from its start gives no reason here (its log line said it).
    const std::string& saveFailure() const { return saveFailure_; }
    const StoreValues& entries() const { return values_; }

    /// The file format: text serialisation with a checksum, and its parser (exposed for
    /// tests and fuzzing). parse() returns false on any defect and leaves out untouched.
    static std::string serialize(const StoreValues& values);
    static bool parse(std::string_view bytes, StoreValues& out, std::string* error = nullptr);

  protected:
    /// Writes the serialised bytes durably; true on success. On a failure it may name the
    /// reason with failedBecause(); a writable store failing without one gives a plain one.
    virtual bool persist(const std::string& bytes) = 0;
    /// The reason for the player of the failure persist() is about to report.
    void failedBecause(std::string reason) { reason_ = std::move(reason); }
    /// For a store that stands in front of another one (the runner's, in front of the file
    /// store): the other's values, taken over (it keeps none), and its durable write, whose
    /// failure's reason becomes this store's.
    static StoreValues takeValues(Store& from) { return std::exchange(from.values_, {}); }
    bool persistThrough(Store& to, const std::string& bytes) {
        to.reason_.clear();
        if (to.persist(bytes)) return true;
        failedBecause(to.reason_);
        return false;
    }
    StoreValues values_;
    bool dirty_ = false;

  private:
    /// Stores value under key; marks the store dirty only when that changes what it holds.
    void setValue(std::string_view key, StoreValue value);
    std::string saveFailure_;
    std::string reason_;  // set by persist() during a flush
};

/// The words the player is shown while progress is not being saved, empty while it is:
/// "progress is not being saved" for a store that writes nothing this run, followed by
/// ": <reason>" once a flush failed.
std::string savingNotice(const Store& store);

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
