#pragma once
// The result of a finished contest: its picture and the place taken, what the place says, the
// prizes (products, goods, new gifts, collection gifts) and the season pass's share of the coins,
// and the button that takes them: the prizes are booked and the server told (a refusal takes them
// back and puts the reward back on the pending list), they fly to their counters and the dialog
// closes, or shows the season pass panel when the pass has a reward waiting.

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "data/player/ContestStats.h"
#include "engine/loop/Routine.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"
#include "ui/framework/Framework.h"
#include "ui/widgets/RemoteRawImage.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
namespace Vorl {
class PrizeIcon;
class ProductRewardSlot;
}  // namespace Vorl

namespace Vorl::FeatureDialogs {

class ContestRewardsDialogView;

class ContestRewardsDialog : public UI::ADialogWith<ContestReward, ContestRewardsDialogView> {
 public:
  VORL_UI_MODEL(ContestRewardsDialog)
  int32_t queueWeight() const override { return 10; }
  engine::Routine OnShowWith(UI::ProgressStatePtr state, const ContestReward* given) override;
  // Collects the reward through the leagues controller, once a dialog.
  void GetReward();
  void GoToVorlPassScreen(const std::string& placeFrom);
  const std::optional<ContestReward>& reward() const { return _reward; }
  UI::AppLinks* links() const { return _links; }

 private:
  std::optional<ContestReward> _reward;
  bool _rewardTaken = false;
};

class ContestRewardsDialogView : public UI::AnimatedAppearDialogView<ContestRewardsDialog> {
 public:
  static constexpr float kCloseDelaySeconds = 1.0f;

  void InitializeContestReward(const ContestReward& reward);
  void InitializeContestImage();
  void InitializePlace();
  void InitializeProducts(const std::vector<RewardProduct>& products);
  void InitializeGoods(const ContestPrizes& prizes);
  void InitializeNewGifts(const std::vector<int32_t>& ids);
  void InitializeCollectionGifts(const std::vector<GiftPack>& packs);
  void InitializeVorlPassBonusPanels(const std::vector<RewardProduct>& products);
  void OnGetRewardPressed();
  void OnVorlPassButtonPressed();
  void OnBuyVorlPassButtonPressed();
  void OnShow() override;
  void OnHide() override;
  void OnAnimationCompleted();
  bool IsNeedShowVorlPassPanel();

  // The season pass's share of `coins` for a reward: `percentForContest` percent (130 when 0),
  // for a premium holder the part of the paid amount that share makes; halves to the even one.
  static int64_t VorlPassBonus(int64_t coins, int32_t percentForContest, bool premium);

  const std::vector<ProductRewardSlot*>& productsSlots() const { return _productsSlots; }
  const std::vector<PrizeIcon*>& prizeIcons() const { return _prizeIcons; }

  void BindTemplateParts(const engine::TemplateParts& parts) override;

 protected:
  void OnDestroying() override;

 private:
  engine::Routine CloseAfterDelay();

  VORL_OPTIONAL_PART(RemoteRawImage, _contestImage);
  VORL_OPTIONAL_PART(engine::Text, _contestPlaceText);
  VORL_PART(engine::Text, _placeRewardText);
  VORL_OPTIONAL_PART(engine::SceneObject, _productsPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _productsContainer);
  VORL_OPTIONAL_PART(engine::SceneObject, _goodsPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _goodsContainer);
  VORL_OPTIONAL_PART(engine::SceneObject, _newGiftsPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _newGiftsContainer);
  VORL_OPTIONAL_PART(engine::SceneObject, _collectionGiftsPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _collectionGiftsContainer);
  VORL_PART(engine::Text, _getRewardButtonText);
  VORL_BUTTON(_okButton, OnGetRewardPressed());
  VORL_OPTIONAL_PART(engine::SceneObject, _bottomPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _vorlPassPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _vorlPassBeforeBuyPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _vorlPassAfterBuyPanel);
  VORL_OPTIONAL_PART(engine::Text, _vorlPassBeforeButtonRewardText);
  VORL_OPTIONAL_PART(engine::Text, _vorlPassAfterText);
  VORL_OPTIONAL_BUTTON(_rewardButton, OnGetRewardPressed());
  VORL_OPTIONAL_BUTTON(_vorlPassBeforeBuyRewardButton, OnBuyVorlPassButtonPressed());
  VORL_OPTIONAL_BUTTON(_vorlPassButton, OnVorlPassButtonPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  engine::SceneObject* _productSlotPrefab = nullptr;
  engine::SceneObject* _goodsPrefab = nullptr;
  engine::SceneObject* _newGiftsPrefab = nullptr;
  engine::SceneObject* _collectionGiftsPrefab = nullptr;

  engine::RoutineHandle _flyRoutine;
  engine::RoutineHandle _closeRoutine;
  std::vector<ProductRewardSlot*> _productsSlots;
  std::vector<PrizeIcon*> _prizeIcons;
  std::vector<std::string> _prizeIconUrls;
  std::optional<ContestReward> _reward;
};

}  // namespace Vorl::FeatureDialogs
