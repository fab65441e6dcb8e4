#pragma once
#include <optional>
#include <string>

namespace Merovint::Socnet {

// The login's preference keys. The credentials among them ("authToken", "adAuthToken",
// "mobileDeviceToken", "appleLastLoggedCredential", "facebookLastLoggedMeUser") live in the
// platform's protected store under the same names, never in the preferences file; the rest are
// plain preferences.
struct CredentialPrefs {
  static bool IsSecret(const std::string& key);
  static bool Has(const std::string& key);
  static std::optional<std::string> Get(const std::string& key);
  // False when a credential could not be stored (the old value stays then).
  static bool Set(const std::string& key, const std::string& value);
  static void Delete(const std::string& key);
};

}  // namespace Merovint::Socnet
