#pragma once
#include <optional>
#include <string>

namespace Vorl::Auth {

// The two password rules of the account dialogs. The dialogs check the first entry, and only
// when it passes the repetition; an error key shows as "ostrel_password_validate_error_" + key.
struct ValidatePasswordHelper {
  static constexpr const char* DIFFERENT_PASSWORDS_ERROR = "different";
  // Names a minimum length, spelled so.
  static constexpr const char* DONT_VALIDATE_MAX_LEN = "max_len";

  // None when the text holds a run of eight characters without a line feed; an absent password
  // is too short.
  static std::optional<std::string> ValidatePassword(const std::optional<std::string>& password);
  // None when both are equal, exactly.
  static std::optional<std::string> ComparePasswords(const std::optional<std::string>& password,
                                                     const std::optional<std::string>& password2);
};

}  // namespace Vorl::Auth
