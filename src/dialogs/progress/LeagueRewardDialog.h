#pragma once
// The result of a finished league tour: the league's cup with the place taken, what the place
// says, the prizes and one button. The button books the prizes and tells the server (a refusal
// takes the booking back and puts the reward back on the pending list), lets the prizes fly to
// their counters and closes, or shows the season pass panel, or takes an onboarding player into a
// bottle room. One pending reward a dialog; the next one comes from the next check.

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "net/records/LeagueRecords.h"
#include "net/records/RewardRecords.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"
#include "ui/framework/Framework.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine
class RemoteRawImage;
namespace Vorl {
class BenefitPreviewProviderBase;
class LeagueRewardEffect;
class PrizeIcon;
class ProductRewardSlot;
struct DialogsCollaborators;
struct RewardReadOnly;
namespace Widgets {
class PopupWithArrow;
}
}  // namespace Vorl

namespace Vorl::FeatureDialogs {

// The league reward and what comes with it (declared with the dialog's key).
using LeagueRewardParameter = UI::LeagueRewardParameter;

struct LeagueRewardDialogContentParams : UI::ADialogContentParams {
  Reward reward;
  std::shared_ptr<Basic::Prizes> additionalPrizes;
  bool isVorlPassPointsLeagueReward = false;
};

class LeagueRewardDialogView;
class LeagueRewardDialogContent;

class LeagueRewardDialog : public UI::ADialogWith<LeagueRewardParameter, LeagueRewardDialogView, UI::AMultiDialogWithStatistics<LeagueRewardDialogView>> {
 public:
  VORL_UI_MODEL(LeagueRewardDialog)
  int32_t queueWeight() const override { return 10; }
  engine::Routine OnShowWith(UI::ProgressStatePtr state, const LeagueRewardParameter* given) override;

  bool isAutoShow() const { return _isAutoShow; }
  // "leagueBenefit" while the league benefits are on and configured, else "default".
  static std::string GetContentKey();
  std::shared_ptr<LeagueRewardDialogContentParams> GetContentParams() const;
  // Collects the reward, with the onboarding's extra prizes, through the leagues controller, once.
  void GetReward();
  void GoToVorlPassScreen(const std::string& placeFrom);
  void GoToRoomScreen();
  // What runs after a paid collect: the rewarded pets asked for when the reward holds a pet box.
  static std::function<void()> GetPetFromPetBox(const Reward& reward, const DialogsCollaborators* app);
  const std::string& customStatRef() const { return _customStatRef; }
  UI::AppLinks* links() const { return _links; }

 private:
  std::shared_ptr<Basic::Prizes> _additionalPrizes;
  Reward _reward;
  bool _isAutoShow = false;
  bool _isVorlPassPointsLeagueReward = false;
  bool _rewardTaken = false;
  uint64_t _onHideRegistration = 0;
};

class LeagueRewardDialogView : public UI::AnimatedAppearMultiDialogViewWithContent<LeagueRewardDialog, LeagueRewardDialogContent> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  std::string GetContentKey() const override;
  std::shared_ptr<UI::ADialogContentParams> GetContentParams() const override;
  void OnHidePressed();

 private:
  VORL_OPTIONAL_BUTTON(_closeButton, OnHidePressed());
};

class LeagueRewardDialogContent : public UI::ADialogContentOf<LeagueRewardDialog>, public virtual UI::DeclaredParts {
 public:
  static constexpr float kCloseDelaySeconds = 1.0f;

  void Initialize(const UI::ADialogContentParams* parameters) override;
  void Initialize(const Reward& reward, const std::shared_ptr<Basic::Prizes>& additionPrizes);
  void OnGetRewardPressed();
  void OnEffectsInfoPressed();
  void OnSuccessButtonPressed();
  void OnVorlPassButtonPressed();
  void OnHide();
  void OnAnimationCompleted();
  bool IsNeedShowVorlPassPanel();

  const std::vector<ProductRewardSlot*>& productsSlots() const { return _productsSlots; }
  const std::vector<PrizeIcon*>& prizeIcons() const { return _prizeIcons; }
  const std::vector<LeagueRewardEffect*>& effectsIcons() const { return _effectsIcons; }
  bool flying() const { return _flyRoutine.IsRunning(); }

 protected:
  void OnCreated() override;
  void OnDestroying() override;

 private:
  void Bind();
  engine::Routine CloseAfterDelay();
  void FillPlaceText(const RewardReadOnly& data);
  void FillProducts(const Basic::Prizes& prizes);
  void FillEffects(const Basic::Prizes& prizes);
  void FillGoods(const Basic::Prizes& prizes);
  void FillNewGifts(const Basic::Prizes& prizes);
  void FillSuccessPanel(const RewardReadOnly& data);
  void FillAdditionalPrize();
  // The benefit the reward brings, previewed on the player; hidden when the benefits name none.
  void FillBenefitPreview(BenefitType benefitId);

  VORL_DECLARED_OPTIONAL_PART(engine::Text, _captionText);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _cupImage);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _cupsCountText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _placeRewardText);
  VORL_OPTIONAL_PART(engine::SceneObject, _specialRewardsPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _additionalPrizePanel);
  VORL_DECLARED_OPTIONAL_PART(BenefitPreviewProviderBase, _benefitPreviewProvider);
  VORL_OPTIONAL_PART(engine::SceneObject, _productsPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _productsContainer);
  engine::SceneObject* _productSlotPrefab = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _goodsPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _goodsContainer);
  engine::SceneObject* _goodsPrefab = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _newGiftsPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _newGiftsContainer);
  engine::SceneObject* _effectPrefab = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _effectsBlock);
  VORL_OPTIONAL_PART(engine::SceneObject, _effectContainer);
  VORL_OPTIONAL_PART(engine::SceneObject, _effectsHelpTarget);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PopupWithArrow, _effectsHelpPopup);
  VORL_OPTIONAL_PART(engine::SceneObject, _petBoxPanel);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _petBoxImg);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _buttonText);
  engine::SceneObject* _newGiftsPrefab = nullptr;
  VORL_OPTIONAL_BUTTON(_okButton, OnGetRewardPressed());
  // The success panel is its own button.
  VORL_NAMED_OPTIONAL_BUTTON(_successButton, "_successPanel", OnSuccessButtonPressed());
  VORL_OPTIONAL_BUTTON(_vorlPassButton, OnVorlPassButtonPressed());
  VORL_OPTIONAL_BUTTON(_effectsInfoButton, OnEffectsInfoPressed());
  VORL_OPTIONAL_PART(engine::SceneObject, _successPanel);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _successText);
  VORL_OPTIONAL_PART(engine::SceneObject, _bottomPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _vorlPassPanel);

  engine::RoutineHandle _flyRoutine;
  engine::RoutineHandle _closeRoutine;
  std::vector<ProductRewardSlot*> _productsSlots;
  std::vector<PrizeIcon*> _prizeIcons;
  std::vector<std::string> _prizeIconUrls;
  std::vector<LeagueRewardEffect*> _effectsIcons;
  Reward _rewards;
  std::shared_ptr<Basic::Prizes> _additionPrizes;
  bool _isVorlPassPointsLeagueReward = false;
  bool _bound = false;
  uint64_t _onHideRegistration = 0;
};

}  // namespace Vorl::FeatureDialogs
