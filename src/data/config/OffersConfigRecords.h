/*
 * Defines the data of several independent offer modules as plain structs, each paired with a macro
 * line that lists its fields and, where they differ, their keys. The structs nest from small to
 * large: products and effects sit in items, items in offers, and offers in the module's config.
 * Optional parts are shared pointers that start out null, so readers check them before use.
 * Behaviour is kept to a few helpers that change flags, drop offers or build an address.
 */
#pragma once
// Module records of the offers and paid boxes: rich-effect offers, the dating triple offer, value
// offers, the retro store of loot boxes, the rewarded-video slider and the product robber.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/records/GoodsRecords.h"
#include "net/records/ProductBasic.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Config {

enum class RichEffectOfferType { none = 0, silverCar1 = 1 };
// Lists the enumerators again by name, so a new kind has to be added in both places.
VORL_ENUM_NAMES(RichEffectOfferType, none, silverCar1)

struct RichEffectsOfferData {
  std::string sku;
  // Null when the offer has no effects; CheckOffersDataTypes skips such an offer.
  std::shared_ptr<EffectsList> effects;
  std::string priceStickerText;
};
// Keys here equal the member names, camel case included, so renaming a member changes the key that
// is read.
VORL_RECORD(RichEffectsOfferData, VORL_FIELD(sku), VORL_FIELD(effects), VORL_FIELD(priceStickerText))

struct RichEffectsRealOffersConfig {
  std::string title;
  std::string description;
  std::string widgetTitle;
  std::string widgetDescription;
  std::vector<RichEffectsOfferData> offersData;
  RichEffectOfferType offerType = RichEffectOfferType::none;
  // Unsigned, so compare before subtracting: a finish of 100 minus a current time of 101 wraps to
  // a huge number instead of giving -1.
  uint64_t finishTime = 0;

  // Stamps every effect of each offer with the kind of the list that holds it.
  void CheckOffersDataTypes();
};
VORL_RECORD(RichEffectsRealOffersConfig, VORL_FIELD(title), VORL_FIELD(description), VORL_FIELD(widgetTitle),
            VORL_FIELD(widgetDescription), VORL_FIELD(offersData), VORL_FIELD(offerType), VORL_FIELD(finishTime))

// Module "rich_effects".
struct RichEffectsConfig {
  float delayTime = 0;
  // Null when there are no offers, both by default and after ClearOffers.
  std::shared_ptr<RichEffectsRealOffersConfig> offersConfig;

  // Releases only this record's share; whoever else holds the pointer keeps the offers. The delay
  // stays as it was.
  void ClearOffers() { offersConfig.reset(); }
};
VORL_RECORD(RichEffectsConfig, VORL_FIELD(delayTime), VORL_FIELD(offersConfig))

struct TripleOfferItem {
  // One step of the triple offer. Its three flags are independent: unlocking does not mark a step
  // as received, and receiving does not lock it or unlock the next one.
  std::string sku;
  std::vector<ProductBasicWithHint> products;
  std::vector<ExpiredGood> set;
  bool isFree = false;
  bool isLocked = false;
  bool isReceived = false;
  std::string photoPieceId;

  // Changes this local copy only; nothing is sent from here, and the same holds for SetReceived.
  void Unlock() { isLocked = false; }
  void SetReceived() { isReceived = true; }
};
VORL_RECORD(TripleOfferItem, VORL_FIELD(sku), VORL_FIELD(products), VORL_FIELD(set), VORL_FIELD(isFree),
            VORL_FIELD(isLocked), VORL_FIELD(isReceived), VORL_FIELD(photoPieceId))

// Module "dating_sim_triple_offer".
struct TripleOfferConfig {
  std::string urlTemplate;
  // A remaining span, not a point in time, so it means something only relative to when the record
  // was obtained. Nothing in this record counts it down.
  int32_t secondsLeft = 0;
  std::string bannerName;
  // The steps in order.
  std::vector<TripleOfferItem> offers;

  // Empty without a template; else "{resolution}" by the nearest density, then "{name}" by `id`.
  std::string GetImageUrl(const std::string& id) const;
};
VORL_RECORD(TripleOfferConfig, VORL_FIELD(urlTemplate), VORL_FIELD(secondsLeft), VORL_FIELD(bannerName), VORL_FIELD(offers))

// The layout of a value offer.
enum class ValueOfferType {
  // The numbers are explicit and have gaps: 10 is followed by 17, 18 by 20 and 25 by 31. Do not
  // renumber them or use them as array indexes.
  BoxMain1 = 1,
  BoxMain2 = 2,
  BoxMain3 = 3,
  BoxMain4 = 4,
  BoxMain5 = 5,
  BoxAdditional1 = 6,
  BoxMainNew1 = 7,
  BoxMainNewTriple1 = 8,
  BoxTripleLinesMan = 9,
  BoxTripleLinesWoman = 10,
  BoxSelectDoubleMan = 17,
  BoxSelectDoubleWoman = 18,
  Reconversion1 = 20,
  Reconversion2 = 21,
  // Distinct from Reconversion2, which is 21; the two names are easy to mix up.
  ReconversionType2 = 22,
  ReconversionType3 = 23,
  ReconversionType4 = 24,
  ReconversionType5 = 25,
  BoxTripleLinesUnisexStg = 31,
  X4Promo = 32,
};
// Repeats all the enumerators above; a layout added to the enum needs its name here as well.
VORL_ENUM_NAMES(ValueOfferType, BoxMain1, BoxMain2, BoxMain3, BoxMain4, BoxMain5, BoxAdditional1, BoxMainNew1,
                BoxMainNewTriple1, BoxTripleLinesMan, BoxTripleLinesWoman, BoxSelectDoubleMan, BoxSelectDoubleWoman,
                Reconversion1, Reconversion2, ReconversionType2, ReconversionType3, ReconversionType4, ReconversionType5,
                BoxTripleLinesUnisexStg, X4Promo)

struct ValueOfferContent {
  std::string value;
  // A separate field with its own key, not computed from the text in value, so the two can
  // disagree. As a float it holds whole numbers exactly only up to 16777216.
  float valueAsNumber = 0;
  std::string labelN;
  std::string label;
  std::string sku;
  std::vector<ProductBasicWithHint> products;
  std::vector<ExpiredGood> set;
  // Plain strings, unlike the typed products and set beside them.
  std::vector<std::string> specialProducts;
};
VORL_RECORD(ValueOfferContent, VORL_FIELD(value), VORL_FIELD_AS(valueAsNumber, "value_as_number"),
            VORL_FIELD_AS(labelN, "label_n"), VORL_FIELD(label), VORL_FIELD(sku), VORL_FIELD(products), VORL_FIELD(set),
            VORL_FIELD_AS(specialProducts, "special_products"))

struct ValueOffer {
  // Zero matches no enumerator, so a default-built offer has no valid layout. A switch over the
  // type needs a branch for it.
  ValueOfferType id = static_cast<ValueOfferType>(0);
  uint64_t finishTime = 0;
  std::string closeAction;
  std::string purchaseAction;
  std::string title;
  std::vector<ValueOfferContent> content;
  bool isNovice = false;
};
// Key styles are mixed: the two actions use snake case, while finishTime and isNovice keep their
// member names. Check this list before assuming a key.
VORL_RECORD(ValueOffer, VORL_FIELD(id), VORL_FIELD(finishTime), VORL_FIELD_AS(closeAction, "close_action"),
            VORL_FIELD_AS(purchaseAction, "purchase_action"), VORL_FIELD(title), VORL_FIELD(content), VORL_FIELD(isNovice))

struct ValueOffersRewardIncreaseInfo {
  int32_t leaguePercent = 0;
  int32_t clanPercent = 0;
  int32_t eventPercent = 0;
  int32_t toursCount = 0;
};
VORL_RECORD(ValueOffersRewardIncreaseInfo, VORL_FIELD_AS(leaguePercent, "league_percent"),
            VORL_FIELD_AS(clanPercent, "clan_percent"), VORL_FIELD_AS(eventPercent, "event_percent"),
            VORL_FIELD_AS(toursCount, "tours_count"))

struct ValueOffersPointsWellInfo {
  int32_t leaguePoints = 0;
  int32_t days = 0;
};
VORL_RECORD(ValueOffersPointsWellInfo, VORL_FIELD_AS(leaguePoints, "league_points"), VORL_FIELD(days))

struct ValueOffersSpecialProductsParameters {
  // Either part can be missing without the other, so each pointer needs its own null check, after
  // the one on the record that holds them.
  std::shared_ptr<ValueOffersRewardIncreaseInfo> rewardIncreaseInfo;
  std::shared_ptr<ValueOffersPointsWellInfo> pointsWellInfo;
};
VORL_RECORD(ValueOffersSpecialProductsParameters, VORL_FIELD_AS(rewardIncreaseInfo, "reward_increase"),
            VORL_FIELD_AS(pointsWellInfo, "points_well"))

// Module "value_offer".
struct ValueOffersConfig {
  // Null means that no offer is active; the other fields can still be set.
  std::shared_ptr<ValueOffer> activeOffer;
  bool isShowAfterBankClosing = false;
  std::shared_ptr<ValueOffersSpecialProductsParameters> specialProductsParameters;
};
// The flag travels under its member name, and the parameters under a key shorter than theirs.
VORL_RECORD(ValueOffersConfig, VORL_FIELD_AS(activeOffer, "active_offer"), VORL_FIELD(isShowAfterBankClosing),
            VORL_FIELD_AS(specialProductsParameters, "special_products_params"))

// One row of a loot box's odds, displayed unchanged.
struct RetroLootBoxProbability {
  std::string groupName;
  // Kept as text, so it takes no part in arithmetic and no rounding can change what is shown.
  std::string percent;
};
VORL_RECORD(RetroLootBoxProbability, VORL_FIELD(groupName), VORL_FIELD(percent))

struct RetroStoreLootBox {
  std::string id;
  // Starts out null, so a box without a price is possible and must be told apart from a price of
  // zero.
  std::shared_ptr<ProductBasic> price;
  int32_t type = 0;
  std::string name;
  std::string description;
  std::vector<RetroLootBoxProbability> probabilities;
  // A flag only: the contents themselves are not part of this record.
  bool isHaveLootBoxContent = false;
};
VORL_RECORD(RetroStoreLootBox, VORL_FIELD(id), VORL_FIELD(price), VORL_FIELD(type), VORL_FIELD(name),
            VORL_FIELD(description), VORL_FIELD(probabilities), VORL_FIELD(isHaveLootBoxContent))

// Module "retro_store".
struct RetroStoreConfig {
  std::vector<RetroStoreLootBox> lootBoxes;
  // Kept apart from lootBoxes; code that looks up a box by id has to search both lists.
  std::vector<RetroStoreLootBox> seasonLootBoxes;
  uint64_t finishTimestamp = 0;
  std::string seasonTitle;
};
VORL_RECORD(RetroStoreConfig, VORL_FIELD(lootBoxes), VORL_FIELD(seasonLootBoxes), VORL_FIELD(finishTimestamp),
            VORL_FIELD(seasonTitle))

// Module "rewarded_video".
struct RewardedVideoConfig {
  // Signed, so an expired value may be represented as negative as well as zero.
  int32_t timeLeft = 0;
};
VORL_RECORD(RewardedVideoConfig, VORL_FIELD(timeLeft))

// Module "product_robber".
struct RobberConfig {
  // The key is plain "price"; the member adds the prefix.
  int32_t robberPrice = 0;
  int32_t addPoints = 0;
  int32_t stolenPoints = 0;
  int32_t minLeagueLevelAllow = 0;
};
// The last key also drops a word: minLeagueLevelAllow is read from "min_league_level".
VORL_RECORD(RobberConfig, VORL_FIELD_AS(robberPrice, "price"), VORL_FIELD_AS(addPoints, "add_points"),
            VORL_FIELD_AS(stolenPoints, "stolen_points"), VORL_FIELD_AS(minLeagueLevelAllow, "min_league_level"))

}  // namespace Vorl::Config
