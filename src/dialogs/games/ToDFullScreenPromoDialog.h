#pragma once
// The one-time full-screen introduction to truth or dare: a story in three animated stages with one
// button that moves it on (the first stage replays until pressed) and, at the end, opens a
// truth-or-dare room. The back key does not close it.

#include <array>
#include <string>

#include "engine/loop/Routine.h"
#include "ui/framework/Framework.h"

namespace engine {
class OpacityGroup;
class SkeletonAnimation;
}  // namespace engine

namespace Vorl::UI::Dialogs {

class ToDFullScreenPromoDialogView;
class ToDFullScreenPromoDialog : public ADialogWithStatistics<ToDFullScreenPromoDialogView> {
 public:
  VORL_UI_MODEL(ToDFullScreenPromoDialog)
  bool canClose() const override { return false; }
  // The story's end: a truth-or-dare room opens from this dialog's place.
  void GoToRoom();
};

class ToDFullScreenPromoDialogView : public AnimatedAppearDialogView<ToDFullScreenPromoDialog> {
 public:
  static constexpr const char* FEMALE_SKIN = "female";
  static constexpr const char* MALE_SKIN = "male";
  static constexpr float FRAME_RATE = 1.0f / 30;
  static constexpr const char* ANIMATION_STATE_1 = "state_1";
  static constexpr const char* ANIMATION_STATE_2 = "state_2";
  static constexpr const char* ANIMATION_STATE_2_LOOP = "state_2_loop";
  static constexpr const char* ANIMATION_STATE_3 = "state_3";
  static constexpr size_t TEXT_COUNT = 13;

  ~ToDFullScreenPromoDialogView() override;
  void OnShow() override;
  void OnHide() override;
  void OnGoToRoomButtonPressed();

  const std::string& currentState() const { return _currentState; }
  bool isButtonShown() const;
  float textAlpha(size_t index) const;
  std::string text(size_t index) const;
  std::string stageText() const;
  std::string buttonText() const;
  std::string skin() const;

 protected:
  void BindTemplateParts(const engine::TemplateParts& parts) override;

 private:
  void Setup();
  void StartAnimation(const char* name, bool loop);
  void ShowButton(float duration);
  void HideButton();
  void FadeText(size_t index, float alpha, float duration);
  void StopStages();
  engine::Routine StageOne();
  engine::Routine StageTwo();
  engine::Routine StageThree();
  VORL_DECLARED_OPTIONAL_PART(engine::SkeletonAnimation, _skeletonGraphic);
  VORL_DECLARED_OPTIONAL_PART(engine::SkeletonAnimation, _starsGraphic);
  VORL_OPTIONAL_PART(engine::Text, _buttonText);
  VORL_DECLARED_OPTIONAL_PART(engine::OpacityGroup, _buttonCanvas);
  VORL_OPTIONAL_PART(engine::Text, _stageText);
  VORL_BUTTON(_goToRoomButton, OnGoToRoomButtonPressed());
  std::array<engine::Text*, TEXT_COUNT> _texts{};
  // The template's own captions, read at the first show: a caption by sex whose translation is
  // missing keeps its template's words rather than showing its key.
  std::array<std::string, TEXT_COUNT> _templateTexts{};
  bool _templateTextsRead = false;
  std::string _currentState;
  engine::RoutineHandle _animationCoroutine;
  // The later stages' routines, stopped with the dialog (the button only ever stops the first).
  engine::RoutineHandle _laterStage;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl::UI::Dialogs
