// quiet_log.h: an engine log for tests that keeps its last lines and prints nothing.
#pragma once

#include <cstddef>
#include <string>

#include "engine/log.h"

namespace testsupport {

struct QuietLog {
    explicit QuietLog(size_t keep = 20) {
        log.keepLines(keep);
        log.setSink([](const std::string&) {});
    }
    /// The kept lines, each ending in a line break.
    std::string text() const {
        std::string all;
        for (const std::string& l : log.lines()) all += l + "\n";
        return all;
    }
    engine::Log log;
};

}  // namespace testsupport
