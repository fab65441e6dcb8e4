/*
 * Holds plain data with zero, empty, null or false defaults, so a default-constructed record can
 * be read before anything fills it. Bets, past rounds and slots are tied together by fruit id,
 * while the module record gathers the bet amounts, slots and phase lengths. Each struct is
 * followed by its field list, and a new field has to be added in both places to be mapped.
 */
#pragma once
// The fruit roulette: its module record and the records of its answers and events.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/records/ShortProfile.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Config {

// A new kind goes into both this enum and the name list below it.
enum class FruitRouletteJackpotType { Unknown = 0, Minor = 1, Grand = 2 };
VORL_ENUM_NAMES(FruitRouletteJackpotType, Unknown, Minor, Grand)

struct FruitRouletteBet {
  int32_t fruitId = 0;
  uint64_t betValue = 0;

  FruitRouletteBet() = default;
  // The value comes first here although fruitId is declared first: FruitRouletteBet(500, 3) gives
  // betValue 500 and fruitId 3. Both are integers, so swapped arguments still compile.
  FruitRouletteBet(uint64_t value, int32_t fruit) : fruitId(fruit), betValue(value) {}
};
VORL_RECORD(FruitRouletteBet, VORL_FIELD(fruitId), VORL_FIELD(betValue))

// A past bet of the last-bets answer; keeps its own copy of the bets.
struct FruitRouletteLastBetInfo {
  int32_t round = 0;
  int32_t winningFruitId = 0;
  // Unix seconds.
  uint64_t betDate = 0;
  std::vector<FruitRouletteBet> selectedFruits;

  FruitRouletteLastBetInfo() = default;
  // The list is taken by value and moved in: a temporary is not copied element by element, and a
  // caller's named list is copied once and stays intact.
  FruitRouletteLastBetInfo(int32_t r, int32_t winning, uint64_t date, std::vector<FruitRouletteBet> bets)
      : round(r), winningFruitId(winning), betDate(date), selectedFruits(std::move(bets)) {}
};
VORL_RECORD(FruitRouletteLastBetInfo, VORL_FIELD(round), VORL_FIELD(winningFruitId), VORL_FIELD(betDate),
            VORL_FIELD(selectedFruits))

struct FruitRouletteJackpot {
  // The amounts the jackpot counter animates between.
  uint32_t animationBeginValue = 0;
  uint64_t animationEndValue = 0;
  FruitRouletteJackpotType type = FruitRouletteJackpotType::Unknown;
};
VORL_RECORD(FruitRouletteJackpot, VORL_FIELD(animationBeginValue), VORL_FIELD(animationEndValue), VORL_FIELD(type))

struct FruitRouletteTopWinner {
  // Null until a profile is set, so test it before use.
  std::shared_ptr<ShortProfile> profile;
  int32_t points = 0;
};
VORL_RECORD(FruitRouletteTopWinner, VORL_FIELD(profile), VORL_FIELD(points))

struct FruitRouletteBetInfo {
  uint64_t betAmount = 0;
};
VORL_RECORD(FruitRouletteBetInfo, VORL_FIELD(betAmount))

struct FruitRouletteSlotInfo {
  // Payout multiplier.
  uint64_t multiply = 0;
  uint32_t id = 0;
  // Bets refer to this number, not to the slot's `id`.
  int32_t fruitId = 0;
};
VORL_RECORD(FruitRouletteSlotInfo, VORL_FIELD(multiply), VORL_FIELD(id), VORL_FIELD(fruitId))

// Phase lengths, seconds.
struct FruitRouletteTimerInfo {
  int32_t spin = 0;
  int32_t bet = 0;
  int32_t result = 0;
};
VORL_RECORD(FruitRouletteTimerInfo, VORL_FIELD(spin), VORL_FIELD(bet), VORL_FIELD(result))

// Module "fruit_roulette".
struct FruitRouletteConfig {
  std::vector<FruitRouletteBetInfo> betInfoList;
  std::vector<FruitRouletteSlotInfo> slotInfoList;
  std::vector<std::string> faqList;
  // Null by default; check it before reading a phase length.
  std::shared_ptr<FruitRouletteTimerInfo> timers;
  // The sum from which the grand jackpot shows as reachable.
  uint64_t jackpotGrandMinValue = 0;
  bool isShowNotifications = false;
  bool isShowJackpotNotifications = false;
  bool isJackpotEnabled = false;
};
VORL_RECORD(FruitRouletteConfig, VORL_FIELD(betInfoList), VORL_FIELD(slotInfoList), VORL_FIELD(faqList), VORL_FIELD(timers),
            VORL_FIELD(jackpotGrandMinValue), VORL_FIELD(isShowNotifications), VORL_FIELD(isShowJackpotNotifications),
            VORL_FIELD(isJackpotEnabled))

}  // namespace Vorl::Config
