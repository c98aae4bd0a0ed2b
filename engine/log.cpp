// log.cpp: the debug log: formats printf-style lines and hands them to the sink.
#include "engine/log.h"

#include <cstdarg>  // va_list for the printf-style members
#include <cstdio>   // vsnprintf, stderr

namespace engine {

namespace {

// Formats in up to two passes: the first writes to a stack buffer and also measures the full
// length. It runs on a copy because vsnprintf uses up its va_list, and a long line needs args
// again.
std::string formatLine(const char* fmt, va_list args) {
    va_list copy;
    va_copy(copy, args);
    char small[256];
    const int n = std::vsnprintf(small, sizeof small, fmt, copy);
    va_end(copy);
    if (n < 0) return fmt;
    // n leaves out the terminating null, so 255 characters still fit here while 256 take the
    // second pass.
    if (static_cast<size_t>(n) < sizeof small) return std::string(small, static_cast<size_t>(n));
    std::string big(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(big.data(), big.size(), fmt, args);
    big.resize(static_cast<size_t>(n));
    return big;
}

}  // namespace

Log::Log() = default;

void Log::debug(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string line = formatLine(fmt, args);
    va_end(args);
    emit(std::move(line));
}

void Log::error(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string line = "error: " + formatLine(fmt, args);
    va_end(args);
    emit(std::move(line));
}

void Log::emit(std::string line) {
    while (!line.empty() && line.back() == '\n') line.pop_back();
    // Held through the sink call so lines from several threads arrive whole and one at a time; a
    // sink must not log to this same Log, as the mutex is not recursive.
    const std::lock_guard<std::mutex> lock(mutex_);
    if (keep_ > 0) {
        lines_.push_back(line);
        // With keep_ at 3, a fourth line drops the oldest.
        if (lines_.size() > keep_) lines_.erase(lines_.begin());
    }
    if (sink_) {
        sink_(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

}  // namespace engine
