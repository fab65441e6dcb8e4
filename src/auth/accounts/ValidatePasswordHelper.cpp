#include "auth/accounts/ValidatePasswordHelper.h"

namespace Vorl::Auth {

std::optional<std::string> ValidatePasswordHelper::ValidatePassword(const std::optional<std::string>& password) {
  if (password) {
    // A run of eight characters (not bytes) between line feeds; UTF-8 continuation bytes do not
    // count as characters.
    int run = 0;
    for (unsigned char c : *password) {
      if (c == '\n') {
        run = 0;
        continue;
      }
      if ((c & 0xC0) == 0x80) continue;
      if (++run >= 8) return std::nullopt;
    }
  }
  return std::string(DONT_VALIDATE_MAX_LEN);
}

std::optional<std::string> ValidatePasswordHelper::ComparePasswords(const std::optional<std::string>& password,
                                                                    const std::optional<std::string>& password2) {
  if (password == password2) return std::nullopt;
  return std::string(DIFFERENT_PASSWORDS_ERROR);
}

}  // namespace Vorl::Auth
