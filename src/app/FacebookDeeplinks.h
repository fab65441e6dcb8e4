#pragma once
// The Facebook app link that brought the player (the deferred link of an install from an advert,
// or the link that opened the app), asked again at every options load. Later subscribers read
// appLinkResult; the advert remarketing reports its reference. Main thread only.

#include <cstddef>
#include <memory>
#include <optional>

#include "core/reactive/Event.h"
#include "platform/SocialSdk.h"

namespace Vorl {

class FacebookDeeplinks {
 public:
  using AppLinkResult = platform::FacebookClient::AppLinkResult;

  FacebookDeeplinks() = default;
  FacebookDeeplinks(const FacebookDeeplinks&) = delete;
  FacebookDeeplinks& operator=(const FacebookDeeplinks&) = delete;

  void Initialize();
  void Clear() { appLinkResult.reset(); }
  void FbAppLinkCallback(const AppLinkResult& result);

  std::optional<AppLinkResult> appLinkResult;
  Utils::Event<AppLinkResult> onAppLinkGet;

  // How often Initialize ran.
  size_t initializeCount = 0;

 private:
  // Answers that arrive after this object is gone are dropped.
  std::shared_ptr<FacebookDeeplinks*> _self = std::make_shared<FacebookDeeplinks*>(this);
};

}  // namespace Vorl
