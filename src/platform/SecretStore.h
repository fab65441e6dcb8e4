#pragma once
#include <optional>
#include <string>

namespace platform {

// Protected storage for credentials (access tokens, the device account's token, the last social
// sign-in). It lives on the desktop's secret service where one answers; elsewhere (containers,
// sessions without a keyring) in a file of the persistent folder that only the user may read,
// written atomically. The choice is made once, on first use, and logged once.
// Main thread only: the secret service is asked synchronously.
class SecretStore {
 public:
  enum class Backend { SecretService, UserFile };

  static bool Has(const std::string& key);
  static std::optional<std::string> Get(const std::string& key);
  // False when the value could not be stored; the old value, if any, is kept then.
  static bool Set(const std::string& key, const std::string& value);
  static bool Delete(const std::string& key);

  static Backend backend();
  // The fallback file (for tests and support reports, which must leave it out).
  static std::string fallbackFilePath();

  // Forgets the backend choice and every cached value, as a restart of the app would; `forced`
  // skips the probe. VORL_SECRET_STORE=file|service forces the choice as well.
  static void ResetForTests(std::optional<Backend> forced = std::nullopt);
};

}  // namespace platform
