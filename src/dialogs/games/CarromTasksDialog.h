#pragma once
// The carrom game's daily tasks: the list with its super prize (a striker among its rewards), the
// token balance and the time left; the placeholder and the countdown once nothing is left to do.
// Opened from the bets lobby, from the room, and in place of an offer when the player lacks tokens
// for the chosen stake. Everything it starts or hears ends as it hides.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/loop/Routine.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Framework.h"

namespace engine {
class SceneObject;
class ScrollPane;
class Text;
}  // namespace engine

class RemoteRawImage;

namespace Vorl {
class DailyTask;
class DailyTaskContext;
class DailyTasksPanelWithSuperPrize;
class ICarromTaskList;
struct PrizesBasic;
namespace Widgets {
class TimerEx;
class TutorialShadowHole;
}
}  // namespace Vorl

namespace Vorl::FeatureDialogs {

struct CarromTasksDialogParameters {
  // Shown in place of an offer when the player lacks tokens for the chosen bet.
  bool isNotEnoughTokens = false;
  std::string fromPlc;
};

class CarromTasksDialogView;
class CarromTasksDialog : public UI::ADialogWith<CarromTasksDialogParameters, CarromTasksDialogView> {
 public:
  VORL_UI_MODEL(CarromTasksDialog)
  using ShowParameters = CarromTasksDialogParameters;
  ~CarromTasksDialog() override;

  // The game's tasks; none without the mini games (the gallery's sample when drawn alone).
  ICarromTaskList* taskList() const;
  const UI::AppLinks* appLinks() const { return _links; }
  void OnHide() override;
  void OnHideClick() override;

 protected:
  void OnParameter(const CarromTasksDialogParameters& parameters) override;
  void OnFilled(CarromTasksDialogParameters& kept) override;

 private:
  void OnStatusUpdate();
  void TryAddStrikeFromSuperPrize();
  void Unsubscribe();
  DailyTaskContext* _subscribedContext = nullptr;
  std::weak_ptr<const bool> _subscribedAlive;
  uint64_t _statusRegistration = 0;
};

class CarromTasksDialogView : public UI::AnimatedAppearDialogView<CarromTasksDialog> {
 public:
  ~CarromTasksDialogView() override;
  void Fill(const CarromTasksDialogParameters& parameters);

  DailyTasksPanelWithSuperPrize* tasksPanel() const { return _tasksPanel; }
  bool isPlaceholderShown() const;
  bool isTutorialShown() const;
  bool isStrikerShown() const;
  bool isNotEnoughTokensShown() const;
  bool isHeaderDescriptionShown() const;
  std::string shownTokens() const;
  std::string shownTimer() const;

 protected:
  void OnShow() override;
  void OnHide() override;

 private:
  void StateUpdate();
  void ShowPlaceholder();
  void ShowHeaders();
  void InitStriker(const std::optional<int32_t>& strikeId);
  engine::Routine CheckTutorialAfter(float seconds);
  void CheckTutorial();
  void ShowTutorialPanel();
  void HideTutorialPanel();
  void OnTaskCompleted();
  void OnSelectCurrentTask(const std::shared_ptr<DailyTask>& task);
  void StopWork();
  void StopListening();
  void SetListScrolling(bool on);
  ICarromTaskList* list() const;
  engine::Text* TokensText() const;
  void BindTemplateParts(const engine::TemplateParts& parts) override;

  VORL_DECLARED_PART(DailyTasksPanelWithSuperPrize, _tasksPanel);
  VORL_PART(engine::SceneObject, _scrollRect);
  VORL_PART(engine::SceneObject, _placeholder);
  VORL_DECLARED_OPTIONAL_PART(Widgets::TimerEx, _timer);
  // The balance: its "_tokensAmount" text.
  VORL_OPTIONAL_PART(engine::SceneObject, _tokensPanel);
  struct TokensPanelParts : UI::DeclaredParts {
    VORL_DECLARED_OPTIONAL_PART(engine::Text, _tokensAmount);
  } _tokensPanelParts;
  VORL_OPTIONAL_PART(engine::SceneObject, _defaultHeader);
  VORL_OPTIONAL_PART(engine::SceneObject, _noEnoughTokensPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _noEnoughTokensHeader);
  VORL_OPTIONAL_PART(engine::SceneObject, _noEnoughTokensHeaderDescription);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _strikerImage);
  VORL_OPTIONAL_PART(engine::SceneObject, _hardLockTutorialPanel);
  // The tutorial's hint, its shade with a hole over the collect button, and the pointing hand.
  struct TutorialPanelParts : UI::DeclaredParts {
    VORL_DECLARED_OPTIONAL_PART(engine::Text, _hintText);
    VORL_DECLARED_OPTIONAL_PART(Widgets::TutorialShadowHole, _hole);
    VORL_OPTIONAL_PART(engine::SceneObject, _hand);
  } _tutorialPanelParts;
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());

  // What the reward tutorial says.
  struct TutorialSettings {
    std::string localizationKey = "carrom_daily_task_reward_tutorial";
    std::string defaultText = "Collect your reward!";
  } _tutorialSettings;
  bool _isNotEnoughTokens = false;
  ICarromTaskList* _list = nullptr;
  std::weak_ptr<const bool> _listAlive;
  uint64_t _questCountRegistration = 0;
  engine::RoutineHandle _tutorialCheck;
  bool _tutorialCheckPending = false;
};

}  // namespace Vorl::FeatureDialogs
