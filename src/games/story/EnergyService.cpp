/*
 * Keeps the player's energy current between server messages: it regenerates points locally,
 * applies the server's states and schedules the reminder for full energy. The count itself lives
 * in the shared configuration record, which each operation looks up again. Changes made by calls
 * or server messages end in UpdateEnergy, which restarts the regeneration routine, announces the
 * change and resets the reminder. The routine's own ticks announce themselves directly.
 */
#include "games/story/EnergyService.h"

#include <algorithm>
#include <limits>

#include "core/reactive/CoroutinesHost.h"
#include "core/utils/log/Logg.h"
#include "data/config/GameConfig.h"
#include "net/records/SaveTheGirlRecords.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/ServerTime.h"
#include "net/records/MessengerRouletteEventsRecords.h"
#include "net/records/StoryEventContestRecords.h"

namespace Vorl {
namespace {

// Null when the story's configuration or its energy part is absent; callers then do nothing or
// treat the time left as zero.
std::shared_ptr<Config::EnergyConfig> EnergyRecord() {
  const auto config = GameConfig::ModuleConfig<Config::SaveTheGirlConfig>();
  return config ? config->energy : nullptr;
}

int32_t SaturatedSum(int64_t a, int64_t b) {
  // Both fit in 32 bits or come from a product count: the 64-bit sum cannot overflow past them.
  const int64_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
  // Limiting b to the full 32-bit span, 4294967295 either way, still lets it reach either end from
  // any a. With a = 2000000000 and a huge b, the sum is 6294967295, which is then cut to
  // 2147483647.
  const int64_t bounded = std::clamp(b, lo - hi, hi - lo);
  return static_cast<int32_t>(std::clamp(a + bounded, lo, hi));
}

}  // namespace

EnergyService::EnergyService(Network::BackendConnection* backendConnection) : _backendConnection(backendConnection) {}

EnergyService::~EnergyService() { Clear(); }

// Recomputed at each call, so a countdown can poll it without waiting for an update.
int64_t EnergyService::leftSecToTick() {
  CalculateState();
  return _leftSecToTick;
}

// Without an energy record not even the listener is added, so Init has to be called again once the
// record exists. Repeated calls add no second listener but do restart regeneration.
void EnergyService::Init() {
  if (!EnergyRecord()) return;
  if (!_listening) {
    Network::BackendConnection::AddEventsListener<Network::Events::EnergyUpdate>({this, &EnergyService::OnEnergyUpdated});
    _listening = true;
  }
  UpdateEnergy();
}

void EnergyService::Clear() {
  if (_listening) {
    Network::BackendConnection::RemoveListener<Network::Events::EnergyUpdate>({this, &EnergyService::OnEnergyUpdated});
    _listening = false;
  }
  // The routine uses this object's members, so it must not outlive the service; the destructor
  // comes through here too.
  Merovint::Utils::CoroutinesHost::StopCoroutine(_energyProcess);
  _energyProcess = {};
  CancelReminder();
}

void EnergyService::CancelReminder() {
  if (_reminderScheduled && _reminder.cancel) _reminder.cancel();
  _reminderScheduled = false;
}

void EnergyService::UpdateLocalNotifications() {
  const auto energy = EnergyRecord();
  if (energy && energy->isEnabled && energy->maxEnergyTimestamp != 0) {
    // Capped so that the cast to a signed value cannot turn negative.
    const uint64_t at = std::min<uint64_t>(energy->maxEnergyTimestamp, std::numeric_limits<int64_t>::max());
    if (_reminder.schedule) _reminder.schedule(static_cast<int64_t>(at));
    _reminderScheduled = true;
    return;
  }
  // No time of full energy, or energy mode off: a reminder set earlier would ring for nothing.
  CancelReminder();
}

void EnergyService::CalculateState() {
  const auto energy = EnergyRecord();
  const uint64_t now = Network::ServerTime::time();
  const uint64_t next = energy ? energy->nextTickTimestamp : 0;
  // The comparison comes first because the subtraction is unsigned: next 1000 and now 940 give 60,
  // while now 1010 gives 0 instead of a huge number.
  _leftSecToTick = next > now ? static_cast<int64_t>(std::min<uint64_t>(next - now, std::numeric_limits<int64_t>::max())) : 0;
}

// The time left is computed first because the new routine's opening wait uses it. The old routine
// is stopped before the new one starts, otherwise both would add points.
void EnergyService::UpdateEnergy() {
  CalculateState();
  Merovint::Utils::CoroutinesHost::StopCoroutine(_energyProcess);
  _energyProcess = Merovint::Utils::CoroutinesHost::StartCoroutine(GenerateEnergy());
  onEnergyUpdated.Invoke();
  UpdateLocalNotifications();
}

// Waits out the current tick, then adds points once per period until the maximum is reached. The
// record is fetched again after each wait, since it may have been replaced or filled meanwhile.
engine::Routine EnergyService::GenerateEnergy() {
  co_await engine::WaitSeconds(static_cast<double>(_leftSecToTick));
  while (true) {
    const auto energy = EnergyRecord();
    // A period or a tick below 1 would add every frame, or never: nothing regenerates then, and
    // nothing once the record is gone.
    if (!energy || energy->autoGenerationPeriod < 1 || energy->autoGenerationTick < 1 || energy->currentEnergy >= energy->maxEnergy)
      co_return;
    energy->currentEnergy = SaturatedSum(energy->currentEnergy, energy->autoGenerationTick);
    // The next tick is set before the announcement, so listeners asking for the time left get the
    // new period. UpdateEnergy is not used here because it would stop this very routine.
    energy->SetNextTickTimestamp(Network::ServerTime::time() + energy->autoGenerationPeriod);
    onEnergyUpdated.Invoke();
    co_await engine::WaitSeconds(static_cast<double>(energy->autoGenerationPeriod));
  }
}

// Energy equal to the cost is enough. A missing configuration or energy record is logged and
// refused just like an unknown scene.
bool EnergyService::IsEnoughEnergyForScene(const std::string& sceneId) const {
  const auto config = GameConfig::ModuleConfig<Config::SaveTheGirlConfig>();
  if (config && config->energy)
    for (const auto& scene : config->scenes)
      if (scene.id == sceneId) return config->energy->currentEnergy >= scene.energyCost;
  Logg::LogError("Scene " + sceneId + " not found! Check config!");
  return false;
}

// The maximum does not cap added energy; above it, regeneration simply ends.
void EnergyService::AddEnergy(int64_t count) {
  const auto energy = EnergyRecord();
  if (!energy) return;
  energy->currentEnergy = SaturatedSum(energy->currentEnergy, count);
  UpdateEnergy();
}

void EnergyService::TakeBackEnergy(uint64_t amount) {
  const auto energy = EnergyRecord();
  if (!energy) return;
  // A negative count is treated as zero, and the result stops at zero: holding 5 and taking 8
  // leaves 0.
  const uint64_t held = energy->currentEnergy > 0 ? static_cast<uint64_t>(energy->currentEnergy) : 0;
  energy->currentEnergy = static_cast<int32_t>(held > amount ? held - amount : 0);
  UpdateEnergy();
}

// The arguments are taken by value because the routine goes on after the caller's own variables
// may be gone.
engine::Routine EnergyService::PlaySceneWithEnergy(std::shared_ptr<Merovint::Utils::ProgressState> state, std::string sceneId,
                                                   bool tryAgain) {
  auto child = state->SubProgressWithResult<std::shared_ptr<Network::PlayStgSceneResponse>>(1);
  if (!_backendConnection) {
    state->OnFailed("Play scene error! - no connection");
    co_return;
  }
  Network::PlayStgSceneRequest request;
  request.sceneId = sceneId;
  request.tryAgain = tryAgain;
  co_await _backendConnection->SendServerRequestAsync<Network::PlayStgSceneRequest, Network::PlayStgSceneResponse>(child, request);
  const auto answer = child->result();
  if (child->isFailed() || !answer) {
    Logg::LogWarning("Play scene error! - " + child->error());
    // The child's failure may already have reached the parent, so it is reported only if the
    // parent has not failed yet.
    if (!state->isFailed()) state->OnFailed("Play scene error! - " + child->error());
    co_return;
  }
  // The server's energy is applied even when it refuses the scene, so the count shown is right
  // before the failure is reported.
  if (answer->energy)
    if (const auto energy = EnergyRecord()) energy->UpdateEnergyData(*answer->energy);
  UpdateEnergy();
  if (!answer->success) state->OnFailed("Success is false! May be not enough energy");
}

void EnergyService::OnEnergyUpdated(const Network::Events::EnergyUpdate& data) {
  const auto energy = EnergyRecord();
  if (!energy || !data.state) return;
  energy->UpdateEnergyData(*data.state);
  UpdateEnergy();
}

// Stays true for one wait after the maximum is reached, because the loop checks the count only
// when it wakes.
bool EnergyService::isRegenerating() const { return _energyProcess.IsRunning(); }

}  // namespace Vorl
