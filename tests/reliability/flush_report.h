// flush_report.h: reading the store's flush report (FROSTLARK_STORE_FLUSH_REPORT): the bytes
// of every flush that completed, and of the one that had begun when the process died.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace reliability {

struct FlushReport {
    std::vector<std::string> done;  // completed flushes, in order
    /// Begun after the last completed one and never finished (the last one was cut off by the
    /// kill; earlier ones failed): each may or may not have reached the disk.
    std::vector<std::string> unfinished;
};

/// Parses a report; a record cut short by the kill counts as never begun.
FlushReport parseFlushReport(std::string_view text);

}  // namespace reliability
