#pragma once
// The full profile of a player: the own profile the player state loads, and another player's
// profile opened on screen.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/utils/common/RevertAction.h"
#include "net/records/GiftCatalogueRecords.h"
#include "net/records/GiftCollectionRecords.h"
#include "net/records/ProfileConfigRecords.h"
#include "net/records/RelationshipRecords.h"
#include "net/records/GiftPackRecords.h"
#include "net/records/ProfileSubRecords.h"
#include "net/records/ShortProfile.h"
#include "net/records/ProfileCarriedRecords.h"
#include "net/records/ProfileSettingsRecords.h"

namespace Vorl {

// The payer class of a player; travels as its number.
enum class PaymentStatusType { None = 0, Paid = 1, Small = 2, Big = 3 };
VORL_ENUM_NAMES(PaymentStatusType, None, Paid, Small, Big)

class Profile;

// The full profile's view: the card's view plus account data, counters and lists, read through.
class ProfileReadOnly : public ShortProfileReadOnly {
 public:
  ProfileReadOnly();
  ~ProfileReadOnly() override;
  // Moves the collection relay to the newly wrapped profile.
  void OnObjectChanged() override;

  // The wrapped card is a full profile.
  bool isValid() const;
  const Profile* full() const;

  const std::string& socialId() const;
  bool isDeveloper() const;
  const std::string& platform() const;
  bool isAgeHidden() const;
  bool isCityHidden() const;
  int64_t birthday() const;
  const std::string& city() const;
  const std::string& country() const;
  PrivacyReceiveMsgType privacyReceiveMessages() const;
  int32_t clanId() const;
  int32_t clanIconId() const;
  int32_t avatarBorderId() const;
  bool isInClan() const;
  const std::string& clanName() const;
  uint32_t clanLeagueId() const;
  uint32_t clanPointsTotal() const;
  uint64_t vorlesCount() const;
  uint64_t todPointsCount() const;
  uint64_t spyPointsCount() const;
  uint64_t crystalCount() const;
  uint64_t points() const;
  uint64_t contestPoints() const;
  uint64_t tourPoints() const;
  uint64_t giftsCount() const;
  uint32_t profileChangingTime() const;
  uint32_t leagueLevel() const;
  uint32_t leagueExpire() const;
  bool canReceiveFreeNewbieGift() const;
  bool canReceiveLeagueFreeGift() const;
  std::shared_ptr<RequestVpProfileParams> requestVpParams() const;
  std::shared_ptr<VorlPassProfileParams> vorlPassParams() const;
  PaymentStatusType paymentStatus() const;
  bool isKickImmune() const;
  bool isDatingRoutesTutorial() const;
  bool canGoldenKick() const;
  int32_t petsType() const;
  bool isAskPhotoAvailable() const;
  bool needConfirm() const;
  bool isVip() const;
  bool isSuperVip() const;
  bool isInvited() const;
  const std::string& about() const;
  std::shared_ptr<GeoGroupShort> eventContestGeoGroup() const;
  std::shared_ptr<UserSubscriptionInfo> userSubscriptionInfo() const;
  std::shared_ptr<RelationshipProfileData> relationship() const;
  std::shared_ptr<ToDProfileData> tod() const;
  const std::vector<GiftPack>* giftPacks() const;
  const std::vector<UserFactModel>* facts() const;
  const std::vector<UserPhoto>* photoGallery() const;
  // New lists of the elements' views (snapshots: a view lives as long as its element stays in
  // the profile's list); empty when no full profile is wrapped.
  std::vector<GiftReadOnly*> gifts() const;
  std::vector<PushSettingReadOnly*> pushSettings() const;
  std::vector<CollectionReadOnly*> collections() const;
  std::vector<LeagueCupReadOnly*> leagueCups() const;
  std::vector<LeagueCupReadOnly*> superLeagueCups() const;
  std::vector<LeagueCupReadOnly*> clanLeagueCups() const;
  std::vector<ProductsReadOnly*> products() const;
  uint64_t GetProductsAmount(ProductType type) const;

  // Written through.
  bool isMuted() const;
  void SetIsMuted(bool value) const;
  std::shared_ptr<Network::Events::RelationProgressState> datingGoalsProgress() const;
  void SetDatingGoalsProgress(std::shared_ptr<Network::Events::RelationProgressState> value) const;
  std::shared_ptr<Network::Events::ProfileCompletionState> profileCompletionState() const;
  void SetProfileCompletionState(std::shared_ptr<Network::Events::ProfileCompletionState> value) const;

  EventSlot<Config::Collection> onCollectionCompleted() const;
  EventSlot<> onGiftsCountChanged() const;
  EventSlot<> onVorlesCountChanged() const;
  EventSlot<> onToDPointsCountChanged() const;
  EventSlot<> onSpyPointsCountChanged() const;
  EventSlot<> onCrystalCountChanged() const;
  // The counters' change events, with the new value.
  EventSlot<uint64_t> onTourPointsChanged() const;
  EventSlot<uint64_t> onContestPointsChanged() const;
  // The profile's collection changes, passed on with the player collection and gift as views
  // (valid while the handler runs).
  EventSlot<CollectionReadOnly*, CollectionGiftReadOnly*, Config::Collection> onCollectionChanged() const;

 private:
  Profile& profile() const;

  mutable Utils::Event<CollectionReadOnly*, CollectionGiftReadOnly*, Config::Collection> _onCollectionChanged;
  Profile* _relayed = nullptr;
  uint64_t _relayId = 0;
  // The relay on the profile checks this, so a view destroyed apart from its profile is never
  // called; the profile itself may already be gone when its own view is destroyed.
  std::shared_ptr<int> _life = std::make_shared<int>(0);
};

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
  // League tour points and contest points: changed locally at once and reconciled with the
  // server. Reading a new value keeps the handlers attached to the counter.
  SyncCounter<uint64_t> tourPoints;
  SyncCounter<uint64_t> contestPoints;

  // Owned products, built from `_productsRaw` after reading; never on the wire.
  std::vector<Products> products;
  // Read by the room's selected-player card.
  bool isMuted = false;

  RecordEvent<> onGiftsCountChanged;
  RecordEvent<> onVorlesCountChanged;
  RecordEvent<> onToDPointsCountChanged;
  RecordEvent<> onSpyPointsCountChanged;
  RecordEvent<> onCrystalCountChanged;
  // The configuration collection of a completed set.
  RecordEvent<Config::Collection> onCollectionCompleted;
  // The player collection, the gift that received the amount, the configuration collection.
  RecordEvent<Collection, CollectionGift, Config::Collection> onCollectionChanged;

  Profile() = default;
  Profile(const Profile&) = default;
  Profile& operator=(const Profile&) = default;
  // A deep copy of what the views expose; the point counters start at 0.
  explicit Profile(const ProfileReadOnly& other);
  explicit Profile(const ShortProfileReadOnly& other) : ShortProfile(other) {}

  ProfileReadOnly* readOnly() override { return GetSpecializedReadOnly<ProfileReadOnly>(); }

  // Each stores the value and raises its callback.
  void SetVorlesCount(uint64_t value);
  void SetGiftsCount(uint64_t value);
  void SetToDPointsCount(uint64_t value);
  void SetSpyPointsCount(uint64_t value);
  void SetCrystalCount(uint64_t value);

  // Builds `products`. A key that is not a decimal 32-bit number is logged and skipped: one bad
  // entry from the server must not cost the player the whole user record.
  void OnDeserialized() override;

  // 0 when the player owns none of that type.
  uint64_t GetProductsAmount(ProductType type) const;
  uint32_t GetLeagueCupsCount(uint32_t leagueId) const;
  uint32_t GetSuperLeagueCupsCount(uint32_t leagueId) const;
  // The own profile follows the own clan league state while it exists; others read the stored values.
  uint32_t GetClanLeagueId() const;
  uint32_t GetClanLeagueExpire() const;
  uint32_t GetClanPointsTotal() const;

  // ---- Local bookings; each returns the undo of exactly its own change, the consequences
  // included (points, the hat put on, collection progress and the rewards of completed sets).
  Utils::RevertAction AddGifts(const Config::Gift& gift, int32_t amount, uint64_t senderId, Profile* statsProfile);
  Utils::RevertAction AddCollections(const Config::Collection& collection, uint32_t amount);
  Utils::RevertAction AddLeagueCup(uint32_t leagueId, uint32_t count);
  Utils::RevertAction ResetTourPoints();
  // Handlers of onCollectionCompleted that book a consequence of their own (a set reward) hand
  // its undo here; it joins the undo of the change that completed the set.
  void CollectUndo(const Utils::RevertAction& undo);

  void UpdateWithSettings(const ProfileSettingsData& settings);
  void SetMatch(bool value);
  void UpdateAbout(const std::string& text) { about = text; }
  void UpdateFacts(const std::vector<UserFactModel>& list) { facts = list; }

 private:
  void CheckHat(uint32_t giftId, std::vector<Utils::RevertAction>& undo);
  void CheckCollectionGift(uint32_t giftId, int32_t amount, std::vector<Utils::RevertAction>& undo);
  Collection& FindOrAddCollection(const Config::Collection& config, std::vector<Utils::RevertAction>& undo);

  std::vector<Utils::RevertAction>* _undoCollector = nullptr;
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
