// sim_date.cpp: "YYYY-MM-DD" parsing with calendar checks, and today's local date.
#include "platforms/offscreen/sim_date.h"

#include <cctype>
#include <ctime>

namespace offscreen {

namespace {

// Turns fixed-width date text into the engine's date and reads the system clock into the same
// form. Both count months from 0 and years from 1900, so "2024-02-29" becomes day 29, month 1,
// year 124. Parsing checks the text's shape before its digits are read.
bool isLeapYear(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int daysInMonth(int year, int month1to12) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month1to12 == 2 && isLeapYear(year)) return 29;
    return kDays[month1to12 - 1];
}

// The decimal number in text[from, from + n), all digits; -1 otherwise.
int digitsAt(std::string_view text, size_t from, size_t n) {
    int v = 0;
    for (size_t i = from; i < from + n; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return -1;
        v = v * 10 + (text[i] - '0');
    }
    return v;
}

}  // namespace

std::optional<engine::LocalDate> parseLocalDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const int year = digitsAt(text, 0, 4), month = digitsAt(text, 5, 2), day = digitsAt(text, 8, 2);
    // The -1 that digitsAt gives for a non-digit fails these lower limits too. The month must pass
    // before daysInMonth, which uses it as a table index.
    if (year < 1900 || month < 1 || month > 12 || day < 1) return std::nullopt;
    if (day > daysInMonth(year, month)) return std::nullopt;
    return engine::LocalDate{day, month - 1, year - 1900};
}

engine::LocalDate localDateToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return engine::LocalDate{local.tm_mday, local.tm_mon, local.tm_year};
}

}  // namespace offscreen
