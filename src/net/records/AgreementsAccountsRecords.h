#pragma once
// Requests and answers of the terms, the push token, account linking, achievement medals,
// rewarded adverts and remarketing, sticker albums and the app's own e-mail and phone accounts.

#include <cstdint>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "net/records/ProfileConfigRecords.h"
#include "net/records/ProductType.h"
#include "net/backend/ServerRecords.h"
#include "net/records/AccountsRecords.h"
#include "net/records/AlbumsRecords.h"

// Held by pointer: their readers are made in the group's source, which includes them.
namespace Vorl {
class ShortProfile;
namespace Config {
struct MagicBox;
}  // namespace Config
}  // namespace Vorl

namespace Vorl::Network {

// ---- Terms and push token

class AgreementAcceptRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/agreement/accept", Post, HttpMethod)
};
VORL_RECORD_DERIVED(AgreementAcceptRequest, ServerRequestBase)

class TokenSendRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/user/notificationToken", Get, None)
  // The device's push-messaging token.
  std::string token;
};
VORL_RECORD_DERIVED(TokenSendRequest, ServerRequestBase, VORL_FIELD(token))

// ---- Account linking

class AccountMergeRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/session/merge_account", Get, None)
  AccountMergeRequest() = default;
  AccountMergeRequest(std::string socialId, std::string accessToken, std::string platformId, std::string selected)
      : mSocialId(std::move(socialId)),
        mAccessToken(std::move(accessToken)),
        mPlatformId(std::move(platformId)),
        mSelected(std::move(selected)) {}

  std::string mSocialId;
  std::string mAccessToken;
  std::string mPlatformId;
  // Empty for a plain link; in a merge conflict the name of the chosen MergeVariant.
  std::string mSelected;
};
VORL_RECORD_DERIVED(AccountMergeRequest, ServerRequestBase, VORL_FIELD(mSocialId), VORL_FIELD(mAccessToken),
                    VORL_FIELD(mPlatformId), VORL_FIELD(mSelected))

struct AccountMergeResponse {
  // The name of an AccountMergeState value.
  std::string result;
};
VORL_RECORD(AccountMergeResponse, VORL_FIELD(result))

// ---- Achievement medals

class AchievementsTutorialCompleteRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/medals/tutorialComplete", Post, None)
};
VORL_RECORD_DERIVED(AchievementsTutorialCompleteRequest, ServerRequestBase)

struct AchievementsTutorialCompleteResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(AchievementsTutorialCompleteResponse, ServerResponseBase)

class UpdateAchievementsMedalsInSlotsRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/medals/updateSlots", Post, None)
  // In slot order.
  std::vector<MedalTypes> medals;
};
VORL_RECORD_DERIVED(UpdateAchievementsMedalsInSlotsRequest, ServerRequestBase, VORL_FIELD(medals))

struct UpdateAchievementsMedalsInSlotsResponse : ServerResponseBase {
  std::vector<MedalTypes> medals;
};
VORL_RECORD_DERIVED(UpdateAchievementsMedalsInSlotsResponse, ServerResponseBase, VORL_FIELD(medals))

// ---- Rewarded adverts and remarketing

class CheckAdsRewardRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/advertisement/check_reward", Get, None)
};
VORL_RECORD_DERIVED(CheckAdsRewardRequest, ServerRequestBase)

struct CheckAdsRewardResponse {
  struct Result {
    ProductType product = ProductType::Unknown;
    uint64_t count = 0;
  };
  // Null while nothing is pending.
  std::optional<Result> result;
};
VORL_RECORD(CheckAdsRewardResponse::Result, VORL_FIELD(product), VORL_FIELD(count))
VORL_RECORD(CheckAdsRewardResponse, VORL_FIELD(result))

class SetAdPointViewRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/advertisement/setAdPointView", Post, None)
  // The advert placement.
  std::string pointName;
};
VORL_RECORD_DERIVED(SetAdPointViewRequest, ServerRequestBase, VORL_FIELD(pointName))

// The app link that opened the app, each address URL-unescaped.
class SetRemarketingRefRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/advertisement/setRemarketingRef", Post, None)
  std::string refQuery;
  std::string refUrl;
  std::string refTargetUrl;
};
VORL_RECORD_DERIVED(SetRemarketingRefRequest, ServerRequestBase, VORL_FIELD(refQuery), VORL_FIELD(refUrl),
                    VORL_FIELD(refTargetUrl))

struct SetRemarketingRefResponse {
  // Present when the link grants a magic box.
  std::shared_ptr<Config::MagicBox> magicBoxData;
};
VORL_RECORD(SetRemarketingRefResponse, VORL_FIELD(magicBoxData))

// ---- Sticker albums

class AlbumsGetConfigRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/sticker/config", Get, None)
};
VORL_RECORD_DERIVED(AlbumsGetConfigRequest, ServerRequestBase)

struct AlbumsGetConfigResponse {
  std::shared_ptr<Albums::AlbumsConfig> albumsConfig;
};
VORL_RECORD(AlbumsGetConfigResponse, VORL_FIELD_AS(albumsConfig, "albums"))

class BuyStickersBoosterRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/sticker/buy_booster", Post, Both)
};
VORL_RECORD_DERIVED(BuyStickersBoosterRequest, ServerRequestBase)

// Spends coins: an answer that says no is a refusal.
struct BuyStickersBoosterResponse : PaidAnswer {
  std::shared_ptr<Albums::StickersBoosters> stickersBoosters;
  // The stickers the booster gave.
  std::vector<Albums::StickerWithRarity> receivedStickersIds;
};
VORL_RECORD_DERIVED(BuyStickersBoosterResponse, PaidAnswer, VORL_FIELD_AS(stickersBoosters, "stickerBooster"),
                    VORL_FIELD_AS(receivedStickersIds, "received"))

class ExchangeAlbumStickersRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/sticker/exchange", Post, Both)
  int32_t collectionId = 0;
};
VORL_RECORD_DERIVED(ExchangeAlbumStickersRequest, ServerRequestBase, VORL_FIELD_AS(collectionId, "collection_id"))

// Derives from no response base: the sender, not the backend client, judges both flags.
struct ExchangeAlbumStickersResponse {
  bool success = false;
  // A flag here, not a text.
  bool error = false;
  std::vector<Albums::CollectionStickerCollected> collections;
  std::vector<Albums::Collection> newCollections;
  std::string offerPackSku;
};
VORL_RECORD(ExchangeAlbumStickersResponse, VORL_FIELD(success), VORL_FIELD(error), VORL_FIELD(collections),
            VORL_FIELD_AS(newCollections, "new_config"), VORL_FIELD_AS(offerPackSku, "offer_pack"))

class GetAlbumStickersRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/sticker/get", Get, None)
};
VORL_RECORD_DERIVED(GetAlbumStickersRequest, ServerRequestBase)

struct GetAlbumStikersResponse {
  std::vector<Albums::StickerAction> actions;
  std::vector<Albums::CollectionStickerCollected> collections;
  std::string offerPackSku;
};
VORL_RECORD(GetAlbumStikersResponse, VORL_FIELD(actions), VORL_FIELD(collections),
            VORL_FIELD_AS(offerPackSku, "offer_pack"))

// ---- The app's own accounts, profiles of a device, support

class AuthRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/session/auth", Post, None)
  AuthRequest() = default;
  AuthRequest(std::string login, std::string accountPassword)
      : socialId(std::move(login)), password(std::move(accountPassword)) {}

  // The account's login: e-mail address or phone number.
  std::string socialId;
  std::string password;
};
VORL_RECORD_DERIVED(AuthRequest, ServerRequestBase, VORL_FIELD(socialId), VORL_FIELD(password))

struct AuthResponse {
  std::string accessToken;
};
VORL_RECORD(AuthResponse, VORL_FIELD(accessToken))

class ChangePasswordRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/auth/changePassword", Post, None)
  std::string oldPassword;
  // The new one.
  std::string password;
};
VORL_RECORD_DERIVED(ChangePasswordRequest, ServerRequestBase, VORL_FIELD(oldPassword), VORL_FIELD(password))

struct ChangePasswordResponse : ServerResponseErrorBase {};
VORL_RECORD_DERIVED(ChangePasswordResponse, ServerResponseErrorBase)

class ConfirmEmailRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/auth/confirmEmail", Post, None)
  std::string code;
};
VORL_RECORD_DERIVED(ConfirmEmailRequest, ServerRequestBase, VORL_FIELD(code))

struct ConfirmEmailResponse : ServerResponseErrorBase {
  int32_t timeout = 0;
};
VORL_RECORD_DERIVED(ConfirmEmailResponse, ServerResponseErrorBase, VORL_FIELD(timeout))

class ConfirmPhoneRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/auth/confirmPhone", Post, None)
  std::string code;
};
VORL_RECORD_DERIVED(ConfirmPhoneRequest, ServerRequestBase, VORL_FIELD(code))

struct ConfirmPhoneResponse : ServerResponseErrorBase {
  int32_t timeout = 0;
};
VORL_RECORD_DERIVED(ConfirmPhoneResponse, ServerResponseErrorBase, VORL_FIELD(timeout))

class ConfirmRegistrationRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/registration/confirm", Post, None)
  std::string code;
};
VORL_RECORD_DERIVED(ConfirmRegistrationRequest, ServerRequestBase, VORL_FIELD(code))

struct ConfirmRegistrationResponse : ServerResponseErrorBase {
  int32_t timeout = 0;
  bool isFatal = false;
};
VORL_RECORD_DERIVED(ConfirmRegistrationResponse, ServerResponseErrorBase, VORL_FIELD(timeout), VORL_FIELD(isFatal))

// Lists the game accounts known for this device.
class GetUserProfilesRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/session/getUserProfiles", Get, None)
  // The name of the chosen SocnetType.
  std::string platform;
  std::string adId;
  // The device uid.
  std::string mdId;
  std::string appsflyerId;
};
VORL_RECORD_DERIVED(GetUserProfilesRequest, ServerRequestBase, VORL_FIELD(platform), VORL_FIELD(adId),
                    VORL_FIELD(mdId), VORL_FIELD(appsflyerId))

struct UserProfile {
  std::shared_ptr<ShortProfile> profile;
  std::string socialId;
  std::string accessToken;
  std::string leagueName;
  uint32_t leagueId = 0;
};
VORL_RECORD(UserProfile, VORL_FIELD(profile), VORL_FIELD(socialId), VORL_FIELD(accessToken), VORL_FIELD(leagueName),
            VORL_FIELD(leagueId))

struct GetUserProfilesResponse {
  // League cup image address; "{leagueId}" takes an account's league.
  std::string cupTemplate;
  std::vector<UserProfile> users;
};
VORL_RECORD(GetUserProfilesResponse, VORL_FIELD(cupTemplate), VORL_FIELD(users))

class PasswordRecoveryRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/registration/passwordRecovery", Post, None)
  // The new password.
  std::string password;
};
VORL_RECORD_DERIVED(PasswordRecoveryRequest, ServerRequestBase, VORL_FIELD(password))

struct PasswordRecoveryResponse : ServerResponseErrorBase {
  std::string accessToken;
};
VORL_RECORD_DERIVED(PasswordRecoveryResponse, ServerResponseErrorBase, VORL_FIELD(accessToken))

class PasswordRecoveryCodeRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/registration/sendPasswordRecoveryCode", Post, None)
  std::string login;
};
VORL_RECORD_DERIVED(PasswordRecoveryCodeRequest, ServerRequestBase, VORL_FIELD(login))

struct PasswordRecoveryCodeResponse : ServerResponseErrorBase {
  int32_t timeout = 0;
  bool isFatal = false;
  // Whether the login is an e-mail address or a phone number.
  AuthUserType type = AuthUserType::None;
};
VORL_RECORD_DERIVED(PasswordRecoveryCodeResponse, ServerResponseErrorBase, VORL_FIELD(timeout), VORL_FIELD(isFatal),
                    VORL_FIELD(type))

class PasswordRecoveryConfirmRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/registration/passwordRecoveryConfirm", Post, None)
  std::string code;
};
VORL_RECORD_DERIVED(PasswordRecoveryConfirmRequest, ServerRequestBase, VORL_FIELD(code))

struct PasswordRecoveryConfirmResponse : ServerResponseErrorBase {
  int32_t timeout = 0;
  bool isFatal = false;
};
VORL_RECORD_DERIVED(PasswordRecoveryConfirmResponse, ServerResponseErrorBase, VORL_FIELD(timeout),
                    VORL_FIELD(isFatal))

class RegistrationRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/registration", Post, None)
  std::string login;
  std::string password;
  // The device uid.
  std::string deviceId;
};
VORL_RECORD_DERIVED(RegistrationRequest, ServerRequestBase, VORL_FIELD(login), VORL_FIELD(password),
                    VORL_FIELD(deviceId))

struct RegistrationResponse : ServerResponseErrorBase {
  int32_t timeout = 0;
};
VORL_RECORD_DERIVED(RegistrationResponse, ServerResponseErrorBase, VORL_FIELD(timeout))

class SaveLoginDataRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/auth/saveLoginData", Post, None)
  std::string login;
  std::string password;
};
VORL_RECORD_DERIVED(SaveLoginDataRequest, ServerRequestBase, VORL_FIELD(login), VORL_FIELD(password))

struct SaveLoginDataResponse : ServerResponseErrorBase {
  int32_t timeout = 0;
  AuthUserType type = AuthUserType::None;
  bool isNeedConfirm = false;
};
VORL_RECORD_DERIVED(SaveLoginDataResponse, ServerResponseErrorBase, VORL_FIELD(timeout), VORL_FIELD(type),
                    VORL_FIELD(isNeedConfirm))

class SavePasswordRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/auth/savePassword", Post, None)
  std::string password;
};
VORL_RECORD_DERIVED(SavePasswordRequest, ServerRequestBase, VORL_FIELD(password))

struct SavePasswordResponse : ServerResponseErrorBase {};
VORL_RECORD_DERIVED(SavePasswordResponse, ServerResponseErrorBase)

class SendCodeRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/auth/sendCode", Post, None)
  // The e-mail address or phone number to confirm.
  std::string login;
};
VORL_RECORD_DERIVED(SendCodeRequest, ServerRequestBase, VORL_FIELD(login))

struct SendCodeResponse : ServerResponseErrorBase {
  int32_t timeout = 0;
};
VORL_RECORD_DERIVED(SendCodeResponse, ServerResponseErrorBase, VORL_FIELD(timeout))

class SendRegistrationCodeRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/registration/sendCode", Post, None)
  std::string login;
};
VORL_RECORD_DERIVED(SendRegistrationCodeRequest, ServerRequestBase, VORL_FIELD(login))

struct SendRegistrationCodeResponse : ServerResponseErrorBase {
  int32_t timeout = 0;
};
VORL_RECORD_DERIVED(SendRegistrationCodeResponse, ServerResponseErrorBase, VORL_FIELD(timeout))

class SupportRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/support/sendSupportRequest", Post, None)
  std::string email;
  std::string text;
  std::string deviceInfo;
  std::string osInfo;
  std::string appVersion;
};
VORL_RECORD_DERIVED(SupportRequest, ServerRequestBase, VORL_FIELD(email), VORL_FIELD(text),
                    VORL_FIELD_AS(deviceInfo, "device_info"), VORL_FIELD_AS(osInfo, "os_info"),
                    VORL_FIELD_AS(appVersion, "app_version"))

struct SupportResponse : ServerResponseErrorBase {};
VORL_RECORD_DERIVED(SupportResponse, ServerResponseErrorBase)

}  // namespace Vorl::Network
