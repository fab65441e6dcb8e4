#pragma once
// The player's own profile features (module "user_profile": tooltips, generated avatars, account
// deletion, the first-run tutorial, anonymous visits, sex change, settings pages, emoticons, the
// frame animation fix), the online check (module "user_presence") and the account facts of the
// options snapshot.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Config {

struct UserInfo {
  // Account creation time.
  uint64_t createdTime = 0;
  // VK photo albums not offered for photo import.
  std::vector<int64_t> exceptVkAlbumIds;
};
VORL_RECORD(UserInfo, VORL_FIELD_AS(createdTime, "created"), VORL_FIELD(exceptVkAlbumIds))

enum class ProfileSettingsPageType { None = 0, Communication = 1, Notifications = 2, Decor = 3 };
VORL_ENUM_NAMES(ProfileSettingsPageType, None, Communication, Notifications, Decor)

enum class ProfileSettingsType {
  None = 0,
  AutoModeration = 1,
  AutoTranslation = 2,
  RoomBackground = 4,
  FruitRouletteNotifications = 21
};
VORL_ENUM_NAMES(ProfileSettingsType, None, AutoModeration, AutoTranslation, RoomBackground, FruitRouletteNotifications)

enum class ProfileSettingsWidgetType { None = 0, Toggle = 1 };
VORL_ENUM_NAMES(ProfileSettingsWidgetType, None, Toggle)

struct AccountDelete {
  bool isEnabled = false;
  bool isPreventPopupEnabled = false;
};
VORL_RECORD(AccountDelete, VORL_FIELD(isEnabled), VORL_FIELD(isPreventPopupEnabled))

// What the first-run tutorial still asks for.
struct UserInfoTutorialData {
  bool isNameNeed = false;
  bool isPhotoNeed = false;
  bool isAgeNeed = false;

  bool isActive() const { return isNameNeed || isPhotoNeed || isAgeNeed; }
  void SetCompleteName() { isNameNeed = false; }
  void SetCompleteAge() { isAgeNeed = false; }
  void SetCompletePhoto() { isPhotoNeed = false; }
};
VORL_RECORD(UserInfoTutorialData, VORL_FIELD(isNameNeed), VORL_FIELD(isPhotoNeed), VORL_FIELD(isAgeNeed))

struct PrivacySettingData {
  int32_t id = 0;
  std::string name;
  bool isLocked = false;
};
VORL_RECORD(PrivacySettingData, VORL_FIELD(id), VORL_FIELD(name), VORL_FIELD(isLocked))

struct PrivacyData {
  // The chosen option.
  int32_t currentId = 0;
  std::vector<PrivacySettingData> settings;

  void SetupCurrentId(int32_t id) { currentId = id; }
};
VORL_RECORD(PrivacyData, VORL_FIELD(currentId), VORL_FIELD(settings))

// Anonymous guest visits.
struct GuestData {
  std::shared_ptr<PrivacyData> anonymous;
};
VORL_RECORD(GuestData, VORL_FIELD(anonymous))

struct SexChangeData {
  bool isLocked = false;
  bool isShowWarningDialog = false;

  // After the player saved a new sex.
  void SetupLocked() { isLocked = true; }
};
VORL_RECORD(SexChangeData, VORL_FIELD(isLocked), VORL_FIELD(isShowWarningDialog))

struct ProfileSettingsInfo {
  // Numbers, not enumerations: an element or widget kind this client does not name must not make
  // the whole module unreadable; the id is kept and saved back as the server sent it.
  int32_t id = 0;
  int32_t type = 0;
  std::string name;
  // The current value as text.
  std::string value;
};
VORL_RECORD(ProfileSettingsInfo, VORL_FIELD(id), VORL_FIELD(type), VORL_FIELD(name), VORL_FIELD(value))

struct ProfileSettingsGroupInfo {
  int32_t id = 0;
  std::string title;
  std::string hint;
  std::vector<ProfileSettingsInfo> options;
};
VORL_RECORD(ProfileSettingsGroupInfo, VORL_FIELD(id), VORL_FIELD(title), VORL_FIELD(hint), VORL_FIELD(options))

struct ProfileSettingsPageInfo {
  // A ProfileSettingsPageType number; a page kind the client does not know is kept, never shown.
  int32_t id = 0;
  std::vector<ProfileSettingsGroupInfo> settingGroups;
};
VORL_RECORD(ProfileSettingsPageInfo, VORL_FIELD(id), VORL_FIELD(settingGroups))

struct EmoticonsData {
  bool isEnabled = false;
};
VORL_RECORD(EmoticonsData, VORL_FIELD(isEnabled))

struct AnimationFixConfig {
  bool isEnabled = false;
  int32_t special = 0;
  int32_t specialStartCooldown = 0;
  int32_t startFrameId = 0;
};
VORL_RECORD(AnimationFixConfig, VORL_FIELD(isEnabled), VORL_FIELD(special), VORL_FIELD(specialStartCooldown),
            VORL_FIELD(startFrameId))

struct FramesSettings {
  std::shared_ptr<AnimationFixConfig> animationFix;
};
VORL_RECORD(FramesSettings, VORL_FIELD(animationFix))

// A value used in an avatar address template and the localisation key of its label.
struct NameLocalePair {
  std::string name;
  std::string localeKey;
};
VORL_RECORD(NameLocalePair, VORL_FIELD(name), VORL_FIELD_AS(localeKey, "locale"))

struct GenAvatarFilter {
  std::shared_ptr<NameLocalePair> filter;
  // Its choices in order.
  std::vector<NameLocalePair> values;
};
VORL_RECORD(GenAvatarFilter, VORL_FIELD(filter), VORL_FIELD(values))

// Avatars that replace a missing photo; the templates take the sex and one placeholder per filter.
struct GeneratedAvatarsConfig {
  // The race filter value preselected.
  std::string assumedRace;
  std::string maleAvatarUrlTemplate;
  std::string femaleAvatarUrlTemplate;
  std::optional<std::vector<GenAvatarFilter>> maleFilters;
  std::optional<std::vector<GenAvatarFilter>> femaleFilters;

  // The built-in sample; it replaces the content and no flow of the app uses it.
  void FakeFill();
};
VORL_RECORD(GeneratedAvatarsConfig, VORL_FIELD(assumedRace), VORL_FIELD(maleAvatarUrlTemplate),
            VORL_FIELD(femaleAvatarUrlTemplate), VORL_FIELD(maleFilters), VORL_FIELD(femaleFilters))

// Module "user_profile".
struct UserProfileConfig {
  int32_t tooltipDelay = 0;
  // Seconds before a viewed profile is reloaded.
  int32_t secondsTillProfileUpdate = 0;
  std::shared_ptr<GeneratedAvatarsConfig> generatedAvatars;
  std::shared_ptr<AccountDelete> accountDelete;
  std::shared_ptr<UserInfoTutorialData> tutorialData;
  std::shared_ptr<GuestData> guests;
  std::shared_ptr<SexChangeData> sexChangeData;
  // Absent when the server describes no settings pages.
  std::optional<std::vector<ProfileSettingsPageInfo>> settings;
  std::shared_ptr<EmoticonsData> emoticons;
  std::shared_ptr<FramesSettings> frames;

  // Both templates set and both filter lists present and not empty.
  bool IsGeneratedAvatarsEnabled() const;
};
VORL_RECORD(UserProfileConfig, VORL_FIELD(tooltipDelay), VORL_FIELD(secondsTillProfileUpdate), VORL_FIELD(generatedAvatars),
            VORL_FIELD(accountDelete), VORL_FIELD(tutorialData), VORL_FIELD(guests), VORL_FIELD(sexChangeData),
            VORL_FIELD(settings), VORL_FIELD(emoticons), VORL_FIELD(frames))

// Module "user_presence".
struct UserPresenceConfig {
  int32_t onlineCheckDuration = 0;
  // Screen names.
  std::vector<std::string> allowedOnlineCheckScreens;
};
VORL_RECORD(UserPresenceConfig, VORL_FIELD(onlineCheckDuration), VORL_FIELD(allowedOnlineCheckScreens))

}  // namespace Vorl::Config
