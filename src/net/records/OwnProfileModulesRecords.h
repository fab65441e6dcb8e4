#pragma once
// Requests and answers of the own profile (age, name, sex, game choice, photos, generated avatar,
// settings), other players' profiles, mentor statistics, the message-sticker reward, the mini
// games' periodical reward, server-configured modules, the not-enough-money trigger and the
// options request.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/records/ModuleRecords.h"
#include "net/records/Profile.h"
#include "net/records/ShortProfile.h"
#include "net/backend/ServerRecords.h"
#include "net/records/AccountsRecords.h"
#include "net/records/MentorsRecords.h"
#include "net/records/ProfileSettingsRecords.h"

namespace Vorl::Network {

// ---- The own profile, photos and other players' profiles

// Its body keeps "httpMethod" but not "requestName".
class AgeUpdateRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/me/confirm_birthday", Post, RequestName)
  // The birthday as a timestamp.
  int64_t birthday = 0;
  int32_t age = 0;
  bool isAgeHidden = false;
};
VORL_RECORD_DERIVED(AgeUpdateRequest, ServerRequestBase, VORL_FIELD(birthday), VORL_FIELD(age),
                    VORL_FIELD(isAgeHidden))

struct AgeUpdateResponse : ServerResponseErrorBase {};
VORL_RECORD_DERIVED(AgeUpdateResponse, ServerResponseErrorBase)

class ChooseGameRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/me/chooseGame", Get, None)
  // A RoomPlayTypeEnum number.
  int32_t game = 0;
};
VORL_RECORD_DERIVED(ChooseGameRequest, ServerRequestBase, VORL_FIELD(game))

struct ChooseGameResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(ChooseGameResponse, ServerResponseBase)

// Puts the default photo back.
class MeDefaultPhotoRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/me/setDefaultPhoto", Get, None)
};
VORL_RECORD_DERIVED(MeDefaultPhotoRequest, ServerRequestBase)

struct MeDefaultPhotoResponse {
  std::string error;
};
VORL_RECORD(MeDefaultPhotoResponse, VORL_FIELD(error))

// Saves a login provider's photo, in its sizes, as the profile photo.
class MeEditPhoto : public ServerRequestBase {
 public:
  VORL_REQUEST("api/me/editPhoto", Post, HttpMethod)
  MeEditPhoto() = default;
  explicit MeEditPhoto(const Photo& photo);

  std::string smallUrl;
  std::string mediumUrl;
  // The 1000 link again.
  std::string originalUrl;
  std::string photo300;
  std::string photo400;
  std::string photo500;
  std::string photo600;
  std::string photo700;
  std::string photo800;
  std::string photo900;
  std::string photo1000;
};
VORL_RECORD_DERIVED(MeEditPhoto, ServerRequestBase, VORL_FIELD(smallUrl), VORL_FIELD(mediumUrl),
                    VORL_FIELD(originalUrl), VORL_FIELD(photo300), VORL_FIELD(photo400), VORL_FIELD(photo500),
                    VORL_FIELD(photo600), VORL_FIELD(photo700), VORL_FIELD(photo800), VORL_FIELD(photo900),
                    VORL_FIELD(photo1000))

// Loads the signed-in player's own user record; the answer is read as raw JSON.
class MeGetRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/me/get", Get, None)
};
VORL_RECORD_DERIVED(MeGetRequest, ServerRequestBase)

// The only path without the "api/" prefix.
class MeGetVipInfoRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("me/getVipInfo", Get, None)
};
VORL_RECORD_DERIVED(MeGetVipInfoRequest, ServerRequestBase)

struct MeGetVipInfoResponse {
  bool isVip = false;
  uint64_t vipRemainingTime = 0;
};
VORL_RECORD(MeGetVipInfoResponse, VORL_FIELD_AS(isVip, "vip"), VORL_FIELD_AS(vipRemainingTime, "vip_remaining_time"))

// Saves the profile settings; a GET, so every value travels in the query.
class MeSaveRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/me/save", Get, None)
  MeSaveRequest() = default;
  explicit MeSaveRequest(const ProfileSettingsData& settings);

  std::string firstName;
  int64_t birthday = 0;
  // 0 for female, 1 for any other gender.
  int32_t sex = 0;
  bool isAgeHidden = false;
  bool isCityHidden = false;
  // JSON text of the push settings list; "null" without one.
  std::string pushSettings;
  // A PrivacyReceiveMsgType number.
  int32_t privacyReceiveMessages = 0;
};
VORL_RECORD_DERIVED(MeSaveRequest, ServerRequestBase, VORL_FIELD(firstName), VORL_FIELD(birthday), VORL_FIELD(sex),
                    VORL_FIELD(isAgeHidden), VORL_FIELD(isCityHidden), VORL_FIELD(pushSettings),
                    VORL_FIELD(privacyReceiveMessages))

struct MeSaveResponse {
  bool result = false;
  std::string error;
};
VORL_RECORD(MeSaveResponse, VORL_FIELD(result), VORL_FIELD(error))

class NameUpdateRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/me/confirm_name", Get, None)
  std::string name;
};
VORL_RECORD_DERIVED(NameUpdateRequest, ServerRequestBase, VORL_FIELD(name))

struct NameUpdateResponse {
  std::string error;
};
VORL_RECORD(NameUpdateResponse, VORL_FIELD(error))

// Uploads a new profile photo as a multipart form.
class PhotoUpdateRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/me/update_photo", Post, Both)
  FileVorl photo;
  // The server should check that the photo shows a face.
  bool isNeedFaceValidate = false;
};
VORL_RECORD_DERIVED(PhotoUpdateRequest, ServerRequestBase, VORL_FIELD_FLAGS(photo, "photo", Records::kBinaryData),
                    VORL_FIELD(isNeedFaceValidate))

class PhotoGifUpdateRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/me/update_gif", Post, Both)
  // The animated image.
  FileVorl photo;
};
VORL_RECORD_DERIVED(PhotoGifUpdateRequest, ServerRequestBase, VORL_FIELD_FLAGS(photo, "photo", Records::kBinaryData))

// The answer of both photo uploads.
struct PhotoUpdateResponse {
  std::string error;
  std::string url;
  std::string postData;
};
VORL_RECORD(PhotoUpdateResponse, VORL_FIELD(error), VORL_FIELD(url), VORL_FIELD(postData))

// Loads a player's profile; the answer is the Profile record itself.
class ProfileGetRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/profile/get", Get, None)
  uint64_t userId = 0;
  bool isSilent = false;
};
VORL_RECORD_DERIVED(ProfileGetRequest, ServerRequestBase, VORL_FIELD(userId), VORL_FIELD(isSilent))

class ProfileUpdateRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/me/confirm_profile", Get, None)
  ProfileUpdateRequest() = default;
  explicit ProfileUpdateRequest(const PersonalData& data)
      : name(data.name), birthday(data.birthday), sex(data.sex), age(data.age) {}

  std::string name;
  int64_t birthday = 0;
  int32_t sex = 0;
  int32_t age = 0;
};
VORL_RECORD_DERIVED(ProfileUpdateRequest, ServerRequestBase, VORL_FIELD(name), VORL_FIELD(birthday), VORL_FIELD(sex),
                    VORL_FIELD(age))

struct ProfileUpdateResponse {
  std::string error;
};
VORL_RECORD(ProfileUpdateResponse, VORL_FIELD(error))

class SetGeneratedPhotoRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/me/setGeneratedPhoto", Post, Both)
  SetGeneratedPhotoRequest() = default;
  // The avatar generator's options, sent as the JSON text of an object of texts.
  explicit SetGeneratedPhotoRequest(const std::map<std::string, std::string>& options);

  std::string avatarOptions;
};
VORL_RECORD_DERIVED(SetGeneratedPhotoRequest, ServerRequestBase, VORL_FIELD_AS(avatarOptions, "avatar_options"))

struct SetGeneratedPhotoResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(SetGeneratedPhotoResponse, ServerResponseBase)

class SexUpdateRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/me/confirm_sex", Get, None)
  // The chosen Gender number.
  int32_t sex = 0;
};
VORL_RECORD_DERIVED(SexUpdateRequest, ServerRequestBase, VORL_FIELD(sex))

struct SexUpdateResponse {
  // Copied into the player state's full-options flag.
  bool isLoadFullOptions = false;
};
VORL_RECORD(SexUpdateResponse, VORL_FIELD_AS(isLoadFullOptions, "isDatingSim"))

// ---- Mentor statistics

class MentorGetStatsRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/mentor/getStatistics", Post, Both)
  // The players whose statistics are wanted.
  std::vector<uint64_t> userIds;
};
VORL_RECORD_DERIVED(MentorGetStatsRequest, ServerRequestBase, VORL_FIELD(userIds))

struct WardTag {
  WardTagType type = WardTagType::Default;
  std::string text;
};
VORL_RECORD(WardTag, VORL_FIELD(type), VORL_FIELD(text))

struct WardStatData {
  bool isNew = false;
  std::shared_ptr<ShortProfile> profile;
  std::string description;
  std::vector<WardTag> wardTags;
  int32_t completedConditions = 0;
  int32_t leagueLevel = 0;
  int32_t rewardAmount = 0;
};
VORL_RECORD(WardStatData, VORL_FIELD(isNew), VORL_FIELD(profile), VORL_FIELD(description), VORL_FIELD(wardTags),
            VORL_FIELD(completedConditions), VORL_FIELD(leagueLevel), VORL_FIELD(rewardAmount))

struct MentorGetStatsResponse : ServerResponseBase {
  int32_t activeWardsCount = 0;
  int32_t totalWardsCount = 0;
  int32_t countOfCoinsReceived = 0;
  std::vector<WardStatData> wardList;
};
VORL_RECORD_DERIVED(MentorGetStatsResponse, ServerResponseBase, VORL_FIELD(activeWardsCount),
                    VORL_FIELD(totalWardsCount), VORL_FIELD(countOfCoinsReceived), VORL_FIELD(wardList))

class WardsViewedRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/mentor/seeNewWards", Post, Both)
  // The wards now seen.
  std::vector<uint64_t> userIds;
};
VORL_RECORD_DERIVED(WardsViewedRequest, ServerRequestBase, VORL_FIELD(userIds))

struct WardsViewedResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(WardsViewedResponse, ServerResponseBase)

// ---- Message stickers and mini games

class MessageStickersGetRewardRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/messageSticker/acceptReward", Get, None)
};
VORL_RECORD_DERIVED(MessageStickersGetRewardRequest, ServerRequestBase)

struct MessageStickersGetRewardResponse {
  bool result = false;
};
VORL_RECORD(MessageStickersGetRewardResponse, VORL_FIELD(result))

class CollectMiniGamesPeriodicalRewardRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/games_home/periodicalReward", Post, None)
  int64_t rewardId = 0;
};
VORL_RECORD_DERIVED(CollectMiniGamesPeriodicalRewardRequest, ServerRequestBase, VORL_FIELD(rewardId))

struct CollectMiniGamesPeriodicalRewardResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(CollectMiniGamesPeriodicalRewardResponse, ServerResponseBase)

// ---- Server-configured modules

class GetModuleByTypeRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/smartOptions/getModuleByType", Get, None)
  // A module key, such as "vorl_pass".
  std::string type;
};
VORL_RECORD_DERIVED(GetModuleByTypeRequest, ServerRequestBase, VORL_FIELD(type))

struct GetModuleByTypeResponse {
  std::shared_ptr<Config::Module> module;
};
VORL_RECORD(GetModuleByTypeResponse, VORL_FIELD(module))

// Shares its path with ModuleUpdateRequest; the server tells them apart by the method.
class ModulesUpdateRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/modules", Post, None)
  // The module keys to load.
  std::vector<std::string> types;
};
VORL_RECORD_DERIVED(ModulesUpdateRequest, ServerRequestBase, VORL_FIELD(types))

struct ModulesUpdateResponse {
  std::vector<Config::Module> modules;
};
VORL_RECORD(ModulesUpdateResponse, VORL_FIELD(modules))

// Marked obsolete: "Do not use it. Use [ModulesUpdateRequest] or [GetModuleByTypeRequest]". The
// daily tasks still send it.
class ModuleUpdateRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/modules", Get, None)
  // One module key.
  std::string types;
};
VORL_RECORD_DERIVED(ModuleUpdateRequest, ServerRequestBase, VORL_FIELD(types))

struct ModuleUpdateResponse {
  std::vector<Config::Module> modules;
};
VORL_RECORD(ModuleUpdateResponse, VORL_FIELD(modules))

// ---- Offer trigger and options

// Sent by the offers controller when the player lacks money.
class NiceOfferTriggerRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/offers/not_enough_money_trigger", Get, None)
};
VORL_RECORD_DERIVED(NiceOfferTriggerRequest, ServerRequestBase)

// Asks for the options snapshot, which may come as MessagePack.
class OptionsGetRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/SmartOptions/get", Post, None)
  // "enable" asks for MessagePack; empty asks for JSON.
  std::string msgpack;
};
VORL_RECORD_DERIVED(OptionsGetRequest, ServerRequestBase, VORL_FIELD(msgpack))

}  // namespace Vorl::Network
