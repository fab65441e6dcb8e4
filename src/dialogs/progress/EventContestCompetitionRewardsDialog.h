#pragma once
// The result of a finished event competition, announced in the "rewards" module: the player's
// place and its prizes, or that no prize was reached. Its button tells the server the result was
// seen and, with prizes, adds them to the player.

#include <memory>

#include "net/records/RatingRecords.h"
#include "ui/widgets/RewardsPanel.h"
#include "ui/framework/Framework.h"
#include "ui/widgets/RemoteRawImage.h"

namespace engine {
class Text;
}

namespace Vorl::FeatureDialogs {

class EventContestCompetitionRewardsDialogView;

class EventContestCompetitionRewardsDialog : public UI::ADialogWith<UI::NoParameter, EventContestCompetitionRewardsDialogView> {
 public:
  VORL_UI_MODEL(EventContestCompetitionRewardsDialog)
  engine::Routine OnShowWith(UI::ProgressStatePtr state, const UI::NoParameter* given) override;
  // The announced result; none without the module or its record.
  static std::shared_ptr<Config::EventContestReward> Announced();
  // Tells the server the result was taken and, when it agrees, adds the prizes; either way the
  // dialog hides (the module keeps announcing a result the server did not take).
  engine::Routine TakeReward(UI::ProgressStatePtr state);
};

class EventContestCompetitionRewardsDialogView : public UI::AnimatedAppearDialogView<EventContestCompetitionRewardsDialog> {
 public:
  void Initialize(const std::shared_ptr<Config::EventContestReward>& reward);
  const std::shared_ptr<Config::EventContestReward>& rewardData() const { return _rewardData; }

 private:
  void OnButtonClick();
  VORL_PART(engine::Text, _titleText);
  VORL_PART(engine::Text, _placeRewardText);
  VORL_PART(engine::Text, _buttonText);
  VORL_BUTTON(_button, OnButtonClick());
  VORL_OPTIONAL_PART(RemoteRawImage, _icon);
  VORL_OPTIONAL_PART(RewardsPanel, _prizesPlace);
  VORL_OPTIONAL_PART(engine::SceneObject, _bottomPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _particles);
  std::shared_ptr<Config::EventContestReward> _rewardData;
};

}  // namespace Vorl::FeatureDialogs
