#pragma once
// Beside the table: a column of activity buttons (dating routes, pets, the story game, carrom,
// truth-or-dare tasks and competition, multi-quests, win streak), or, while a reward-track event
// runs, a rotating strip of event banners; never both. Each panel decides which of its elements
// show from the feature services it is given; a press only calls the action the room screen
// view handed it.

#include <functional>
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "net/records/RoomStateRecords.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace Vorl {
class DatingRoutesController;
class DailyTaskHiddenStgService;
class DailyTaskStgService;
class GameConfig;
class MiniGameDailyTaskService;
class MultiQuestService;
class PetsController;
class RewardTrackService;
class ToDCompetitionService;
class ToDDailyTaskService;
class WinStreakService;
namespace Widgets {
class TimerBase;
}
}  // namespace Vorl

namespace Vorl::Room {

// One activity button of the column: its press, and a second press for its task list where the
// activity has one (the "_tasksButton" part).
class RoomActivityButton : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Show(std::function<void()> onPressed, std::function<void()> onTasksPressed = {});
  void Hide();
  bool isShown() const;
  void Press();
  void PressTasks();

 protected:
  void OnCreated() override;

 private:
  // The press: the button's own, else a "_button" inside it; the tasks' press beside it.
  VORL_NAMED_OPTIONAL_PART(engine::Button, _innerButton, "_button");
  VORL_OPTIONAL_BUTTON(_tasksButton, PressTasks());
  std::function<void()> _onPressed;
  std::function<void()> _onTasksPressed;
};

class RoomButtonsPanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  struct Actions {
    std::function<void()> onDatingRoutesPressed, onPetsButtonPressed, onStgPressed, onStgTasksPressed, onCarromPressed, onCarromTasksPressed,
        onToDTaskPressed, onToDCompetitionPressed, onMultiQuestPressed, onMultiQuestTaskPressed, onWinStreakPressed;
  };
  struct Services {
    const GameConfig* gameConfig = nullptr;
    PetsController* petsController = nullptr;
    DailyTaskStgService* dailyTaskStgService = nullptr;
    DailyTaskHiddenStgService* dailyTaskHiddenStgService = nullptr;
    // May be absent.
    MiniGameDailyTaskService* miniGameDailyTaskService = nullptr;
    ToDDailyTaskService* toDDailyTaskService = nullptr;
    ToDCompetitionService* toDCompetitionService = nullptr;
    MultiQuestService* multiQuestService = nullptr;
    WinStreakService* winStreakService = nullptr;
    // What the dating routes' button tells; may be absent.
    DatingRoutesController* datingRoutesController = nullptr;
  };

  void SetupDependencies(const Services& services) { _services = services; }
  // Stores the flag and the actions and shows or hides the panel by the flag.
  void Setup(bool isEnabled, Actions actions);
  // Stores the room type; an enabled panel updates its eight elements.
  void UpdateButtons(RoomPlayTypeEnum roomPlayType);
  void HideButtons();

  bool isEnabled() const { return _isEnabled; }
  bool isTodTasksButtonActive() const;
  bool isTodCompetitionButtonActive() const;
  bool isMultiQuestToDActive() const;
  bool isMultiQuestBottleActive() const;
  bool isMultiQuestButtonActive() const { return isMultiQuestToDActive() || isMultiQuestBottleActive(); }
  bool isWinStreakButtonActive() const;
  bool DatingRoutesProgressAvailable() const;

  // The elements in their update order, for the room's view and tests.
  std::vector<RoomActivityButton*> elements() const;
  RoomActivityButton* petsLobbyButton() const { return elements()[1]; }
  RoomActivityButton* toDRoomButton() const { return elements()[4]; }

 protected:
  void OnCreated() override;

 private:
  void BindParts();
  void UpdateFeatureButtons(RoomPlayTypeEnum roomPlayType);
  bool MiniGameTasksActive() const;
  bool StgActive() const;

  VORL_DECLARED_OPTIONAL_PART(RoomActivityButton, _datingRoutesRoomButton);
  VORL_DECLARED_OPTIONAL_PART(RoomActivityButton, _petsLobbyButton);
  VORL_DECLARED_OPTIONAL_PART(RoomActivityButton, _saveTheGirlButton);
  VORL_DECLARED_OPTIONAL_PART(RoomActivityButton, _carromRoomButton);
  VORL_DECLARED_OPTIONAL_PART(RoomActivityButton, _toDRoomButton);
  VORL_DECLARED_OPTIONAL_PART(RoomActivityButton, _toDCompetitionButton);
  VORL_DECLARED_OPTIONAL_PART(RoomActivityButton, _multiQuestButton);
  VORL_DECLARED_OPTIONAL_PART(RoomActivityButton, _winStreakRoomButton);
  Services _services;
  bool _isEnabled = false;
  RoomPlayTypeEnum _roomPlayTypeEnum = RoomPlayTypeEnum::bottleRoom;
  // The room view's actions for the buttons.
  std::function<void()> _onPetsButtonPressed;
  std::function<void()> _onStgPressed;
  std::function<void()> _onDatingRoutesPressed;
  std::function<void()> _onStgTasksPressed;
  std::function<void()> _onCarromPressed;
  std::function<void()> _onCarromTasksPressed;
  std::function<void()> _onToDTaskPressed;
  std::function<void()> _onToDCompetitionPressed;
  std::function<void()> _onMultiQuestPressed;
  std::function<void()> _onMultiQuestTaskPressed;
  std::function<void()> _onWinStreakPressed;
};

}  // namespace Vorl::Room
