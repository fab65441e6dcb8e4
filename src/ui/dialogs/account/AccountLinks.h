#pragma once
// What the account dialogs share: the signed-in provider, the password rules, the login checks'
// texts and the answers of a press. What they ask of the own-account controller and of the shell
// is in ui/framework/AuthUserActions.h.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "auth/accounts/ValidatePasswordHelper.h"
#include "core/reactive/AsyncTask.h"
#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"
#include "net/records/AccountsRecords.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/AppLinks.h"
#include "ui/framework/AuthUserActions.h"

namespace Vorl::UI::Dialogs {

using Vorl::AuthUserType;
using Vorl::SocnetType;

// The signed-in player as the login providers know it.
struct LinkIdentity {
  std::string socialId;
  std::string tokenId;
  std::string platformId;
};
// meUser's socialId and tokenId and currentPlatformId of the provider signed in last (empty
// without one), and the kind of that provider.
LinkIdentity CurrentLinkIdentity();
SocnetType CurrentSocnet();

// The password rules of the account forms, the login's own (Auth::ValidatePasswordHelper): at
// least eight characters, then both entries equal. The error codes name the localisation keys
// "ostrel_password_validate_error_" + code.
// Logs out under the loading screen through the start-up of the links (`startup()`; the
// facade's when none are given), signing into `type` afterwards when one is given; nothing
// without links or their start-up.
void LogoutUnderLoadingScreen(AppLinks* links, std::optional<SocnetType> type);

namespace PasswordRules {
inline constexpr const char* kTooShort = Auth::ValidatePasswordHelper::DONT_VALIDATE_MAX_LEN;
inline constexpr const char* kDifferent = Auth::ValidatePasswordHelper::DIFFERENT_PASSWORDS_ERROR;
// The server's code for a password change whose old password is not the account's.
inline constexpr const char* kWrongPassword = "wrong_password";
std::optional<std::string> ValidatePassword(const std::string& password);
std::optional<std::string> ComparePasswords(const std::string& password, const std::string& repeated);
// The text shown for a code: the localised key, with a default that says what is wrong.
std::string ErrorText(const std::string& code);
// What a refused password request shows: a server's bare code ("wrong_password") as its text
// under the password field's key, any other text (a sentence, "no internet") as it came.
std::string RefusalText(const std::string& error);
// Clears both message lines, then shows the first rule the pair breaks under its entry; true
// when the pair is good.
bool ShowErrors(engine::Text* passwordError, engine::Text* repeatedError, const std::string& password,
                const std::string& repeated);
}  // namespace PasswordRules

// Texts of the login checks that say what is wrong with the input.
namespace LoginTexts {
std::string InvalidEmail();
std::string EmptyLogin();
std::string PhoneLength();
}  // namespace LoginTexts

// The answers of a request a press started: `done` or `failed` ends the press's request first, then
// the dialog's own `succeeded` or `erred` runs (it may hide the dialog).
struct PressAnswers {
  std::function<void()> onComplete;
  ErrorHandler onError;
};
inline PressAnswers AnswersOfPress(std::function<void()> done, ErrorHandler failed, std::function<void()> succeeded,
                                   ErrorHandler erred) {
  return {[done, succeeded] {
            if (done) done();
            if (succeeded) succeeded();
          },
          [failed, erred](const std::string& error) {
            if (failed) failed(error);
            if (erred) erred(error);
          }};
}

// Clears a password field's text; the dialogs keep no password once it was used.
void ClearSecret(engine::InputField* field);
// Overwrites a kept password, then empties it.
inline void ForgetSecret(std::string& secret) {
  secret.assign(secret.size(), '\0');
  secret.clear();
}

}  // namespace Vorl::UI::Dialogs
