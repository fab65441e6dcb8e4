#pragma once
// The VIP level's badge beside a name, in the large look of the VIP system.
#include "net/records/ProfileConfigRecords.h"
#include "engine/loop/Scene.h"
#include "ui/widgets/player/ViewDataAssets.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Image;
}

namespace Vorl::Room {

class VipSystemBadgePanelExtendedUi : public engine::Component, public virtual UI::DeclaredParts {
 public:
  Vorl::Widgets::VipSystemBadgeData _vipSystemBadgeData;
  VORL_PART_OR_OWN(engine::Image, _image);

  void Initialize(Vorl::BadgeType badgeType, Vorl::Widgets::VipSystemBadgeSize badgeSize);
  // Levels below 2 show no badge.
  void Initialize(int vipSystemLevel, Vorl::Widgets::VipSystemBadgeSize badgeSize);
  void SetActive(bool active);
  Vorl::BadgeType badgeType() const { return _badgeType; }

 protected:
  void OnCreated() override;

 private:
  void Parts();
  Vorl::BadgeType _badgeType = Vorl::BadgeType::vip0;
  bool _partsRead = false;
};

}  // namespace Vorl::Room
