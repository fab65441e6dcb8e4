#pragma once
#include <cstdint>
#include <ctime>
#include <string>

namespace Merovint::Socnet {

// Whole years from a birth date written as three numbers split by `separator` (which part is the
// year, month and day is given), up to `now` in the device's local time (the current time when 0):
// the calendar year reached when the span is added to 1 January of year 1, minus 1. 0 for a
// missing, incomplete or impossible date.
int32_t AgeFromDate(const std::string& text, char separator, int yearIndex, int monthIndex, int dayIndex,
                    std::time_t now = 0);

}  // namespace Merovint::Socnet
