#pragma once
// What the features that wait for the start-up popups ask of the popups controller: whether the
// server's start popups are switched on, and the event told once they were shown. The popups
// controller answers it; the composition root hands it over.

#include "core/reactive/Event.h"

namespace Vorl {

class IStartupPopups {
 public:
  // The start popups are configured and switched on (the popups module's start record).
  virtual bool enabled() const = 0;
  Utils::Event<> onStartupPopupsShowed;

 protected:
  ~IStartupPopups() = default;
};

}  // namespace Vorl
