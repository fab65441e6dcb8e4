#pragma once
// The full profile of a player: the own profile the player state loads, and another player's
// profile opened on screen.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/config/ProfileConfigRecords.h"
#include "data/player/GiftPackRecords.h"
#include "data/player/ProfileSubRecords.h"
#include "data/player/ShortProfile.h"
#include "net/records/ProfileCarriedRecords.h"

namespace Vorl {

// The payer class of a player; travels as its number.
enum class PaymentStatusType { None = 0, Paid = 1, Small = 2, Big = 3 };
VORL_ENUM_NAMES(PaymentStatusType, None, Paid, Small, Big)

class Profile : public ShortProfile {
 public:
  // The social network's id of the player.
  std::string socialId;
  bool isDeveloper = false;
  std::string platform;
  bool isAgeHidden = false;
  bool isCityHidden = false;
  int64_t birthday = 0;
  // League points.
  uint64_t points = 0;
  int32_t petsType = 0;
  // Newest first.
  std::vector<Gift> gifts;
  // Largest count first.
  std::vector<GiftPack> giftPacks;
  std::vector<PushSetting> pushSettings;
  std::vector<Collection> collections;
  uint32_t leagueLevel = 0;
  uint32_t leagueExpire = 0;
  std::vector<LeagueCup> leagueCups;
  std::vector<LeagueCup> superLeagueCups;
  std::vector<LeagueCup> clanLeagueCups;
  uint32_t profileChangingTime = 0;
  bool canReceiveFreeNewbieGift = false;
  bool canReceiveLeagueFreeGift = false;
  std::vector<uint64_t> canReceiveFreeNewbieGiftFrom;
  bool isAskPhotoAvailable = false;
  std::vector<uint64_t> isAskPhotoAllowedFrom;
  std::string country;
  std::string city;
  PrivacyReceiveMsgType privacyReceiveMessages = PrivacyReceiveMsgType::all;
  std::shared_ptr<VorlPassProfileParams> vorlPassParams;
  std::shared_ptr<RequestVpProfileParams> requestVpParams;
  PaymentStatusType paymentStatus = PaymentStatusType::None;
  std::shared_ptr<GeoGroupShort> eventContestGeoGroup;
  std::shared_ptr<UserSubscriptionInfo> userSubscriptionInfo;
  std::shared_ptr<RelationshipProfileData> relationship;
  std::shared_ptr<ToDProfileData> tod;
  std::vector<UserPhoto> photoGallery;
  std::string clanName;
  // The player's own clan points.
  float clanPoints = 0;
  bool isInvited = false;
  std::string about;
  std::vector<UserFactModel> facts;
  // Owned products as the wire has them: decimal product number -> count.
  std::map<std::string, uint64_t> _productsRaw;
  uint32_t clanLeagueId = 0;
  uint32_t clanLeagueExpire = 0;
  uint32_t clanPointsTotal = 0;
  uint64_t todPointsCount = 0;
  uint64_t spyPointsCount = 0;
  uint64_t vorlesCount = 0;
  uint64_t giftsCount = 0;
  uint64_t crystalCount = 0;
  uint64_t tourPoints = 0;
  uint64_t contestPoints = 0;

  // Owned products, built from `_productsRaw` after reading; never on the wire.
  std::vector<Products> products;
  // Read by the room's selected-player card.
  bool isMuted = false;

  // Builds `products`; throws std::invalid_argument when a product key is not a decimal number,
  // so that the load carrying the profile fails.
  void OnDeserialized() override;

  // 0 when the player owns none of that type.
  uint64_t GetProductsAmount(ProductType type) const;
  uint32_t GetLeagueCupsCount(uint32_t leagueId) const;
  uint32_t GetSuperLeagueCupsCount(uint32_t leagueId) const;
};
VORL_RECORD_DERIVED(Profile, ShortProfile, VORL_FIELD(socialId), VORL_FIELD_AS(isDeveloper, "developer"),
                    VORL_FIELD(platform), VORL_FIELD(isAgeHidden), VORL_FIELD(isCityHidden), VORL_FIELD(birthday),
                    VORL_FIELD(points), VORL_FIELD(petsType), VORL_FIELD(gifts), VORL_FIELD(giftPacks),
                    VORL_FIELD(pushSettings), VORL_FIELD(collections), VORL_FIELD_AS(leagueLevel, "league_level"),
                    VORL_FIELD_AS(leagueExpire, "league_expire"), VORL_FIELD(leagueCups),
                    VORL_FIELD_AS(superLeagueCups, "super_league_cups"), VORL_FIELD(clanLeagueCups),
                    VORL_FIELD(profileChangingTime), VORL_FIELD(canReceiveFreeNewbieGift),
                    VORL_FIELD(canReceiveLeagueFreeGift), VORL_FIELD(canReceiveFreeNewbieGiftFrom),
                    VORL_FIELD(isAskPhotoAvailable), VORL_FIELD(isAskPhotoAllowedFrom), VORL_FIELD(country),
                    VORL_FIELD(city), VORL_FIELD(privacyReceiveMessages), VORL_FIELD(vorlPassParams),
                    VORL_FIELD(requestVpParams), VORL_FIELD(paymentStatus), VORL_FIELD(eventContestGeoGroup),
                    VORL_FIELD(userSubscriptionInfo), VORL_FIELD(relationship), VORL_FIELD(tod),
                    VORL_FIELD(photoGallery), VORL_FIELD_AS(clanName, "clan_name"),
                    VORL_FIELD_AS(clanPoints, "clan_self_points"), VORL_FIELD(isInvited), VORL_FIELD(about),
                    VORL_FIELD(facts), VORL_FIELD_AS(_productsRaw, "products"),
                    VORL_FIELD_AS(clanLeagueId, "clan_league_id"), VORL_FIELD_AS(clanLeagueExpire, "clan_league_expire"),
                    VORL_FIELD_AS(clanPointsTotal, "clan_scores"), VORL_FIELD(todPointsCount),
                    VORL_FIELD(spyPointsCount), VORL_FIELD(vorlesCount), VORL_FIELD(giftsCount),
                    VORL_FIELD(crystalCount), VORL_FIELD(tourPoints), VORL_FIELD_AS(contestPoints, "contest_points"))

}  // namespace Vorl
