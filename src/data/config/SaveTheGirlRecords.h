/*
 * Holds a photo with its lock state and price, and a quest that adds no fields to the shared task
 * base.
 */
#pragma once
// Save-the-girl photos and quests.

#include <cstdint>
#include <memory>
#include <string>

#include "data/config/TaskRecords.h"
#include "data/player/ProductBasic.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Config {

enum class StgPhotoState { Default = 0, Locked = 1, Paid = 2 };
VORL_ENUM_NAMES(StgPhotoState, Default, Locked, Paid)

struct StgPhotoData {
  std::string photoId;
  StgPhotoState state = StgPhotoState::Default;
  // Starts null, so check it before reading a price.
  std::shared_ptr<ProductBasic> cost;
  bool isNew = false;
};
VORL_RECORD(StgPhotoData, VORL_FIELD(photoId), VORL_FIELD(state), VORL_FIELD(cost), VORL_FIELD(isNew))

// A visible save-the-girl quest.
struct SaveTheGirlDailyTaskData : ADailyTaskWithHintData {
  // Fixed by the class and not read from the wire, unlike the type of `MultiDailyTaskData`.
  DailyTaskType type() const override { return DailyTaskType::SaveTheGirl; }
};
VORL_RECORD_DERIVED(SaveTheGirlDailyTaskData, ADailyTaskWithHintData)

}  // namespace Vorl::Config
