#pragma once
#include <functional>
#include <optional>

namespace platform {

// The device's date picker: opens at a day and hands back the picked calendar date, or nothing
// when the user closes it. The desktop has no picker of its own: a test decides what the user
// picks, and without a decision the picker closes unpicked.
class DatePicker {
 public:
  struct Date {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;
  };
  using ClosedCallback = std::function<void(std::optional<Date> picked)>;

  // The callback runs on the main thread, once.
  static void Show(int year, int month, int day, ClosedCallback onClosed);

  static void SetNextPickForTests(std::optional<Date> date);
  static int shownForTests();
  static void ResetForTests();
};

}  // namespace platform
