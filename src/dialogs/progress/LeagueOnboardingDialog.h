#pragma once
// The league opens to a newcomer: a companion walks the player through it in two animated
// stages. Each stage plays its steps one after another, each step as long as the animation it
// starts; the Next button waits for a stage's end. Next after the first stage starts the second,
// after the second it closes. The back key does not close it.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/ui/Geometry.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Framework.h"

namespace engine {
class OpacityGroup;
class SkeletonAnimation;
class Text;
}  // namespace engine
namespace Vorl::Widgets {
class PlayerAvatar;
}

namespace Vorl::FeatureDialogs {

class LeagueOnboardingDialogView;
class LeagueOnboardingDialog : public UI::ADialogWith<UI::NoParameter, LeagueOnboardingDialogView> {
 public:
  VORL_UI_MODEL(LeagueOnboardingDialog)
  bool canClose() const override { return false; }
  engine::Routine OnShowWith(UI::ProgressStatePtr state, const UI::NoParameter* given) override;
  void SendStat(const std::string& statName) const;
  // The onboarding's end: "finish", then the dialog closes.
  void Hide();
};

// One step of a staged animation: what it does as it begins, then the animation it starts on its
// graphic (none: the step lasts `wait` seconds). The next step begins when that animation has run
// its length; a looping one ends the stage.
struct AnimationStageStep {
  std::function<void()> begin;
  engine::SkeletonAnimation* graphic = nullptr;
  std::string animation;
  bool loop = false;
  float wait = 0;
};

class LeagueOnboardingDialogView : public UI::AnimatedAppearDialogView<LeagueOnboardingDialog> {
 public:
  static constexpr const char* FEMALE_SKIN = "girl";
  static constexpr const char* MALE_SKIN = "man";
  static constexpr float FRAME_RATE = 1.0f / 30;
  static constexpr const char* ANIMATION_1_STATE_1 = "animation_1";
  static constexpr const char* ANIMATION_1_STATE_2 = "animation_2";
  static constexpr const char* ANIMATION_1_STATE_3 = "animation_3";
  static constexpr const char* ANIMATION_1_STATE_4 = "animation_4";
  static constexpr const char* ANIMATION_1_STATE_5 = "animation_5";
  static constexpr const char* ANIMATION_2_STATE_1 = "scene_1";
  static constexpr const char* ANIMATION_2_STATE_2_1 = "scene_2_1";
  static constexpr const char* ANIMATION_2_STATE_2_2 = "scene_2_2";
  static constexpr const char* ANIMATION_2_STATE_2_3 = "scene_2_3";
  static constexpr const char* ANIMATION_2_STATE_3 = "scene_3";
  static constexpr const char* ANIMATION_2_STATE_3_LOOP = "scene_3_loop";
  static constexpr size_t TEXT_COUNT = 9;

  ~LeagueOnboardingDialogView() override;
  void Initialize();
  void OnNextPressed();
  void OnHide() override;

  const std::string& currentState() const { return _currentState; }
  bool isButtonShown() const;
  engine::SkeletonAnimation* skeletonGraphic() const { return _skeletonGraphic; }
  engine::SkeletonAnimation* skeletonGraphic2() const { return _skeletonGraphic2; }
  engine::Text* text(size_t index) const { return index < TEXT_COUNT ? _texts[index] : nullptr; }

 protected:
  void BindTemplateParts(const engine::TemplateParts& parts) override;

 private:
  void SetPlayerInfo();
  void SetSkin();
  void SetTexts();
  void SetupStageTexts(int stageId);
  void SetupStageDescription(int stageId);
  void SetupAnimation(engine::SkeletonAnimation* graphic, const std::string& name, bool loop);
  float GetAnimationDuration(engine::SkeletonAnimation* graphic, const std::string& name) const;
  void HideAllTexts();
  void ShowGetPrizeText();
  void HideGetPrizeText();
  void ShowButton();
  void HideButton();
  std::string GetUserName() const;
  static std::string GetLocaleByGender(const std::string& key, bool male);
  void FadeText(size_t index, float alpha, float duration, float delay = 0);
  void StopStage();
  std::vector<AnimationStageStep> FirstStage();
  std::vector<AnimationStageStep> SecondStage();
  engine::Routine PlayStage(std::vector<AnimationStageStep> steps);

  VORL_DECLARED_OPTIONAL_PART(engine::SkeletonAnimation, _skeletonGraphic);
  VORL_DECLARED_OPTIONAL_PART(engine::SkeletonAnimation, _skeletonGraphic2);
  VORL_OPTIONAL_PART(engine::Text, _playerName);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _playerAvatar);
  VORL_DECLARED_OPTIONAL_PART(engine::OpacityGroup, _animation1CanvasGroup);
  VORL_DECLARED_OPTIONAL_PART(engine::OpacityGroup, _animation2CanvasGroup);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _playerAvatar2);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _playerAvatar3);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _playerAvatar4);
  VORL_OPTIONAL_PART(engine::Text, _playerName2);
  VORL_DECLARED_OPTIONAL_PART(engine::SkeletonAnimation, _starsGraphic);
  VORL_OPTIONAL_PART(engine::Text, _buttonText);
  VORL_DECLARED_OPTIONAL_PART(engine::OpacityGroup, _buttonCanvas);
  VORL_OPTIONAL_PART(engine::Text, _stageText);
  VORL_OPTIONAL_PART(engine::Text, _stageDescriptionText);
  VORL_BUTTON(_nextButton, OnNextPressed());
  std::array<engine::Text*, TEXT_COUNT> _texts{};
  // The tint the skeletons take as the dialog fades out, so they fade with its group; the
  // prefab's `canvasGroupMaterial` colour, white when it gives none.
  engine::Color _canvasGroupMaterial = engine::Color::white();
  std::string _currentState;
  engine::RoutineHandle _stageRoutine;
};

}  // namespace Vorl::FeatureDialogs
