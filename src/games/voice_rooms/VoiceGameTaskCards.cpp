/*
 * Runs the task cards: fills their texts and buttons, takes presses, and animates rewards and
 * cards. Initialize only stores a card's data and draws nothing; UpdateData shows it. The shared
 * base moves a card with two tweens and chains flight, move out and move in by callbacks, asking
 * the derived card for its rewards and for a refill. A press on a take button disables it and
 * hands the claim to the task or to a callback; a later UpdateData sets the button again from the
 * current state.
 */
#include "games/voice_rooms/VoiceGameTaskCards.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/utils/common/Extensions.h"
#include "data/config/GameConfig.h"
#include "data/player/DailyTaskContext.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/widgets/effects/FlyingItemsTarget.h"
#include "ui/widgets/effects/FlyingPrizesAnimator.h"

VORL_PART_BINDING(engine::RectTransform);
VORL_PART_BINDING(engine::OpacityGroup);

namespace Vorl {

namespace {

// Counts are unsigned 64-bit, but the formatter is given a signed value. Capping at INT64_MAX
// keeps a count such as 2^64 - 1 from turning into -1 in the cast.
std::string VoiceTaskCardCount(uint64_t count) { return "x" + Utils::Extensions::ToStringShort(static_cast<int64_t>(std::min<uint64_t>(count, INT64_MAX))); }

// Clickable and visible are set together, so showing the button here also undoes the disabling
// done by a press.
void VoiceTaskCardButton(engine::Button* button, bool shown) {
  if (!button) return;
  button->SetInteractable(shown);
  button->sceneObject()->SetActive(shown);
}

}  // namespace

// ---- Animations

void VoiceGameAnimatedTaskBase::BindAnimatedParts() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  // This method runs again before the card's tweens start, so a target that is already set is left
  // alone.
  if (!_animatedContainer) {
    _animatedContainer = _animatedContainerPart;
    if (!_animatedContainer) _animatedContainer = engine::RectTransform::Of(root);
  }
  if (!_canvasGroup) {
    _canvasGroup = _canvasGroupPart;
    if (!_canvasGroup) _canvasGroup = root->FindComponent<engine::OpacityGroup>();
    // A card without any opacity group gets one here, so the fades have something to drive.
    if (!_canvasGroup) _canvasGroup = root->MakeComponent<engine::OpacityGroup>();
  }
}

// A new move calls this first, since an old tween still running would write the same scale or
// opacity as the new one.
void VoiceGameAnimatedTaskBase::KillTweens() {
  _scaleTween.Kill();
  _fadeTween.Kill();
}

void VoiceGameAnimatedTaskBase::SetActive(bool value) { sceneObject()->SetActive(value); }

float VoiceGameAnimatedTaskBase::scale() const { return _animatedContainer ? _animatedContainer->localScale().x : 1.0f; }
float VoiceGameAnimatedTaskBase::alpha() const { return _canvasGroup ? _canvasGroup->alpha() : 1.0f; }

void VoiceGameAnimatedTaskBase::SetToDefaultState() {
  BindAnimatedParts();
  KillTweens();
  if (_canvasGroup) _canvasGroup->SetAlpha(DefaultValueScaleAndAlpha);
  if (_animatedContainer) _animatedContainer->SetLocalScale({DefaultValueScaleAndAlpha, DefaultValueScaleAndAlpha, 1});
}

// onCompleted hangs on the scale tween alone; the fade lasts the same 0.5 s but reports to no one.
// Without a container there is nothing to scale, so the callback runs at once and a sequence
// waiting for it does not stall.
void VoiceGameAnimatedTaskBase::PlayMoveOutAnimation(std::function<void()> onCompleted) {
  BindAnimatedParts();
  KillTweens();
  if (_canvasGroup) _fadeTween = engine::Tweens::Fade(_canvasGroup, EndValueFade, Duration).SetEase(engine::Ease::OutBack).SetLink(this);
  if (!_animatedContainer) {
    if (onCompleted) onCompleted();
    return;
  }
  _scaleTween = engine::Tweens::Scale(_animatedContainer, EndValueScale, Duration)
                    .SetEase(engine::Ease::OutBack)
                    .SetLink(this)
                    .OnComplete([done = std::move(onCompleted)] {
                      if (done) done();
                    });
}

void VoiceGameAnimatedTaskBase::PlayMoveInAnimation() {
  BindAnimatedParts();
  KillTweens();
  if (_animatedContainer)
    _scaleTween = engine::Tweens::Scale(_animatedContainer, DefaultValueScaleAndAlpha, Duration).SetEase(engine::Ease::OutBack).SetLink(this);
  if (_canvasGroup)
    _fadeTween = engine::Tweens::Fade(_canvasGroup, DefaultValueScaleAndAlpha, Duration).SetEase(engine::Ease::OutBack).SetLink(this);
  // In the replace sequence the card has just faded out, so the new texts are written while it is
  // still barely visible.
  UpdateData();
}

// Unlike PlayMoveInAnimation, this does not call UpdateData, so the card must be filled
// separately. It sets no starting scale or opacity either; PlayCreateAnimation does that
// beforehand.
void VoiceGameAnimatedTaskBase::PlayMoveInAnimationWithDelay(float delay) {
  BindAnimatedParts();
  KillTweens();
  auto self = weak<VoiceGameAnimatedTaskBase>();
  if (_animatedContainer)
    _scaleTween = engine::Tweens::Scale(_animatedContainer, DefaultValueScaleAndAlpha, Duration)
                      .SetEase(engine::Ease::OutBack)
                      .SetDelay(delay)
                      .SetLink(this)
                      .OnStart([self] {
                        // The card is activated only once the delay has passed, and the weak
                        // handle covers a card destroyed before then.
                        if (auto* card = self.get()) card->SetActive(true);
                      });
  if (_canvasGroup)
    _fadeTween = engine::Tweens::Fade(_canvasGroup, DefaultValueScaleAndAlpha, Duration).SetEase(engine::Ease::OutBack).SetDelay(delay).SetLink(this);
}

void VoiceGameAnimatedTaskBase::PlayCreateAnimation() {
  BindAnimatedParts();
  KillTweens();
  // The start values are written at once, so the card is invisible through the delay. The tweens
  // then take opacity from 0 to 1 and scale from 0.8 to 1, ending at 0.51 + 0.5 = 1.01 s.
  if (_canvasGroup) _canvasGroup->SetAlpha(EndValueFade);
  if (_animatedContainer) _animatedContainer->SetLocalScale({EndValueScale, EndValueScale, 1});
  PlayMoveInAnimationWithDelay(0.51f);
}

void VoiceGameAnimatedTaskBase::PlayFlyingAnimation(std::function<void()> onFlown) {
  const std::vector<VoiceGameTaskRewardView> views = GetProductsView();
  // With no rewards or no animator the callback still runs, because the replace and remove
  // sequences start their move out from it.
  if (views.empty() || !Widgets::FlyingPrizesAnimator::hasInstance()) {
    if (onFlown) onFlown();
    return;
  }
  Widgets::FlyingPrizesAnimator* animator = Widgets::FlyingPrizesAnimator::instance();
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  for (const VoiceGameTaskRewardView& view : views) {
    const int64_t count = static_cast<int64_t>(std::min<uint64_t>(view.product.count, INT64_MAX));
    animator->Animate(view.product.id, view.from, count, nullptr);
    // Event currency is queued twice: by product id above, and here as its small picture flying to
    // the event currency target. The second flight needs the config for the image address and is
    // left out without it.
    if (view.product.id == ProductType::EventCurrency && config)
      animator->Animate(config->GetProductImageUrl(static_cast<int>(view.product.id), ProductSize::small), Widgets::FlyingItemsTarget::kEventCurrency,
                        view.from, count, nullptr, "", -1);
  }
  // One callback serves the whole batch, so it is passed here and not with the single flights.
  animator->Flush(nullptr, std::move(onFlown));
}

// The rewards are read as soon as this is called, but UpdateData runs only at the move in. A task
// set by Initialize during the flight therefore appears when the card returns, while the old
// task's prize is what flies. The card is looked up again at each step because it may be destroyed
// during the wait.
void VoiceGameAnimatedTaskBase::PlayRewardReplaceAnimation() {
  auto self = weak<VoiceGameAnimatedTaskBase>();
  PlayFlyingAnimation([self] {
    if (auto* card = self.get())
      card->PlayMoveOutAnimation([self] {
        if (auto* again = self.get()) again->PlayMoveInAnimation();
      });
  });
}

// Ends with the card inactive but not destroyed, at opacity 0 and scale 0.8. SetToDefaultState
// restores those two values but does not activate the card.
void VoiceGameAnimatedTaskBase::PlayRewardRemoveAnimation() {
  auto self = weak<VoiceGameAnimatedTaskBase>();
  PlayFlyingAnimation([self] {
    if (auto* card = self.get())
      card->PlayMoveOutAnimation([self] {
        if (auto* again = self.get()) again->SetActive(false);
      });
  });
}

// ---- Daily-style task

void VoiceGameTaskItem::OnCreated() {
  VoiceGameAnimatedTaskBase::OnCreated();
  BindParts();
}

void VoiceGameTaskItem::BindParts() {
  auto* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
}

void VoiceGameTaskItem::Initialize(std::shared_ptr<DailyTask> dailyTask, std::function<void(const std::shared_ptr<DailyTask>&)> openTargetUi) {
  // Binding here as well lets Initialize work on a card whose OnCreated has not run yet.
  BindParts();
  _dailyTask = std::move(dailyTask);
  _openTargetUi = std::move(openTargetUi);
}

uint32_t VoiceGameTaskItem::taskId() const { return _dailyTask ? _dailyTask->taskId() : 0; }

void VoiceGameTaskItem::UpdateData() {
  if (!_dailyTask) return;
  // Precondition: a task given to the card carries non-null data.
  const auto& data = _dailyTask->taskData();
  auto prize = data->GetPrize();
  // Only the first product is shown, and it is also the only one that flies in GetProductsView.
  // Without a prize the text is left as it was.
  if (_rewardItem && prize && !prize->products.empty()) _rewardItem->SetText(VoiceTaskCardCount(prize->products.front().count));
  if (_description) _description->SetText(data->GetDescription());
  if (_title) _title->SetText(data->GetTitle());
  const Config::IDailyTaskShortData* progress = ShortDataOf(data.get());
  if (_progress && progress)
    _progress->SetText(std::to_string(progress->GetCompletedStages()) + "/" + std::to_string(progress->GetTotalStages()));
  const DailyTaskStatus status = data->GetDailyTaskStatus();
  // The take and go buttons answer to different statuses, so at most one of them shows; any other
  // status hides both.
  VoiceTaskCardButton(_rewardButton, status == DailyTaskStatus::tasksCompleted);
  if (_goButton) _goButton->sceneObject()->SetActive(status == DailyTaskStatus::inProgress);
}

std::vector<VoiceGameTaskRewardView> VoiceGameTaskItem::GetProductsView() {
  if (!_dailyTask) return {};
  auto prize = _dailyTask->taskData()->GetPrize();
  if (!prize || prize->products.empty()) return {};
  // The flight starts at the reward text; without that part the start is null.
  return {{prize->products.front(), _rewardItem ? engine::RectTransform::Of(_rewardItem->sceneObject()) : nullptr}};
}

void VoiceGameTaskItem::OnGoPressed() {
  if (_dailyTask && _openTargetUi) _openTargetUi(_dailyTask);
}

void VoiceGameTaskItem::OnGetRewardPressed() {
  // One request a press: the button takes presses again once the card is filled anew.
  if (!_dailyTask || (_rewardButton && !_rewardButton->interactable())) return;
  if (_rewardButton) _rewardButton->SetInteractable(false);
  _dailyTask->CollectReward();
}

// ---- Super prize

void VoiceGameTaskSuperPrizeItem::OnCreated() {
  VoiceGameAnimatedTaskBase::OnCreated();
  BindParts();
}

void VoiceGameTaskSuperPrizeItem::BindParts() {
  auto* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
}

void VoiceGameTaskSuperPrizeItem::Initialize(const PrizesBasic* prizes, DailyTaskContext* dailyTaskContext, std::function<void()> collectSuperPrize) {
  BindParts();
  // The products are copied, so the prize record may go away after this call. The context is not
  // owned: it is kept as a raw pointer beside a weak token of its lifetime.
  _products = prizes ? prizes->products : std::vector<ProductBasic>{};
  _dailyTaskContext = dailyTaskContext;
  _contextAlive = dailyTaskContext ? dailyTaskContext->lifetime() : std::weak_ptr<const bool>{};
  _collectSuperPrize = std::move(collectSuperPrize);
}

void VoiceGameTaskSuperPrizeItem::ApplyButtons() {
  // The token is tested before the pointer is followed, because the context may already be gone. A
  // null or ended context hides the button.
  const bool done = _dailyTaskContext && !_contextAlive.expired() && _dailyTaskContext->status() == DailyTaskStatus::tasksCompleted;
  VoiceTaskCardButton(_rewardButton, done);
}

void VoiceGameTaskSuperPrizeItem::UpdateData() {
  if (_rewardsPanel) {
    std::string text;
    // Every count gets its own "x", with two spaces between entries and none before the first.
    for (const ProductBasic& product : _products) text += (text.empty() ? "" : "  ") + VoiceTaskCardCount(product.count);
    _rewardsPanel->SetText(text);
  }
  ApplyButtons();
}

// Writes the medals, which UpdateData leaves out, so a full refresh takes both calls. A pressed
// take button also becomes clickable again here while the list's status is still tasksCompleted.
void VoiceGameTaskSuperPrizeItem::UpdateProgress() {
  if (_progress && _dailyTaskContext && !_contextAlive.expired())
    _progress->SetText(std::to_string(_dailyTaskContext->medals()) + "/" + std::to_string(_dailyTaskContext->totalMedals()));
  ApplyButtons();
}

std::vector<VoiceGameTaskRewardView> VoiceGameTaskSuperPrizeItem::GetProductsView() {
  std::vector<VoiceGameTaskRewardView> views;
  engine::RectTransform* from = _rewardsPanel ? engine::RectTransform::Of(_rewardsPanel->sceneObject()) : nullptr;
  // All the products fly, not just the first as on the other cards, and they share one starting
  // point.
  for (const ProductBasic& product : _products) views.push_back({product, from});
  return views;
}

bool VoiceGameTaskSuperPrizeItem::isRewardButtonShown() const { return _rewardButton && _rewardButton->sceneObject()->isActive(); }

void VoiceGameTaskSuperPrizeItem::OnGetRewardPressed() {
  if (_rewardButton && !_rewardButton->interactable()) return;
  // Disabled before the callback, so a press arriving while the claim is under way is dropped by
  // the check above.
  if (_rewardButton) _rewardButton->SetInteractable(false);
  if (_collectSuperPrize) _collectSuperPrize();
}

// ---- Novice task

void VoiceGameNoviceTaskItem::OnCreated() {
  VoiceGameAnimatedTaskBase::OnCreated();
  BindParts();
}

void VoiceGameNoviceTaskItem::BindParts() {
  auto* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
}

void VoiceGameNoviceTaskItem::Initialize(const Task& task, std::function<void(const Task&)> onRewardPressed,
                                         std::function<void(const Subtask&)> onInfoPressed) {
  BindParts();
  _task = task;
  // _task is a plain value and cannot be null, so this flag tells a task that was set from the
  // default one.
  _hasTask = true;
  _onRewardPressed = std::move(onRewardPressed);
  _onInfoPressed = std::move(onInfoPressed);
}

void VoiceGameNoviceTaskItem::UpdateData() {
  // Activates the card even without a task, which undoes the hiding left by
  // PlayRewardRemoveAnimation.
  SetActive(true);
  if (!_hasTask) return;
  // The server sends at least one subtask and one reward; a task without them shows blanks.
  const Subtask* first = _task.subtasks.empty() ? nullptr : &_task.subtasks.front();
  if (_title) _title->SetText(_task.title);
  if (_description) _description->SetText(first ? first->description : std::string());
  if (_rewardItem) _rewardItem->SetText(_task.prizes.empty() ? std::string() : VoiceTaskCardCount(_task.prizes.front().count));
  // Info is for an unfinished task whose first subtask lists gifts, and the take button is for a
  // finished task, so these lines never show both together.
  if (_infoButton) _infoButton->sceneObject()->SetActive(!_task.isFinished && first && !first->giftIds.empty());
  VoiceTaskCardButton(_rewardButton, _task.isFinished);
  if (_progress)
    _progress->SetText(first ? Utils::Extensions::ToStringShort(first->count) + "/" + Utils::Extensions::ToStringShort(first->total) : std::string());
}

std::vector<VoiceGameTaskRewardView> VoiceGameNoviceTaskItem::GetProductsView() {
  if (!_hasTask || _task.prizes.empty()) return {};
  // The task's prize is a different record from the product a flight needs, so its type and count
  // are carried over and the other fields keep their defaults.
  ProductBasic product;
  product.id = _task.prizes.front().type;
  product.count = _task.prizes.front().count;
  return {{product, _rewardItem ? engine::RectTransform::Of(_rewardItem->sceneObject()) : nullptr}};
}

void VoiceGameNoviceTaskItem::OnTakeRewardButtonPressed() {
  if (!_hasTask || (_rewardButton && !_rewardButton->interactable())) return;
  if (_rewardButton) _rewardButton->SetInteractable(false);
  // The callback gets a reference to the card's own copy, which a later Initialize overwrites; a
  // receiver that needs the task beyond the call has to copy it.
  if (_onRewardPressed) _onRewardPressed(_task);
}

void VoiceGameNoviceTaskItem::OnInfoPressed() {
  // This is the same first subtask that decided in UpdateData whether the info button shows.
  if (_hasTask && !_task.subtasks.empty() && _onInfoPressed) _onInfoPressed(_task.subtasks.front());
}

}  // namespace Vorl

namespace {
// One flag covers the three cards: they are registered while it is initialized, and its value is
// not read afterwards.
[[maybe_unused]] const bool kVoiceGameTaskCardsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::VoiceGameTaskItem>("VoiceGameTaskItem");
  engine::ComponentRegistry::Register<Vorl::VoiceGameTaskSuperPrizeItem>("VoiceGameTaskSuperPrizeItem");
  engine::ComponentRegistry::Register<Vorl::VoiceGameNoviceTaskItem>("VoiceGameNoviceTaskItem");
  return true;
}();
}  // namespace
