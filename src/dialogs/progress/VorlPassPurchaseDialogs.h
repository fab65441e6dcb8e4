#pragma once
// The season pass's purchase dialogs: the premium pass (for the player, or as
// a gift for another player) and the level packs, each a list of the controller's packs. A press
// buys through the pass controller; a purchase done hides the dialog, a failed one keeps it open.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "net/records/SeasonPassRecords.h"
#include "data/config/VorlPassPackData.h"
#include "progress/pass/VorlPassPanels.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/popups/VorlPassPopupInfo.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Framework.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"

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
class VorlPassPrizeWidget;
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
  std::shared_ptr<ProfileReadOnly> vpReceiver;
};

// The most pack widgets a pass dialog lays out; a longer list is cut there, with a log.
inline constexpr size_t kMaxPassPackWidgets = 8;

// A show opens the controller's packs for a kind of dialog, or shows a preview's packs.
using VorlPassDialogShow = std::variant<Config::VorlPassDialogsOpenParameters, VorlPassPacksPreview>;

class VorlPassDialog : public UI::ADialogWith<VorlPassDialogShow, VorlPassDialogView> {
 public:
  VORL_UI_MODEL(VorlPassDialog)
  void PurchasePack(const Config::VorlPassPremiumPackInfo& pack, std::function<void()> onSuccess, PurchaseFailed onFailed);
  void SendButtonClickStat(const std::string& plc) { SendPopupButtonClick(plc); }
  // The pass screen, with the dialog's statistics value as its place.
  void GoToVorlPass();
  Config::VorlPassDialogsType type() const { return _type; }
  // The player who receives a gift; 0 for the player's own pass.
  uint64_t receiverUserId() const;
  // A gift needs someone to receive it: without one nothing is sold.
  bool CanBuy() const;
  static constexpr const char* kNoReceiverText = "Choose a player to give the pass to";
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
  engine::Text* contestInfoWithValue() const { return _contestInfoWithValue; }
  // The address the shown season picture was loaded from (empty when none is shown).
  const std::string& seasonImageUrl() const { return _seasonImageUrl; }
  void PurchaseItem(const Config::VorlPassPremiumPackInfo& pack, engine::UiControl* button);
  void InfoPressed(engine::RectTransform* infoTransform, int levelsCount);
  void OnMoreInfoButtonPressed();

 private:
  // Hides every block a kind of dialog may show; the kind then shows its own.
  void DisableAllBlock();
  void LoadSeasonImage(RemoteRawImage* image, const std::string& name, bool experiment);
  VORL_PART(engine::SceneObject, _packsContainer);
  VORL_OPTIONAL_PART(engine::SceneObject, _saleSticker);
  VORL_OPTIONAL_PART(engine::Text, _descriptionText);
  VORL_OPTIONAL_PART(engine::Text, _description2Text);
  VORL_OPTIONAL_PART(engine::Text, _playerRequestText);
  VORL_OPTIONAL_PART(engine::SceneObject, _albumTextBlock);
  VORL_OPTIONAL_PART(engine::SceneObject, _contestTextBlock);
  VORL_OPTIONAL_PART(engine::Text, _contestInfoWithValue);
  VORL_OPTIONAL_PART(RemoteRawImage, _seasonImage);
  VORL_OPTIONAL_PART(RemoteRawImage, _seasonImageMini);
  VORL_OPTIONAL_PART(VorlPassAdvantagePanelControl, _advantagePanelControl);
  VORL_OPTIONAL_PART(VorlPassAdvantagePanel, _advantagePanel);
  VORL_OPTIONAL_PART(Widgets::VorlPassPopupInfo, _popupInfo);
  VORL_OPTIONAL_BUTTON(_moreInfo, OnMoreInfoButtonPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  std::vector<VorlPassPack*> _packs;
  std::string _seasonImageUrl;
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

// After the first free reward of a player without premium: that reward, how far the next prize
// is, and the premium packs.
class VorlPassRewardPromoDialogView;
class VorlPassRewardPromoDialog : public UI::ADialogWith<UI::VorlPassRewardPromoDialogParameters, VorlPassRewardPromoDialogView> {
 public:
  VORL_UI_MODEL(VorlPassRewardPromoDialog)
  using ShowParameters = UI::VorlPassRewardPromoDialogParameters;
  void PurchasePack(const Config::VorlPassPremiumPackInfo& pack, std::function<void()> onSuccess, PurchaseFailed onFailed);
  std::vector<Payments::VorlPassPackData> ShownPacks() const;
  // Test and gallery packs in place of the controller's.
  std::optional<std::vector<Payments::VorlPassPackData>> previewPacks;

 private:
  VorlPassController* controller() const;
};

class VorlPassRewardPromoDialogView : public UI::AnimatedAppearDialogView<VorlPassRewardPromoDialog> {
 public:
  void Fill(const UI::VorlPassRewardPromoDialogParameters& parameters);
  const std::vector<VorlPassPack*>& packs() const { return _packs; }
  engine::Text* descriptionText() const { return _descriptionText; }
  void PurchaseItem(const Config::VorlPassPremiumPackInfo& pack, engine::UiControl* button);
  void InfoPressed(engine::RectTransform* infoTransform, int levelsCount);

 private:
  VORL_PART(engine::SceneObject, _packsContainer);
  VORL_OPTIONAL_PART(engine::Text, _descriptionText);
  VORL_OPTIONAL_PART(engine::SceneObject, _saleSticker);
  VORL_OPTIONAL_PART(RemoteRawImage, _seasonImage);
  VORL_OPTIONAL_PART(engine::SceneObject, _seasonTextStandard);
  VORL_OPTIONAL_PART(engine::SceneObject, _seasonImageContainer);
  VORL_OPTIONAL_PART(engine::SceneObject, _advantagePanelContainer);
  VORL_OPTIONAL_PART(VorlPassAdvantagePanelControl, _advantagePanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _expGraphicText1);
  VORL_OPTIONAL_PART(engine::SceneObject, _expGraphicText2);
  VORL_OPTIONAL_PART(engine::SceneObject, _expGraphicImg);
  VORL_OPTIONAL_PART(Widgets::VorlPassPopupInfo, _popupInfo);
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  std::vector<VorlPassPack*> _packs;
  VORL_DECLARED_OPTIONAL_PART(VorlPassPrizeWidget, _prizeWidget);
};

// Shown once the premium pass the player bought for themself is active: its button leads to the
// pass screen (or, on that screen, only closes).
class VorlPassCongratsDialogView;
class VorlPassCongratsDialog : public UI::ADialogWithStatistics<VorlPassCongratsDialogView> {
 public:
  VORL_UI_MODEL(VorlPassCongratsDialog)
  void GoToVorlPassScreen(const std::string& placeFrom);
};

class VorlPassCongratsDialogView : public UI::AnimatedAppearDialogView<VorlPassCongratsDialog> {
 public:
  void OnShow() override;
  void OnGetPrizeButtonPressed();
  const std::string& seasonImageUrl() const { return _seasonImageUrl; }

 private:
  VORL_OPTIONAL_PART(RemoteRawImage, _seasonImage);
  VORL_BUTTON(_getPrizeButton, OnGetPrizeButtonPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  std::string _seasonImageUrl;
};

}  // namespace Vorl::FeatureDialogs
