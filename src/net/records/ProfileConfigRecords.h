#pragma once
// Configuration-model records that profiles and reward bundles carry: medals, truth-or-dare
// marks, season-pass and event-contest blocks, followers counts, VIP badge and benefit kinds.
// The relationship block, whose own shape is large, keeps its JSON whole here until its feature
// reads it.

#include <cstdint>
#include <string>
#include <vector>

#include "core/reactive/ReadOnlyProvider.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl {

// ---- Medals

// The kinds of the profile's medal slots.
enum class AchievementMedalSlotType { common = 0, vip3 = 1, vip4 = 2, league16 = 3, ring = 4 };
VORL_ENUM_NAMES(AchievementMedalSlotType, common, vip3, vip4, league16, ring)

enum class MedalVersion { none = 0, achievement = 1, ratingLeagues = 2, ring = 4 };
VORL_ENUM_NAMES(MedalVersion, none, achievement, ratingLeagues, ring)

enum class MedalTypes {
  none = 0,
  sendGifts = 1,
  sendClubGifts = 2,
  getGifts = 3,
  getClubGifts = 4,
  buyCoins = 5,
  getVorlPassLevel = 6,
  gameEnter = 7,
  getRoomEnterEffect = 8,
  getRoomExitEffect = 9,
  winEighteenthLeague = 10,
  winSeventhClubLeague = 11,
  buyDogs = 12,
  ratingsSendGift = 13,
  ratingsReceiveGift = 14,
  ratingsPurchaseCoinsWeek = 15,
  ratingsPurchaseCoinsMonth = 16,
  temporaryWinSixthLeagueAndAbove = 17,
  league20reward = 18,
  weddingsTop10Week = 19,
  weddingsTop10Month = 20,
  ring = 1001,
};
VORL_ENUM_NAMES(MedalTypes, none, sendGifts, sendClubGifts, getGifts, getClubGifts, buyCoins, getVorlPassLevel,
                gameEnter, getRoomEnterEffect, getRoomExitEffect, winEighteenthLeague, winSeventhClubLeague, buyDogs,
                ratingsSendGift, ratingsReceiveGift, ratingsPurchaseCoinsWeek, ratingsPurchaseCoinsMonth,
                temporaryWinSixthLeagueAndAbove, league20reward, weddingsTop10Week, weddingsTop10Month, ring)

// A medal as shown on a profile.
class AchievementMedalShortReadOnly;

struct AchievementMedalShort : Utils::ReadOnlyProvider<AchievementMedalShortReadOnly> {
  MedalVersion version = MedalVersion::none;
  MedalTypes medalType = MedalTypes::none;
  // 0: not yet earned.
  uint32_t currentStage = 0;
  std::string currentStageName;
  // Times won (rating medals).
  int32_t count = 0;

  AchievementMedalShort() = default;
  // A profile card's copy: the medal, its stage and the stage's name (not the family or count).
  explicit AchievementMedalShort(const AchievementMedalShortReadOnly& view);
  // The stage and its name become the new medal's; a rating-leagues medal adds its count.
  void UpdateMedalData(const AchievementMedalShort& newMedal) {
    currentStageName = newMedal.currentStageName;
    currentStage = newMedal.currentStage;
    if (newMedal.version == MedalVersion::ratingLeagues) count += newMedal.count;
  }
};

class AchievementMedalShortReadOnly : public Utils::ReadOnlyBase<AchievementMedalShort> {
 public:
  MedalTypes medalType() const { return _object ? _object->medalType : MedalTypes::none; }
  uint32_t currentStage() const { return _object ? _object->currentStage : 0; }
  std::string currentStageName() const { return _object ? _object->currentStageName : std::string(); }
  MedalVersion version() const { return _object ? _object->version : MedalVersion::none; }
  int32_t count() const { return _object ? _object->count : 0; }
};

inline AchievementMedalShort::AchievementMedalShort(const AchievementMedalShortReadOnly& view)
    : medalType(view.medalType()), currentStage(view.currentStage()), currentStageName(view.currentStageName()) {}
VORL_RECORD(AchievementMedalShort, VORL_FIELD(version), VORL_FIELD(medalType), VORL_FIELD(currentStage),
            VORL_FIELD_AS(currentStageName, "stageName"), VORL_FIELD(count))

// ---- Truth or dare

enum class ActivityTypeEnum {
  Empty = 0,
  UglyItem = 1,
  Text = 2,
  AvatarMask = 3,
  GetPoints = 4,
  WhoLooksLike = 5,
  Vorl = 6,
  TextAssignments = 7,
  WhatPictureYouLike = 8,
  PrescriptText = 9,
};
VORL_ENUM_NAMES(ActivityTypeEnum, Empty, UglyItem, Text, AvatarMask, GetPoints, WhoLooksLike, Vorl, TextAssignments,
                WhatPictureYouLike, PrescriptText)

class ToDActivityInfoReadOnly;

// A truth-or-dare activity imposed on a player for a while.
struct ToDActivityInfo : Utils::ReadOnlyProvider<ToDActivityInfoReadOnly> {
  ActivityTypeEnum type = ActivityTypeEnum::Empty;
  std::string imageId;
  // Server seconds.
  int64_t finishTime = 0;

  ToDActivityInfo() = default;
  // A record of its own with the view's values.
  explicit ToDActivityInfo(const ToDActivityInfoReadOnly& view);
};

class ToDActivityInfoReadOnly : public Utils::ReadOnlyBase<ToDActivityInfo> {
 public:
  ActivityTypeEnum type() const { return _object ? _object->type : ActivityTypeEnum::Empty; }
  std::string imageId() const { return _object ? _object->imageId : std::string(); }
  int64_t finishTime() const { return _object ? _object->finishTime : 0; }
};

inline ToDActivityInfo::ToDActivityInfo(const ToDActivityInfoReadOnly& view)
    : type(view.type()), imageId(view.imageId()), finishTime(view.finishTime()) {}
VORL_RECORD(ToDActivityInfo, VORL_FIELD(type), VORL_FIELD(imageId), VORL_FIELD(finishTime))

// A profile's truth-or-dare block.
struct ToDProfileData {
  bool isMatch = false;
  bool isFirstMatch = false;
};
VORL_RECORD(ToDProfileData, VORL_FIELD(isMatch), VORL_FIELD(isFirstMatch))

// ---- Season pass

struct VorlPassProfileParams {
  bool premium = false;
  int32_t level = 0;

  void AddPremiumInfo(bool value) { premium = value; }
};
VORL_RECORD(VorlPassProfileParams, VORL_FIELD(premium), VORL_FIELD(level))

struct RequestVpProfileParams {
  // The player may give the pass to others.
  bool canGiftVorlPass = false;
  // Players already asked to give the pass.
  std::vector<uint64_t> alreadyRequestedVpUsers;

  // No duplicate check: asking twice lists the player twice.
  void AddNewRequestedUser(uint64_t id) { alreadyRequestedVpUsers.push_back(id); }
};
VORL_RECORD(RequestVpProfileParams, VORL_FIELD(canGiftVorlPass), VORL_FIELD(alreadyRequestedVpUsers))

// ---- Event contest

enum class EventBoxType { First = 1, Second = 2 };
VORL_ENUM_NAMES(EventBoxType, First, Second)

// A collectible piece.
struct PieceItem {
  EventBoxType type = static_cast<EventBoxType>(0);
  uint32_t amount = 0;
};
VORL_RECORD(PieceItem, VORL_FIELD(type), VORL_FIELD(amount))

// A country group of the event contest.
struct GeoGroupShort {
  uint32_t place = 0;
  uint64_t points = 0;
  uint32_t groupId = 0;
  std::string countryCode;
  std::string title;
};
VORL_RECORD(GeoGroupShort, VORL_FIELD(place), VORL_FIELD(points), VORL_FIELD(groupId), VORL_FIELD(countryCode),
            VORL_FIELD(title))

// ---- Followers

struct UserSubscriptionInfo {
  uint64_t visitors = 0;
  // Players this player follows.
  uint64_t subscribes = 0;
  uint64_t followers = 0;
  // The viewing player follows this profile.
  bool isUserInSubscribes = false;
};
VORL_RECORD(UserSubscriptionInfo, VORL_FIELD(visitors), VORL_FIELD_AS(subscribes, "following"), VORL_FIELD(followers),
            VORL_FIELD(isUserInSubscribes))

// ---- VIP

// Badge shown beside a player: one per VIP level and one per top league; 10 to 12 are unused.
enum class BadgeType {
  vip0 = 0, vip1 = 1, vip2 = 2, vip3 = 3, vip4 = 4, vip5 = 5, vip6 = 6, vip7 = 7, vip8 = 8, vip9 = 9,
  league13 = 13, league14 = 14, league15 = 15, league16 = 16, league17 = 17, league18 = 18, league19 = 19,
  league20 = 20,
};
VORL_ENUM_NAMES(BadgeType, vip0, vip1, vip2, vip3, vip4, vip5, vip6, vip7, vip8, vip9, league13, league14, league15,
                league16, league17, league18, league19, league20)

// Travels as its number.
enum class BenefitType {
  none = 0, background = 1, hat = 2, frame = 3, icon = 4, coinsBonus = 5, nameColor = 6, badge = 7,
  dailyLeaguePoints = 8, exitEffect = 9, messageColor = 10, enterEffect = 11, kicksImmune = 12, premiumSupport = 13,
  achievementMedalSlot = 14, goldenKick = 15, roomQueueSkip = 16, roomChangeWithoutTime = 17, gifAvatar = 18,
  playerChooseEffect = 19, uniqueChatMessageFrame = 20, photoInMessage = 21, animatedBackground = 22,
  accessAlbum = 23, accessSafe = 24, accessPetVpBonuses = 25, accessVipGifts = 26, accessGuestsShow = 27,
  access2XVorlPoints = 28, picturesInMessenger = 29, shake = 30, hiddenGuest = 31, peekGuests = 32,
  shakeUpgrade = 33, PhotoGallery = 34, ChangeRoomWithPhoto = 35,
};
VORL_ENUM_NAMES(BenefitType, none, background, hat, frame, icon, coinsBonus, nameColor, badge, dailyLeaguePoints,
                exitEffect, messageColor, enterEffect, kicksImmune, premiumSupport, achievementMedalSlot, goldenKick,
                roomQueueSkip, roomChangeWithoutTime, gifAvatar, playerChooseEffect, uniqueChatMessageFrame,
                photoInMessage, animatedBackground, accessAlbum, accessSafe, accessPetVpBonuses, accessVipGifts,
                accessGuestsShow, access2XVorlPoints, picturesInMessenger, shake, hiddenGuest, peekGuests,
                shakeUpgrade, PhotoGallery, ChangeRoomWithPhoto)

// ---- Kept whole until their features read them

// A collection pet, as reward bundles carry it (declared with the pet records).
namespace Config {
struct Pet;
}
using Config::Pet;

// A profile's relationship block; declared with the relationship records, which need player cards.
namespace Config {
struct RelationshipProfileData;
}
using Config::RelationshipProfileData;

}  // namespace Vorl
