#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/SecretStore.h"

namespace Merovint::Socnet {

// The login's preference keys, and the one list of those among them that are credentials. A
// credential lives in the platform's protected store under its key, never in the preferences
// file; the rest are plain preferences. Every reader and writer of these keys, the app's
// preferences included, routes through this list.
struct CredentialPrefs {
  static constexpr const char* kAuthToken = "authToken";
  static constexpr const char* kAuthSocialId = "authSocialId";
  static constexpr const char* kAdAuthToken = "adAuthToken";
  static constexpr const char* kAdAuthSocialId = "adAuthSocialId";
  static constexpr const char* kMobileDeviceToken = "mobileDeviceToken";
  static constexpr const char* kAppleLastLoggedCredential = "appleLastLoggedCredential";
  static constexpr const char* kFacebookLastLoggedMeUser = "facebookLastLoggedMeUser";

  static constexpr std::array<std::string_view, 5> kSecretKeys{kAuthToken, kAdAuthToken, kMobileDeviceToken,
                                                               kAppleLastLoggedCredential, kFacebookLastLoggedMeUser};

  static bool IsSecret(const std::string& key);
  static bool Has(const std::string& key);
  // The value, absent, or unavailable (a credential store that gives no answer).
  static platform::SecretRead Read(const std::string& key);
  // The value; none when absent or unavailable.
  static std::optional<std::string> Get(const std::string& key);
  // False when a credential could not be stored (the old value stays then).
  static bool Set(const std::string& key, const std::string& value);
  static void Delete(const std::string& key);

  // The own account's login and access token, as the sign-in, registration and password-restore
  // flows store them and the own-account provider reads them. False when the token could not be
  // stored.
  static bool SetOwnAccount(const std::string& login, const std::string& token);
};

}  // namespace Merovint::Socnet
