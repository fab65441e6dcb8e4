#pragma once
// The inventory's popups for the goods that change how the own card looks: each is the item
// popup with a preview of the good on the own photo and name. A badge shows on the photo, a name
// colour on the first name, a message colour on a sample bubble and a message frame around it.

#include <functional>
#include <string>

#include "net/records/ProfileConfigRecords.h"
#include "progress/inventory/InventoryItemPopup.h"

namespace engine {
class Image;
class UiGradient;
}  // namespace engine

namespace Vorl {

class PlayerAvatarWithBadge;
class Profile;
struct ColorGradient;
namespace Widgets {
class NameWithColor;
}

// The badge's popup: template part "_playerAvatarWithBadge" besides the item popup's.
class InventoryItemBadgePopup : public InventoryItemPopup {
 public:
  // The badge named by the good's id on the own photo (vip0 when the id names no badge).
  void Show(engine::Rect point, const ExpiredGoodReadOnly& good, std::function<void()> onEquipPressed);
  void SetProfileData(const Profile* profile, BadgeType badge);
  PlayerAvatarWithBadge* playerAvatarWithBadge() const { return _playerAvatarWithBadge; }

 private:
  void BindPreview();
  VORL_DECLARED_OPTIONAL_PART(PlayerAvatarWithBadge, _playerAvatarWithBadge);
};

// The base of the three popups that show the own photo and first name: template parts
// "_playerAvatar" and "_nameWithColor" besides the item popup's.
class InventoryItemOwnCardPopup : public InventoryItemPopup {
 public:
  // The own photo with its badge and the own first name ("" and no photo without a profile).
  void SetProfileData(const Profile* profile);
  // The first name, in the gradient's colours or (none) in the label's own.
  void SetName(const std::string& name, const ColorGradient* gradient);
  Widgets::NameWithColor* nameWithColor() const { return _nameWithColor; }

 protected:
  // The own card as it stands, the name in `nameGradient` (none: its own colours).
  void ShowOwnCard(const ColorGradient* nameGradient);
  // Binds the parts of the popup and of its subclasses (the sample message's gradient or frame).
  void BindPreview();
  VORL_DECLARED_OPTIONAL_PART(PlayerAvatarWithBadge, _playerAvatar);
  VORL_DECLARED_OPTIONAL_PART(Widgets::NameWithColor, _nameWithColor);
};

class InventoryItemNameColorPopup : public InventoryItemOwnCardPopup {
 public:
  void Show(engine::Rect point, const ExpiredGoodReadOnly& good, const ColorGradient* gradient, std::function<void()> onEquipPressed);
};

// Template part "_messageGradient": the gradient over the sample message the colour tints.
class InventoryItemMessageColorPopup : public InventoryItemOwnCardPopup {
 public:
  void Show(engine::Rect point, const ExpiredGoodReadOnly& good, const ColorGradient* gradient, std::function<void()> onEquipPressed);
  engine::UiGradient* messageGradient() const { return _messageGradient; }

 private:
  VORL_DECLARED_OPTIONAL_PART(engine::UiGradient, _messageGradient);
};

// Template part "_frameView": the sample message's frame.
class InventoryItemMessageFramePopup : public InventoryItemOwnCardPopup {
 public:
  void Show(engine::Rect point, const ExpiredGoodReadOnly& good, const std::string& frameSprite, std::function<void()> onEquipPressed);
  engine::Image* frameView() const { return _frameView; }

 private:
  VORL_OPTIONAL_PART(engine::Image, _frameView);
};

}  // namespace Vorl
