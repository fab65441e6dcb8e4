#pragma once
// What a feature that advertises from its ad points needs of the advertising facade: whether a
// point is active for the signed-in player, whether a rewarded video is loaded, the showing, and
// the facade's news. The facade answers it; a video's reward is what the server's check grants,
// never the caller's.

#include <cstdint>
#include <memory>
#include <string>

#include "core/reactive/Event.h"
#include "net/records/ProductType.h"

namespace Vorl {

class IAdverts {
 public:
  virtual ~IAdverts() = default;

  virtual bool IsAdPointActive(const std::string& point) const = 0;
  virtual bool IsRewardedLoaded() const = 0;
  // Shows a rewarded video for an active point when one is loaded.
  virtual void ShowRewarded(const std::string& point) = 0;
  // Shows the interstitial of an active point when its probability allows.
  virtual void ShowInterstitial(const std::string& point) = 0;
  // Expires when the facade goes: a listener that outlives it checks this before it removes its
  // registration from the events below.
  virtual std::weak_ptr<char> advertsLifetime() const = 0;

  // Raised once a rewarded video has loaded.
  Utils::Event<> onRewardedLoaded;
  // Every completed reward check's grant, also a zero one.
  Utils::Event<ProductType, uint64_t> onRewardReceived;

 protected:
  IAdverts() = default;
  IAdverts(const IAdverts&) = delete;
  IAdverts& operator=(const IAdverts&) = delete;
};

}  // namespace Vorl
