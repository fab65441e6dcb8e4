#pragma once
#include <functional>
#include <optional>

namespace engine {

// A chooser of one calendar date, drawn in the app's own window over everything else: a card with
// the day, the month and the year, each with a step down and up, and Cancel and OK. It opens at
// the given date, which is also the latest it offers; the day never runs past its month's end. The
// callback arrives once, on the main thread, from a later frame, with the chosen date or nothing
// when the user cancels. One chooser at a time: opening another cancels the first.
class DateChooser {
 public:
  struct Date {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;
  };
  using Callback = std::function<void(std::optional<Date> chosen)>;

  // False (and the callback with nothing, from the event loop) when there is no window to show it in.
  static bool Open(Date at, Callback callback);
  static bool IsOpen();
  // Closes it as its Cancel does.
  static void Cancel();
};

}  // namespace engine
