#pragma once
// The product ids of every selling feature, gathered from the options for the purchase facade.

#include "shop/payments/store/IPayment.h"

namespace Vorl {

class GameConfig;
class PaymentOffersController;

// A missing part of the options gives an empty list (or an empty id).
Payments::PurchasingSkus GatherPurchasingSkus(const GameConfig& config, const PaymentOffersController* paymentOffers);

}  // namespace Vorl
