/*
 * Draws a master's padawan quests as rows and routes the row's single go button either to starting
 * the quest or to its target. The panel gives each row two callbacks that lead back to it, and it
 * forwards an accept to its owner's handler. Rows are repainted through UpdateData, after an
 * accept or when the context reports progress for their task id. The mini panel reuses all this
 * but narrows the task list to one padawan. Callbacks hold weak references, since a row or panel
 * can be gone by the time they run.
 */
#include "progress/mentors/MastersDailyTaskPanel.h"

#include <algorithm>

#include "analytics/Statistic.h"
#include "core/utils/text/LocalizationData.h"
#include "data/player/PlayerStats.h"
#include "data/player/SocialStores.h"
#include "net/records/MastersRecords.h"
#include "net/records/ShortProfile.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "progress/mentors/DailyTaskMastersService.h"
#include "progress/mentors/MastersDayTimer.h"
#include "progress/pass/DailyTaskPanelsTemplates.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/player/PlayerAvatar.h"
#include "ui/widgets/player/PlayerNames.h"
#include "ui/framework/DeclaredPartsBinding.h"

// The header only forward-declares these part types; their bindings stand here, where the full
// types are included.
VORL_PART_BINDING(Vorl::MastersDayTimer);
VORL_PART_BINDING(Vorl::Widgets::NameWithIcons);
VORL_PART_BINDING(Vorl::Widgets::PlayerAvatar);
VORL_PART_BINDING(engine::Text);

namespace Vorl {

// Matches the `extern template` lines in the header, which keep other units from instantiating
// these bases themselves; without the definitions here they would not link.
template class DailyTasksPanelBase<DailyPadawanQuestItem>;
template class DailyTasksPanel<DailyPadawanQuestItem>;

namespace {
bool IsWaitingToStart(const std::shared_ptr<DailyTask>& task) {
  const Config::MastersDailyTaskData* data = task ? MastersDataOf(*task) : nullptr;
  return data && data->isWaitingToStart;
}
}  // namespace

// ---- A padawan's quest

void DailyPadawanQuestItem::OnCreated() {
  DailyTaskItem::OnCreated();
  BindGoText();
}

// Keeps the template's own button text before SetState can overwrite it. It is read once: a later
// read could take "Start task" for the default. The separate flag allows for a template whose text
// is empty, and while the text part is not found the next call tries again.
void DailyPadawanQuestItem::BindGoText() {
  if (_defaultGoTextTaken) return;
  if (!_goButtonText) BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (!_goButtonText) return;
  _defaultGoTextTaken = true;
  _defaultGoText = _goButtonText->text();
}

void DailyPadawanQuestItem::Initialize(std::shared_ptr<DailyTask> task, OpenTargetUi openTargetUi, AcceptTask acceptTask) {
  BindGoText();
  _acceptTask = std::move(acceptTask);
  auto self = weak<DailyPadawanQuestItem>();
  // One go button: a waiting quest starts, a running one leads to its target.
  OpenTargetUi go = [self, open = std::move(openTargetUi)](const std::shared_ptr<DailyTask>& pressed) {
    auto* row = self.get();
    if (!row) return;
    // Decided at press time, not when the row is set up, so the same callback starts a waiting
    // quest and later leads to its target. A waiting quest without an accept handler ignores the
    // press.
    if (IsWaitingToStart(pressed)) {
      if (row->_acceptTask) row->_acceptTask(pressed);
    } else if (open) {
      open(pressed);
    }
  };
  DailyTaskItem::Initialize(std::move(task), std::move(go));
}

void DailyPadawanQuestItem::UpdateData() {
  DailyTaskItem::UpdateData();
  InitUser();
}

void DailyPadawanQuestItem::InitUser() {
  if (!_name || !_avatar) BindParts();
  const Config::MastersDailyTaskData* data = _dailyTask ? MastersDataOf(*_dailyTask) : nullptr;
  if (!_name || !_avatar || !data || !data->padawanProfile) return;
  const ShortProfile& padawan = *data->padawanProfile;
  PlayerStats* stats = engine::Scene::FindFirstOfType<PlayerStats>(true);
  const bool blocked = stats && stats->blackList().IsPlayerInBlackList(padawan.userId);
  // The name is the padawan's own text: the name part shows it as typed.
  const NameWithIconsData name = padawan.GetNameWithIconsData(IconSize::Small, 0);
  _name->SetNameWithIcons(&name, true);
  // The avatar is reset, not just left alone, because an earlier refresh may have loaded the photo
  // before the padawan was blocked.
  if (blocked) _avatar->Reset();
  else _avatar->LoadAvatar(padawan.photo, false);
}

void DailyPadawanQuestItem::SetOnlineStatus(const std::vector<uint64_t>& onlineIds) {
  if (!_onlineIc) BindParts();
  if (!_onlineIc) return;
  const uint64_t padawan = padawanId();
  // An id of 0 means no padawan, so the mark stays hidden even if the list held a 0. With
  // `onlineIds` {7, 9}, padawan 9 shows it and padawan 8 does not.
  _onlineIc->SetActive(padawan != 0 && std::find(onlineIds.begin(), onlineIds.end(), padawan) != onlineIds.end());
}

uint64_t DailyPadawanQuestItem::padawanId() const {
  const Config::MastersDailyTaskData* data = _dailyTask ? MastersDataOf(*_dailyTask) : nullptr;
  return data && data->padawanProfile ? data->padawanProfile->userId : 0;
}

bool DailyPadawanQuestItem::onlineShown() const { return _onlineIc && _onlineIc->isActive(); }

void DailyPadawanQuestItem::InitTimer(DailyTaskStatus status) {
  if (!_dayTimerPanel || !_dayTimer) BindParts();
  if (!_dayTimerPanel) return;
  _dayTimerPanel->SetActive(status != DailyTaskStatus::tasksCompleted);
  const Config::MastersDailyTaskData* data = _dailyTask ? MastersDataOf(*_dailyTask) : nullptr;
  // An end time of 0 leaves the badge's text as it was. The empty callback means that this row
  // shows no hint on the last day.
  if (_dayTimer && data && data->endTime != 0) _dayTimer->SetEndTime(data->endTime, {});
}

void DailyPadawanQuestItem::SetState(DailyTaskStatus status) {
  InitTimer(status);
  if (_rewardButton) _rewardButton->SetInteractable(true);
  UI::Dialogs::SetShown(_rewardButton, status == DailyTaskStatus::tasksCompleted);
  UI::Dialogs::SetShown(_goButton, status != DailyTaskStatus::tasksCompleted);
  // The waiting case returns early, so its accept text is not replaced by the task's own button
  // text below.
  if (IsWaitingToStart(_dailyTask)) {
    if (_goButtonText) _goButtonText->SetText(LocalizationData::instance().GetString("ostrel_masters_quest_accept", "Start task"));
    UI::Dialogs::SetShown(_progressPanel, false);
    return;
  }
  auto options = _dailyTask && _dailyTask->taskData() ? _dailyTask->taskData()->GetOptions() : nullptr;
  // The fallback is the saved template text, not the current one, which may still read "Start
  // task" from when the quest was waiting.
  if (_goButtonText) _goButtonText->SetText(options && !options->buttonText.empty() ? options->buttonText : _defaultGoText);
}

std::string DailyPadawanQuestItem::GetProgressText() const {
  // Two finished stages of five give "2 / 5"; a task without short data gives an empty text.
  const Config::IDailyTaskShortData* progress = _dailyTask ? ShortDataOf(_dailyTask->taskData().get()) : nullptr;
  return progress ? std::to_string(progress->GetCompletedStages()) + " / " + std::to_string(progress->GetTotalStages()) : std::string();
}

std::string DailyPadawanQuestItem::goButtonText() const { return _goButtonText ? _goButtonText->text() : std::string(); }

// ---- The quest rows

void MastersDailyTaskPanel::Initialize(DailyTaskContext* context, OpenTargetUi openTargetUi, AcceptTask acceptTask) {
  // Rows reach this handler through the panel when pressed, so they use the one stored at that
  // moment.
  _acceptTask = std::move(acceptTask);
  DailyTasksPanel<DailyPadawanQuestItem>::Initialize(context, std::move(openTargetUi));
}

DailyPadawanQuestItem* MastersDailyTaskPanel::InitializeItem(const std::shared_ptr<DailyTask>& task) {
  DailyPadawanQuestItem* row = GetItem();
  if (!row) return nullptr;
  auto self = weak<MastersDailyTaskPanel>();
  row->Initialize(
      task,
      [self](const std::shared_ptr<DailyTask>& pressed) {
        if (auto* panel = self.get()) panel->OnTargetUiPressed(pressed);
      },
      [self](const std::shared_ptr<DailyTask>& pressed) {
        if (auto* panel = self.get()) panel->OnAcceptTaskPressed(pressed);
      });
  return row;
}

void MastersDailyTaskPanel::OnTargetUiPressed(const std::shared_ptr<DailyTask>& task) {
  DailyTasksPanel<DailyPadawanQuestItem>::OnTargetUiPressed(task);
  const Config::MastersDailyTaskData* data = task ? MastersDataOf(*task) : nullptr;
  Statistic::Send("masters_quest_button_pressed", "doAction", data ? std::to_string(data->taskIdStat) : "",
                  data && data->padawanProfile ? std::to_string(data->padawanProfile->userId) : "");
}

void MastersDailyTaskPanel::AddQuest(const std::shared_ptr<DailyTask>& task) {
  if (!task) return;
  DailyPadawanQuestItem* row = InitializeItem(task);
  if (!row) return;
  row->SetToDefaultState();
  _items.push_back(row);
  // The panel may be hidden, as the mini panel is after starting with no quest, so a new row has
  // to show it again.
  SetActive(true);
}

void MastersDailyTaskPanel::OnAcceptTaskPressed(const std::shared_ptr<DailyTask>& task) {
  if (!task) return;
  // Prefers the context's current object for this id over the one the row was built with, and
  // falls back to the pressed task when the context no longer has it.
  std::shared_ptr<DailyTask> active = _dailyTaskContext ? _dailyTaskContext->FindTask(task->taskId()) : task;
  if (!active) active = task;
  // An owner starts the quest through the masters, who change it and put it back when the server
  // refuses; without one the row only stops waiting.
  if (_acceptTask) _acceptTask(active);
  else if (auto* data = MastersDataOf(*active)) data->AcceptTask();
  // Runs right after the handler returns, so a change made before the server's answer, as in
  // StartPadawanQuest, shows at once.
  for (DailyPadawanQuestItem* row : _items)
    if (row->taskId() == active->taskId()) row->UpdateData();
}

void MastersDailyTaskPanel::SubscribeEvents() {
  DailyTasksPanel<DailyPadawanQuestItem>::SubscribeEvents();
  // Drops the previous registration first, so subscribing twice does not leave two handlers or one
  // on an old context.
  UnSubscribeProgress();
  if (!_dailyTaskContext) return;
  _progressSubscribed = _dailyTaskContext;
  _progressSubscribedAlive = _progressSubscribed->lifetime();
  auto self = weak<MastersDailyTaskPanel>();
  _progressRegistration = _progressSubscribed->onProgressUpdate.Add([self](const uint32_t& taskId) {
    if (auto* panel = self.get()) panel->OnProgressUpdate(taskId);
  });
}

void MastersDailyTaskPanel::UnSubscribeEvents() {
  DailyTasksPanel<DailyPadawanQuestItem>::UnSubscribeEvents();
  UnSubscribeProgress();
}

void MastersDailyTaskPanel::UnSubscribeProgress() {
  // The context is a raw pointer and may die before the panel, so it is touched only while its
  // lifetime token is alive. The fields are then reset, which makes a repeated call, such as the
  // destructor's, do nothing.
  if (_progressSubscribed && !_progressSubscribedAlive.expired())
    _progressSubscribed->onProgressUpdate.RemoveRegistration(_progressRegistration);
  _progressSubscribed = nullptr;
  _progressSubscribedAlive.reset();
  _progressRegistration = 0;
}

void MastersDailyTaskPanel::OnProgressUpdate(uint32_t taskId) {
  for (DailyPadawanQuestItem* row : _items)
    if (row->taskId() == taskId) row->UpdateData();
}

// ---- The one padawan's quest

void MastersMiniDialogDailyTaskPanel::Initialize(DailyTaskContext* context, OpenTargetUi openTargetUi, AcceptTask acceptTask,
                                                 uint64_t padawanId) {
  // Set before the base builds the rows, because GetTaskList filters by it; otherwise the rows
  // would be chosen for the previous padawan.
  _padawanId = padawanId;
  MastersDailyTaskPanel::Initialize(context, std::move(openTargetUi), std::move(acceptTask));
  // A padawan without a quest leaves no empty card in the conversation.
  if (_items.empty()) SetActive(false);
}

// Rebuilds the cached list on each call, so the returned reference shows new contents after the
// next one. The loop stops at the first match: with quests of padawans 4, 9 and 9 and `_padawanId`
// 9, only the second quest is listed.
const std::vector<std::shared_ptr<DailyTask>>& MastersMiniDialogDailyTaskPanel::GetTaskList() const {
  _padawanTasks.clear();
  if (_dailyTaskContext)
    for (const auto& task : _dailyTaskContext->dailyTasks())
      if (task && PadawanIdOf(*task) == _padawanId) {
        _padawanTasks.push_back(task);
        break;
      }
  return _padawanTasks;
}

}  // namespace Vorl

namespace {
// Registration happens as a side effect of initializing this constant, whose value is not read.
[[maybe_unused]] const bool kMastersDailyTaskPanelRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::DailyPadawanQuestItem>("DailyPadawanQuestItem");
  engine::ComponentRegistry::Register<Vorl::MastersDailyTaskPanel>("MastersDailyTaskPanel");
  engine::ComponentRegistry::Register<Vorl::MastersMiniDialogDailyTaskPanel>("MastersMiniDialogDailyTaskPanel");
  return true;
}();
}  // namespace
