#pragma once
// The story's energy: the player's points in the story's configuration record (read afresh at
// each use, never copied), their regeneration predicted between the server's updates, the
// server's states applied, energy products added, and whether a scene can be afforded.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/loop/Routine.h"
#include "engine/loop/Signal.h"

namespace Merovint::Utils {
class ProgressState;
}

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
  // Stops following the pushes, stops the regeneration and takes back the full-energy reminder,
  // so nothing of this session's energy runs on (an options load, the story going off, a logout).
  void Clear();
  void UpdateEnergy();
  void CalculateState();
  bool IsEnoughEnergyForScene(const std::string& sceneId) const;
  // Adds energy points (a product's count); the sum saturates at the 32-bit limits.
  void AddEnergy(int64_t count);
  // Takes up to `amount` points back (a refunded product), never below 0.
  void TakeBackEnergy(uint64_t amount);
  // Asks the server to start a scene; the energy it spends is the one its answer reports. A
  // refusal still applies the answer's energy, then fails `state`.
  engine::Routine PlaySceneWithEnergy(std::shared_ptr<Merovint::Utils::ProgressState> state, std::string sceneId, bool tryAgain);
  // Keeps the full-energy reminder at the record's time while energy mode is on and a time is
  // known; takes it back otherwise.
  void UpdateLocalNotifications();
  void OnEnergyUpdated(const Network::Events::EnergyUpdate& data);
  bool isRegenerating() const;

  // The device's full-energy reminder, handed in by the app: `schedule` replaces it by one at
  // the given Unix seconds, `cancel` removes it. Either may be empty.
  struct Reminder {
    std::function<void(int64_t)> schedule;
    std::function<void()> cancel;
  };
  void SetReminder(Reminder reminder) { _reminder = std::move(reminder); }
  const Reminder& reminder() const { return _reminder; }
  bool reminderScheduled() const { return _reminderScheduled; }

 private:
  engine::Routine GenerateEnergy();
  Network::BackendConnection* _backendConnection = nullptr;
  engine::RoutineHandle _energyProcess;
  int64_t _leftSecToTick = 0;
  bool _listening = false;
  Reminder _reminder;
  bool _reminderScheduled = false;
  void CancelReminder();
};

}  // namespace Vorl
