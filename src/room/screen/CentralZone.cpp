/*
 * Follows the bottle round phase by phase: each callback switches the centre's own parts and asks
 * the room screen view to move seats, spin the bottle or check answers. Initialize must supply
 * that view first; until then the callbacks return without effect. Apart from the player-answered
 * one, they also do nothing while the view is not visible, which is why ShowCurrentState rebuilds
 * the picture from the room's state. The chance step is the one counter kept across phases: it
 * rises with each paid step and goes back to 0 in ResetRound.
 */
#include "room/screen/CentralZone.h"

#include "core/utils/log/Logg.h"
#include "core/mapping/RecordMapping.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Prefab.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "engine/ui/RectTransform.h"
#include "room/game/Player.h"
#include "room/game/RoomState.h"
#include "room/screen/AnswerButtons.h"
#include "room/screen/Bottle.h"
#include "room/screen/IncreaseChanceButton.h"
#include "analytics/Statistic.h"
#include "data/player/PlayerStats.h"
#include "room/screen/PlayerSlot.h"
#include "room/screen/RoomScreenView.h"
#include "room/screen/RoundTimer.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::Room {

VORL_PART_BINDING(PlayerAnswerPlace);
VORL_PART_BINDING(WaitingIcon);

VORL_PART_BINDING(AnswerButtons);
VORL_PART_BINDING(IncreaseChanceButton);
VORL_PART_BINDING(RoundTimer);

namespace {
// The time left, held between 0 and the timeout. With a timeout of 10, an offset of 3 gives 7, an
// offset of 15 gives 0, and a negative offset of -4 still gives 10, not 14.
float ChanceTimeLeft(int timeout, int offset) { return static_cast<float>(std::min(timeout, std::max(0, timeout - offset))); }
}  // namespace

// ---- Answer places

void PlayerAnswerPlace::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _animator = sceneObject()->FindComponent<engine::Animator>();
  ShowMarks();
}

void ToDPlayerAnswerPlace::OnCreated() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

void PlayerAnswerPlace::PlayerAnswered(PlayerAnswer answer) {
  // A place without a seat shows no answer. PlayerBack clears the seat, so a late answer after it
  // is ignored until SetupSlot gives the place a new one.
  if (!_playerSlot) return;
  _shown = true;
  _shownAnswer = answer;
  _vorling = false;
  if (_animator) {
    // Drops requests still pending from an earlier step, so that they cannot play over the answer.
    _animator->ResetTrigger("back");
    _animator->ResetTrigger("vorling");
    // The bool is set before the trigger, so the animation that "answered" starts already reads
    // this answer and not the last one.
    _animator->SetBool("answer", answer == PlayerAnswer::Yes);
    _animator->SetTrigger("answered");
  }
  ShowMarks();
}

// Keeps the answer recorded by PlayerAnswered; only the marks and the animation change. A later
// PlayerAnswered ends this state again.
void PlayerAnswerPlace::PlayerVorling() {
  if (!_playerSlot) return;
  _vorling = true;
  if (_animator) _animator->SetTrigger("vorling");
  ShowMarks();
}

// Returns the place to empty, and also serves as Reset. It has no check for a seat, so it can be
// called on a place that is already empty.
void PlayerAnswerPlace::PlayerBack() {
  _playerSlot = nullptr;
  _shown = false;
  _shownAnswer = PlayerAnswer::Nothing;
  _vorling = false;
  if (_animator) {
    _animator->SetTrigger("back");
    _animator->ResetTrigger("answered");
  }
  ShowMarks();
}

// Derives the four marks from the three state fields, so it must run after each change to them.
// `Nothing` alone is ambiguous: with _shown true it lights the silent mark, with _shown false no
// answer mark at all. A yes followed by PlayerVorling swaps the yes mark for the vorl mark.
void PlayerAnswerPlace::ShowMarks() {
  UI::Dialogs::SetShown(_yesMark, _shown && _shownAnswer == PlayerAnswer::Yes && !_vorling);
  UI::Dialogs::SetShown(_noMark, _shown && _shownAnswer == PlayerAnswer::No);
  UI::Dialogs::SetShown(_silentMark, _shown && _shownAnswer == PlayerAnswer::Nothing);
  UI::Dialogs::SetShown(_vorlMark, _vorling);
}

bool WaitingIcon::isVisible() const { return sceneObject()->isActive(); }
void WaitingIcon::SetVisible(bool visible) { sceneObject()->SetActive(visible); }

// ---- Centre zone

void CentralZone::OnCreated() { BindParts(); }

void CentralZone::BindParts() {
  // The parts' own components are added after this one; a part found without them is taken
  // again once the view is set up.
  if (_answerZoneAnimator && _answerButtons && _roundTimer && _answerSpinnedPlace && _increaseChanceButton) return;
  // Noted before binding, so that the listener is added only in the call that first finds the
  // button. This method runs from both OnCreated and Initialize, and a second listener would try
  // to pay twice for one press.
  const bool chanceBound = _increaseChanceButton != nullptr;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (!_answerZoneAnimator && _answerZone) _answerZoneAnimator = _answerZone->FindComponent<engine::Animator>();
  if (_increaseChanceButton && !chanceBound) _increaseChanceButton->onIncreasePressed.AddListener([this](const std::function<void(bool)>& ended) { OnIncreasePressed(ended); });
  // The flag does the same for the answer buttons: without it a repeated bind would raise the yes
  // or no signal twice for one press.
  if (_answerButtons && !_buttonsBound) {
    _buttonsBound = true;
    _answerButtons->onYesPressed.AddListener([this](const std::string& place) { OnAnswerPressed(PlayerAnswer::Yes, place); });
    _answerButtons->onNoPressed.AddListener([this](const std::string& place) { OnAnswerPressed(PlayerAnswer::No, place); });
  }
}

// Both functions may be left empty. Without the price function the chance button is not offered at
// the start of a round, and without the payment function a press is answered with false.
void CentralZone::Initialize(RoomScreenView* roomScreenView, ChancePayment tryIncreaseChances,
                             ChanceFunction getCurrentIncrementChancePrice) {
  _roomScreenView = roomScreenView;
  _tryIncreaseChances = std::move(tryIncreaseChances);
  _getCurrentIncrementChancePrice = std::move(getCurrentIncrementChancePrice);
  BindParts();
}

void CentralZone::HideIncreaseChanceButton() {
  if (_increaseChanceButton) _increaseChanceButton->Hide();
}

void CentralZone::TryShowChanceButton() {
  RoomState* room = _roomScreenView ? _roomScreenView->room() : nullptr;
  const ProfileReadOnly* spinner = _roomScreenView ? _roomScreenView->GetSpinningPlayer() : nullptr;
  if (!room || !room->spinningPlayer() || !spinner || !_increaseChanceButton || !_getCurrentIncrementChancePrice) return;
  // Only a player who could be chosen (of the other sex than the spinner) may raise the chance.
  PlayerStats* stats = engine::Scene::FindFirstOfType<PlayerStats>(true);
  if (!stats || spinner->gender() == stats->profile().gender) return;
  // Priced for the current step, which is 0 in a fresh round and higher if the player has already
  // paid in this one.
  const ChancePrice price = _getCurrentIncrementChancePrice(_incrementChanceStep);
  _increaseChanceButton->Show(price.first.count, price.first.type == ProductType::Coins, price.second);
}

// Pays for the current step and moves the button on to the next one. The first press pays for step
// 0, receives the price of step 1, raises the counter to 1 and shows that price.
void CentralZone::OnIncreasePressed(const std::function<void(bool)>& ended) {
  Statistic::Send("room_increase_chances_click");
  if (!_tryIncreaseChances) {
    // The caller waits for an answer through `ended`, so it is told even when there is nothing to
    // pay with.
    if (ended) ended(false);
    return;
  }
  const ChancePrice next = _tryIncreaseChances(_incrementChanceStep, ended);
  // A refused payment leaves the step and the button as they were.
  if (next.first.type == ProductType::Unknown) return;
  ++_incrementChanceStep;
  if (_increaseChanceButton) _increaseChanceButton->Show(next.first.count, next.first.type == ProductType::Coins, next.second);
  // The counter has already been raised here, so the local player's seat receives 10 after the
  // first paid step and 20 after the second.
  if (_roomScreenView)
    if (PlayerSlot* mine = _roomScreenView->mySlot()) mine->IncrementChance(_incrementChanceStep * 10);
}

bool CentralZone::ViewVisible() const { return _roomScreenView && _roomScreenView->isVisible(); }

bool CentralZone::IsMe(const ProfileReadOnly* profile) const { return _roomScreenView && _roomScreenView->IsMe(profile); }

void CentralZone::ResetSeatPositions() {
  if (!_roomScreenView) return;
  for (PlayerSlot* slot : _roomScreenView->playerSlots())
    if (slot) slot->ResetPosition();
}

// The result is null when the local player is only watching, and also when the template has no
// such place, so callers check it.
PlayerAnswerPlace* CentralZone::MyAnswerPlace() const {
  if (!_roomScreenView) return nullptr;
  if (IsMe(_roomScreenView->GetSpinningPlayer())) return _answerSpinnedPlace;
  if (IsMe(_roomScreenView->GetSpinnedToPlayer())) return _answerSpinnedToPlace;
  return nullptr;
}

void CentralZone::OnRoundStarted() {
  if (!ViewVisible()) return;
  ResetSeatPositions();
  StartRound();
  if (_waitingIcon) _waitingIcon->SetVisible(false);
  if (_answerButtons) _answerButtons->SetVisible(false);
  // The spinner is held for all three remaining phases. With timeouts of 10, 5 and 10, that is a
  // lock of 25.
  if (IsMe(_roomScreenView->GetSpinningPlayer()))
    _roomScreenView->LockExitFromRoom(static_cast<float>(_roomScreenView->timeoutChance + _roomScreenView->timeoutSpinning +
                                                         _roomScreenView->timeoutAnswer));
}

// Uses the view without a check, so it may be called only after Initialize. The step is not reset
// here: ResetRound has to run between rounds, or the button would open at the last round's price.
void CentralZone::StartRound() {
  _roomScreenView->UpdateSelectedUser();
  SetTimerChanceWaiting();
  TryShowChanceButton();
}

void CentralZone::SetTimerChanceWaiting() {
  if (_waitingIcon) _waitingIcon->SetVisible(false);
  RoomState* room = _roomScreenView->room();
  // The offset is taken off so that a player who enters in the middle of the phase sees the time
  // that remains, not the full timeout.
  const float timeout = ChanceTimeLeft(_roomScreenView->timeoutChance, room ? room->roundState().timeOffset() : 0);
  if (!_roundTimer) return;
  const ProfileReadOnly* spinner = _roomScreenView->GetSpinningPlayer();
  if (IsMe(spinner)) _roundTimer->ShowMeUserNextMove(timeout);
  else if (spinner) _roundTimer->ShowOtherUserNextMove(spinner->firstName(), spinner->gender(), timeout);
}

// Ends the time for raising the chance. Only the timeout part of the round timer is hidden here;
// the whole timer goes in OnRoundFinished, ResetRound or HideCenterRoom.
void CentralZone::OnChanceTimeout() {
  if (!ViewVisible()) return;
  HideChanceTimer();
  HideIncreaseChanceButton();
  if (_waitingIcon) _waitingIcon->SetVisible(false);
}

void CentralZone::OnRoundSpinBottle() {
  if (!ViewVisible()) return;
  // The chosen player is locked from the spin on, so the chance timeout is not part of this sum,
  // unlike the spinner's lock in OnRoundStarted.
  if (IsMe(_roomScreenView->GetSpinnedToPlayer()))
    _roomScreenView->LockExitFromRoom(static_cast<float>(_roomScreenView->timeoutSpinning + _roomScreenView->timeoutAnswer));
  _roomScreenView->SpinBottle();
  if (_waitingIcon) _waitingIcon->SetVisible(false);
  HideIncreaseChanceButton();
  if (_answerButtons) _answerButtons->SetVisible(false);
  if (_roomScreenView->verboseLogging && _roomScreenView->room() && _roomScreenView->room()->spinnedToPlayer())
    Logg::LogTrace("Room view: spinned to " + std::to_string(_roomScreenView->room()->spinnedToPlayer()->position));
}

void CentralZone::OnRoundSpinEnd() {
  if (!ViewVisible()) return;
  _roomScreenView->MovePlayersToAnswers();
  if (_waitingIcon) _waitingIcon->SetVisible(false);
}

void CentralZone::OnRoundAnsweringEnd() {
  if (!ViewVisible()) return;
  _roomScreenView->CheckAnswers();
  if (_waitingIcon) _waitingIcon->SetVisible(false);
}

// Besides the default case of ShowCurrentState, this is the one place that turns the waiting icon
// on; the other callbacks that touch it turn it off.
void CentralZone::OnRoundFinished() {
  if (!ViewVisible()) return;
  _roomScreenView->MovePlayersToPlaces();
  _roomScreenView->CheckFreeNoviceCoins();
  _roomScreenView->CheckMagicBoxFirstTime();
  _roomScreenView->ResetRound();
  if (_roundTimer) _roundTimer->Hide();
  if (_waitingIcon) _waitingIcon->SetVisible(true);
}

void CentralZone::OnRoundPlayerAnswered(int position, PlayerAnswer answer) {
  if (!_roomScreenView) return;
  PlayerSlot* mine = _roomScreenView->mySlot();
  const auto& slots = _roomScreenView->playerSlots();
  // Reacts only to the local player's own seat. The position is an index into the seat list, so
  // its range is checked before it is used.
  if (!mine || position < 0 || position >= static_cast<int>(slots.size()) || slots[position] != mine) return;
  if (_answerButtons) _answerButtons->SetVisible(false);
  if (PlayerAnswerPlace* place = MyAnswerPlace()) place->PlayerAnswered(answer);
}

void CentralZone::OnAnswerPressed(PlayerAnswer answer, const std::string& placeFrom) {
  if (!ViewVisible()) return;
  // The buttons go before the signal is raised, so one round's choice cannot be pressed a second
  // time while listeners handle it.
  if (_answerButtons) _answerButtons->SetVisible(false);
  if (answer == PlayerAnswer::Yes) onYesPressed.Invoke(answer, placeFrom);
  else onNoPressed.Invoke(answer, placeFrom);
  // Shows the player's own answer at once instead of waiting for OnRoundPlayerAnswered. If that
  // callback then brings the same answer, the marks stay as they are.
  if (PlayerAnswerPlace* place = MyAnswerPlace()) place->PlayerAnswered(answer);
}

void CentralZone::ShowCurrentState() {
  RoomState* room = _roomScreenView ? _roomScreenView->room() : nullptr;
  if (!room) {
    Logg::LogError("RoundState in room is null");
    return;
  }
  const RoundStateEnum state = room->roundState().roundState();
  Logg::Log(std::string("__Show current state: ") + Records::EnumName(state));
  // Clears whatever positions the seats had before, as the phases below move them from their reset
  // places.
  ResetSeatPositions();
  switch (state) {
    // Begin and Spin reuse the live callbacks, so they also take the exit locks and do nothing
    // while the view is not visible.
    case RoundStateEnum::Begin:
      OnRoundStarted();
      break;
    case RoundStateEnum::Spin:
      OnRoundSpinBottle();
      break;
    case RoundStateEnum::WaitingAnswers:
      _roomScreenView->UpdateSelectedUser();
      // After the spin the bottle already points at the chosen player.
      if (room->spinnedToPlayer() && _roomScreenView->bottle())
        _roomScreenView->bottle()->PointAt(room->spinnedToPlayer()->position);
      _roomScreenView->MovePlayersToAnswers();
      HideIncreaseChanceButton();
      break;
    // Any other phase gets the picture between rounds: seats at the table, waiting icon on, no
    // buttons.
    default:
      _roomScreenView->MovePlayersToPlaces();
      if (_waitingIcon) _waitingIcon->SetVisible(true);
      HideIncreaseChanceButton();
      if (_answerButtons) _answerButtons->SetVisible(false);
      break;
  }
}

void CentralZone::ResetRound() {
  // Without this the next round would start at the price and the chance of the last paid step.
  _incrementChanceStep = 0;
  if (_answerSpinnedPlace) _answerSpinnedPlace->Reset();
  if (_answerSpinnedToPlace) _answerSpinnedToPlace->Reset();
  HideIncreaseChanceButton();
  if (_roundTimer) _roundTimer->Hide();
  if (_answerButtons) _answerButtons->SetVisible(false);
}

// Clears the centre from view but, unlike ResetRound, keeps the chance step and the answer places
// as they are.
void CentralZone::HideCenterRoom() {
  HideIncreaseChanceButton();
  if (_answerButtons) _answerButtons->SetVisible(false);
  if (_roundTimer) _roundTimer->Hide();
  HideChanceTimer();
  SetAnswerZoneAnimator(false);
}

void CentralZone::HideChanceTimer() {
  if (_roundTimer) _roundTimer->HideTimeout();
}

void CentralZone::SetAnswerZoneAnimator(bool visible) {
  if (_answerZoneAnimator) _answerZoneAnimator->SetBool("visible", visible);
}

// Sent to both places without checking who sits there, because a place without a seat ignores it.
void CentralZone::PlayVorlingAnimation() {
  if (_answerSpinnedPlace) _answerSpinnedPlace->PlayerVorling();
  if (_answerSpinnedToPlace) _answerSpinnedToPlace->PlayerVorling();
}

}  // namespace Vorl::Room

namespace {
// The constant exists for its initialiser, which registers the four component classes under their
// names. A new component of this centre needs its own line here.
[[maybe_unused]] const bool kCentralZoneRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Room::CentralZone>("CentralZone");
  engine::ComponentRegistry::Register<Vorl::Room::PlayerAnswerPlace>("PlayerAnswerPlace");
  engine::ComponentRegistry::Register<Vorl::Room::ToDPlayerAnswerPlace>("ToDPlayerAnswerPlace");
  engine::ComponentRegistry::Register<Vorl::Room::WaitingIcon>("WaitingIcon");
  return true;
}();
}  // namespace
