#include "app/shell/PlayerPrefsKeys.h"

#include <algorithm>

#include "engine/device/Preferences.h"
#include "platform/SecretStore.h"

namespace Vorl {

bool PlayerPrefsKeys::IsSecret(const std::string& key) {
  static const char* const kSecrets[] = {authToken, adAuthToken, mobileDeviceToken, appleLastLoggedCredential,
                                         facebookLastLoggedMeUser};
  return std::any_of(std::begin(kSecrets), std::end(kSecrets), [&](const char* s) { return key == s; });
}

const std::vector<std::string>& PlayerPrefsKeys::OutdatedKeys() {
  static const std::vector<std::string> keys{taskRewardAdsRepeatTime, magicBoxEnableTime,      magicalVorlShownDate,
                                             coinsBonusSalePromoShownDate, christmasPromoShownDate,
                                             magicBoxLastShowingTime,      coinsSalePromoShownDate,
                                             registeredTime,               rateUsShowedDate};
  return keys;
}

namespace {
std::string WithPeriod(std::string stem, const std::string& period) {
  const std::string placeholder = "{period}";
  if (auto at = stem.find(placeholder); at != std::string::npos) stem.replace(at, placeholder.size(), period);
  return stem;
}
}  // namespace

std::string PlayerPrefsKeys::ShowedAlbumSticker(int stickerId) { return std::string(showedAlbumSticker) + std::to_string(stickerId); }
std::string PlayerPrefsKeys::DialogShowedDate(const std::string& popupName) { return dialogShowedDatePrefix + popupName; }
std::string PlayerPrefsKeys::VorlPassEndingDialogShown(const std::string& period) {
  return WithPeriod(vorlPassEndingDialogShownPeriod, period);
}
std::string PlayerPrefsKeys::VorlPassRoomWarningCountButton(const std::string& period) {
  return WithPeriod(vorlPassRoomWarningCountButtonPeriod, period);
}
std::string PlayerPrefsKeys::MultiQuestGroupSiblingIndex(const std::string& taskListType) {
  return multiQuestGroupSiblingIndex + taskListType;
}
std::string PlayerPrefsKeys::RewardTrackLevel(const std::string& eventType) {
  return std::string(rewardTrackLevel) + "_" + eventType;
}

// ---- PlayerPrefs

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  if (PlayerPrefsKeys::IsSecret(key)) return platform::SecretStore::Get(key).value_or(defaultValue);
  return engine::Preferences::GetString(key, defaultValue);
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
  if (PlayerPrefsKeys::IsSecret(key)) {
    platform::SecretStore::Set(key, value);
    return;
  }
  engine::Preferences::SetString(key, value);
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
  if (PlayerPrefsKeys::IsSecret(key)) {
    const auto text = platform::SecretStore::Get(key);
    if (!text) return defaultValue;
    try {
      return std::stoi(*text);
    } catch (...) {
      return defaultValue;
    }
  }
  return engine::Preferences::GetInt(key, defaultValue);
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
  if (PlayerPrefsKeys::IsSecret(key)) {
    platform::SecretStore::Set(key, std::to_string(value));
    return;
  }
  engine::Preferences::SetInt(key, value);
}

bool PlayerPrefs::HasKey(const std::string& key) {
  if (PlayerPrefsKeys::IsSecret(key)) return platform::SecretStore::Has(key);
  return engine::Preferences::HasKey(key);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
  if (PlayerPrefsKeys::IsSecret(key)) {
    platform::SecretStore::Delete(key);
    // A value an older release left in the plain preferences goes too.
    engine::Preferences::DeleteKey(key);
    return;
  }
  engine::Preferences::DeleteKey(key);
}

}  // namespace Vorl
