#pragma once
// The VIP system's link to the server: the push that patches the player's level and points, the
// hint request and the profile reload after a level that changes the player's look.

#include <cstdint>

#include "core/reactive/Event.h"
#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"

namespace Vorl {
namespace Network {
class BackendConnection;
namespace Events {
struct UpdateVipSystemData;
}
}  // namespace Network
}  // namespace Vorl

namespace Vorl::Payments {

class VipSystemBackendService {
 public:
  // Listens for "vipSystem.updateConfigShort" for its whole life.
  explicit VipSystemBackendService(Network::BackendConnection* backendConnection);
  ~VipSystemBackendService();
  VipSystemBackendService(const VipSystemBackendService&) = delete;
  VipSystemBackendService& operator=(const VipSystemBackendService&) = delete;

  // Copies the level, dates and points into the module record; a higher level raises
  // onLevelUpdated (from, to), then onPointsUpdated always.
  void UpdateInfo(const Network::Events::UpdateVipSystemData& event);
  void SendNewLevelHintEnabled();
  // Reloads the own profile; a failure is only logged, the state completes either way.
  engine::Routine UpdateProfileData(Merovint::Utils::ProgressStatePtr state);

  Utils::Event<uint32_t, uint32_t> onLevelUpdated;
  Utils::Event<> onPointsUpdated;

 private:
  Network::BackendConnection* _backendConnection = nullptr;
};

}  // namespace Vorl::Payments
