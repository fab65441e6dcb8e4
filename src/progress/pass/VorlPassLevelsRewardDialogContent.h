#pragma once
// The content of the pass level's reward dialog: the prizes of the tapped reward, one page each,
// and the way to them: premium packs while the premium track is not bought, else level packs to
// reach the level at once. Pack widget i shows pack i; a list longer than the template's widgets
// is cut there, with a log.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/config/VorlPassPackData.h"
#include "net/records/SeasonPassRecords.h"
#include "progress/pass/VorlPassPanels.h"
#include "progress/pass/VorlPassRewardPreviewView.h"
#include "ui/framework/DialogContracts.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

class RemoteRawImage;

namespace Vorl {

struct PrizesBasic;
class VorlPassLevelsPack;
class VorlPassPack;
class VorlPassPrizeWidget;
namespace UI {
class IMessageStickers;
}
namespace Widgets {
class HorizontalPager;
class VorlPassPopupInfo;
}  // namespace Widgets

enum class VorlPassPreviewDialogType { levels = 0, premium = 1 };

using VorlPassPackPurchase = std::function<void(std::function<void()> onSuccess, std::function<void(const std::string&)> onFailed)>;

class VorlPassLevelsRewardDialogContentParams : public UI::ADialogContentParams {
 public:
  Config::VorlPassDialogsType expType = Config::VorlPassDialogsType::standard;
  VorlPassPreviewDialogType innerType = VorlPassPreviewDialogType::levels;
  int32_t rewardLevel = 0;
  std::shared_ptr<Config::VorlPassLevelReward> reward;
  std::vector<Payments::VorlPassPackData> premiumPacks;
  std::vector<Payments::VorlPassLevelsPackData> levelPacks;
  std::function<void(const Config::VorlPassPremiumPackInfo&, std::function<void()>, std::function<void(const std::string&)>)>
      onPurchasePremiumPack;
  std::function<void(const Config::VorlPassLevelsPackInfo&, std::function<void()>, std::function<void(const std::string&)>)>
      onPurchaseLevelPack;
  EmoticonAnimationLoad onEmoticonAnimationPlayed;
  // The sticker catalogue the sticker pages look up; none leaves them without a sticker.
  const UI::IMessageStickers* messageStickers = nullptr;
};

class VorlPassLevelsRewardDialogContent : public UI::ADialogContent, public virtual UI::DeclaredParts {
 public:
  // The pages of a bundle in the order the dialog shows them: goods by their kind, effects,
  // products, message stickers, bottles, a pet box, the emoticon. Pieces and pets get none.
  static std::vector<VorlPassTypeElement> GetPrizeTypes(const PrizesBasic& prizes);

  void Initialize(const UI::ADialogContentParams* parameters) override;
  void InitializeLevelMode(const std::vector<Payments::VorlPassLevelsPackData>& levelPacks, int32_t level);
  void InitializePremiumMode(const std::vector<Payments::VorlPassPackData>& premiumPacks, Config::VorlPassDialogsType expType);
  // One page a prize the reward holds.
  void InitPrizePanel(const std::shared_ptr<PrizesBasic>& prizes, EmoticonAnimationLoad onEmoticonAnimationPlayed);
  void PurchasePremium(const Config::VorlPassPremiumPackInfo& pack, engine::UiControl* button);
  void PurchaseLevel(const Config::VorlPassLevelsPackInfo& pack, engine::UiControl* button);
  void InfoPressed(engine::RectTransform* infoTransform, int levelsCount);
  void PurchasePackSuccess();
  void PurchasePackFailed(const std::string& error);

  const std::vector<VorlPassLevelsPack*>& levelPacks() const { return _levelPacks; }
  const std::vector<VorlPassPack*>& premiumPacks() const { return _premiumPacks; }
  const std::vector<VorlPassRewardPreviewView*>& prizePages() const { return _prizePages; }
  Widgets::HorizontalPager* rewardPager() const { return _rewardPager; }
  engine::Text* titleText() const { return _titleText; }
  bool levelPanelShown() const;
  bool premiumPanelShown() const;

 protected:
  void OnCreated() override { BindParts(); }

 private:
  void BindParts();
  void FindPacks();
  void Purchase(engine::UiControl* button, VorlPassPackPurchase purchase);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _titleText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _levelsDescriptionText);
  VORL_OPTIONAL_PART(engine::SceneObject, _levelPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _premiumPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _rewardContainer);
  engine::SceneObject* _rewardViewPrefab = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _saleSticker);
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _seasonImage);
  VORL_DECLARED_OPTIONAL_PART(Widgets::VorlPassPopupInfo, _popupInfo);
  VORL_DECLARED_OPTIONAL_PART(VorlPassAdvantagePanel, _vorlPassAdvantagePanelPremium);
  VORL_DECLARED_OPTIONAL_PART(VorlPassAdvantagePanel, _vorlPassAdvantagePanelLevels);
  std::vector<VorlPassLevelsPack*> _levelPacks;
  std::vector<VorlPassPack*> _premiumPacks;
  VORL_DECLARED_OPTIONAL_PART(Widgets::HorizontalPager, _rewardPager);
  std::vector<VorlPassRewardPreviewView*> _prizePages;
  const UI::IMessageStickers* _stickers = nullptr;
  decltype(VorlPassLevelsRewardDialogContentParams::onPurchasePremiumPack) _onPurchasePremiumPack;
  decltype(VorlPassLevelsRewardDialogContentParams::onPurchaseLevelPack) _onPurchaseLevelPack;
  bool _bound = false;
};

}  // namespace Vorl
