/*
 * Fills the preview parts of each popup and only then hands the good, its place on screen and the
 * press callback to the base popup's Show. The parts come from the template by BindPreview, which
 * every public setter calls itself, so the setters also work when called without Show. Each part
 * is optional: a template that lacks one still opens the popup, only without that piece of the
 * preview.
 */
#include "progress/inventory/InventoryItemPreviewPopups.h"

#include <memory>

#include "engine/ui/Prefab.h"
#include "engine/ui/UiEffects.h"
#include "engine/ui/UiElements.h"
#include "core/utils/ui/GradientUtils.h"
#include "net/records/Profile.h"
#include "progress/inventory/PlayerAvatarWithBadge.h"
#include "ui/widgets/player/PlayerNames.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(Vorl::PlayerAvatarWithBadge);
VORL_PART_BINDING(Vorl::Widgets::NameWithColor);
VORL_PART_BINDING(engine::UiGradient);

namespace Vorl {

namespace {

// The lambda runs while this constant is initialised, which registers the classes under their
// names as a side effect. InventoryItemOwnCardPopup is left out because it only serves as a base.
[[maybe_unused]] const bool kInventoryPreviewPopupsRegistered = [] {
  engine::ComponentRegistry::Register<InventoryItemBadgePopup>("InventoryItemBadgePopup");
  engine::ComponentRegistry::Register<InventoryItemNameColorPopup>("InventoryItemNameColorPopup");
  engine::ComponentRegistry::Register<InventoryItemMessageColorPopup>("InventoryItemMessageColorPopup");
  engine::ComponentRegistry::Register<InventoryItemMessageFramePopup>("InventoryItemMessageFramePopup");
  return true;
}();

// Walks the enum's name table and compares text exactly, so case matters. The null pointer carries
// nothing but its type, which selects the table of BadgeType.
BadgeType PreviewBadgeNamed(const std::string& id) {
  for (const auto& [value, name] : VorlEnumNames(static_cast<BadgeType*>(nullptr)))
    if (id == name) return value;
  return BadgeType::vip0;
}

}  // namespace

// ---- Badge

void InventoryItemBadgePopup::BindPreview() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void InventoryItemBadgePopup::SetProfileData(const Profile* profile, BadgeType badge) {
  BindPreview();
  // The badge is set even without a profile; only the photo is null then.
  if (_playerAvatarWithBadge) _playerAvatarWithBadge->Initialize(profile ? profile->photo : nullptr, badge);
}

void InventoryItemBadgePopup::Show(engine::Rect point, const ExpiredGoodReadOnly& good, std::function<void()> onEquipPressed) {
  SetProfileData(OwnProfile(), PreviewBadgeNamed(good.id()));
  InventoryItemPopup::Show(point, good, std::move(onEquipPressed));
}

// ---- Own card

void InventoryItemOwnCardPopup::BindPreview() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void InventoryItemOwnCardPopup::SetProfileData(const Profile* profile) {
  BindPreview();
  if (_playerAvatar) _playerAvatar->Initialize(profile ? profile->photo : nullptr, profile ? profile->badgeType : BadgeType::vip0);
}

void InventoryItemOwnCardPopup::SetName(const std::string& name, const ColorGradient* gradient) {
  BindPreview();
  if (!_nameWithColor) return;
  // The name is the player's own text: shown as typed.
  _nameWithColor->Reset();
  _nameWithColor->SetName(name);
  // The label gets its own copy of the gradient, so the caller's pointer is not needed after this
  // call.
  if (gradient) _nameWithColor->SetColoredName(std::make_shared<ColorGradient>(*gradient));
}

void InventoryItemOwnCardPopup::ShowOwnCard(const ColorGradient* nameGradient) {
  const Profile* own = OwnProfile();
  SetProfileData(own);
  SetName(own ? own->firstName : std::string(), nameGradient);
}

void InventoryItemNameColorPopup::Show(engine::Rect point, const ExpiredGoodReadOnly& good, const ColorGradient* gradient,
                                       std::function<void()> onEquipPressed) {
  ShowOwnCard(gradient);
  InventoryItemPopup::Show(point, good, std::move(onEquipPressed));
}

void InventoryItemMessageColorPopup::Show(engine::Rect point, const ExpiredGoodReadOnly& good, const ColorGradient* gradient,
                                          std::function<void()> onEquipPressed) {
  // The name stays in its own colours here, since the good on show tints the message and not the
  // name.
  ShowOwnCard(nullptr);
  // A colour without a gradient leaves the sample plain.
  if (_messageGradient) {
    // The same popup serves one good after another, so the branch without a gradient has to clear
    // the colours an earlier good left behind.
    if (gradient) Util::GradientUtils::SetupGradient(_messageGradient, gradient);
    else _messageGradient->SetEffectGradient({});
  }
  InventoryItemPopup::Show(point, good, std::move(onEquipPressed));
}

void InventoryItemMessageFramePopup::Show(engine::Rect point, const ExpiredGoodReadOnly& good, const std::string& frameSprite,
                                          std::function<void()> onEquipPressed) {
  ShowOwnCard(nullptr);
  if (_frameView) _frameView->SetSprite(frameSprite);
  InventoryItemPopup::Show(point, good, std::move(onEquipPressed));
}

}  // namespace Vorl
