#pragma once
// A medal won for a place in a ratings top: the medal, the place and the period, and one button
// that takes the medal and opens the medals screen. One take request serves every dialog of the
// load that announced them: the first tells the server, the others of that load take their medal
// locally once it has agreed.

#include <map>
#include <memory>
#include <string>

#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"
#include "ui/framework/Framework.h"
#include "ui/widgets/RemoteRawImage.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
namespace Vorl::Config {
struct RatingsRewardByInterval;
enum class RatingTopType;
enum class RatingTopInterval;
}  // namespace Vorl::Config

namespace Vorl::FeatureDialogs {

// The rating rewards one load announced: whether the server has agreed to their take.
struct RatingRewardsBatch {
  bool isRewardTaking = false;
};

class RatingRewardsDialogView;

// One place's reward of a finished rating interval.
struct RatingRewardsDialogParameters {
  std::shared_ptr<const Config::RatingsRewardByInterval> rewardByInterval;
  // The rating the place was won in.
  Config::RatingTopType type{};
  // Shared by the dialogs of one announcement (a new one at every load, so at every sign-in);
  // none: this dialog's own.
  std::shared_ptr<RatingRewardsBatch> batch;
};

class RatingRewardsDialog : public UI::ADialogWith<RatingRewardsDialogParameters, RatingRewardsDialogView> {
 public:
  VORL_UI_MODEL(RatingRewardsDialog)
  using ShowParameters = RatingRewardsDialogParameters;

  engine::Routine OnShowWith(UI::ProgressStatePtr state, const ShowParameters* given) override;
  void TakeReward();
  void GoToAchievementsScreen();

 private:
  static engine::Routine SendTake(std::weak_ptr<RatingRewardsDialog> self, std::shared_ptr<RatingRewardsBatch> batch,
                                  std::shared_ptr<const Config::RatingsRewardByInterval> reward);
  void CollectAndHide();

  std::shared_ptr<const Config::RatingsRewardByInterval> _rewardByInterval;
  std::shared_ptr<RatingRewardsBatch> _isRewardTaking;
  bool _taking = false;
};

class RatingRewardsDialogView : public UI::AnimatedAppearDialogView<RatingRewardsDialog> {
 public:
  void Initialize(const Config::RatingsRewardByInterval& rewardData);
  static std::string GetTextByInterval(Config::RatingTopInterval interval);
  void OnToAchievementsPressed();

 private:
  VORL_OPTIONAL_PART(RemoteRawImage, _medal);
  VORL_PART(engine::Text, _description);
  VORL_OPTIONAL_PART(engine::SceneObject, _counter);
  VORL_OPTIONAL_PART(engine::Text, _counterText);
  VORL_BUTTON(_okButton, OnToAchievementsPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  // The localisation key of each top's interval.
  static const std::map<Config::RatingTopInterval, std::string> _intervalsKeys;
};

}  // namespace Vorl::FeatureDialogs
