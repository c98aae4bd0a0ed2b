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
enum class NoSaving { No, HeldElsewhere, Unreadable, CannotKeepAside };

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
    bool failFlush(const std::string& what);
    std::filesystem::path folder() const {
        return path_.has_parent_path() ? path_.parent_path() : ".";
    }

    std::filesystem::path path_;  // the real file (a link given as the path is followed)
    std::filesystem::path prev_;
    Log& log_;
    StoreFiles& files_;
    FlushReport report_;
    std::optional<int> lockHandle_;
    NoSaving noSaving_ = NoSaving::No;
    bool reportedFailure_ = false;
};

FileStore::FileStore(const std::filesystem::path& path, Log& log, StoreFiles& files)
    : path_(files.resolveLinks(path)), prev_(withSuffix(path_, ".prev")), log_(log), files_(files) {
    takeOwnership();
    load();
}

void FileStore::takeOwnership() {
    // The folder is made now, so the lock file can be: one process owns the store at a time.
    files_.createFolders(folder());
    int handle = -1;
    const int err = files_.lock(withSuffix(path_, ".lock"), handle);
    if (err == 0) {
        lockHandle_ = handle;
        removeStaleTemporaries();
    } else if (err == EWOULDBLOCK) {
        noSaving_ = NoSaving::HeldElsewhere;
    }
    // Any other failure means a place where nothing can be written (read-only, missing
    // folder): the flushes fail and say so themselves.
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
    Generation present = read(path_);
    bool recovered = false;  // a state is loaded that the store file does not hold
    if (present.good()) {
        values_ = std::move(present.values);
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
    if (persist(serialize(values_))) dirty_ = false;
}

bool FileStore::failFlush(const std::string& what) {
    if (!reportedFailure_) {
        reportedFailure_ = true;
        log_.error("settings store %s: %s; the values stay in memory", path_.c_str(), what.c_str());
    }
    return false;
}

bool FileStore::persist(const std::string& bytes) {
    switch (noSaving_) {
        case NoSaving::No:
            break;
        case NoSaving::HeldElsewhere:
            return failFlush("another copy of the game holds it");
        case NoSaving::Unreadable:
            return failFlush("it could not be read, so it is not written over");
        case NoSaving::CannotKeepAside:
            return failFlush("the damaged file could not be kept aside, so it is not written over");
    }
    const std::filesystem::path dir = folder();
    if (const int err = files_.createFolders(dir))
        return failFlush("cannot create " + dir.string() + ": " + std::strerror(err));

    report_.begin(bytes);
    std::filesystem::path tmp;
    if (const int err = files_.createTemporary(path_, bytes, tmp)) {
        if (!tmp.empty()) files_.unlink(tmp);
        return failFlush("cannot write " +
                         (tmp.empty() ? temporaryPrefix(path_) + "*" : tmp.string()) + ": " +
                         std::strerror(err));
    }

    // Keep the present generation as ".prev". A hard link keeps the file itself in place, so
    // at every moment either the old or the new complete file has the store's name.
    if (files_.exists(path_)) {
        if (const int err = files_.unlink(prev_); err != 0 && err != ENOENT) {
            files_.unlink(tmp);
            return failFlush("cannot replace " + prev_.string() + ": " + std::strerror(err));
        }
        if (files_.link(path_, prev_) != 0) {
            if (const int err = files_.rename(path_, prev_)) {
                files_.unlink(tmp);
                return failFlush("cannot keep " + prev_.string() + ": " + std::strerror(err));
            }
        }
    }
    if (const int err = files_.rename(tmp, path_)) {
        files_.unlink(tmp);
        return failFlush("cannot rename " + tmp.string() + ": " + std::strerror(err));
    }
    // Until the folder is synced the rename may be lost with the power. A folder that cannot
    // be opened or synced at all (no read permission, a file system without folder syncs)
    // is no failure; an I/O error is.
    if (const int err = files_.syncFolder(dir);
        err != 0 && err != EACCES && err != EINVAL && err != ENOTSUP)
        return failFlush("cannot sync " + dir.string() + ": " + std::strerror(err));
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
