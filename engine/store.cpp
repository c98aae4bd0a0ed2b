// store.cpp: the settings store: typed reads and writes, the versioned text format with its
// checksum, the in-memory store and the durable file store.
// Depends on: store.h, log.h; POSIX file calls (open, fdatasync, fsync, link, rename) for
// durability, behind StoreFiles.
//
// File format, one record a line, every byte covered by the checksum on the last line:
//   frostlark-settings 1
//   count <n>
//   i <key length> <key> <decimal int32>     (an integer)
//   b <key length> <key> <0|1>               (a boolean)
//   end <16 lower-case hex digits: FNV-1a 64 of every byte before this line>
// Keys are length-prefixed, so any bytes may appear in them.
#include "engine/store.h"

#include <cerrno>    // errno of the POSIX calls
#include <charconv>  // to_chars for the serialised numbers
#include <cstdlib>   // getenv for the default path
#include <cstring>   // strerror for log lines
#include <system_error>

#include <fcntl.h>     // open flags
#include <pwd.h>       // home directory when HOME is unset
#include <sys/stat.h>  // fstat for the size cap
#include <unistd.h>    // read, write, fsync, link, unlink

#include "engine/log.h"

namespace engine {

namespace {

// Keeps typed settings in a map in memory and turns them into one checksummed text and back.
// Setters change the map and mark it dirty; flush() serialises the whole map and hands the text to
// persist(), which a memory store accepts as is and a file store writes through StoreFiles. A file
// store loads in its constructor, falling back on the ".prev" generation when the main file is
// missing or bad, and moves bad files aside. A flush writes a ".tmp" file, keeps the present file
// as ".prev", then renames the new one into place, so the order of these steps is what protects
// the data.
constexpr std::string_view kHeader = "frostlark-settings 1\n";
constexpr size_t kMaxBytes = 16u << 20;  // a settings file is never near this; refuse beyond it
constexpr size_t kMaxKeyBytes = 4096;
constexpr uint64_t kMaxCount = kMaxBytes / 8;  // the smallest record is 8 bytes long

// The xor comes before the multiplication, which is what makes this FNV-1a and not FNV-1. Bytes
// are taken as unsigned, so those above 127 hash the same whether char is signed or not. The
// multiplication wraps modulo 2^64 by design.
uint64_t fnv1a64(std::string_view bytes) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

// Goes from the top four bits down and keeps leading zeros, so the result is 16 digits for every
// value: 0x2a gives "000000000000002a". parse() relies on that fixed width when it takes exactly
// 16 bytes.
void appendHex64(std::string& out, uint64_t v) {
    static const char* digits = "0123456789abcdef";
    for (int shift = 60; shift >= 0; shift -= 4) out.push_back(digits[(v >> shift) & 0xf]);
}

// A strict reader over the bytes: every call either consumes exactly what it expects or fails.
class Reader {
  public:
    explicit Reader(std::string_view s) : s_(s) {}
    size_t offset() const { return pos_; }
    bool atEnd() const { return pos_ == s_.size(); }
    bool literal(std::string_view lit) {
        // pos_ never passes the end of s_, so substr cannot throw here; near the end it returns a
        // shorter piece, which then fails the comparison.
        if (s_.substr(pos_, lit.size()) != lit) return false;
        pos_ += lit.size();
        return true;
    }
    bool byte(char c) {
        if (pos_ >= s_.size() || s_[pos_] != c) return false;
        ++pos_;
        return true;
    }
    /// Decimal without sign or leading zeros, at most maxValue.
    bool unsignedNumber(uint64_t maxValue, uint64_t& out) {
        const size_t start = pos_;
        uint64_t v = 0;
        while (pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9') {
            v = v * 10 + static_cast<uint64_t>(s_[pos_] - '0');
            ++pos_;
            // Checking after each digit keeps v at or below maxValue before the next
            // multiplication by ten, so with the small limits used here v cannot overflow. On
            // failure pos_ stays after the digits read, which is fine because parse() gives up at
            // the first failure.
            if (pos_ - start > 19 || v > maxValue) return false;
        }
        const size_t len = pos_ - start;
        // One spelling per number: "0" passes, while "" and "007" fail.
        if (len == 0 || (len > 1 && s_[start] == '0')) return false;
        out = v;
        return true;
    }
    bool int32(int32_t& out) {
        const bool negative = byte('-');
        uint64_t magnitude = 0;
        // The negative range reaches one further than the positive one: "-2147483648" is accepted
        // and "2147483648" is not.
        if (!unsignedNumber(negative ? 2147483648ull : 2147483647ull, magnitude)) return false;
        if (negative && magnitude == 0) return false;  // "-0" is not canonical
        // Negated in 64 bits, because 2147483648 does not fit an int32_t before the sign is
        // applied.
        out = negative ? static_cast<int32_t>(-static_cast<int64_t>(magnitude))
                       : static_cast<int32_t>(magnitude);
        return true;
    }
    bool bytes(size_t n, std::string_view& out) {
        // Compares with what is left instead of adding n to pos_, so a huge n cannot wrap round
        // and pass.
        if (s_.size() - pos_ < n) return false;
        out = s_.substr(pos_, n);
        pos_ += n;
        return true;
    }

  private:
    std::string_view s_;
    size_t pos_ = 0;
};

// Returns false so that a caller can report and leave in one statement; error may be null when the
// caller does not want the text.
bool fail(std::string* error, std::string what, size_t offset) {
    if (error) *error = what + " at byte " + std::to_string(offset);
    return false;
}

// --- files ---------------------------------------------------------------------------------

using ReadStatus = StoreFiles::ReadStatus;
using ReadResult = StoreFiles::ReadResult;

// The real file calls behind the store. Apart from read() and exists(), the methods return 0 or an
// errno value, which FileStore turns into its log text or compares with codes such as ENOENT and
// EEXIST.
class SystemStoreFiles : public StoreFiles {
  public:
    ReadResult read(const std::filesystem::path& path, size_t maxBytes) override {
        ReadResult r;
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            r.err = errno;
            // ENOTDIR means that a part of the path is not a folder, so the file cannot exist
            // there either; both cases count as a first start and not as damage.
            r.status =
                (errno == ENOENT || errno == ENOTDIR) ? ReadStatus::Missing : ReadStatus::Failed;
            return r;
        }
        struct stat st {};
        if (::fstat(fd, &st) != 0) {
            // errno is saved before close(), which may change it.
            r.err = errno;
            ::close(fd);
            return r;
        }
        // Refused before the buffer is allocated, so an enormous file costs no memory.
        if (static_cast<uint64_t>(st.st_size) > maxBytes) {
            ::close(fd);
            r.status = ReadStatus::TooLarge;
            return r;
        }
        r.bytes.resize(static_cast<size_t>(st.st_size));
        size_t got = 0;
        for (;;) {
            // Also keeps the length passed to read() above zero, since a read of zero bytes would
            // look like the end of the file. A 100-byte file is read in full, the buffer grows to
            // 4196, the next read returns 0, and the buffer is cut back to 100.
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
            // Checked again while reading, because the size from fstat is out of date if the file
            // grows meanwhile.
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
        // O_TRUNC empties a ".tmp" left by an interrupted flush, so no old bytes remain behind
        // shorter new ones.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) return errno;
        int err = 0;
        size_t done = 0;
        // write() may take only part of the bytes, so the loop goes on from done. An interrupted
        // call is retried; another error sets err, which ends the loop.
        while (done < bytes.size() && err == 0) {
            const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0) {
                if (errno != EINTR) err = errno;
                continue;
            }
            done += static_cast<size_t>(n);
        }
        // The bytes must reach the disk before persist() renames the file into place; otherwise a
        // power loss could leave the store's name on an incomplete file.
        if (err == 0 && ::fdatasync(fd) != 0) err = errno;
        ::close(fd);
        return err;
    }

    bool exists(const std::filesystem::path& name) override {
        struct stat st {};
        // lstat looks at the name itself, so a symbolic link that points nowhere still counts as
        // taken.
        return ::lstat(name.c_str(), &st) == 0;
    }
    int link(const std::filesystem::path& from, const std::filesystem::path& to) override {
        // Fails with EEXIST when the target name is taken, in one step with creating it.
        // keepAside() depends on this; rename() would replace the target silently.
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
        // Syncing the folder makes its entries durable, that is, the new names given by link and
        // rename; syncing the file alone covers only its contents.
        const int err = ::fsync(fd) == 0 ? 0 : errno;
        ::close(fd);
        return err;
    }
    int createFolders(const std::filesystem::path& folder) override {
        std::error_code ec;
        // A folder that already exists is no error, so persist() can call this on every flush.
        std::filesystem::create_directories(folder, ec);
        return ec.value();
    }
};

std::filesystem::path withSuffix(const std::filesystem::path& p, const std::string& suffix) {
    std::filesystem::path r = p;
    // Appends to the file name without a separator: "settings.store" becomes "settings.store.prev"
    // in the same folder, which lets the later links and renames stay within one folder.
    r += suffix;
    return r;
}

/// Moves a bad file to "<file>.bad-<n>" with the first n not taken; never replaces one.
/// Returns the new name, or empty (err set) when it could not be moved.
std::filesystem::path keepAside(StoreFiles& files, const std::filesystem::path& file, int& err) {
    for (int n = 1; n < 100000; ++n) {
        const std::filesystem::path aside = withSuffix(file, ".bad-" + std::to_string(n));
        // Linking tests and takes the name in one step, so nothing can claim it in between. With
        // ".bad-1" taken the link fails with EEXIST and ".bad-2" is tried next.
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
        // A failed rename ends the search, and err tells the caller why.
        return {};
    }
    err = EEXIST;
    return {};
}

/// The optional report of flushes (FROSTLARK_STORE_FLUSH_REPORT), appended with plain writes:
/// it is read by a test after the process was killed, not after a power loss.
class FlushReport {
  public:
    // Reporting is off when the variable is unset or empty, or when the file cannot be opened: fd_
    // stays -1 and begin() and done() do nothing.
    FlushReport() {
        const char* file = std::getenv("FROSTLARK_STORE_FLUSH_REPORT");
        if (file && *file) fd_ = ::open(file, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    }
    ~FlushReport() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor twice.
    FlushReport(const FlushReport&) = delete;
    FlushReport& operator=(const FlushReport&) = delete;
    void begin(const std::string& bytes) {
        if (fd_ < 0) return;
        // The byte count tells a reader where the copied store text ends, as that text has lines
        // of its own. A begin record without a "flush-done" after it belongs to a flush that did
        // not finish.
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
            // Gives up quietly, so trouble with the report never makes a flush fail.
            if (n <= 0) return;
            at += static_cast<size_t>(n);
        }
    }
    int fd_ = -1;
};

class MemoryStore : public Store {
  protected:
    // Returning true lets flush() clear the dirty mark; the values live only as long as the
    // object.
    bool persist(const std::string&) override { return true; }
};

// A store kept in a file with one earlier generation beside it. Opening it never fails: bad files
// are logged and the store starts from the previous generation or empty. It holds references to
// the log and the file calls, so both must outlive it.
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
    // Set by the first failed flush and cleared by the next good one, so a lasting fault is logged
    // once and not on each flush.
    bool reportedFailure_ = false;
    /// The present file could not be read nor moved aside: never write over it.
    bool mustNotOverwrite_ = false;
};

// Changes values_ only when the whole file parses, so a failed try leaves them alone and load()
// can go on to the other generation. A missing file leaves what empty; callers tell it apart by
// status.
bool FileStore::loadFrom(const std::filesystem::path& p, ReadStatus& status, std::string& what) {
    ReadResult r = files_.read(p, kMaxBytes);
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
        // The read itself went well, so status is still Ok here; it is changed so that callers
        // treat a corrupt file like an unreadable one.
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
    // With neither generation present, nothing is logged: that is an ordinary first start. Only
    // ".prev" being present can happen when a flush stopped between renaming the old file away and
    // renaming the new one in.
    if (status == ReadStatus::Missing) {
        ReadStatus prevStatus{};
        std::string prevWhat;
        if (loadFrom(prev, prevStatus, prevWhat)) {
            // Marks the values as unsaved so that the next flush() writes the main file again,
            // even if no setting changes.
            dirty_ = true;
            log_.error("settings store %s: missing; loaded the previous generation %s",
                       path_.c_str(), prev.c_str());
        } else if (prevStatus != ReadStatus::Missing) {
            int err = 0;
            const auto aside = keepAside(files_, prev, err);
            // The string built for the "kept it as" case lives until the end of this whole call,
            // so the pointer from c_str() stays valid while the line is written.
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
    // Done before the previous generation is tried, so the main name is free when a later flush
    // writes there.
    const auto aside = keepAside(files_, path_, err);
    line = "settings store " + path_.string() + ": " + what + "; ";
    if (aside.empty()) {
        // From here on persist() refuses at once, so the values are kept in memory only for the
        // life of this store.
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
    // The main file is no longer a good copy, whether the previous generation was loaded or the
    // store starts empty, so the next flush() has to write.
    dirty_ = true;
    // The text is passed as an argument and not as the format, because paths in it may contain
    // percent signs.
    log_.error("%s", line.c_str());
}

// Returns false for persist() to pass on. flush() then leaves the store dirty, so a later flush
// tries again.
bool FileStore::failFlush(const std::string& what) {
    if (!reportedFailure_) {
        reportedFailure_ = true;
        log_.error("settings store %s: %s; the values stay in memory", path_.c_str(), what.c_str());
    }
    return false;
}

// Each step may run only after the one before it succeeded: write and sync ".tmp", free ".prev",
// keep the present file under that name, rename ".tmp" over the main name, sync the folder.
// Stopping between any two of them leaves a complete generation under the main name or under
// ".prev" if there was one before.
bool FileStore::persist(const std::string& bytes) {
    if (mustNotOverwrite_) return failFlush("the present file is unreadable and was kept");
    // A bare file name has no parent path, so the current folder is used for creating and syncing.
    const std::filesystem::path dir = path_.has_parent_path() ? path_.parent_path() : ".";
    if (const int err = files_.createFolders(dir))
        return failFlush("cannot create " + dir.string() + ": " + std::strerror(err));

    report_.begin(bytes);
    const std::filesystem::path tmp = withSuffix(path_, ".tmp");
    const std::filesystem::path prev = withSuffix(path_, ".prev");
    if (const int err = files_.writeSynced(tmp, bytes)) {
        // Removes the partial file, for instance after the disk filled up; neither good generation
        // has been touched yet.
        files_.unlink(tmp);
        return failFlush("cannot write " + tmp.string() + ": " + std::strerror(err));
    }

    // Keep the present generation as ".prev". A hard link keeps the file itself in place, so
    // at every moment either the old or the new complete file has the store's name.
    if (files_.exists(path_)) {
        // The old ".prev" has to go first because link() refuses a name that is taken. ENOENT only
        // means that there was none yet.
        if (const int err = files_.unlink(prev); err != 0 && err != ENOENT)
            return failFlush("cannot replace " + prev.string() + ": " + std::strerror(err));
        if (files_.link(path_, prev) != 0) {
            // Without hard links the file is moved instead. The main name is then empty until the
            // next rename, a gap that load() covers by reading ".prev".
            if (const int err = files_.rename(path_, prev))
                return failFlush("cannot keep " + prev.string() + ": " + std::strerror(err));
        }
    }
    // rename() replaces the main name in one step, so a reader finds the old file or the new one,
    // never a mixture.
    if (const int err = files_.rename(tmp, path_))
        return failFlush("cannot rename " + tmp.string() + ": " + std::strerror(err));
    // Until the folder is synced the rename may be lost with the power. A folder that cannot
    // be opened or synced at all (no read permission, a file system without folder syncs)
    // is no failure; an I/O error is.
    if (const int err = files_.syncFolder(dir);
        err != 0 && err != EACCES && err != EINVAL && err != ENOTSUP)
        return failFlush("cannot sync " + dir.string() + ": " + std::strerror(err));
    // Reported only after the folder sync, so "flush-done" stands for a flush that went through
    // every step.
    report_.done();
    reportedFailure_ = false;
    return true;
}

}  // namespace

// --- typed access ------------------------------------------------------------------------

int32_t Store::getInteger(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return 0;
    // A boolean reads as 1 or 0, so a key stored with the other type still gives a usable value. A
    // missing key also gives 0; contains() tells the two apart.
    if (const bool* b = std::get_if<bool>(&it->second)) return *b ? 1 : 0;
    return std::get<int32_t>(it->second);
}

bool Store::getBool(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return false;
    // Any integer but 0 reads as true, so a stored -3 gives true.
    if (const int32_t* i = std::get_if<int32_t>(&it->second)) return *i != 0;
    return std::get<bool>(it->second);
}

void Store::setInteger(std::string_view key, int32_t value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), value);
    } else if (it->second == StoreValue(value)) {
        return;
    } else {
        it->second = value;
    }
    dirty_ = true;
}

void Store::setBool(std::string_view key, bool value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), value);
    } else if (it->second == StoreValue(value)) {
        return;
    } else {
        it->second = value;
    }
    dirty_ = true;
}

bool Store::contains(std::string_view key) const {
    return values_.find(key) != values_.end();
}

bool Store::flush() {
    if (!dirty_) return true;
    // dirty_ is cleared only after persist() succeeds, so changes that could not be saved are
    // offered again at the next flush.
    if (!persist(serialize(values_))) return false;
    dirty_ = false;
    return true;
}

// --- the format ----------------------------------------------------------------------------

std::string Store::serialize(const std::map<std::string, StoreValue, std::less<>>& values) {
    std::string out;
    size_t estimate = kHeader.size() + 64;
    // Twenty bytes cover the rest of a record for keys of up to four length digits: 2 for the
    // type, 4 for the length, 2 spaces, 11 for "-2147483648" and 1 for the line end.
    for (const auto& [key, value] : values) estimate += key.size() + 20;
    out.reserve(estimate);
    char num[16];
    auto appendNumber = [&](auto v) {
        const auto res = std::to_chars(num, num + sizeof num, v);
        out.append(num, res.ptr);
    };
    out += kHeader;
    out += "count ";
    appendNumber(values.size());
    out += '\n';
    for (const auto& [key, value] : values) {
        const bool* b = std::get_if<bool>(&value);
        out += b ? "b " : "i ";
        // The length counts bytes, not characters. A boolean true under "sound" becomes "b 5 sound
        // 1".
        appendNumber(key.size());
        out += ' ';
        out += key;
        out += ' ';
        if (b) {
            out += *b ? '1' : '0';
        } else {
            appendNumber(std::get<int32_t>(value));
        }
        out += '\n';
    }
    // Taken before "end " is appended, so it covers everything up to and including the last
    // record's line end; parse() hashes the same range.
    const uint64_t sum = fnv1a64(out);
    out += "end ";
    appendHex64(out, sum);
    out += '\n';
    return out;
}

// Reads in the exact order that serialize() writes and stops at the first difference, giving its
// byte offset. The result is gathered in a local map, so out is untouched on failure.
bool Store::parse(std::string_view bytes, std::map<std::string, StoreValue, std::less<>>& out,
                  std::string* error) {
    if (bytes.size() > kMaxBytes) return fail(error, "longer than 16 MiB", 0);
    Reader r(bytes);
    if (!r.literal(kHeader)) return fail(error, "not a settings store (bad first line)", 0);
    uint64_t count = 0;
    if (!r.literal("count ") || !r.unsignedNumber(kMaxCount, count) || !r.byte('\n')) {
        return fail(error, "bad count line", r.offset());
    }
    std::map<std::string, StoreValue, std::less<>> parsed;
    for (uint64_t i = 0; i < count; ++i) {
        // Kept so that errors in the type or key point to the start of the record and not to where
        // reading stopped.
        const size_t recordStart = r.offset();
        bool isBool = false;
        if (r.literal("i ")) {
            isBool = false;
        } else if (r.literal("b ")) {
            isBool = true;
        } else {
            return fail(error, "bad record type", recordStart);
        }
        uint64_t keyLength = 0;
        std::string_view key;
        // The key is cut out by its length, so spaces or line ends inside it do no harm. In "i 5
        // sound -12" the 5 takes "sound", and the space after it must follow at once.
        if (!r.unsignedNumber(kMaxKeyBytes, keyLength) || !r.byte(' ') ||
            !r.bytes(static_cast<size_t>(keyLength), key) || !r.byte(' ')) {
            return fail(error, "bad key", recordStart);
        }
        StoreValue value;
        if (isBool) {
            if (r.byte('1')) {
                value = true;
            } else if (r.byte('0')) {
                value = false;
            } else {
                return fail(error, "bad boolean", r.offset());
            }
        } else {
            int32_t v = 0;
            if (!r.int32(v)) return fail(error, "bad integer", r.offset());
            value = v;
        }
        if (!r.byte('\n')) return fail(error, "record does not end its line", r.offset());
        // The key is only a view into bytes, so it is copied into a string that can outlive them.
        // emplace() does not replace an existing entry, which is how a repeated key is noticed.
        if (!parsed.emplace(std::string(key), value).second) {
            return fail(error, "duplicate key", recordStart);
        }
    }
    const size_t sumStart = r.offset();
    if (!r.literal("end ")) return fail(error, "missing checksum line", sumStart);
    std::string_view hex;
    // The checksum line must be the very end, so extra bytes after it make the file invalid.
    if (!r.bytes(16, hex) || !r.byte('\n') || !r.atEnd()) {
        return fail(error, "bad checksum line", sumStart);
    }
    std::string expected;
    appendHex64(expected, fnv1a64(bytes.substr(0, sumStart)));
    // Compared as text against lower-case digits, so the same sum in upper case is refused.
    if (hex != expected) return fail(error, "checksum mismatch", sumStart);
    out = std::move(parsed);
    return true;
}

// --- factories -----------------------------------------------------------------------------

std::unique_ptr<Store> createMemoryStore() {
    return std::make_unique<MemoryStore>();
}

std::unique_ptr<Store> openFileStore(const std::filesystem::path& path, Log& log) {
    // The constructor loads the file at once, so the returned store already holds its values; log
    // must outlive it.
    return std::make_unique<FileStore>(path, log, systemStoreFiles());
}

// Takes the file calls from the caller, for instance to make chosen steps fail; files must outlive
// the store.
std::unique_ptr<Store> openFileStore(const std::filesystem::path& path, Log& log,
                                     StoreFiles& files) {
    return std::make_unique<FileStore>(path, log, files);
}

StoreFiles& systemStoreFiles() {
    // Created on first use and shared by all stores, which works because it holds no state between
    // calls.
    static SystemStoreFiles files;
    return files;
}

// Only builds the path; the folders are created by the first flush that writes. With HOME as
// "/home/u" and no XDG_DATA_HOME it gives "/home/u/.local/share/frostlark/settings.store".
std::filesystem::path defaultStorePath() {
    std::filesystem::path base;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative value is ignored, since it would make the place depend on the current folder.
    if (xdg && *xdg == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !*home) {
            const passwd* pw = ::getpwuid(::getuid());
            // The user database is asked only when HOME is unset or empty, and "/tmp" serves when
            // it has no entry for this user.
            home = pw ? pw->pw_dir : "/tmp";
        }
        base = std::filesystem::path(home) / ".local" / "share";
    }
    return base / "frostlark" / "settings.store";
}

}  // namespace engine
