#pragma once
// Requests and answers of purchases (for coins and the server check of store purchases), coin
// packs, the landing page and super-VIP reward, the coin bank's currency, the interview, cosmetic
// goods and effects, gift collections, inventories, the season pass, the hall of fame, the
// leagues, the bank-closed trigger, magic-box packs and the masters with their padawans.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/records/CompetitionRecords.h"
#include "net/records/ExperimentRecords.h"
#include "net/records/SeasonPassRecords.h"
#include "net/records/StoreProductRecords.h"
#include "net/records/GoodsRecords.h"
#include "net/records/LeagueRecords.h"
#include "net/records/RewardRecords.h"
#include "net/backend/ServerRecords.h"
#include "net/records/LeaguesClansRecords.h"

namespace Vorl::Network {

// The engine tag every store-purchase check carries.
inline constexpr const char* kPurchaseEngineTag = "ostrel";

// ---- Purchases, coin packs and coin-bank records

// Buys a product for coins (the wheel of fortune buys spins with type 14 and their number).
class BuyProductRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/payment/buyProductForCoins", Post, None)
  // A ProductType number.
  int32_t type = 0;
  int32_t count = 0;
};
VORL_RECORD_DERIVED(BuyProductRequest, ServerRequestBase, VORL_FIELD(type), VORL_FIELD(count))

// Asks the server to verify a store purchase.
class BuyProductGooglePlayRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/payment/googlePlay", Post, HttpMethod)

  // Written as JSON text into `developerPayload`; the store portal's check uses it too.
  struct DeveloperPayload {
    // The store product id.
    std::string realSku;
    int32_t saleId = 0;
  };

  BuyProductGooglePlayRequest() : engine(kPurchaseEngineTag) {}

  // The purchase data of the store receipt's payload.
  std::string response;
  // True in a debug build.
  bool sandbox = false;
  // The payload's signature.
  std::string signature;
  std::string developerPayload;
  std::string engine;
  std::string isoCurrencyCode;
  double localizedPrice = 0;
  // The purchase's source, from the purchase facade.
  std::string source;
  // The receiving player of a purchase made for someone else.
  uint64_t idUserTo = 0;
};
VORL_RECORD(BuyProductGooglePlayRequest::DeveloperPayload, VORL_FIELD(realSku), VORL_FIELD(saleId))
VORL_RECORD_DERIVED(BuyProductGooglePlayRequest, ServerRequestBase, VORL_FIELD(response), VORL_FIELD(sandbox),
                    VORL_FIELD(signature), VORL_FIELD(developerPayload), VORL_FIELD(engine),
                    VORL_FIELD(isoCurrencyCode), VORL_FIELD(localizedPrice), VORL_FIELD(source), VORL_FIELD(idUserTo))

struct BuyProductGooglePlayResponse {
  bool result = false;
  bool duplicate = false;
};
VORL_RECORD(BuyProductGooglePlayResponse, VORL_FIELD(result), VORL_FIELD(duplicate))

class BuyProductItunesRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/payment/iTunes", Post, HttpMethod)
  BuyProductItunesRequest() : engine(kPurchaseEngineTag) {}

  // The receipt's payload.
  std::string receipt;
  bool sandbox = false;
  int32_t saleId = 0;
  // Sent empty.
  std::string place;
  std::string engine;
  std::string isoCurrencyCode;
  double localizedPrice = 0;
  uint64_t idUserTo = 0;
};
VORL_RECORD_DERIVED(BuyProductItunesRequest, ServerRequestBase, VORL_FIELD(receipt), VORL_FIELD(sandbox),
                    VORL_FIELD(saleId), VORL_FIELD(place), VORL_FIELD(engine), VORL_FIELD(isoCurrencyCode),
                    VORL_FIELD(localizedPrice), VORL_FIELD(idUserTo))

struct BuyProductItunesResponse {
  std::string result;
};
VORL_RECORD(BuyProductItunesResponse, VORL_FIELD(result))

// The check of a purchase made on the alternative store portal.
class BuyProductUdpRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/payment/ostrelPortal", Post, HttpMethod)
  BuyProductUdpRequest() : engine(kPurchaseEngineTag) {}

  // The payment information from the portal.
  std::string response;
  bool sandbox = false;
  // JSON text of a BuyProductGooglePlayRequest::DeveloperPayload.
  std::string developerPayload;
  std::string engine;
  std::string isoCurrencyCode;
  double localizedPrice = 0;
  std::string source;
  std::string orderQueryToken;
  uint64_t idUserTo = 0;
};
VORL_RECORD_DERIVED(BuyProductUdpRequest, ServerRequestBase, VORL_FIELD(response), VORL_FIELD(sandbox),
                    VORL_FIELD(developerPayload), VORL_FIELD(engine), VORL_FIELD(isoCurrencyCode),
                    VORL_FIELD(localizedPrice), VORL_FIELD(source), VORL_FIELD(orderQueryToken), VORL_FIELD(idUserTo))

struct BuyProductUdpResponse {
  bool result = false;
  bool duplicate = false;
};
VORL_RECORD(BuyProductUdpResponse, VORL_FIELD(result), VORL_FIELD(duplicate))

// The VIP screen showed its new-level hint.
class VipSystemHintShownRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/vipSystem/hintShown", Get, None)
};
VORL_RECORD_DERIVED(VipSystemHintShownRequest, ServerRequestBase)

class GetCoinPacksRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/payment/get_coin_packs", Get, None)
};
VORL_RECORD_DERIVED(GetCoinPacksRequest, ServerRequestBase)

struct GetCoinPacksResponse {
  std::vector<Config::ProductsPack> packs;
};
VORL_RECORD(GetCoinPacksResponse, VORL_FIELD(packs))

class LandingPageGetItemsRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/shop/getLandingPageItems", Post, Both)
};
VORL_RECORD_DERIVED(LandingPageGetItemsRequest, ServerRequestBase)

struct LandingPageGetItemsResponse {
  std::shared_ptr<PrizesBasic> prizes;
};
VORL_RECORD(LandingPageGetItemsResponse, VORL_FIELD(prizes))

// Its answer is read back into a record of its own kind, which nothing reads.
class SuperVipGetReward : public ServerRequestBase {
 public:
  VORL_REQUEST("api/svip/give_rewards", Get, None)
};
VORL_RECORD_DERIVED(SuperVipGetReward, ServerRequestBase)

class UpdateCurrencyRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/bank/updateCurrency", Post, Both)
  // The currency chosen on the landing page.
  std::string currency;
};
VORL_RECORD_DERIVED(UpdateCurrencyRequest, ServerRequestBase, VORL_FIELD(currency))

struct UpdateCurrencyResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(UpdateCurrencyResponse, ServerResponseBase)

// ---- Interview

class InterviewAnswerRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/popupInterview/answer", Post, None)
  // The interview's number from the configuration.
  int32_t number = 0;
  // The question's number.
  int32_t askNumber = 0;
  // The comment.
  std::string answer;
  int32_t mark = 0;
};
VORL_RECORD_DERIVED(InterviewAnswerRequest, ServerRequestBase, VORL_FIELD(number), VORL_FIELD(askNumber),
                    VORL_FIELD(answer), VORL_FIELD(mark))

class InterviewCloseRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/popupInterview/close", Post, None)
  int32_t number = 0;
  // False when the player leaves the interview.
  bool success = false;
};
VORL_RECORD_DERIVED(InterviewCloseRequest, ServerRequestBase, VORL_FIELD(number), VORL_FIELD(success))

// ---- Cosmetic goods, effects, gift collections and inventories

class ActivateEffectRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/inventory_effects/activate", Post, HttpMethod)
  // The effect's type name.
  std::string effectType;
  int32_t effectId = 0;
};
VORL_RECORD_DERIVED(ActivateEffectRequest, ServerRequestBase, VORL_FIELD_AS(effectType, "effect_name"),
                    VORL_FIELD_AS(effectId, "effect_id"))

class ActivateFrameReqeust : public ServerRequestBase {
 public:
  VORL_REQUEST("api/inventory_frames/activate", Post, HttpMethod)
  // The good's id.
  std::string id;
  // The frame's level.
  uint32_t level = 0;
};
VORL_RECORD_DERIVED(ActivateFrameReqeust, ServerRequestBase, VORL_FIELD(id), VORL_FIELD(level))

class ActivateHatReqeust : public ServerRequestBase {
 public:
  VORL_REQUEST("api/inventory_hats/activate", Post, HttpMethod)
  std::string id;
};
VORL_RECORD_DERIVED(ActivateHatReqeust, ServerRequestBase, VORL_FIELD(id))

class ActivateIconReqeust : public ServerRequestBase {
 public:
  VORL_REQUEST("api/inventory_icons/activate", Post, HttpMethod)
  std::string id;
};
VORL_RECORD_DERIVED(ActivateIconReqeust, ServerRequestBase, VORL_FIELD(id))

class ActivateItemRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/inventory_action/activateItem", Post, HttpMethod)
  std::string id;
  // Travels by name.
  Artifact::Type type = Artifact::Type::Frames;
};
VORL_RECORD_DERIVED(ActivateItemRequest, ServerRequestBase, VORL_FIELD(id), VORL_FIELD(type))

// Sends a gift collection.
class AddCollectionRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/collections/add_collection", Post, None)
  // The receiving player.
  uint64_t userId = 0;
  uint32_t collectionId = 0;
  int32_t count = 0;
};
VORL_RECORD_DERIVED(AddCollectionRequest, ServerRequestBase, VORL_FIELD_AS(userId, "user_id"),
                    VORL_FIELD_AS(collectionId, "collection_id"), VORL_FIELD(count))

class DeactivateHatReqeust : public ServerRequestBase {
 public:
  VORL_REQUEST("api/inventory_hats/deactivate", Post, HttpMethod)
};
VORL_RECORD_DERIVED(DeactivateHatReqeust, ServerRequestBase)

class DeactivateIconReqeust : public ServerRequestBase {
 public:
  VORL_REQUEST("api/inventory_icons/deactivate", Post, HttpMethod)
};
VORL_RECORD_DERIVED(DeactivateIconReqeust, ServerRequestBase)

class DeactivateItemRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/inventory_action/deactivateItem", Post, HttpMethod)
  // The kind of good to take off; travels by name.
  Artifact::Type type = Artifact::Type::Frames;
};
VORL_RECORD_DERIVED(DeactivateItemRequest, ServerRequestBase, VORL_FIELD(type))

class InventoryBagsRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/inventory/bags", Get, None)
};
VORL_RECORD_DERIVED(InventoryBagsRequest, ServerRequestBase)

class InventoryEffectsRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/inventory/effects", Get, None)
};
VORL_RECORD_DERIVED(InventoryEffectsRequest, ServerRequestBase)

class ActivateBackgroundRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/profile/applyBackground", Post, None)
  std::string backgroundId;
};
VORL_RECORD_DERIVED(ActivateBackgroundRequest, ServerRequestBase, VORL_FIELD(backgroundId))

class ActivateBottleRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/uniqueBottle/apply", Post, None)
  std::string bottleId;
};
VORL_RECORD_DERIVED(ActivateBottleRequest, ServerRequestBase, VORL_FIELD(bottleId))

// The server's path is all lower case.
class DeactivateBackgroundRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/profile/resetbackground", Get, None)
};
VORL_RECORD_DERIVED(DeactivateBackgroundRequest, ServerRequestBase)

class DeactivateBottleRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/uniqueBottle/reset", Get, None)
};
VORL_RECORD_DERIVED(DeactivateBottleRequest, ServerRequestBase)

// ---- Season pass

// A debug command's request; its answer is read back into a record of its own kind.
class VorlPassAddPoints : public ServerRequestBase {
 public:
  VORL_REQUEST("api/vorlPass/addPoints", Post, None)
  int32_t points = 0;
};
VORL_RECORD_DERIVED(VorlPassAddPoints, ServerRequestBase, VORL_FIELD(points))

class VorlPassCollectRewardRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/vorlPass/collectReward", Post, None)
  int32_t levelId = 0;
  // The level's premium reward rather than the free one.
  bool premium = false;
};
VORL_RECORD_DERIVED(VorlPassCollectRewardRequest, ServerRequestBase, VORL_FIELD(levelId), VORL_FIELD(premium))

struct VorlPassCollectRewardResponse {
  std::string error;
};
VORL_RECORD(VorlPassCollectRewardResponse, VORL_FIELD(error))

// Asks for the payment page address of a pass bought as a gift.
class VorlPassGetGiftedUrlRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/vorlPass/getGiftedUrl", Get, None)
  // The pack to give.
  std::string sku;
  // The receiving player.
  uint64_t giftedUserId = 0;
};
VORL_RECORD_DERIVED(VorlPassGetGiftedUrlRequest, ServerRequestBase, VORL_FIELD(sku), VORL_FIELD(giftedUserId))

struct VorlPassGetGiftedUrlResponse : ServerResponseBase {
  std::string giftedUrl;
};
VORL_RECORD_DERIVED(VorlPassGetGiftedUrlResponse, ServerResponseBase, VORL_FIELD(giftedUrl))

class VorlPassGetLevelPacksRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/vorlPass/getLevelPacks", Get, None)
};
VORL_RECORD_DERIVED(VorlPassGetLevelPacksRequest, ServerRequestBase)

struct VorlPassGetLevelPacksResponse {
  std::vector<Config::VorlPassLevelsPackInfo> packs;
};
VORL_RECORD(VorlPassGetLevelPacksResponse, VORL_FIELD(packs))

class VorlPassGetLevelsRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/vorlPass/get", Get, None)
};
VORL_RECORD_DERIVED(VorlPassGetLevelsRequest, ServerRequestBase)

struct VorlPassGetLevelsResponse {
  std::vector<Config::VorlPassLevel> levels;
};
VORL_RECORD(VorlPassGetLevelsResponse, VORL_FIELD(levels))

// Sent when the player opens the pass from the lobby's slider.
class VorlPassMetaSliderClicked : public ServerRequestBase {
 public:
  VORL_REQUEST("api/vorlPass/metaSliderClicked", Post, None)
};
VORL_RECORD_DERIVED(VorlPassMetaSliderClicked, ServerRequestBase)

// Asks another player for the pass.
class VorlPassRequestVp : public ServerRequestBase {
 public:
  VORL_REQUEST("api/vorlPass/requestVorlPass", Post, None)
  // The player asked.
  uint64_t id = 0;
  // The message.
  std::string text;
};
VORL_RECORD_DERIVED(VorlPassRequestVp, ServerRequestBase, VORL_FIELD(id), VORL_FIELD(text))

// A debug command's request; its answer is read back into a record of its own kind.
class VorlPassResetProgress : public ServerRequestBase {
 public:
  VORL_REQUEST("api/vorlPass/resetProgress", Post, None)
};
VORL_RECORD_DERIVED(VorlPassResetProgress, ServerRequestBase)

// A debug command's request; its answer is read back into a record of its own kind.
class VorlPassSetPremium : public ServerRequestBase {
 public:
  VORL_REQUEST("api/vorlPass/setPremium", Post, None)
};
VORL_RECORD_DERIVED(VorlPassSetPremium, ServerRequestBase)

// ---- Hall of fame and leagues

class HallOfFameTutorialShownRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/hallOfFame/tutorialShown", Post, Both)
  // Which tutorial was shown.
  std::string type;
};
VORL_RECORD_DERIVED(HallOfFameTutorialShownRequest, ServerRequestBase, VORL_FIELD(type))

class LeagueGetAllRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/league/getAll", Get, None)
};
VORL_RECORD_DERIVED(LeagueGetAllRequest, ServerRequestBase)

struct LeagueGetAllResponse {
  std::vector<LeagueSubgroup> group;
  std::vector<LeagueBenefit> leagueBenefits;
  std::shared_ptr<HallOfFameTop> hallOfFameTop;
  std::shared_ptr<VorlPassPointsReward> vorlPassPointsReward;
};
VORL_RECORD(LeagueGetAllResponse, VORL_FIELD(group), VORL_FIELD(leagueBenefits), VORL_FIELD(hallOfFameTop),
            VORL_FIELD(vorlPassPointsReward))

class LeagueGetGroupRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/league/getGroup", Get, None)
};
VORL_RECORD_DERIVED(LeagueGetGroupRequest, ServerRequestBase)

struct LeagueGetGroupResponse {
  std::vector<LeagueUser> leagueUsers;
};
VORL_RECORD(LeagueGetGroupResponse, VORL_FIELD(leagueUsers))

class LeagueGetInfoRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/league/getInfo", Get, None)
};
VORL_RECORD_DERIVED(LeagueGetInfoRequest, ServerRequestBase)

struct LeagueGetInfoResponse {
  std::shared_ptr<League> leagueData;
  std::vector<LeagueConfig> leagueConfig;
};
VORL_RECORD(LeagueGetInfoResponse, VORL_FIELD(leagueData), VORL_FIELD(leagueConfig))

class LeagueGetRewardsRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/league/getRewards", Post, Both)
  int32_t leagueId = 0;
};
VORL_RECORD_DERIVED(LeagueGetRewardsRequest, ServerRequestBase, VORL_FIELD_AS(leagueId, "league_id"))

struct LeagueGetRewardsResponse {
  struct Result {
    int32_t league = 0;
    int32_t level = 0;
    std::shared_ptr<Leagues::Lootbox::Prizes> rewards;
    uint32_t rewardTotalCoins = 0;
  };
  std::shared_ptr<Result> result;
};
VORL_RECORD(LeagueGetRewardsResponse::Result, VORL_FIELD(league), VORL_FIELD(level), VORL_FIELD(rewards),
            VORL_FIELD_AS(rewardTotalCoins, "reward_total_coins"))
VORL_RECORD(LeagueGetRewardsResponse, VORL_FIELD(result))

class LeagueGetTopRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/league/getTop", Get, None)
};
VORL_RECORD_DERIVED(LeagueGetTopRequest, ServerRequestBase)

struct LeagueGetTopResponse {
  std::vector<LeagueUser> leagueUsers;
};
VORL_RECORD(LeagueGetTopResponse, VORL_FIELD(leagueUsers))

class LeagueGivePrizesRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/league/givePrizes", Post, Both)
  // The previous league.
  int32_t leagueId = 0;
};
VORL_RECORD_DERIVED(LeagueGivePrizesRequest, ServerRequestBase, VORL_FIELD(leagueId))

struct LeagueGivePrizesResponse {
  std::shared_ptr<VorlPassPointsReward> vorlPassPointsReward;
};
VORL_RECORD(LeagueGivePrizesResponse, VORL_FIELD(vorlPassPointsReward))

// ---- Bank trigger and magic boxes

class BankClosedTriggerRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/offers/shop_closed", Get, None)
  bool purchases = false;
};
VORL_RECORD_DERIVED(BankClosedTriggerRequest, ServerRequestBase, VORL_FIELD(purchases))

struct BankClosedTriggerResponse {
  std::shared_ptr<Config::ExperimentConfig> result;
};
VORL_RECORD(BankClosedTriggerResponse, VORL_FIELD(result))

// Reloads the magic-box packs; answer: a list of MagicBox.
class GetMagicBoxPacks : public ServerRequestBase {
 public:
  VORL_REQUEST("api/SmartOptions/getMagicboxPacks", Get, None)
};
VORL_RECORD_DERIVED(GetMagicBoxPacks, ServerRequestBase)

// ---- Masters and padawans

class MastersApprovePadawanQuestRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/masters/approvePadawanQuest", Post, None)
  uint32_t questId = 0;
  // A message to the padawan.
  std::string chatMessage;
};
VORL_RECORD_DERIVED(MastersApprovePadawanQuestRequest, ServerRequestBase, VORL_FIELD(questId),
                    VORL_FIELD(chatMessage))

struct MastersApprovePadawanQuestResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(MastersApprovePadawanQuestResponse, ServerResponseBase)

class MastersGetInfoRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/masters/getInfo", Post, None)
};
VORL_RECORD_DERIVED(MastersGetInfoRequest, ServerRequestBase)

struct MastersGetInfoResponse : ServerResponseBase {
  int32_t padawansCount = 0;
  int32_t completedQuestsCount = 0;
  int32_t earnedCoins = 0;
  std::vector<uint64_t> onlinePadawanIds;
};
VORL_RECORD_DERIVED(MastersGetInfoResponse, ServerResponseBase, VORL_FIELD(padawansCount),
                    VORL_FIELD(completedQuestsCount), VORL_FIELD(earnedCoins), VORL_FIELD(onlinePadawanIds))

class MastersGetTaskRewardRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/masters/getQuestReward", Post, HttpMethod)
  uint32_t taskId = 0;
};
VORL_RECORD_DERIVED(MastersGetTaskRewardRequest, ServerRequestBase, VORL_FIELD(taskId))

struct MastersGetTaskRewardResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(MastersGetTaskRewardResponse, ServerResponseBase)

class MastersRefusePadawanQuestRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/masters/refusePadawanQuest", Post, None)
  uint32_t taskId = 0;
};
VORL_RECORD_DERIVED(MastersRefusePadawanQuestRequest, ServerRequestBase, VORL_FIELD(taskId))

struct MastersRefusePadawanQuestResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(MastersRefusePadawanQuestResponse, ServerResponseBase)

class MastersRemovePadawanRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/masters/removePadawan", Post, None)
  uint64_t padawanId = 0;
};
VORL_RECORD_DERIVED(MastersRemovePadawanRequest, ServerRequestBase, VORL_FIELD(padawanId))

struct MastersRemovePadawanResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(MastersRemovePadawanResponse, ServerResponseBase)

}  // namespace Vorl::Network
