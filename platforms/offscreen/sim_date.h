// sim_date.h: calendar dates for the runner: "YYYY-MM-DD" text to the game's LocalDate, and
// today's local date from the system clock.
#pragma once

#include <optional>
#include <string_view>

#include "engine/platform.h"

namespace offscreen {

/// Parses "YYYY-MM-DD" (a real calendar day, years 1900-9999); empty when it is not one.
std::optional<engine::LocalDate> parseLocalDate(std::string_view text);
/// Today's date in the local time zone.
engine::LocalDate localDateToday();

}  // namespace offscreen
