/*
 * Instantiates the story module's record mappings and refreshes its photo and energy records in
 * place.
 */
#include "net/records/SaveTheGirlRecords.h"

#include "core/mapping/RecordImpl.h"
#include "net/records/EnergyRecords.h"

namespace Vorl::Config {

VORL_RECORD_IMPL(StgPhotoData, SaveTheGirlDailyTaskData, QuestPaidInfo, SaveTheGirlDailyTaskHiddenData, PaywallData,
                 AnimationStep, StgScene, EnergyConfig, StgEnergyPack, SaveTheGirlConfig)

void StgPhotoData::SetData(const StgPhotoData& data) {
  photoId = data.photoId;
  state = data.state;
  isNew = data.isNew;
  if (!data.cost) return;
  if (cost) {
    cost->id = data.cost->id;
    cost->count = data.cost->count;
  } else {
    // Shares the incoming record, so a later SetData on this photo also changes the source's cost.
    cost = data.cost;
  }
}

// Leaves maxEnergy and the generation settings as they were loaded.
void EnergyConfig::UpdateEnergyData(const Network::EnergyState& data) {
  currentEnergy = data.currentEnergy;
  nextTickTimestamp = data.nextTickTimestamp;
  maxEnergyTimestamp = data.maxEnergyTimestamp;
}

}  // namespace Vorl::Config
