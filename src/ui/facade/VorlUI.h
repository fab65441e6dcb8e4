#pragma once
#include <any>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/reactive/AsyncTask.h"
#include "core/reactive/Delegate.h"
#include "core/reactive/ProgressState.h"
#include "core/utils/common/SingletonComponent.h"
#include "engine/loop/Routine.h"
#include "engine/ui/Geometry.h"
#include "ui/framework/FooterInfoMessage.h"
#include "ui/facade/InternalLinkType.h"
#include "ui/framework/AppLinks.h"
#include "ui/framework/UiTypes.h"
#include "ui/facade/VorlUILinks.h"
#include "ui/framework/InternalLinks.h"
#include "social/profile/screen/ProfileScreen.h"
#include "ui/framework/GiftShopTypes.h"

namespace engine {
class RectTransform;
}
namespace Vorl {
class Game;
class PlayerReadOnly;
class PlayerStats;
class GiftsAndCollectionsShop;
class GiftsAndCollectionsShopView;
class SalesController;
struct SaleTimer;
struct UserPhoto;
}
namespace Vorl::Auth {
class AuthUserController;
class AuthorizationController;
}
namespace Vorl::MiniGames {
class BetsModel;
}
namespace Vorl::Widgets {
class PopupWithText;
}
namespace Vorl::Network::Events {
struct PackBonusRewards;
struct PopupSimpleShow;
struct VorlPointsLimit;
struct SpecialOfferShow;
struct TroubleShow;
struct RateUsShow;
struct InterviewShow;
}  // namespace Vorl::Network::Events

namespace Vorl::UI {

class NotificationManager;
class WebPage;
class LoadingScreen;
class ScreenLoadingSpinner;

// The facade through which features open screens and dialogs. Features file dialog requests here
// rather than with the dialog manager: the facade decides whether a dialog may be shown on the
// current screen and when (next frame, at the next lobby or room visit, at the next screen
// change). Main thread only.
class VorlUI : public Merovint::Utils::SingletonComponent<VorlUI>, public IInternalLinks {
 public:
  static constexpr int SHOW_LEAGUE_PASS_DELAY_HOURS = 24;
  static constexpr const char* HELIX_SCENE_NAME = "HelixIngame";
  static constexpr const char* ROOM_STAT_REFF_CHAT = "chat";
  static constexpr const char* ROOM_STAT_REFF_VOICE_CHAT = "voice_chat";

  // One request; it never changes after it is made.
  struct DialogShowInfo {
    UiTypePtr dialogType = nullptr;
    std::any parameter;
    // Shown even while a dialog of the type is present (the repeat forms).
    bool allowDuplicate = false;
  };

  VorlUI();
  ~VorlUI() override;

  // ---- Wiring
  // The gift shop view of the scene, and the shop made over it by SetupDependencies.
  Vorl::GiftsAndCollectionsShopView* _giftsAndCollectionsShopView = nullptr;
  std::shared_ptr<Vorl::GiftsAndCollectionsShop> giftsAndCollectionsShop;
  void SetupDependencies(Vorl::Game* game);
  // The purchase facade is initialised (the bank and season-pass dialogs need the store).
  bool PaymentsInitialized() const;
  // At logout: only the gift shop is reset; the lists and the back-key handler stay.
  void Reset();
  // The record the root handed the facade; the components of a screen reach features through it.
  Vorl::Game* game() const { return _game; }
  // The same record as the screens' and dialogs' links above the features.
  AppLinks* links() const { return _links; }
  // What the facade reads of the session and the player through that record: without the record,
  // the connection or the player store each answers "no".
  Vorl::PlayerStats* player() const;
  bool IsConnected() const;
  bool InTutorialRoom() const;
  bool TutorialRunning() const;
  bool IsSuperVip() const;
  bool IsBlackListed(uint64_t userId) const;
  // The signed-in player's vorles; none without a player.
  std::optional<uint64_t> OwnVorlesCount() const;
  // The account services of the facade's record; null without a facade or a service (a caller
  // then takes its safe default: a check does nothing, a change fails).
  static Vorl::Auth::AuthUserController* AccountUser();
  static Vorl::Auth::AuthorizationController* Authorization();
  NotificationManager* notificationManager() const { return _notificationManager.get(); }
  WebPage* webPage() const;
  void SetWebPage(WebPage* page);

  // ---- Requests (Algorithms of the show policies)
  template <class T>
  void ShowDialogWhenPossible(std::any parameter = {}, bool forceShow = false) {
    ShowDialogWhenPossible(&UiTypes::Of<T>(), std::move(parameter), forceShow);
  }
  template <class T>
  void ShowDialogImmediately(std::any parameter = {}, bool forceShow = false, bool isAllowDuplicate = false) {
    ShowDialogImmediately(&UiTypes::Of<T>(), std::move(parameter), forceShow, isAllowDuplicate);
  }
  template <class T>
  void ShowDialogRepeatImmediately(std::any parameter = {}, bool forceShow = false) {
    ShowDialogRepeatImmediately(&UiTypes::Of<T>(), std::move(parameter), forceShow);
  }
  template <class T>
  void ShowDialogAfterExitScreen(std::any parameter = {}, bool forceShow = false) {
    ShowDialogAfterExitScreen(&UiTypes::Of<T>(), std::move(parameter), forceShow);
  }
  template <class T>
  void ShowDialogOverOthers(std::any parameter = {}, bool forceShow = false) {
    ShowDialogOverOthers(&UiTypes::Of<T>(), std::move(parameter), forceShow);
  }
  template <class T>
  void HideDialog() {
    HideDialog(&UiTypes::Of<T>());
  }
  void ShowDialogWhenPossible(UiTypePtr dialogType, std::any parameter, bool forceShow);
  void ShowDialogImmediately(UiTypePtr dialogType, std::any parameter, bool forceShow, bool isAllowDuplicate);
  void ShowDialogRepeatImmediately(UiTypePtr dialogType, std::any parameter, bool forceShow);
  void ShowDialogAfterExitScreen(UiTypePtr dialogType, std::any parameter, bool forceShow);
  void ShowDialogOverOthers(UiTypePtr dialogType, std::any parameter, bool forceShow);
  void HideDialog(UiTypePtr dialogType);
  void RemoveDialogFromQueue(UiTypePtr dialogType);
  // Dating-sim release of one popup by its configuration entry.
  template <class T>
  void ShowDialogByPopupsInfo(bool isImmediatelyShow) {
    if (isImmediatelyShow) ShowDialogImmediately<T>({}, true, false);
    else ShowDialogWhenPossible<T>({}, true);
  }
  bool IsAllowedDialog(UiTypePtr dialogType) const;
  // The model type of a dialog that another area declares, by its stable name (null, with a log
  // line, when this build lacks it).
  static UiTypePtr DialogTypeNamed(const std::string& name);

  // Read access for tests and the debug tools.
  const std::deque<DialogShowInfo>& requiredToShowDialogs() const { return _requiredToShowDialogs; }
  const std::vector<DialogShowInfo>& requiredToShowDialogsImmediately() const { return _requiredToShowDialogsImmediately; }
  const std::vector<DialogShowInfo>& requiredToShowDialogsAfterExitScreen() const { return _requiredToShowDialogsAfterExitScreen; }
  bool isShowPopup() const { return _isShowPopup; }
  int32_t maxPopupCounter = 1;

  // The one way a dialog leaves the facade (its lists and its direct shows): a type that is
  // present already (visible, opening or queued) is not shown a second time unless the request
  // allows it; a kept dialog on display takes the new parameter.
  static void ShowDirect(UiTypePtr dialogType, std::any parameter = {}, bool allowDuplicate = false);
  // A dialog of exactly this type is visible, opening or waiting in the manager's queue.
  static bool IsDialogPresent(UiTypePtr dialogType);

  // The screen-change hook (subscribed to UIManager::onScreenChanged).
  void OnScreenChanged(UiTypePtr screenType);
  // The resume hook (the engine's pause listener calls it with false on resume).
  void OnApplicationPause(bool paused);

  // ---- Screens
  template <class T>
  void ShowScreen() {
    ShowScreenNamed(UiTypes::Of<T>().name(), {});
  }
  template <class T>
  void ShowScreenWithParameter(std::any parameter) {
    ShowScreenNamed(UiTypes::Of<T>().name(), std::move(parameter));
  }
  // Screen types of areas not yet in this build are opened by name; null-safe.
  void ShowScreenNamed(const std::string& screenName, std::any parameter);
  void ShowScreenNamedWithProgress(const std::string& screenName, std::any parameter);  // bar always
  void ShowPreviousScreen();
  void OpenLobbyScreen();
  static engine::Routine OpenLobbyScreen(Merovint::Utils::ProgressStatePtr state, bool storeInHistory);
  engine::Routine OpenBottleOrDSScreen(Merovint::Utils::ProgressStatePtr state, std::string from);
  engine::Routine CheckSexDialog();
  void OpenRoomScreen(std::any parameter, const std::string& from, const std::string& val);
  static engine::Routine OpenRoomScreenAsync(Merovint::Utils::ProgressStatePtr state, std::any parameter, std::string from,
                                             std::string val);
  void OpenSpyRoomScreen(std::any parameter, const std::string& from, const std::string& val);
  static engine::Routine OpenSpyRoomScreenAsync(Merovint::Utils::ProgressStatePtr state, std::any parameter,
                                                std::string from, std::string val);
  void CheckTodIntroDialogOrOpenRoom(const std::string& plc);
  void OpenProceduralScreen(const std::string& screenName);
  static engine::Routine OpenProceduralScreenAsync(std::string screenName, Merovint::Utils::ProgressStatePtr state);
  // The profile screen unless the player is black-listed. A card or a view of a player is
  // opened by its id (the screen loads the full profile); a full profile the caller holds is
  // shown as that same object; the screen's own show parameters pass as they are.
  void OpenProfileScreen(const Vorl::ShortProfile& player);
  void OpenProfileScreen(const Vorl::ShortProfileReadOnly& player);
  void OpenProfileScreen(std::shared_ptr<Vorl::Profile> profile);
  void OpenProfileScreen(const Vorl::ProfileScreen::ShowParameters& parameters);
  // Any of the kinds above in a std::any (a `const Profile*`, `const ShortProfileReadOnly*`,
  // `std::shared_ptr<ShortProfile>` included); `userId` is checked against the black list.
  void OpenProfileScreen(std::any profile, uint64_t userId);
  void TryOpenProfileScreen(std::any parameter);
  // The signed-in player's relationship data holds a love house.
  bool OwnProfileHasLoveHouse() const;
  void OpenRetroStoreScreen(const std::string& plc);
  void OpenMentorStatsScreen();
  void OpenVorlPassScreen(const std::string& plc);
  void OpenRelationsScreen(const std::string& fromPlace);
  void TryOpenClanSearchScreen(const std::string& from);
  void OpenCarromBetsScreen(const std::string& plc);
  void OpenMiniGamesLobbyByInvite(uint64_t userId);
  static engine::Routine OpenMiniGameLobbyScreenByUserId(Merovint::Utils::ProgressStatePtr state, uint64_t friendUserId);
  void OpenSpeakersRoomTopRoom();
  void ShowVipScreen(const std::string& fromPlace, const std::string& refStat);
  // The VIP levels screen at its current level's page, or at `pageIndex` when one is given.
  void ShowVipSystemScreen(int pageIndex = -1);
  bool IsDatingRoutesShowCondition() const;
  void HelixGameShow();
  void HelixGameHideSilent();
  void ShowHelixReward(int helixScore, bool isWin);
  void ShowLoadingSpinner(Merovint::Utils::AsyncTaskPtr task);
  void HideLoadingSpinner();

  // ---- Back key and start-up checks
  void CheckBackButtonPressed();
  void SetBackButtonHandler(std::function<void()> handler) {
    _backButtonHandler = std::move(handler);
    _backButtonOwner.reset();
    _backButtonOwned = false;
  }
  // A handler that holds only while `owner` lives (a dialog that may close another way): once the
  // owner is gone the key acts as it would without it.
  void SetBackButtonHandlerWhile(std::weak_ptr<const void> owner, std::function<void()> handler) {
    _backButtonHandler = std::move(handler);
    _backButtonOwner = std::move(owner);
    _backButtonOwned = true;
  }
  // The footer notice of the settings screens.
  FooterInfoMessage& footer() { return _footer; }
  void CheckStartupDialogs(bool fromTutorial);
  engine::Routine StartupRoutine(bool fromTutorial);
  void CheckTroublesDialog();
  void CheckLandingPageItemsDialog(bool fromStartup);
  void CheckLandingPageItemsDialogFromStartup() { CheckLandingPageItemsDialog(true); }
  bool CheckAndShowPetOffersDialog();
  bool CheckAndShowValueOffersDialog();
  bool CheckAndShowRichEffectOffersDialog();
  void CheckAndShowEventContestSingleOfferDialog(const std::string& fromPlc);
  void CheckAndShowTripleOfferDialog(const std::string& fromPlc);
  void TryShowActiveOfferDialog();
  void CheckNewLeagueLevelsUnlockedDialog();
  void CheckEventContestStartedDialog();
  void CheckVorlPassEndIsNearDialogs();
  void CheckPetsWelcomeDialog();
  void CheckTemporaryPetWelcomeDlgShow();
  void CheckPetsStartupDialogs();
  void CheckFreeNoviceCoinsDialog(bool isForce);
  void TryCheckFreeNoviceCoinsDialog() { CheckFreeNoviceCoinsDialog(false); }
  void TryCheckFreeNoviceCoinsDialogForce() { CheckFreeNoviceCoinsDialog(true); }
  void CheckPromoDialogs();
  void SubscribeAndCheckChestDialog(bool fromTutorial);
  void MagicBoxesInitialized();
  void CheckMagicalVorlDialog(const std::string& from);
  // The double-action sale's end closes its dialog.
  void SubscribeOnMagicVorlSale();
  void OnMagicVorlCompleted();
  void CheckAdsReward();
  bool CheckCombinedSalesXNDialog(bool fastShow, const std::string& from);
  void CheckSalesX2Dialogs(const std::string& from);
  void TryCheckSalesX2Dialogs();
  void CheckSalesNxPetsStorageDialog(bool fastShow);
  bool IsActivePetStorageSaleNx() const;
  void CheckSalePercentDialog(bool fastShow);
  void CheckSaleX2StrickersDialog(const std::string& from);
  void CheckLeaguePass(const std::string& from);
  void CheckSuperVipRewardDialog();
  void CheckTasksDialog();
  void SubscribeOnTaskUpdates();
  void OnTaskFinished(const std::any& task);
  void ShowNoviceTaskFinishedState();
  void ShowTaskFinishedPopup(const std::any& task);
  // The news of a finished task waits while the player is at a table (whose rounds run back to
  // back), in a party game's play or in the gift shop; it shows once the player is elsewhere.
  bool PlaceTakesTaskNews() const;
  void ReleaseTaskNews();
  void CheckAchievementMedalsPromoDialog();
  engine::Routine CheckStoreDialogs();

  // ---- Pushed popups, internal links, web view
  // The checks the popups module's lists name, by the popup's name: each goes to the facade that
  // stands at the call (Game hands them to the popups controller).
  static std::map<std::string, std::function<void()>> PopupActions();
  void OnBonusPopupReceived(const Network::Events::PackBonusRewards& reward);
  void OnUniversalPopupReceived(const Network::Events::PopupSimpleShow& data);
  void OnVorlPointsLimitReceived(const Network::Events::VorlPointsLimit& data);
  void OnSpecialOfferShowed(const Network::Events::SpecialOfferShow& data);
  void OnTroubleShow(const Network::Events::TroubleShow& data);
  void OnRateUsShow(const Network::Events::RateUsShow& data);
  void OnInterviewShow(const Network::Events::InterviewShow& data);
  static engine::Routine ShowBankGiftsDialog(std::any reward);
  // Unknown values are logged and ignored.
  void OpenInternalLink(InternalLinkType linkType, std::string from, const std::string& val, std::any parameter = {}) override;
  void ShowWebView(const std::string& url);
  void ShowWebViewWithCallback(const std::string& url, Vorl::Utils::Delegate<void()> callback);
  void HideWebView();
  void OpenTermsAndConditions();
  void OpenConfidentialityPolicy();
  void OpenChildPolicy();
  // Opens an outside address in the device's browser; only http and https are opened.
  static bool OpenUrl(const std::string& url);

  // ---- The dialog-opening catalogue
  // VIP
  void CheckVipTrialDialog(const std::string& plc);
  void ShowVipTrialDialog(bool showWhenPossible, const std::string& plc);
  void ShowVipTrialDialogByContentKey(const std::string& contentKey, const std::string& fromPlace);
  void CheckVipPromoDialog(const std::string& plc);
  // True for a super VIP; otherwise false after requesting the offer (the benefit kind is passed on).
  bool CheckVipSubscriptionAccess(int32_t benefitType);
  // The text popup `hint` (a widget) at `rect`, on top, with the VIP points comment.
  void ShowVipHint(Vorl::Widgets::PopupWithText* hint, engine::Rect rect);
  void ShowSuperVipCongratsDialog();
  void ShowVipSystemSaleDialog();
  void ShowX4PromoDialog();
  // Season pass, leagues, contests, events
  void ShowVorlPassDialog(std::any parameters);
  void ShowVorlPassLevelsDialog(std::any parameters);
  void CheckVorlPassPointsRewardDialog(std::any reward, std::function<void()> onCompleted);
  void CheckFullscreenPromoDialog();
  void CheckLeaguesReward(bool autoShow, std::function<void()> onHide);
  void CheckContestRewards();
  void OpenEventGalleryDialog(const std::string& fromPlc);
  void ShowWinStreakPreviousTourDialog();
  void ShowWinStreakStartDialog();
  void ShowTaskListDialog(std::any buttonCanvas, const std::string& placeStatistic, int32_t taskTabPanel, int32_t screenPage);
  // Relations and profiles
  void CheckWeddingAvailableDialog();
  void CheckFlirtationAvailableDialog();
  void OpenHowToGetMutualVorlAnimatedDialog(int32_t effectId, const std::string& fromPlc);
  void ShowPreviewMutualVorlAnimatedDialog(int32_t effectId, const std::string& fromPlc, const std::string& title,
                                           const std::string& description, const std::string& buttonText,
                                           std::function<void()> onButtonPressed);
  void TryOpenZoomAvatarDialog(uint64_t userId, const Vorl::UserPhoto& photo);
  // Accounts
  void CheckShowPhoneNumberDialog();
  void CheckShowEmailDialog();
  void ShowPasswordConfirmationDialog();
  void ShowAccountLossWarningDialog();
  bool CheckShowLinkDialogs();
  void OpenAccountRestoreDialog();
  void ShowMergeConflictDialog();
  void QuitApp();
  // Message and confirmation dialogs (shown directly)
  void ShowMsgDialogInsufficientMoneyWithoutBank(int64_t amount);
  void ShowPushPetitionDialog();
  void ShowGalleryPetitionDialog();
  void ShowYouBannedDialog();
  void ShowClanCooldownErrorDialog();
  void ShowJoinFriendQueueDialog();
  void ShowVipVorlLimitReachedDialog();
  void ShowMergeDeniedDialog();
  void OpenHowToGetEffectsDialog();
  void OpenHowToGetRichEffectsDialog();
  void OpenMiniGamesComingSoonDialog();
  void ShowTaskConfirmationPopup(std::function<void()> yesAction);
  // `declineTitle` and `declineDescription` are the VIP-subscription record's trial decline texts (empty: none).
  void ShowVipTrialOffer(std::function<void()> yesAction, std::function<void()> noAction, const std::string& statKey,
                         const std::string& declineTitle = "", const std::string& declineDescription = "");
  void ShowPetsWarning(std::function<void()> yesAction, std::function<void()> noAction, const std::string& statKey);
  void ShowSubscriptionDeleteWarning(const std::string& userName, std::function<void()> yesAction,
                                     std::function<void()> noAction, const std::string& statKey);
  void ShowMiniGameLeaveMatchWarning(const std::string& backSprite, std::function<void()> yesAction,
                                     std::function<void()> noAction, const std::string& statKey);
  void ShowMiniGameLeaveMatchWarningWithReward(const std::string& backSprite, const std::string& rewardSprite,
                                               const std::string& extText, std::function<void()> yesAction,
                                               std::function<void()> noAction, const std::string& statKey);
  void ShowValueOfferConfirmationDialog(std::function<void()> yesAction, std::function<void()> noAction);
  void ShowProposeDeclineConfirmationDialog(std::function<void()> yesAction, std::function<void()> noAction,
                                            const std::string& statKey, const std::string& description);
  void ShowDivorceConfirmationDialog(std::function<void()> yesAction, std::function<void()> noAction);
  void ShowKickConfirmationDialog(std::function<void()> yesAction, std::function<void()> noAction);
  void ShowFruitRouletteConfirmationBetDialog(bool value, const std::string& fruitTitle, int64_t betValue,
                                              std::function<void(bool)> yesAction);
  // Rooms, shop, money
  void ShowBottleRoomIntroDialog();
  void ShowNotEnoughMoneyDialog(int32_t reason, int64_t amount);
  void ShowToastDialog(const std::string& messageText);
  using CustomShortShop = Vorl::CustomShortShop;
  // The gift shop's openers: each passes straight through to the shop.
  void ShowGiftAndCollectionsShop(std::shared_ptr<Vorl::Profile> profile, Vorl::Widgets::PlayerIcon* icon,
                                  std::vector<uint32_t> freeGifts, CustomShortShop shopType, const std::string& placeFrom,
                                  bool blurBackground, Vorl::GiftsSentCallback onGiftsSent,
                                  Vorl::GiftsSentCallback onGiftSendFailed);
  void ShowGiftAndCollectionsShop(std::shared_ptr<Vorl::Profile> profile, Vorl::Widgets::PlayerIcon* icon,
                                  const std::string& placeFrom, bool blurBackground, Vorl::GiftsSentCallback onGiftsSent,
                                  Vorl::GiftsSentCallback onGiftSendFailed, const std::string& category = {});
  void ShowGiftAndCollectionsShopToTarget(std::shared_ptr<Vorl::Profile> profile, engine::RectTransform* animationTarget,
                                          const std::string& placeFrom, bool blurBackground,
                                          Vorl::GiftsSentCallback onGiftsSent, Vorl::GiftsSentCallback onGiftSendFailed);
  void ShowGiftAndCollectionsShopMultiple(bool blurBackground, Vorl::GiftsSentCallback onGiftsSent,
                                          Vorl::GiftsSentCallback onGiftSendFailed, const std::string& category = {},
                                          std::vector<int> giftList = {});
  void ShowCustomMultipleShortShop(std::vector<Vorl::ProfileTarget> profileTargets, std::vector<Vorl::PlayerReadOnly> players,
                                   std::vector<uint32_t> freeGifts, CustomShortShop shopType, const std::string& placeFrom,
                                   bool blurBackground, Vorl::GiftsSentCallback onGiftsSent,
                                   Vorl::GiftsSentCallback onGiftSendFailed);
  void HideGiftAndCollectionsShop();
  // Notices
  void ShowAccordingError(int32_t errorType);
  void ShowErrorNotification(int32_t errorType);
  void ShowErrorNotification(const std::string& error);
  void ShowTodVoteInfoNotification(int32_t infoType);
#ifndef NDEBUG
  // Debug tools only: resource grants and progress resets on the server, sample dialogs.
  static engine::Routine TestAddEnergy();
  static engine::Routine TestAddSpins();
  static engine::Routine TestAddPointsVorlPass();
  static engine::Routine TestAddPremiumVorlPass();
  static engine::Routine TestResetProgressVorlPass();
  static engine::Routine TestDatingRoutesCompleteCurrentQuest();
  static engine::Routine TestDatingRoutesResetProgress();
  static engine::Routine TestDeleteValueOffers();
  static engine::Routine TestDeletePlayerOffers();
  static engine::Routine TestActivateValueOffers();
  static engine::Routine TestValueOffersPurchased();
  static engine::Routine PetAddPetsRequest();
  static engine::Routine PetAddFoodRequest();
  static engine::Routine PetActivateRequest();
  static engine::Routine PetsCompleteTutorialRequest();
  void TestShowPetReceiveDialog(std::any food, std::any pets);
  void ShowRemarketingBoxTest(std::any magicBoxData);
#endif

 protected:
  void OnCreated() override;
  void Update() override;
  void OnDestroying() override;

 private:
  void Release(const DialogShowInfo& info);
  void ReleaseDatingSimPopups();
  // Pets on with a pet storage and the combined x2 sale in their configuration.
  bool PetsCombinedSaleEnabled() const;
  // One of the sales controller's timed sales runs.
  bool SaleActive(Vorl::SaleTimer Vorl::SalesController::*sale) const;
  // Dating routes are on with a configuration.
  static bool DatingRoutesConfigured();

 public:
  // The carrom bets model of the mini-games module while it holds a bet; none otherwise (the
  // procedural screens' way to carrom asks it too).
  static std::shared_ptr<Vorl::MiniGames::BetsModel> CarromBets();

 private:
  static bool CarromIsEntertainer();
  // The voice lobby is the home screen (the voice-chat edition with the voice game on).
  static bool VoiceLobbyIsHome();
  // The player's league: its last place and when it ends (seconds after the reference time); none
  // without a league.
  struct LeagueFacts {
    int32_t lastPlace = 0;
    int64_t expireSeconds = 0;
  };
  std::optional<LeagueFacts> League() const;
  bool HasFinishedTask() const;
  bool IsNeedSex() const;
  bool CoinsBonusSaleEnabled() const;

  Vorl::Game* _game = nullptr;
  AppLinks* _links = nullptr;
  engine::Weak<WebPage> _webPage;
  bool _isShowPopup = false;
  std::function<void()> _backButtonHandler;
  std::weak_ptr<const void> _backButtonOwner;
  bool _backButtonOwned = false;
  std::deque<DialogShowInfo> _requiredToShowDialogs;
  std::vector<DialogShowInfo> _requiredToShowDialogsImmediately;
  std::vector<DialogShowInfo> _requiredToShowDialogsAfterExitScreen;
  engine::RoutineHandle _storeDialogsRoutine;
  std::vector<UiTypePtr> _vorlTrashDialogs;
  std::vector<UiTypePtr> _carromScreenTrashDialogs;
  std::unique_ptr<NotificationManager> _notificationManager;
  // The manager's screen visit that last set `_isShowPopup`: a second report of one visit (a show
  // of the screen already current) releases nothing more.
  uint64_t _lastVisit = 0;
  bool _visited = false;
  // The settings screens' footer notice the error notices use.
  FooterInfoMessage _footer;
  int _pauseToken = 0;
  bool _taskUpdatesSubscribed = false;
  // A finished task's list or popups, waiting for a place that takes them.
  bool _taskListWaiting = false;
  std::vector<std::any> _finishedTasksWaiting;
  uint64_t _magicBoxesInitializedId = 0;
  uint64_t _magicVorlCompletedId = 0;
};

}  // namespace Vorl::UI
