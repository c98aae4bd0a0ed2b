// log.h: the debug log: printf-style lines to a sink (stderr by default).
// Tests capture lines by setting a sink. Lines may come
// from several threads (pictures decoded side by side); they are handed over one at a time.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class Log {
  public:
    using Sink = std::function<void(const std::string& line)>;
    Log();
    /// One line (no trailing newline needed), printf-style.
    void debug(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    /// An error line (missing asset, bad file); also goes to the sink, prefixed "error: ".
    void error(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    void setSink(Sink s) { sink_ = std::move(s); }
    /// Keeps the last lines in memory as well (for tests), up to max lines.
    void keepLines(size_t max) { keep_ = max; }
    const std::vector<std::string>& lines() const { return lines_; }

  private:
    void emit(std::string line);
    std::mutex mutex_;
    Sink sink_;
    size_t keep_ = 0;
    std::vector<std::string> lines_;
};

}  // namespace engine
