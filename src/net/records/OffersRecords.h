#pragma once
// Records of the offers, sales, adverts and games-of-chance feature that the wire catalogue
// carries. Those the catalogue only passes along keep their JSON whole until the feature declares
// their shape.

#include <cstdint>
#include <string>

#include "net/records/RecordMacros.h"
#include "net/records/RecordMapping.h"

namespace Vorl {

// The sales of the ping echo ("result" of its response): magic-box packs, the time from which
// magic boxes may be asked for again, the double-stickers sale, the x2 sales and the speakers-room
// percentage sale.
struct SalesInfo {
  Records::RawJson json;
};
VORL_RAW_RECORD(SalesInfo)

// The phase of a fruit-roulette round.
enum class FruitRouletteRoundStateEnum { Unknown = 0, Bet = 1, Spin = 2, Reward = 3 };
VORL_ENUM_NAMES(FruitRouletteRoundStateEnum, Unknown, Bet, Spin, Reward)

}  // namespace Vorl
