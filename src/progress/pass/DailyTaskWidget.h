#pragma once
// The daily-task card of the task-list dialog's daily tab: the task, its progress and reward,
// the info or go-to button, and the collect button whose reward flies before the collect is
// asked; a collected task gives way to the next one with a short fly-away and fly-in.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "ui/framework/RequestControls.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Animator;
class Button;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

namespace Vorl::Widgets {
class PopupWithText;
}

namespace Vorl {

class ARewardItem;
class IDailyTask;

using DailyTaskAction = std::function<void(const std::shared_ptr<IDailyTask>&)>;

class DailyTaskWidget : public engine::Component, public virtual UI::DeclaredParts {
 public:
  static constexpr float _animFlyAwayTime = 0.45f;
  static constexpr float _animFlyInTime = 0.2f;

  void Init(std::shared_ptr<IDailyTask> task, DailyTaskAction showInfoHandler, DailyTaskAction openTargetUi,
            Widgets::PopupWithText* hint, engine::Color color);
  // The card flies away and comes back with `task`; the hint stays.
  void ReplaceTaskToNew(std::shared_ptr<IDailyTask> task, DailyTaskAction showInfoHandler, DailyTaskAction openTargetUi,
                        engine::Color color);
  void SetComplete();
  void OnTakeRewardClick();
  void OnShowMedalTooltip(engine::RectTransform* rect);
  void OnInfoClick();
  void OnOpenTargetUiClick();

  uint32_t dailyTaskId() const;
  bool isCompleted() const { return _isCompleted; }
  // What the card shows.
  bool infoShown() const;
  std::string infoText() const;
  bool rewardButtonShown() const;
  bool checkMarkShown() const;
  bool progressTextShown() const;
  bool rewardPanelShown() const;
  std::string progressText() const;
  engine::Button* rewardButton() const { return _rewardBtn; }
  engine::Button* infoButton() const { return _infoBtn; }

 protected:
  void OnCreated() override;
  void OnDestroying() override;

 private:
  void BindParts();
  void OnInfoPressed();
  void Refresh();
  void SetInfoButton();
  engine::Routine ReplaceRoutine(std::shared_ptr<IDailyTask> task, DailyTaskAction showInfoHandler, DailyTaskAction openTargetUi,
                                 engine::Color color);

  VORL_DECLARED_OPTIONAL_PART(engine::Text, _titleText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _descriptionText);
  VORL_DECLARED_OPTIONAL_PART(ARewardItem, _rewardView);
  VORL_DECLARED_OPTIONAL_PART(engine::RectTransform, _rewardIcon);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _progressText);
  VORL_OPTIONAL_PART(engine::SceneObject, _checkMark);
  VORL_OPTIONAL_BUTTON(_infoBtn, OnInfoPressed());
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _infoBtnText);
  VORL_OPTIONAL_BUTTON(_rewardBtn, OnTakeRewardClick());
  VORL_OPTIONAL_PART(engine::SceneObject, _progressPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _rewardPanel);
  engine::Animator* _animator = nullptr;
  Widgets::PopupWithText* _hint = nullptr;
  DailyTaskAction _showInfoHandler;
  DailyTaskAction _openTargetUi;
  // What the info button does now; none when it does nothing.
  std::function<void()> _infoAction;
  std::shared_ptr<IDailyTask> _dailyTask;
  UI::RequestControls _presses;
  bool _isCompleted = false;
  engine::Color _color{1, 1, 1, 1};
  engine::RoutineHandle _replace;
};

}  // namespace Vorl
