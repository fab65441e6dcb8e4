#pragma once
// The popups that open beside a good of the inventory: its picture on the rarity's background,
// its collection title, the time it has left and the equip button (or, for a locked promo good,
// where to get it); and the same for an effect with a preview button. Neither closes on a tap
// elsewhere: only their buttons or their owner close them.

#include <cstdint>
#include <functional>
#include <string>

#include "net/records/GoodsRecords.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/widgets/popups/PopupWithArrow.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class RemoteRawImage;

namespace Vorl {

class Profile;
namespace Widgets {
class RaritySticker;
}

class InventoryItemPopup : public Widgets::PopupWithArrow {
 public:
  // Template parts: "_dialogBackground", "_title", "_goodsIcon", "_timerText", "_rarity",
  // "_isLockedPromoButton" with "_lockedPromoButtonText", "_wearButton" with "_wearButtonText",
  // and an optional "_levelText".
  void Show(engine::Rect point, const ExpiredGoodReadOnly& good, std::function<void()> onEquipPressed);
  using PopupWithArrow::Show;

  void InitializeTitle(const std::string& title);
  void InitializeGoodIcon(const std::string& url);
  void InitializeRarity(uint32_t rarity);
  void InitializeTime(int64_t finishTime);
  void InitializeButtons(const ExpiredGoodReadOnly* good, std::function<void()> onPressed);
  void InitializeLockedInfo(const ExpiredGoodReadOnly& good, uint32_t rarity);
  void InitializeLevelText(const ExpiredGoodReadOnly& good);
  // "VIP" and the VIP level a rarity stands for.
  static std::string ConvertRarityToString(uint32_t rarity);
  // A worn good of this kind can be taken off.
  static bool CheckWearedButton(Artifact::Type type);
  // The own profile, none before one has loaded.
  static const Profile* OwnProfile();

  engine::Text* title() const { return _title; }
  engine::Text* wearButtonText() const { return _wearButtonText; }
  engine::Button* wearButton() const { return _wearButton; }
  engine::Button* lockedPromoButton() const { return _isLockedPromoButton; }
  engine::Text* lockedPromoButtonText() const { return _lockedPromoButtonText; }
  engine::Text* timerText() const { return _timerText; }
  engine::Text* levelText() const { return _levelText; }

 protected:
  void OnCreated() override;
  // Closes through its buttons only.
  void Update() override {}
  void Bind();

  bool _bound = false;
  VORL_OPTIONAL_PART(engine::Image, _dialogBackground);
  VORL_OPTIONAL_PART(engine::Text, _title);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _goodsIcon);
  VORL_OPTIONAL_PART(engine::Text, _timerText);
  VORL_DECLARED_OPTIONAL_PART(Widgets::RaritySticker, _rarity);
  VORL_OPTIONAL_PART(engine::Button, _isLockedPromoButton);
  VORL_OPTIONAL_PART(engine::Text, _lockedPromoButtonText);
  VORL_OPTIONAL_PART(engine::Button, _wearButton);
  VORL_OPTIONAL_PART(engine::Text, _wearButtonText);
  VORL_OPTIONAL_PART(engine::Text, _levelText);
  engine::Image* _buttonImage = nullptr;
};

class InventoryEffectPopup : public Widgets::PopupWithArrow {
 public:
  // Template parts: "_dialogBackground", "_goodsIcon", "_timerText", "_previewButton",
  // "_equipButton", "_howToGetButton".
  void Show(engine::Rect point, const ExpiredGoodReadOnly& good, std::function<void()> onEquipPressed,
            std::function<void()> onPreviewPressed);
  using PopupWithArrow::Show;
  void OnEquipPressed();
  void OnPreviewPressed();

  engine::Button* equipButton() const { return _equipButton; }
  engine::Button* previewButton() const { return _previewButton; }
  engine::Button* howToGetButton() const { return _howToGetButton; }
  engine::Text* timerText() const { return _timerText; }

 protected:
  void OnCreated() override;
  void Update() override {}

 private:
  void Bind();
  bool _bound = false;
  VORL_OPTIONAL_PART(engine::Image, _dialogBackground);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _goodsIcon);
  VORL_OPTIONAL_PART(engine::Text, _timerText);
  VORL_OPTIONAL_BUTTON(_previewButton, OnPreviewPressed());
  VORL_OPTIONAL_BUTTON(_equipButton, OnEquipPressed());
  VORL_OPTIONAL_PART(engine::Button, _howToGetButton);
  std::function<void()> _onEquipPressed;
  std::function<void()> _onPreviewPressed;
};

}  // namespace Vorl
