#pragma once
// Nudges a new player to send paid gifts: seats of players of the other sex carry a paid-gift
// marker, one of which blinks every few seconds; a tap opens the shop or sends one random gift
// of a configured list at once, by experiment group.

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "core/utils/common/SingletonComponent.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"

namespace Vorl {

class GiftsController;
class ProfileReadOnly;
class RoomState;
namespace Config {
struct GiftsNewbieToPlayerConfig;
}
namespace Room {
class PlayerSlot;
}

enum class GiftsNewbieToPlayerExp { disabled = 0, openShop = 1, immediateGift = 2 };

class GiftsNewbieToPlayerController : public Merovint::Utils::SingletonComponent<GiftsNewbieToPlayerController> {
 public:
  void SetupDependencies(GiftsController* giftsController, RoomState* roomState) {
    _giftsController = giftsController;
    _roomState = roomState;
  }
  GiftsController* giftsController() const { return _giftsController; }
  RoomState* roomState() const { return _roomState; }

  // The room screen shows: keeps the seats and starts the blinks.
  void Initialize(std::vector<Room::PlayerSlot*> playerSlots);
  void Reset();
  bool IsGiftsActive() const;
  GiftsNewbieToPlayerExp GetExpType() const;
  // One gift of the list to that player; a send refused for coins opens the not-enough-money dialog.
  void SendRandomGift(const ProfileReadOnly* profile);
  uint32_t GetPaidGiftId();
  bool isBlinking() const { return _paidGiftsCoroutine.IsRunning(); }

 private:
  engine::Routine BlinkLoop();
  GiftsController* _giftsController = nullptr;
  RoomState* _roomState = nullptr;
  std::shared_ptr<Config::GiftsNewbieToPlayerConfig> _config;
  std::vector<engine::Weak<Room::PlayerSlot>> _playerSlots;
  engine::RoutineHandle _paidGiftsCoroutine;
  std::mt19937 _random{std::random_device{}()};
};

}  // namespace Vorl
