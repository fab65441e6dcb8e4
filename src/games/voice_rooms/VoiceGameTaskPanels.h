#pragma once
// The panels of the voice game's task screen: the daily and the event lists with their super
// prize, the voice-game list, and the player's own (novice) tasks. Each makes its cards from
// "_template" under "_content" and keeps them for the next showing.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/utils/text/DateTime.h"
#include "data/player/DailyTaskContext.h"
#include "engine/loop/Scene.h"
#include "net/records/ProfileSubRecords.h"
#include "games/voice_rooms/VoiceGameTaskCards.h"
#include "games/voice_rooms/VoiceGameTopPanel.h"
#include "net/records/RewardRecords.h"

namespace Vorl {

class DailyTask;
class DailyTaskContext;
class IAdverts;
class IDailyTaskController;
class Tasks;
class Profile;
class VoiceGameNoviceTaskItem;
class VoiceGameTaskItem;
class VoiceGameTaskSuperPrizeItem;
namespace Widgets {
class TimerBase;
}

// A list's cards and its countdown ("_timer"); a list whose super prize is taken hides.
class VoiceGameTasksPanelBase : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  virtual void Initialize(DailyTaskContext* dailyTaskContext, const Profile* profile, Utils::DateTime endTime);
  virtual void UnSubscribeEvents() {}
  void Clear() { UnSubscribeEvents(); }
  void SetActive(bool value) { sceneObject()->SetActive(value); }
  DailyTaskStatus status() const;
  const std::vector<VoiceGameTaskItem*>& items() const { return _items; }
  Widgets::TimerBase* timer() const { return _timer; }

 protected:
  // A pooled card, else a new one from the template; null without a template.
  VoiceGameTaskItem* TakeCard();
  void OnTargetUiPressed(const std::shared_ptr<DailyTask>& task);
  bool contextAlive() const { return _dailyTaskContext && !_contextAlive.expired(); }
  std::vector<VoiceGameTaskItem*> _items;
  std::vector<VoiceGameTaskItem*> _pool;
  VORL_OPTIONAL_PART(engine::SceneObject, _content);
  VORL_DECLARED_OPTIONAL_PART(Widgets::TimerBase, _timer);
  const Profile* _profile = nullptr;
  DailyTaskContext* _dailyTaskContext = nullptr;
  std::weak_ptr<const bool> _contextAlive;
};

// The daily and the event lists: a new active task takes the place of a stale card (one card an
// update), and the super prize card ("_superPrizeItem") ends the list. The controller has one
// hook for its active-task news, so the screen holds it and hands each report to both lists.
class VoiceGameTasksPanel : public VoiceGameTasksPanelBase {
 public:
  using VoiceGameTasksPanelBase::Initialize;
  void Initialize(DailyTaskContext* dailyTaskContext, const PrizesBasic* superPrize, IDailyTaskController* dailyTaskController,
                  const Profile* profile, Utils::DateTime endTime);
  // The controller reports new active tasks.
  void OnActiveTasksUpdate();
  void UpdateTasks();
  VoiceGameTaskSuperPrizeItem* superPrizeItem() const { return _superPrizeItem; }

 private:
  void CollectSuperPrize();
  VORL_DECLARED_OPTIONAL_PART(VoiceGameTaskSuperPrizeItem, _superPrizeItem);
  IDailyTaskController* _dailyTaskController = nullptr;
};

// The voice-game list; a task the list removes plays its card away.
class VoiceGameTasksPanelVoiceRoom : public VoiceGameTasksPanelBase {
 public:
  void Initialize(DailyTaskContext* dailyTaskContext, const Profile* profile, Utils::DateTime endTime) override;
  void RemoveTask(uint32_t taskId);
  void UnSubscribeEvents() override;

 private:
  uint64_t _removedListener = 0;
};

// The player's own tasks; new ones are added as they come, a taken reward plays its card away.
class VoiceGameNoviceTasksPanel : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // The player's own list; `adverts` may be null (no interstitial).
  void Initialize(Tasks* tasks, IAdverts* adverts);
  void UnSubscribeEvents();
  void Clear() { UnSubscribeEvents(); }
  void SetActive(bool value) { sceneObject()->SetActive(value); }
  void OnTasksUpdated();
  void OnRewardPressed(const Task& task);
  void OnInfoPressed(const Subtask& subtask);
  const std::vector<VoiceGameNoviceTaskItem*>& items() const { return _items; }
  // Opens the gifts that help with a subtask; unset, an info press only logs.
  std::function<void(const Subtask&)> openSubtaskGifts;

 protected:
  void OnDestroying() override { UnSubscribeEvents(); }

 private:
  VoiceGameNoviceTaskItem* TakeCard();
  void Fill(VoiceGameNoviceTaskItem* card, const Task& task);
  std::vector<VoiceGameNoviceTaskItem*> _items;
  std::vector<VoiceGameNoviceTaskItem*> _pool;
  VORL_OPTIONAL_PART(engine::SceneObject, _content);
  Tasks* _tasks = nullptr;
  IAdverts* _adverts = nullptr;
  VoiceGameEventHook<> _tasksUpdated;
};

}  // namespace Vorl
