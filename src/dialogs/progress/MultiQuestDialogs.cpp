/*
 * Fills two quest dialogs from the quest service and carries a chosen quest on to the place where
 * it is played. In both, the model finds the groups, the view hands them to item or panel widgets,
 * and a tap comes back through the view to the model. The model marks the quest active, lets
 * pending profile steps run, then opens the quest's place, while the view hides itself. The groups
 * dialog also listens for a rebuilt service and has to drop that registration when it goes.
 */
#include "dialogs/progress/MultiQuestDialogs.h"

#include <algorithm>
#include <random>

#include "core/utils/log/Logg.h"
#include "data/player/DailyTaskContext.h"
#include "data/player/IUserInfoTutorial.h"
#include "data/player/PlayerStats.h"
#include "dialogs/DialogsCollaborators.h"
#include "engine/device/Preferences.h"
#include "engine/loop/Scene.h"
#include "engine/ui/RectTransform.h"
#include "net/records/Profile.h"
#include "net/records/UserProfileRecords.h"
#include "progress/pass/DailyTaskPanels.h"
#include "progress/pass/MultiQuestContextService.h"
#include "progress/pass/MultiQuestGroupItem.h"
#include "progress/pass/MultiQuestService.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/framework/StoryEnergyBars.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(MultiQuestGroupsDialog, "MultiQuestGroupsDlg", MultiQuestGroupsDialogView)
VORL_GALLERY_SAMPLE(MultiQuestGroupsDialog, "default", [] { return std::any(); })
VORL_DIALOG_RESOURCE(MultiQuestTasksDialog, "MultiQuestTasksDlg", MultiQuestTasksDialogView)
VORL_GALLERY_SAMPLE(MultiQuestTasksDialog, "default", [] { return std::any(MultiQuestTasksDialog::ShowParameters{}); })

namespace {
const DialogsCollaborators* QuestApp(const UI::AppLinks* links) { return DialogsCollaborators::Of(links); }

MultiQuestService* QuestService(const UI::AppLinks* links) {
  const DialogsCollaborators* app = QuestApp(links);
  return app ? app->multiQuestService : nullptr;
}

UI::IStoryEnergyBars* EnergyBars(const UI::AppLinks* links) {
  const DialogsCollaborators* app = QuestApp(links);
  return app ? app->storyEnergyBars : nullptr;
}

DailyTaskType QuestTypeOf(const DailyTask& task) { return TaskTypeOf(task.taskData().get()); }

// The profile steps the server still asks for come first; the quest goes on when they are done.
void RunAfterUserInfoTutorial(const UI::AppLinks* links, std::function<void()> onComplete) {
  // A missing link in this chain, from the collaborators to the tutorial and its data, ends in a
  // null `data`. That counts as nothing left to ask, so onComplete runs at once, before this
  // function returns.
  const DialogsCollaborators* app = QuestApp(links);
  IUserInfoTutorial* tutorial = app ? app->userInfoTutorial : nullptr;
  auto data = tutorial ? tutorial->tutorialData() : nullptr;
  if (data && data->isActive()) {
    tutorial->CheckTutorial("MultiQuestGroupsDialog", std::move(onComplete));
    return;
  }
  if (onComplete) onComplete();
}

// With no service, or no group for the quest's type, nothing is marked, and the callers still go
// on to open the quest's place.
void MakeActive(MultiQuestService* service, const DailyTask& task) {
  MultiQuestContextService* group = service ? service->GetDailyTaskContextService(QuestTypeOf(task)) : nullptr;
  if (group) group->SetActiveTask(task.taskId());
}

// The closure holds its own shared_ptr because it may run after the dialog has hidden, once the
// profile steps are done. The openers and the profile are looked up when it runs, not when it is
// made.
std::function<void()> OpenQuestPlace(std::shared_ptr<DailyTask> task) {
  return [task] {
    if (task && UI::Openers::hasInstance()) UI::Openers::instance()->OpenDailyTaskTarget(*task, PlayerStats::OwnProfile());
  };
}
}  // namespace

// ---- The groups

MultiQuestGroupsDialog::~MultiQuestGroupsDialog() { Clear(); }

MultiQuestService* MultiQuestGroupsDialog::multiQuestService() const { return QuestService(_links); }

UI::IStoryEnergyBars* MultiQuestGroupsDialog::energyBars() const { return EnergyBars(_links); }

engine::Routine MultiQuestGroupsDialog::OnShowWith(UI::ProgressStatePtr state, const UI::NoParameter* given) {
  // Drops a registration left from an earlier show: adding a second one would redraw twice and
  // lose the id needed to remove the first.
  Clear();
  if (MultiQuestService* service = multiQuestService()) {
    _subscribed = service;
    // A rebuilt service redraws the dialog.
    _reinitializeRegistration = service->onReinitialize.Add([this] { Initialize(); });
  }
  Initialize();
  co_await ADialogWith::OnShowWith(std::move(state), given);
}

void MultiQuestGroupsDialog::OnHide() {
  Clear();
  UI::ADialogWithStatistics<MultiQuestGroupsDialogView>::OnHide();
}

void MultiQuestGroupsDialog::OnHideClick() {
  Clear();
  UI::ADialogWithStatistics<MultiQuestGroupsDialogView>::OnHideClick();
}

// Runs on showing, on both hide paths and in the destructor. The registered callback holds a bare
// `this`, so it has to be gone before the dialog is. Resetting both fields makes a repeated call
// do nothing; 0 stands for no registration.
void MultiQuestGroupsDialog::Clear() {
  if (_subscribed && _reinitializeRegistration) _subscribed->onReinitialize.RemoveRegistration(_reinitializeRegistration);
  _subscribed = nullptr;
  _reinitializeRegistration = 0;
}

void MultiQuestGroupsDialog::Initialize() {
  MultiQuestService* service = multiQuestService();
  // This is a copy, so the shuffle below leaves the service's own order alone. Without a service
  // the list is empty and the view still gets it, which switches its items off.
  std::vector<MultiQuestContextService*> groups = service ? service->multiQuestContextServices() : std::vector<MultiQuestContextService*>{};
  // A new order at every show.
  std::mt19937 random{std::random_device{}()};
  std::shuffle(groups.begin(), groups.end(), random);
  if (auto* view = _view()) view->Initialize(groups);
}

// The task must not be null and must carry its data; the view checks both before calling. The
// quest is made active first, because the next call may open its place at once when no profile
// steps are pending.
void MultiQuestGroupsDialog::SelectCurrentTask(const std::shared_ptr<DailyTask>& task, const std::string& plc) {
  MakeActive(multiQuestService(), *task);
  OnTrySelectCurrentTask(OpenQuestPlace(task));
  SendPopupButtonClick(plc, std::to_string(task->taskId()));
}

void MultiQuestGroupsDialog::OnTrySelectCurrentTask(std::function<void()> onComplete) { RunAfterUserInfoTutorial(_links, std::move(onComplete)); }

// Gives one preference key for each quest type, the prefix followed by the type's name: a name of
// MultiBottleRoom gives multiQuestGroupSiblingIndexMultiBottleRoom. A changed name would leave the
// index stored under the old key unread.
std::string MultiQuestGroupsDialog::PlayerPrefsIndexKeyValue(DailyTaskType taskType) {
  return std::string("multiQuestGroupSiblingIndex") + Records::EnumName(taskType);
}

int MultiQuestGroupsDialog::GetSiblingIndex(DailyTaskType taskType) { return engine::Preferences::GetInt(PlayerPrefsIndexKeyValue(taskType), 0); }

void MultiQuestGroupsDialog::SaveSiblingIndex(DailyTaskType taskType, int index) {
  engine::Preferences::SetInt(PlayerPrefsIndexKeyValue(taskType), index);
}

bool MultiQuestGroupsDialog::HasSiblingIndex(DailyTaskType taskType) { return engine::Preferences::HasKey(PlayerPrefsIndexKeyValue(taskType)); }

void MultiQuestGroupsDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  UI::AnimatedAppearDialogView<MultiQuestGroupsDialog>::BindTemplateParts(parts);
  _questGroupItems.clear();
  sceneObject()->FindComponentsInChildren<MultiQuestGroupItem>(_questGroupItems, true);
}

void MultiQuestGroupsDialogView::Initialize(const std::vector<MultiQuestContextService*>& contextServices) {
  InitializeGroupItems(contextServices);
  if (UI::IStoryEnergyBars* bars = _model() ? _model()->energyBars() : nullptr) bars->Init(_energyBar);
}

void MultiQuestGroupsDialogView::InitializeGroupItems(const std::vector<MultiQuestContextService*>& contextServices) {
  // A group whose every quest is done counts as done whether or not its own prize was taken (a
  // group without a prize of its own reads as taken).
  const bool allDone = std::all_of(contextServices.begin(), contextServices.end(), [](const MultiQuestContextService* group) {
    // A group without a context counts as unfinished, so it keeps the placeholder away. For an
    // empty list all_of gives true, so a daily configuration with no groups shows the placeholder.
    return group->context() && group->context()->status() != DailyTaskStatus::inProgress;
  });
  MultiQuestService* service = _model() ? _model()->multiQuestService() : nullptr;
  auto config = service ? service->config() : nullptr;
  const bool daily = config && config->isDailyQuests;
  if (_placeHolder) _placeHolder->SetActive(allDone && daily);
  if (_groupItemsContainer) _groupItemsContainer->SetActive(!(allDone && daily));
  if (allDone && daily) return;
  auto self = weak<MultiQuestGroupsDialogView>();
  for (size_t i = 0; i < _questGroupItems.size(); ++i) {
    MultiQuestGroupItem* item = _questGroupItems[i];
    // Items and groups pair up by position: with four items and three groups the item at index 3
    // is switched off, and with more groups than items the surplus groups get no item.
    if (i >= contextServices.size()) {
      item->SetActive(false);
      continue;
    }
    MultiQuestContextService* group = contextServices[i];
    item->SetActive(true);
    // The callback holds the view weakly, so a tap that arrives after the view is gone does
    // nothing.
    item->Initialize(group, [self](const std::shared_ptr<DailyTask>& task, const std::string& plc) {
      if (auto* view = self.get()) view->OnSelectCurrentTask(task, plc);
    });
    const DailyTaskType type = group->questsGroupInfo().type;
    if (!MultiQuestGroupsDialog::HasSiblingIndex(type)) MultiQuestGroupsDialog::SaveSiblingIndex(type, 0);
    if (auto* rect = engine::RectTransform::Of(item->sceneObject())) rect->SetSiblingIndex(MultiQuestGroupsDialog::GetSiblingIndex(type));
  }
}

void MultiQuestGroupsDialogView::OnSelectCurrentTask(const std::shared_ptr<DailyTask>& task, const std::string& plc) {
  // Returning before Hide keeps the dialog open when the choice has no quest to play.
  if (!task || !task->taskData()) return;
  if (auto* model = _model()) model->SelectCurrentTask(task, plc);
  Hide();
}

void MultiQuestGroupsDialogView::OnHide() {
  UI::AnimatedAppearDialogView<MultiQuestGroupsDialog>::OnHide();
  Clear();
}

void MultiQuestGroupsDialogView::Clear() {
  if (UI::IStoryEnergyBars* bars = _model() ? _model()->energyBars() : nullptr) bars->Clear(_energyBar);
  for (MultiQuestGroupItem* item : _questGroupItems) item->Clear();
}

// ---- The room's group

MultiQuestService* MultiQuestTasksDialog::multiQuestService() const { return QuestService(_links); }

UI::IStoryEnergyBars* MultiQuestTasksDialog::energyBars() const { return EnergyBars(_links); }

engine::Routine MultiQuestTasksDialog::OnShowWith(UI::ProgressStatePtr state, const ShowParameters* given) {
  if (const auto* shown = given) {
    MultiQuestService* service = multiQuestService();
    MultiQuestContextService* group = service ? service->GetDailyTaskContextService(shown->dailyTaskType) : nullptr;
    // A room without a group is only logged: the view is still initialized with null, which sets
    // up the energy bar and leaves the task panel alone. With no parameters the view is not filled
    // at all, and the base show still runs.
    if (!group) Logg::LogWarning("[MultiQuestTasksDialog] No quest group of the room");
    if (auto* view = _view()) view->Initialize(group);
  }
  co_await ADialogWith::OnShowWith(std::move(state), given);
}

void MultiQuestTasksDialog::SelectCurrentTask(const std::shared_ptr<DailyTask>& task) {
  SendPopupButtonClick("start", std::to_string(task->taskId()));
  MakeActive(multiQuestService(), *task);
  OnTrySelectCurrentTask(OpenQuestPlace(task));
}

void MultiQuestTasksDialog::OnTrySelectCurrentTask(std::function<void()> onComplete) { RunAfterUserInfoTutorial(_links, std::move(onComplete)); }

void MultiQuestTasksDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  UI::AnimatedAppearDialogView<MultiQuestTasksDialog>::BindTemplateParts(parts);
  // Runs after the base call because _tasksPanelObject is itself a template part and has to be
  // bound before the search under it. Without it the pointer stays null, which Initialize and
  // OnHide check for.
  _tasksPanel = _tasksPanelObject ? _tasksPanelObject->FindComponentInChildren<MultiQuestTasksPanel>(true) : nullptr;
}

void MultiQuestTasksDialogView::Initialize(MultiQuestContextService* contextService) {
  if (UI::IStoryEnergyBars* bars = _model() ? _model()->energyBars() : nullptr) bars->Init(_energyBar);
  if (!_tasksPanel || !contextService) return;
  _tasksPanel->Setup(contextService->questsGroupInfo());
  auto self = weak<MultiQuestTasksDialogView>();
  _tasksPanel->Initialize(contextService->context(), [self](const std::shared_ptr<DailyTask>& task) {
    if (auto* view = self.get()) view->OnSelectCurrentTask(task);
  });
}

void MultiQuestTasksDialogView::OnSelectCurrentTask(const std::shared_ptr<DailyTask>& task) {
  if (!task || !task->taskData()) return;
  if (auto* model = _model()) model->SelectCurrentTask(task);
  Hide();
}

void MultiQuestTasksDialogView::OnHide() {
  UI::AnimatedAppearDialogView<MultiQuestTasksDialog>::OnHide();
  if (UI::IStoryEnergyBars* bars = _model() ? _model()->energyBars() : nullptr) bars->Clear(_energyBar);
  if (_tasksPanel) _tasksPanel->Clear();
}

}  // namespace Vorl::FeatureDialogs
