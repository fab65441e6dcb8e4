#include "progress/events/PrizeFactory.h"

#include "net/records/RewardRecords.h"

namespace Vorl {

std::vector<PrizeTypeCount> PrizeFactory::GetPrizeTypes(const PrizesBasic& prizes) {
  EffectsList effects = prizes.effects;
  effects.CheckTypes();
  const int counts[] = {static_cast<int>(effects.allEffects().size()), static_cast<int>(prizes.goods.size()),
                        static_cast<int>(prizes.pieceItems.size()), static_cast<int>(prizes.pets.size()),
                        static_cast<int>(prizes.products.size())};
  const PrizeViewType types[] = {PrizeViewType::Effect, PrizeViewType::Good, PrizeViewType::Piece, PrizeViewType::Pet,
                                 PrizeViewType::Product};
  std::vector<PrizeTypeCount> out;
  for (size_t i = 0; i < 5; ++i)
    if (counts[i] > 0) out.push_back({types[i], counts[i]});
  return out;
}

}  // namespace Vorl
