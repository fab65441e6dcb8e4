#pragma once
// A VIP level badge as the features that show one see it, whichever screen's component draws it.
// Main thread only.

#include "ui/widgets/player/ViewDataAssets.h"

namespace Vorl {

class IVipLevelSource;

namespace Widgets {

class IVipLevelBadge {
 public:
  virtual ~IVipLevelBadge() = default;
  // Shows the badge of the source's level in that size; hidden while the VIP system is off or
  // there is no source.
  virtual void InitializeBadge(const IVipLevelSource* levelSource, VipSystemBadgeSize badgeSize) = 0;
};

}  // namespace Widgets
}  // namespace Vorl
