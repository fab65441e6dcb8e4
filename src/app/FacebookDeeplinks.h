#pragma once
// The Facebook app link that brought the player (the deferred link of an install from an advert,
// or the link that opened the app), asked again at every options load. Later subscribers read
// appLinkResult; the advert remarketing reports its reference. Main thread only.

#include <cstddef>
#include <memory>
#include <optional>

#include "ui/framework/FacebookAppLinkState.h"

namespace Vorl {

class FacebookDeeplinks : public FacebookAppLinkState {
 public:
  FacebookDeeplinks() = default;
  FacebookDeeplinks(const FacebookDeeplinks&) = delete;
  FacebookDeeplinks& operator=(const FacebookDeeplinks&) = delete;

  void Initialize();
  void Clear() { appLinkResult.reset(); }
  void FbAppLinkCallback(const AppLinkResult& result);

  // How often Initialize ran.
  size_t initializeCount = 0;

 private:
  // Answers that arrive after this object is gone are dropped.
  std::shared_ptr<FacebookDeeplinks*> _self = std::make_shared<FacebookDeeplinks*>(this);
};

}  // namespace Vorl
