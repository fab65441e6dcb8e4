#pragma once
// Account and community modules: the account (contact confirmation, warnings, linked phone and
// e-mail, password), moderation bans and the interview. A profile's followers counts
// (`UserSubscriptionInfo`) are declared with the profile records.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/records/ProfileConfigRecords.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Config {

// The linked phone number or e-mail address.
struct AuthInfoConfig {
  std::string value;
  bool isConfirmed = false;

  void SetValue(const std::string& text) { value = text; }
  void SetConfirmed() { isConfirmed = true; }
};
VORL_RECORD(AuthInfoConfig, VORL_FIELD(value), VORL_FIELD(isConfirmed))

struct FacebookLoginWarningConfig {
  bool isEnabled = false;
  // Days left, shown by the warning.
  int32_t daysLeft = 0;
  // The warning cannot be dismissed.
  bool isHardPopup = false;
};
VORL_RECORD(FacebookLoginWarningConfig, VORL_FIELD(isEnabled), VORL_FIELD(daysLeft), VORL_FIELD(isHardPopup))

// Module "auth".
struct AuthConfig {
  // Reward for confirming the account's contact.
  uint64_t confirmationReward = 0;
  bool accountLossWarning = false;
  std::shared_ptr<FacebookLoginWarningConfig> facebookLoginWarning;
  bool logoutWarning = false;
  std::shared_ptr<AuthInfoConfig> phone;
  std::shared_ptr<AuthInfoConfig> email;
  bool isPasswordSet = false;

  // Once a password is set no confirmation reward is offered.
  void SetPasswordSet() {
    isPasswordSet = true;
    confirmationReward = 0;
  }
  void DisableAccountLossWarning() { accountLossWarning = false; }
};
VORL_RECORD(AuthConfig, VORL_FIELD(confirmationReward), VORL_FIELD(accountLossWarning), VORL_FIELD(facebookLoginWarning),
            VORL_FIELD(logoutWarning), VORL_FIELD(phone), VORL_FIELD(email), VORL_FIELD(isPasswordSet))

// The remaining time of the player's bans on photos, messages and the name.
struct BanTimers {
  int32_t image = 0;
  int32_t message = 0;
  int32_t name = 0;
};
VORL_RECORD(BanTimers, VORL_FIELD(image), VORL_FIELD(message), VORL_FIELD(name))

// Module "moderation".
struct ModerationConfig {
  std::shared_ptr<BanTimers> bansTimeLeft;
};
VORL_RECORD(ModerationConfig, VORL_FIELD(bansTimeLeft))

// Module "interview": a questionnaire with an award.
struct InterviewConfig {
  std::string title;
  std::vector<std::string> questions;
  bool closeEnable = false;
  int32_t awardSum = 0;
  int32_t number = 0;
};
VORL_RECORD(InterviewConfig, VORL_FIELD(title), VORL_FIELD(questions), VORL_FIELD(closeEnable), VORL_FIELD(awardSum),
            VORL_FIELD(number))

}  // namespace Vorl::Config
