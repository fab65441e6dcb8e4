#pragma once
// Server experiments, the extended profile with about-me generation and facts, followers, free
// mentors and ward progress, entertainers and the dating-routes progress bar.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/records/ProductBasic.h"

#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Config {

// One experiment of the options map "experiments", keyed there by its name.
struct ExperimentConfig {
  bool inExperiment = false;
  bool isTarget = false;
  // The experiment's parameters.
  std::map<std::string, std::string> experimentData;
};
VORL_RECORD(ExperimentConfig, VORL_FIELD_AS(inExperiment, "in_experiment"), VORL_FIELD_AS(isTarget, "is_target"),
            VORL_FIELD_AS(experimentData, "exp_data"))

// A ward's progress, carried in private-message records.
struct WardData {
  int32_t dailyVisitCount = 0;
  int32_t dialogCount = 0;
  int32_t leagueLevelReached = 0;
  bool isRewardAllowed = false;
};
VORL_RECORD(WardData, VORL_FIELD(dailyVisitCount), VORL_FIELD(dialogCount), VORL_FIELD(leagueLevelReached),
            VORL_FIELD(isRewardAllowed))

enum class ToneType {
  RomanticAndDreamy = 1,
  KindAndGentle = 2,
  ConfidentAndDetermined = 3,
  CheerfulAndPlayful = 4,
  EpicAndHumorous = 5
};
VORL_ENUM_NAMES(ToneType, RomanticAndDreamy, KindAndGentle, ConfidentAndDetermined, CheerfulAndPlayful, EpicAndHumorous)

// Body type choice.
enum class ConstitutionType { None = 0, Slender = 1, Average = 2, Athletic = 3, Dense = 4 };
VORL_ENUM_NAMES(ConstitutionType, None, Slender, Average, Athletic, Dense)

struct ToneSetting {
  ToneType type = static_cast<ToneType>(0);
  std::string text;
};
VORL_RECORD(ToneSetting, VORL_FIELD(type), VORL_FIELD(text))

struct ConstitutionSetting {
  ConstitutionType type = ConstitutionType::None;
  std::string text;
};
VORL_RECORD(ConstitutionSetting, VORL_FIELD(type), VORL_FIELD(text))

// The about-me text and its generation.
struct AboutSettings {
  bool isEnabled = false;
  std::vector<ToneSetting> tones;
  std::vector<ConstitutionSetting> constitutions;
  // Longest about-me text.
  int32_t maxCharSize = 0;
  // Generations left.
  int32_t attemptsAmount = 0;
  int32_t maxAttemptsAmount = 0;
  // Unix seconds from which generation is possible again; a past time means now.
  uint64_t nextGenerationTs = 0;
  // Reward for filling it in.
  std::shared_ptr<ProductBasic> reward;
};
VORL_RECORD(AboutSettings, VORL_FIELD(isEnabled), VORL_FIELD(tones), VORL_FIELD(constitutions), VORL_FIELD(maxCharSize),
            VORL_FIELD(attemptsAmount), VORL_FIELD(maxAttemptsAmount), VORL_FIELD(nextGenerationTs), VORL_FIELD(reward))

struct FactItem {
  int32_t factId = 0;
  std::string factText;
  std::string exampleText;
};
VORL_RECORD(FactItem, VORL_FIELD(factId), VORL_FIELD(factText), VORL_FIELD(exampleText))

struct FactsSettings {
  bool isEnabled = false;
  std::shared_ptr<ProductBasic> reward;
  // The catalogue of facts.
  std::vector<FactItem> facts;
  // Facts a profile can show.
  int32_t slotsAmount = 0;
};
VORL_RECORD(FactsSettings, VORL_FIELD(isEnabled), VORL_FIELD(reward), VORL_FIELD(facts), VORL_FIELD(slotsAmount))

// Module "extended_profile".
struct ExtendedProfileConfig {
  std::shared_ptr<AboutSettings> aboutSettings;
  std::shared_ptr<FactsSettings> factsSettings;
};
VORL_RECORD(ExtendedProfileConfig, VORL_FIELD(aboutSettings), VORL_FIELD(factsSettings))

// Module "followers".
struct FollowersConfig {
  // Entries per page of the followers list.
  int32_t subscriptionDataPackSize = 0;
};
VORL_RECORD(FollowersConfig, VORL_FIELD(subscriptionDataPackSize))

// Module "free_mentor".
struct FreeMentorsConfig {
  bool isFreeMentor = false;
  bool showPromo = false;
  // Languages offered and active.
  std::vector<std::string> languageList;
  std::vector<std::string> activeLanguageList;
  // The ward progress maxima.
  int32_t dailyVisitCountMaxValue = 0;
  int32_t dialogCountMaxValue = 0;
  int32_t leagueLevelReachedMaxValue = 0;
  // Coins for a ward.
  int32_t wardRewardCoinsAmount = 0;
};
VORL_RECORD(FreeMentorsConfig, VORL_FIELD(isFreeMentor), VORL_FIELD(showPromo), VORL_FIELD(languageList),
            VORL_FIELD(activeLanguageList), VORL_FIELD(dailyVisitCountMaxValue), VORL_FIELD(dialogCountMaxValue),
            VORL_FIELD(leagueLevelReachedMaxValue), VORL_FIELD(wardRewardCoinsAmount))

// Module "entertainers".
struct EntertainersConfig {
  // Repeat period of the entertainer's room message.
  int32_t adminRoomMessageRepeatPeriod = 0;
  // The player is an entertainer.
  bool isEntertainer = false;
};
VORL_RECORD(EntertainersConfig, VORL_FIELD(adminRoomMessageRepeatPeriod), VORL_FIELD(isEntertainer))

// The progress bar of the dating routes.
struct DatingRoutesProgressBar {
  bool active = false;
  std::vector<ProductBasic> rewards;
  // The current points go back to 0 when a route dialog is completed.
  bool isClearPoints = false;
  // The points that fill the bar.
  int32_t pointsCount = 0;
  int32_t currentPoints = 0;

  void SetCurrentPoints(int32_t points) { currentPoints = points; }
};
VORL_RECORD(DatingRoutesProgressBar, VORL_FIELD(active), VORL_FIELD(rewards), VORL_FIELD(isClearPoints),
            VORL_FIELD(pointsCount), VORL_FIELD(currentPoints))

}  // namespace Vorl::Config
