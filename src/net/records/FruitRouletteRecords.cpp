/*
 * Supplies the mapping code for the eight roulette records; a record added to the header needs an
 * entry.
 */
#include "net/records/FruitRouletteRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Config {

VORL_RECORD_IMPL(FruitRouletteBet, FruitRouletteLastBetInfo, FruitRouletteJackpot, FruitRouletteTopWinner,
                 FruitRouletteBetInfo, FruitRouletteSlotInfo, FruitRouletteTimerInfo, FruitRouletteConfig)

}  // namespace Vorl::Config
