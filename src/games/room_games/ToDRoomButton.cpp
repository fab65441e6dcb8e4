/*
 * Fills a tile from the active daily task and, while at least one daily task counts as complete,
 * plays a timed sequence on the chest, the bar and the reward text. Initialize keeps the service
 * pointer and the tap callback, then hands over to UpdateState, which picks between RewardRoutine
 * and the resting look and refreshes the texts in both cases. The service is held by plain pointer
 * and not listened to, so its changes show only at the next UpdateState.
 */
#include "games/room_games/ToDRoomButton.h"

#include "engine/ui/Prefab.h"
#include "engine/ui/Tween.h"
#include "games/room_games/ToDDailyTaskService.h"
#include "net/records/TruthOrDareRecords.h"
#include "ui/widgets/WidgetParts.h"

namespace Vorl::ToD {

namespace {
// The chest's and the bar's clips as the skeleton stand-in times them, for a tile whose skeleton
// carries no data of its own.
void EnsureToDButtonClips(engine::SkeletonAnimation* skeleton, std::initializer_list<std::pair<const char*, float>> clips) {
  // A skeleton with its own data keeps its own clip lengths; only one without data gets these
  // durations.
  if (!skeleton || skeleton->hasSkeletonData()) return;
  std::vector<std::pair<std::string, float>> durations;
  for (const auto& [name, seconds] : clips) durations.emplace_back(name, seconds);
  skeleton->SetAnimations(durations);
}
}  // namespace

void ToDRoomButton::EnsureChestClips(engine::SkeletonAnimation* chest) {
  EnsureToDButtonClips(chest, {{CHEST_STATIC, 1.0f}, {CHEST_REWARD_OPEN, 0.8f}, {CHEST_REWARD_IDLE, 1.2f}});
}

void ToDRoomButton::OnCreated() { Bind(); }

void ToDRoomButton::Bind() {
  // OnCreated, Initialize and UpdateState all come through here, so the tile may be set up before
  // or after its creation hook and still binds once.
  if (_bound) return;
  _bound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  EnsureChestClips(_chestSkeleton);
  EnsureToDButtonClips(_progressSkeleton, {{FILL_PROGRESS, 0.4f}, {HIDE_PROGRESS, 0.4f}});
}

void ToDRoomButton::Initialize(const ToDDailyTaskService* dailyTaskService, std::function<void()> onPressed) {
  Bind();
  _dailyTaskService = dailyTaskService;
  _onPressed = std::move(onPressed);
  UpdateState();
}

void ToDRoomButton::UpdateState() {
  Bind();
  // A redraw starts the reward play anew: the one before ends here, so two never fight over the
  // chest.
  if (_rewardRoutine.IsRunning()) StopRoutine(_rewardRoutine);
  _rewardRoutine = {};
  // The last fade runs 0.6 s but the routine ends 0.4 s after starting it, so a fade can still be
  // going when no routine is.
  if (_rewardText) engine::Tweens::Kill(_rewardText);
  // Without a service no reward waits, and the tile goes to its resting look.
  const bool rewardWaits = _dailyTaskService && _dailyTaskService->dailyTasksCompleteCount() >= 1;
  if (rewardWaits) _rewardRoutine = StartRoutine(RewardRoutine());
  else SetIdleState();
  UpdateTexts();
}

void ToDRoomButton::SetIdleState() {
  if (_progressSkeleton) _progressSkeleton->sceneObject()->SetActive(false);
  if (_rewardText) _rewardText->sceneObject()->SetActive(false);
  if (_chestSkeleton) _chestSkeleton->SetAnimation(0, CHEST_STATIC, false);
}

void ToDRoomButton::UpdateTexts() {
  const auto* task = _dailyTaskService ? _dailyTaskService->GetActiveTask().get() : nullptr;
  // With no active task the labels keep their last text.
  if (!task) return;
  if (_mainText) _mainText->SetText(task->title);
  // Two finished stages out of five read "2/5".
  if (_progressText) _progressText->SetText(std::to_string(task->completedStages) + "/" + std::to_string(task->totalStages));
}

engine::Routine ToDRoomButton::RewardRoutine() {
  if (_rewardText) {
    // The text is made transparent before it is switched on, so it stays unseen until the fade
    // below brings it in.
    _rewardText->SetColor(engine::Color(1, 1, 1, 0));
    _rewardText->sceneObject()->SetActive(true);
  }
  if (_progressSkeleton) {
    _progressSkeleton->sceneObject()->SetActive(true);
    _progressSkeleton->SetAnimation(0, FILL_PROGRESS, false);
  }
  // This wait matches the 0.4 s given to FILL_PROGRESS in Bind, so the chest opens as the bar
  // finishes; change both together.
  co_await engine::WaitSeconds(0.4f);
  if (_chestSkeleton) _chestSkeleton->SetAnimation(0, CHEST_REWARD_OPEN, false);
  if (_rewardText) engine::Tweens::Fade(_rewardText, 1, 0.4f);
  // The same 0.8 s as the CHEST_REWARD_OPEN clip, after which the idle clip loops until another
  // state replaces it.
  co_await engine::WaitSeconds(0.8f);
  if (_chestSkeleton) _chestSkeleton->SetAnimation(0, CHEST_REWARD_IDLE, true);
  co_await engine::WaitSeconds(3.8f);
  if (_rewardText) engine::Tweens::Fade(_rewardText, 0, 0.6f);
  co_await engine::WaitSeconds(0.4f);
  // Reached 5.4 s after the start (0.4 + 0.8 + 3.8 + 0.4). The routine ends here, so rewardPlaying
  // turns false while this clip is still running.
  if (_progressSkeleton) _progressSkeleton->SetAnimation(0, HIDE_PROGRESS, false);
}

void ToDRoomButton::OnPressed() {
  if (_onPressed) _onPressed();
}

std::string ToDRoomButton::mainText() const { return _mainText ? _mainText->text() : ""; }
std::string ToDRoomButton::progressText() const { return _progressText ? _progressText->text() : ""; }
std::string ToDRoomButton::chestAnimation() const { return _chestSkeleton ? _chestSkeleton->currentAnimation(0) : ""; }
std::string ToDRoomButton::progressAnimation() const {
  // A hidden bar reports no clip, whatever its skeleton played last.
  return _progressSkeleton && _progressSkeleton->sceneObject()->isActive() ? _progressSkeleton->currentAnimation(0) : "";
}

}  // namespace Vorl::ToD

namespace {
[[maybe_unused]] const bool kToDRoomButtonRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::ToD::ToDRoomButton>("ToDRoomButton");
  return true;
}();
}  // namespace
