#include "progress/events/EventContestOffersController.h"

#include <algorithm>
#include <climits>

#include "net/records/EventContestRecords.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "progress/events/EventContestController.h"
#include "data/player/IStorePurchase.h"
#include "shop/offers/OfferStore.h"

namespace Vorl {

std::shared_ptr<Config::EventContestSingleOfferConfig> EventContestOffersController::singleOfferConfig() {
  return GameConfig::ModuleEnabled<Config::EventContestSingleOfferConfig>() ? GameConfig::ModuleConfig<Config::EventContestSingleOfferConfig>()
                                                                            : nullptr;
}

std::optional<std::vector<Config::EventContestOfferPack>> EventContestOffersController::GetPacks() const {
  auto record = singleOfferConfig();
  if (!record) return std::nullopt;
  return record->packs;
}

int EventContestOffersController::GetLeftTimer() const {
  if (!_eventContestController) return 0;
  return static_cast<int>(std::min<uint64_t>(_eventContestController->GetLeftTimer(), INT_MAX));
}

void EventContestOffersController::AddProduct(const ProductBasic& product) {
  if (_playerStats) MirrorPurchasedProduct(*_playerStats, product.id, static_cast<int64_t>(product.count));
}

void EventContestOffersController::PurchasePack(const std::string& skuId, std::function<void()> success,
                                                std::function<void(const std::string&)> failed, const std::string& fromPlc) {
  Offers::OfferStore::PurchasePack(skuId, fromPlc, std::move(success), std::move(failed));
}

void EventContestOffersController::RemoveOffer() {
  if (_onDisabled) _onDisabled();
  onCompleted.Invoke();
}

}  // namespace Vorl
