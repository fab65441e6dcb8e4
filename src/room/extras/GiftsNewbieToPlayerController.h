#pragma once
// The free gifts a newcomer may send to players of the room. Only what the composition root hands it so far.

#include "engine/loop/Scene.h"

namespace Vorl {

class GiftsController;
class RoomState;

class GiftsNewbieToPlayerController : public engine::Component {
 public:
  void SetupDependencies(GiftsController* giftsController, RoomState* roomState) {
    _giftsController = giftsController;
    _roomState = roomState;
  }
  GiftsController* giftsController() const { return _giftsController; }
  RoomState* roomState() const { return _roomState; }

 private:
  GiftsController* _giftsController = nullptr;
  RoomState* _roomState = nullptr;
};

}  // namespace Vorl
