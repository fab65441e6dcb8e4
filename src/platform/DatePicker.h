#pragma once
#include <functional>
#include <optional>

namespace platform {

// The device's date picker: opens at a day and hands back the picked calendar date, or nothing
// when the user closes it. The desktop has no picker of its own: the date is chosen in the app's
// own window.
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
  // Whether the picker is up, and closing it unpicked (the back key).
  static bool IsShown();
  static void Close();
};

}  // namespace platform
