#pragma once
// The result of a finished club league tour for the player's club: the cup of its league, its
// place, the prizes (products, goods, new gifts), and the button that takes them (or closes when
// there is no prize). Taken prizes fly to their counters; the season pass's panel follows when the
// pass holds a reward.

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/loop/Routine.h"

#include "net/records/LeaguesClansRecords.h"
#include "ui/framework/dialog_keys/ClanLeagueRewardDialogParameter.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Framework.h"
#include "ui/widgets/RemoteRawImage.h"

namespace engine {
class Text;
class SceneObject;
}  // namespace engine

namespace Vorl {
class PrizeIcon;
class ProductRewardSlot;
class VorlPassRewardDialogPanel;
}  // namespace Vorl

namespace Vorl::FeatureDialogs {

// A pending reward with an action for when the dialog hides.
using ClanLeagueRewardDialogParameter = UI::ClanLeagueRewardDialogParameter;

// A show takes a `ClanLeagueRewards` (a copy of a pending reward, read through its view) or a
// `ClanLeagueRewardDialogParameter`.
using ClanLeagueRewardsShow = std::variant<ClanLeagueRewardDialogParameter, ClanLeagueRewards>;

class ClanLeagueRewardsDialogView;

class ClanLeagueRewardsDialog : public UI::ADialogWith<ClanLeagueRewardsShow, ClanLeagueRewardsDialogView> {
 public:
  VORL_UI_MODEL(ClanLeagueRewardsDialog)
  int32_t queueWeight() const override { return 10; }
  // Books the reward's prizes and tells the server (the booking is taken back if it refuses).
  void GetReward();
  const std::optional<ClanLeagueRewards>& reward() const { return _reward; }
  // The reward shown, read through its view; none before a show with one.
  ClanLeagueRewardsReadOnly* shownReward() { return _reward ? _reward->readOnly() : nullptr; }
  // The season pass's screen, opened from `placeFrom`.
  void GoToVorlPassScreen(const std::string& placeFrom);
  UI::AppLinks* links() const { return _links; }

 protected:
  void OnParameter(const ClanLeagueRewardsShow& parameter) override;

 private:
  std::optional<ClanLeagueRewards> _reward;
  uint64_t _onHideRegistration = 0;
};

class ClanLeagueRewardsDialogView : public UI::AnimatedAppearDialogView<ClanLeagueRewardsDialog> {
 public:
  void Fill(const ClanLeagueRewardsShow& parameter);
  void Initialize(ClanLeagueRewardsReadOnly* rewards);
  void InitializeCupImage(const ClanLeagueRewardsLevelReadOnly& level);
  // The fail text with the league's limit, or the place and the league's name.
  void InitializePlaceText(const ClanLeagueRewardsLevelReadOnly& level, bool hasPrizes);
  void InitializeProducts(const Basic::Prizes* prizes);
  void InitializeGoods(const Basic::Prizes* prizes);
  void InitializeNewGifts(const Basic::Prizes* prizes);
  void InitializeButtonText(const ClanLeagueRewardsLevelReadOnly& level, bool hasPrizes);
  void OnGetRewardPressed();
  // After the prizes' flight: the season pass's panel when its reward waits (the dialog stays),
  // else the dialog closes a second later.
  void OnAnimationCompleted();
  bool IsNeedShowVorlPassPanel();
  void OnVorlPassButtonPressed();
  void OnShow() override;
  void OnHide() override;
  void OnDestroying() override;
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  static constexpr float kCloseDelaySeconds = 1.0f;

  const std::vector<ProductRewardSlot*>& productsSlots() const { return _productsSlots; }
  const std::vector<PrizeIcon*>& prizeIcons() const { return _prizeIcons; }
  VorlPassRewardDialogPanel* vorlPassPanel() const { return _vorlPassPanel; }

 private:
  engine::Routine CloseAfterDelay();

  VORL_OPTIONAL_PART(RemoteRawImage, _cupImage);
  VORL_PART(engine::Text, _cupsCountText);
  VORL_PART(engine::Text, _placeRewardText);
  VORL_OPTIONAL_PART(engine::SceneObject, _productsContainer);
  engine::SceneObject* _productSlotPrefab = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _goodsPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _goodsContainer);
  engine::SceneObject* _goodsPrefab = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _newGiftsPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _newGiftsContainer);
  VORL_PART(engine::Text, _buttonText);
  engine::SceneObject* _newGiftsPrefab = nullptr;
  VORL_BUTTON(_okButton, OnGetRewardPressed());
  VORL_OPTIONAL_PART(engine::SceneObject, _bottomPanel);
  VORL_DECLARED_OPTIONAL_PART(VorlPassRewardDialogPanel, _vorlPassPanel);
  VORL_OPTIONAL_BUTTON(_vorlPassButton, OnVorlPassButtonPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  engine::RoutineHandle _flyRoutine;
  engine::RoutineHandle _closeRoutine;
  std::vector<ProductRewardSlot*> _productsSlots;
  std::vector<PrizeIcon*> _prizeIcons;
  std::vector<std::string> _prizeIconUrls;
  // The reward shown, read from the model's copy.
  ClanLeagueRewardsReadOnly* _rewards = nullptr;
};

}  // namespace Vorl::FeatureDialogs
