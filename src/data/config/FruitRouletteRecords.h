#pragma once
// Fruit-roulette records of the roulette's answers and events.

#include <cstdint>
#include <memory>
#include <vector>

#include "data/player/ShortProfile.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Config {

enum class FruitRouletteJackpotType { Unknown = 0, Minor = 1, Grand = 2 };
VORL_ENUM_NAMES(FruitRouletteJackpotType, Unknown, Minor, Grand)

struct FruitRouletteBet {
  int32_t fruitId = 0;
  uint64_t betValue = 0;

  FruitRouletteBet() = default;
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
  std::shared_ptr<ShortProfile> profile;
  int32_t points = 0;
};
VORL_RECORD(FruitRouletteTopWinner, VORL_FIELD(profile), VORL_FIELD(points))

}  // namespace Vorl::Config
