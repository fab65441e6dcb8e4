/*
 * Stamps each effect with the kind of the list that holds it, joins the four lists into one, and
 * names the record types handed to the mapping macro. The stamping comes before the joining,
 * because the joined list holds copies.
 */
#include "data/player/GoodsRecords.h"
#include "core/mapping/RecordImpl.h"

namespace Vorl {

const char* GetTypeString(EffectType type) {
  switch (type) {
    case EffectType::RoomExit: return "room_exit_effect";
    case EffectType::MoveToCenter: return "move_to_center_effect";
    case EffectType::PlayerChoose: return "player_choose_effect";
    default: return "room_enter_effect";
  }
}

// Overwrites whatever kind an item had, so repeating it is harmless. Items added later keep their
// own kind until the next call.
void EffectsList::CheckTypes() {
  for (auto& e : roomEnterEffects) e.type = EffectType::RoomEnter;
  for (auto& e : roomExitEffects) e.type = EffectType::RoomExit;
  for (auto& e : moveToCenterEffects) e.type = EffectType::MoveToCenter;
  for (auto& e : playerChooseEffects) e.type = EffectType::PlayerChoose;
}

std::vector<EffectItem> EffectsList::allEffects() {
  // Kinds set after the inserts below would reach the stored items but not the returned copies.
  CheckTypes();
  std::vector<EffectItem> all;
  all.reserve(roomEnterEffects.size() + moveToCenterEffects.size() + roomExitEffects.size() + playerChooseEffects.size());
  all.insert(all.end(), roomEnterEffects.begin(), roomEnterEffects.end());
  all.insert(all.end(), moveToCenterEffects.begin(), moveToCenterEffects.end());
  all.insert(all.end(), roomExitEffects.begin(), roomExitEffects.end());
  all.insert(all.end(), playerChooseEffects.begin(), playerChooseEffects.end());
  return all;
}

}  // namespace Vorl

namespace Vorl {

VORL_RECORD_IMPL(Artifact, ExpiredGood, EstimatedGood, InventoryItem, EffectItem, EffectInventoryItem, ActiveEffect,
                 EffectsList)

}  // namespace Vorl
