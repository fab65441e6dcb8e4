#pragma once
// The options snapshot: the one large answer of "api/SmartOptions/get" with the game's templates,
// prices, catalogues, feature switches and configurations, part of the player's state, the server
// time and the server-configured modules. Its JSON form without the envelope is also the options
// template shipped with the app.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "net/records/CompetitionRecords.h"
#include "net/records/ExperimentRecords.h"
#include "net/records/GiftCatalogueRecords.h"
#include "net/records/GiftCollectionRecords.h"
#include "net/records/InventoryCatalogueRecords.h"
#include "net/records/ModuleRecords.h"
#include "net/records/NiceOfferRecords.h"
#include "net/records/NoviceBonusRecords.h"
#include "net/records/PathTemplateRecords.h"
#include "net/records/SalesConfigRecords.h"
#include "net/records/StoreProductRecords.h"
#include "net/records/UserProfileRecords.h"
#include "net/records/VipRecords.h"
#include "net/records/GoodsRecords.h"
#include "net/records/LeagueRecords.h"
#include "net/records/ProfileSubRecords.h"
#include "net/records/AlbumsRecords.h"
#include "net/records/LeaguesClansRecords.h"
#include "net/records/LobbyRecords.h"
#include "net/records/OffersRecords.h"
#include "net/records/ProfileSettingsRecords.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Config {
class OptionsCatalogues;
}  // namespace Vorl::Config

namespace Vorl::Network {

// Every list, map and record starts empty or absent, every number 0 and every flag false; a key
// missing from the answer leaves its member so.
struct OptionsGetResponse {
  // The answer may be decoded as MessagePack (JSON is the fallback), through the same declaration.
  static constexpr bool kMsgPack = true;
  // The record has response-cache groups; nothing reads the number itself, the groups are 0 to 3.
  static constexpr int kSupportsSmartTag = 4;

  // A member of a cache group: its member name, its wire key and its group.
  struct SmartTagMember {
    const char* member;
    const char* key;
    int group;
  };
  // The 70 members with a cache group, in declaration order; the other 15 always come from the
  // answer itself.
  static const std::vector<SmartTagMember>& SmartTagMembers();
  // The same as (wire key, group) pairs.
  static const std::vector<std::pair<const char*, int>>& SmartTagGroups();

  // ---- Cache group 0: templates, prices, shop and league basics
  std::string giftUrlTemplate;
  std::shared_ptr<Config::ImageUrl> bottleUrlPaths;
  int32_t bottleId = 0;
  bool isPaymentEnabled = false;
  int32_t kickDelay = 0;
  int32_t kickPrice = 0;
  int32_t kickSavePrice = 0;
  std::string productImageTemplate;
  std::string ostrelProductImageTemplate;
  std::string ostrelProductSizedImageTemplate;
  // The configuration keeps its built-in templates while these three are empty.
  std::string framesBundlesTemplate;
  std::string hatsBundlesTemplate;
  std::string roomAvatarEffectTemplate;
  std::string vipSubscriptionsUrl;
  // One value per step of the chance increase.
  std::vector<int32_t> incrementChancesData;
  int32_t changeRoomCountdown = 0;
  bool isAvailableForeignRoom = false;
  std::string banPhotoUrl;
  bool enableValueAddedTax = false;
  std::shared_ptr<Config::ImageUrl> leagueCupUrlTemplates;
  std::vector<LeagueConfig> leaguesConfig;
  std::shared_ptr<ClanLeagueConfig> clanLeagueConfig;
  // Sector number (1 to n) to sector.
  std::map<int32_t, Config::WheelSector> wheelConfig;
  std::shared_ptr<Config::WheelProduct> wheelProduct;
  std::vector<TicketSubject> ticketSubjects;
  std::string leagueHelpRulesTemplate;
  std::string actionsLeagueHelpRulesTemplate;
  std::string clanLeagueHelpRulesTemplate;
  float giftSelfSendingFactor = 0;
  float giftCollectionSelfSendingFactor = 0;
  std::shared_ptr<Config::ProductsIaps> products;
  bool isVipPurchaseEnabled = false;
  // Store product identifiers.
  std::vector<std::string> sku;
  std::vector<std::string> skuMagicbox;
  std::vector<AdPoint> adPoints;
  std::vector<AdPointProbability> adPointsProbability;
  std::shared_ptr<Config::ClansConfig> clans;
  int32_t adultAge = 0;
  int32_t maxNameLength = 0;
  std::shared_ptr<Config::PurchaseComissions> commissions;

  // ---- Cache group 1: gifts, effects, feature switches
  std::vector<Config::Gift> giftsList;
  std::vector<Config::GenderGiftGroupsConfig> giftConfigByGroupAndSex;
  // The female groups, then the male groups.
  std::vector<std::vector<Config::CollectionGroup>> giftCollections;
  // Free gifts for newcomers: [sender sex][receiver sex] (0 female, 1 male) to gift ids.
  std::vector<std::vector<std::vector<uint32_t>>> newbieGiftsData;
  // Read only while `effectsEnabled` is true.
  std::shared_ptr<EffectsList> effects;
  bool effectsEnabled = false;
  std::shared_ptr<Config::InteractionsTopConfig> interactionsTopConfig;
  bool interactionTopEnabled = false;
  bool superVipEnabled = false;
  std::shared_ptr<Config::SuperVipConfig> superVipConfig;
  bool hideOpponentsInfoEnabled = false;
  bool offersBlockEnabled = false;
  bool offlineRoomEnabled = false;
  bool multiGiftMenuEnabled = false;

  // ---- Cache group 2: inventory, contests, translator
  std::vector<Config::InventoryGroup> inventory;
  std::shared_ptr<Config::ContestConfig> contest;
  bool translatorEnabled = false;
  std::vector<Config::RarityConfig> rarity;
  std::string translatorLang;

  // ---- Cache group 3: sales, tasks, boxes, albums, offers
  std::shared_ptr<Config::SalesConfig> sales;
  // The player's own task list.
  std::vector<Task> userTasks;
  int32_t userHasTasks = 0;
  std::vector<Config::MagicBox> magicBoxPacks;
  std::vector<std::string> adPointsAvailable;
  std::shared_ptr<Albums::AlbumsConfig> albums;
  std::shared_ptr<Config::CoinBonusSale> coinsBonusSale;
  std::shared_ptr<Albums::StickersBoosters> stickersBoosters;
  // Experiments by name.
  std::map<std::string, Config::ExperimentConfig> experiments;
  std::shared_ptr<Config::NiceOffersConfig> niceOffersConfig;
  bool niceOffersEnabled = false;

  // ---- No cache group: the player's live state and the clock
  std::shared_ptr<League> leagueData;
  // Seconds until the next free wheel spin.
  uint64_t leftTimeForFreeSpin = 0;
  uint64_t wheelPeriodHours = 0;
  // The server popups to show.
  std::vector<std::string> popups;
  // Server time in seconds; every options load resets the server clock from it.
  uint64_t serverTime = 0;
  std::shared_ptr<ClanLeagueState> clanLeagueState;
  std::vector<ClanLeagueRewards> clanLeagueRewards;
  std::shared_ptr<JoinFriendOptions> joinFriendOptions;
  bool needShowDialogsIcon = false;
  std::shared_ptr<Config::UserInfo> user;
  bool freeNoviceBonusEnabled = false;
  std::shared_ptr<Config::FreeNoviceBonusConfig> freeNoviceBonusConfig;
  bool dontShowMagicBoxDialog = false;
  int32_t leagueMinForSuperLeague = 0;
  // Handed whole to the module registry.
  std::vector<Config::Module> modules;

  // Not part of the wire form: the catalogues of an answer the decoding worker read, built from
  // its gift list and groups, collections and inventory, which are then empty here.
  std::shared_ptr<Config::OptionsCatalogues> catalogues;
};
VORL_RECORD(OptionsGetResponse, VORL_FIELD(giftUrlTemplate), VORL_FIELD(bottleUrlPaths), VORL_FIELD(bottleId),
            VORL_FIELD(isPaymentEnabled), VORL_FIELD(kickDelay), VORL_FIELD(kickPrice), VORL_FIELD(kickSavePrice),
            VORL_FIELD(productImageTemplate), VORL_FIELD(ostrelProductImageTemplate),
            VORL_FIELD(ostrelProductSizedImageTemplate), VORL_FIELD(framesBundlesTemplate),
            VORL_FIELD(hatsBundlesTemplate), VORL_FIELD(roomAvatarEffectTemplate), VORL_FIELD(vipSubscriptionsUrl),
            VORL_FIELD(incrementChancesData), VORL_FIELD_AS(changeRoomCountdown, "change_room_countdown"),
            VORL_FIELD_AS(isAvailableForeignRoom, "is_available_foreign_room"),
            VORL_FIELD_AS(banPhotoUrl, "ban_photo_url"), VORL_FIELD(enableValueAddedTax),
            VORL_FIELD(leagueCupUrlTemplates), VORL_FIELD_AS(leaguesConfig, "leagueConfig"),
            VORL_FIELD_AS(clanLeagueConfig, "clan_league"), VORL_FIELD(wheelConfig), VORL_FIELD(wheelProduct),
            VORL_FIELD(ticketSubjects), VORL_FIELD(leagueHelpRulesTemplate), VORL_FIELD(actionsLeagueHelpRulesTemplate),
            VORL_FIELD(clanLeagueHelpRulesTemplate), VORL_FIELD(giftSelfSendingFactor),
            VORL_FIELD(giftCollectionSelfSendingFactor), VORL_FIELD(products),
            VORL_FIELD_AS(isVipPurchaseEnabled, "is_vip_purchase_enabled"), VORL_FIELD(sku), VORL_FIELD(skuMagicbox),
            VORL_FIELD_AS(adPoints, "ad_points"), VORL_FIELD_AS(adPointsProbability, "ad_points_probability"),
            VORL_FIELD_AS(clans, "clan"), VORL_FIELD_AS(adultAge, "adult_age"),
            VORL_FIELD_AS(maxNameLength, "max_name_length"), VORL_FIELD(commissions),
            // group 1
            VORL_FIELD(giftsList), VORL_FIELD(giftConfigByGroupAndSex), VORL_FIELD(giftCollections),
            VORL_FIELD_AS(newbieGiftsData, "newbieGifts"), VORL_FIELD(effects), VORL_FIELD(effectsEnabled),
            VORL_FIELD_AS(interactionsTopConfig, "interactions_top_config"),
            VORL_FIELD_AS(interactionTopEnabled, "interaction_top_enabled"),
            VORL_FIELD_AS(superVipEnabled, "super_vip_enabled"), VORL_FIELD_AS(superVipConfig, "super_vip_config"),
            VORL_FIELD_AS(hideOpponentsInfoEnabled, "hide_opponents_info_enabled"),
            VORL_FIELD_AS(offersBlockEnabled, "offers_block_enabled"),
            VORL_FIELD_AS(offlineRoomEnabled, "offline_room_enabled"),
            VORL_FIELD_AS(multiGiftMenuEnabled, "multi_gift_menu_enabled"),
            // group 2
            VORL_FIELD(inventory), VORL_FIELD_AS(contest, "contest_config"),
            VORL_FIELD_AS(translatorEnabled, "translator_enabled"), VORL_FIELD(rarity),
            VORL_FIELD_AS(translatorLang, "translator_lang"),
            // group 3
            VORL_FIELD(sales), VORL_FIELD(userTasks), VORL_FIELD(userHasTasks), VORL_FIELD(magicBoxPacks),
            VORL_FIELD_AS(adPointsAvailable, "ad_points_available"), VORL_FIELD(albums),
            VORL_FIELD_AS(coinsBonusSale, "coins_bonus_sale"), VORL_FIELD_AS(stickersBoosters, "stickerBooster"),
            VORL_FIELD(experiments), VORL_FIELD_AS(niceOffersConfig, "nice_offers_config"),
            VORL_FIELD_AS(niceOffersEnabled, "nice_offers_enabled"),
            // no group
            VORL_FIELD(leagueData), VORL_FIELD(leftTimeForFreeSpin), VORL_FIELD(wheelPeriodHours), VORL_FIELD(popups),
            VORL_FIELD_AS(serverTime, "server_time"), VORL_FIELD_AS(clanLeagueState, "clan_league_state"),
            VORL_FIELD_AS(clanLeagueRewards, "clan_league_rewards"),
            VORL_FIELD_AS(joinFriendOptions, "sit_down_to_friends"),
            VORL_FIELD_AS(needShowDialogsIcon, "need_show_dialogs_icon"), VORL_FIELD(user),
            VORL_FIELD_AS(freeNoviceBonusEnabled, "free_novice_products_enabled"),
            VORL_FIELD_AS(freeNoviceBonusConfig, "free_novice_products_config"),
            VORL_FIELD_AS(dontShowMagicBoxDialog, "dont_box_after_close_shop"), VORL_FIELD(leagueMinForSuperLeague),
            VORL_FIELD(modules))

// The decoding worker's work on a decoded answer, before the main thread gets it: the modules'
// parameters read into their records, the catalogues started (data/config/OptionsCatalogues.cpp).
void PrepareDecoded(OptionsGetResponse& response);

}  // namespace Vorl::Network
