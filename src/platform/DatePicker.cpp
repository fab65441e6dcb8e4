#include "platform/DatePicker.h"

#include "engine/loop/Engine.h"

namespace platform {
namespace {
struct PickerState {
  std::optional<DatePicker::Date> nextPick;
  int shown = 0;
};
PickerState& Picker() {
  static PickerState s;
  return s;
}
}  // namespace

void DatePicker::Show(int year, int month, int day, ClosedCallback onClosed) {
  (void)year;
  (void)month;
  (void)day;
  ++Picker().shown;
  std::optional<Date> picked = Picker().nextPick;
  Picker().nextPick.reset();
  // A picker answers after the tap that opened it has been handled, never inside it.
  if (onClosed) engine::Engine::Later([onClosed = std::move(onClosed), picked] { onClosed(picked); });
}

void DatePicker::SetNextPickForTests(std::optional<Date> date) { Picker().nextPick = date; }
int DatePicker::shownForTests() { return Picker().shown; }
void DatePicker::ResetForTests() { Picker() = PickerState{}; }

}  // namespace platform
