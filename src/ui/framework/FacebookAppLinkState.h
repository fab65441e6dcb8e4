#pragma once
// The Facebook app link that brought the player as the features read it: the link held since it
// arrived and the event of each new one. The app's deep links keep it (app/FacebookDeeplinks.h).

#include <optional>

#include "core/reactive/Event.h"
#include "platform/SocialSdk.h"

namespace Vorl {

struct FacebookAppLinkState {
  using AppLinkResult = platform::FacebookClient::AppLinkResult;

  std::optional<AppLinkResult> appLinkResult;
  Utils::Event<AppLinkResult> onAppLinkGet;

 protected:
  FacebookAppLinkState() = default;
  ~FacebookAppLinkState() = default;
};

}  // namespace Vorl
