#pragma once
#include <string>

namespace Vorl {

// The pictures of the VIP button: the subscription's (plain or redesigned) while the VIP
// subscription runs as a module, else the super VIP one.
struct VipIconData {
  std::string _superVipIcon = "emoji:👑";
  std::string _subscriptionIcon = "emoji:💎";
  std::string _subscriptionRedesignIcon = "emoji:💠";
  // Set by the VIP subscription's module state.
  bool isSubscriptionEnabled = false;
  bool isRedesignEnabled = false;

  const std::string& GetIcon() const {
    if (!isSubscriptionEnabled) return _superVipIcon;
    return isRedesignEnabled ? _subscriptionRedesignIcon : _subscriptionIcon;
  }
};

}  // namespace Vorl
