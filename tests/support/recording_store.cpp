// recording_store.cpp: the flush record of the recording store (see recording_store.h).
#include "tests/support/recording_store.h"

#include <gtest/gtest.h>

namespace testsupport {

RecordingStore::RecordingStore(const engine::StoreValues& durable) : durable_(durable) {
    values_ = durable;
}

bool RecordingStore::persist(const std::string& bytes) {
    engine::StoreValues written;
    std::string error;
    if (!engine::Store::parse(bytes, written, &error)) {
        ADD_FAILURE() << "a flush wrote bytes the store cannot read back: " << error;
    }
    flushes.push_back(written);
    durable_ = std::move(written);
    return true;
}

}  // namespace testsupport
