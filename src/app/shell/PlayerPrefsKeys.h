/*
 * Gives callers fixed names for stored preferences and one access point that picks the store by
 * key. Most constants are complete keys, but a few are prefixes or templates that the composite
 * methods turn into one key per sticker, dialog, period or type. A caller takes a constant or a
 * composed key and passes it to PlayerPrefs, which holds no state of its own. The constants decide
 * only the name; whether a value counts as secret is decided by IsSecret.
 */
#pragma once
// The preference keys that more than one place reads or writes, one constant per key; the stored
// key is the field's name except where the constant says otherwise. The login's keys come from
// the login's own table, with its one list of credentials (kept in the protected credential store
// under the same names, never in the preferences file): read and write every key through
// PlayerPrefs, which routes them.

#include <string>
#include <vector>

#include "auth/providers/CredentialPrefs.h"

namespace Vorl {

// The string is what ties a constant to values already saved on a device: a field can be renamed
// freely, but a changed string no longer finds the old value. The constants are plain C strings,
// so == between two of them compares addresses, not text.
struct PlayerPrefsKeys {
  static constexpr const char* leagueScreenShown = "leagueScreenShown";
  static constexpr const char* clubLeagueScreenShown = "clubLeagueScreenShown";
  static constexpr const char* leagueExpirationTime = "leagueExpirationTime";
  static constexpr const char* hallOfFameUsersTop = "hallOfFameUsersTop";
  // Stored as hallOfFameShowInTop, so searching saved data for the field's name finds nothing.
  static constexpr const char* hallOfFameShowTopInLoader = "hallOfFameShowInTop";
  static constexpr const char* leaguePassShownDate = "leaguePassShownDate";
  static constexpr const char* leagueProgressPointsPassedHintShown = "leagueProgressPointsPassedHintShown";
  static constexpr const char* isSoundOff = "isSoundOff";
  static constexpr const char* lastSelectedLogLevel = "lastSelectedLogLevel";
  static constexpr const char* lastColoredModeCondition = "lastColoredModeCondition";
  static constexpr const char* lastSelectedServer = "lastSelectedServer";
  static constexpr const char* serversRequestHeaderKey = "serversRequestHeaderKey";
  static constexpr const char* serversRequestHeaderValue = "serversRequestHeaderValue";
  static constexpr const char* adsEnabled = "adsEnabled";
  static constexpr const char* popupsOnStartEnabled = "popupsOnStartEnabled";
  // Stored under the shorter name lastUsedNetwork.
  static constexpr const char* lastUsedSocnetPrefsKey = "lastUsedNetwork";
  // Taken from the login's table instead of being spelled again, so the two names cannot drift
  // apart and the secret test sees the same text. mobileDeviceLinked below is an ordinary literal
  // of this struct.
  static constexpr const char* mobileDeviceToken = Merovint::Socnet::CredentialPrefs::kMobileDeviceToken;
  static constexpr const char* mobileDeviceLinked = "mobileDeviceLinked";
  // This constant and the five after it are aliases too; a string changed in CredentialPrefs
  // changes here with it.
  static constexpr const char* authToken = Merovint::Socnet::CredentialPrefs::kAuthToken;
  static constexpr const char* authSocialId = Merovint::Socnet::CredentialPrefs::kAuthSocialId;
  static constexpr const char* adAuthToken = Merovint::Socnet::CredentialPrefs::kAdAuthToken;
  static constexpr const char* adAuthSocialId = Merovint::Socnet::CredentialPrefs::kAdAuthSocialId;
  static constexpr const char* appleLastLoggedCredential = Merovint::Socnet::CredentialPrefs::kAppleLastLoggedCredential;
  static constexpr const char* facebookLastLoggedMeUser = Merovint::Socnet::CredentialPrefs::kFacebookLastLoggedMeUser;
  // Back to literals of this struct. Standing next to the login's keys does not make a key secret;
  // only the answer of IsSecret does.
  static constexpr const char* userId = "userId";
  static constexpr const char* pushToken = "pushToken";
  static constexpr const char* pushRequestPopupShown = "pushRequestPopupShown";
  static constexpr const char* pushRepeatTime = "pushRepeatTime";
  // Among the outdated keys, so the one-time clearing drops it, while rateUsDontShow and
  // rateUsCooldown are not in that list and keep their values.
  static constexpr const char* rateUsShowedDate = "rateUsShowedDate";
  static constexpr const char* rateUsDontShow = "rateUsDontShow";
  static constexpr const char* rateUsCooldown = "rateUsCooldown";
  static constexpr const char* effectsPromoShows = "effectsPromoShows";
  static constexpr const char* vipVorlDontShow = "vipVorlDontShow";
  // The V2 is part of the stored name: a value saved under plain christmasPromoShownDate is not
  // read through this constant.
  static constexpr const char* christmasPromoShownDate = "christmasPromoShownDateV2";
  // This key and the next two are in the outdated list as well.
  static constexpr const char* coinsSalePromoShownDate = "coinsSalePromoShownDate";
  static constexpr const char* coinsBonusSalePromoShownDate = "coinsBonusSalePromoShownDate";
  static constexpr const char* magicalVorlShownDate = "magicalVorlShownDate";
  static constexpr const char* freeNoviceCoinsDialogShownFirstTime = "freeNoviceCoinsDialogShownFirstTime";
  static constexpr const char* landingPageNeedCheck = "landingPageNeedCheck";
  // A prefix, not a whole key. DialogShowedDate appends the popup's name with no separator, so a
  // popup named Offer is stored as dialogShowedDateOffer.
  static constexpr const char* dialogShowedDatePrefix = "dialogShowedDate";
  static constexpr const char* magicBoxShownFirstTime = "magicBoxShownFirstTime";
  // The clearing covers this key and magicBoxEnableTime, but not magicBoxShownFirstTime.
  static constexpr const char* magicBoxLastShowingTime = "magicBoxLastShowingTime";
  static constexpr const char* magicBoxEnableTime = "magicBoxEnableTime";
  static constexpr const char* newItemsConfigJson = "newItemsConfigJson";
  static constexpr const char* newEffectItemsConfigJson = "newEffectItemsConfigJson";
  static constexpr const char* buyNGiftsShowedTimes = "buyNGiftsShowedTimes";
  static constexpr const char* giftShopBaseMultiplier = "giftShopBaseMultiplier";
  static constexpr const char* firstPerformanceTestPassed = "firstPerformanceTestPassed";
  // Also on the outdated list, so code reading it must cope with a missing value after the
  // clearing.
  static constexpr const char* registeredTime = "registeredTime";
  static constexpr const char* sessionLogStart = "sessionLogStart";
  static constexpr const char* sessionLogFinish = "sessionLogFinish";
  static constexpr const char* sessionLogPause = "sessionLogPause";
  static constexpr const char* sessionLogCount = "sessionLogCount";
  static constexpr const char* sessionLogDay = "sessionLogDay";
  static constexpr const char* dailyLoginDate = "dailyLoginDate";
  static constexpr const char* isAdsRewardVideoShown = "isAdsRewardVideoShown";
  // Another key the clearing removes; isAdsRewardVideoShown above it stays.
  static constexpr const char* taskRewardAdsRepeatTime = "taskRewardAdsRepeatTime";
  // The four interstitial counters are stored under short general names: roundCount,
  // messengerCount, chatCount and profileCount. A new key must not reuse one of these, or both
  // would share a single value.
  static constexpr const char* interstitialPassedRoundsCount = "roundCount";
  static constexpr const char* interstitialPrivateMessagesSentCount = "messengerCount";
  static constexpr const char* interstitialRoomChatMessagesSentCount = "chatCount";
  static constexpr const char* interstitialProfileViewedCount = "profileCount";
  static constexpr const char* chatTutorialRoomShown = "chatTutorialRoomShown";
  static constexpr const char* chatTutorialClansShown = "chatTutorialClansShown";
  static constexpr const char* chatTutorialPersonalShown = "chatTutorialPersonalShown";
  static constexpr const char* chatReplyTutorialRoomShown = "chatReplyTutorialRoomShown";
  static constexpr const char* messageStickersNewShownActive = "messageStickersNewShownActive";
  static constexpr const char* clanSortingDataJson = "clanSortingDataJson";
  // A prefix completed by the sticker's number: id 7 gives showedAlbumSticker7. The number comes
  // last, so two different ids cannot produce the same key.
  static constexpr const char* showedAlbumSticker = "showedAlbumSticker";
  static constexpr const char* albumsScrolledDownTimes = "albumsScrolledDownTimes";
  static constexpr const char* albumsControlSum = "albumsControlSum";
  // The stored names of this key and the next use underscores, unlike those of the neighbouring
  // pass keys; keep each string as it is spelled.
  static constexpr const char* vorlPassPromoMultipageDialogShownFirstTime = "vorl_pass_promo_multipage_dialog_shown_first_time";
  static constexpr const char* vorlPassLevelScrollingStatSent = "vorl_pass_level_scrolling_stat_sent";
  static constexpr const char* vorlPassSeasonId = "vorlPassSeasonId";
  // A template for VorlPassEndingDialogShown. Used directly, it would keep the braces in the key
  // and share one entry between all periods.
  static constexpr const char* vorlPassEndingDialogShownPeriod = "vorlPassEndingDialogShownPeriod_{period}";
  // The placeholder must be spelled exactly {period}, braces included, because the helper searches
  // for that text and otherwise returns the template unchanged.
  static constexpr const char* vorlPassRoomWarningCountButtonPeriod = "vorlPassRoomWarningCountButtonPeriod_{period}";
  static constexpr const char* vorlPassFullscreenPromoDialogShownFirstTime = "vorlPassFullscreenPromoDialogShownFirstTime";
  static constexpr const char* vorlPassFullscreenPromoDialogShownInSeasonFirstTime = "vorlPassFullscreenPromoDialogShownInSeasonFirstTime";
  static constexpr const char* vorlPassRequestModeInContextMenu = "vorlPassRequestModeInContextMenu";
  // The stored name has the singular datingRoute where the field has datingRoutes.
  static constexpr const char* datingRoutesNewPhotos = "datingRouteNewPhotos";
  static constexpr const char* onboardingPartnerTasksIconClicked = "onboardingPartnerTasksIconClicked";
  static constexpr const char* eventContestScreenActive = "eventContestScreenActive";
  static constexpr const char* eventContestStartedDialogShown = "eventContestStartedDialogShown";
  static constexpr const char* eventContestDailyHintShown = "eventContestDailyHintShown";
  static constexpr const char* eventContestGeoFlags = "eventContestGeoFlags";
  static constexpr const char* helixHelpHandStepComplete = "helixHelpHandStepComplete";
  static constexpr const char* zoomAvatarHintShown = "zoomAvatarHintShown";
  // Stored with underscores, as are the ward, mentors and relations keys further down.
  static constexpr const char* peekGuestsHintShown = "peek_guests_hint_shown";
  static constexpr const char* userSubscriptionTutorialStepShown = "userSubscriptionTutorialStepShown";
  static constexpr const char* weddingLobbyButtonHintShown = "weddingLobbyButtonHintShown";
  static constexpr const char* weddingScreenHintShown = "weddingScreenHintShown";
  static constexpr const char* achievementMedalsPromoShown = "achievementMedalsPromoShown";
  static constexpr const char* petPreviewScrollShown = "petPreviewScrollShown";
  static constexpr const char* mastersLobbyTutorialShown = "mastersLobbyTutorialShown";
  static constexpr const char* mastersHintShowCount = "mastersHintShowCount";
  static constexpr const char* todLobbyBtnHintShown = "todLobbyBtnHintShown";
  static constexpr const char* ratingScreenShown = "ratingScreenShown";
  static constexpr const char* isSpyMiniTutorialShown = "isSpyMiniTutorialShown";
  static constexpr const char* wardPanelShown = "ward_panel_shown";
  static constexpr const char* mentorsScreenHintChat = "mentors_screen_hint_chat";
  static constexpr const char* relationsTutorialShown = "relations_tutorial_shown";
  static constexpr const char* mutualVorlAnimationHintShownAmount = "mutualVorlAnimationHintShownAmount";
  static constexpr const char* roomMusicButtonHintShown = "roomMusicButtonHintShown";
  static constexpr const char* roomMusicShowChatAdminMessageTimeLeft = "roomMusicShowChatAdminMessageTimeLeft";
  static constexpr const char* vipSystemHintShownUsersList = "vipSystemHintShownUsersList";
  static constexpr const char* fruitRouletteDontShowConfirmationDialog = "fruitRouletteDontShowConfirmationDialog";
  static constexpr const char* robberConfirmDontShow = "robberConfirmDontShow";
  static constexpr const char* petVPBonusReceivedFirstTime = "petVPBonusReceivedFirstTime";
  static constexpr const char* viewedLazyNotifications = "viewedLazyNotifications";
  static constexpr const char* dismissedLazyNotifications = "dismissedLazyNotifications";
  static constexpr const char* datingAppProgress = "datingAppProgress";
  static constexpr const char* idfaLoginDate = "idfaLoginDate";
  // A prefix that MultiQuestGroupSiblingIndex joins directly to the task list type, so type daily
  // gives multiQuestGroupSiblingIndexdaily.
  static constexpr const char* multiQuestGroupSiblingIndex = "multiQuestGroupSiblingIndex";
  // A prefix without its separator: RewardTrackLevel adds the underscore, so event type race gives
  // rewardTrackLevel_race.
  static constexpr const char* rewardTrackLevel = "rewardTrackLevel";

  // The marker of the one-time clearing of keys an older release left behind.
  static constexpr const char* ostrel2018_prefs_cleared = "ostrel2018_prefs_cleared";

  // Whether a key's value is a credential (kept in protected storage).
  static bool IsSecret(const std::string& key);
  // The keys the one-time clearing deletes.
  static const std::vector<std::string>& OutdatedKeys();

  // Composite keys.
  static std::string ShowedAlbumSticker(int stickerId);
  // An empty popup name yields the bare prefix as the key.
  static std::string DialogShowedDate(const std::string& popupName);
  // Each period gets its own entry, so a value saved for one period is not seen in the next. An
  // empty period leaves a key that ends in the underscore.
  static std::string VorlPassEndingDialogShown(const std::string& period);
  static std::string VorlPassRoomWarningCountButton(const std::string& period);
  // The type is used as given, with no change of case, so the same spelling must be used for
  // writing and reading.
  static std::string MultiQuestGroupSiblingIndex(const std::string& taskListType);
  static std::string RewardTrackLevel(const std::string& eventType);
};

// The preferences with the secret keys routed to the protected credential store. Same shape as
// the engine's preferences; main thread only.
class PlayerPrefs {
 public:
  // With the empty default, a missing key and a stored empty string look the same to the caller;
  // pass a distinct default where the difference matters.
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  // A secret goes to the credential store alone and is not copied to the preferences.
  static void SetString(const std::string& key, const std::string& value);
  // A secret is held as text and parsed here; text that does not parse gives the default, just
  // like a missing key. With the default of 0, neither can be told from a stored 0.
  static int GetInt(const std::string& key, int defaultValue = 0);
  // For a secret key the number is saved as decimal text, so 42 is written as the string 42 and
  // GetInt parses it back.
  static void SetInt(const std::string& key, int value);
  // Unlike the getters and setters, this and DeleteKey do not branch on IsSecret; they leave the
  // choice of store to CredentialPrefs.
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
};

}  // namespace Vorl
