#pragma once
// The special ("nice") offers of the options snapshot, the payment shop with its typed content, the
// coin bank (widget, landing page, bought items, payment currency) and the user benefits.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/records/VipRecords.h"
#include "net/records/ProductBasic.h"
#include "net/records/RewardRecords.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Config {

// Travels as its name.
enum class NiceOfferType { goldRush = 0, roomMaster = 1, superStyle = 2, none = 3 };
VORL_ENUM_BY_NAME(NiceOfferType, goldRush, roomMaster, superStyle, none)

struct NiceOffersActive {
  NiceOfferType type = NiceOfferType::goldRush;
  // End of the offer, server timestamp.
  int64_t finishTime = 0;
};
VORL_RECORD(NiceOffersActive, VORL_FIELD(type), VORL_FIELD_AS(finishTime, "finish_time"))

struct NiceProduct {
  std::string iconPath;
  // The former count.
  int32_t prevCount = 0;
  int32_t count = 0;
  ProductType productId{};
};
VORL_RECORD(NiceProduct, VORL_FIELD_AS(iconPath, "icon"), VORL_FIELD_AS(prevCount, "prev_count"), VORL_FIELD(count),
            VORL_FIELD_AS(productId, "product_id"))

struct NiceOfferItem {
  std::string sku;
  float priceCoef = 0;
  float price = 0;
  std::vector<NiceProduct> products;
};
VORL_RECORD(NiceOfferItem, VORL_FIELD(sku), VORL_FIELD_AS(priceCoef, "price_coef"), VORL_FIELD(price),
            VORL_FIELD(products))

struct NiceOffer {
  NiceOfferType type = NiceOfferType::goldRush;
  std::vector<NiceOfferItem> niceOfferItems;
  std::string description;
};
VORL_RECORD(NiceOffer, VORL_FIELD(type), VORL_FIELD_AS(niceOfferItems, "items"), VORL_FIELD(description))

struct NiceOffersConfig {
  std::vector<NiceOffersActive> niceOffersActive;
  std::vector<NiceOffer> niceOffers;
};
VORL_RECORD(NiceOffersConfig, VORL_FIELD_AS(niceOffersActive, "nice_offers_active"),
            VORL_FIELD_AS(niceOffers, "nice_offers"))

struct BasePaymentPackInfo {
  // Store product id.
  std::string sku;
};
VORL_RECORD(BasePaymentPackInfo, VORL_FIELD(sku))

// A carrom token pack.
struct MiniGameTokensPackInfo : BasePaymentPackInfo {
  std::string mainImageId;
  std::string title;
  // Shown unchanged.
  std::string discount;
  std::vector<ProductWithOldCount> products;
};
VORL_RECORD_DERIVED(MiniGameTokensPackInfo, BasePaymentPackInfo, VORL_FIELD(mainImageId), VORL_FIELD(title),
                    VORL_FIELD(discount), VORL_FIELD(products))

// The content of a payment offer of one pack kind.
template <class Pack>
struct BasePaymentContent {
  std::vector<Pack> packs;
};

// The one typed content: type "carromTokens".
struct CarromTokensPaymentContent : BasePaymentContent<MiniGameTokensPackInfo> {
  static constexpr const char* kType = "carromTokens";
};
VORL_RECORD(CarromTokensPaymentContent, VORL_FIELD(packs))

struct PaymentOfferData {
  // The kind of content.
  std::string type;
  // Kept as raw JSON until a reader types it.
  Records::RawJson content;

  // The content of a "carromTokens" offer; none for another type or content that does not read.
  std::shared_ptr<CarromTokensPaymentContent> CarromTokensContent() const;
};
VORL_RECORD(PaymentOfferData, VORL_FIELD(type), VORL_FIELD(content))

// Module "payment_shop".
struct PaymentOffersConfig {
  std::vector<PaymentOfferData> offers;
};
VORL_RECORD(PaymentOffersConfig, VORL_FIELD(offers))

enum class BankWidgetType {
  None = 0,
  SingleOffer = 1,
  TripleNoviceOffer = 2,
  MagicBoxSingleOffer = 3,
  MagicBoxTripleOffer = 4,
  DoubleSelectOffer = 5,
  PetOffer = 6,
  RichEffectOffer = 7,
  EventContestSingleOffer = 8
};
VORL_ENUM_NAMES(BankWidgetType, None, SingleOffer, TripleNoviceOffer, MagicBoxSingleOffer, MagicBoxTripleOffer,
                DoubleSelectOffer, PetOffer, RichEffectOffer, EventContestSingleOffer)

enum class NotEnoughMoneyDialogType { DefaultStyle = 0, NewStyle = 1 };
VORL_ENUM_NAMES(NotEnoughMoneyDialogType, DefaultStyle, NewStyle)

enum class LandingPageStatus { Disable = 0, Enable = 1, ByCurrencyCode = 2 };
VORL_ENUM_NAMES(LandingPageStatus, Disable, Enable, ByCurrencyCode)

struct BankWidgetConfig {
  bool isShowPayerOffer = false;
  bool isShowMagicBox = false;
  BankWidgetType type = BankWidgetType::None;
  NotEnoughMoneyDialogType notEnoughMoneyDialogType = NotEnoughMoneyDialogType::DefaultStyle;
};
VORL_RECORD(BankWidgetConfig, VORL_FIELD(isShowPayerOffer), VORL_FIELD(isShowMagicBox), VORL_FIELD(type),
            VORL_FIELD(notEnoughMoneyDialogType))

struct LandingPageConfig {
  LandingPageStatus status = LandingPageStatus::Disable;
  // With ByCurrencyCode the page is used only for these store currencies.
  std::vector<std::string> currencyList;
  // Opened only when it is a web address.
  std::string url;

  // `url` when it may be opened: http or https; any other scheme is logged and gives none.
  std::string SafeUrl() const;
};
VORL_RECORD(LandingPageConfig, VORL_FIELD(status), VORL_FIELD(currencyList), VORL_FIELD(url))

// Items bought through the landing page, shown to the player as received.
struct PurchasedItemsConfig {
  std::shared_ptr<PrizesBasic> prizes;
};
VORL_RECORD(PurchasedItemsConfig, VORL_FIELD(prizes))

// Module "bank".
struct BankConfig {
  std::shared_ptr<BankWidgetConfig> widget;
  std::shared_ptr<LandingPageConfig> landingPage;
  std::shared_ptr<PurchasedItemsConfig> purchasedItems;
  // Currency code of the bank's prices.
  std::string paymentCurrency;
};
VORL_RECORD(BankConfig, VORL_FIELD(widget), VORL_FIELD(landingPage), VORL_FIELD(purchasedItems), VORL_FIELD(paymentCurrency))

// Module "user_benefits".
struct BenefitsConfig {
  std::vector<VipBenefit> benefits;
};
VORL_RECORD(BenefitsConfig, VORL_FIELD(benefits))

}  // namespace Vorl::Config
