#pragma once
// The payment offers: packs for real money whose content the server configures per kind in the
// module "payment_shop" (the carrom token shop, type "carromTokens"). Each options load fills the
// kinds' containers afresh and lists every pack's product id for the store.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shop/payments/store/PaymentContentStorage.h"

namespace Vorl {

// The content type names of the payment shop's offers.
struct PaymentContentTypes {
  static constexpr const char* CARROM_TOKENS = "carromTokens";
};

class PaymentOffersController {
 public:
  PaymentOffersController();

  // At every options load: the product ids and the containers start empty, then each registered
  // kind takes its offer's content.
  void Initialize();
  void Clear() { initialized = false; }

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  // The product ids of every registered kind's packs, for the store.
  std::vector<std::string> allSku;

  template <class TContent, class TPack>
  Payments::PaymentContentContainer<TContent, TPack>* GetContentContainer() const {
    return _storage.GetValue<TContent, TPack>();
  }
  // The product ids of the kind's packs; none when its container or content is missing.
  template <class TContent, class TPack>
  std::optional<std::vector<std::string>> GetSkuArray() const {
    auto* container = GetContentContainer<TContent, TPack>();
    if (!container || !container->content()) return std::nullopt;
    std::vector<std::string> skus;
    for (const auto& pack : container->content()->packs) skus.push_back(pack.sku);
    return skus;
  }
  template <class TContent, class TPack>
  void ClearOffer() {
    if (auto* container = GetContentContainer<TContent, TPack>()) container->Clear();
  }
  template <class TContent, class TPack>
  void ClearPack(const std::string& sku) {
    if (auto* container = GetContentContainer<TContent, TPack>()) container->ClearPack(sku);
  }

 private:
  Payments::PaymentContentStorage _storage;
  // Offer type -> the routine that fills its kind's container from the offer's content.
  std::map<std::string, std::function<void(const Config::PaymentOfferData&)>> _fillers;
};

}  // namespace Vorl
