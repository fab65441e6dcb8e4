/*
 * Fills the task lists of the voice game's screen with cards and answers the presses on them. Each
 * Initialize binds the template parts, drops the earlier subscription, moves the shown cards into
 * a pool, takes one card per task from there or from the template, and hides what is left over.
 * After that the lists change card by card: daily and event lists reuse a stale card, the
 * voice-game list plays a removed task away, and the novice list appends. Callbacks hold weak
 * references to the panel, and the daily context is watched through a lifetime token, so late
 * calls do nothing once either is gone.
 */
#include "games/voice_rooms/VoiceGameTaskPanels.h"

#include <algorithm>

#include "core/utils/log/Logg.h"
#include "data/player/IAdverts.h"
#include "data/player/Tasks.h"
#include "engine/ui/Prefab.h"
#include "games/voice_rooms/VoiceGameTaskCards.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/TimerBase.h"
#include "ui/framework/DeclaredPartsBinding.h"

// The header declares these two parts through VORL_DECLARED_OPTIONAL_PART; their bindings stand
// here, where the full types are included.
VORL_PART_BINDING(Vorl::Widgets::TimerBase);
VORL_PART_BINDING(Vorl::VoiceGameTaskSuperPrizeItem);

namespace Vorl {

namespace {

// A card of type T from the pool, else a new copy of the panel's "_template" under its content.
template <class T>
T* VoiceTaskPanelTakeCard(engine::Component* panel, engine::SceneObject* content, std::vector<T*>& pool) {
  // Cards leave from the front, so cards pooled in list order are handed out in that order again.
  if (!pool.empty()) {
    T* card = pool.front();
    pool.erase(pool.begin());
    return card;
  }
  // Without "_content" the copy goes under the panel itself. A missing template and a copy without
  // a T component both end in the logged error and a null result, which callers must check.
  engine::SceneObject* tmpl = engine::Prefabs::FindTemplate(panel->sceneObject(), "_template");
  engine::SceneObject* made = tmpl ? engine::Instantiate(tmpl, content ? content : panel->sceneObject()) : nullptr;
  T* card = made ? made->FindComponent<T>() : nullptr;
  if (!card) Logg::LogError("VoiceGameTasks: no card template");
  return card;
}

}  // namespace

// ---- Base

DailyTaskStatus VoiceGameTasksPanelBase::status() const {
  // A context that is gone counts as a finished list, so callers get an answer without touching
  // the dead pointer.
  return contextAlive() ? _dailyTaskContext->status() : DailyTaskStatus::rewardCollected;
}

VoiceGameTaskItem* VoiceGameTasksPanelBase::TakeCard() { return VoiceTaskPanelTakeCard(this, _content, _pool); }

void VoiceGameTasksPanelBase::Initialize(DailyTaskContext* dailyTaskContext, const Profile* profile, Utils::DateTime endTime) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // Must run before _dailyTaskContext is replaced: the voice-game list's override removes its
  // listener from the context still stored here.
  UnSubscribeEvents();
  _profile = profile;
  _dailyTaskContext = dailyTaskContext;
  // The context is held as a raw pointer; this token expires with it, and contextAlive() tests it
  // before later use.
  _contextAlive = dailyTaskContext ? dailyTaskContext->lifetime() : std::weak_ptr<const bool>{};
  if (!dailyTaskContext || dailyTaskContext->status() == DailyTaskStatus::rewardCollected) {
    SetActive(false);
    return;
  }
  // The cards still on show are reused too. With cards a, b, c and a new list of two tasks, a and
  // b are filled again while c stays in the pool and is switched off at the end.
  for (auto* item : _items) _pool.push_back(item);
  _items.clear();
  for (const auto& task : dailyTaskContext->dailyTasks()) {
    VoiceGameTaskItem* item = TakeCard();
    // No card means no usable template, so the remaining tasks would fail as well; the cards made
    // so far stay.
    if (!item) break;
    item->SetActive(true);
    item->Initialize(task, [self = weak<VoiceGameTasksPanelBase>()](const std::shared_ptr<DailyTask>& t) {
      if (auto* panel = self.get()) panel->OnTargetUiPressed(t);
    });
    item->UpdateData();
    item->SetToDefaultState();
    _items.push_back(item);
  }
  if (_timer) _timer->SetEndTime(endTime);
  SetActive(true);
  for (auto* item : _pool) item->SetActive(false);
}

void VoiceGameTasksPanelBase::OnTargetUiPressed(const std::shared_ptr<DailyTask>& task) {
  if (task && UI::Openers::hasInstance()) UI::Openers::instance()->OpenDailyTaskTarget(*task, _profile);
}

// ---- Daily and event lists

void VoiceGameTasksPanel::Initialize(DailyTaskContext* dailyTaskContext, const PrizesBasic* superPrize, IDailyTaskController* dailyTaskController,
                                     const Profile* profile, Utils::DateTime endTime) {
  // The base call fills the cards and may already have hidden the panel. It returns nothing, so
  // the same test is repeated below before the super prize is set up.
  VoiceGameTasksPanelBase::Initialize(dailyTaskContext, profile, endTime);
  // May be null, as for a list passed in with the show parameters; CollectSuperPrize then does
  // nothing.
  _dailyTaskController = dailyTaskController;
  if (!dailyTaskContext || dailyTaskContext->status() == DailyTaskStatus::rewardCollected) {
    SetActive(false);
    return;
  }
  if (!_superPrizeItem) return;
  // New cards are added under the content during the base call, so the super prize is put back at
  // its place after them on every filling.
  _superPrizeItem->sceneObject()->SetSiblingIndex(-1);
  _superPrizeItem->Initialize(superPrize, dailyTaskContext, [self = weak<VoiceGameTasksPanel>()] {
    if (auto* panel = self.get()) panel->CollectSuperPrize();
  });
  _superPrizeItem->SetActive(true);
  _superPrizeItem->SetToDefaultState();
  _superPrizeItem->UpdateData();
  _superPrizeItem->UpdateProgress();
}

void VoiceGameTasksPanel::CollectSuperPrize() {
  // The context is checked as well as the controller because its task type is read for the request
  // below.
  if (!_dailyTaskController || !contextAlive()) return;
  _dailyTaskController->CollectDailyTaskSuperReward(
      [self = weak<VoiceGameTasksPanel>()] {
        if (auto* panel = self.get())
          if (panel->_superPrizeItem) panel->_superPrizeItem->PlayRewardRemoveAnimation();
      },
      _dailyTaskContext->dailyTaskType());
}

void VoiceGameTasksPanel::OnActiveTasksUpdate() {
  // A hidden list skips the news; the next Initialize fills it from the context anyway.
  if (!contextAlive() || !sceneObject()->isActive()) return;
  if (_superPrizeItem) _superPrizeItem->UpdateProgress();
  UpdateTasks();
}

// One update changes at most one card: the first stale card takes the first task no card shows,
// or plays away when there is none.
void VoiceGameTasksPanel::UpdateTasks() {
  if (!contextAlive()) return;
  const auto& tasks = _dailyTaskContext->dailyTasks();
  auto listed = [&](uint32_t id) {
    return std::any_of(tasks.begin(), tasks.end(), [id](const auto& t) { return t && t->taskId() == id; });
  };
  // With cards 1, 2, 3 and tasks 1, 3, 4, card 2 is stale and task 4 is fresh, so card 2 becomes
  // 4. With tasks 1 and 3 only, card 2 plays away.
  auto stale = std::find_if(_items.begin(), _items.end(), [&](VoiceGameTaskItem* card) { return !listed(card->taskId()); });
  if (stale == _items.end()) return;
  auto fresh = std::find_if(tasks.begin(), tasks.end(), [&](const auto& t) {
    return t && std::none_of(_items.begin(), _items.end(), [&](VoiceGameTaskItem* card) { return card->taskId() == t->taskId(); });
  });
  VoiceGameTaskItem* card = *stale;
  if (fresh == tasks.end()) {
    card->PlayRewardRemoveAnimation();
    return;
  }
  // A card played away by an earlier update stays in _items and can be picked here, so it is
  // switched on before it gets the new task.
  card->SetActive(true);
  card->Initialize(*fresh, [self = weak<VoiceGameTasksPanel>()](const std::shared_ptr<DailyTask>& t) {
    if (auto* panel = self.get()) panel->OnTargetUiPressed(t);
  });
  card->UpdateData();
  card->PlayRewardReplaceAnimation();
}

// ---- Voice-game list

void VoiceGameTasksPanelVoiceRoom::Initialize(DailyTaskContext* dailyTaskContext, const Profile* profile, Utils::DateTime endTime) {
  // The base call also runs this class's UnSubscribeEvents, so the old listener is gone before a
  // new one is added.
  VoiceGameTasksPanelBase::Initialize(dailyTaskContext, profile, endTime);
  if (!dailyTaskContext || dailyTaskContext->status() == DailyTaskStatus::rewardCollected) return;
  _removedListener = dailyTaskContext->onRemovedTask.Add([self = weak<VoiceGameTasksPanelVoiceRoom>()](uint32_t id) {
    if (auto* panel = self.get()) panel->RemoveTask(id);
  });
}

void VoiceGameTasksPanelVoiceRoom::RemoveTask(uint32_t taskId) {
  for (auto* item : _items)
    if (item->taskId() == taskId) {
      item->PlayRewardRemoveAnimation();
      return;
    }
}

void VoiceGameTasksPanelVoiceRoom::UnSubscribeEvents() {
  // The registration belongs to the context, so it is removed only while that lives. The id goes
  // to 0 either way, which makes a second call harmless.
  if (_removedListener && contextAlive()) _dailyTaskContext->onRemovedTask.RemoveRegistration(_removedListener);
  _removedListener = 0;
}

// ---- Novice list

VoiceGameNoviceTaskItem* VoiceGameNoviceTasksPanel::TakeCard() { return VoiceTaskPanelTakeCard(this, _content, _pool); }

void VoiceGameNoviceTasksPanel::Fill(VoiceGameNoviceTaskItem* card, const Task& task) {
  auto self = weak<VoiceGameNoviceTasksPanel>();
  // Shared by the first filling and by later additions. A pooled card may have been played away
  // for a taken reward, hence the return to the default state.
  card->Initialize(
      task,
      [self](const Task& t) {
        if (auto* panel = self.get()) panel->OnRewardPressed(t);
      },
      [self](const Subtask& s) {
        if (auto* panel = self.get()) panel->OnInfoPressed(s);
      });
  card->SetToDefaultState();
  card->UpdateData();
}

void VoiceGameNoviceTasksPanel::Initialize(Tasks* tasks, IAdverts* adverts) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  UnSubscribeEvents();
  _tasks = tasks;
  _adverts = adverts;
  // Null or empty hides the panel before any hook is set.
  if (!tasks || tasks->tasks.empty()) {
    SetActive(false);
    return;
  }
  _tasksUpdated.Set(EventSlot<>(tasks->onTasksUpdated), [self = weak<VoiceGameNoviceTasksPanel>()] {
    if (auto* panel = self.get()) panel->OnTasksUpdated();
  });
  for (auto* item : _items) _pool.push_back(item);
  _items.clear();
  for (const Task& task : tasks->tasks) {
    VoiceGameNoviceTaskItem* card = TakeCard();
    if (!card) break;
    Fill(card, task);
    _items.push_back(card);
  }
  SetActive(true);
  for (auto* item : _pool) item->SetActive(false);
}

void VoiceGameNoviceTasksPanel::UnSubscribeEvents() { _tasksUpdated.Drop(); }

void VoiceGameNoviceTasksPanel::OnTasksUpdated() {
  if (!_tasks) return;
  std::vector<VoiceGameNoviceTaskItem*> made;
  for (const Task& task : _tasks->tasks) {
    // Cards are only added here, never taken away. With cards 1 and 2 and tasks 2 and 3, a card
    // for 3 is made and card 1 stays; OnRewardPressed is what plays cards away.
    const bool shown = std::any_of(_items.begin(), _items.end(), [&](VoiceGameNoviceTaskItem* card) { return card->taskId() == task.taskId; });
    if (shown) continue;
    VoiceGameNoviceTaskItem* card = TakeCard();
    if (!card) break;
    _items.push_back(card);
    Fill(card, task);
    made.push_back(card);
  }
  // The panel is switched on before the new cards play in, so the animations do not start under a
  // hidden parent.
  if (!made.empty()) SetActive(true);
  for (auto* card : made) card->PlayCreateAnimation();
}

void VoiceGameNoviceTasksPanel::OnRewardPressed(const Task& task) {
  if (_adverts) _adverts->ShowInterstitial("interstitial_task_reward");
  // The card starts to play away before FinishTask, so if that call reports a change of the list
  // at once, the card has already been dealt with.
  for (auto* card : _items)
    if (card->taskId() == task.taskId) {
      card->PlayRewardRemoveAnimation();
      break;
    }
  if (_tasks) _tasks->FinishTask(task.taskId);
}

void VoiceGameNoviceTasksPanel::OnInfoPressed(const Subtask& subtask) {
  // The screen's view sets this callback before it calls Initialize.
  if (openSubtaskGifts) openSubtaskGifts(subtask);
  else Logg::Log("VoiceGameNoviceTasksPanel: no dialog for a subtask's gifts");
}

}  // namespace Vorl

namespace {
// Runs during static initialisation; the constant exists only to trigger the registrations. The
// shared base class is not registered.
[[maybe_unused]] const bool kVoiceGameTaskPanelsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::VoiceGameTasksPanel>("VoiceGameTasksPanel");
  engine::ComponentRegistry::Register<Vorl::VoiceGameTasksPanelVoiceRoom>("VoiceGameTasksPanelVoiceRoom");
  engine::ComponentRegistry::Register<Vorl::VoiceGameNoviceTasksPanel>("VoiceGameNoviceTasksPanel");
  return true;
}();
}  // namespace
