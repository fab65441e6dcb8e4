#pragma once
// The data loaded before login (with the loading-screen help texts), the generated about-me
// text, the profile facts and one profile setting.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/records/DatingRecords.h"
#include "net/backend/ServerRecords.h"

namespace Vorl::Network {

enum class HelpTextType { None = 0, DownloadResources = 1 };
VORL_ENUM_NAMES(HelpTextType, None, DownloadResources)

enum class AboutGenerateErrorCodes { None = 0, TextTooSmall = 1, TextTooBig = 2, NotEnoughAttempt = 3, InvalidModeration = 4 };
VORL_ENUM_NAMES(AboutGenerateErrorCodes, None, TextTooSmall, TextTooBig, NotEnoughAttempt, InvalidModeration)

enum class FactModerationErrorCodes { None = 0, InvalidModeration = 1 };
VORL_ENUM_NAMES(FactModerationErrorCodes, None, InvalidModeration)

// ---- Pre-login data

// The data shown before login.
class PreloginDataRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("pre_login/get", Post, None)
  std::string deviceId;
  // The advertising identifier.
  std::string adId;
  std::string clientVersionName;
  // The client's engine tag ("ostrel", as the session starts send).
  std::string clientEngine;
  std::string lang;
};
VORL_RECORD_DERIVED(PreloginDataRequest, ServerRequestBase, VORL_FIELD_AS(deviceId, "device_id"),
                    VORL_FIELD_AS(adId, "ad_id"), VORL_FIELD(clientVersionName), VORL_FIELD(clientEngine),
                    VORL_FIELD(lang))

// One loading-screen help text in 19 languages. A language may be absent (null).
struct HelpTexts {
  std::optional<std::string> ru, en, es, tr, de, pt, pl, fr, it, th, vi, ms, ar, ro, sr, cs, sk, hu, bg;

  HelpTexts() = default;
  // The same text in every language: the localised download notice for DownloadResources, the
  // empty text otherwise.
  explicit HelpTexts(HelpTextType type);

  // The text of the device's language; English for a language outside the 19. Absent when that
  // member is.
  std::optional<std::string> GetLocalizedHelpText() const;
  // The same for a given language code ("de", "pt_BR", "sr-Latn" ...).
  std::optional<std::string> GetLocalizedHelpText(const std::string& languageCode) const;
};
VORL_RECORD(HelpTexts, VORL_FIELD(ru), VORL_FIELD(en), VORL_FIELD(es), VORL_FIELD(tr), VORL_FIELD(de), VORL_FIELD(pt),
            VORL_FIELD(pl), VORL_FIELD(fr), VORL_FIELD(it), VORL_FIELD(th), VORL_FIELD(vi), VORL_FIELD(ms),
            VORL_FIELD(ar), VORL_FIELD(ro), VORL_FIELD(sr), VORL_FIELD(cs), VORL_FIELD(sk), VORL_FIELD(hu),
            VORL_FIELD(bg))

struct UserFormInfo {
  int minAge = 0;
};
VORL_RECORD(UserFormInfo, VORL_FIELD(minAge))

struct PreloginDataResponse {
  std::vector<HelpTexts> helpText;
  // Experiment tags.
  std::vector<std::string> tags;
  bool isMdLogin = false;
  bool isFastLogin = false;
  std::string restoreLink;
  std::vector<std::string> adAuth;
  std::shared_ptr<UserFormInfo> userForm;
  // The pages of the dating-styled first run.
  std::shared_ptr<Config::DatingAppConfig> datingAppConfig;
};
VORL_RECORD(PreloginDataResponse, VORL_FIELD_AS(helpText, "help_texts"), VORL_FIELD(tags), VORL_FIELD(isMdLogin),
            VORL_FIELD(isFastLogin), VORL_FIELD(restoreLink), VORL_FIELD(adAuth), VORL_FIELD(userForm),
            VORL_FIELD_AS(datingAppConfig, "questions"))

// ---- About-me texts and profile facts

// Skips the about-me step.
class AboutCancelRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/profile/aboutSkip", Post, Both)
};
VORL_RECORD_DERIVED(AboutCancelRequest, ServerRequestBase)

struct AboutCancelResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(AboutCancelResponse, ServerResponseBase)

// Asks the server to write an about-me text from the player's answers.
class GenerateAboutRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/profile/aboutGenerate", Post, Both)
  // Null for an answer the player has not given.
  std::optional<std::string> height;
  std::optional<std::string> constitution;
  std::optional<std::string> work;
  std::optional<std::string> education;
  std::optional<std::string> city;
  std::optional<std::string> description;
  std::optional<std::string> tone;
  bool useSex = false;
  bool useAge = false;
  bool useName = false;
};
VORL_RECORD_DERIVED(GenerateAboutRequest, ServerRequestBase, VORL_FIELD(height), VORL_FIELD(constitution),
                    VORL_FIELD(work), VORL_FIELD(education), VORL_FIELD(city), VORL_FIELD(description),
                    VORL_FIELD(tone), VORL_FIELD(useSex), VORL_FIELD(useAge), VORL_FIELD(useName))

struct GenerateAboutResponse : ServerResponseErrorBase {
  int attempts = 0;
  uint64_t nextGenerationTs = 0;
  // An AboutGenerateErrorCodes value; 0 is none.
  int errorCode = 0;
};
VORL_RECORD_DERIVED(GenerateAboutResponse, ServerResponseErrorBase, VORL_FIELD(attempts), VORL_FIELD(nextGenerationTs),
                    VORL_FIELD(errorCode))

class SaveAboutRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/profile/aboutSave", Post, Both)
  std::string text;
  // The text came from the generator.
  bool isGenerated = false;
};
VORL_RECORD_DERIVED(SaveAboutRequest, ServerRequestBase, VORL_FIELD(text), VORL_FIELD(isGenerated))

struct SaveAboutResponse : ServerResponseErrorBase {
  // An AboutGenerateErrorCodes value; 0 is none.
  int errorCode = 0;
};
VORL_RECORD_DERIVED(SaveAboutResponse, ServerResponseErrorBase, VORL_FIELD(errorCode))

// One answered profile fact.
struct FactData {
  int factId = 0;
  int slotId = 0;
  std::string factAnswer;
};
VORL_RECORD(FactData, VORL_FIELD(factId), VORL_FIELD(slotId), VORL_FIELD(factAnswer))

class SaveProfileFactsRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/profile/factsSave", Post, Both)
  std::vector<FactData> facts;
};
VORL_RECORD_DERIVED(SaveProfileFactsRequest, ServerRequestBase, VORL_FIELD(facts))

struct SaveProfileFactResponse : ServerResponseErrorBase {
  // A FactModerationErrorCodes value; 0 is none.
  int errorCode = 0;
};
VORL_RECORD_DERIVED(SaveProfileFactResponse, ServerResponseErrorBase, VORL_FIELD(errorCode))

// ---- Profile settings

// Saves one profile setting.
class ProfileSettingChangedRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/settings/save", Post, HttpMethod)
  int groupId = 0;
  int settingId = 0;
  std::string value;
};
VORL_RECORD_DERIVED(ProfileSettingChangedRequest, ServerRequestBase, VORL_FIELD(groupId), VORL_FIELD(settingId),
                    VORL_FIELD(value))

struct ProfileSettingChangedResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(ProfileSettingChangedResponse, ServerResponseBase)

}  // namespace Vorl::Network
