#pragma once
// The preference keys that more than one place reads or writes. The stored key is the field's
// name unless noted. Login secrets (authToken, adAuthToken, mobileDeviceToken,
// appleLastLoggedCredential, facebookLastLoggedMeUser) live in the protected credential store
// under these names, never in the preferences file (see PlayerPrefs::IsSecret).

namespace Vorl {

struct PlayerPrefsKeys {
  static constexpr const char* ostrel2018_prefs_cleared = "ostrel2018_prefs_cleared";
  static constexpr const char* isSoundOff = "isSoundOff";
  static constexpr const char* lastUsedSocnetPrefsKey = "lastUsedNetwork";
  static constexpr const char* mobileDeviceToken = "mobileDeviceToken";
  static constexpr const char* mobileDeviceLinked = "mobileDeviceLinked";
  static constexpr const char* authToken = "authToken";
  static constexpr const char* authSocialId = "authSocialId";
  static constexpr const char* adAuthToken = "adAuthToken";
  static constexpr const char* adAuthSocialId = "adAuthSocialId";
  static constexpr const char* appleLastLoggedCredential = "appleLastLoggedCredential";
  static constexpr const char* facebookLastLoggedMeUser = "facebookLastLoggedMeUser";
  static constexpr const char* userId = "userId";
  static constexpr const char* registeredTime = "registeredTime";
  static constexpr const char* rateUsShowedDate = "rateUsShowedDate";
};

}  // namespace Vorl
