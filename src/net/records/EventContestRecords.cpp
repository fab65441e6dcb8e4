/*
 * Implements the mapping for the event contest records and the methods that change their balances
 * in place. Adding and removing check first and, on a mismatch or shortfall, log an error and
 * leave the balance unchanged; callers get no result back.
 */
#include "net/records/EventContestRecords.h"

#include "core/utils/log/Logg.h"
#include "core/mapping/RecordImpl.h"

namespace Vorl::Config {

VORL_RECORD_IMPL(EventContestTopUser, EventContestPlaceReward, GeoConfig, GeoGroup, EventDailyTaskData, HelixConfig,
                 EventBoxProbability, EventBox, PieceCollector, ProgressRewardPoint, ProgressTopReward, ProgressReward,
                 EventContestTopReward, EventContestTopChallengers, EventContestConfig, EventContestOfferPack,
                 EventContestSingleOfferConfig, HelixOffer, EventContestMultipleOfferConfig)

void EventContestConfig::AddCurrency(const ProductBasic& product) {
  if (product.id != ProductType::EventCurrency) {
    Logg::LogError("[AddCurrency] product.id != ProductType.EventCurrency");
    return;
  }
  // Creates the balance at zero on first use, so a first grant of 30 leaves 30.
  if (!currency) currency = std::make_shared<ProductBasic>(ProductBasic{0, ProductType::EventCurrency});
  currency->count += product.count;
}

void EventContestConfig::RemoveCurrency(uint64_t count) {
  // A missing balance counts as too small, even for zero. With 5 held, removing 7 changes nothing,
  // while removing 5 leaves 0.
  if (!currency || currency->count < count) {
    Logg::LogError("[RemoveCurrency] currency.count < count");
    return;
  }
  currency->count -= count;
}

void HelixConfig::AddHelixTry(const ProductBasic& product) {
  if (product.id != ProductType::HelixTry) {
    Logg::LogError("[AddCurrency] product.id != ProductType.HelixTry");
    return;
  }
  if (!tryCounter) tryCounter = std::make_shared<ProductBasic>(ProductBasic{0, ProductType::HelixTry});
  tryCounter->count += product.count;
}

void HelixConfig::RemoveHelixTry(uint64_t count) {
  if (!tryCounter || tryCounter->count < count) {
    Logg::LogError("[RemoveCurrency] tryCounter.count < count");
    return;
  }
  tryCounter->count -= count;
}

void PieceCollector::SetAmount(uint32_t value) {
  // With a maximum of 10, a value of 12 stores 10.
  if (value >= maxAmount) {
    isCollected = true;
    amount = maxAmount;
    return;
  }
  amount = value;
}

}  // namespace Vorl::Config
