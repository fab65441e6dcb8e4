/*
 * Task cards draw the task they are given and send the player's presses out through callbacks, so
 * the owner of a card decides what skipping, taking or asking for help leads to. The task is kept
 * as a member of the card, and the queries marked as what the card shows answer from outside what
 * is on it. Taking a reward is a request with two endings, and only one of them may come, once.
 * Prize flights and card movements run as routines whose handles stay in the card.
 */
#pragma once
// The cards of the player's own tasks: the novice task card (one step, skipped or taken with a
// short fly-away before its dialog hears of it) and the user task card with one row per step.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "net/records/ProfileSubRecords.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "ui/framework/RequestControls.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Animator;
class Button;
class Image;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

class RemoteRawImage;

namespace Vorl {

class ARewardItem;

using TaskAction = std::function<void(const TaskReadOnly&)>;
// Takes a task's reward; ends with `done` or `failed` once. The take button is off from its press
// until then, and stays off after a reward taken.
using TaskTakeRequest =
    std::function<void(const TaskReadOnly&, std::function<void()> done, std::function<void(const std::string&)> failed)>;

// A take has two phases here: the press stores both endings in `_takeDone` and `_takeFailed`, and
// the request gets them once the card has flown away. Between the two the card is the sole holder
// of those callbacks.
class NoviceTaskWidget : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // Leaving takes 0.45 and arriving 0.2, so a card goes out at less than half the speed of one
  // coming in.
  static constexpr float _animFlyAwayTime = 0.45f;
  static constexpr float _animFlyInTime = 0.2f;

  TaskAction onSkipPressed;
  TaskTakeRequest onTakeRewardPressed;
  TaskAction onInfoPressed;

  void SetTask(const TaskReadOnly& task);
  // Empty until a task is set, so test it before reading. The reference is to the card's own
  // member and must not be kept longer than the card.
  const std::optional<TaskReadOnly>& GetTask() const { return _task; }
  void Setup();
  void UpdateSkipButton();
  // Forgets the take-reward and info listeners; the skip listener stays.
  void Reset();
  void StartDeleteAnim();
  void StartAddAnim();
  void OnSkipButtonPressed();
  void OnTakeRewardButtonPressed();
  void OnInfoPressed();
  bool isPrizeAnimationPlaying() const;

  // What the card shows.
  bool skipShown() const;
  bool infoShown() const;
  bool rewardButtonShown() const;
  bool checkMarkShown() const;
  std::string progressText() const;

 protected:
  // Parts are looked up once, on creation. The optional ones may be absent from a prefab, so code
  // that uses a part tests it first.
  void OnCreated() override { BindParts(); }
  void OnDestroying() override;

 private:
  void BindParts();
  // These member coroutines reach the card through `this` each time they resume, so none may
  // resume after the card is gone; the handles below are the means to stop them.
  engine::Routine FlyAway();
  engine::Routine FlyIn();
  engine::Routine AfterPrizeFlight();

  VORL_DECLARED_OPTIONAL_PART(engine::Text, _titleText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _descriptionText);
  VORL_OPTIONAL_BUTTON(_skipButton, OnSkipButtonPressed());
  VORL_DECLARED_OPTIONAL_PART(ARewardItem, _rewardView);
  VORL_DECLARED_OPTIONAL_PART(engine::RectTransform, _rewardIcon);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _progressText);
  VORL_OPTIONAL_PART(engine::SceneObject, _checkMark);
  VORL_OPTIONAL_BUTTON(_infoBtn, OnInfoPressed());
  VORL_OPTIONAL_BUTTON(_rewardBtn, OnTakeRewardButtonPressed());
  // Plain pointers that own nothing and start as null.
  engine::RectTransform* _rectTransform = nullptr;
  engine::Animator* _animator = nullptr;
  std::optional<TaskReadOnly> _task;
  engine::RoutineHandle _prizeAnimation;
  engine::RoutineHandle _flyAwayAnimation;
  engine::RoutineHandle _flyInAnimation;
  // The prize flight waits for its pieces to leave.
  bool _prizeFlying = false;
  bool _isTakeReward = false;
  // The take's end, handed on to the take request after the fly-away.
  std::function<void()> _takeDone;
  std::function<void(const std::string&)> _takeFailed;
  UI::RequestControls _presses;
};

class SubtaskWidget : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // Channels run from 0 to 1 in the order red, green, blue, alpha: 0.85, 0.78, 0.93 is about 217,
  // 199, 237 of 255, a pale lilac. In progress is amber and done is green.
  engine::Color _undoneColor{0.85f, 0.78f, 0.93f, 1};
  engine::Color _inProgressColor{1.0f, 0.79f, 0.25f, 1};
  engine::Color _doneColor{0.15f, 0.79f, 0.48f, 1};
  engine::Color _descriptionUndoneColor{1, 1, 1, 1};
  // Same numbers as `_undoneColor`, not the green of `_doneColor`: a finished step's text goes
  // from white to lilac.
  engine::Color _descriptionDoneColor{0.85f, 0.78f, 0.93f, 1};
  std::string _checkboxEmptySprite = "emoji:⬜";
  std::string _checkboxFullSprite = "emoji:✅";
  std::string _checkboxQuestionSprite = "emoji:❓";

  std::function<void(const Subtask&)> onHelpPressed;

  void SetSubtask(const Subtask& subtask);
  void Setup();
  void OnHelpButtonPressed();

  engine::Color countColor() const;
  engine::Color descriptionColor() const;
  std::string countText() const;
  std::string checkbox() const;

 protected:
  void OnCreated() override { BindParts(); }

 private:
  void BindParts();
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _descriptionText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _countText);
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _checkboxImage);
  VORL_OPTIONAL_BUTTON(_helpButton, OnHelpButtonPressed());
  // Held by value and not as an optional, so before SetSubtask the row has a default Subtask and
  // nothing here tells that none was set.
  Subtask _subtask;
};

class UserTaskWidget : public engine::Component, public virtual UI::DeclaredParts {
 public:
  TaskAction onSkipPressed;
  TaskTakeRequest onTakeRewardPressed;
  // These two carry no task, unlike the skip and take callbacks; a listener that needs it asks
  // GetTask.
  std::function<void()> onLeagueRulesPressed;
  std::function<void()> onMyLeaguePressed;
  std::function<void(const Subtask&)> onHelpPressed;
  std::string _coloredMedalTexture = "emoji:🏅";
  std::string _grayMedalTexture = "emoji:⚪";
  // The step row's prefab, made under `_subtasksTransform`.
  std::string _subtaskTemplate = "Widgets/hdpi/SubtaskWidget";
  // The list does not own its rows: a row the scene destroys has to leave it too, or its pointer
  // dangles.
  std::vector<SubtaskWidget*> subtaskWidgetsList;

  void SetTask(const TaskReadOnly& task);
  const std::optional<TaskReadOnly>& GetTask() const { return _task; }
  void Setup();
  void UpdateSkipButton();
  void Reset();
  engine::RectTransform* rectTransform();
  void OnCloseButtonPressed();
  void OnTakeRewardButtonPressed();
  void OnLeagueRulesButtonPressed();
  void OnMyLeagueButtonPressed();
  // Answers from a flag, not from the `_prizeAnimation` handle, so the two have to be kept in
  // step.
  bool isPrizeAnimationPlaying() const { return _prizeAnimationPlaying; }

  // What the card shows.
  std::string medal() const;
  bool skipShown() const;
  bool takeRewardShown() const;
  bool leagueButtonsShown() const;
  std::string rewardCountText() const;

 protected:
  void OnCreated() override { BindParts(); }
  void OnDestroying() override;

 private:
  void BindParts();
  engine::Routine PrizeAnimationEnd();

  VORL_DECLARED_OPTIONAL_PART(engine::Image, _medalImage);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _titleText);
  VORL_OPTIONAL_PART(engine::SceneObject, _subtasksTransform);
  VORL_OPTIONAL_BUTTON(_skipButton, OnCloseButtonPressed());
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _rewardIcon);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _rewardCountText);
  VORL_OPTIONAL_PART(engine::SceneObject, _takeRewardContainer);
  VORL_OPTIONAL_PART(engine::SceneObject, _leagueButtonsContainer);
  VORL_OPTIONAL_BUTTON(_takeButton, OnTakeRewardButtonPressed());
  VORL_OPTIONAL_BUTTON(_leagueRulesButton, OnLeagueRulesButtonPressed());
  VORL_OPTIONAL_BUTTON(_myLeagueButton, OnMyLeagueButtonPressed());
  engine::RectTransform* _rectTransform = nullptr;
  std::optional<TaskReadOnly> _task;
  engine::RoutineHandle _prizeAnimation;
  bool _prizeAnimationPlaying = false;
  UI::RequestControls _presses;
};

}  // namespace Vorl
