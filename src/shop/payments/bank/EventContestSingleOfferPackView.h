#pragma once
// One pack of the event's single offer: its products, its discount and the store price.

#include "shop/payments/bank/OfferPackItemView.h"

namespace Vorl::Config {
struct EventContestOfferPack;
}

namespace Vorl::FeatureDialogs {

class EventContestSingleOfferPackView : public Payments::OfferPackItemView {
 public:
  // Without a pack the view shows no product and no button; a pack the store does not price
  // shows no button either.
  void Initialize(const Config::EventContestOfferPack* pack, Purchase purchase);

 protected:
  void OnCreated() override;

 private:
  engine::Text* _discountText = nullptr;
};

}  // namespace Vorl::FeatureDialogs
