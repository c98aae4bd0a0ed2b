// store_generations.cpp: the file store: the present generation of the file, the previous
// one kept beside it as "<file>.prev", and damaged files kept aside as "<file>.bad-<n>";
// loading the last good generation and flushing a new one durably.
#include <cerrno>   // the errno values the file calls return
#include <cstdlib>  // getenv for the flush report
#include <cstring>  // strerror for log lines
#include <optional>
#include <vector>

#include <fcntl.h>   // open flags of the flush report
#include <unistd.h>  // write, close of the flush report

#include "engine/log.h"
#include "engine/store.h"
#include "engine/store_files.h"

namespace engine {

namespace {

using ReadStatus = StoreFiles::ReadStatus;
using ReadResult = StoreFiles::ReadResult;

std::filesystem::path withSuffix(const std::filesystem::path& p, const std::string& suffix) {
    std::filesystem::path r = p;
    r += suffix;
    return r;
}

/// Moves a bad file to "<file>.bad-<n>" with the first n not taken; never replaces one.
/// Returns the new name, or empty (err set) when it could not be moved.
std::filesystem::path keepAside(StoreFiles& files, const std::filesystem::path& file, int& err) {
    for (int n = 1; n < 100000; ++n) {
        const std::filesystem::path aside = withSuffix(file, ".bad-" + std::to_string(n));
        const int linkErr = files.link(file, aside);
        if (linkErr == 0) {
            files.unlink(file);
            return aside;
        }
        if (linkErr == EEXIST) continue;
        // No hard links here: rename, after checking that the name is free.
        if (files.exists(aside)) continue;
        err = files.rename(file, aside);
        if (err == 0) return aside;
        return {};
    }
    err = EEXIST;
    return {};
}

/// The optional report of flushes (FROSTLARK_STORE_FLUSH_REPORT), appended with plain writes:
/// it is read by a test after the process was killed, not after a power loss.
class FlushReport {
  public:
    FlushReport() {
        const char* file = std::getenv("FROSTLARK_STORE_FLUSH_REPORT");
        if (file && *file) fd_ = ::open(file, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    }
    ~FlushReport() {
        if (fd_ >= 0) ::close(fd_);
    }
    FlushReport(const FlushReport&) = delete;
    FlushReport& operator=(const FlushReport&) = delete;
    void begin(const std::string& bytes) {
        if (fd_ < 0) return;
        std::string record = "flush-begin " + std::to_string(bytes.size()) + "\n";
        record += bytes;
        put(record);
    }
    void done() {
        if (fd_ >= 0) put("flush-done\n");
    }

  private:
    void put(const std::string& record) {
        size_t at = 0;
        while (at < record.size()) {
            const ssize_t n = ::write(fd_, record.data() + at, record.size() - at);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return;
            at += static_cast<size_t>(n);
        }
    }
    int fd_ = -1;
};

/// Why this run does not write the store (nothing when it does).
enum class NoSaving { No, HeldElsewhere, CannotLock, Unreadable, CannotKeepAside, LockTaken };

/// An errno value's words for the player: "No space left on device" as "no space left on
/// device".
std::string reasonFor(int err) {
    std::string words = std::strerror(err);
    if (!words.empty() && words[0] >= 'A' && words[0] <= 'Z' &&
        (words.size() < 2 || words[1] < 'A' || words[1] > 'Z'))
        words[0] = static_cast<char>(words[0] - 'A' + 'a');
    return words;
}

class FileStore : public Store {
  public:
    FileStore(const std::filesystem::path& path, Log& log, StoreFiles& files);
    ~FileStore() override {
        if (lockHandle_) files_.unlock(*lockHandle_);
    }
    FileStore(const FileStore&) = delete;
    FileStore& operator=(const FileStore&) = delete;
    bool writable() const override { return noSaving_ == NoSaving::No; }

  protected:
    bool persist(const std::string& bytes) override;

  private:
    struct Generation {
        ReadStatus status = ReadStatus::Missing;
        std::string what;  // the defect, for the log line
        StoreValues values;
        std::string bytes;  // the file's bytes as read (status Ok)
        /// A defect of the file itself (not a failure to read it): it may be kept aside.
        bool damaged() const {
            return status == ReadStatus::TooLarge || status == ReadStatus::NotAFile ||
                   (status == ReadStatus::Ok && !what.empty());
        }
        bool good() const { return status == ReadStatus::Ok && what.empty(); }
    };
    void takeOwnership();
    void removeStaleTemporaries();
    void load();
    /// Reads and parses one generation (reads interrupted by a signal are tried again).
    Generation read(const std::filesystem::path& p);
    /// Keeps a damaged file aside; the words for the log line saying what became of it.
    std::string keepDamaged(const std::filesystem::path& p);
    /// Writes the state just recovered back at once, so that the next start is clean.
    void writeBack();
    /// True while the lock file's name still names the file locked, or once it is locked
    /// again and no other copy wrote the store meanwhile; otherwise saving stops and the log
    /// says why.
    bool stillOwner();
    /// Logs what (once, until a flush succeeds) and fails the flush; reason: the words for
    /// the player, if any.
    bool failFlush(const std::string& what, const std::string& reason = {});
    std::filesystem::path folder() const {
        return path_.has_parent_path() ? path_.parent_path() : ".";
    }

    std::filesystem::path path_;  // the real file (a link given as the path is followed)
    std::filesystem::path prev_;
    std::filesystem::path lockFile_;
    Log& log_;
    StoreFiles& files_;
    FlushReport report_;
    std::optional<int> lockHandle_;
    int lockError_ = 0;  // why the lock could not be had (NoSaving::CannotLock)
    NoSaving noSaving_ = NoSaving::No;
    /// The store file's bytes as this copy last read or wrote them (none: no file).
    std::optional<std::string> lastSeen_;
    bool reportedFailure_ = false;
    bool saidNoFolderSync_ = false;
};

FileStore::FileStore(const std::filesystem::path& path, Log& log, StoreFiles& files)
    : path_(files.resolveLinks(path)),
      prev_(withSuffix(path_, ".prev")),
      lockFile_(withSuffix(path_, ".lock")),
      log_(log),
      files_(files) {
    takeOwnership();
    load();
}

void FileStore::takeOwnership() {
    // The folder is made now, so the lock file can be: one process owns the store at a time.
    files_.createFolders(folder());
    int handle = -1;
    const int err = files_.lock(lockFile_, handle);
    if (err == 0) {
        lockHandle_ = handle;
        removeStaleTemporaries();
    } else if (err == EWOULDBLOCK) {
        noSaving_ = NoSaving::HeldElsewhere;
    } else {
        // Without the lock another copy could be writing too, and it could not tell either:
        // this copy writes nothing. (A place where nothing can be written at all ends here as
        // well.) The lock file is not replaced: two copies starting at once could each
        // replace the other's and both write.
        noSaving_ = NoSaving::CannotLock;
        lockError_ = err;
    }
}

void FileStore::removeStaleTemporaries() {
    // Temporary files of writers that died in the middle of a flush (a kill, a power cut);
    // only the owner writes, so none of them is being written now.
    std::vector<std::string> names;
    if (files_.list(folder(), names) != 0) return;
    const std::string prefix = temporaryPrefix(path_.filename());
    for (const std::string& name : names) {
        if (name.rfind(prefix, 0) == 0 || name == path_.filename().string() + ".tmp")
            files_.unlink(folder() / name);
    }
}

FileStore::Generation FileStore::read(const std::filesystem::path& p) {
    constexpr int kTriesWhenInterrupted = 100;
    ReadResult r;
    for (int i = 0; i < kTriesWhenInterrupted; ++i) {
        r = files_.read(p, kStoreMaxBytes);
        if (r.status != ReadStatus::Failed || r.err != EINTR) break;
    }
    Generation g;
    g.status = r.status;
    switch (r.status) {
        case ReadStatus::Missing:
            break;
        case ReadStatus::TooLarge:
            g.what = "larger than 16 MiB";
            break;
        case ReadStatus::NotAFile:
            g.what = "not a file";
            break;
        case ReadStatus::Failed:
            g.what = std::string("unreadable (") + std::strerror(r.err) + ")";
            break;
        case ReadStatus::Ok: {
            std::string error;
            if (!parse(r.bytes, g.values, &error)) g.what = "corrupt (" + error + ")";
            g.bytes = std::move(r.bytes);
            break;
        }
    }
    return g;
}

std::string FileStore::keepDamaged(const std::filesystem::path& p) {
    if (noSaving_ == NoSaving::HeldElsewhere) return "left it to the other copy";
    int err = 0;
    const auto aside = keepAside(files_, p, err);
    if (!aside.empty()) return "kept it as " + aside.string();
    if (p == path_) noSaving_ = NoSaving::CannotKeepAside;
    return std::string("could not move it aside (") + std::strerror(err) + "), left it in place";
}

void FileStore::load() {
    std::vector<std::string> said;  // the parts of the one log line, if any
    if (noSaving_ == NoSaving::HeldElsewhere) said.push_back("another copy of the game holds it");
    if (noSaving_ == NoSaving::CannotLock)
        said.push_back("cannot lock " + lockFile_.string() + " (" + std::strerror(lockError_) +
                       "), so another copy of the game could write it too");
    Generation present = read(path_);
    bool recovered = false;  // a state is loaded that the store file does not hold
    if (present.good()) {
        values_ = std::move(present.values);
        lastSeen_ = std::move(present.bytes);
    } else {
        if (present.damaged()) {
            said.push_back(present.what + ", " + keepDamaged(path_));
        } else if (present.status != ReadStatus::Missing) {
            // Unreadable for now (no permission, an I/O error, no file handles left): the
            // file may well be good, so it stays and nothing is written over it.
            said.push_back(present.what + ", left it in place");
            if (noSaving_ == NoSaving::No) noSaving_ = NoSaving::Unreadable;
        }
        Generation previous = read(prev_);
        const bool firstStart =
            present.status == ReadStatus::Missing && previous.status == ReadStatus::Missing;
        if (present.status == ReadStatus::Missing && !firstStart) said.push_back("missing");
        if (previous.good()) {
            values_ = std::move(previous.values);
            said.push_back("loaded the previous generation " + prev_.string());
            recovered = true;
        } else if (previous.status == ReadStatus::Missing) {
            if (!firstStart) said.push_back("no previous generation, starting empty");
        } else if (previous.damaged()) {
            said.push_back("the previous generation " + prev_.string() + " is " + previous.what +
                           ", " + keepDamaged(prev_) + ", starting empty");
        } else {
            said.push_back("the previous generation " + prev_.string() + " is " + previous.what +
                           ", left it in place, starting empty");
            // A flush would replace it by a state that did not come from it.
            if (noSaving_ == NoSaving::No) noSaving_ = NoSaving::Unreadable;
        }
        if (!firstStart) dirty_ = true;
    }
    if (noSaving_ != NoSaving::No) {
        said.push_back("running without saving");
        reportedFailure_ = true;  // the line already says that flushes will not write
    }
    if (!said.empty()) {
        std::string line = "settings store " + path_.string() + ": " + said.front();
        for (size_t i = 1; i < said.size(); ++i) line += "; " + said[i];
        log_.error("%s", line.c_str());
    }
    if (recovered && noSaving_ == NoSaving::No) writeBack();
}

void FileStore::writeBack() {
    flush();  // the load left the store dirty
}

bool FileStore::failFlush(const std::string& what, const std::string& reason) {
    if (!reportedFailure_) {
        reportedFailure_ = true;
        log_.error("settings store %s: %s; the values stay in memory", path_.c_str(), what.c_str());
    }
    if (!reason.empty()) failedBecause(reason);
    return false;
}

bool FileStore::stillOwner() {
    if (!lockHandle_) return false;  // never so while saving: saving needs the lock
    const int named = files_.lockNamed(lockFile_, *lockHandle_);
    if (named == 0) return true;
    // The lock file was removed or replaced: another copy may have locked the new one and
    // written the store. The lock held now keeps nobody out.
    files_.unlock(*lockHandle_);
    lockHandle_.reset();
    std::string why;
    int handle = -1;
    const int err = files_.lock(lockFile_, handle);
    if (err == 0) {
        ReadResult now;
        for (int i = 0; i < 100; ++i) {
            now = files_.read(path_, kStoreMaxBytes);
            if (now.status != ReadStatus::Failed || now.err != EINTR) break;
        }
        const bool unchanged =
            (now.status == ReadStatus::Missing && !lastSeen_) ||
            (now.status == ReadStatus::Ok && lastSeen_ && now.bytes == *lastSeen_);
        if (unchanged) {
            lockHandle_ = handle;
            log_.error(
                "settings store %s: its lock file %s was removed or replaced; locked it "
                "again",
                path_.c_str(), lockFile_.c_str());
            return true;
        }
        files_.unlock(handle);
        why = now.status == ReadStatus::Ok || now.status == ReadStatus::Missing
                  ? "and another copy of the game wrote the store meanwhile"
                  : "and the store cannot be read to tell whether another copy wrote it";
    } else if (err == EWOULDBLOCK) {
        why = "and another copy of the game holds the new one";
    } else {
        why = std::string("and it cannot be locked again (") + std::strerror(err) + ")";
    }
    noSaving_ = NoSaving::LockTaken;
    reportedFailure_ = true;
    log_.error(
        "settings store %s: its lock file %s was removed or replaced %s; running "
        "without saving, the values stay in memory",
        path_.c_str(), lockFile_.c_str(), why.c_str());
    return false;
}

bool FileStore::persist(const std::string& bytes) {
    switch (noSaving_) {
        case NoSaving::No:
            break;
        case NoSaving::HeldElsewhere:
            return failFlush("another copy of the game holds it");
        case NoSaving::CannotLock:
            return failFlush("its lock file cannot be locked, so it is not written");
        case NoSaving::Unreadable:
            return failFlush("it could not be read, so it is not written over");
        case NoSaving::CannotKeepAside:
            return failFlush("the damaged file could not be kept aside, so it is not written over");
        case NoSaving::LockTaken:
            return failFlush("another copy of the game took it over",
                             "another copy of the game took over the store file");
    }
    if (!stillOwner())
        return failFlush("another copy of the game took it over",
                         "another copy of the game took over the store file");
    const std::filesystem::path dir = folder();
    if (const int err = files_.createFolders(dir))
        return failFlush("cannot create " + dir.string() + ": " + std::strerror(err),
                         reasonFor(err));

    report_.begin(bytes);
    std::filesystem::path tmp;
    if (const int err = files_.createTemporary(path_, bytes, tmp)) {
        if (!tmp.empty()) files_.unlink(tmp);
        return failFlush("cannot write " +
                             (tmp.empty() ? temporaryPrefix(path_) + "*" : tmp.string()) + ": " +
                             std::strerror(err),
                         reasonFor(err));
    }

    // Keep the present generation as ".prev". A hard link keeps the file itself in place, so
    // at every moment either the old or the new complete file has the store's name.
    if (files_.exists(path_)) {
        if (const int err = files_.unlink(prev_); err != 0 && err != ENOENT) {
            files_.unlink(tmp);
            return failFlush("cannot replace " + prev_.string() + ": " + std::strerror(err),
                             reasonFor(err));
        }
        if (files_.link(path_, prev_) != 0) {
            if (const int err = files_.rename(path_, prev_)) {
                files_.unlink(tmp);
                return failFlush("cannot keep " + prev_.string() + ": " + std::strerror(err),
                                 reasonFor(err));
            }
        }
    }
    if (const int err = files_.rename(tmp, path_)) {
        files_.unlink(tmp);
        return failFlush("cannot rename " + tmp.string() + ": " + std::strerror(err),
                         reasonFor(err));
    }
    lastSeen_ = bytes;
    // Until the folder is synced the rename may be lost with the power. A file system that
    // cannot sync a folder at all is no failure, but said once; a folder that cannot be
    // opened to sync it (no read permission) or an I/O error is a failure.
    if (const int err = files_.syncFolder(dir)) {
        if (err != EINVAL && err != ENOTSUP)
            return failFlush("cannot sync " + dir.string() + ": " + std::strerror(err),
                             reasonFor(err));
        if (!saidNoFolderSync_) {
            saidNoFolderSync_ = true;
            log_.error(
                "settings store %s: the folder %s cannot be synced here (%s), so a power "
                "cut may still lose a save",
                path_.c_str(), dir.c_str(), std::strerror(err));
        }
    }
    report_.done();
    reportedFailure_ = false;
    return true;
}

}  // namespace

std::unique_ptr<Store> openFileStore(const std::filesystem::path& path, Log& log) {
    return std::make_unique<FileStore>(path, log, systemStoreFiles());
}

std::unique_ptr<Store> openFileStore(const std::filesystem::path& path, Log& log,
                                     StoreFiles& files) {
    return std::make_unique<FileStore>(path, log, files);
}

}  // namespace engine
