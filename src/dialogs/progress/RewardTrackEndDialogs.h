#pragma once
// Two reward-track notices: the prizes of an event that has ended, which fly to their counters
// (the server has paid them: no request is sent), and the notice that a clan-points track needs a
// clan, which leads to the clan search.

#include <memory>
#include <string>
#include <vector>

#include "progress/pass/RewardTrackModel.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Framework.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"

class RemoteRawImage;

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace Vorl {
class LeagueRewardEffect;
class PetBoxProductView;
class PrizesPanel;
struct PrizesBasic;
}  // namespace Vorl

namespace Vorl::FeatureDialogs {

// The header picture of one kind of event (layout data).
struct RewardTrackRewardsImageData {
  RewardTrackEventType eventType = RewardTrackEventType::StickerRush;
  std::string headerSprite;
};

class RewardTrackRewardsDialogView;
class RewardTrackRewardsDialog : public UI::ADialogWith<UI::RewardTrackRewardsParameters, RewardTrackRewardsDialogView> {
 public:
  VORL_UI_MODEL(RewardTrackRewardsDialog)
  using ShowParameters = UI::RewardTrackRewardsParameters;
  // After the flight: a pet box among the prizes brings its pets.
  void CheckPetBoxReward();

 protected:
  void OnParameter(const UI::RewardTrackRewardsParameters& parameters) override;

 private:
  std::shared_ptr<PrizesBasic> _prizes;
};

class RewardTrackRewardsDialogView : public UI::AnimatedAppearDialogView<RewardTrackRewardsDialog> {
 public:
  void Fill(const UI::RewardTrackRewardsParameters& parameters) { Initialize(parameters.prizes, parameters.type); }
  void Initialize(const std::shared_ptr<PrizesBasic>& prizes, int32_t eventType);
  static std::string GetTitleText(int32_t eventType);
  static std::string GetEventName(int32_t eventType);
  void InitializePetBox(const PrizesBasic& prizes);
  void InitializeEffects(const PrizesBasic& prizes);
  void SetHeaderSprite(int32_t eventType);
  void OnGetRewardPressed();
  engine::Text* titleText() const { return _titleText; }
  PetBoxProductView* petBoxProductView() const { return _petBoxProductView; }

 protected:
  void BindTemplateParts(const engine::TemplateParts& parts) override;

 private:
  VORL_OPTIONAL_PART(engine::Text, _titleText);
  VORL_OPTIONAL_PART(engine::Image, _headerImage);
  VORL_DECLARED_OPTIONAL_PART(PrizesPanel, _prizesProductPanel);
  // The effects among the prizes, one cell each from the panel's `_effectPrefab`.
  VORL_OPTIONAL_PART(engine::SceneObject, _effectsPanel);
  VORL_DECLARED_OPTIONAL_PART(PetBoxProductView, _petBoxProductView);
  VORL_BUTTON(_getRewardButton, OnGetRewardPressed());
  std::vector<RewardTrackRewardsImageData> _imageDataList;
  std::vector<LeagueRewardEffect*> _effectIcons;
  std::shared_ptr<PrizesBasic> _prizes;
  bool _taken = false;
};

class RewardTrackNotInClanDialogView;
class RewardTrackNotInClanDialog : public UI::ADialogWithStatistics<RewardTrackNotInClanDialogView> {
 public:
  VORL_UI_MODEL(RewardTrackNotInClanDialog)
  void GoToClan();
};

class RewardTrackNotInClanDialogView : public UI::AnimatedAppearDialogView<RewardTrackNotInClanDialog> {
 public:
  void OnGoToClanPressed();

 private:
  VORL_BUTTON(_goToClanButton, OnGoToClanPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

}  // namespace Vorl::FeatureDialogs
