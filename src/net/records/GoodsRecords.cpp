#include "net/records/GoodsRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl {

// Each list sets the kind of its effects (the wire leaves it out); the readers of records that
// carry an effects list call it once the list is read.
void EffectsList::CheckTypes() {
  for (auto& e : roomEnterEffects) e.type = EffectType::RoomEnter;
  for (auto& e : roomExitEffects) e.type = EffectType::RoomExit;
  for (auto& e : moveToCenterEffects) e.type = EffectType::MoveToCenter;
  for (auto& e : playerChooseEffects) e.type = EffectType::PlayerChoose;
}

VORL_RECORD_IMPL(Artifact, ExpiredGood, EstimatedGood, InventoryItem, EffectItem, EffectInventoryItem, ActiveEffect,
                 EffectsList)

}  // namespace Vorl
