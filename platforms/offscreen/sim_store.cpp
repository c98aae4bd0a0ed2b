// sim_store.cpp: forwards flushes to the engine's file store until the disk is cut off.
#include "platforms/offscreen/sim_store.h"

namespace offscreen {

SimStore::SimStore(const std::filesystem::path& path, engine::Log& log)
    : disk_(engine::openFileStore(path, log)) {
    values_ = disk_->entries();
}

bool SimStore::persist(const std::string& /*bytes*/) {
    if (cut_) return true;
    // The store API never removes a key, so copying every value makes the two equal.
    for (const auto& [key, value] : values_) {
        if (const bool* b = std::get_if<bool>(&value))
            disk_->setBool(key, *b);
        else
            disk_->setInteger(key, std::get<int32_t>(value));
    }
    if (disk_->flush()) return true;
    failedBecause(disk_->saveFailure());
    return false;
}

}  // namespace offscreen
