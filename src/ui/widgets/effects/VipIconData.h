#pragma once
#include <string>

namespace Vorl {

// The pictures of the VIP button: the subscription's (plain or redesigned) while the VIP
// subscription runs as a module, else the super VIP one.
struct VipIconData {
  std::string _iconSuperVip = "emoji:👑";
  std::string _iconVipSubscription = "emoji:💎";
  std::string _iconSubscriptionRedesigned = "emoji:💠";
  // Set by the VIP subscription's module state.
  bool isSubscriptionEnabled = false;
  bool isRedesignEnabled = false;

  const std::string& GetIcon() const {
    if (!isSubscriptionEnabled) return _iconSuperVip;
    return isRedesignEnabled ? _iconSubscriptionRedesigned : _iconVipSubscription;
  }
};

}  // namespace Vorl
