// recording_store.h: a settings store kept in memory that records what every flush made
// durable, so a test can tell what a process ending at that moment would have kept.
#pragma once

#include <string>
#include <vector>

#include "engine/store.h"

namespace testsupport {

class RecordingStore : public engine::Store {
  public:
    RecordingStore() = default;
    /// A store that opens on what an earlier process made durable (no flush of its own yet).
    explicit RecordingStore(const engine::StoreValues& durable);

    /// What each flush that wrote something made durable, oldest first (read back from the
    /// bytes it wrote).
    std::vector<engine::StoreValues> flushes;
    int flushCount() const { return static_cast<int>(flushes.size()); }
    /// What the last flush made durable, or what the store opened on before any.
    const engine::StoreValues& durableEntries() const { return durable_; }

  protected:
    bool persist(const std::string& bytes) override;

  private:
    engine::StoreValues durable_;
};

}  // namespace testsupport
