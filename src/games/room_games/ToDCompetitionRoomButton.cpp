/*
 * Draws the competition tile and its small task chest from two services that it only reads.
 * Initialize stores the service and the tap handler, then calls UpdateState, which redraws from
 * the service's current values and has to be called again after they change. The tile hands the
 * task service to the chest once, and its own UpdateState does not redraw the chest. Both classes
 * bind their parts once, on whichever of creation, Initialize or UpdateState comes first.
 */
#include "games/room_games/ToDCompetitionRoomButton.h"

#include "core/utils/log/Logg.h"
#include "engine/ui/Prefab.h"
#include "ui/widgets/tod/ToDCompetitionViews.h"
#include "games/room_games/ToDCompetitionService.h"
#include "games/room_games/ToDDailyTaskService.h"
#include "games/room_games/ToDRoomButton.h"
#include "ui/dialogs/common/DialogSupport.h"

namespace Vorl::ToD {

// ---- The small task chest

void ToDMiniTaskPanel::OnCreated() { Bind(); }

void ToDMiniTaskPanel::Bind() {
  if (_bound) return;
  _bound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  ToDRoomButton::EnsureChestClips(_chestSkeleton);
}

// The service is kept as a plain pointer, so it must outlive this panel or be replaced by another
// Initialize. A null service is allowed and hides the panel.
void ToDMiniTaskPanel::Initialize(const ToDDailyTaskService* dailyTaskService, std::function<void()> onPressed) {
  Bind();
  _dailyTaskService = dailyTaskService;
  _onPressed = std::move(onPressed);
  UpdateState();
}

void ToDMiniTaskPanel::UpdateState() {
  Bind();
  // A redraw starts the chest's play anew rather than beside the one before.
  if (_rewardRoutine.IsRunning()) StopRoutine(_rewardRoutine);
  _rewardRoutine = {};
  // Without an active service the panel is hidden and nothing below runs, so the alert icon keeps
  // its last state. That is why alertShown and rewardShown also check the panel's own object.
  const bool active = _dailyTaskService && _dailyTaskService->isActive();
  sceneObject()->SetActive(active);
  if (!active) return;
  // With no completed task the chest stands still at once; from one completed task on, the routine
  // switches the panels and plays the chest.
  if (_dailyTaskService->dailyTasksCompleteCount() < 1) {
    if (_idlePanel) _idlePanel->SetActive(true);
    if (_rewardPanel) _rewardPanel->SetActive(false);
    if (_chestSkeleton) _chestSkeleton->SetAnimation(0, ToDRoomButton::CHEST_STATIC, false);
  } else {
    _rewardRoutine = StartRoutine(MiniRewardRoutine());
  }
  if (_alertIcon) _alertIcon->SetActive(_dailyTaskService->isNewTasksAvailable());
}

engine::Routine ToDMiniTaskPanel::MiniRewardRoutine() {
  if (_rewardPanel) _rewardPanel->SetActive(true);
  if (_idlePanel) _idlePanel->SetActive(false);
  co_await engine::WaitSeconds(0.4f);
  if (_chestSkeleton) _chestSkeleton->SetAnimation(0, ToDRoomButton::CHEST_REWARD_OPEN, false);
  co_await engine::WaitSeconds(0.8f);
  if (_chestSkeleton) _chestSkeleton->SetAnimation(0, ToDRoomButton::CHEST_REWARD_IDLE, true);
}

void ToDMiniTaskPanel::OnPressed() {
  if (_onPressed) _onPressed();
}

bool ToDMiniTaskPanel::alertShown() const { return _alertIcon && _alertIcon->isActive() && sceneObject()->isActive(); }
bool ToDMiniTaskPanel::rewardShown() const { return _rewardPanel && _rewardPanel->isActive() && sceneObject()->isActive(); }
std::string ToDMiniTaskPanel::chestAnimation() const { return _chestSkeleton ? _chestSkeleton->currentAnimation(0) : ""; }

// ---- The competition tile

void ToDCompetitionRoomButton::OnCreated() { Bind(); }

void ToDCompetitionRoomButton::Bind() {
  if (_bound) return;
  _bound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _leadersView = sceneObject()->FindComponentInChildren<ToDCompetitionLeadersAvatarsView>(true);
}

void ToDCompetitionRoomButton::Initialize(const ToDCompetitionService* toDCompetitionService, std::function<void()> todCompetitionPressed,
                                          const ToDDailyTaskService* dailyTaskService, std::function<void()> onTaskPressed) {
  Bind();
  _service = toDCompetitionService;
  _todCompetitionPressed = std::move(todCompetitionPressed);
  if (_miniTaskPanel) _miniTaskPanel->Initialize(dailyTaskService, std::move(onTaskPressed));
  UpdateState();
}

void ToDCompetitionRoomButton::UpdateState() {
  Bind();
  // The raw pointer is only used within this call, while the service's shared pointer keeps the
  // state alive. Without a service or a state, the round and total fall back to 0.
  const ToDCompetitionState* state = _service ? _service->activeState.get() : nullptr;
  const int round = state ? state->currentRound : 0;
  const int total = state ? state->totalRounds : 0;
  if (state && state->isFinished) {
    if (_progressView) _progressView->sceneObject()->SetActive(false);
    if (_competitionText) _competitionText->SetText(UI::Dialogs::Loc("ostrel_competition_chat_finish_title", "The competition is over!"));
  } else {
    std::string text = UI::Dialogs::Loc("ostrel_amount_round_title", "{amount} round");
    const std::string amount = state ? std::to_string(round) : "";
    // Replaces every placeholder, as a translation may repeat it; 8 is the length of "{amount}".
    // In round 3 the default text becomes "3 round". The search resumes behind the inserted
    // number.
    for (size_t at = text.find("{amount}"); at != std::string::npos; at = text.find("{amount}", at + amount.size()))
      text.replace(at, 8, amount);
    if (_competitionText) _competitionText->SetText(text);
    if (_progressView) _progressView->Initialize(round, total);
  }
  // Without a state both leaders are null, which empties both avatar places.
  if (_leadersView) _leadersView->Initialize(state ? state->leaderMale : nullptr, state ? state->leaderFemale : nullptr);
}

void ToDCompetitionRoomButton::OnPressed() {
  if (_todCompetitionPressed) _todCompetitionPressed();
}

}  // namespace Vorl::ToD

namespace {
[[maybe_unused]] const bool kToDCompetitionRoomButtonRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::ToD::ToDMiniTaskPanel>("ToDMiniTaskPanel");
  engine::ComponentRegistry::Register<Vorl::ToD::ToDCompetitionRoomButton>("ToDCompetitionRoomButton");
  return true;
}();
}  // namespace
