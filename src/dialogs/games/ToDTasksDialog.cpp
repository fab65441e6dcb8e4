/*
 * Shows the truth-or-dare daily tasks, or a placeholder when there are none. Fill takes the list's
 * context, hands it to the panel and subscribes to status changes; picking a task makes it the
 * current one, opens its target screen and hides the dialog. The subscription lasts from Fill
 * until the hide or the destruction, whichever comes first. The list is held by plain pointer, so
 * the view keeps the list's lifetime beside it.
 */
#include "dialogs/games/ToDTasksDialog.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "analytics/LogKeys.h"
#include "analytics/Statistic.h"
#include "data/player/DailyTaskContext.h"
#include "data/player/IToDTaskList.h"
#include "engine/loop/Scene.h"
#include "net/records/RewardRecords.h"
#include "net/records/TruthOrDareRecords.h"
#include "progress/pass/DailyTaskPanels.h"
#include "progress/pass/DailyTaskTargetsUi.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(Vorl::DailyTasksPanelDefault);

namespace Vorl::UI::Dialogs {

namespace {

// The gallery's list: a task under way and one done with its reward waiting.
class ToDTasksGallerySampleList : public IToDTaskList {
 public:
  ToDTasksGallerySampleList() {
    std::optional<std::vector<std::shared_ptr<Config::ToDDailyTaskData>>> records{std::vector<std::shared_ptr<Config::ToDDailyTaskData>>{}};
    const struct {
      uint32_t id;
      // Stages in all and stages done: 2 of 5 leaves task 21 under way, 3 of 3 completes task 22.
      int total, done;
      const char* title;
    } rows[] = {{21, 5, 2, "Answer five truths"}, {22, 3, 3, "Rate three answers"}};
    for (const auto& row : rows) {
      auto task = std::make_shared<Config::ToDDailyTaskData>();
      task->taskId = row.id;
      task->enabled = true;
      task->totalStages = row.total;
      task->completedStages = row.done;
      task->title = row.title;
      task->targetUi = "tod_room";
      task->prize = std::make_shared<PrizesBasic>();
      ProductBasic coins;
      coins.id = ProductType::Coins;
      coins.count = 50;
      task->prize->products.push_back(coins);
      records->push_back(task);
    }
    _context = std::make_unique<DailyTaskContext>(Config::TasksDataOf(records), DailyTaskType::ToD, nullptr, nullptr);
    _context->UpdateStatus();
  }
  DailyTaskContext* dailyTaskContext() const override { return _context.get(); }
  void SetupNewTasksRead() override {}
  void SetTask(const Config::IDailyTaskShortData*) override {}

 private:
  std::unique_ptr<DailyTaskContext> _context;
};

IToDTaskList* ToDTasksGallerySample() {
  // The parameters carry a plain pointer, so the sample must outlive the dialog; a static one
  // lasts until the program ends.
  static ToDTasksGallerySampleList list;
  return &list;
}

}  // namespace

VORL_DIALOG_RESOURCE(ToDTasksDialog, "ToDTasksDlg", ToDTasksDialogView)
VORL_GALLERY_SAMPLE(ToDTasksDialog, "default", [] { return std::any(ToDTasksDialogParameters{"fromRoom", ToDTasksGallerySample()}); })
VORL_GALLERY_SAMPLE(ToDTasksDialog, "empty", [] { return std::any(ToDTasksDialogParameters{"fromRoom", nullptr}); })

void ToDTasksDialog::OnParameter(const ToDTasksDialogParameters& parameters) { _customStatPlc = parameters.fromPlc; }

void ToDTasksDialog::OnFilled(ToDTasksDialogParameters& kept) {
  // The list may be null, as in the empty sample.
  if (kept.tasks) kept.tasks->SetupNewTasksRead();
}

ToDTasksDialogView::~ToDTasksDialogView() { Unsubscribe(); }

void ToDTasksDialogView::Fill(const ToDTasksDialogParameters& parameters) {
  // Must come before _tasks changes: the registration number belongs to the old list and would
  // otherwise be removed from the new one.
  Unsubscribe();
  _tasks = parameters.tasks;
  _tasksAlive = _tasks ? _tasks->lifetime() : std::weak_ptr<const bool>();
  DailyTaskContext* context = _tasks ? _tasks->dailyTaskContext() : nullptr;
  // No list, no context and no tasks all end here, before anything is subscribed, so the
  // registration stays 0.
  if (!context || context->dailyTasks().empty()) {
    ShowPlaceholder();
    return;
  }
  _scrollRect->SetActive(true);
  _placeholder->SetActive(false);
  // The callbacks hold the view weakly, so one that arrives after the view is gone does nothing.
  _statusRegistration = _tasks->onStatusUpdate.Add([self = weak<ToDTasksDialogView>()] {
    if (auto* view = self.get()) view->StateUpdate();
  });
  _tasksPanel->Initialize(context, [self = weak<ToDTasksDialogView>()](const std::shared_ptr<DailyTask>& task) {
    if (auto* view = self.get()) view->OnSelectCurrentTask(task);
  });
  _tasksPanel->Sort(0);
}

// Only ever switches to the placeholder; the list comes back with the next Fill that has tasks.
void ToDTasksDialogView::StateUpdate() {
  DailyTaskContext* context = tasks() ? tasks()->dailyTaskContext() : nullptr;
  if (!context || context->status() != DailyTaskStatus::inProgress) ShowPlaceholder();
}

void ToDTasksDialogView::ShowPlaceholder() {
  _scrollRect->SetActive(false);
  _placeholder->SetActive(true);
}

bool ToDTasksDialogView::isPlaceholderShown() const { return _placeholder->isActive() && !_scrollRect->isActive(); }

void ToDTasksDialogView::OnSelectCurrentTask(const std::shared_ptr<DailyTask>& task) {
  if (!task) return;
  // The task becomes the room's task, then its place opens.
  Statistic::Send(LogKeys::tasksPopupClick, "start_button", "", DailyTaskTargetsUi::StatisticReference(task.get()));
  if (IToDTaskList* list = tasks()) list->SetTask(ShortDataOf(task->taskData().get()));
  DailyTaskTargetsUi::OpenTargetUi(*task, nullptr);
  Hide();
}

void ToDTasksDialogView::Unsubscribe() {
  // A registration of 0 means none is held. It is reset afterwards, so the destructor's call after
  // a hide does not remove it a second time.
  if (IToDTaskList* list = tasks(); list && _statusRegistration) list->onStatusUpdate.RemoveRegistration(_statusRegistration);
  _statusRegistration = 0;
}

void ToDTasksDialogView::OnHide() {
  if (_tasksPanel) _tasksPanel->Clear();
  Unsubscribe();
  AnimatedAppearDialogView::OnHide();
}

}  // namespace Vorl::UI::Dialogs
