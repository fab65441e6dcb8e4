/*
 * Implements the mappings of the offer, payment shop, bank and benefit records that the header
 * declares; it holds no logic of its own.
 */
#include "net/records/NiceOfferRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Config {

VORL_RECORD_IMPL(NiceOffersActive, NiceProduct, NiceOfferItem, NiceOffer, NiceOffersConfig, BasePaymentPackInfo,
                 MiniGameTokensPackInfo, CarromTokensPaymentContent, PaymentOfferData, PaymentOffersConfig,
                 BankWidgetConfig, LandingPageConfig, PurchasedItemsConfig, BankConfig, BenefitsConfig)

}  // namespace Vorl::Config
