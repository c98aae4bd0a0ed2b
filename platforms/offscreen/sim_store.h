// sim_store.h: the runner's settings store: the engine's file store behind a switch that
// cuts it off from the disk, so ending a game process behaves like killing it: whatever the
// game writes or flushes while it is torn down never reaches the file.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/store.h"

namespace engine {
class Log;
}

namespace offscreen {

class SimStore : public engine::Store {
  public:
    /// Loads the file store at path (logging to log, which must outlive the store).
    SimStore(const std::filesystem::path& path, engine::Log& log);
    /// From now on flushes succeed without writing anything (the process is gone).
    void cutOffDisk() { cut_ = true; }
    bool writable() const override { return disk_->writable(); }

  protected:
    bool persist(const std::string& bytes) override;

  private:
    std::unique_ptr<engine::Store> disk_;
    bool cut_ = false;
};

}  // namespace offscreen
