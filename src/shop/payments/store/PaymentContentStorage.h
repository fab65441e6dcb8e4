#pragma once
// The typed store of the payment offers' content (module "payment_shop"): one container per
// content kind, found by the kind's record type and its pack type together, and the pair of a
// content pack with its store data that the selling dialogs show.

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "net/records/NiceOfferRecords.h"
#include "shop/payments/store/IPayment.h"

namespace Vorl::Payments {

// The names the purchase reports give the pack kinds.
template <class TPack>
struct PaymentPackName;
template <>
struct PaymentPackName<Config::MiniGameTokensPackInfo> {
  static constexpr const char* kName = "MiniGameTokensPackInfo";
};

class IPaymentContentContainer {
 public:
  virtual ~IPaymentContentContainer() = default;
  virtual void Clear() = 0;
};

template <class TContent, class TPack>
class PaymentContentContainer : public IPaymentContentContainer {
 public:
  const std::shared_ptr<TContent>& content() const { return _content; }
  void Setup(std::shared_ptr<TContent> data) { _content = std::move(data); }
  void Clear() override { _content.reset(); }
  // Removes the first pack with this product id; the next options load brings it back.
  void ClearPack(const std::string& sku) {
    if (!_content) return;
    auto& packs = _content->packs;
    for (auto it = packs.begin(); it != packs.end(); ++it)
      if (it->sku == sku) {
        packs.erase(it);
        return;
      }
  }

 private:
  std::shared_ptr<TContent> _content;
};

class PaymentContentStorage {
 public:
  template <class TContent, class TPack>
  void Add(std::shared_ptr<PaymentContentContainer<TContent, TPack>> container) {
    _dict[std::type_index(typeid(TContent))] = std::move(container);
  }
  // The container of the kind when it holds exactly these types; none otherwise, also for a kind
  // never registered.
  template <class TContent, class TPack>
  PaymentContentContainer<TContent, TPack>* GetValue() const {
    auto it = _dict.find(std::type_index(typeid(TContent)));
    return it == _dict.end() ? nullptr : dynamic_cast<PaymentContentContainer<TContent, TPack>*>(it->second.get());
  }
  // Empties every container; the registrations stay.
  void Clear() {
    for (auto& [kind, container] : _dict) container->Clear();
  }

 private:
  std::map<std::type_index, std::shared_ptr<IPaymentContentContainer>> _dict;
};

// A content pack with the store's data of its product.
template <class TPack>
struct PaymentPack {
  TPack pack;
  StoreProductMetadata metadata;
};

template <class TPack>
struct PaymentOffer {
  std::vector<PaymentPack<TPack>> packs;
};

}  // namespace Vorl::Payments
