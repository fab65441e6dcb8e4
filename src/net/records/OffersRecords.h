#pragma once
// Records of the offers, sales, adverts and games-of-chance feature that the wire catalogue
// carries. Those the catalogue only passes along keep their JSON whole until the feature declares
// their shape.

#include <cstdint>
#include <string>

#include "net/records/ProductType.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl {

// The sales of the ping echo ("result" of its response): magic-box packs, the time from which
// magic boxes may be asked for again, the double-stickers sale, the x2 sales and the speakers-room
// percentage sale.
struct SalesInfo {
  Records::RawJson json;
};
VORL_RAW_RECORD(SalesInfo)

// What a rewarded advert placement grants: `count` of `product` per video.
struct AdPoint {
  std::string point;
  ProductType product{};
  int32_t count = 0;
};
VORL_RECORD(AdPoint, VORL_FIELD(point), VORL_FIELD(product), VORL_FIELD(count))

// How likely an advert placement is shown, in percent.
struct AdPointProbability {
  std::string point;
  int32_t probability = 0;
};
VORL_RECORD(AdPointProbability, VORL_FIELD(point), VORL_FIELD(probability))

// The phase of a fruit-roulette round.
enum class FruitRouletteRoundStateEnum { Unknown = 0, Bet = 1, Spin = 2, Reward = 3 };
VORL_ENUM_NAMES(FruitRouletteRoundStateEnum, Unknown, Bet, Spin, Reward)

}  // namespace Vorl
