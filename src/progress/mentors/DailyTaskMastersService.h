#pragma once
// The masters' padawan quests as the room sees them; the quests come with the masters feature.

#include <cstdint>

#include "core/reactive/Event.h"

namespace Vorl {

class DailyTaskMastersService {
 public:
  // A padawan's quest icon changed: the padawan's user id and the icon (0: none).
  Utils::Event<uint64_t, int> onPadawanQuestRoomStateUpdated;
  // The icon of a padawan's quest at the table (0: none).
  int GetPadawanQuestRoomState(uint64_t) const { return 0; }
};

}  // namespace Vorl
