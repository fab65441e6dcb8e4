#pragma once

namespace Vorl {

// The seasonal event contest's configuration record.
struct EventContestConfig {
  // The event's variant number; it picks the event-currency picture.
  int type = 0;
};

}  // namespace Vorl
