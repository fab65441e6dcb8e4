#pragma once
#include <memory>
#include <vector>

#include "ui/widgets/effects/ButtonPanelElementData.h"

namespace Vorl {
class Advertising;
class DatingRoutesController;
class DoubleRewardedChangeController;
class EventContestController;
class FruitRouletteController;
class GameConfig;
class PlayerStats;
class RewardedVideoAvailabilityController;
class VipController;
class VorlPassController;
namespace Network {
class BackendConnection;
}
}  // namespace Vorl

namespace Vorl::Widgets {

// What the room panel's feature data read and listen to: the game's services, handed in by the
// composition root (this layer does not see the game record itself).
struct ButtonPanelServices {
  PlayerStats* playerStats = nullptr;
  const GameConfig* gameConfig = nullptr;
  DatingRoutesController* datingRoutesController = nullptr;
  VorlPassController* vorlPassController = nullptr;
  FruitRouletteController* fruitRouletteController = nullptr;
  EventContestController* eventContestController = nullptr;
  Advertising* advertising = nullptr;
  VipController* vipController = nullptr;
  DoubleRewardedChangeController* doubleRewardedChangeController = nullptr;
  RewardedVideoAvailabilityController* rewardedVideoAvailabilityController = nullptr;
  Network::BackendConnection* backendConnection = nullptr;
};

// One data object per feature button of the voice room's panel, in a fixed order.
class ButtonPanelElementDataProvider {
 public:
  explicit ButtonPanelElementDataProvider(const ButtonPanelServices& game);
  std::shared_ptr<ButtonPanelElementData> GetButtonsData(ButtonTypes buttonType) const;
  template <class T>
  std::shared_ptr<T> GetButtonsData() const {
    for (const auto& data : _buttonsData)
      if (const ButtonPanelElementData* element = data.get(); element && typeid(*element) == typeid(T))
        return std::static_pointer_cast<T>(data);
    return nullptr;
  }
  const std::vector<std::shared_ptr<ButtonPanelElementData>>& buttonsData() const { return _buttonsData; }

 private:
  std::vector<std::shared_ptr<ButtonPanelElementData>> _buttonsData;
};

}  // namespace Vorl::Widgets
