#pragma once
#include <cstdint>

namespace Vorl::Widgets {

// The counter a flight target counts up as prize pieces land (the lobby's value panels answer
// it, ui/lobby/top/ValuePanel.h): it holds back its own updates while the pieces fly.
class IValueCounter {
 public:
  virtual ~IValueCounter() = default;
  virtual int64_t value() const = 0;
  virtual void SetValue(int64_t value) = 0;
  // The value is about to change by hand; updates from its source wait a while.
  virtual void WillManuallyChangeValue() = 0;
};

}  // namespace Vorl::Widgets
