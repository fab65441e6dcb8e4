/*
 * Passes events to the social SDK: a default event carries no sum and no extra values, a custom
 * one takes both from its data.
 */
#include "analytics/FBStatisticService.h"

#include "core/utils/log/Logg.h"
#include "platform/SocialAppEvents.h"

namespace Vorl {

void FBStatisticService::SendDefaultEvent(const std::string& key) {
  Logg::Log(key + " event is sending");
  platform::SocialAppEvents::LogAppEvent(key, std::nullopt, {});
}

void FBStatisticService::SendCustomEvent(const std::string& key, const std::shared_ptr<AStatisticData>& data) {
  // Null data also fails this cast, so it is refused too.
  auto fb = std::dynamic_pointer_cast<FbStatisticData>(data);
  if (!fb) {
    Logg::LogError(key + " event is not FbStatisticData!");
    return;
  }
  Logg::LogError(key + " event is sending");
  platform::SocialAppEvents::LogAppEvent(key, fb->valueToSum, fb->dictionary);
}

}  // namespace Vorl
