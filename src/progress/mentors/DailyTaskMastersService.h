#pragma once
// The masters' padawan quests as the room sees them; the quests come with the masters feature.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/Event.h"

namespace Vorl {

class IDailyTask;

class DailyTaskMastersService {
 public:
  // A padawan's quest icon changed: the padawan's user id and the icon (0: none).
  Utils::Event<uint64_t, int> onPadawanQuestRoomStateUpdated;
  // The icon of a padawan's quest at the table (0: none).
  int GetPadawanQuestRoomState(uint64_t) const { return 0; }
  // The padawan's current quest; none until the masters' quests come.
  std::shared_ptr<IDailyTask> GetActualQuestByPadawanId(uint64_t) const { return nullptr; }
  // What the master wrote for the quest; empty without it.
  std::string GetMasterQuestText(uint32_t) const { return ""; }
  // The master took the quest on.
  void OnAcceptPadawanQuest(uint32_t taskId) { acceptedQuests.push_back(taskId); }
  std::vector<uint32_t> acceptedQuests;
};

}  // namespace Vorl
