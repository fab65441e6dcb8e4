#pragma once
// The pets' own state on their tile of the room's activity column. The room's column only says
// whether the tile shows and what its press does; the pets feature fills in the rest.

#include <functional>

namespace Vorl {

class PetsController;

namespace Widgets {

class IPetsLobbyTile {
 public:
  virtual ~IPetsLobbyTile() = default;
  virtual void Refresh(bool isActive, std::function<void()> onPressed, PetsController* petsController) = 0;
};

}  // namespace Widgets
}  // namespace Vorl
