#pragma once
// Nudges: who may be nudged when (a lock per receiver that the server gives, and a lock after
// each own nudge), sending them, and what a received one does: the device vibrates and the
// player is led to the conversation with the sender.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "core/reactive/Event.h"
#include "net/records/MessengerConfigRecords.h"
#include "ui/framework/Shakes.h"

namespace Vorl {

class ShakeController;
namespace Network::Events {
struct ShakeReceived;
}

// When nudging each player becomes possible again (Unix seconds of the server's clock).
class UserShakesModel {
 public:
  UserShakesModel() = default;
  // The first entry of a user wins.
  explicit UserShakesModel(const std::vector<Config::UserCooldownData>& list);
  void UpdateShakeTimerByUserId(uint64_t userId, uint64_t timeLeft) { _userShakeTimers[userId] = timeLeft; }
  bool IsShakeAvailableByUserId(uint64_t userId, uint64_t now) const;
  // 0 when none.
  uint64_t GetShakeCooldownByUserId(uint64_t userId) const;

 private:
  std::map<uint64_t, uint64_t> _userShakeTimers;
};

class ShakeService final : public UI::IShakes {
 public:
  ShakeService();
  ~ShakeService();
  void SetupDependencies(ShakeController* shakeController);
  ShakeController* shakeController() const { return _shakeController; }
  void Initialize(std::shared_ptr<Config::ShakeConfig> shakeConfig);
  void Clear() { initialized = false; }
  void Dispose();
  // Logout: the last account's own lock does not hold the next one.
  void ResetLock() { _unlockTs = 0; }

  bool IsServiceAvailable() const override;
  bool IsShakeAvailable(uint64_t userId) const;
  uint64_t GetShakeCooldownByUserId(uint64_t userId) const override;
  // False when the nudge is locked (nothing is sent and `onCompleted` is not called).
  bool TrySendShake(uint64_t userId, std::function<void()> onCompleted) override;
  void SendShakeReceived(uint64_t fromUserId);

  Utils::Event<Network::Events::ShakeReceived> onShakeReceived;
  Utils::Event<uint64_t, uint64_t> onShakeDelivered;
  Utils::Event<uint64_t, uint64_t>& shakeDelivered() override { return onShakeDelivered; }

  size_t initializeCount = 0;
  bool initialized = false;
  // Expires with the service: a listener that may outlive it checks this before removing itself.
  std::weak_ptr<char> lifetime() const override { return _life; }

 private:
  void OnShakeDelivered(uint64_t userId, uint64_t cooldown);
  void OnShakeReceived(const Network::Events::ShakeReceived& record);

  ShakeController* _shakeController = nullptr;
  std::shared_ptr<Config::ShakeConfig> _shakeConfig;
  UserShakesModel _userShakesModel;
  // No nudge to anyone before this time (server clock, Unix seconds).
  uint64_t _unlockTs = 0;
  uint64_t _deliveredToken = 0;
  uint64_t _receivedToken = 0;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
