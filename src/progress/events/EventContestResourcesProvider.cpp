#include "progress/events/EventContestResourcesProvider.h"

#include "core/utils/common/Resolution.h"
#include "net/records/GoodsRecords.h"

namespace Vorl {

std::string EventContestResourcesProvider::GetEventContestRemoteImageUrlCompetitionRewards(int32_t eventId) {
  std::string host = EffectsList::contentHost();
  while (!host.empty() && host.back() == '/') host.pop_back();
  if (host.empty()) return {};
  return host + "/event_contest/" + std::to_string(eventId) + "/interface/" + Utils::Resolution::currentName() +
         "/EventContestRewardIcon.png";
}

}  // namespace Vorl
