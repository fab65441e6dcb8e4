#include "auth/providers/SocialAge.h"

#include <chrono>
#include <charconv>
#include <vector>

namespace Merovint::Socnet {

namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return parts;
}

bool Number(const std::string& text, int& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

}  // namespace

int32_t AgeFromDate(const std::string& text, char separator, int yearIndex, int monthIndex, int dayIndex, std::time_t now) {
  using namespace std::chrono;
  if (text.empty()) return 0;
  const auto parts = Split(text, separator);
  if (parts.size() < 3) return 0;
  int year = 0, month = 0, day = 0;
  if (!Number(parts[yearIndex], year) || !Number(parts[monthIndex], month) || !Number(parts[dayIndex], day)) return 0;
  const year_month_day birth{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                             std::chrono::day(static_cast<unsigned>(day))};
  if (!birth.ok() || year < 1) return 0;

  if (now == 0) now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const year_month_day today{std::chrono::year(local.tm_year + 1900), std::chrono::month(local.tm_mon + 1),
                             std::chrono::day(local.tm_mday)};
  const auto nowLocal = sys_days(today) + hours(local.tm_hour) + minutes(local.tm_min) + seconds(local.tm_sec);
  const auto span = nowLocal - sys_seconds(sys_days(birth));
  if (span < seconds(0)) return 0;
  const auto reached = sys_days(year_month_day{std::chrono::year(1), January, std::chrono::day(1)}) + span;
  const year_month_day reachedDate{floor<days>(reached)};
  return static_cast<int32_t>(static_cast<int>(reachedDate.year()) - 1);
}

}  // namespace Merovint::Socnet
