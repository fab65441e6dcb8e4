/*
 * Asks the Facebook client for both links with one handler, keeps the latest answer with any
 * content and passes it to the onAppLinkGet subscribers.
 */
#include "app/FacebookDeeplinks.h"

#include "core/utils/log/Logg.h"

namespace Vorl {

void FacebookDeeplinks::Initialize() {
  Clear();
  ++initializeCount;
  Logg::Log("[FacebookDeeplinks] Initialize on mobile");
  std::weak_ptr<FacebookDeeplinks*> self = _self;
  auto answer = [self](const AppLinkResult& result) {
    if (auto alive = self.lock()) (*alive)->FbAppLinkCallback(result);
  };
  platform::FacebookClient::instance().FetchDeferredAppLinkData(answer);
  platform::FacebookClient::instance().GetAppLink(answer);
}

void FacebookDeeplinks::FbAppLinkCallback(const AppLinkResult& result) {
  Logg::Log("[FacebookDeeplinks] FbAppLinkCallback");
  // A fully empty answer neither overwrites a link already held nor reaches subscribers.
  if (result.Ref.empty() && result.TargetUrl.empty() && result.Url.empty()) return;
  appLinkResult = result;
  onAppLinkGet.Invoke(result);
}

}  // namespace Vorl
