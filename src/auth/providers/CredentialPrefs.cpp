#include "auth/providers/CredentialPrefs.h"

#include "core/utils/log/Logg.h"
#include "engine/device/Preferences.h"

namespace Merovint::Socnet {

bool CredentialPrefs::IsSecret(const std::string& key) {
  for (auto secret : kSecretKeys)
    if (key == secret) return true;
  return false;
}

bool CredentialPrefs::Has(const std::string& key) {
  return IsSecret(key) ? platform::SecretStore::Has(key) : engine::Preferences::HasKey(key);
}

platform::SecretRead CredentialPrefs::Read(const std::string& key) {
  if (IsSecret(key)) return platform::SecretStore::Get(key);
  if (!engine::Preferences::HasKey(key)) return {platform::SecretRead::Status::Absent, ""};
  return {platform::SecretRead::Status::Value, engine::Preferences::GetString(key)};
}

std::optional<std::string> CredentialPrefs::Get(const std::string& key) { return Read(key).valueIfAny(); }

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
  if (IsSecret(key)) {
    platform::SecretStore::Delete(key);
    // A value an older release left in the plain preferences goes too.
    engine::Preferences::DeleteKey(key);
  } else {
    engine::Preferences::DeleteKey(key);
  }
}

bool CredentialPrefs::SetOwnAccount(const std::string& login, const std::string& token) {
  // The token first: a login stored beside an old token would sign into the old account.
  if (!Set(kAuthToken, token)) return false;
  return Set(kAuthSocialId, login);
}

}  // namespace Merovint::Socnet
