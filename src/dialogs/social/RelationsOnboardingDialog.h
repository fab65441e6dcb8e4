#pragma once
// The relations' onboarding: a welcome page (when asked for), then three animated scenes played
// one per press of next, their texts fading in on the scene's timeline; the last press opens a
// bottle room. The back key does not close it.

#include <any>
#include <map>
#include <string>
#include <vector>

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

// One text of a scene: it fades in `delay` seconds into the scene over `duration`; a non-blank
// key template gives its text, the player's gender suffix appended.
struct TextShowParameters {
  engine::Text* text = nullptr;
  float delay = 0;
  float duration = 0;
  std::string textKeyTemplate;
};

// The texts a scene shows beside its title and description.
struct SceneTexts {
  std::vector<TextShowParameters> textShowParameters;
  std::string sceneName;
};

class RelationsOnboardingDialogView;
struct RelationsOnboardingDialogParameters {
  bool startWithWelcome = false;
};

class RelationsOnboardingDialog : public UI::ADialogWith<RelationsOnboardingDialogParameters, RelationsOnboardingDialogView> {
 public:
  VORL_UI_MODEL(RelationsOnboardingDialog)
  using ShowParameters = RelationsOnboardingDialogParameters;
  bool canClose() const override { return false; }
  engine::Routine OnShowWith(UI::ProgressStatePtr state, const ShowParameters* given) override;
  // The onboarding's end: a bottle room without voice, opened from this dialog's place.
  void GoToRoom();
};

class RelationsOnboardingDialogView : public UI::AnimatedAppearDialogView<RelationsOnboardingDialog> {
 public:
  static constexpr const char* FEMALE_SKIN = "woman";
  static constexpr const char* MALE_SKIN = "man";
  static constexpr const char* WELCOME_SCENE = "Welcome";
  static constexpr const char* ANIMATION_SCENE_1 = "Scene_1";
  static constexpr const char* ANIMATION_SCENE_2 = "Scene_2";
  static constexpr const char* ANIMATION_SCENE_3 = "Scene_3";
  static constexpr const char* LOC_KEY_TITLE_TEMPLATE = "ostrel_relations_tutor_{scene}_title";
  static constexpr const char* LOC_KEY_DESCRIPTION_TEMPLATE = "ostrel_relations_tutor_{scene}_desc";
  static constexpr const char* BUTTON_NEXT_KEY = "ostrel_next_text";
  static constexpr const char* SCENE_3_BUTTON_NEXT_KEY = "ostrel_relations_tutor_scene_3_button_text";
  static constexpr const char* WELCOME_TITLE_KEY = "ostrel_relations_tutor_scene_welcome_title";
  static constexpr float AVATAR_SMALL_SIZE = 116;
  static constexpr float FADE_TIME = 0.25f;

  ~RelationsOnboardingDialogView() override;
  // From the model's show: the welcome page, or the first scene at once.
  void Prepare(bool startWithWelcome);
  void OnNextButtonPressed();

  const std::string& currentSceneName() const { return _currentSceneName; }
  int currentAnimationIndex() const { return _currentAnimationIndex; }
  bool isWelcomeShown() const;
  bool isButtonShown() const;
  std::string titleText() const;
  std::string descriptionText() const;
  std::string buttonText() const;
  std::string skin() const;
  const std::vector<SceneTexts>& sceneTexts() const { return _sceneTexts; }

 protected:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void OnHide() override;

 private:
  void ReadSceneTexts();
  void PrepareAnimationSequence();
  void RunAnimation(int index);
  void SetUpSceneDataByName(const std::string& scene);
  void AnimateSequence();
  void KillSequence();
  void HideSceneTexts(const std::string& scene);
  const SceneTexts* FindSceneTexts(const std::string& scene) const;

  VORL_DECLARED_OPTIONAL_PART(engine::SkeletonAnimation, _skeletonGraphic);
  VORL_DECLARED_OPTIONAL_PART(engine::SkeletonAnimation, _starsGraphic);
  VORL_DECLARED_OPTIONAL_PART(engine::OpacityGroup, _buttonCanvas);
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _sceneTextsRoot, "_sceneTexts");
  std::vector<SceneTexts> _sceneTexts;
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _titleText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _descriptionText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _buttonText);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _playerAvatar);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _playerSmallAvatarImage);
  VORL_NAMED_DECLARED_OPTIONAL_PART(engine::OpacityGroup, _playerSmallAvatarCanvas, "_playerSmallAvatar");
  VORL_OPTIONAL_PART(engine::SceneObject, _welcomePanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _animationPanel);
  std::map<int, std::string> _animationsQueue;
  int _currentAnimationIndex = -1;
  std::string _currentSceneName;
  bool _isStartedWithWelcome = false;
  // Whether the current scene's timeline still runs (its tweens are kept by their targets).
  bool _sequence = false;
  VORL_BUTTON(_nextButton, OnNextButtonPressed());
};

}  // namespace Vorl::FeatureDialogs
