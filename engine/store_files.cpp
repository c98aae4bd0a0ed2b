// store_files.cpp: the settings store's file calls on the real file system (POSIX).
// Depends on: store_files.h; open, fstat, read, write, fdatasync, fsync, link, rename, unlink.
#include "engine/store_files.h"

#include <cerrno>  // errno of the POSIX calls
#include <system_error>

#include <fcntl.h>     // open flags
#include <sys/stat.h>  // fstat for the size cap
#include <unistd.h>    // read, write, fsync, link, unlink

namespace engine {

namespace {

using ReadStatus = StoreFiles::ReadStatus;
using ReadResult = StoreFiles::ReadResult;

class SystemStoreFiles : public StoreFiles {
  public:
    ReadResult read(const std::filesystem::path& path, size_t maxBytes) override {
        ReadResult r;
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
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
                ::close(fd);
                return r;
            }
            if (n == 0) break;
            got += static_cast<size_t>(n);
            if (got > maxBytes) {
                ::close(fd);
                r.status = ReadStatus::TooLarge;
                return r;
            }
        }
        ::close(fd);
        r.bytes.resize(got);
        r.status = ReadStatus::Ok;
        return r;
    }

    int writeSynced(const std::filesystem::path& path, std::string_view bytes) override {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) return errno;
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
        ::close(fd);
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
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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
};

}  // namespace

StoreFiles& systemStoreFiles() {
    static SystemStoreFiles files;
    return files;
}

}  // namespace engine
