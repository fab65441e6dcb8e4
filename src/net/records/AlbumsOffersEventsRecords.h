#pragma once
// Push events of sticker albums, points, products, offers, medals and rewarded adverts.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/records/MastersRecords.h"
#include "net/records/RoomMusicRecords.h"
#include "net/records/SalesConfigRecords.h"
#include "net/records/ProductBasic.h"
#include "net/backend/ServerRecords.h"
#include "net/records/OffersRecords.h"

namespace Vorl::Network::Events {

// ---- Albums, points, products and offers

struct AlbumCollectionCompleted : IEvent {
  static constexpr const char* kMethodName = "sticker_collection_completed";
  uint64_t userId = 0;
  int32_t collectionId = 0;
};
VORL_RECORD_DERIVED(AlbumCollectionCompleted, IEvent, VORL_FIELD_AS(userId, "user_id"),
                    VORL_FIELD_AS(collectionId, "collection_id"))

struct AlbumStickerReceived : IEvent {
  static constexpr const char* kMethodName = "stickers.received";
  std::vector<int32_t> stickerIds;
};
VORL_RECORD_DERIVED(AlbumStickerReceived, IEvent, VORL_FIELD(stickerIds))

// The room feature copies the attempt count and the time until the next attempt.
struct ChangeWithPhotoUpdate : IEvent {
  static constexpr const char* kMethodName = "room.changeWithPhoto";
  std::shared_ptr<Config::RoomChangeWithPhotoConfig> withPhoto;
};
VORL_RECORD_DERIVED(ChangeWithPhotoUpdate, IEvent, VORL_FIELD(withPhoto))

struct ClanPointsUpdated : IEvent {
  static constexpr const char* kMethodName = "clan_points";
  float points = 0;
};
VORL_RECORD_DERIVED(ClanPointsUpdated, IEvent, VORL_FIELD(points))

struct MagicVorlSaleFinish : IEvent {
  static constexpr const char* kMethodName = "magic_vorl_sale.finish";
};
VORL_RECORD_DERIVED(MagicVorlSaleFinish, IEvent)

struct ContestPoints : IEvent {
  static constexpr const char* kMethodName = "contest.points";
  uint64_t contestPoints = 0;
  uint64_t userId = 0;
};
VORL_RECORD_DERIVED(ContestPoints, IEvent, VORL_FIELD_AS(contestPoints, "contest_points"), VORL_FIELD(userId))

// New balances of the player's products.
struct ProductsUpdate : IEvent {
  static constexpr const char* kMethodName = "products.update";
  std::vector<ProductBasic> products;
};
VORL_RECORD_DERIVED(ProductsUpdate, IEvent, VORL_FIELD(products))

// Show the special coin offer with these values at once.
struct SpecialOfferShow : IEvent {
  static constexpr const char* kMethodName = "offers.waste_coins";
  uint64_t coins = 0;
  uint64_t points = 0;
  float coeff = 0;
};
VORL_RECORD_DERIVED(SpecialOfferShow, IEvent, VORL_FIELD(coins), VORL_FIELD(points), VORL_FIELD(coeff))

// ---- Medals and adverts

struct UpdateMedalData : IEvent {
  static constexpr const char* kMethodName = "medals.updateMedal";
  std::shared_ptr<Config::AchievementMedal> medal;
  // Asks for the profile to be reloaded.
  bool isNeedUpdateProfile = false;
  // A newly earned medal.
  bool isNew = false;
};
VORL_RECORD_DERIVED(UpdateMedalData, IEvent, VORL_FIELD(medal), VORL_FIELD(isNeedUpdateProfile), VORL_FIELD(isNew))

// The advert feature replaces its configured set only when the list is not empty.
struct AdPointsChanged : IEvent {
  static constexpr const char* kMethodName = "adPoints.changed";
  std::vector<AdPoint> adPoints;
};
VORL_RECORD_DERIVED(AdPointsChanged, IEvent, VORL_FIELD(adPoints))

// The advert points now available to the player, by placement name.
struct AdPointsUpdate : IEvent {
  static constexpr const char* kMethodName = "ad_points.update";
  std::vector<std::string> adPointsAvailable;
};
VORL_RECORD_DERIVED(AdPointsUpdate, IEvent, VORL_FIELD_AS(adPointsAvailable, "ad_points_available"))

// Rewarded adverts are blocked for this many seconds.
struct RewardedVideoDisabled : IEvent {
  static constexpr const char* kMethodName = "rewardedVideo.disabled";
  int32_t timeLeft = 0;
};
VORL_RECORD_DERIVED(RewardedVideoDisabled, IEvent, VORL_FIELD(timeLeft))

struct RewardedVideoRewardReceived : IEvent {
  static constexpr const char* kMethodName = "rewardedVideo.rewardReceived";
};
VORL_RECORD_DERIVED(RewardedVideoRewardReceived, IEvent)

// The sale slides to show after an advert, with their image template.
struct RewardedVideoSliderViewed : IEvent {
  static constexpr const char* kMethodName = "rewardedVideo.sliderViewed";
  // "template" is a reserved word here; the wire key stays "template".
  std::string template_;
  std::vector<Config::SaleSlide> sales;
};
VORL_RECORD_DERIVED(RewardedVideoSliderViewed, IEvent, VORL_FIELD_AS(template_, "template"), VORL_FIELD(sales))

}  // namespace Vorl::Network::Events
