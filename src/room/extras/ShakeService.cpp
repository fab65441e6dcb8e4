/*
 * Decides when a nudge may be sent and reacts to those that arrive. Two locks work together: one
 * general unlock time set by each send, and one per user, filled from the configuration and
 * updated by delivery pushes. Both are moments on the server's clock, not durations.
 * SetupDependencies connects the controller's events, and Initialize replaces the configuration
 * and the per-user times.
 */
#include "room/extras/ShakeService.h"

#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "app/shell/GameAudio.h"
#include "core/reactive/CoroutinesHost.h"
#include "net/records/ShortProfile.h"
#include "net/backend/ServerTime.h"
#include "net/records/RoomEventsRecords.h"
#include "platform/Vibration.h"
#include "room/extras/ShakeController.h"
#include "room/screen/RoomScreen.h"
#include "social/messages/PersonalDialogScreen.h"
#include "ui/framework/UIManager.h"

namespace Vorl {

namespace {
// Unlock times come from the server in its clock: they are compared with it, not the device's.
uint64_t Now() { return Network::ServerTime::time(); }
}  // namespace

UserShakesModel::UserShakesModel(const std::vector<Config::UserCooldownData>& list) {
  // emplace keeps the first entry of a repeated user. Negative times become 0, because cast to
  // unsigned they would turn into a huge moment and lock the user practically forever.
  for (const auto& entry : list)
    _userShakeTimers.emplace(entry.userId, entry.timeLeft > 0 ? static_cast<uint64_t>(entry.timeLeft) : 0);
}

bool UserShakesModel::IsShakeAvailableByUserId(uint64_t userId, uint64_t now) const {
  auto it = _userShakeTimers.find(userId);
  // The unlock moment itself is already free: with 1000 stored, 999 is refused and 1000 allowed.
  // An unknown user has no lock.
  return it == _userShakeTimers.end() || now >= it->second;
}

uint64_t UserShakesModel::GetShakeCooldownByUserId(uint64_t userId) const {
  auto it = _userShakeTimers.find(userId);
  return it == _userShakeTimers.end() ? 0 : it->second;
}

ShakeService::ShakeService() = default;
ShakeService::~ShakeService() { Dispose(); }

void ShakeService::SetupDependencies(ShakeController* shakeController) {
  // Leaves the former controller first, so its events no longer reach this service.
  Dispose();
  _shakeController = shakeController;
  if (!_shakeController) return;
  // The handlers hold this weakly and check it before using `this`, which a plain capture would
  // not keep alive.
  std::weak_ptr<char> life = _life;
  _deliveredToken = _shakeController->shakeDelivered.Add([this, life](uint64_t userId, uint64_t cooldown) {
    if (!life.expired()) OnShakeDelivered(userId, cooldown);
  });
  _receivedToken = _shakeController->shakeReceived.Add([this, life](const Network::Events::ShakeReceived& record) {
    if (!life.expired()) OnShakeReceived(record);
  });
}

// Calls into the controller, which must therefore still exist. Passing null to SetupDependencies
// before the controller goes away makes later calls return at once.
void ShakeService::Dispose() {
  if (!_shakeController) return;
  _shakeController->shakeDelivered.RemoveRegistration(_deliveredToken);
  _shakeController->shakeReceived.RemoveRegistration(_receivedToken);
  _deliveredToken = _receivedToken = 0;
}

void ShakeService::Initialize(std::shared_ptr<Config::ShakeConfig> shakeConfig) {
  _shakeConfig = std::move(shakeConfig);
  // Without a configuration the per-user times are empty. _unlockTs is not reset, so a general
  // lock outlasts a new load.
  _userShakesModel = UserShakesModel(_shakeConfig ? _shakeConfig->activeCooldownList : std::vector<Config::UserCooldownData>{});
  ++initializeCount;
  initialized = true;
}

bool ShakeService::IsServiceAvailable() const { return _shakeConfig && _shakeConfig->isEnabled; }

bool ShakeService::IsShakeAvailable(uint64_t userId) const {
  // The clock is read once, so both locks are judged at the same moment.
  const uint64_t now = Now();
  return now >= _unlockTs && _userShakesModel.IsShakeAvailableByUserId(userId, now);
}

uint64_t ShakeService::GetShakeCooldownByUserId(uint64_t userId) const {
  // The later lock decides: a user time of 1500 and a general one of 1200 give 1500.
  return std::max(_userShakesModel.GetShakeCooldownByUserId(userId), _unlockTs);
}

// True means the request was started, not that the nudge arrived.
bool ShakeService::TrySendShake(uint64_t userId, std::function<void()> onCompleted) {
  if (!IsShakeAvailable(userId) || !_shakeController) {
    Logg::LogWarning("[ShakeService] Shake is not available for user with id: " + std::to_string(userId));
    return false;
  }
  const int cooldown = _shakeConfig ? _shakeConfig->defaultCooldown : 0;
  // Set before the request starts, so with a positive cooldown a second call meanwhile is refused.
  // A cooldown of 5 at 1000 locks everyone until 1005; a negative one counts as 0.
  _unlockTs = Now() + static_cast<uint64_t>(cooldown > 0 ? cooldown : 0);
  auto state = std::make_shared<Merovint::Utils::ProgressState>();
  ShakeController* controller = _shakeController;
  // The values are parameters and not captures: the coroutine keeps its own copies of parameters,
  // whereas captures would vanish with this temporary lambda at the first suspension.
  Merovint::Utils::CoroutinesHost::StartCoroutine([](ShakeController* c, Merovint::Utils::ProgressStatePtr s, uint64_t id,
                                                     std::function<void()> done) -> engine::Routine {
    co_await c->SendShakeRequest(s, id);
    if (s->isFailed()) Logg::LogError("[ShakeService] ShakeSendRequest failed with error: " + s->error());
    // Runs after a failure too, so the caller can't take it as proof of success.
    if (done) done();
  }(controller, state, userId, std::move(onCompleted)));
  return true;
}

void ShakeService::SendShakeReceived(uint64_t fromUserId) {
  if (!_shakeController) return;
  auto state = std::make_shared<Merovint::Utils::ProgressState>();
  Merovint::Utils::CoroutinesHost::StartCoroutine(_shakeController->SendShakeReceivedRequest(state, fromUserId));
}

void ShakeService::OnShakeDelivered(uint64_t userId, uint64_t cooldown) {
  // The time is stored before the event, so listeners that ask for the cooldown get the new one.
  _userShakesModel.UpdateShakeTimerByUserId(userId, cooldown);
  onShakeDelivered.Invoke(userId, cooldown);
}

void ShakeService::OnShakeReceived(const Network::Events::ShakeReceived& record) {
  const uint64_t senderId = record.sender ? record.sender->userId : 0;
  // A push without a sender gives id 0, and then no receipt is sent. Vibration and sound follow
  // either way.
  if (senderId != 0) SendShakeReceived(senderId);
  Platform::Vibration::Vibrate();
  if (Audio::GameAudio::hasInstance()) Audio::GameAudio::instance()->PlaySound(Audio::GameAudio::SoundTypes::shakeReceived);
  UI::UIManager* manager = UI::UIManager::hasInstance() ? UI::UIManager::instance() : nullptr;
  // The cast gives null when the current screen is not a room, which selects the personal dialog
  // path below.
  Room::IRoomScreen* room = manager ? dynamic_cast<Room::IRoomScreen*>(manager->currentScreen()) : nullptr;
  const bool inRoom = room != nullptr;
  if (!inRoom) {
    Statistic::Send("shake_receive", "personal", std::to_string(senderId));
    if (manager && record.sender)
      manager->ShowScreenWithLoadingScreen<PersonalDialogScreen>(
          std::any(PersonalDialogShowParameter(PersonalDialogScreenParams{record.sender, record.isWard, {}})));
    return;
  }
  Statistic::Send("shake_receive", "room", std::to_string(senderId));
  // The room shown opens its conversation with the sender over the table.
  room->ShakeReceived(record.sender, record.isWard);
  // Raised only on the room path, after the room has handled the nudge; the other path returned
  // earlier.
  onShakeReceived.Invoke(record);
}

}  // namespace Vorl
