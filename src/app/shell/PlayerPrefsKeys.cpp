/*
 * Builds the composite preference keys and routes reads and writes between two stores. The string
 * and integer accessors ask IsSecret on each call and go to CredentialPrefs for a credential, to
 * the engine's preferences otherwise. HasKey and DeleteKey pass every key straight to
 * CredentialPrefs. The test for a secret lives there too, so routing follows it without a change
 * here.
 */
#include "app/shell/PlayerPrefsKeys.h"

#include "engine/device/Preferences.h"

namespace Vorl {

bool PlayerPrefsKeys::IsSecret(const std::string& key) { return Merovint::Socnet::CredentialPrefs::IsSecret(key); }

const std::vector<std::string>& PlayerPrefsKeys::OutdatedKeys() {
  // Built on the first call and shared after it. The entries are stored strings, so
  // christmasPromoShownDate stands for christmasPromoShownDateV2.
  static const std::vector<std::string> keys{taskRewardAdsRepeatTime, magicBoxEnableTime,      magicalVorlShownDate,
                                             coinsBonusSalePromoShownDate, christmasPromoShownDate,
                                             magicBoxLastShowingTime,      coinsSalePromoShownDate,
                                             registeredTime,               rateUsShowedDate};
  return keys;
}

namespace {
// Replaces the first {period} only: period 12 turns vorlPassEndingDialogShownPeriod_{period} into
// vorlPassEndingDialogShownPeriod_12. A stem without the placeholder comes back unchanged.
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
  // The std::string wrapper is needed, since two C strings cannot be added.
  return std::string(rewardTrackLevel) + "_" + eventType;
}

// ---- PlayerPrefs

using Merovint::Socnet::CredentialPrefs;

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  if (PlayerPrefsKeys::IsSecret(key)) return CredentialPrefs::Get(key).value_or(defaultValue);
  return engine::Preferences::GetString(key, defaultValue);
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
  if (PlayerPrefsKeys::IsSecret(key)) CredentialPrefs::Set(key, value);
  else engine::Preferences::SetString(key, value);
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
  if (!PlayerPrefsKeys::IsSecret(key)) return engine::Preferences::GetInt(key, defaultValue);
  const auto text = CredentialPrefs::Get(key);
  if (!text) return defaultValue;
  try {
    // stoi throws on text without a leading number or beyond the range of int, and both give the
    // default; 12abc still reads as 12.
    return std::stoi(*text);
  } catch (...) {
    return defaultValue;
  }
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
  if (PlayerPrefsKeys::IsSecret(key)) CredentialPrefs::Set(key, std::to_string(value));
  else engine::Preferences::SetInt(key, value);
}

bool PlayerPrefs::HasKey(const std::string& key) { return CredentialPrefs::Has(key); }

void PlayerPrefs::DeleteKey(const std::string& key) { CredentialPrefs::Delete(key); }

}  // namespace Vorl
