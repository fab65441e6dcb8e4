#include "shop/offers/PaymentOffersController.h"

#include "analytics/Logg.h"
#include "data/config/GameConfig.h"

namespace Vorl {

using Config::CarromTokensPaymentContent;
using Config::MiniGameTokensPackInfo;

PaymentOffersController::PaymentOffersController() {
  auto carrom = std::make_shared<Payments::PaymentContentContainer<CarromTokensPaymentContent, MiniGameTokensPackInfo>>();
  _storage.Add(carrom);
  _fillers[CarromTokensPaymentContent::kType] = [carrom](const Config::PaymentOfferData& offer) {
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
  if (record)
    for (const auto& offer : record->offers)
      if (auto filler = _fillers.find(offer.type); filler != _fillers.end()) filler->second(offer);
  if (auto* carrom = GetContentContainer<CarromTokensPaymentContent, MiniGameTokensPackInfo>(); carrom && carrom->content())
    for (const auto& pack : carrom->content()->packs) allSku.push_back(pack.sku);
}

}  // namespace Vorl
