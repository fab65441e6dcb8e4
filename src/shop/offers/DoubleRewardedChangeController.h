#pragma once
// Keeps the one-time "double reward for the next video" flag of the "ad_reward" module and the
// advert points table current: the first reward check after the flag was set clears it, and the
// server's "adPoints.changed" replaces the table.

#include <cstddef>
#include <cstdint>

#include "core/reactive/Event.h"
#include "engine/loop/Scene.h"

namespace Vorl {

class Advertising;
enum class ProductType : int;
namespace Network {
class BackendConnection;
namespace Events {
struct AdPointsChanged;
}
}  // namespace Network

class DoubleRewardedChangeController {
 public:
  ~DoubleRewardedChangeController();
  void SetupDependencies(Network::BackendConnection* backendConnection, Advertising* advertising) {
    _backendConnection = backendConnection;
    _advertising = advertising;
  }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  Advertising* advertising() const { return _advertising; }
  // Starts afresh; listens only while the "ad_reward" module is on with its record.
  void Initialize();
  void Clear();

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;
  bool verboseLogging = true;
  Utils::Event<> onDoubleRewardChange;

 private:
  void OnAdsRewardReceived(ProductType product, uint64_t count);
  void OnAdPointsChanged(const Network::Events::AdPointsChanged& event);
  Network::BackendConnection* _backendConnection = nullptr;
  Advertising* _advertising = nullptr;
  // The facade listened to, read null once it is gone.
  engine::Weak<Advertising> _listenedAdvertising;
  uint64_t _rewardRegistration = 0;
  bool _listening = false;
};

}  // namespace Vorl
