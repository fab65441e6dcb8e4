/*
 * Models couples and courtship as plain data. The short love-house record holds what the weddings
 * top needs, and the full one derives from it to add rings, couple time and level. The top refers
 * to houses through the short form, while a player's courtship state stands on its own.
 */
#pragma once
// Love houses, the weddings top and a player's courtship state.

#include <cstdint>
#include <memory>
#include <vector>

#include "data/player/ShortProfile.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Config {

// Travels as a plain number in the wedding-state event.
enum class WeddingState {
  // The numbers are what travels, so the gaps between 3, 10 and 104 must stay and the values must
  // not be renumbered.
  None = 0,
  Lonely = 1,
  WaitingResponse = 2,
  ProposalReceived = 3,
  LowLevelToPropose = 10,
  MakeQuickProposalClient = 104,
  LonelyUnlovedClient = 105,
};
VORL_ENUM_NAMES(WeddingState, None, Lonely, WaitingResponse, ProposalReceived, LowLevelToPropose,
                MakeQuickProposalClient, LonelyUnlovedClient)

struct LoveHouseShortConfig {
  std::vector<ShortProfile> partners;
  // The ring shown.
  int32_t publicRing = 0;
  int32_t lovePoints = 0;
};
VORL_RECORD(LoveHouseShortConfig, VORL_FIELD(partners), VORL_FIELD(publicRing), VORL_FIELD(lovePoints))

struct LoveHouseConfig : LoveHouseShortConfig {
  // Ring ids.
  std::vector<int32_t> equippedRings;
  int64_t coupleTime = 0;
  int32_t currentLevel = 0;
};
// Names the base and lists just the added fields; partners, publicRing and lovePoints are mapped
// by the base record.
VORL_RECORD_DERIVED(LoveHouseConfig, LoveHouseShortConfig, VORL_FIELD(equippedRings), VORL_FIELD(coupleTime),
                    VORL_FIELD(currentLevel))

struct WeddingsTopElementData {
  int32_t place = 0;
  // May be null, as a shared_ptr starts empty.
  std::shared_ptr<LoveHouseShortConfig> house;
};
VORL_RECORD(WeddingsTopElementData, VORL_FIELD(place), VORL_FIELD(house))

struct WeddingsTopData {
  // Kept apart from `top`, so the player can have a place without being in the list.
  int32_t myPlace = 0;
  int32_t myPoints = 0;
  std::vector<WeddingsTopElementData> top;
};
VORL_RECORD(WeddingsTopData, VORL_FIELD(myPlace), VORL_FIELD(myPoints), VORL_FIELD(top))

// A player's courtship state.
struct FlirtationConfig {
  bool canAdmire = false;
  int32_t price = 0;
  int32_t duration = 0;
  // The current admirer.
  std::shared_ptr<ShortProfile> admirer;
};
VORL_RECORD(FlirtationConfig, VORL_FIELD(canAdmire), VORL_FIELD(price), VORL_FIELD(duration), VORL_FIELD(admirer))

}  // namespace Vorl::Config
