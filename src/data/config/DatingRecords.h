#pragma once
// The dating-app styled first run and the dating routes' onboarding and line records.

#include <cstdint>
#include <string>

#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Config {

// The pages of the dating-app styled first run (pre-login answer, key "questions"). The flow reads
// the page sets itself, so the record keeps the whole JSON.
struct DatingAppConfig {
  Records::RawJson json;
};
VORL_RAW_RECORD(DatingAppConfig)

// Travels as its number.
enum class OnboardingPartnerTaskType { None = 0, ChanceIncrease = 1, Vorl = 2, Gift = 3, Subscribe = 4, Mention = 5 };
VORL_ENUM_NAMES(OnboardingPartnerTaskType, None, ChanceIncrease, Vorl, Gift, Subscribe, Mention)

struct DatingRoutesOnboardingPartnerTask {
  OnboardingPartnerTaskType type = OnboardingPartnerTaskType::None;
  bool isCompleted = false;
  std::string title;
};
VORL_RECORD(DatingRoutesOnboardingPartnerTask, VORL_FIELD(type), VORL_FIELD(isCompleted), VORL_FIELD(title))

// A dialogue line that was shown and the answer chosen; filled by the feature, copied into the
// line-complete request.
struct DatingRoutesLineParameters {
  std::string line;
  std::string dialog;
  std::string answer;
  std::string girl;
  std::string location;
  int32_t flirtPoints = 0;
};

}  // namespace Vorl::Config
