/*
 * Implements the mapping of the quest and medal records, and the edits that change their lists in
 * place. Each edit is a linear search that acts on the first match at most.
 */
#include "net/records/MastersRecords.h"

#include "core/mapping/RecordImpl.h"
#include <algorithm>

namespace Vorl::Config {

VORL_RECORD_IMPL(AchievementMedalStage, AchievementMedal, MastersDailyTaskData, MastersConfig, MentorStats, MentorsConfig,
                 AchievementMedalSlot, AchievementMedalsConfig)

void MastersConfig::RemoveTask(uint32_t taskId) {
  if (!tasks) return;
  // Null entries are passed over, and a second quest with the same id would stay.
  auto it = std::find_if(tasks->begin(), tasks->end(), [&](const auto& t) { return t && t->taskId == taskId; });
  if (it != tasks->end()) tasks->erase(it);
}

void MastersConfig::AddAllQuestEndedUser(uint64_t userId) {
  // The list may be absent, so it is created before the search; adding ward 7 twice leaves one 7.
  if (!isAllQuestEndedUsers) isAllQuestEndedUsers.emplace();
  if (std::find(isAllQuestEndedUsers->begin(), isAllQuestEndedUsers->end(), userId) == isAllQuestEndedUsers->end())
    isAllQuestEndedUsers->push_back(userId);
}

void MastersConfig::RemoveAllQuestEndedUser(uint64_t userId) {
  if (!isAllQuestEndedUsers) return;
  auto it = std::find(isAllQuestEndedUsers->begin(), isAllQuestEndedUsers->end(), userId);
  if (it != isAllQuestEndedUsers->end()) isAllQuestEndedUsers->erase(it);
}

void AchievementMedalsConfig::UpdateMedalData(const AchievementMedal& newMedal) {
  for (auto& medal : medals)
    if (medal.medalType == newMedal.medalType) {
      // Takes over the points and the short part; the medal keeps its own stages.
      medal.UpdateMedalData(newMedal);
      return;
    }
}

}  // namespace Vorl::Config
