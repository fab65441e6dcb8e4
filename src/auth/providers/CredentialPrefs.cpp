#include "auth/providers/CredentialPrefs.h"

#include <array>
#include <string_view>

#include "analytics/Logg.h"
#include "engine/device/Preferences.h"
#include "platform/SecretStore.h"

namespace Merovint::Socnet {

namespace {
constexpr std::array<std::string_view, 5> kSecretKeys{"authToken", "adAuthToken", "mobileDeviceToken",
                                                      "appleLastLoggedCredential", "facebookLastLoggedMeUser"};
}

bool CredentialPrefs::IsSecret(const std::string& key) {
  for (auto secret : kSecretKeys)
    if (key == secret) return true;
  return false;
}

bool CredentialPrefs::Has(const std::string& key) {
  return IsSecret(key) ? platform::SecretStore::Has(key) : engine::Preferences::HasKey(key);
}

std::optional<std::string> CredentialPrefs::Get(const std::string& key) {
  if (IsSecret(key)) return platform::SecretStore::Get(key);
  if (!engine::Preferences::HasKey(key)) return std::nullopt;
  return engine::Preferences::GetString(key);
}

bool CredentialPrefs::Set(const std::string& key, const std::string& value) {
  if (!IsSecret(key)) {
    engine::Preferences::SetString(key, value);
    return true;
  }
  if (platform::SecretStore::Set(key, value)) return true;
  Vorl::Logg::LogError("[CredentialPrefs] Could not store the credential \"" + key + "\"");
  return false;
}

void CredentialPrefs::Delete(const std::string& key) {
  if (IsSecret(key)) platform::SecretStore::Delete(key);
  else engine::Preferences::DeleteKey(key);
}

}  // namespace Merovint::Socnet
