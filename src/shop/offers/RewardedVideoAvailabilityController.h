#pragma once
// Blocks rewarded videos for the seconds the server gives (module "rewarded_video", and the push
// "rewardedVideo.disabled"): while seconds are left no rewarded video counts as loaded. The
// seconds left live in the module's record, which this controller counts down. Main thread only.

#include <cstddef>

#include "core/reactive/Event.h"
#include "engine/loop/Routine.h"

namespace Vorl {

namespace Network {
class BackendConnection;
namespace Events {
struct RewardedVideoDisabled;
}
}  // namespace Network

class RewardedVideoAvailabilityController {
 public:
  RewardedVideoAvailabilityController() = default;
  ~RewardedVideoAvailabilityController();
  RewardedVideoAvailabilityController(const RewardedVideoAvailabilityController&) = delete;
  RewardedVideoAvailabilityController& operator=(const RewardedVideoAvailabilityController&) = delete;

  // Set directly by the composition root.
  Network::BackendConnection* backendConnection = nullptr;
  void SetupDependencies(Network::BackendConnection* backend) { backendConnection = backend; }
  // Every options load: follows the block of the module's record while the module is on.
  void Initialize();
  void Clear();

  // The module is off, or no second of the block is left.
  bool isCanShow() const;
  // The block's seconds left; 0 without the module's record.
  int GetTimeLeft() const;
  // Ends the block at once and tells the advert buttons.
  void ClearAdsTimeout();

  bool verboseLogging = true;
  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;
  Utils::Event<> onRewardedVideoChange;

 private:
  void OnDisabled(const Network::Events::RewardedVideoDisabled& event);
  void StartTimer();
  engine::Routine BlockTimer(int seconds);
  engine::RoutineHandle _timer;
  bool _listening = false;
};

}  // namespace Vorl
