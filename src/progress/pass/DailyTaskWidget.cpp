/*
 * Fills a daily-task card from its task and carries the card's presses back out. Init stores the
 * task and handlers, then Refresh sets texts and panels from the status and SetInfoButton decides
 * what the second button does. A press on the reward button sends off the prize animation and asks
 * the task to collect; ReplaceTaskToNew later runs a routine that animates the old card away and
 * calls Init with the next task. Work that can outlast the card reaches it through a weak
 * reference.
 */
#include "progress/pass/DailyTaskWidget.h"

#include <cmath>

#include "core/utils/log/Logg.h"
#include "app/shell/LocalizationData.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/utils/common/Extensions.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "net/records/TaskRecords.h"
#include "net/records/RewardRecords.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/RewardsPanel.h"
#include "ui/widgets/RichText.h"
#include "data/player/DailyTaskContext.h"
#include "progress/pass/PassViewParts.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/effects/FlyingPrizesAnimator.h"
#include "ui/widgets/popups/TextPopups.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::RectTransform);
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(Vorl::ARewardItem);

namespace Vorl {

using Merovint::Utils::CoroutinesHost;
using Widgets::BindPart;

namespace {

// The result points into the prize's own list, so it is for use at once and not for keeping. Null
// covers a missing task, data or prize as well as an empty product list.
const ProductBasic* TaskFirstProduct(const IDailyTask* task) {
  const auto prize = task && task->taskData() ? task->taskData()->GetPrize() : nullptr;
  return prize && !prize->products.empty() ? &prize->products.front() : nullptr;
}

}  // namespace

void DailyTaskWidget::OnCreated() { BindParts(); }

// Ends a replacement still waiting between its animations, so it does not resume for a card being
// destroyed.
void DailyTaskWidget::OnDestroying() { CoroutinesHost::StopCoroutine(_replace); }

void DailyTaskWidget::BindParts() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  // Searched only while unset, since BindParts runs again on each Init and SetComplete.
  if (!_animator) _animator = root->FindComponent<engine::Animator>();
}

void DailyTaskWidget::OnInfoPressed() {
  // A copy: the action may put up a new card's state.
  if (auto action = _infoAction) action();
}

void DailyTaskWidget::Init(std::shared_ptr<IDailyTask> task, DailyTaskAction showInfoHandler, DailyTaskAction openTargetUi,
                           Widgets::PopupWithText* hint, engine::Color color) {
  // Parts are bound here too, so Init does not rely on OnCreated having run.
  BindParts();
  sceneObject()->SetActive(true);
  // A card that SetComplete marked earlier can be used again for a new task.
  _isCompleted = false;
  _hint = hint;
  _showInfoHandler = std::move(showInfoHandler);
  _openTargetUi = std::move(openTargetUi);
  _dailyTask = std::move(task);
  _color = color;
  // Both calls read _dailyTask, so they have to come after it is stored.
  Refresh();
  SetInfoButton();
}

void DailyTaskWidget::Refresh() {
  const Config::IDailyTaskData* data = _dailyTask ? _dailyTask->taskData().get() : nullptr;
  // Without data the card keeps whatever it showed before.
  if (!data) return;
  // An earlier collect may have left the button off; the next task on the same card needs it on
  // again.
  if (_rewardBtn) _rewardBtn->SetInteractable(true);
  // The tasks are the game's own content, written with its tags and icons; "{amount}" is the
  // reward's count.
  const ProductBasic* product = TaskFirstProduct(_dailyTask.get());
  const std::string amount = product ? std::to_string(product->count) : std::string();
  if (_titleText) _titleText->SetMarkup(Widgets::RichText::GameText(data->GetTitle(), {{"{amount}", amount}}));
  if (_descriptionText) _descriptionText->SetMarkup(Widgets::RichText::GameText(data->GetDescription(), {{"{amount}", amount}}));
  if (product && _rewardView) _rewardView->Initialize(*product);
  // The status picks the parts. In progress: progress panel with its text. Tasks completed:
  // progress panel with check mark and reward button, no text. Reward collected: the reward panel
  // in place of the progress panel.
  const DailyTaskStatus status = data->GetDailyTaskStatus();
  UI::Dialogs::SetShown(_rewardPanel, status == DailyTaskStatus::rewardCollected);
  UI::Dialogs::SetShown(_progressPanel, status != DailyTaskStatus::rewardCollected);
  UI::Dialogs::SetShown(_progressText, status == DailyTaskStatus::inProgress);
  UI::Dialogs::SetShown(_checkMark, status == DailyTaskStatus::tasksCompleted);
  UI::Dialogs::SetShown(_rewardBtn, status == DailyTaskStatus::tasksCompleted);
  if (const Config::IDailyTaskShortData* progress = ShortDataOf(data); progress && _progressText)
    _progressText->SetText(Utils::Extensions::ToStringShort(progress->GetCompletedStages(), 0) + "/" +
                           Utils::Extensions::ToStringCeilShortDecimal(progress->GetTotalStages()));
}

void DailyTaskWidget::SetInfoButton() {
  // Cleared first, so that the early returns below leave no action of the previous task behind.
  _infoAction = nullptr;
  const Config::IDailyTaskData* data = _dailyTask ? _dailyTask->taskData().get() : nullptr;
  if (!data) return;
  const auto options = data->GetOptions();
  const bool gifts = options && !options->giftsId.empty();
  // Gifts alone show the button only while the task is in progress; a target text shows it in any
  // status. A completed task with gifts and no target therefore has no button.
  bool shown = (options && data->GetDailyTaskStatus() == DailyTaskStatus::inProgress && gifts) || !data->GetTargetUi().empty();
  // Without options the button would have neither words nor an action: a blank pill that does
  // nothing, so it stays away.
  if (shown && !options) {
    Logg::LogError("DailyTaskWidget: Options null taskId:" + std::to_string(dailyTaskId()));
    shown = false;
  }
  UI::Dialogs::SetShown(_infoBtn, shown);
  if (!shown) return;
  // OnInfoPressed runs a copy of the action, which can outlive the card, so the action looks the
  // card up again instead of holding a bare pointer.
  auto self = weak<DailyTaskWidget>();
  // Gifts win over the target: a task with both gets the info action, and its target is not opened
  // from this button.
  if (gifts) {
    if (_infoBtnText) _infoBtnText->SetText(UI::Dialogs::Loc("more_info", "more info"));
    _infoAction = [self] {
      if (auto* card = self.get()) card->OnInfoClick();
    };
    return;
  }
  // Server text: the label of the button that leads to the task's place.
  if (_infoBtnText) _infoBtnText->SetText(options->buttonText);
  _infoAction = [self] {
    if (auto* card = self.get()) card->OnOpenTargetUiClick();
  };
}

void DailyTaskWidget::OnInfoClick() {
  if (_showInfoHandler && _dailyTask) _showInfoHandler(_dailyTask);
}

void DailyTaskWidget::OnOpenTargetUiClick() {
  if (_openTargetUi && _dailyTask) _openTargetUi(_dailyTask);
}

void DailyTaskWidget::OnTakeRewardClick() {
  if (!_dailyTask) return;
  auto self = weak<DailyTaskWidget>();
  // Off until the answer; the prize flies with the press.
  _presses.StartCallback(
      _rewardBtn,
      [this, task = _dailyTask](std::function<void()> done, std::function<void(const std::string&)> failed) {
        // The second button goes away as soon as the request starts, so the player is not led
        // elsewhere in the middle of collecting.
        UI::Dialogs::SetShown(_infoBtn, false);
        if (const ProductBasic* product = TaskFirstProduct(task.get()))
          if (auto* animator = engine::Scene::FindFirstOfType<Widgets::FlyingPrizesAnimator>(true)) {
            animator->Animate(product->id, _rewardIcon, static_cast<int64_t>(product->count), nullptr);
            animator->Flush(nullptr, nullptr);
          }
        // The task was captured by value, so the request goes to the one that was pressed even if
        // the card has been given another. The two callbacks carry the outcome back to _presses.
        task->CollectReward(std::move(done), std::move(failed));
      },
      UI::RequestControls::Holder{nullptr, [self] { return self.get() != nullptr; }});
}

void DailyTaskWidget::SetComplete() {
  // A card past the list's end may be set complete before it ever showed a task.
  BindParts();
  // Only the two panels and the flag change. The stored task stays, so dailyTaskId() still answers
  // with its id, or 0 if the card never had one.
  UI::Dialogs::SetShown(_progressPanel, false);
  UI::Dialogs::SetShown(_rewardPanel, true);
  _isCompleted = true;
}

void DailyTaskWidget::ReplaceTaskToNew(std::shared_ptr<IDailyTask> task, DailyTaskAction showInfoHandler,
                                       DailyTaskAction openTargetUi, engine::Color color) {
  // Only the latest replacement may run: two at once would each call Init, and the older task
  // could end up on the card.
  CoroutinesHost::StopCoroutine(_replace);
  _replace = CoroutinesHost::StartCoroutine(ReplaceRoutine(std::move(task), std::move(showInfoHandler), std::move(openTargetUi), color));
}

// The arguments are taken by value because the routine is suspended while they are still needed;
// references to the caller's objects could dangle by then.
engine::Routine DailyTaskWidget::ReplaceRoutine(std::shared_ptr<IDailyTask> task, DailyTaskAction showInfoHandler,
                                                DailyTaskAction openTargetUi, engine::Color color) {
  auto self = weak<DailyTaskWidget>();
  if (_animator) _animator->SetTrigger("deleteQuest");
  // The new task appears 0.45 s after the start, once the old card has flown away, and the routine
  // ends 0.2 s later, at about 0.65 s.
  co_await engine::WaitSeconds(_animFlyAwayTime);
  // The card may have been destroyed during the wait, so from here on members are reached only
  // through this pointer.
  DailyTaskWidget* card = self.get();
  if (!card) co_return;
  // Init overwrites the hint, so the current one is handed back to keep it.
  card->Init(std::move(task), std::move(showInfoHandler), std::move(openTargetUi), card->_hint, color);
  if (card->_animator) card->_animator->SetTrigger("addQuest");
  co_await engine::WaitSeconds(_animFlyInTime);
}

void DailyTaskWidget::OnShowMedalTooltip(engine::RectTransform* rect) {
  // A card that has not been through Init has no hint, and Init may also be given none.
  if (!_hint || !rect) return;
  const std::string text = UI::Dialogs::Loc("ostrel_dailyquests_helper_medals", "Get all the medals for the daily tasks and take the super prize");
  _hint->Show(Utils::Extensions::GetScreenRect(rect), engine::Markup::Plain(text), true, false, nullptr);
}

uint32_t DailyTaskWidget::dailyTaskId() const { return _dailyTask ? TaskIdOf(_dailyTask->taskData().get()) : 0; }
// These getters read the bound parts and not the task, so after SetComplete they follow the panels
// even though the task's status was not touched.
bool DailyTaskWidget::infoShown() const { return PassViews::IsShown(_infoBtn); }
std::string DailyTaskWidget::infoText() const { return _infoBtnText ? _infoBtnText->text() : std::string(); }
bool DailyTaskWidget::rewardButtonShown() const { return PassViews::IsShown(_rewardBtn); }
bool DailyTaskWidget::checkMarkShown() const { return PassViews::IsShown(_checkMark); }
bool DailyTaskWidget::progressTextShown() const { return PassViews::IsShown(_progressText); }
bool DailyTaskWidget::rewardPanelShown() const { return PassViews::IsShown(_rewardPanel); }
std::string DailyTaskWidget::progressText() const { return _progressText ? _progressText->text() : std::string(); }

}  // namespace Vorl

namespace {
// The lambda runs during static initialization for its effect: it registers the component type
// under its name. The constant itself is not read, hence the attribute.
[[maybe_unused]] const bool kDailyTaskWidgetRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::DailyTaskWidget>("DailyTaskWidget");
  return true;
}();
}  // namespace
