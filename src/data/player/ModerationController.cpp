/*
 * Keeps one seconds counter and one countdown routine per ban kind, both indexed by the BanType
 * number. Initialize fills the counters from the configuration, and a push overwrites one of them
 * through SetBan; either way the kind's countdown restarts and onBanChanged tells the listeners.
 * The countdown raises the same event again when it reaches zero.
 */
#include "data/player/ModerationController.h"

#include "core/utils/log/Logg.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/utils/text/TimeSpanExtentions.h"
#include "data/config/AccountRecords.h"
#include "data/config/GameConfig.h"
#include "net/backend/BackendEventDispatch.h"
#include "net/records/RoomEventsRecords.h"

namespace Vorl {

using Merovint::Utils::CoroutinesHost;
using Network::BackendEventDispatch;
using Network::Events::ModerationImageBan;
using Network::Events::ModerationMessageBan;
using Network::Events::ModerationNameBan;

ModerationController::ModerationController() = default;

ModerationController::~ModerationController() {
  // Clear leaves the countdowns running, so they are stopped separately here.
  Clear();
  for (auto& routine : _banRoutines) CoroutinesHost::StopCoroutine(routine);
}

void ModerationController::Clear() {
  initialized = false;
  // Initialize can return before it registers, so the flag records whether there is anything to
  // remove.
  if (!_listening) return;
  BackendEventDispatch::RemoveListener<ModerationImageBan>({this, &ModerationController::OnImageBan});
  BackendEventDispatch::RemoveListener<ModerationMessageBan>({this, &ModerationController::OnMessageBan});
  BackendEventDispatch::RemoveListener<ModerationNameBan>({this, &ModerationController::OnNameBan});
  _listening = false;
}

void ModerationController::ClearForLogout() {
  Clear();
  for (size_t i = 0; i < _banRoutines.size(); ++i) {
    CoroutinesHost::StopCoroutine(_banRoutines[i]);
    // A kind with no time left is skipped, so listeners hear only of bans that really end. The
    // counter is zeroed before the event, so a listener that asks IsActive gets false.
    if (_banTimesLeft[i] <= 0) continue;
    _banTimesLeft[i] = 0;
    onBanChanged.Invoke(static_cast<BanType>(i));
  }
}

void ModerationController::Initialize() {
  Clear();
  ++initializeCount;
  initialized = true;
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  auto record = config && config->moderationEnabled() ? config->moderationConfig() : nullptr;
  // Leaving here keeps the counters and their running countdowns, but no push is listened to.
  if (!record || !record->bansTimeLeft) return;
  BackendEventDispatch::AddEventsListener<ModerationImageBan>({this, &ModerationController::OnImageBan});
  BackendEventDispatch::AddEventsListener<ModerationMessageBan>({this, &ModerationController::OnMessageBan});
  BackendEventDispatch::AddEventsListener<ModerationNameBan>({this, &ModerationController::OnNameBan});
  _listening = true;
  const Config::BanTimers& times = *record->bansTimeLeft;
  _banTimesLeft = {times.image, times.message, times.name};
  // Every countdown starts again, so one left from an earlier load never ticks past a new 0.
  for (BanType type : {BanType::image, BanType::message, BanType::name}) {
    StartCountdown(type);
    onBanChanged.Invoke(type);
  }
  if (verboseLogging) Logg::Log("[ModerationController] Initialize");
}

std::string ModerationController::GetBanTimeText(BanType type) const {
  return Utils::TimeSpanExtentions::SecToHumanTimeLeft(TimeLeft(type));
}

void ModerationController::OnImageBan(const ModerationImageBan& event) { SetBan(BanType::image, event.banTimeLeft); }
void ModerationController::OnMessageBan(const ModerationMessageBan& event) { SetBan(BanType::message, event.banTimeLeft); }
void ModerationController::OnNameBan(const ModerationNameBan& event) { SetBan(BanType::name, event.banTimeLeft); }

void ModerationController::SetBan(BanType type, int32_t seconds) {
  // Zero lifts a ban: the new countdown ends at once and the event below reports the change.
  _banTimesLeft[static_cast<size_t>(type)] = seconds;
  StartCountdown(type);
  onBanChanged.Invoke(type);
}

void ModerationController::StartCountdown(BanType type) {
  auto& routine = _banRoutines[static_cast<size_t>(type)];
  // Two routines on one counter would take off two seconds each second, so the old one stops
  // first.
  CoroutinesHost::StopCoroutine(routine);
  routine = CoroutinesHost::StartCoroutine(Countdown(type));
}

engine::Routine ModerationController::Countdown(BanType type) {
  std::weak_ptr<char> life = _life;
  // A reference into the controller's array, so a push changes what the loop sees. It is valid
  // only while the controller lives, hence the check of _life after each wait and before the
  // decrement.
  int32_t& left = _banTimesLeft[static_cast<size_t>(type)];
  // Nothing to count: the caller raises the event itself. With 2 seconds the loop waits twice,
  // goes 2, 1, 0 and then raises it.
  if (left < 1) co_return;
  while (left >= 1) {
    co_await engine::WaitSeconds(1);
    if (life.expired()) co_return;
    --left;
  }
  onBanChanged.Invoke(type);
}

}  // namespace Vorl
