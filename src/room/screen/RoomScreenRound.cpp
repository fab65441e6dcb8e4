// The round on the table: the spinner's mark, the bottle's turn, the pair in the centre, the
// answers revealed and the vorl, and the exit lock while the local player is in the round.
#include "app/shell/PlayerPrefsKeys.h"
#include "dialogs/social/SimpleSpinePlayer.h"
#include "engine/ui/TemplateValue.h"
#include "room/screen/MutualVorlRoomController.h"
#include <algorithm>

#include "core/utils/log/Logg.h"
#include "net/records/NoviceBonusRecords.h"
#include "ui/dialogs/common/RateUsDialogs.h"
#include "net/records/Profile.h"
#include "ui/framework/Openers.h"
#include "progress/inventory/MagicBoxesController.h"
#include "games/room_games/ToDLoopPanel.h"
#include "engine/ui/Prefab.h"
#include "engine/device/Preferences.h"
#include "dialogs/progress/ProgressionDialogs.h"
#include "room/screen/RoomCollaborators.h"
#include "app/shell/GameAudio.h"
#include "core/reactive/CoroutinesHost.h"
#include "data/config/GameConfig.h"
#include "engine/ui/RectTransform.h"
#include "room/game/Player.h"
#include "room/game/RoomState.h"
#include "room/screen/AnswerButtons.h"
#include "room/screen/Bottle.h"
#include "room/screen/CentralZone.h"
#include "room/screen/ChangeRoomDropdown.h"
#include "room/screen/PlayerSlot.h"
#include "room/screen/RoomScreen.h"
#include "room/screen/RoomScreenView.h"
#include "room/screen/RoundTimer.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(Vorl::FeatureDialogs::SimpleSpinePlayer);

namespace Vorl::Room {

namespace {
// The time left of a phase of `timeout` seconds, `offset` seconds in: never negative, never more
// than the whole phase (a device clock behind the phase's start gives the whole phase).
float RemainingPhaseTime(int timeout, int offset) {
  return static_cast<float>(std::min(timeout, std::max(0, timeout - offset)));
}
int PhaseOffset(RoomState* room) { return room ? room->roundState().timeOffset() : 0; }
void LogRoundReset(RoomState* r) {
  const int spinning = r && r->spinningPlayer() ? r->spinningPlayer()->position : -1;
  const int chosen = r && r->spinnedToPlayer() ? r->spinnedToPlayer()->position : -1;
  Logg::LogTrace("Room view: reset round. Spinning: " + std::to_string(spinning) + ", spinned to: " + std::to_string(chosen));
}
}  // namespace

const ProfileReadOnly* RoomScreenView::GetSpinningPlayer() const {
  PlayerSlot* slot = GetSpinningSlot();
  return slot && !slot->isEmpty() ? slot->player().profile() : nullptr;
}

const ProfileReadOnly* RoomScreenView::GetSpinnedToPlayer() const {
  PlayerSlot* slot = GetSpinnedToSlot();
  return slot && !slot->isEmpty() ? slot->player().profile() : nullptr;
}

PlayerSlot* RoomScreenView::GetSpinningSlot() const {
  RoomState* r = room();
  return r && r->spinningPlayer() ? SlotAt(r->spinningPlayer()->position) : nullptr;
}

PlayerSlot* RoomScreenView::GetSpinnedToSlot() const {
  RoomState* r = room();
  return r && r->spinnedToPlayer() ? SlotAt(r->spinnedToPlayer()->position) : nullptr;
}

bool RoomScreenView::IsMe(const ProfileReadOnly* profile) const {
  RoomState* r = room();
  const uint64_t own = r ? r->OwnUserId() : 0;
  return own && profile && profile->userId() == own;
}

bool RoomScreenView::CheckMeInCenter() const {
  RoomState* r = room();
  if (!r) return false;
  const std::shared_ptr<Player>& spinner = r->spinningPlayer();
  const std::shared_ptr<Player>& chosen = r->spinnedToPlayer();
  const std::shared_ptr<Player>& first = spinner && spinner->profile ? spinner : chosen;
  return first && first->profile && IsMe(first->profile->readOnly());
}

void RoomScreenView::UpdateSelectedUser() {
  RoomState* r = room();
  if (!r || !r->spinningPlayer()) return;
  const int spinner = r->spinningPlayer()->position;
  for (size_t i = 0; i < _playerSlots.size(); ++i)
    if (_playerSlots[i]) _playerSlots[i]->SetSelected(static_cast<int>(i) == spinner);
}

void RoomScreenView::SpinBottle() {
  MovePlayersToPlaces();
  if (_centralZone && _centralZone->roundTimer()) _centralZone->roundTimer()->Hide();
  RoomState* r = room();
  if (!r || !r->spinnedToPlayer() || !_bottle) return;
  // Whoever comes in during the spin sees the bottle finish in the time that is left.
  _bottle->Rotate(r->spinnedToPlayer()->position, RemainingPhaseTime(timeoutSpinning, PhaseOffset(r)));
}

void RoomScreenView::MovePlayersToAnswers() {
  ResetChances();
  if (verboseLogging) Logg::LogTrace("[DEBUG RoomScreenView] MovePlayersToAnswers");
  RoomState* r = room();
  const float t = RemainingPhaseTime(timeoutAnswer, PhaseOffset(r));
  const bool meSpinning = IsMe(GetSpinningPlayer());
  const bool meChosen = IsMe(GetSpinnedToPlayer());
  RoundTimer* timer = _centralZone ? _centralZone->roundTimer() : nullptr;
  if (meSpinning || meChosen) {
    if (timer) timer->ShowMeUserWaitingAnswer(t);
    const std::shared_ptr<Player>& me = meSpinning ? r->spinningPlayer() : r->spinnedToPlayer();
    // A player back on the table after answering gets no buttons again.
    AnswerButtons* buttons = _centralZone ? _centralZone->answerButtons() : nullptr;
    if (buttons && me && me->answer == PlayerAnswer::Nothing) _answerButtonsDelay = StartRoutine(buttons->ShowWithDelay(0.5f));
    if (auto* zone = _centralZone->answerPlayersZone()) zone->SetAnchoredPosition({0, 0});
    PlaySound(static_cast<int>(Audio::GameAudio::SoundTypes::bottle));
    PlaySound(static_cast<int>(Audio::GameAudio::SoundTypes::deadline));
  } else {
    if (timer) _timerDelay = Merovint::Utils::CoroutinesHost::StartCoroutine(timer->ShowUsersWaitingAnswersWithDelay(t, 1));
    if (_centralZone && _centralZone->answerPlayersZone()) _centralZone->answerPlayersZone()->SetAnchoredPosition({0, -24});
  }
  const int id = r ? r->moveCenterAnimationId() : 0;
  if (!_centralZone) return;
  if (PlayerSlot* slot = GetSpinningSlot()) slot->MoveToAnswerPlace(_centralZone->answerSpinnedPlace(), id > 0);
  if (PlayerSlot* slot = GetSpinnedToSlot()) slot->MoveToAnswerPlace(_centralZone->answerSpinnedToPlace(), id > 0);
  TryPlayMoveToCenterAnimation(id);
}

void RoomScreenView::TryPlayMoveToCenterAnimation(int animationId) {
  if (animationId == 0) return;
  FeatureDialogs::SimpleSpinePlayer* player = _simpleSpinePlayer;
  if (!player) return;
  if (!_moveAnimationData) {
    const auto table = engine::TemplateValue(player->sceneObject(), "moveCenterAnimations");
    _moveAnimationData = std::make_shared<MoveToCenterSpineData>(MoveToCenterSpineData::Parse(table.value_or("")));
  }
  if (auto data = _moveAnimationData->GetSkeletonDataById(animationId)) player->PlaySpine(std::move(data), {}, false);
}

void RoomScreenView::CheckAnswers() {
  if (!_centralZone) return;
  if (auto* buttons = _centralZone->answerButtons()) buttons->SetVisible(false);
  if (auto* timer = _centralZone->roundTimer()) timer->HideTimeout();
  RoomState* r = room();
  const std::shared_ptr<Player> spinner = r ? r->spinningPlayer() : nullptr;
  const std::shared_ptr<Player> chosen = r ? r->spinnedToPlayer() : nullptr;
  PlayerAnswer a1 = spinner ? spinner->answer : PlayerAnswer::Nothing;
  PlayerAnswer a2 = chosen ? chosen->answer : PlayerAnswer::Nothing;
  // Where the configuration allows it a silent partner of the local player counts as a yes, and
  // the server is told so. A partner who is not there is nobody's yes: nothing is sent for them.
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (config && config->fakePositiveAnswerEnabled()) {
    auto isMe = [this](const std::shared_ptr<Player>& p) { return p && p->profile && IsMe(p->profile->readOnly()); };
    auto silentPartner = [this](const std::shared_ptr<Player>& partner, PlayerAnswer& answer) {
      if (answer != PlayerAnswer::Nothing || !partner || !partner->profile || !partner->userId()) return;
      if (auto* model = _viewModel()) model->SendFakePositiveAnswer(partner->userId());
      answer = PlayerAnswer::Yes;
    };
    if (isMe(spinner)) silentPartner(chosen, a2);
    else if (isMe(chosen)) silentPartner(spinner, a1);
  }
  // The local player's own yes or no is on screen since the press; only silence is added to it,
  // and only where nothing was pressed: the server's echo of a press may come after this check.
  auto reveal = [this](PlayerAnswerPlace* place, const std::shared_ptr<Player>& player, PlayerAnswer answer) {
    if (!place) return;
    const bool mine = player && player->profile && IsMe(player->profile->readOnly());
    if (mine && (answer != PlayerAnswer::Nothing || place->shownAnswer() != PlayerAnswer::Nothing)) return;
    place->PlayerAnswered(answer);
  };
  reveal(_centralZone->answerSpinnedPlace(), spinner, a1);
  reveal(_centralZone->answerSpinnedToPlace(), chosen, a2);
  if (a1 == PlayerAnswer::Yes && a2 == PlayerAnswer::Yes) {
    _centralZone->PlayVorlingAnimation();
    onMutualVorlHappened.Invoke();
    // The local player's own mutual vorl is the moment to ask for a store rating; each look of
    // the prompt decides for itself whether it is due.
    auto isOwn = [this](const std::shared_ptr<Player>& p) { return p && p->profile && IsMe(p->profile->readOnly()); };
    if (isOwn(spinner) || isOwn(chosen)) {
      if (UI::RateUsRules::IsEmoji()) UI::Dialogs::RateUsSexyDialog::CheckDlg();
      else UI::Dialogs::RateUsDialog::CheckDlg();
    }
  }
}

void RoomScreenView::ResetRound() {
  ResetChances();
  if (_centralZone) _centralZone->ResetRound();
  if (_bottle) _bottle->Reset();
  if (verboseLogging) LogRoundReset(room());
}

void RoomScreenView::MovePlayersToPlaces() {
  for (PlayerSlot* slot : _playerSlots)
    if (slot) slot->MoveBackFromAnswerPlace();
}

void RoomScreenView::ResetChances() {
  for (PlayerSlot* slot : _playerSlots)
    if (slot) slot->ResetChance();
}

void RoomScreenView::LockExitFromRoom(float lockTime) {
  if (auto* model = _viewModel()) model->canExitRoom = false;
  // The menu shows the lock as its countdown.
  if (_roomDropdown) {
    _roomDropdown->LockExit();
    _roomDropdown->ResetTimer(lockTime, false);
  }
  if (!_exitUnlock.empty()) Merovint::Utils::CoroutinesHost::StopCoroutine(_exitUnlock);
  auto self = weak<RoomScreenView>();
  // On the persistent host: a lock ends even when the table is hidden meanwhile.
  _exitUnlock = Merovint::Utils::CoroutinesHost::StartCoroutine([](engine::Weak<RoomScreenView> view, float time) -> engine::Routine {
    co_await engine::WaitSeconds(time);
    if (view && view->_viewModel()) view->_viewModel()->canExitRoom = true;
    if (view && view->_roomDropdown) {
      view->_roomDropdown->UnLockExit();
      view->_roomDropdown->ResetTimer(0, false);
    }
  }(self, lockTime));
}

void RoomScreenView::UnlockExitFromRoom() {
  if (auto* model = _viewModel()) model->canExitRoom = true;
  if (_roomDropdown) {
    _roomDropdown->UnLockExit();
    _roomDropdown->ResetTimer(0, true);
  }
}

}  // namespace Vorl::Room

namespace Vorl::Room {

// ---- First-time offers after a round with the local player in the centre

void RoomScreenView::CheckMagicBoxFirstTime() {
  const RoomCollaborators* g = app();
  if (!CheckMeInCenter() || engine::Preferences::HasKey(PlayerPrefsKeys::magicBoxShownFirstTime) || !g || !g->magicBoxesController) return;
  g->magicBoxesController->ShowMagicBoxesDialog("", false, false);
}

void RoomScreenView::CheckFreeNoviceCoins() {
  if (!CheckMeInCenter()) return;
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (!config || !config->freeNoviceBonusEnabled || !config->freeNoviceBonusConfig || !config->freeNoviceBonusConfig->needToShow) return;
  if (engine::Preferences::HasKey("freeNoviceCoinsDialogShownFirstTime") || config->datingRoutesEnabled()) return;
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowDialogImmediately<FeatureDialogs::FreeNoviceCoinsDialog>();
}

// ---- Truth-or-dare rooms

void RoomScreenView::SpinBottleToD(float spinningTime) {
  RoomState* r = room();
  if (!r || !r->spinnedToPlayer() || !_bottle) return;
  _bottle->Rotate(r->spinnedToPlayer()->position, std::max(0.0f, spinningTime - 0.5f));
}

void RoomScreenView::ResetRoundTod() {
  ResetChances();
  if (_toDLoopPanel) _toDLoopPanel->ResetRound();
  if (_bottle) _bottle->Reset();
  if (verboseLogging) LogRoundReset(room());
}

void RoomScreenView::MoveSpinnedToPlayerToToDPanel() {
  PlayerSlot* slot = GetSpinnedToSlot();
  if (!isVisible() || !slot || !_toDLoopPanel) return;
  auto* place = engine::TemplateParts(_toDLoopPanel->sceneObject()).Find<ToDPlayerAnswerPlace>("_toDAnswerPlace");
  if (place) slot->MoveToAnswerPlace(place, false);
}

void RoomScreenView::MoveSpinnedToPlayerBackFromAnswerPlace() {
  PlayerSlot* slot = GetSpinnedToSlot();
  if (isVisible() && slot) slot->MoveBackFromAnswerPlace();
}

}  // namespace Vorl::Room
