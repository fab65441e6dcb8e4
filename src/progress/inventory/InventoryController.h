#pragma once
// Equips and takes off the goods that have no request of their own (badges, name and message
// colours, message frames, room backgrounds, mutual-vorl animations): the own card changes at once
// and the server hears of it through the generic inventory action, whose answer nobody waits for.
// The player state calls it for those kinds.

#include <memory>
#include <string>

#include "data/player/InventoryItemActions.h"

namespace Vorl {

struct ColorGradient;
namespace Network {
class BackendConnection;
}

class InventoryController : public IInventoryItemActions {
 public:
  void SetupDependencies(Network::BackendConnection* backendConnection, IVipItemColors* vipSystemController) {
    _backendConnection = backendConnection;
    _vipSystemController = vipSystemController;
  }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  IVipItemColors* vipSystemController() const { return _vipSystemController; }

  void ActivateItem(const ExpiredGood& good) override;
  void DeactivateItem(Artifact::Type itemType) override;

  // The gradient of a name-colour or message-colour good in the benefits catalogue; none when no
  // benefit of that kind gives the id.
  static std::shared_ptr<ColorGradient> TryGetNameColorGradient(const std::string& id);
  static std::shared_ptr<ColorGradient> TryGetMessageColor(const std::string& id);

 private:
  void UpdateProfileData(const ExpiredGood& good);
  void UpdateDeactivateProfileData(Artifact::Type itemType);

  Network::BackendConnection* _backendConnection = nullptr;
  IVipItemColors* _vipSystemController = nullptr;
};

}  // namespace Vorl
