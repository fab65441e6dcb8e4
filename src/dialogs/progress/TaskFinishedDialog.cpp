/*
 * Shows one finished task and lets the player take its reward. The task travels by copy: the
 * model's OnShowWith hands it to the view, the view packs it into content parameters, and the
 * content's Initialize fills the texts and the icon from them. The take runs the other way, from
 * the content's button to the model's FinishTask, then through the prize flight to a delayed Hide.
 */
#include "dialogs/progress/TaskFinishedDialog.h"

#include "core/reactive/CoroutinesHost.h"
#include "core/utils/log/Logg.h"
#include "core/utils/text/DateUtils.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "data/player/Tasks.h"
#include "dialogs/DialogsCollaborators.h"
#include "dialogs/shop/ContentVariations.h"
#include "engine/device/Preferences.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "shop/offers/Advertising.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/framework/ShowParameter.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/effects/FlyingPrizesAnimator.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(::RemoteRawImage);
VORL_PART_BINDING(engine::Text);

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(TaskFinishedDialog, "TaskFinishedDialog", TaskFinishedDialogView)
VORL_GALLERY_SAMPLE(TaskFinishedDialog, "default", [] {
  Task task;
  task.taskId = 7;
  task.title = "Send three gifts";
  task.isFinished = true;
  task.prizes.push_back(Products(ProductType::Coins, 50));
  return std::any(task);
})

namespace {
// The clock the cooldown reads: the timers' (tests move it by hand).
int64_t NowUnix() { return static_cast<int64_t>(Utils::DateUtils::ConvertToUnixTimestamp(Widgets::TimerBase::Now())); }
}  // namespace

// ---- Model

PlayerStats* TaskFinishedDialog::player() const {
  const DialogsCollaborators* app = DialogsCollaborators::Of(_links);
  return app && app->playerStats ? app->playerStats : PlayerStats::Current();
}

// The view gets the task before the base show starts, so GetContentParams has it whenever the show
// asks for the content's parameters. A null `given` leaves the view's former task in place.
engine::Routine TaskFinishedDialog::OnShowWith(UI::ProgressStatePtr state, const Task* given) {
  if (auto* view = _view()) {
    if (const auto* task = given) view->SetTask(*task);
  }
  co_await ADialogWith::OnShowWith(std::move(state), given);
}

void TaskFinishedDialog::FinishTask(uint32_t taskId) {
  PlayerStats* stats = player();
  if (!stats) return;
  // The callback captures nothing, so an answer that comes after the popup has closed touches
  // neither the model nor the view.
  stats->tasks().FinishTask(taskId, [](const std::string& error) {
    // The task is back in the list by then; the player reads our own words, the log the server's.
    Logg::LogError("[TaskFinishedDialog] the task was not taken: " + error);
    if (UI::Openers::hasInstance())
      UI::Openers::instance()->ShowToastDialog(UI::Dialogs::Loc("task_not_taken", "The task could not be taken. Please try again."));
  });
}

// ---- View

void TaskFinishedDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearMultiDialogView::BindTemplateParts(parts);
  variations = ContentVariationsOf(sceneObject(), {"default"});
}

std::shared_ptr<UI::ADialogContentParams> TaskFinishedDialogView::GetContentParams() const {
  auto params = std::make_shared<TaskFinishedDialogContentParams>();
  params->task = _task;
  return params;
}

// ---- Content

void TaskFinishedDialogContent::OnCreated() {
  UI::ADialogContent::OnCreated();
  BindParts();
}

void TaskFinishedDialogContent::BindParts() {
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
}

void TaskFinishedDialogContent::Initialize(const UI::ADialogContentParams* parameters) {
  BindParts();
  if (const auto* params = dynamic_cast<const TaskFinishedDialogContentParams*>(parameters); params && params->task) SetTask(*params->task);
  _taken = false;
  if (_okButton) _okButton->SetInteractable(_task.has_value());
  if (UI::IDialogViewModel* model = _model()) {
    // Removed before the new one is added: otherwise a second Initialize would leave two listeners
    // and OnHide would run twice for one hide. Zero means nothing is registered.
    if (_hideRegistration) model->onHide.RemoveRegistration(_hideRegistration);
    _hideRegistration = model->onHide.Add([self = weak<TaskFinishedDialogContent>()] {
      if (auto* content = self.get()) content->OnHide();
    });
  }
}

void TaskFinishedDialogContent::SetTask(const Task& task) {
  _task = task;
  // The server's title, as it stands, in our quotes.
  if (_taskTitleText) _taskTitleText->SetText("«" + task.title + "»");
  // front() on an empty vector is undefined, so a task without prizes stops here. Of several
  // prizes the first is shown, and the take flies that same one.
  if (task.prizes.empty()) return;
  const Products& reward = task.prizes.front();
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (_rewardIcon && config) _rewardIcon->Load(config->GetProductImageUrl(static_cast<int>(reward.type), 0), 0.3f);
  if (_rewardCounter) _rewardCounter->SetText(std::to_string(reward.count));
  if (_rewardCountText) _rewardCountText->SetText(std::to_string(reward.count));
}

// The coin minimum applies to coins alone: 9 coins give false, 10 pass, and any amount of another
// product goes straight on to the time check.
bool TaskFinishedDialogContent::AdsCanShow() const {
  if (!_task || _task->prizes.empty()) return false;
  const Products& reward = _task->prizes.front();
  if (reward.type == ProductType::Coins && reward.count < _minimalRewardInCoins) return false;
  int64_t repeatAt = 0;
  // stoll throws on text that is not a number or does not fit; the stored time then counts as 0,
  // which lets the interstitial through.
  try {
    repeatAt = std::stoll(engine::Preferences::GetString(kAdsRepeatTimeKey, "0"));
  } catch (...) {
    repeatAt = 0;
  }
  return NowUnix() >= repeatAt;
}

void TaskFinishedDialogContent::OnTakeRewardButtonPressed() {
  // Once a showing: the take finishes the task on the server.
  if (_taken || !_task) return;
  _taken = true;
  if (_okButton) _okButton->SetInteractable(false);
  auto* model = dynamic_cast<TaskFinishedDialog*>(_model());
  const DialogsCollaborators* app = model ? DialogsCollaborators::Of(model->links()) : nullptr;
  Advertising* ads = app ? app->advertising : nullptr;
  if (ads && ads->IsAdPointActive(kAdPoint) && AdsCanShow()) {
    // Stored before the ad is asked for, so the cooldown runs from the take itself. A take at 1000
    // stores 1000 + 5 * 60 = 1300: AdsCanShow is false at 1299 and true again at 1300.
    engine::Preferences::SetString(kAdsRepeatTimeKey, std::to_string(NowUnix() + _cooldownRewardInMinutes * 60));
    ads->ShowInterstitial(kAdPoint);
  }
  // _task is the content's own copy, so its prizes can still be read below after the list has
  // dropped its record.
  if (model) model->FinishTask(_task->taskId);
  auto self = weak<TaskFinishedDialogContent>();
  const auto landed = [self] {
    if (auto* content = self.get()) content->OnAnimationCompleted();
  };
  auto* animator = engine::Scene::FindFirstOfType<Widgets::FlyingPrizesAnimator>(true);
  engine::RectTransform* from = _rewardIcon ? engine::RectTransform::Of(_rewardIcon->sceneObject()) : nullptr;
  // With no animator, no icon to start from or no prize, nothing can fly; calling landed directly
  // still closes the popup a second later.
  if (!animator || !from || _task->prizes.empty()) {
    landed();
    return;
  }
  const Products& reward = _task->prizes.front();
  animator->Animate(reward.type, from, static_cast<int64_t>(reward.count), nullptr);
  // The handle is kept so that Clear can stop a flight still under way when the popup hides.
  _flyRoutine = animator->Flush(nullptr, landed);
}

void TaskFinishedDialogContent::OnAnimationCompleted() {
  _flyRoutine = {};
  auto self = weak<TaskFinishedDialogContent>();
  Merovint::Utils::CoroutinesHost::DelayedInvoke(1.0f, [self] {
    if (auto* content = self.get()) content->Hide();
  });
}

void TaskFinishedDialogContent::OnCloseButtonPressed() { Hide(); }

void TaskFinishedDialogContent::OnHide() { Clear(); }

// Runs on hiding and again on destruction; the handle and the registration are emptied here, so a
// second run has nothing left to undo.
void TaskFinishedDialogContent::Clear() {
  Merovint::Utils::CoroutinesHost::StopCoroutine(_flyRoutine);
  _flyRoutine = {};
  if (_hideRegistration)
    if (UI::IDialogViewModel* model = _model()) model->onHide.RemoveRegistration(_hideRegistration);
  _hideRegistration = 0;
}

}  // namespace Vorl::FeatureDialogs

namespace {
// The registration is a side effect of initialising this constant, which happens during static
// initialisation; the value itself is not read.
[[maybe_unused]] const bool kTaskFinishedContentRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::FeatureDialogs::TaskFinishedDialogContent>("TaskFinishedDialogContent");
  return true;
}();
}  // namespace
