/*
 * Implements the record mapping of the fruit roulette's bets, jackpot and winners.
 */
#include "data/config/FruitRouletteRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Config {

VORL_RECORD_IMPL(FruitRouletteBet, FruitRouletteLastBetInfo, FruitRouletteJackpot, FruitRouletteTopWinner)

}  // namespace Vorl::Config
