#pragma once
// The story's energy: the player's points in the story's configuration record (read afresh at
// each use, never copied), their regeneration predicted between the server's updates, the
// server's states applied, energy products added, and whether a scene can be afforded.
#include <cstdint>
#include <string>

#include "engine/loop/Routine.h"
#include "engine/loop/Signal.h"

namespace Vorl {
namespace Network {
class BackendConnection;
namespace Events {
struct EnergyUpdate;
}
}  // namespace Network

class EnergyService {
 public:
  explicit EnergyService(Network::BackendConnection* backendConnection = nullptr);
  ~EnergyService();
  EnergyService(const EnergyService&) = delete;
  EnergyService& operator=(const EnergyService&) = delete;

  // Whenever the shown energy may have changed.
  engine::Signal<> onEnergyUpdated;
  // Seconds from now to the next regenerated point, never below 0 (worked out at each read).
  int64_t leftSecToTick();
  // With an energy record: follows the server's energy pushes and refreshes.
  void Init();
  // Stops following the pushes and stops the regeneration, so nothing of this session's energy
  // runs on.
  void Clear();
  void UpdateEnergy();
  void CalculateState();
  bool IsEnoughEnergyForScene(const std::string& sceneId) const;
  // Adds energy points (a product's count); the sum saturates at the 32-bit limits.
  void AddEnergy(int64_t count);
  void OnEnergyUpdated(const Network::Events::EnergyUpdate& data);
  bool isRegenerating() const;

 private:
  engine::Routine GenerateEnergy();
  Network::BackendConnection* _backendConnection = nullptr;
  engine::RoutineHandle _energyProcess;
  int64_t _leftSecToTick = 0;
  bool _listening = false;
};

}  // namespace Vorl
