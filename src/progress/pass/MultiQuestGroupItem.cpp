/*
 * Drives one row of the quest-group dialog: it picks one quest from the group's list and shows
 * either that quest or the locked state. Initialize binds the parts, subscribes to removals from
 * the list and calls InitializeView, which runs ChooseQuest, then SetLocked, then Fill if a quest
 * was found. The buttons act on the quest held in _dailyTask. When a quest leaves the list,
 * OnRemoveTask flies the reward and runs InitializeView again, so the row moves on by itself.
 */
#include "progress/pass/MultiQuestGroupItem.h"

#include "net/records/TaskRecords.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "progress/pass/DailyTaskPanels.h"
#include "progress/pass/MultiQuestContextService.h"
#include "progress/pass/PassViewParts.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/player/SmallButtons.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Image);
VORL_PART_BINDING(engine::RectTransform);
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(Vorl::Widgets::ImageFillProgressBar);
VORL_PART_BINDING(Vorl::MultiQuestGroupView);

namespace Vorl {

using Widgets::BindPart;

void MultiQuestGroupItem::BindParts() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
}

void MultiQuestGroupItem::Initialize(MultiQuestContextService* service, OpenQuestTargetUi openTargetUi) {
  BindParts();
  // Drops the subscription to the previous list before _subscribed is overwritten below; otherwise
  // a second Initialize would leave the old handler registered with no id to remove it by.
  Clear();
  SetActive(true);
  _openTargetUi = std::move(openTargetUi);
  _contextService = service;
  if (DailyTaskContext* list = service ? service->context() : nullptr) {
    auto self = weak<MultiQuestGroupItem>();
    _subscribed = list;
    _removedRegistration = list->onRemovedTask.Add([self](const uint32_t& id) {
      if (auto* row = self.get()) row->OnRemoveTask(id);
    });
  }
  InitializeView();
}

// Resets the pointer and the id, so a second call finds nothing to remove. It runs from
// Initialize, OnDestroying and the destructor.
void MultiQuestGroupItem::Clear() {
  if (_subscribed) _subscribed->onRemovedTask.RemoveRegistration(_removedRegistration);
  _subscribed = nullptr;
  _removedRegistration = 0;
}

// Leaves _dailyTask null when there is no list or no quest qualifies, which InitializeView turns
// into the locked state. Example: with A in progress and B completed (completedCount 1), B is
// taken and _isNextTask is false; with both in progress and no active quest, A is taken and
// _isNextTask is true.
void MultiQuestGroupItem::ChooseQuest() {
  _dailyTask = nullptr;
  _isNextTask = false;
  DailyTaskContext* list = _contextService ? _contextService->context() : nullptr;
  if (!list) {
    _isNextTask = true;
    return;
  }
  const auto& quests = list->dailyTasks();
  // A quest waiting for collection comes first, then the chosen one, then the next to do.
  if (list->completedCount() >= 1)
    for (const auto& quest : quests)
      if (quest->status() == DailyTaskStatus::tasksCompleted) {
        _dailyTask = quest;
        break;
      }
  if (!_dailyTask)
    if (const auto& active = _contextService->GetActiveTaskData())
      for (const auto& quest : quests)
        if (quest->taskId() == active->taskId) {
          _dailyTask = quest;
          break;
        }
  if (_dailyTask) return;
  _isNextTask = true;
  for (const auto& quest : quests)
    if (quest->status() != DailyTaskStatus::tasksCompleted) {
      _dailyTask = quest;
      break;
    }
}

void MultiQuestGroupItem::InitializeView() {
  ChooseQuest();
  const Config::MultiQuestsGroupInfo* group = _contextService ? &_contextService->questsGroupInfo() : nullptr;
  const GroupItemSpriteAndColorInfo* sprites = nullptr;
  if (DailyTaskContext* list = _contextService ? _contextService->context() : nullptr)
    for (const auto& info : _itemSpriteInfos)
      if (info.type == list->dailyTaskType()) {
        sprites = &info;
        break;
      }
  if (_questGroupIcon) _questGroupIcon->SetSprite(sprites ? sprites->sprite : std::string());
  if (_miniQuestGroupIcon) _miniQuestGroupIcon->SetSprite(sprites ? sprites->miniIconSprite : std::string());
  if (_backgroundGradient) _backgroundGradient->SetSprite(sprites ? sprites->backgroundGradient : std::string());
  if (_groupView && group) _groupView->Initialize(group->title, group->color);
  // Must come before Fill: unlocking shows the reward button, both go buttons and the progress
  // panel together, and Fill then hides those that don't fit the quest's status.
  SetLocked(!_dailyTask);
  if (!_dailyTask) {
    // Server text: what the group is about.
    if (_groupDescription) _groupDescription->SetText(group ? group->description : std::string());
    return;
  }
  Fill();
}

void MultiQuestGroupItem::SetLocked(bool locked) {
  UI::Dialogs::SetShown(_lockedPanel, locked);
  UI::Dialogs::SetShown(_lockedButton, locked);
  UI::Dialogs::SetShown(_groupDescription, locked);
  UI::Dialogs::SetShown(_title, !locked);
  UI::Dialogs::SetShown(_rewardButton, !locked);
  UI::Dialogs::SetShown(_goButton, !locked);
  UI::Dialogs::SetShown(_goCircleButton, !locked);
  UI::Dialogs::SetShown(_progressPanel, !locked);
  UI::Dialogs::SetShown(_textProgressbar, !locked);
}

void MultiQuestGroupItem::Fill() {
  const Config::IDailyTaskData* data = _dailyTask->taskData().get();
  const auto prize = data->GetPrize();
  // Only the first product of the prize is shown; a quest without products gets a default
  // ProductBasic. The value is kept because OnRemoveTask flies its count later.
  _rewardProduct = prize && !prize->products.empty() ? prize->products.front() : ProductBasic{};
  if (_rewardAmount) _rewardAmount->SetText(std::to_string(_rewardProduct.count));
  // Server text, shown as it stands.
  if (_title) _title->SetText(data->GetTitle());
  const Config::IDailyTaskShortData* progress = ShortDataOf(data);
  if (_textProgressbar)
    _textProgressbar->SetProgress(progress ? progress->GetCompletedStages() : 0, progress ? progress->GetTotalStages() : 0, "/");
  const DailyTaskStatus state = data->GetDailyTaskStatus();
  if (_rewardButton) _rewardButton->SetInteractable(true);
  UI::Dialogs::SetShown(_rewardButton, state == DailyTaskStatus::tasksCompleted);
  // A quest in progress has two layouts: the go button alone for a next quest, or the circle
  // button with the progress panel for one that was already active. A completed quest shows the
  // reward button instead; with another status all four parts are hidden.
  const bool doing = state == DailyTaskStatus::inProgress;
  UI::Dialogs::SetShown(_goButton, doing && _isNextTask);
  UI::Dialogs::SetShown(_goCircleButton, doing && !_isNextTask);
  UI::Dialogs::SetShown(_progressPanel, doing && !_isNextTask);
}

void MultiQuestGroupItem::OnGoPressed() {
  if (_openTargetUi && _dailyTask) _openTargetUi(_dailyTask, "start");
}

void MultiQuestGroupItem::OnGoCirclePressed() {
  if (_openTargetUi && _dailyTask) _openTargetUi(_dailyTask, "start_arrow");
}

void MultiQuestGroupItem::OnGetRewardPressed() {
  if (!_dailyTask) return;
  auto self = weak<MultiQuestGroupItem>();
  // The callback holds its own shared pointer, so it collects the pressed quest even if _dailyTask
  // changes meanwhile. The row isn't refilled here; OnRemoveTask does that.
  _presses.StartCallback(
      _rewardButton,
      [task = _dailyTask](std::function<void()> done, std::function<void(const std::string&)> failed) {
        task->CollectReward(std::move(done), std::move(failed));
      },
      UI::RequestControls::Holder{nullptr, [self] { return self.get() != nullptr; }});
}

// The id is ignored: whichever quest left, the row chooses anew. The refill waits for FlyProduct's
// callback, so the old quest stays on the row until then.
void MultiQuestGroupItem::OnRemoveTask(uint32_t) {
  auto self = weak<MultiQuestGroupItem>();
  auto refill = [self] {
    if (auto* row = self.get()) row->InitializeView();
  };
  PassViews::FlyProduct(ProductType::EnergyStg, _rewardProduct.count, _animatedRect, std::move(refill));
}

uint32_t MultiQuestGroupItem::taskId() const { return _dailyTask ? _dailyTask->taskId() : 0; }
// Without a quest this reports inProgress, so test taskId() for 0 to tell an empty row from a
// running quest.
DailyTaskStatus MultiQuestGroupItem::status() const { return _dailyTask ? _dailyTask->status() : DailyTaskStatus::inProgress; }
bool MultiQuestGroupItem::lockedShown() const { return PassViews::IsShown(_lockedPanel); }
bool MultiQuestGroupItem::goShown() const { return PassViews::IsShown(_goButton); }
bool MultiQuestGroupItem::goCircleShown() const { return PassViews::IsShown(_goCircleButton); }
bool MultiQuestGroupItem::rewardShown() const { return PassViews::IsShown(_rewardButton); }
std::string MultiQuestGroupItem::shownTitle() const { return _title && PassViews::IsShown(_title) ? _title->text() : std::string(); }
std::string MultiQuestGroupItem::shownDescription() const {
  return _groupDescription && PassViews::IsShown(_groupDescription) ? _groupDescription->text() : std::string();
}
std::string MultiQuestGroupItem::shownRewardAmount() const { return _rewardAmount ? _rewardAmount->text() : std::string(); }
std::string MultiQuestGroupItem::shownProgress() const {
  return _textProgressbar && _textProgressbar->_progressText ? _textProgressbar->_progressText->text() : std::string();
}
std::string MultiQuestGroupItem::shownIcon() const { return _questGroupIcon ? _questGroupIcon->sprite() : std::string(); }

}  // namespace Vorl

namespace {
// The initializer runs during static initialisation and registers the component under this name;
// the constant exists for that side effect alone.
[[maybe_unused]] const bool kMultiQuestGroupItemRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::MultiQuestGroupItem>("MultiQuestGroupItem");
  return true;
}();
}  // namespace
