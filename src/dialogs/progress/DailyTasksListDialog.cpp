/*
 * Shows the player's tasks on up to five tabs (the day's, the player's own, the event's and two
 * reward tracks) and lets rewards be taken, tasks skipped and their targets opened. The model
 * picks the first tab and hands the view the player's stats and the daily controller. The view
 * stores them in Initialize and starts the panels, timers and listeners in OnShow, so Initialize
 * has to come first. The four daily panels share one class and redraw a fixed set of cards from a
 * controller's list, while the own tasks' panel makes and pools its cards. Controllers and task
 * lists are held as raw pointers, so what a show hooks or subscribes to is undone when it hides or
 * is destroyed.
 */
#include "dialogs/progress/DailyTasksListDialog.h"

#include <algorithm>

#include "core/utils/ui/ExtensionsLayout.h"
#include "core/utils/log/Logg.h"
#include "core/utils/text/DateUtils.h"
#include "data/config/GameConfig.h"
#include "data/config/Gifts.h"
#include "data/player/PlayerStats.h"
#include "data/player/Tasks.h"
#include "dialogs/DialogsCollaborators.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/RewardRecords.h"
#include "progress/events/PrizesPanel.h"
#include "progress/events/PrizesPanelWithSlider.h"
#include "progress/pass/DailyTaskController.h"
#include "progress/pass/DailyTaskTargetsUi.h"
#include "progress/pass/DailyTaskWidget.h"
#include "progress/pass/RewardTrackService.h"
#include "progress/pass/UserTaskWidgets.h"
#include "shop/offers/AdPointType.h"
#include "shop/offers/Advertising.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/FrameworkStatistics.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/ProductViews.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/effects/FlyingPrizesAnimator.h"
#include "ui/widgets/paging/Tabs.h"
#include "ui/widgets/popups/TextPopups.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(Vorl::FeatureDialogs::DailyTaskInfoPanel);
VORL_PART_BINDING(Vorl::FeatureDialogs::DailyTaskPanel);
VORL_PART_BINDING(Vorl::FeatureDialogs::NoviceTaskInfoPanel);
VORL_PART_BINDING(Vorl::FeatureDialogs::NoviceTaskPanel);
VORL_PART_BINDING(Vorl::PrizesPanel);
VORL_PART_BINDING(Vorl::PrizesPanelWithSlider);
VORL_PART_BINDING(Vorl::UI::ProductViewAdditionalImage);
VORL_PART_BINDING(Vorl::Widgets::PopupWithText);
VORL_PART_BINDING(Vorl::Widgets::TabView);
VORL_PART_BINDING(Vorl::Widgets::Timer);
VORL_PART_BINDING(engine::Text);

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(DailyTasksListDialog, "DailyTasksListDlg", DailyTasksListDialogView)
VORL_DIALOG_ANSWERS(UI::DailyTasksListDialogKey, DailyTasksListDialog)
VORL_GALLERY_SAMPLE(DailyTasksListDialog, "default", [] { return std::any(DailyTaskTabPanel::NoviceTasks); })

using UI::Dialogs::SetShown;

// These names go into the statistics, both as the dialog's reference in OnShowWith and for each
// tab change. Renaming one splits the figures collected under it. None and values outside the five
// tabs give "None".
std::string DailyTaskTabName(DailyTaskTabPanel tab) {
  switch (tab) {
    case DailyTaskTabPanel::DailyTasks: return "DailyTasks";
    case DailyTaskTabPanel::NoviceTasks: return "NoviceTasks";
    case DailyTaskTabPanel::EventDailyTasks: return "EventDailyTasks";
    case DailyTaskTabPanel::RewardTrackOcean: return "RewardTrackOcean";
    case DailyTaskTabPanel::RewardTrackSpace: return "RewardTrackSpace";
    default: return "None";
  }
}

namespace {

// Gives a pointer into the prize's own product list, to be used at once and not kept. A missing
// task, data, prize or an empty list gives null, which the info panel takes as no reward to draw.
const ProductBasic* FirstProduct(const IDailyTask* task) {
  const auto prize = task && task->taskData() ? task->taskData()->GetPrize() : nullptr;
  return prize && !prize->products.empty() ? &prize->products.front() : nullptr;
}

// A missing task, data or options gives an empty list, so the info panel then simply shows no
// pictures.
std::vector<uint32_t> GiftIdsOf(const IDailyTask* task) {
  std::vector<uint32_t> ids;
  const auto options = task && task->taskData() ? task->taskData()->GetOptions() : nullptr;
  if (options)
    for (auto id : options->giftsId) ids.push_back(static_cast<uint32_t>(id));
  return ids;
}

// No quest service or no list of this type counts as nothing undone, so ChooseTab passes on to its
// next candidate.
bool HasUndone(RewardTrackQuestService* quests, DailyTaskType type) {
  DailyTaskContext* context = quests ? quests->GetDailyTaskContext(type) : nullptr;
  return context && context->isHaveUndoneQuests();
}

// A refused take or skip of an own task: the task is back in the list by then; the player hears
// why in our words, the server's go to the log.
std::function<void(const std::string&)> TellRefusal() {
  // The lambda captures nothing, so the answer can arrive after the panel is gone. The error is
  // logged first, and without an openers' instance the log is all that gets it.
  return [](const std::string& error) {
    Logg::LogError("[DailyTasksListDialog] the task was not taken: " + error);
    if (UI::Openers::hasInstance())
      UI::Openers::instance()->ShowToastDialog(UI::Dialogs::Loc("task_not_taken", "The task could not be taken. Please try again."));
  };
}

}  // namespace

// ---- Gift pictures

void DailyTaskGiftPictures::Bind(engine::SceneObject* content, engine::SceneObject* pictureTemplate) {
  // Pictures are made from the template as children of the content. With either one null,
  // GetGiftItem can only hand out pictures that are already pooled.
  _content = content;
  _template = pictureTemplate;
}

// The shown pictures join the pool before the whole pool is switched off and its images reset.
// With 3 shown and 1 idle, the pool ends at 4 and both shown lists are empty. No picture is
// destroyed here, so the next task reuses them.
void DailyTaskGiftPictures::ClearGiftItems() {
  for (engine::SceneObject* picture : _giftItems) _giftItemsPool.push_back(picture);
  for (engine::SceneObject* picture : _giftItemsPool) {
    picture->SetActive(false);
    // A picture made from the template by the pool, after the panel was bound.
    if (auto* image = engine::TemplateParts(picture).Find<RemoteRawImage>("_giftImage")) image->Reset();
  }
  _giftItems.clear();
  _shownGiftIds.clear();
}

// Takes the oldest pooled picture and makes a new one only when the pool is empty. The caller owns
// the placing: the picture is in neither list until InitGiftsItems adds it to the shown ones.
engine::SceneObject* DailyTaskGiftPictures::GetGiftItem() {
  if (!_giftItemsPool.empty()) {
    engine::SceneObject* picture = _giftItemsPool.front();
    _giftItemsPool.erase(_giftItemsPool.begin());
    return picture;
  }
  return _template && _content ? engine::Instantiate(_template, _content) : nullptr;
}

// Adds to what is shown and does not clear, so both info panels call ClearGiftItems first;
// otherwise the last task's gifts would stay in front of the new ones.
void DailyTaskGiftPictures::InitGiftsItems(const std::vector<uint32_t>& giftIds) {
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  for (uint32_t giftId : giftIds) {
    engine::SceneObject* picture = GetGiftItem();
    // If one picture can't be had, the next can't either, as the pool is empty and the template or
    // the content is missing. So the loop ends here and keeps what it has.
    if (!picture) return;
    // Without the gifts' config no image is loaded, yet the picture is still shown and counted, so
    // the shown ids match the task's gifts.
    if (auto* image = engine::TemplateParts(picture).Find<RemoteRawImage>("_giftImage"); image && config && config->gifts)
      image->Load(Config::Gifts::GetGiftImageUrl(std::to_string(giftId)), 0.3f);
    picture->SetActive(true);
    _giftItems.push_back(picture);
    _shownGiftIds.push_back(giftId);
  }
}

// ---- Info panels

void DailyTaskInfoPanel::BindParts() {
  // Initialize runs for each opened task, but the parts and the template are looked up only the
  // first time.
  if (_bound) return;
  _bound = true;
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  _gifts.Bind(_content, parts.GetTemplate("_giftItemPrefab"));
}

// Refills the one info panel of a tab for the pressed task. The pictures are cleared and the
// callbacks stored before the data is checked, so a task without data still leaves a working back
// button and no gifts of the task before. The colour comes from the owning panel, which turns it
// green during the x2 period.
void DailyTaskInfoPanel::Initialize(std::shared_ptr<IDailyTask> task, std::function<void()> onBackPressed,
                                    TaskAction onTargetUiPressed, engine::Color color) {
  BindParts();
  ClearGiftItems();
  _task = std::move(task);
  _onBackPressed = std::move(onBackPressed);
  _onTargetUiPressed = std::move(onTargetUiPressed);
  const Config::IDailyTaskData* data = _task ? _task->taskData().get() : nullptr;
  if (!data) return;
  // Server text, shown as it stands.
  if (_taskName) _taskName->SetText(data->GetTitle());
  if (_taskDesc) _taskDesc->SetText(data->GetDescription());
  const auto options = data->GetOptions();
  if (_infoButtonText) _infoButtonText->SetText(options ? options->buttonText : std::string());
  // Only the first product of the prize is shown, even when the prize holds more.
  if (const ProductBasic* product = FirstProduct(_task.get()); product && _rewardInfo) _rewardInfo->Initialize(*product, color);
  _gifts.InitGiftsItems(GiftIdsOf(_task.get()));
}

void DailyTaskInfoPanel::OnBackButtonPressed() {
  if (_onBackPressed) _onBackPressed();
}

void DailyTaskInfoPanel::OnGoToShopButtonPressed() {
  // Hands back the task kept from Initialize. The owning panel then opens its target and hides the
  // dialog.
  if (_onTargetUiPressed && _task) _onTargetUiPressed(_task);
}

void NoviceTaskInfoPanel::BindParts() {
  if (_bound) return;
  _bound = true;
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  _gifts.Bind(_content, parts.GetTemplate("_giftItemPrefab"));
}

// Shows an own task by its title, its first subtask and its first reward; further subtasks and
// rewards are not drawn. The callbacks are replaced on each call, so the buttons serve the task
// opened last.
void NoviceTaskInfoPanel::Initialize(const TaskReadOnly& task, std::function<void()> onBackPressed,
                                     std::function<void(const std::string&)> onShopPressed) {
  BindParts();
  ClearGiftItems();
  _onBackPressed = std::move(onBackPressed);
  _onShopPressed = std::move(onShopPressed);
  const auto& subtasks = task.subtasks();
  // The subtask is copied, since the task list may change while the panel is open. A task with no
  // subtasks gets a default one, which keeps the reads of its description and gift ids below
  // valid.
  _subTask = subtasks.empty() ? Subtask() : subtasks.front();
  if (_taskName) _taskName->SetText(task.title());
  if (_taskDesc) _taskDesc->SetText(_subTask.description);
  if (_rewardInfo && !task.rewards().empty()) {
    const auto& reward = task.rewards().front();
    _rewardInfo->Initialize(reward.type, reward.count);
  }
  std::vector<uint32_t> ids(_subTask.giftIds.begin(), _subTask.giftIds.end());
  _gifts.InitGiftsItems(ids);
}

void NoviceTaskInfoPanel::OnBackButtonPressed() {
  if (_onBackPressed) _onBackPressed();
}

void NoviceTaskInfoPanel::OnGoToShopButtonPressed() {
  if (_onShopPressed) _onShopPressed("");
}

// ---- A daily tab

DailyTaskPanel::~DailyTaskPanel() { Clear(); }

// Finds the panel's parts once and wires its own buttons. The listeners stay for the panel's life,
// so running this twice would make each press act twice. They hold the panel weakly and do nothing
// once it is gone.
void DailyTaskPanel::BindParts() {
  if (_bound) return;
  _bound = true;
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  if (_progressPanel) _progressPanelParts.BindDeclaredParts(engine::TemplateParts(_progressPanel));
  // The cards are the ones already placed in the content panel. Their number is fixed, and
  // SetupTasks and UpdateTasks fit the task list to them.
  if (_contentPanel) _contentPanel->FindComponentsInChildren<DailyTaskWidget>(_dailyTaskWidgets, true);
  auto self = weak<DailyTaskPanel>();
  if (_takeSuperRewardButton) _takeSuperRewardButton->onClick.AddListener([self] {
    if (auto* panel = self.get()) panel->OnTakeSuperRewardPressed();
  });
  for (const char* name : {"_medalInfoButton", "_timerInfoButton"})
    if (auto* button = parts.Find<engine::Button>(name)) {
      // One loop wires both info buttons, and this flag, captured by value, tells the listener
      // which tooltip to show. The button's object is captured as well, so the tooltip can be
      // placed at its rectangle.
      const bool medal = std::string(name) == "_medalInfoButton";
      button->onClick.AddListener([self, medal, object = button->sceneObject()] {
        auto* panel = self.get();
        if (!panel) return;
        engine::RectTransform* rect = engine::RectTransform::Of(object);
        if (medal) panel->OnShowMedalTooltip(rect);
        else panel->OnShowTimerTooltip(rect);
      });
    }
}

// Starts the panel for one list of a controller and may run again on a later show. Clear has to
// come before the new context is stored, since it removes the registrations from the old one. The
// type, the finish time and the subscription have to be in place before InitState, which reads all
// three.
void DailyTaskPanel::Initialize(IDailyTaskController* dailyTaskController, std::function<void()> onHideDialog, DailyTaskType type,
                                std::shared_ptr<PrizesBasic> superPrize, int64_t finishTime) {
  BindParts();
  Clear();
  _dailyTaskController = dailyTaskController;
  _onHideDialog = std::move(onHideDialog);
  _type = type;
  _finishTime = finishTime;
  // With no controller the panel has no context. It then reads as in progress, shows "0/0" and
  // turns its cards to completed.
  Subscribe(_dailyTaskController ? _dailyTaskController->GetDailyTaskContext(type) : nullptr);
  InitSuperPrize(superPrize);
  HideHelp();
  InitState();
}

void DailyTaskPanel::InitState() {
  SetupTimer();
  UpdateState(true);
}

// The list's status moves the panel's state; a task's progress, taken reward or status shows on
// its card at once.
void DailyTaskPanel::Subscribe(DailyTaskContext* context) {
  // The context belongs to the controller, which may rebuild it, so the raw pointer is kept
  // together with a weak token of its lifetime. Code that reads the context checks the token
  // first; once it has expired, the pointer must not be followed.
  _dailyTaskContext = context;
  if (!context) return;
  _contextAlive = context->lifetime();
  auto self = weak<DailyTaskPanel>();
  // SetupTimer also ends in UpdatePanel, so one status report moves the timers, switches the
  // visible panel and redraws the cards.
  _statusRegistration = context->onStatusUpdate.Add([self] {
    if (auto* panel = self.get()) {
      panel->SetupTimer();
      panel->RefreshCards();
    }
  });
  _progressRegistration = context->onProgressUpdate.Add([self](const uint32_t&) {
    if (auto* panel = self.get()) panel->RefreshCards();
  });
}

// Redraws cards in place, matched by task id and not by position. It does not swap tasks: a card
// whose task has left the list is passed over here and dealt with in UpdateTasks.
void DailyTaskPanel::RefreshCards() {
  if (!_dailyTaskContext || _contextAlive.expired()) return;
  auto self = weak<DailyTaskPanel>();
  for (DailyTaskWidget* card : _dailyTaskWidgets) {
    // A completed card has no running task to show, and Init would bring it back as an open one.
    if (card->isCompleted()) continue;
    auto task = _dailyTaskContext->FindTask(card->dailyTaskId());
    if (!task) continue;
    card->Init(task,
               [self](const std::shared_ptr<IDailyTask>& shown) {
                 if (auto* panel = self.get()) panel->OnInfoPressed(shown);
               },
               [self](const std::shared_ptr<IDailyTask>& shown) {
                 if (auto* panel = self.get()) panel->OnTargetUiPressed(shown);
               },
               _hint, GetProductsCountColor());
  }
  if (_progressPanelParts._progressText)
    _progressPanelParts._progressText->SetText(std::to_string(_dailyTaskContext->medals()) + "/" + std::to_string(_dailyTaskContext->totalMedals()));
}

// Removes both registrations while the context lives. When the context has died, its events went
// with it, so only the fields are reset. Id 0 stands for no registration, which makes a second
// call harmless; Initialize, Unhook and the destructor all call this.
void DailyTaskPanel::Clear() {
  if (_dailyTaskContext && !_contextAlive.expired()) {
    if (_statusRegistration) _dailyTaskContext->onStatusUpdate.RemoveRegistration(_statusRegistration);
    if (_progressRegistration) _dailyTaskContext->onProgressUpdate.RemoveRegistration(_progressRegistration);
  }
  _statusRegistration = 0;
  _progressRegistration = 0;
  _dailyTaskContext = nullptr;
  _contextAlive.reset();
}

// The prize goes to the progress view and to the completed view, as either may be on screen. It is
// also kept, because OnCompleteTakeSuperReward reads its products to fly them.
void DailyTaskPanel::InitSuperPrize(const std::shared_ptr<PrizesBasic>& superPrize) {
  _superPrize = superPrize;
  if (_superPrizePanel) _superPrizePanel->Initialize(superPrize.get());
  if (_superPrizePanelInCompletePanel) _superPrizePanelInCompletePanel->Initialize(superPrize.get());
}

// No context, or one that has died, reads as in progress. The reward button then does nothing
// until a live list says the tasks are completed.
DailyTaskStatus DailyTaskPanel::status() const {
  return _dailyTaskContext && !_contextAlive.expired() ? _dailyTaskContext->status() : DailyTaskStatus::inProgress;
}

// Until the super reward is collected, the main timer counts to the finish time. After that it is
// hidden, and the reward panel's timer counts to the same moment.
void DailyTaskPanel::SetupTimer() {
  const Utils::DateTime end = Utils::DateUtils::ConvertToDateTime(_finishTime);
  if (status() != DailyTaskStatus::rewardCollected) {
    if (_timer) _timer->SetEndTime(end);
  } else {
    if (_timer) _timer->Show(false);
    if (_rewardPanelTimer) _rewardPanelTimer->SetEndTime(end);
  }
  UpdatePanel();
}

// Brings the whole panel in line with the list. The first fill goes through SetupTasks, which
// gives tasks to cards by position; later calls go through UpdateTasks, which swaps a card whose
// task has gone.
void DailyTaskPanel::UpdateState(bool firstTime) {
  const bool alive = _dailyTaskContext && !_contextAlive.expired();
  // The controller may have rebuilt its lists (a reload): ask for the list anew.
  if (!alive && _dailyTaskController) Subscribe(_dailyTaskController->GetDailyTaskContext(_type));
  // Stands for the task list when there is no context, so the reference below has an object to
  // refer to.
  static const std::vector<std::shared_ptr<DailyTask>> kNone;
  const auto& tasks = _dailyTaskContext ? _dailyTaskContext->dailyTasks() : kNone;
  if (_progressPanelParts._progressText)
    _progressPanelParts._progressText->SetText(_dailyTaskContext ? std::to_string(_dailyTaskContext->medals()) + "/" + std::to_string(_dailyTaskContext->totalMedals())
                                             : std::string("0/0"));
  if (firstTime) SetupTasks(tasks);
  else UpdateTasks(tasks);
  UpdatePanel();
}

// Card i gets task i. With 5 cards and 3 tasks, cards 0 to 2 show the tasks and cards 3 and 4 turn
// to completed. With more tasks than cards, the tasks past the last card are not shown.
void DailyTaskPanel::SetupTasks(const std::vector<std::shared_ptr<DailyTask>>& tasks) {
  auto self = weak<DailyTaskPanel>();
  for (size_t i = 0; i < _dailyTaskWidgets.size(); ++i) {
    DailyTaskWidget* card = _dailyTaskWidgets[i];
    if (i < tasks.size()) {
      // A card already showing this very task, and not completed, keeps its state and is not
      // initialised again.
      if (card->dailyTaskId() == tasks[i]->taskId() && !card->isCompleted()) continue;
      card->Init(tasks[i],
                 [self](const std::shared_ptr<IDailyTask>& task) {
                   if (auto* panel = self.get()) panel->OnInfoPressed(task);
                 },
                 [self](const std::shared_ptr<IDailyTask>& task) {
                   if (auto* panel = self.get()) panel->OnTargetUiPressed(task);
                 },
                 _hint, GetProductsCountColor());
    } else {
      card->SetComplete();
    }
  }
}

// Changes at most one card a call. With cards for tasks 1, 2 and 3 and a list of 1, 3 and 4, card
// 2 is stale and task 4 is fresh, so card 2 is replaced by task 4. With a list of 1 and 3 there is
// nothing fresh, and card 2 turns to completed.
void DailyTaskPanel::UpdateTasks(const std::vector<std::shared_ptr<DailyTask>>& tasks) {
  const auto inList = [&](uint32_t id) {
    return std::any_of(tasks.begin(), tasks.end(), [&](const auto& task) { return task->taskId() == id; });
  };
  // Completed cards are left out of the search: their tasks are expected to be missing from the
  // list, and they would hide the card that really needs a change.
  auto stale = std::find_if(_dailyTaskWidgets.begin(), _dailyTaskWidgets.end(),
                            [&](DailyTaskWidget* card) { return !card->isCompleted() && !inList(card->dailyTaskId()); });
  if (stale == _dailyTaskWidgets.end()) return;
  // A task is fresh when no card, completed ones included, carries its id. This keeps one task
  // from showing on two cards.
  auto fresh = std::find_if(tasks.begin(), tasks.end(), [&](const auto& task) {
    return std::none_of(_dailyTaskWidgets.begin(), _dailyTaskWidgets.end(),
                        [&](DailyTaskWidget* card) { return card->dailyTaskId() == task->taskId(); });
  });
  if (fresh == tasks.end()) {
    (*stale)->SetComplete();
    return;
  }
  auto self = weak<DailyTaskPanel>();
  (*stale)->ReplaceTaskToNew(*fresh,
                             [self](const std::shared_ptr<IDailyTask>& task) {
                               if (auto* panel = self.get()) panel->OnInfoPressed(task);
                             },
                             [self](const std::shared_ptr<IDailyTask>& task) {
                               if (auto* panel = self.get()) panel->OnTargetUiPressed(task);
                             },
                             GetProductsCountColor());
}

// Each of the three panels belongs to one status, so no two of them are shown together. Nothing
// else in this class switches them.
void DailyTaskPanel::UpdatePanel() {
  const DailyTaskStatus state = status();
  SetShown(_progressPanel, state == DailyTaskStatus::inProgress);
  SetShown(_completePanel, state == DailyTaskStatus::tasksCompleted);
  SetShown(_rewardPanel, state == DailyTaskStatus::rewardCollected);
}

// The doubling concerns the event contest's list alone; the other tabs keep the dark grey even
// while x2 is on. The colour is read when a card is filled, so a change of the period shows with
// the next refresh.
engine::Color DailyTaskPanel::GetProductsCountColor() const {
  // Doubled rewards of the event contest's x2 period show green.
  if (_type == DailyTaskType::EventContest && _dailyTaskController && _dailyTaskController->isX2Active())
    return engine::Color(0.32f, 0.58f, 0.17f, 1);
  return engine::Color(0.18f, 0.18f, 0.18f, 1);
}

void DailyTaskPanel::OnTakeSuperRewardPressed() {
  // The status is asked again at the press, since the list may have moved on after the button was
  // drawn.
  if (!_dailyTaskController || status() != DailyTaskStatus::tasksCompleted) return;
  auto self = weak<DailyTaskPanel>();
  // The controller and the type are copied for the request, so the lambda doesn't have to read
  // them from the panel. Only the answer goes back to the panel, through the weak handle.
  IDailyTaskController* controller = _dailyTaskController;
  const DailyTaskType type = _type;
  // Once a press: the button is off until the list's state changes (a refusal is only logged by
  // the controller and leaves the list as it was).
  _presses.RunOnce(_takeSuperRewardButton, [self, controller, type] {
    controller->CollectDailyTaskSuperReward(
        [self] {
          if (auto* panel = self.get()) panel->OnCompleteTakeSuperReward();
        },
        type);
  }, UI::RequestControls::Holder{nullptr, [] { return false; }});
}

// Flies the super prize's products from the completed view's prize panel, then settles the state.
// If the animator, the prize or the start rectangle is missing, it settles at once, so the panel
// still moves on to its next state.
void DailyTaskPanel::OnCompleteTakeSuperReward() {
  auto* animator = engine::Scene::FindFirstOfType<Widgets::FlyingPrizesAnimator>(true);
  engine::RectTransform* from = _superPrizePanelInCompletePanel ? engine::RectTransform::Of(_superPrizePanelInCompletePanel->sceneObject()) : nullptr;
  auto self = weak<DailyTaskPanel>();
  // Uses the weak handle because the flight can outlast the panel. UpdateState(false) also picks
  // up a new list if the controller rebuilt it meanwhile.
  const auto settle = [self] {
    if (auto* panel = self.get()) panel->UpdateState(false);
  };
  if (!animator || !_superPrize || !from) {
    settle();
    return;
  }
  // All products are queued first and flushed once, so the state is settled once for the whole
  // prize and not once a product.
  for (const ProductBasic& product : _superPrize->products)
    animator->Animate(static_cast<ProductType>(product.id), from, static_cast<int64_t>(product.count), nullptr);
  animator->Flush(nullptr, settle);
}

void DailyTaskPanel::OnShowMedalTooltip(engine::RectTransform* rect) {
  if (!_hint || !rect) return;
  _hint->Show(Utils::Extensions::GetScreenRect(rect),
              engine::Markup::Plain(UI::Dialogs::Loc("ostrel_dailyquests_helper_superprize_medals",
                                                     "Complete quests and collect all the medals to get a super prize.")),
              true, false, nullptr);
}

void DailyTaskPanel::OnShowTimerTooltip(engine::RectTransform* rect) {
  if (!_hint || !rect) return;
  _hint->Show(Utils::Extensions::GetScreenRect(rect),
              engine::Markup::Plain(UI::Dialogs::Loc("ostrel_dailyquests_helper_superprize_timer",
                                                     "Manage to collect all the medals before the end of the timer to get a super prize.")),
              true, false, nullptr);
}

// Counts the press and opens the task's details in place of the cards. The press is sent even if
// the tab has no info panel; a null task is counted under id 0.
void DailyTaskPanel::OnInfoPressed(const std::shared_ptr<IDailyTask>& task) {
  const uint32_t id = task ? TaskIdOf(task->taskData().get()) : 0;
  UI::FrameworkStatistics::Send("tasks_popup_click", "info_button", "", std::to_string(id));
  if (!_infoPanel) return;
  auto self = weak<DailyTaskPanel>();
  _infoPanel->Initialize(
      task,
      [self] {
        if (auto* panel = self.get()) panel->HideHelp();
      },
      [self](const std::shared_ptr<IDailyTask>& target) {
        if (auto* panel = self.get()) panel->OnTargetUiPressed(target);
      },
      GetProductsCountColor());
  ShowHelp();
}

// The cards and the info panel take turns. OnInfoPressed leaves early when there is no info panel,
// so the cards are not hidden with nothing to replace them.
void DailyTaskPanel::ShowHelp() {
  SetShown(_contentPanel, false);
  if (_infoPanel) SetShown(_infoPanel->sceneObject(), true);
}

void DailyTaskPanel::HideHelp() {
  if (_infoPanel) SetShown(_infoPanel->sceneObject(), false);
  SetShown(_contentPanel, true);
}

// Reached from a card or from the info panel. The statistics and the target both need the task and
// the controller, so the dialog is hidden last, after they have been used.
void DailyTaskPanel::OnTargetUiPressed(const std::shared_ptr<IDailyTask>& task) {
  if (!task) return;
  UI::FrameworkStatistics::Send("tasks_popup_click", "start_button", std::to_string(TaskIdOf(task->taskData().get())),
                                DailyTaskTargetsUi::StatisticReference(task.get()));
  DailyTaskTargetsUi::OpenTargetUi(*task, _dailyTaskController ? _dailyTaskController->GetProfile() : nullptr);
  if (_onHideDialog) _onHideDialog();
}

std::string DailyTaskPanel::progressText() const {
  return _progressPanelParts._progressText ? _progressPanelParts._progressText->text() : std::string();
}

// ---- The own tasks' tab

NoviceTaskPanel::~NoviceTaskPanel() { UnsubscribeFromTasksUpdates(); }

// Keeps the card template aside for GetTaskWidget, which makes cards as they are needed. As in the
// other panels, later calls return at once.
void NoviceTaskPanel::BindParts() {
  if (_bound) return;
  _bound = true;
  engine::TemplateParts parts(sceneObject());
  _cardTemplate = parts.GetTemplate("_taskCardPrefab");
  BindDeclaredParts(parts);
}

// Fills the cards straight from the current list and only then listens for changes. OnHide ends
// the subscription, so the next show can come with other stats and subscribe to those.
void NoviceTaskPanel::Initialize(PlayerStats* playerStats, std::function<void()> onSwitchToDaily, std::function<void()> onHideDialog) {
  BindParts();
  _playerStats = playerStats;
  _onSwitchToDaily = std::move(onSwitchToDaily);
  _onHideDialog = std::move(onHideDialog);
  Setup();
  SubscribeToTasksUpdates();
  HideHelp();
  UpdateNoviceTasksCounter();
}

// The pointer leads into the stats' own list and is good only until that list changes. Callers
// read it at once and keep the id instead.
const Task* NoviceTaskPanel::FindTask(uint32_t taskId) const {
  if (!_playerStats) return nullptr;
  for (const Task& task : _playerStats->tasks().tasks)
    if (task.taskId == taskId) return &task;
  return nullptr;
}

void NoviceTaskPanel::Setup() {
  // Goes from the last card to the first, so an erase doesn't shift the ones still to come: 3
  // cards are removed as 2, 1, 0, and with none the loop doesn't run. The cards go to the pool,
  // and FillCards takes them from there.
  for (size_t i = _tasksWidgets.size(); i-- > 0;) RemoveTaskWidget(static_cast<int>(i));
  FillCards();
  // The frame of the show has made its share.
  _filledThisFrame = true;
}

// One card an own task, in the list's order. Cards are made from the template top first, a few a
// frame: the first frame shows the ones in sight, the rest follow over the next frames.
void NoviceTaskPanel::FillCards() {
  // Assumes the job will be finished and sets the flag again only when this frame's limit stops
  // it. Tasks that already have a card are not among the new ones, so the next call goes on where
  // this one ended.
  _cardsMissing = false;
  int made = 0;
  for (const Task* task : FindNewTasks()) {
    // Only cards made from the template count against the limit. With 2 cards in the pool and 10
    // tasks waiting, a frame shows 2 plus kCardsMadePerFrame of them, as far as the tasks go.
    if (_tasksWidgetsPool.empty() && made >= kCardsMadePerFrame) {
      _cardsMissing = true;
      return;
    }
    if (_tasksWidgetsPool.empty()) ++made;
    NoviceTaskWidget* card = GetTaskWidget();
    // With no card to be had, the missing flag stays off, so Update doesn't try again every frame.
    if (!card) return;
    card->sceneObject()->SetActive(true);
    card->SetTask(TaskReadOnly(*task));
    card->UpdateSkipButton();
    // The widgets and their ids are two lists matched by index. Whatever adds to or erases from
    // one must do the same to the other.
    _tasksWidgets.push_back(card);
    _tasksWidgetIds.push_back(task->taskId);
  }
}

// Reuses a pooled card, or makes one and sets its callbacks. The callbacks are set only at the
// making and stay through pooling. That works because they hold no task: the card passes its
// current one with each press.
NoviceTaskWidget* NoviceTaskPanel::GetTaskWidget() {
  if (!_tasksWidgetsPool.empty()) {
    NoviceTaskWidget* card = _tasksWidgetsPool.front();
    _tasksWidgetsPool.erase(_tasksWidgetsPool.begin());
    return card;
  }
  if (!_cardTemplate || !_tasksContentPanel) return nullptr;
  engine::SceneObject* made = engine::Instantiate(_cardTemplate, _tasksContentPanel);
  auto* card = made ? made->FindComponent<NoviceTaskWidget>() : nullptr;
  if (!card) return nullptr;
  auto self = weak<NoviceTaskPanel>();
  card->onSkipPressed = [self](const TaskReadOnly& task) {
    if (auto* panel = self.get()) panel->OnSkipTask(task);
  };
  card->onTakeRewardPressed = [self](const TaskReadOnly& task, std::function<void()> done, std::function<void(const std::string&)>) {
    // The card has flown away: the take is done as far as it goes; a refusal brings the task back
    // as a new card.
    if (auto* panel = self.get()) panel->OnTakeReward(task);
    // Called even when the panel is gone, so the card gets its answer either way. When the panel
    // lives, OnTakeReward has by now put the card into the pool.
    done();
  };
  card->onInfoPressed = [self](const TaskReadOnly& task) {
    if (auto* panel = self.get()) panel->OnInfoPressed(task);
  };
  return card;
}

void NoviceTaskPanel::AddWidgetToPool(NoviceTaskWidget* widget) { _tasksWidgetsPool.push_back(widget); }

void NoviceTaskPanel::SubscribeToTasksUpdates() {
  // The flag keeps a second Initialize without a hide between from adding a second listener. With
  // no stats the flag stays off, so a later call can still subscribe.
  if (_subscribed || !_playerStats) return;
  _tasksUpdatedRegistration = _playerStats->tasks().onTasksUpdated.Add(UI::WhileAlive(this, [](NoviceTaskPanel& self) { self.OnTasksUpdated(); }));
  _subscribed = true;
}

// Also drops an update still waiting for a prize to land, so a hidden panel doesn't act on it
// later. The registration is removed from the current stats, so that pointer must not change while
// the panel is subscribed.
void NoviceTaskPanel::UnsubscribeFromTasksUpdates() {
  if (!_subscribed) return;
  _subscribed = false;
  _updatePending = false;
  if (_playerStats) _playerStats->tasks().onTasksUpdated.RemoveRegistration(_tasksUpdatedRegistration);
  _tasksUpdatedRegistration = 0;
}

void NoviceTaskPanel::OnHide() { UnsubscribeFromTasksUpdates(); }

void NoviceTaskPanel::HideHelp() {
  if (_noviceTaskInfoPanel) SetShown(_noviceTaskInfoPanel->sceneObject(), false);
  SetShown(_tasksContentPanel, true);
}

void NoviceTaskPanel::ShowHelp() {
  SetShown(_tasksContentPanel, false);
  if (_noviceTaskInfoPanel) SetShown(_noviceTaskInfoPanel->sceneObject(), true);
}

// Shows how many own tasks the list holds, not how many cards are made so far, so it is right
// while cards are still being added. Without stats the text is empty.
void NoviceTaskPanel::UpdateNoviceTasksCounter() {
  engine::Text* counter = _tabButton._noviceTasksCounter;
  // The counter sits on the tab's button, outside the panel: the nearest one above it.
  for (engine::SceneObject* up = sceneObject()->parent(); up && !counter; up = up->parent()) {
    _tabButton.BindDeclaredParts(engine::TemplateParts(up));
    counter = _tabButton._noviceTasksCounter;
  }
  if (counter) counter->SetText(_playerStats ? std::to_string(_playerStats->tasks().tasks.size()) : std::string());
}

std::string NoviceTaskPanel::counterText() const {
  return _tabButton._noviceTasksCounter ? _tabButton._noviceTasksCounter->text() : std::string();
}

void NoviceTaskPanel::OnSwitchToDailyPressed() {
  if (_onSwitchToDaily) _onSwitchToDaily();
}

void NoviceTaskPanel::OnTasksUpdated() {
  // Only marks the update; Update does the work. Several reports before the next frame become one
  // refresh, and the cards don't change under a flying prize. The counter needs no such wait.
  _updatePending = true;
  UpdateNoviceTasksCounter();
}

// The list update waits while a card's prize is flying; the routine ends with the panel's show.
void NoviceTaskPanel::Update() {
  // Missing cards are made before the pending update is handled. If this batch completes the first
  // fill, UpdateTasks finds no new task among them, and they don't play the adding animation.
  if (_cardsMissing && !_filledThisFrame) FillCards();
  _filledThisFrame = false;
  if (_updatePending) UpdateTasksAfterPrizeAnimations();
}

// One frame of the wait of a list update: it runs once no card's prize is flying.
void NoviceTaskPanel::UpdateTasksAfterPrizeAnimations() {
  const bool flying = std::any_of(_tasksWidgets.begin(), _tasksWidgets.end(),
                                  [](NoviceTaskWidget* card) { return card->isPrizeAnimationPlaying(); });
  // The pending flag stays set, so the same question is asked again next frame.
  if (flying) return;
  // Cleared before the refresh, so a change reported during it is kept for the next frame.
  _updatePending = false;
  UpdateTasks();
}

void NoviceTaskPanel::ShowNewTasks(const std::vector<NoviceTaskWidget*>& newWidgets) {
  for (NoviceTaskWidget* card : newWidgets) card->StartAddAnim();
}

// A task is new when its id has no card. The order of the list is kept. The pointers lead into the
// stats' list and must be used before it changes.
std::vector<const Task*> NoviceTaskPanel::FindNewTasks() const {
  std::vector<const Task*> found;
  if (!_playerStats) return found;
  for (const Task& task : _playerStats->tasks().tasks)
    if (std::find(_tasksWidgetIds.begin(), _tasksWidgetIds.end(), task.taskId) == _tasksWidgetIds.end()) found.push_back(&task);
  return found;
}

// Used for tasks that come while the tab is open. Unlike FillCards it has no limit a frame, and it
// returns the cards so that the caller can animate just these.
std::vector<NoviceTaskWidget*> NoviceTaskPanel::CreateWidgetsWithNewTasks() {
  std::vector<NoviceTaskWidget*> made;
  for (const Task* task : FindNewTasks()) {
    NoviceTaskWidget* card = GetTaskWidget();
    if (!card) break;
    _tasksWidgets.push_back(card);
    _tasksWidgetIds.push_back(task->taskId);
    card->SetTask(TaskReadOnly(*task));
    card->sceneObject()->SetActive(true);
    made.push_back(card);
  }
  return made;
}

// Refreshes the cards there are and adds cards for new tasks. It removes none: a card goes when
// its task is taken or skipped, or when Setup starts over. A card whose task is no longer listed
// keeps what it shows until then.
void NoviceTaskPanel::UpdateTasks() {
  // The list's records move whenever it changes: each card reads its task anew.
  for (size_t i = 0; i < _tasksWidgets.size(); ++i)
    if (const Task* task = FindTask(_tasksWidgetIds[i])) {
      _tasksWidgets[i]->SetTask(TaskReadOnly(*task));
      _tasksWidgets[i]->UpdateSkipButton();
    }
  // While the first cards are still being made, the new tasks join them as they are.
  if (_cardsMissing) return;
  ShowNewTasks(CreateWidgetsWithNewTasks());
}

void NoviceTaskPanel::RemoveTaskWidget(int index) {
  // RemoveTaskAndUpdateDialog passes -1 for a task without a card, and that ends here. The check
  // also comes before the cast to an unsigned index is used.
  if (index < 0 || static_cast<size_t>(index) >= _tasksWidgets.size()) return;
  NoviceTaskWidget* card = _tasksWidgets[static_cast<size_t>(index)];
  _tasksWidgets.erase(_tasksWidgets.begin() + index);
  _tasksWidgetIds.erase(_tasksWidgetIds.begin() + index);
  AddWidgetToPool(card);
  card->sceneObject()->SetActive(false);
}

void NoviceTaskPanel::RemoveTaskAndUpdateDialog(uint32_t taskId) {
  auto it = std::find(_tasksWidgetIds.begin(), _tasksWidgetIds.end(), taskId);
  RemoveTaskWidget(it == _tasksWidgetIds.end() ? -1 : static_cast<int>(it - _tasksWidgetIds.begin()));
}

// The card is removed before the server is asked. If the take is refused and the task returns to
// the list, its id has no card, so FindNewTasks finds it and a new card is made.
void NoviceTaskPanel::OnTakeReward(const TaskReadOnly& task) {
  // The id is copied first, since removing the card recycles the widget that the task came from.
  const uint32_t taskId = task.taskId();
  if (showTaskRewardAdvert) showTaskRewardAdvert();
  RemoveTaskAndUpdateDialog(taskId);
  if (_playerStats) _playerStats->tasks().FinishTask(taskId, TellRefusal());
}

// Works as OnTakeReward does, without the advert: the card goes first, and a refusal brings the
// task back as a new card.
void NoviceTaskPanel::OnSkipTask(const TaskReadOnly& task) {
  const uint32_t taskId = task.taskId();
  RemoveTaskAndUpdateDialog(taskId);
  if (_playerStats) _playerStats->tasks().SkipTask(taskId, TellRefusal());
}

// The one info panel is filled anew for each press. Without it the press does nothing, and the
// cards stay in sight.
void NoviceTaskPanel::OnInfoPressed(const TaskReadOnly& task) {
  if (!_noviceTaskInfoPanel) return;
  auto self = weak<NoviceTaskPanel>();
  _noviceTaskInfoPanel->Initialize(
      task,
      [self] {
        if (auto* panel = self.get()) panel->HideHelp();
      },
      [self](const std::string& uiTarget) {
        if (auto* panel = self.get()) panel->OpenGiftShop(uiTarget);
      });
  ShowHelp();
}

// Serves the info panel's shop button. The shop is asked for first and the dialog is hidden after
// it.
void NoviceTaskPanel::OpenGiftShop(const std::string& uiTarget) {
  if (_playerStats) _playerStats->tasks().OpenGiftAndCollectionShop(uiTarget);
  if (_onHideDialog) _onHideDialog();
}

std::vector<uint32_t> NoviceTaskPanel::shownTaskIds() const { return _tasksWidgetIds; }

// ---- Model

PlayerStats* DailyTasksListDialog::playerStats() const {
  // The stats fall back to the current player's when the links carry none. The controllers and
  // services below have no such fallback and come back null, which their callers check.
  const DialogsCollaborators* app = DialogsCollaborators::Of(_links);
  return app && app->playerStats ? app->playerStats : PlayerStats::Current();
}

DailyTaskController* DailyTasksListDialog::dailyTaskController() const {
  const DialogsCollaborators* app = DialogsCollaborators::Of(_links);
  return app ? app->dailyTaskController : nullptr;
}

RewardTrackService* DailyTasksListDialog::rewardTrackService() const {
  const DialogsCollaborators* app = DialogsCollaborators::Of(_links);
  return app ? app->rewardTrackService : nullptr;
}

RewardTrackQuestService* DailyTasksListDialog::rewardTrackQuestService() const {
  RewardTrackService* service = rewardTrackService();
  return service ? service->rewardTrackQuestService() : nullptr;
}

bool DailyTasksListDialog::x2Active() const {
  DailyTaskController* daily = dailyTaskController();
  return daily && daily->isX2Active();
}

bool DailyTasksListDialog::isHaveUndoneRewardTrackOceanQuests() const {
  return HasUndone(rewardTrackQuestService(), DailyTaskType::RewardTrackOcean);
}

bool DailyTasksListDialog::isHaveUndoneRewardTrackSpaceQuests() const {
  return HasUndone(rewardTrackQuestService(), DailyTaskType::RewardTrackSpace);
}

// A tab asked for by the opener is taken as it is, with no check that it is enabled. Otherwise the
// first match wins. With no undone track quests, 2 own tasks and an undone regular quest, the own
// tasks' tab opens, as it is tested before the daily ones. With nothing to do anywhere it is the
// own tasks' tab too.
DailyTaskTabPanel DailyTasksListDialog::ChooseTab(DailyTaskTabPanel asked) const {
  if (asked != DailyTaskTabPanel::None) return asked;
  if (isHaveUndoneRewardTrackOceanQuests()) return DailyTaskTabPanel::RewardTrackOcean;
  if (isHaveUndoneRewardTrackSpaceQuests()) return DailyTaskTabPanel::RewardTrackSpace;
  PlayerStats* stats = playerStats();
  if (stats && !stats->tasks().tasks.empty()) return DailyTaskTabPanel::NoviceTasks;
  DailyTaskController* daily = dailyTaskController();
  if (daily && daily->isHaveUndoneEventQuests()) return DailyTaskTabPanel::EventDailyTasks;
  if (daily && daily->isHaveUndoneQuests()) return DailyTaskTabPanel::DailyTasks;
  return DailyTaskTabPanel::NoviceTasks;
}

// A null argument means that no tab was asked for, and ChooseTab decides. The statistics name and
// the view's data are set before the base class shows the dialog, because the view's OnShow reads
// what Initialize stored.
engine::Routine DailyTasksListDialog::OnShowWith(UI::ProgressStatePtr state, const DailyTaskTabPanel* given) {
  DailyTaskTabPanel asked = DailyTaskTabPanel::None;
  if (const auto* tab = given) asked = *tab;
  const DailyTaskTabPanel tab = ChooseTab(asked);
  _customStatRef = DailyTaskTabName(tab);
  if (auto* view = _view()) view->Initialize(playerStats(), dailyTaskController(), tab);
  co_await ADialogWith::OnShowWith(std::move(state), given);
}

// ---- View

void DailyTasksListDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  // The base binds the declared parts, so it has to run before _dailyToggle is read.
  AnimatedAppearDialogView::BindTemplateParts(parts);
  if (!_dailyToggle) return;
  // The tab view's toggles and pages follow the tab values: the day's, the own, the event's, the
  // Ocean's and the Space's.
  engine::SceneObject* tabBar = _dailyToggle->sceneObject();
  auto* group = tabBar->FindComponent<engine::ToggleGroup>();
  if (!group) group = tabBar->MakeComponent<engine::ToggleGroup>();
  // The position in this list is the tab's number everywhere: ApplyTab takes it, and OnTabChanged
  // casts it to DailyTaskTabPanel. Moving or inserting a row here without the same change in the
  // enum would open one page and report another.
  const std::vector<std::pair<const char*, engine::SceneObject*>> pages = {
      {"_regularTaskButton", _dailyTaskPanel ? _dailyTaskPanel->sceneObject() : nullptr},
      {"_noviceTaskButton", _noviceTaskPanel ? _noviceTaskPanel->sceneObject() : nullptr},
      {"_eventTaskButton", _dailyEventTaskPanel ? _dailyEventTaskPanel->sceneObject() : nullptr},
      {"_rewardTrackOceanTaskButton", _rewardTrackOceanTaskPanel ? _rewardTrackOceanTaskPanel->sceneObject() : nullptr},
      {"_rewardTrackSpaceTaskButton", _rewardTrackSpaceTaskPanel ? _rewardTrackSpaceTaskPanel->sceneObject() : nullptr}};
  // Emptied first, because the index below is the list's size; leftovers from an earlier binding
  // would shift every number.
  _dailyToggle->_toggles.clear();
  _dailyToggle->_containers.clear();
  auto self = weak<DailyTasksListDialogView>();
  for (const auto& [toggleName, page] : pages) {
    auto* toggle = parts.Find<engine::Toggle>(toggleName);
    // The index is taken before the toggle is added. A toggle or page that isn't found is still
    // added as null, so the tabs after it keep their numbers.
    const int index = static_cast<int>(_dailyToggle->_toggles.size());
    if (toggle) {
      toggle->SetGroup(group);
      toggle->onValueChanged.AddListener([self, index](bool on) {
        // A change of tab reports from the toggle going off as well as from the one going on. Only
        // the latter may switch the page.
        if (auto* view = self.get(); view && on) view->ApplyTab(index);
      });
    }
    _dailyToggle->_toggles.push_back(toggle);
    _dailyToggle->_containers.push_back(page);
  }
}

// The page of the tab that is on shows, the others hide.
void DailyTasksListDialogView::ApplyTab(int tab) {
  // The pages are switched before the change is announced, so listeners find the new page in
  // place. A number with no page, such as None when it lies outside the list, hides them all.
  if (!_dailyToggle) return;
  for (size_t i = 0; i < _dailyToggle->_containers.size(); ++i) SetShown(_dailyToggle->_containers[i], static_cast<int>(i) == tab);
  _dailyToggle->onTabChanged.Invoke(tab);
}


// These two are asked for the tab buttons, in OnShow and in GoToDaily, so a button and its panel
// follow the same answer. Without a controller both tabs are off.
bool DailyTasksListDialogView::isEventContestQuestEnabled() const { return _dailyTaskController && _dailyTaskController->isEventContestQuestEnabled(); }
bool DailyTasksListDialogView::isRegularQuestEnabled() const { return _dailyTaskController && _dailyTaskController->isRegularQuestEnabled(); }

RewardTrackQuestService* DailyTasksListDialogView::rewardTrackQuestService() const {
  DailyTasksListDialog* owner = _model();
  return owner ? owner->rewardTrackQuestService() : nullptr;
}

namespace {
// A track's tab needs two things: the service running with quests, and a model of that type which
// is enabled. A missing service or model counts as off.
bool TrackEnabled(RewardTrackService* service, RewardTrackEventType type) {
  if (!service || !service->IsActiveWithQuests()) return false;
  const auto model = service->GetModelByType(type);
  return model && model->isEnabled;
}
}  // namespace

bool DailyTasksListDialogView::isRewardTrackOceanEnabled() const {
  DailyTasksListDialog* owner = _model();
  return owner && TrackEnabled(owner->rewardTrackService(), RewardTrackEventType::Ocean);
}

bool DailyTasksListDialogView::isRewardTrackSpaceEnabled() const {
  DailyTasksListDialog* owner = _model();
  return owner && TrackEnabled(owner->rewardTrackService(), RewardTrackEventType::Space);
}

// Stores what OnShow needs and shows or hides the tab buttons. It subscribes to nothing and fills
// no panel, so there is nothing to undo if the show goes no further.
void DailyTasksListDialogView::Initialize(PlayerStats* playerStats, DailyTaskController* dailyTaskController, DailyTaskTabPanel tab) {
  _playerStats = playerStats;
  _dailyTaskController = dailyTaskController;
  SetShown(_eventTaskButton, isEventContestQuestEnabled());
  SetShown(_regularTaskButton, isRegularQuestEnabled());
  SetShown(_rewardTrackOceanTaskButton, isRewardTrackOceanEnabled());
  SetShown(_rewardTrackSpaceTaskButton, isRewardTrackSpaceEnabled());
  DailyTasksListDialog* owner = _model();
  SetShown(_x2Icon, owner && owner->x2Active());
  // Kept as a number for two uses: OnShow selects this tab, and OnTabChanged compares against it.
  _tab = static_cast<int>(tab);
}

// The regular and the event list take their super prize from the daily tasks' config, the reward
// tracks from their own quest group. Null means no prize is known; the panel accepts it and then
// collects without a flight.
std::shared_ptr<PrizesBasic> DailyTasksListDialogView::GetSuperPrizeByType(DailyTaskType type) const {
  if (type == DailyTaskType::Regular || type == DailyTaskType::EventContest) {
    const auto config = GameConfig::ModuleConfig<Config::DailyTaskConfig>();
    if (!config) return nullptr;
    return type == DailyTaskType::Regular ? config->superPrize : config->eventSuperPrize;
  }
  RewardTrackQuestService* quests = rewardTrackQuestService();
  MultiQuestContextService* group = quests ? quests->GetDailyTaskContextService(type) : nullptr;
  return group ? group->questsGroupInfo().superPrize : nullptr;
}

// Without a model the time is now, so a timer set to it has nothing left to count.
int64_t DailyTasksListDialogView::GetFinishTime(int eventType) const {
  DailyTasksListDialog* owner = _model();
  RewardTrackService* service = owner ? owner->rewardTrackService() : nullptr;
  const auto model = service ? service->GetModelByType(static_cast<RewardTrackEventType>(eventType)) : nullptr;
  return model ? model->GetFinishTime() : static_cast<int64_t>(Utils::DateUtils::ConvertToUnixTimestamp(Widgets::TimerBase::Now()));
}

// Starts each enabled panel with its list, prize and end time, then the timers and the listeners.
// Disabled tabs are not initialised. What is registered here is taken back in Unhook, so a new
// listener needs its counterpart there.
void DailyTasksListDialogView::OnShow() {
  AnimatedAppearDialogView::OnShow();
  auto self = weak<DailyTasksListDialogView>();
  // Shared by all the panels, which call it after sending the player elsewhere. It holds the view
  // weakly, as the panels keep it for as long as they live.
  const auto hide = [self] {
    if (auto* view = self.get()) view->Hide();
  };
  if (_noviceTaskPanel) {
    // The collaborators are looked up at the moment a reward is taken, not now, so no pointer to
    // the advertising is kept. Any missing link means no advert.
    _noviceTaskPanel->showTaskRewardAdvert = [self] {
      DailyTasksListDialogView* view = self.get();
      DailyTasksListDialog* owner = view ? view->_model() : nullptr;
      const DialogsCollaborators* app = owner ? DialogsCollaborators::Of(owner->links()) : nullptr;
      if (app && app->advertising) app->advertising->ShowInterstitial(AdPointType::interstitialTaskReward);
    };
  }
  if (_noviceTaskPanel) _noviceTaskPanel->Initialize(_playerStats, [self] {
    if (auto* view = self.get()) view->GoToDaily();
  }, hide);
  // The day's and the event's lists end at the same time, so the one value serves both panels and
  // both tab timers.
  const int64_t dayEnd = _dailyTaskController ? _dailyTaskController->GetFinishTime() : 0;
  if (isRegularQuestEnabled() && _dailyTaskPanel) {
    _dailyTaskPanel->Initialize(_dailyTaskController, hide, DailyTaskType::Regular, GetSuperPrizeByType(DailyTaskType::Regular), dayEnd);
    Hook(_dailyTaskController);
  }
  if (isEventContestQuestEnabled() && _dailyEventTaskPanel) {
    _dailyEventTaskPanel->Initialize(_dailyTaskController, hide, DailyTaskType::EventContest,
                                     GetSuperPrizeByType(DailyTaskType::EventContest), dayEnd);
    Hook(_dailyTaskController);
  }
  RewardTrackQuestService* quests = rewardTrackQuestService();
  // Both track times are worked out even for a disabled track, since the tab timers further down
  // are set in either case.
  const int64_t oceanEnd = GetFinishTime(static_cast<int>(RewardTrackEventType::Ocean));
  const int64_t spaceEnd = GetFinishTime(static_cast<int>(RewardTrackEventType::Space));
  if (isRewardTrackOceanEnabled() && _rewardTrackOceanTaskPanel) {
    _rewardTrackOceanTaskPanel->Initialize(quests, hide, DailyTaskType::RewardTrackOcean,
                                           GetSuperPrizeByType(DailyTaskType::RewardTrackOcean), oceanEnd);
    // The two tracks share one service. The second Hook finds it already hooked and returns, and
    // ForPanelsOf reaches both panels through the first.
    Hook(quests);
  }
  if (isRewardTrackSpaceEnabled() && _rewardTrackSpaceTaskPanel) {
    _rewardTrackSpaceTaskPanel->Initialize(quests, hide, DailyTaskType::RewardTrackSpace,
                                           GetSuperPrizeByType(DailyTaskType::RewardTrackSpace), spaceEnd);
    Hook(quests);
  }
  const auto setTimer = [](Widgets::Timer* timer, int64_t end) {
    if (timer) timer->SetEndTime(Utils::DateUtils::ConvertToDateTime(end));
  };
  setTimer(_dailyTimer, dayEnd);
  setTimer(_dailyTimerEvent, dayEnd);
  setTimer(_dailyTimerRewardTrackOcean, oceanEnd);
  setTimer(_dailyTimerRewardTrackSpace, spaceEnd);
  // Remembers where the listener was added, both to avoid adding it twice and because
  // _dailyTaskController may be replaced by a later Initialize before the listener is removed.
  if (_dailyTaskController && !_finishDaySource) {
    _finishDaySource = _dailyTaskController;
    _finishDayRegistration = _dailyTaskController->onFinishDay.Add(UI::WhileAlive(this, [](DailyTasksListDialogView& view) { view.OnFinishDay(); }));
  }
  if (_dailyToggle) {
    // Selected before the listener below is added, so on a first show the opening tab isn't
    // reported as a change.
    _dailyToggle->SelectTab(_tab);
    if (!_tabChangedRegistration)
      _tabChangedRegistration = _dailyToggle->onTabChanged.Add([self](const int& tab) {
        if (auto* view = self.get()) view->OnTabChanged(tab);
      });
  }
  // Tells OnHide and OnDestroying that there is something to undo.
  _listening = true;
}

void DailyTasksListDialogView::SelectTab(int tab) {
  if (_dailyToggle) _dailyToggle->SelectTab(tab);
}

void DailyTasksListDialogView::OnTabChanged(int tab) {
  // The tab view reports the tab that is on as it starts: that is no change.
  if (tab == _tab) return;
  _tab = tab;
  UI::FrameworkStatistics::Send("tasks_button_click", STAT_TAB_CLICKED, "", DailyTaskTabName(static_cast<DailyTaskTabPanel>(tab)));
}

// Goes to the first daily tab that is on, the regular one before the event's. With neither on, the
// dialog stays where it is.
void DailyTasksListDialogView::GoToDaily() {
  if (isRegularQuestEnabled()) SelectTab(static_cast<int>(DailyTaskTabPanel::DailyTasks));
  else if (isEventContestQuestEnabled()) SelectTab(static_cast<int>(DailyTaskTabPanel::EventDailyTasks));
}

// The lists belong to the day that has ended, so the dialog closes and doesn't try to refill
// itself.
void DailyTasksListDialogView::OnFinishDay() { Hide(); }

// The panels fed by a controller, leaving out those the template doesn't have. The own tasks'
// panel is not one of them, as it listens to the player's stats.
std::vector<DailyTaskPanel*> DailyTasksListDialogView::panels() const {
  std::vector<DailyTaskPanel*> all;
  for (DailyTaskPanel* panel : {_dailyTaskPanel.get(), _dailyEventTaskPanel.get(), _rewardTrackOceanTaskPanel.get(), _rewardTrackSpaceTaskPanel.get()})
    if (panel) all.push_back(panel);
  return all;
}

// Compares with the controller each panel holds now, so a panel that was never initialised for
// this one is not touched.
void DailyTasksListDialogView::ForPanelsOf(IDailyTaskController* controller, const std::function<void(DailyTaskPanel&)>& action) {
  for (DailyTaskPanel* panel : panels())
    if (panel->controller() == controller) action(*panel);
}

// Each controller has one slot for each of these two callbacks, so hooking replaces what was
// there. The earlier callbacks are stored and not called while the dialog listens; Unhook puts
// them back.
void DailyTasksListDialogView::Hook(IDailyTaskController* controller) {
  if (!controller) return;
  for (const ControllerHook& hook : _hooks)
    if (hook.controller == controller) return;
  _hooks.push_back({controller, controller->onActiveTasksUpdate, controller->onReinitialize});
  auto self = weak<DailyTasksListDialogView>();
  controller->onActiveTasksUpdate = [self, controller] {
    if (auto* view = self.get()) view->ForPanelsOf(controller, [](DailyTaskPanel& panel) { panel.OnActiveTasksUpdate(); });
  };
  controller->onReinitialize = [self, controller] {
    if (auto* view = self.get()) view->ForPanelsOf(controller, [](DailyTaskPanel& panel) { panel.OnReinitialize(); });
  };
}

// Gives the controllers their callbacks back and drops the panels' subscriptions, the day's end
// and the tab listener. It follows the raw controller pointers, so the controllers must still
// exist when the dialog hides or is destroyed. Cleared ids and the emptied list let the next
// OnShow register afresh.
void DailyTasksListDialogView::Unhook() {
  for (ControllerHook& hook : _hooks) {
    hook.controller->onActiveTasksUpdate = std::move(hook.previousActiveTasksUpdate);
    hook.controller->onReinitialize = std::move(hook.previousReinitialize);
  }
  _hooks.clear();
  for (DailyTaskPanel* panel : panels()) panel->Clear();
  if (_finishDaySource) _finishDaySource->onFinishDay.RemoveRegistration(_finishDayRegistration);
  _finishDaySource = nullptr;
  _finishDayRegistration = 0;
  if (_dailyToggle && _tabChangedRegistration) _dailyToggle->onTabChanged.RemoveRegistration(_tabChangedRegistration);
  _tabChangedRegistration = 0;
}

// What the dialog listens to ends with its show: the own tasks, the day's end, the tabs and the
// daily lists' reports.
void DailyTasksListDialogView::OnHide() {
  // The flag is cleared first, so the undoing runs once a show, even if the view is hidden and
  // then destroyed.
  if (_listening) {
    _listening = false;
    if (_noviceTaskPanel) _noviceTaskPanel->OnHide();
    Unhook();
  }
  AnimatedAppearDialogView::OnHide();
}

// Covers a view destroyed while still shown, without a hide before it. The callbacks are given
// back before the base class takes the view down, while the panels can still be reached.
void DailyTasksListDialogView::OnDestroying() {
  if (_listening) {
    _listening = false;
    if (_noviceTaskPanel) _noviceTaskPanel->OnHide();
    Unhook();
  }
  AnimatedAppearDialogView::OnDestroying();
}

}  // namespace Vorl::FeatureDialogs

namespace {
// Runs when the program starts, before any dialog is built. The value itself is not read; it
// exists so that its initialiser registers the four panel types under the names given here.
[[maybe_unused]] const bool kDailyTasksListPanelsRegistered = [] {
  using namespace Vorl::FeatureDialogs;
  engine::ComponentRegistry::Register<DailyTaskPanel>("DailyTaskPanel");
  engine::ComponentRegistry::Register<DailyTaskInfoPanel>("DailyTaskInfoPanel");
  engine::ComponentRegistry::Register<NoviceTaskPanel>("NoviceTaskPanel");
  engine::ComponentRegistry::Register<NoviceTaskInfoPanel>("NoviceTaskInfoPanel");
  return true;
}();
}  // namespace
