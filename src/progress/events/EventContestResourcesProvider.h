#pragma once
// The addresses of an event's own pictures on the content server; so far only what the
// competition's result dialog asks.

#include <cstdint>
#include <string>

namespace Vorl {

class EventContestResourcesProvider {
 public:
  // "event_contest/{id}/interface/{resolution}/EventContestRewardIcon.png" on the content host;
  // empty while no content host is set.
  static std::string GetEventContestRemoteImageUrlCompetitionRewards(int32_t eventId);
};

}  // namespace Vorl
