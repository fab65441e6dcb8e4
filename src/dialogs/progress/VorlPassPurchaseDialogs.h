#pragma once
// The season pass's purchase dialogs in their least form: the premium pass (for the player, or as
// a gift for another player) and the level packs, each a list of the controller's packs. A press
// buys through the pass controller; a purchase done hides the dialog, a failed one keeps it open.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "net/records/SeasonPassRecords.h"
#include "data/config/VorlPassPackData.h"
#include "ui/widgets/popups/VorlPassPopupInfo.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Framework.h"

namespace engine {
class UiControl;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

namespace Vorl {
class VorlPassController;
class VorlPassLevelsPack;
class VorlPassPack;
class PlayerIcon;
}  // namespace Vorl

namespace Vorl::FeatureDialogs {

class VorlPassDialogView;
class VorlPassLevelsDialogView;

using PurchaseFailed = std::function<void(const std::string&)>;

// Packs shown as they stand, in place of the controller's (the gallery's pictures).
struct VorlPassPacksPreview {
  std::vector<Payments::VorlPassPackData> premium;
  std::vector<Payments::VorlPassLevelsPackData> levels;
  Config::VorlPassDialogsType type = Config::VorlPassDialogsType::standard;
};

// A show opens the controller's packs for a kind of dialog, or shows a preview's packs.
using VorlPassDialogShow = std::variant<Config::VorlPassDialogsOpenParameters, VorlPassPacksPreview>;

class VorlPassDialog : public UI::ADialogWith<VorlPassDialogShow, VorlPassDialogView> {
 public:
  VORL_UI_MODEL(VorlPassDialog)
  void PurchasePack(const Config::VorlPassPremiumPackInfo& pack, std::function<void()> onSuccess, PurchaseFailed onFailed);
  void SendButtonClickStat(const std::string& plc) { SendPopupButtonClick(plc); }
  Config::VorlPassDialogsType type() const { return _type; }
  // The player who receives a gift; 0 for the player's own pass.
  uint64_t receiverUserId() const;
  const ProfileReadOnly* receiver() const { return _vpReceiverProfile.get(); }
  // The packs to show: the preview's, else the controller's for the dialog's kind.
  std::vector<Payments::VorlPassPackData> ShownPacks() const;

 protected:
  void OnParameter(const VorlPassDialogShow& parameter) override;
  // The player's own pass, with the controller's packs.
  void OnShownWithoutParameter() override;

 private:
  VorlPassController* controller() const;
  Config::VorlPassDialogsType _type = Config::VorlPassDialogsType::standard;
  std::shared_ptr<ProfileReadOnly> _vpReceiverProfile;
};

class VorlPassDialogView : public UI::AnimatedAppearDialogView<VorlPassDialog> {
 public:
  void Fill(const VorlPassDialogShow& parameter);
  void Initialize(const std::vector<Payments::VorlPassPackData>& packs, Config::VorlPassDialogsType type,
                  const ProfileReadOnly* receiver);
  const std::vector<VorlPassPack*>& packs() const { return _packs; }
  engine::Text* playerRequestText() const { return _playerRequestText; }
  void PurchaseItem(const Config::VorlPassPremiumPackInfo& pack, engine::UiControl* button);
  void InfoPressed(engine::RectTransform* infoTransform, int levelsCount);

 private:
  VORL_PART(engine::SceneObject, _packsContainer);
  VORL_OPTIONAL_PART(engine::SceneObject, _saleSticker);
  VORL_OPTIONAL_PART(engine::Text, _description2Text);
  VORL_OPTIONAL_PART(engine::Text, _playerRequestText);
  VORL_OPTIONAL_PART(Widgets::VorlPassPopupInfo, _popupInfo);
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  std::vector<VorlPassPack*> _packs;
};

class VorlPassLevelsDialog : public UI::ADialogWith<VorlPassDialogShow, VorlPassLevelsDialogView> {
 public:
  VORL_UI_MODEL(VorlPassLevelsDialog)
  // Level packs are always bought for the player.
  void PurchasePack(const Config::VorlPassLevelsPackInfo& pack, std::function<void()> onSuccess, PurchaseFailed onFailed);
  // The packs to show: the preview's, else the controller's.
  std::vector<Payments::VorlPassLevelsPackData> ShownPacks() const;

 protected:
  void OnParameter(const VorlPassDialogShow& parameter) override;
  void OnShownWithoutParameter() override;

 private:
  VorlPassController* controller() const;
};

class VorlPassLevelsDialogView : public UI::AnimatedAppearDialogView<VorlPassLevelsDialog> {
 public:
  void Fill(const VorlPassDialogShow&);
  void Initialize(const std::vector<Payments::VorlPassLevelsPackData>& packs);
  const std::vector<VorlPassLevelsPack*>& packs() const { return _packs; }
  void PurchaseItem(const Config::VorlPassLevelsPackInfo& pack, engine::UiControl* button);

 private:
  VORL_PART(engine::SceneObject, _packsContainer);
  VORL_OPTIONAL_PART(engine::SceneObject, _saleLabel);
  VORL_OPTIONAL_PART(engine::Text, _levelsDescriptionText);
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  std::vector<VorlPassLevelsPack*> _packs;
};

}  // namespace Vorl::FeatureDialogs
