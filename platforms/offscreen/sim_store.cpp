// sim_store.cpp: hands each flush's bytes to the engine's file store until the disk is cut off.
#include "platforms/offscreen/sim_store.h"

namespace offscreen {

SimStore::SimStore(const std::filesystem::path& path, engine::Log& log)
    : disk_(engine::openFileStore(path, log)) {
    // One copy of the values: this store's. The file store below only writes the bytes.
    values_ = takeValues(*disk_);
}

bool SimStore::persist(const std::string& bytes) {
    if (cut_) return true;
    return persistThrough(*disk_, bytes);
}

}  // namespace offscreen
