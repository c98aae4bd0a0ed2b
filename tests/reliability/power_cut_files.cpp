// power_cut_files.cpp: inodes with lasting and current contents, and a folder whose changes
// are journalled in order until it is synced.
#include "tests/reliability/power_cut_files.h"

#include <cerrno>

namespace reliability {

// Simulates a disk in memory by keeping names apart from the inodes they point to, so data and
// folder entries can be lost separately. Folder changes pass through change(), which updates the
// live names, journals the entry and then calls the step hook. writeSynced() makes contents
// lasting, while syncFolder() makes names lasting and empties the journal. imageAfterCut()
// combines the two: the last synced names plus a first part of the journal, each with its inode's
// lasting bytes.
PowerCutFiles::PowerCutFiles(const DiskImage& image) {
    for (const auto& [name, bytes] : image) {
        const int id = nextInode_++;
        inodes_[id] = Inode{bytes, bytes};
        names_[name] = id;
    }
    lasting_ = names_;
}

void PowerCutFiles::apply(Names& names, const Change& c) {
    if (c.kind == Change::Bind)
        names[c.name] = c.inode;
    else
        names.erase(c.name);
}

void PowerCutFiles::change(Change c) {
    apply(names_, c);
    // Journalled before step(), so a hook that takes images already sees this change as pending.
    pending_.push_back(std::move(c));
    step();
}

DiskImage PowerCutFiles::imageAfterCut(size_t kept) const {
    Names names = lasting_;
    // A kept beyond the journal's length means all of it. With "/disk/a" newly written and the
    // folder not synced, kept 0 gives no file and kept 1 gives "/disk/a".
    for (size_t i = 0; i < kept && i < pending_.size(); ++i) apply(names, pending_[i]);
    DiskImage image;
    // Inodes are never erased, so at() still finds those whose names have since been unlinked or
    // rebound.
    for (const auto& [name, id] : names) image[name] = inodes_.at(id).lasting;
    return image;
}

DiskImage PowerCutFiles::visible() const {
    DiskImage image;
    for (const auto& [name, id] : names_) image[name] = inodes_.at(id).current;
    return image;
}

PowerCutFiles::ReadResult PowerCutFiles::read(const std::filesystem::path& file, size_t maxBytes) {
    ReadResult r;
    ++reads;
    // An injected fault comes before the lookup, so even a missing name can fail with it. Once its
    // queue is empty, reads of the name go on normally.
    if (auto fault = readFaults.find(file.string());
        fault != readFaults.end() && !fault->second.empty()) {
        r.status = ReadStatus::Failed;
        r.err = fault->second.front();
        fault->second.pop_front();
        return r;
    }
    auto it = names_.find(file.string());
    if (it == names_.end()) {
        r.status = ReadStatus::Missing;
        r.err = ENOENT;
        return r;
    }
    const std::string& bytes = inodes_.at(it->second).current;
    if (bytes.size() > maxBytes) {
        r.status = ReadStatus::TooLarge;
        return r;
    }
    r.status = ReadStatus::Ok;
    r.bytes = bytes;
    return r;
}

int PowerCutFiles::writeSynced(const std::filesystem::path& file, std::string_view bytes) {
    auto it = names_.find(file.string());
    int id = 0;
    if (it == names_.end()) {
        id = nextInode_++;
        // The inode must exist before change(), whose hook may look it up; a cut at that step can
        // leave the name with empty contents.
        inodes_[id] = Inode{};
        change({Change::Bind, file.string(), id});
    } else {
        id = it->second;
        // Only the current bytes go; a cut before the sync below still yields the old lasting
        // ones.
        inodes_[id].current.clear();  // truncated
        step();
    }
    inodes_[id].current = std::string(bytes);
    step();
    inodes_[id].lasting = inodes_[id].current;
    step();
    return 0;
}

int PowerCutFiles::createTemporary(const std::filesystem::path& file, std::string_view bytes,
                                   std::filesystem::path& name) {
    do {
        // The counter starts at 1 again on a disk rebuilt from an image, so a stale temporary file
        // may already hold the name; the loop then takes the next number.
        name = engine::temporaryPrefix(file) + "1-" + std::to_string(nextTemporary_++);
    } while (names_.count(name.string()));
    return writeSynced(name, bytes);
}

bool PowerCutFiles::exists(const std::filesystem::path& name) {
    return names_.count(name.string()) != 0;
}

int PowerCutFiles::link(const std::filesystem::path& from, const std::filesystem::path& to) {
    auto it = names_.find(from.string());
    if (it == names_.end()) return ENOENT;
    if (names_.count(to.string())) return EEXIST;
    change({Change::Bind, to.string(), it->second});
    return 0;
}

int PowerCutFiles::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    auto it = names_.find(from.string());
    if (it == names_.end()) return ENOENT;
    const int id = it->second;
    // One journal entry on a real disk; two here, bound first, so no cut loses both names.
    change({Change::Bind, to.string(), id});
    // Renaming a to b can thus leave a (kept 0), both names on one inode (kept 1) or b (kept 2).
    change({Change::Unbind, from.string(), 0});
    return 0;
}

int PowerCutFiles::unlink(const std::filesystem::path& name) {
    if (!names_.count(name.string())) return ENOENT;
    change({Change::Unbind, name.string(), 0});
    return 0;
}

int PowerCutFiles::syncFolder(const std::filesystem::path&) {
    // A failed sync keeps the journal, so a later successful one still covers these changes.
    if (folderSyncError) return folderSyncError;
    lasting_ = names_;
    pending_.clear();
    step();
    return 0;
}

int PowerCutFiles::createFolders(const std::filesystem::path&) {
    return 0;
}

int PowerCutFiles::list(const std::filesystem::path& folder, std::vector<std::string>& names) {
    for (const auto& [name, id] : names_) {
        const std::filesystem::path p = name;
        // Matches direct children only, and appends to names without clearing it.
        if (p.parent_path() == folder) names.push_back(p.filename().string());
    }
    return 0;
}

int PowerCutFiles::lock(const std::filesystem::path& lockFile, int& handle) {
    if (lockError) return lockError;
    // Locks are compared by path, so a second lock on a held file fails even within one process.
    for (const auto& [held, file] : locks_)
        if (file == lockFile.string()) return EWOULDBLOCK;
    handle = nextHandle_++;
    locks_[handle] = lockFile.string();
    return 0;
}

void PowerCutFiles::unlock(int handle) {
    locks_.erase(handle);
}

int PowerCutFiles::lockNamed(const std::filesystem::path& lockFile, int handle) {
    const auto it = locks_.find(handle);
    return it != locks_.end() && it->second == lockFile.string() ? 0 : ESTALE;
}

}  // namespace reliability
