/*
 * Turns the configured offers into filled pack containers and a flat list of product ids. The
 * constructor pairs an offer type with a filler that holds the same container as the storage.
 * Initialize empties ids and storage, runs the matching filler for each offer and reads the ids
 * back from the container.
 */
#include "shop/offers/PaymentOffersController.h"

#include <string_view>

#include "core/utils/log/Logg.h"
#include "data/config/GameConfig.h"

namespace Vorl {

using Config::CarromTokensPaymentContent;
using Config::MiniGameTokensPackInfo;

PaymentOffersController::PaymentOffersController() {
  auto carrom = std::make_shared<Payments::PaymentContentContainer<CarromTokensPaymentContent, MiniGameTokensPackInfo>>();
  _storage.Add(carrom);
  static_assert(std::string_view(CarromTokensPaymentContent::kType) == PaymentContentTypes::CARROM_TOKENS);
  _fillers[PaymentContentTypes::CARROM_TOKENS] = [carrom](const Config::PaymentOfferData& offer) {
    auto content = offer.CarromTokensContent();
    if (!content) Logg::LogError("[PaymentOffersController] Unable to find payment content: CarromTokensPaymentContent");
    carrom->Setup(std::move(content));
  };
}

void PaymentOffersController::Initialize() {
  ++initializeCount;
  initialized = true;
  allSku.clear();
  _storage.Clear();
  auto record = GameConfig::ModuleConfig<Config::PaymentOffersConfig>();
  if (!record) {
    Logg::Log("[PaymentOffersController] PaymentOffersConfig is null");
  } else if (record->offers.empty()) {
    Logg::Log("[PaymentOffersController] offers is null");
  } else {
    // An offer whose type has no filler is passed over without a log line.
    for (const auto& offer : record->offers)
      if (auto filler = _fillers.find(offer.type); filler != _fillers.end()) filler->second(offer);
  }
  // Has to follow the fillers, as the ids come from the content they set; without content nothing
  // is added.
  if (auto skus = GetSkuArray<CarromTokensPaymentContent, MiniGameTokensPackInfo>()) allSku.insert(allSku.end(), skus->begin(), skus->end());
}

}  // namespace Vorl
