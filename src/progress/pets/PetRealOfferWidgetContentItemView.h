#pragma once
// The pet offer's content as the bank's widget shows it: its products, its discount and the store
// price of its pack.

#include "shop/payments/bank/ProductSlotWithHint.h"

namespace Vorl::Config {
struct PetOfferContent;
}

namespace Vorl {

class PetRealOfferWidgetContentItemView : public Payments::OfferPackItemView {
 public:
  void Initialize(const Config::PetOfferContent& content, Purchase purchase);

 protected:
  void OnCreated() override;

 private:
  engine::Text* _discountText = nullptr;
};

}  // namespace Vorl
