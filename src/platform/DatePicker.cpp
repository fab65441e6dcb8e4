/*
 * Opens the app's own date chooser and translates its answer into this class's Date, keeping no
 * state here.
 */
#include "platform/DatePicker.h"

#include "engine/ui/DateChooser.h"

namespace platform {

void DatePicker::Show(int year, int month, int day, ClosedCallback onClosed) {
  engine::DateChooser::Open({year, month, day}, [onClosed = std::move(onClosed)](std::optional<engine::DateChooser::Date> chosen) {
    if (!onClosed) return;
    // A chooser closed without a date is passed on as nullopt, so the caller hears of it too.
    if (!chosen) {
      onClosed(std::nullopt);
      return;
    }
    onClosed(Date{chosen->year, chosen->month, chosen->day});
  });
}

bool DatePicker::IsShown() { return engine::DateChooser::IsOpen(); }

void DatePicker::Close() { engine::DateChooser::Cancel(); }

}  // namespace platform
