#include "progress/pets/PetOffersController.h"

#include <algorithm>
#include <climits>

#include "data/config/GameConfig.h"
#include "data/config/PetRecords.h"
#include "net/backend/ServerTime.h"
#include "shop/offers/OfferStore.h"

namespace Vorl {

std::shared_ptr<Config::PetOffersConfig> PetOffersController::config() {
  return GameConfig::ModuleEnabled<Config::PetOffersConfig>() ? GameConfig::ModuleConfig<Config::PetOffersConfig>() : nullptr;
}

int PetOffersController::GetLeftTimer() const {
  auto record = config();
  if (!record || record->finishTime == 0) return 0;
  const int64_t left = static_cast<int64_t>(record->finishTime) - static_cast<int64_t>(Network::ServerTime::realtimeSinceStartup());
  return static_cast<int>(std::clamp<int64_t>(left, 0, INT_MAX));
}

void PetOffersController::PurchasePack(const std::string& skuId, std::function<void()> success,
                                       std::function<void(const std::string&)> failed, const std::string& fromPlc) {
  Offers::OfferStore::PurchasePack(skuId, fromPlc, std::move(success), std::move(failed));
}

void PetOffersController::RemoveOffer() {
  if (_onDisabled) _onDisabled();
  onCompleted.Invoke();
}

}  // namespace Vorl
