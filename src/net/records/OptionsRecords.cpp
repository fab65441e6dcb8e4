/*
 * Describes which members of the options snapshot belong to which cache group, and implements the
 * snapshot's record mapping. One hand-written table is the source: SmartTagMembers returns it
 * whole, and SmartTagGroups derives a shorter list of wire keys and groups from it. Both lists are
 * built on first use and then shared by all callers as read-only data.
 */
#include "net/records/OptionsRecords.h"
#include "core/mapping/RecordImpl.h"

namespace Vorl::Network {

// The table is a function-local static, so it is built once, on the first call, and concurrent
// first calls wait for it. Callers get a reference to that one vector and may keep it while the
// program runs.
const std::vector<OptionsGetResponse::SmartTagMember>& OptionsGetResponse::SmartTagMembers() {
  // Each row repeats the wire key given in the header's VORL_RECORD, so the two must change
  // together. The key often differs from the member name: leaguesConfig travels as "leagueConfig"
  // and clans as "clan". The rows split into 40, 14, 5 and 11 for groups 0 to 3, which makes the
  // 70 stated in the header.
  static const std::vector<SmartTagMember> members = {
      {"giftUrlTemplate", "giftUrlTemplate", 0},
      {"bottleUrlPaths", "bottleUrlPaths", 0},
      {"bottleId", "bottleId", 0},
      {"isPaymentEnabled", "isPaymentEnabled", 0},
      {"kickDelay", "kickDelay", 0},
      {"kickPrice", "kickPrice", 0},
      {"kickSavePrice", "kickSavePrice", 0},
      {"productImageTemplate", "productImageTemplate", 0},
      {"ostrelProductImageTemplate", "ostrelProductImageTemplate", 0},
      {"ostrelProductSizedImageTemplate", "ostrelProductSizedImageTemplate", 0},
      {"framesBundlesTemplate", "framesBundlesTemplate", 0},
      {"hatsBundlesTemplate", "hatsBundlesTemplate", 0},
      {"roomAvatarEffectTemplate", "roomAvatarEffectTemplate", 0},
      {"vipSubscriptionsUrl", "vipSubscriptionsUrl", 0},
      {"incrementChancesData", "incrementChancesData", 0},
      {"changeRoomCountdown", "change_room_countdown", 0},
      {"isAvailableForeignRoom", "is_available_foreign_room", 0},
      {"banPhotoUrl", "ban_photo_url", 0},
      {"enableValueAddedTax", "enableValueAddedTax", 0},
      {"leagueCupUrlTemplates", "leagueCupUrlTemplates", 0},
      {"leaguesConfig", "leagueConfig", 0},
      {"clanLeagueConfig", "clan_league", 0},
      {"wheelConfig", "wheelConfig", 0},
      {"wheelProduct", "wheelProduct", 0},
      {"ticketSubjects", "ticketSubjects", 0},
      {"leagueHelpRulesTemplate", "leagueHelpRulesTemplate", 0},
      {"actionsLeagueHelpRulesTemplate", "actionsLeagueHelpRulesTemplate", 0},
      {"clanLeagueHelpRulesTemplate", "clanLeagueHelpRulesTemplate", 0},
      {"giftSelfSendingFactor", "giftSelfSendingFactor", 0},
      {"giftCollectionSelfSendingFactor", "giftCollectionSelfSendingFactor", 0},
      {"products", "products", 0},
      {"isVipPurchaseEnabled", "is_vip_purchase_enabled", 0},
      {"sku", "sku", 0},
      {"skuMagicbox", "skuMagicbox", 0},
      {"adPoints", "ad_points", 0},
      {"adPointsProbability", "ad_points_probability", 0},
      {"clans", "clan", 0},
      {"adultAge", "adult_age", 0},
      {"maxNameLength", "max_name_length", 0},
      {"commissions", "commissions", 0},

      {"giftsList", "giftsList", 1},
      {"giftConfigByGroupAndSex", "giftConfigByGroupAndSex", 1},
      {"giftCollections", "giftCollections", 1},
      {"newbieGiftsData", "newbieGifts", 1},
      {"effects", "effects", 1},
      {"effectsEnabled", "effectsEnabled", 1},
      {"interactionsTopConfig", "interactions_top_config", 1},
      {"interactionTopEnabled", "interaction_top_enabled", 1},
      {"superVipEnabled", "super_vip_enabled", 1},
      {"superVipConfig", "super_vip_config", 1},
      {"hideOpponentsInfoEnabled", "hide_opponents_info_enabled", 1},
      {"offersBlockEnabled", "offers_block_enabled", 1},
      {"offlineRoomEnabled", "offline_room_enabled", 1},
      {"multiGiftMenuEnabled", "multi_gift_menu_enabled", 1},

      {"inventory", "inventory", 2},
      {"contest", "contest_config", 2},
      {"translatorEnabled", "translator_enabled", 2},
      {"rarity", "rarity", 2},
      {"translatorLang", "translator_lang", 2},

      {"sales", "sales", 3},
      {"userTasks", "userTasks", 3},
      {"userHasTasks", "userHasTasks", 3},
      {"magicBoxPacks", "magicBoxPacks", 3},
      {"adPointsAvailable", "ad_points_available", 3},
      {"albums", "albums", 3},
      {"coinsBonusSale", "coins_bonus_sale", 3},
      {"stickersBoosters", "stickerBooster", 3},
      {"experiments", "experiments", 3},
      {"niceOffersConfig", "nice_offers_config", 3},
      {"niceOffersEnabled", "nice_offers_enabled", 3},
  };
  return members;
}

// Calls SmartTagMembers instead of naming its table directly, so that table is sure to exist
// before the copy starts, whichever of the two functions is called first.
const std::vector<std::pair<const char*, int>>& OptionsGetResponse::SmartTagGroups() {
  static const std::vector<std::pair<const char*, int>> groups = [] {
    std::vector<std::pair<const char*, int>> list;
    // Drops the member name and keeps the order: the changeRoomCountdown row gives
    // ("change_room_countdown", 0). Only the pointer is copied, which stays valid because the keys
    // are string literals. Compare keys by their text, not by pointer.
    for (const auto& m : SmartTagMembers()) list.emplace_back(m.key, m.group);
    return list;
  }();
  return groups;
}

}  // namespace Vorl::Network

namespace Vorl::Network {

VORL_RECORD_IMPL(OptionsGetResponse)

}  // namespace Vorl::Network
