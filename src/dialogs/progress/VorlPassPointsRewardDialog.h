#pragma once
// The season-pass points a league tour gave: the share of the maximum reached, the three
// conditions that earn them, and a flight of the points into the balance. It closes only through
// its button, once the flight has landed, and then tells its opener.

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "net/records/LeaguesClansRecords.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"
#include "ui/framework/Framework.h"
#include "ui/widgets/lists/ConditionCheckComponent.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace Vorl::FeatureDialogs {

class VorlPassPointsRewardDialogView;

class VorlPassPointsRewardDialog : public UI::ADialogWith<UI::VorlPassPointsRewardParameters, VorlPassPointsRewardDialogView> {
 public:
  VORL_UI_MODEL(VorlPassPointsRewardDialog)
  // `reward` holds a std::shared_ptr<VorlPassPointsReward>.
  using ShowParameters = UI::VorlPassPointsRewardParameters;
  VorlPassPointsRewardDialog() { SetCanClose(false); }
  bool queued() const override { return false; }
  engine::Routine OnShowWith(UI::ProgressStatePtr state, const ShowParameters* given) override;
  void GetReward() { SendPopupButtonClick("get_reward"); }
  void SendStat(const std::string& buttonName) { SendPopupButtonClick(buttonName); }
  // Tells the opener (once), then hides.
  void Hide();

 private:
  std::function<void()> _onCompleted;
};

class VorlPassPointsRewardDialogView : public UI::AnimatedAppearDialogView<VorlPassPointsRewardDialog> {
 public:
  void Initialize(const VorlPassPointsReward& reward);
  void GetRewardPressed();
  void OnHintPressed();
  void OnHide() override;
  // 3 at the maximum or above, 2 from a fifth of it, else 1; a maximum of 0 counts as none reached.
  static int StateOf(int32_t currentPoints, int32_t maxPoints);
  int state() const { return _state; }

 private:
  VORL_OPTIONAL_PART(engine::Text, _currentPointsText);
  VORL_OPTIONAL_PART(engine::Text, _descriptionText);
  VORL_OPTIONAL_PART(engine::RectTransform, _animationStartPoint);
  VORL_OPTIONAL_PART(Widgets::ConditionCheckTextsComponent, _participationConditionView);
  VORL_OPTIONAL_PART(Widgets::ConditionCheckTextsComponent, _activityConditionView);
  VORL_OPTIONAL_PART(Widgets::ConditionCheckTextsComponent, _winConditionView);
  VORL_OPTIONAL_PART(engine::Text, _hintText);
  VORL_BUTTON(_getRewardButton, GetRewardPressed());
  VORL_OPTIONAL_BUTTON(_hintButton, OnHintPressed());
  std::shared_ptr<VorlPassPointsReward> _reward;
  int _state = 1;
  engine::RoutineHandle _animationSequenceCoroutine;
};

}  // namespace Vorl::FeatureDialogs
