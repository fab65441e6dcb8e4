#include "games/story/EnergyService.h"

#include <algorithm>
#include <limits>

#include "core/reactive/CoroutinesHost.h"
#include "core/utils/log/Logg.h"
#include "data/config/GameConfig.h"
#include "data/config/SaveTheGirlRecords.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/ServerTime.h"
#include "net/records/MessengerRouletteEventsRecords.h"

namespace Vorl {
namespace {

std::shared_ptr<Config::EnergyConfig> EnergyRecord() {
  const auto config = GameConfig::ModuleConfig<Config::SaveTheGirlConfig>();
  return config ? config->energy : nullptr;
}

int32_t SaturatedSum(int64_t a, int64_t b) {
  // Both fit in 32 bits or come from a product count: the 64-bit sum cannot overflow past them.
  const int64_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
  const int64_t bounded = std::clamp(b, lo - hi, hi - lo);
  return static_cast<int32_t>(std::clamp(a + bounded, lo, hi));
}

}  // namespace

EnergyService::EnergyService(Network::BackendConnection* backendConnection) : _backendConnection(backendConnection) {}

EnergyService::~EnergyService() { Clear(); }

int64_t EnergyService::leftSecToTick() {
  CalculateState();
  return _leftSecToTick;
}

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
  Merovint::Utils::CoroutinesHost::StopCoroutine(_energyProcess);
  _energyProcess = {};
}

void EnergyService::CalculateState() {
  const auto energy = EnergyRecord();
  const uint64_t now = Network::ServerTime::time();
  const uint64_t next = energy ? energy->nextTickTimestamp : 0;
  _leftSecToTick = next > now ? static_cast<int64_t>(std::min<uint64_t>(next - now, std::numeric_limits<int64_t>::max())) : 0;
}

void EnergyService::UpdateEnergy() {
  CalculateState();
  Merovint::Utils::CoroutinesHost::StopCoroutine(_energyProcess);
  _energyProcess = Merovint::Utils::CoroutinesHost::StartCoroutine(GenerateEnergy());
  onEnergyUpdated.Invoke();
}

engine::Routine EnergyService::GenerateEnergy() {
  co_await engine::WaitSeconds(static_cast<double>(_leftSecToTick));
  while (true) {
    const auto energy = EnergyRecord();
    // A period or a tick below 1 would add every frame, or never: nothing regenerates then, and
    // nothing once the record is gone.
    if (!energy || energy->autoGenerationPeriod < 1 || energy->autoGenerationTick < 1 || energy->currentEnergy >= energy->maxEnergy)
      co_return;
    energy->currentEnergy = SaturatedSum(energy->currentEnergy, energy->autoGenerationTick);
    energy->SetNextTickTimestamp(Network::ServerTime::time() + energy->autoGenerationPeriod);
    onEnergyUpdated.Invoke();
    co_await engine::WaitSeconds(static_cast<double>(energy->autoGenerationPeriod));
  }
}

bool EnergyService::IsEnoughEnergyForScene(const std::string& sceneId) const {
  const auto config = GameConfig::ModuleConfig<Config::SaveTheGirlConfig>();
  if (config && config->energy)
    for (const auto& scene : config->scenes)
      if (scene.id == sceneId) return config->energy->currentEnergy >= scene.energyCost;
  Logg::LogError("Scene " + sceneId + " not found! Check config!");
  return false;
}

void EnergyService::AddEnergy(int64_t count) {
  const auto energy = EnergyRecord();
  if (!energy) return;
  energy->currentEnergy = SaturatedSum(energy->currentEnergy, count);
  UpdateEnergy();
}

void EnergyService::OnEnergyUpdated(const Network::Events::EnergyUpdate& data) {
  const auto energy = EnergyRecord();
  if (!energy || !data.state) return;
  energy->UpdateEnergyData(*data.state);
  UpdateEnergy();
}

bool EnergyService::isRegenerating() const { return _energyProcess.IsRunning(); }

}  // namespace Vorl
