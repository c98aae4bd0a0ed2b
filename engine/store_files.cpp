// store_files.cpp: the settings store's file calls on the real file system (POSIX).
#include "engine/store_files.h"

#include <atomic>  // the temporary files' counter
#include <cerrno>  // errno of the POSIX calls
#include <system_error>

#include <dirent.h>    // opendir for the folder's names
#include <fcntl.h>     // open flags
#include <sys/file.h>  // flock, the owner's lock
#include <sys/stat.h>  // fstat for the size cap, lstat for links
#include <unistd.h>    // read, write, fsync, link, unlink, readlink, getpid

namespace engine {

namespace {

using ReadStatus = StoreFiles::ReadStatus;
using ReadResult = StoreFiles::ReadResult;

constexpr int kMaxLinkHops = 40;  // as the system's own limit on a chain of links

/// open() tried again while a signal interrupts it.
int openRetrying(const char* name, int flags, mode_t mode = 0) {
    for (;;) {
        const int fd = ::open(name, flags, mode);
        if (fd >= 0 || errno != EINTR) return fd;
    }
}

class SystemStoreFiles : public StoreFiles {
  public:
    ReadResult read(const std::filesystem::path& path, size_t maxBytes) override {
        ReadResult r;
        // Non-blocking, so a pipe put in the file's place cannot hang the start.
        const int fd = openRetrying(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) {
            r.err = errno;
            r.status =
                (errno == ENOENT || errno == ENOTDIR) ? ReadStatus::Missing : ReadStatus::Failed;
            return r;
        }
        struct stat st {};
        if (::fstat(fd, &st) != 0) {
            r.err = errno;
            ::close(fd);
            return r;
        }
        if (!S_ISREG(st.st_mode)) {
            ::close(fd);
            r.status = ReadStatus::NotAFile;
            return r;
        }
        if (static_cast<uint64_t>(st.st_size) > maxBytes) {
            ::close(fd);
            r.status = ReadStatus::TooLarge;
            return r;
        }
        r.bytes.resize(static_cast<size_t>(st.st_size));
        size_t got = 0;
        for (;;) {
            if (got == r.bytes.size()) r.bytes.resize(got + 4096);  // the file may have grown
            const ssize_t n = ::read(fd, r.bytes.data() + got, r.bytes.size() - got);
            if (n < 0) {
                if (errno == EINTR) continue;
                r.err = errno;
                r.bytes.clear();
                ::close(fd);
                return r;
            }
            if (n == 0) break;
            got += static_cast<size_t>(n);
            if (got > maxBytes) {
                ::close(fd);
                r.bytes.clear();
                r.status = ReadStatus::TooLarge;
                return r;
            }
        }
        ::close(fd);
        r.bytes.resize(got);
        r.status = ReadStatus::Ok;
        return r;
    }

    int createTemporary(const std::filesystem::path& file, std::string_view bytes,
                        std::filesystem::path& name) override {
        int fd = -1;
        for (;;) {
            name = temporaryPrefix(file) + std::to_string(::getpid()) + "-" +
                   std::to_string(counter_.fetch_add(1) + 1);
            fd = openRetrying(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            if (fd >= 0) break;
            if (errno != EEXIST) {
                const int err = errno;
                name.clear();  // nothing was made
                return err;
            }
            // A name left by an earlier process with this process's number: take the next.
        }
        int err = 0;
        size_t done = 0;
        while (done < bytes.size() && err == 0) {
            const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0) {
                if (errno != EINTR) err = errno;
                continue;
            }
            done += static_cast<size_t>(n);
        }
        if (err == 0 && ::fdatasync(fd) != 0) err = errno;
        // A file system may report a failed write only here. (Interrupted, the descriptor
        // is gone all the same, after a sync that succeeded.)
        if (::close(fd) != 0 && err == 0 && errno != EINTR) err = errno;
        return err;
    }

    bool exists(const std::filesystem::path& name) override {
        struct stat st {};
        return ::lstat(name.c_str(), &st) == 0;
    }
    int link(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return ::link(from.c_str(), to.c_str()) == 0 ? 0 : errno;
    }
    int rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
    }
    int unlink(const std::filesystem::path& name) override {
        return ::unlink(name.c_str()) == 0 ? 0 : errno;
    }
    int syncFolder(const std::filesystem::path& folder) override {
        const int fd = openRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return errno;
        const int err = ::fsync(fd) == 0 ? 0 : errno;
        ::close(fd);
        return err;
    }
    int createFolders(const std::filesystem::path& folder) override {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        return ec.value();
    }

    int list(const std::filesystem::path& folder, std::vector<std::string>& names) override {
        DIR* dir = ::opendir(folder.c_str());
        if (!dir) return errno;
        while (const dirent* entry = ::readdir(dir)) {
            const std::string_view n = entry->d_name;
            if (n != "." && n != "..") names.emplace_back(n);
        }
        ::closedir(dir);
        return 0;
    }

    std::filesystem::path resolveLinks(const std::filesystem::path& name) override {
        std::filesystem::path at = name;
        for (int hop = 0; hop < kMaxLinkHops; ++hop) {
            struct stat st {};
            if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
            std::string target(4096, '\0');
            const ssize_t n = ::readlink(at.c_str(), target.data(), target.size());
            if (n <= 0 || static_cast<size_t>(n) >= target.size()) return name;
            target.resize(static_cast<size_t>(n));
            const std::filesystem::path next = target;
            at = next.is_absolute() ? next : at.parent_path() / next;
        }
        return name;
    }

    int lock(const std::filesystem::path& lockFile, int& handle) override {
        // The file may be removed or replaced between the open and the lock by a process
        // that then locks the new one: the lock counts only once the name still names it.
        constexpr int kTries = 20;
        int err = ESTALE;
        for (int i = 0; i < kTries && err == ESTALE; ++i) {
            err = lockOnce(lockFile, handle);
        }
        return err;
    }
    void unlock(int handle) override { ::close(handle); }  // closing drops the lock
    int lockNamed(const std::filesystem::path& lockFile, int handle) override {
        struct stat held {
        }, named{};
        if (::fstat(handle, &held) != 0) return errno;
        if (::stat(lockFile.c_str(), &named) != 0) return errno;
        return held.st_dev == named.st_dev && held.st_ino == named.st_ino ? 0 : ESTALE;
    }

  private:
    int lockOnce(const std::filesystem::path& lockFile, int& handle) {
        int fd = openRetrying(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        // A folder that cannot be written may still hold the lock file of an earlier run.
        if (fd < 0 && (errno == EACCES || errno == EROFS)) {
            const int writeErr = errno;
            fd = openRetrying(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0) return errno == ENOENT ? writeErr : errno;  // none to open: say why
        }
        if (fd < 0) return errno;
        for (;;) {
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0) break;
            if (errno == EINTR) continue;
            const int err = errno == EAGAIN ? EWOULDBLOCK : errno;
            ::close(fd);
            return err;
        }
        if (const int err = lockNamed(lockFile, fd)) {
            ::close(fd);
            return err == ENOENT ? ESTALE : err;  // removed meanwhile: made again next time
        }
        handle = fd;
        return 0;
    }

    std::atomic<unsigned> counter_{0};
};

}  // namespace

StoreFiles& systemStoreFiles() {
    static SystemStoreFiles files;
    return files;
}

std::string temporaryPrefix(const std::filesystem::path& file) {
    return file.string() + ".tmp-";
}

}  // namespace engine
