// flush_report.cpp: the report's records are "flush-begin <n>\n" + n bytes, then "flush-done\n"
// once the flush has completed.
#include "tests/reliability/flush_report.h"

#include <charconv>

namespace reliability {

FlushReport parseFlushReport(std::string_view text) {
    FlushReport report;
    constexpr std::string_view kBegin = "flush-begin ", kDone = "flush-done\n";
    size_t at = 0;
    while (at < text.size()) {
        if (text.substr(at, kBegin.size()) != kBegin) break;
        const size_t eol = text.find('\n', at);
        if (eol == std::string_view::npos) break;
        size_t n = 0;
        const char* first = text.data() + at + kBegin.size();
        if (std::from_chars(first, text.data() + eol, n).ec != std::errc()) break;
        if (text.size() - (eol + 1) < n) break;  // cut short: the write had not started
        std::string bytes(text.substr(eol + 1, n));
        at = eol + 1 + n;
        if (text.substr(at, kDone.size()) == kDone) {
            report.done.push_back(std::move(bytes));
            report.unfinished.clear();
            at += kDone.size();
        } else {
            report.unfinished.push_back(std::move(bytes));
        }
    }
    return report;
}

}  // namespace reliability
