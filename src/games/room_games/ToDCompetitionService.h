#pragma once
// The truth-or-dare competition as the room sees it; its states come with the game.

#include <functional>

#include "core/reactive/Event.h"

namespace Vorl {

class ToDCompetitionService {
 public:
  bool isActive = false;
  // An active competition in which the player answered keeps the player in the room.
  bool isLockToExitRoom = false;
  Utils::Event<> onCompetitionStatusChanged;
  // Forgets the competitions of the left room.
  void ClearStateContainer() { ++clearedStateContainers; }
  int clearedStateContainers = 0;
};

}  // namespace Vorl
