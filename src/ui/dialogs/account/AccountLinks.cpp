/*
 * Turns password and login problems into the texts the account forms show. A check yields an error
 * code or nothing, the code picks a localised text with an English fallback, and ShowErrors puts
 * that text under the entry at fault. Codes sent by the server take the same path through
 * RefusalText.
 */
#include "ui/dialogs/account/AccountLinks.h"

#include <algorithm>

#include "core/reactive/AsyncTask.h"

namespace Vorl::UI::Dialogs {

namespace PasswordRules {

std::optional<std::string> ValidatePassword(const std::string& password) {
  return Auth::ValidatePasswordHelper::ValidatePassword(password);
}

std::optional<std::string> ComparePasswords(const std::string& password, const std::string& repeated) {
  return Auth::ValidatePasswordHelper::ComparePasswords(password, repeated);
}

// A code not listed here is still looked up under its own key, with the general sentence as its
// fallback.
std::string ErrorText(const std::string& code) {
  // The code "max_len" is the minimum-length check: its text names the minimum.
  std::string fallback = "The password is not valid";
  if (code == kTooShort) fallback = "The password must be at least 8 characters long";
  if (code == kDifferent) fallback = "The passwords do not match";
  if (code == kWrongPassword) fallback = "Wrong password";
  return Loc("ostrel_password_validate_error_" + code, fallback);
}

std::string RefusalText(const std::string& error) {
  // The empty test matters because all_of is true for an empty range. "wrong_password" counts as a
  // code, while "no internet" has a space and is shown unchanged.
  const bool bareCode = !error.empty() && std::all_of(error.begin(), error.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
  return bareCode ? ErrorText(error) : error;
}

bool ShowErrors(engine::Text* passwordError, engine::Text* repeatedError, const std::string& password,
                const std::string& repeated) {
  ShowLine(passwordError, "");
  ShowLine(repeatedError, "");
  // The first broken rule ends the check: "abc" with "abd" reports only the length, and the
  // mismatch shows once the password is long enough.
  if (auto error = ValidatePassword(password)) {
    ShowLine(passwordError, ErrorText(*error));
    return false;
  }
  if (auto error = ComparePasswords(password, repeated)) {
    ShowLine(repeatedError, ErrorText(*error));
    return false;
  }
  return true;
}

}  // namespace PasswordRules

namespace LoginTexts {
std::string InvalidEmail() { return Loc("ostrel_email_validate_error_invalid", "Enter a valid e-mail address"); }
std::string EmptyLogin() { return Loc("ostrel_auth_login_empty", "Enter your e-mail or phone number"); }
std::string PhoneLength() {
  return Loc("ostrel_mobile_number_validate_error_length", "A phone number has 7 to 15 characters");
}
}  // namespace LoginTexts

void ClearSecret(engine::InputField* field) {
  if (field) field->SetTextWithoutNotify("");
}

}  // namespace Vorl::UI::Dialogs
