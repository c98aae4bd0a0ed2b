// store_generations.cpp: the file store: the present generation of the file, the previous
// one kept beside it as "<file>.prev", and damaged files kept aside as "<file>.bad-<n>";
// loading the last good generation and flushing a new one durably.
// Depends on: store.h, store_files.h (every file call), log.h; POSIX write for the optional
// flush report.
#include <cerrno>   // the errno values the file calls return
#include <cstdlib>  // getenv for the flush report
#include <cstring>  // strerror for log lines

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

class FileStore : public Store {
  public:
    FileStore(std::filesystem::path path, Log& log, StoreFiles& files)
        : path_(std::move(path)), log_(log), files_(files) {
        load();
    }

  protected:
    bool persist(const std::string& bytes) override;

  private:
    void load();
    /// Reads and parses one generation; on a defect fills what.
    bool loadFrom(const std::filesystem::path& p, ReadStatus& status, std::string& what);
    bool failFlush(const std::string& what);

    std::filesystem::path path_;
    Log& log_;
    StoreFiles& files_;
    FlushReport report_;
    bool reportedFailure_ = false;
    /// The present file could not be read nor moved aside: never write over it.
    bool mustNotOverwrite_ = false;
};

bool FileStore::loadFrom(const std::filesystem::path& p, ReadStatus& status, std::string& what) {
    ReadResult r = files_.read(p, kStoreMaxBytes);
    status = r.status;
    switch (r.status) {
        case ReadStatus::Missing:
            return false;
        case ReadStatus::TooLarge:
            what = "larger than 16 MiB";
            return false;
        case ReadStatus::Failed:
            what = std::string("unreadable: ") + std::strerror(r.err);
            return false;
        case ReadStatus::Ok:
            break;
    }
    std::map<std::string, StoreValue, std::less<>> parsed;
    std::string error;
    if (!parse(r.bytes, parsed, &error)) {
        status = ReadStatus::Failed;
        what = "corrupt (" + error + ")";
        return false;
    }
    values_ = std::move(parsed);
    return true;
}

void FileStore::load() {
    const std::filesystem::path prev = withSuffix(path_, ".prev");
    ReadStatus status{};
    std::string what;
    if (loadFrom(path_, status, what)) return;

    std::string line;
    if (status == ReadStatus::Missing) {
        ReadStatus prevStatus{};
        std::string prevWhat;
        if (loadFrom(prev, prevStatus, prevWhat)) {
            dirty_ = true;
            log_.error("settings store %s: missing; loaded the previous generation %s",
                       path_.c_str(), prev.c_str());
        } else if (prevStatus != ReadStatus::Missing) {
            int err = 0;
            const auto aside = keepAside(files_, prev, err);
            log_.error(
                "settings store %s: missing, and the previous generation %s is %s; %s; "
                "starting empty",
                path_.c_str(), prev.c_str(), prevWhat.c_str(),
                aside.empty() ? "left it in place" : ("kept it as " + aside.string()).c_str());
        }
        return;
    }

    // The present file is bad: keep it aside (never overwrite it), then try the previous one.
    int err = 0;
    const auto aside = keepAside(files_, path_, err);
    line = "settings store " + path_.string() + ": " + what + "; ";
    if (aside.empty()) {
        mustNotOverwrite_ = true;
        reportedFailure_ = true;  // this line already says that flushes cannot write
        line += std::string("could not move it aside (") + std::strerror(err) +
                "), so it will not be written over; ";
    } else {
        line += "kept it as " + aside.string() + "; ";
    }
    ReadStatus prevStatus{};
    std::string prevWhat;
    if (loadFrom(prev, prevStatus, prevWhat)) {
        line += "loaded the previous generation " + prev.string();
    } else if (prevStatus == ReadStatus::Missing) {
        line += "no previous generation, starting empty";
    } else {
        int prevErr = 0;
        const auto prevAside = keepAside(files_, prev, prevErr);
        line += "the previous generation " + prev.string() + " is " + prevWhat +
                (prevAside.empty() ? std::string() : " (kept as " + prevAside.string() + ")") +
                ", starting empty";
    }
    dirty_ = true;
    log_.error("%s", line.c_str());
}

bool FileStore::failFlush(const std::string& what) {
    if (!reportedFailure_) {
        reportedFailure_ = true;
        log_.error("settings store %s: %s; the values stay in memory", path_.c_str(), what.c_str());
    }
    return false;
}

bool FileStore::persist(const std::string& bytes) {
    if (mustNotOverwrite_) return failFlush("the present file is unreadable and was kept");
    const std::filesystem::path dir = path_.has_parent_path() ? path_.parent_path() : ".";
    if (const int err = files_.createFolders(dir))
        return failFlush("cannot create " + dir.string() + ": " + std::strerror(err));

    report_.begin(bytes);
    const std::filesystem::path tmp = withSuffix(path_, ".tmp");
    const std::filesystem::path prev = withSuffix(path_, ".prev");
    if (const int err = files_.writeSynced(tmp, bytes)) {
        files_.unlink(tmp);
        return failFlush("cannot write " + tmp.string() + ": " + std::strerror(err));
    }

    // Keep the present generation as ".prev". A hard link keeps the file itself in place, so
    // at every moment either the old or the new complete file has the store's name.
    if (files_.exists(path_)) {
        if (const int err = files_.unlink(prev); err != 0 && err != ENOENT)
            return failFlush("cannot replace " + prev.string() + ": " + std::strerror(err));
        if (files_.link(path_, prev) != 0) {
            if (const int err = files_.rename(path_, prev))
                return failFlush("cannot keep " + prev.string() + ": " + std::strerror(err));
        }
    }
    if (const int err = files_.rename(tmp, path_))
        return failFlush("cannot rename " + tmp.string() + ": " + std::strerror(err));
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
