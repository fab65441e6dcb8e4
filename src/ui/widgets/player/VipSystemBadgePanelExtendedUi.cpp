/*
 * Shows a VIP badge when the config allows it, taking the picture from a table set on the
 * component or parsed from the template. Both Initialize overloads end in the BadgeType one, which
 * hides the object, runs the checks and shows it again only if they pass. Parts runs from
 * OnCreated and again from Initialize, since either may come first.
 */
#include "ui/widgets/player/VipSystemBadgePanelExtendedUi.h"

#include "data/config/GameConfig.h"
#include "net/records/VipRecords.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/UiElements.h"

namespace Vorl::Room {

void VipSystemBadgePanelExtendedUi::OnCreated() { Parts(); }

void VipSystemBadgePanelExtendedUi::Parts() {
  // The picture's component may be made after this one's: looked for until found.
  if (!_image) BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (_partsRead) return;
  // Set before the read, so a template without the table is asked just once, while the search for
  // the picture goes on with each call.
  _partsRead = true;
  // A prefab lists its pictures by level (one picture for every size).
  if (_vipSystemBadgeData._badgeInfos.empty())
    if (auto table = engine::TemplateValue(sceneObject(), "badgeSprites"))
      _vipSystemBadgeData = Vorl::Widgets::VipSystemBadgeData::Parse(*table);
}

void VipSystemBadgePanelExtendedUi::Initialize(Vorl::BadgeType badgeType, Vorl::Widgets::VipSystemBadgeSize badgeSize) {
  Parts();  // a badge that starts hidden has not woken yet
  // Hidden first, so each early return below leaves no badge from an earlier call on screen.
  SetActive(false);
  _badgeType = badgeType;
  const Vorl::GameConfig* config = Vorl::GameConfig::hasInstance() ? Vorl::GameConfig::instance() : nullptr;
  if (badgeType == Vorl::BadgeType::vip0 || !config || !config->vipSystemEnabled()) return;
  const auto vip = config->vipSystemConfig();
  // Only a config that is present and not extended hides the badge; a null one lets it show.
  if (vip && !vip->isExtendedUi) return;
  if (_image)
    if (auto sprite = _vipSystemBadgeData.GetSprite(static_cast<int>(badgeType), badgeSize)) _image->SetSprite(*sprite);
  SetActive(true);
}

void VipSystemBadgePanelExtendedUi::Initialize(int vipSystemLevel, Vorl::Widgets::VipSystemBadgeSize badgeSize) {
  // Level 1 becomes vip0 and stays hidden; level 5 is cast to the badge type of value 5, which is
  // cast back to 5 as the table key.
  Initialize(vipSystemLevel < 2 ? Vorl::BadgeType::vip0 : static_cast<Vorl::BadgeType>(vipSystemLevel), badgeSize);
}

void VipSystemBadgePanelExtendedUi::SetActive(bool active) { sceneObject()->SetActive(active); }

}  // namespace Vorl::Room

namespace {
[[maybe_unused]] const bool kVipSystemBadgePanelExtendedUiRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Room::VipSystemBadgePanelExtendedUi>("VipSystemBadgePanelExtendedUi");
  return true;
}();
}  // namespace
