#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/reactive/AsyncTask.h"
#include "core/reactive/Delegate.h"
#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"
#include "engine/ui/Geometry.h"
#include "ui/framework/GiftShopTypes.h"
#include "net/records/InternalLinkType.h"
#include "ui/framework/UiTypes.h"

namespace Vorl {
class FooterInfoMessage;
struct NameWithIconsData;
class PlayerReadOnly;
class IDailyTask;
class PlayerStats;
class ShortProfile;
class ShortProfileReadOnly;
class Profile;
struct UserPhoto;
}  // namespace Vorl
namespace Vorl::Widgets {
class PopupWithText;
}

namespace Vorl::UI {

class AppLinks;
class GiftShop;

// What a feature asks of the screens and dialogs that are not its own: a dialog request by the
// dialog's model type (the show policies decide when it appears), a screen by its type or name,
// and the openers of the places other features keep. The features include this and never the
// facade above them; the facade answers it (src/ui/facade/FacadeOpeners.cpp), each call going to
// the facade that stands at the call. Main thread only.
class Openers {
 public:
  // Whether the facade stands; `instance()` is null (with the facade's log line) when it does not.
  static bool hasInstance();
  static Openers* instance();

  // ---- Dialog requests, by the dialog's model type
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
  // Dating-sim release of one popup by its configuration entry.
  template <class T>
  void ShowDialogByPopupsInfo(bool isImmediatelyShow) {
    if (isImmediatelyShow) ShowDialogImmediately<T>({}, true, false);
    else ShowDialogWhenPossible<T>({}, true);
  }
  virtual void ShowDialogWhenPossible(UiTypePtr dialogType, std::any parameter, bool forceShow) = 0;
  virtual void ShowDialogImmediately(UiTypePtr dialogType, std::any parameter, bool forceShow,
                                     bool isAllowDuplicate) = 0;
  virtual void ShowDialogRepeatImmediately(UiTypePtr dialogType, std::any parameter, bool forceShow) = 0;
  virtual void ShowDialogAfterExitScreen(UiTypePtr dialogType, std::any parameter, bool forceShow) = 0;
  virtual void ShowDialogOverOthers(UiTypePtr dialogType, std::any parameter, bool forceShow) = 0;
  virtual void HideDialog(UiTypePtr dialogType) = 0;
  virtual void RemoveDialogFromQueue(UiTypePtr dialogType) = 0;
  virtual bool IsAllowedDialog(UiTypePtr dialogType) const = 0;

  // The one way a dialog leaves the facade (its lists and its direct shows): a type that is
  // present already (visible, opening or queued) is not shown a second time unless the request
  // allows it; a kept dialog on display takes the new parameter.
  static void ShowDirect(UiTypePtr dialogType, std::any parameter = {}, bool allowDuplicate = false);
  // A dialog of exactly this type is visible, opening or waiting in the manager's queue.
  static bool IsDialogPresent(UiTypePtr dialogType);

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
  virtual void ShowScreenNamed(const std::string& screenName, std::any parameter) = 0;
  virtual void ShowScreenNamedWithProgress(const std::string& screenName, std::any parameter) = 0;  // bar always
  virtual void ShowPreviousScreen() = 0;
  virtual void OpenLobbyScreen() = 0;
  // A procedural screen by its procedural name ("CarromLobby", "ProfileInfo", ...).
  virtual void OpenProceduralScreen(const std::string& screenName) = 0;
  // The bottle game: the dating-routes screen where that is the bottle's place, else a room.
  virtual void OpenBottleOrDSScreen(const std::string& from) = 0;
  // The lobby's opening as a routine on `state`, as the facade runs it.
  static engine::Routine OpenLobbyScreen(Merovint::Utils::ProgressStatePtr state, bool storeInHistory);
  virtual void OpenRoomScreen(std::any parameter, const std::string& from, const std::string& val) = 0;
  virtual void OpenSpyRoomScreen(std::any parameter, const std::string& from, const std::string& val) = 0;
  virtual void CheckTodIntroDialogOrOpenRoom(const std::string& plc) = 0;
  // The profile screen unless the player is black-listed. A card or a view of a player is
  // opened by its id (the screen loads the full profile); a full profile the caller holds is
  // shown as that same object.
  virtual void OpenProfileScreen(const Vorl::ShortProfile& player) = 0;
  virtual void OpenProfileScreen(const Vorl::ShortProfileReadOnly& player) = 0;
  virtual void OpenProfileScreen(std::shared_ptr<Vorl::Profile> profile) = 0;
  // Any of the kinds above in a std::any; `userId` is checked against the black list.
  virtual void OpenProfileScreen(std::any profile, uint64_t userId) = 0;
  virtual void TryOpenProfileScreen(std::any parameter) = 0;
  // The signed-in player's relationship data holds a love house.
  virtual bool OwnProfileHasLoveHouse() const = 0;
  virtual void OpenRetroStoreScreen(const std::string& plc) = 0;
  virtual void OpenMentorStatsScreen() = 0;
  virtual void OpenVorlPassScreen(const std::string& plc) = 0;
  virtual void OpenRelationsScreen(const std::string& fromPlace) = 0;
  virtual void TryOpenClanSearchScreen(const std::string& from) = 0;
  virtual void OpenCarromBetsScreen(const std::string& plc) = 0;
  virtual void OpenMiniGamesLobbyByInvite(uint64_t userId) = 0;
  virtual void OpenSpeakersRoomTopRoom() = 0;
  virtual void ShowVipScreen(const std::string& fromPlace, const std::string& refStat) = 0;
  // The VIP levels screen at its current level's page, or at `pageIndex` when one is given.
  virtual void ShowVipSystemScreen(int pageIndex = -1) = 0;
  virtual void ShowLoadingSpinner(Merovint::Utils::AsyncTaskPtr task) = 0;
  virtual void HideLoadingSpinner() = 0;
  virtual void SetBackButtonHandler(std::function<void()> handler) = 0;
  // The handler holds only while `owner` lives; an opener without owners keeps it as it is.
  virtual void SetBackButtonHandlerWhile(std::weak_ptr<const void> owner, std::function<void()> handler) {
    (void)owner;
    SetBackButtonHandler(std::move(handler));
  }
  // The helix game's two ends: its score handed to the event (the scene unloaded first), or the
  // game left without a result.
  virtual void ShowHelixReward(int helixScore, bool isWin) = 0;
  virtual void HelixGameHideSilent() = 0;
  // The record the root handed the facade, as the screens' and dialogs' links.
  virtual AppLinks* links() const = 0;
  // The signed-in player's statistics; none without a record or a player.
  virtual Vorl::PlayerStats* player() const = 0;
  // The purchase facade is initialised (the bank and season-pass dialogs need the store).
  virtual bool PaymentsInitialized() const = 0;
  // The footer notice of the settings, support and complaint screens; none without a facade.
  virtual Vorl::FooterInfoMessage* footer() = 0;

  // ---- The gift shop over the current screen
  // The shop that stands; none without a facade or before the facade's wiring.
  virtual std::shared_ptr<GiftShop> giftShop() const = 0;
  // Each passes straight through to the shop (nothing without one).
  virtual void ShowGiftAndCollectionsShop(std::shared_ptr<Vorl::Profile> profile, Vorl::Widgets::PlayerIcon* icon,
                                          std::vector<uint32_t> freeGifts, Vorl::CustomShortShop shopType,
                                          const std::string& placeFrom, bool blurBackground,
                                          Vorl::GiftsSentCallback onGiftsSent, Vorl::GiftsSentCallback onGiftSendFailed) = 0;
  virtual void ShowGiftAndCollectionsShop(std::shared_ptr<Vorl::Profile> profile, Vorl::Widgets::PlayerIcon* icon,
                                          const std::string& placeFrom, bool blurBackground,
                                          Vorl::GiftsSentCallback onGiftsSent, Vorl::GiftsSentCallback onGiftSendFailed,
                                          const std::string& category = {}) = 0;
  virtual void ShowGiftAndCollectionsShopToTarget(std::shared_ptr<Vorl::Profile> profile,
                                                  engine::RectTransform* animationTarget, const std::string& placeFrom,
                                                  bool blurBackground, Vorl::GiftsSentCallback onGiftsSent,
                                                  Vorl::GiftsSentCallback onGiftSendFailed) = 0;
  virtual void ShowGiftAndCollectionsShopMultiple(bool blurBackground, Vorl::GiftsSentCallback onGiftsSent,
                                                  Vorl::GiftsSentCallback onGiftSendFailed,
                                                  const std::string& category = {}, std::vector<int> giftList = {}) = 0;
  virtual void ShowCustomMultipleShortShop(std::vector<Vorl::ProfileTarget> profileTargets,
                                           std::vector<Vorl::PlayerReadOnly> players, std::vector<uint32_t> freeGifts,
                                           Vorl::CustomShortShop shopType, const std::string& placeFrom,
                                           bool blurBackground, Vorl::GiftsSentCallback onGiftsSent,
                                           Vorl::GiftsSentCallback onGiftSendFailed) = 0;
  virtual void HideGiftAndCollectionsShop() = 0;

  // ---- Start-up checks the features ask for again
  virtual void CheckStartupDialogs(bool fromTutorial) = 0;
  virtual void CheckTroublesDialog() = 0;
  virtual void CheckSalePercentDialog(bool fastShow) = 0;
  virtual void CheckMagicalVorlDialog(const std::string& from) = 0;
  virtual void CheckSalesX2Dialogs(const std::string& from) = 0;
  // The pets storage's sale: the combined sale's dialog, else the storage's own welcome.
  virtual bool CheckCombinedSalesXNDialog(bool fastShow, const std::string& from) = 0;
  virtual void CheckSalesNxPetsStorageDialog(bool fastShow) = 0;
  virtual void CheckContestRewards() = 0;
  virtual void CheckLeaguesReward(bool autoShow, std::function<void()> onHide) = 0;
  virtual bool CheckShowLinkDialogs() = 0;
  virtual void CheckShowPhoneNumberDialog() = 0;
  virtual void CheckShowEmailDialog() = 0;
  virtual void CheckTasksDialog() = 0;
  virtual void CheckVorlPassEndIsNearDialogs() = 0;
  virtual void CheckFullscreenPromoDialog() = 0;
  virtual bool IsActivePetStorageSaleNx() const = 0;

  // ---- Internal links, web view
  // Unknown values are logged and ignored.
  virtual void OpenInternalLink(InternalLinkType linkType, std::string from, const std::string& val,
                                std::any parameter = {}) = 0;
  virtual void ShowWebView(const std::string& url) = 0;
  virtual void ShowWebViewWithCallback(const std::string& url, Vorl::Utils::Delegate<void()> callback) = 0;
  virtual void HideWebView() = 0;
  virtual void OpenTermsAndConditions() = 0;
  virtual void OpenConfidentialityPolicy() = 0;
  virtual void OpenChildPolicy() = 0;
  // Opens an outside address in the device's browser; only http and https are opened.
  static bool OpenUrl(const std::string& url);

  // ---- The dialog-opening catalogue
  virtual void CheckVipPromoDialog(const std::string& plc) = 0;
  // True for a super VIP; otherwise false after requesting the offer (the benefit kind is passed on).
  virtual bool CheckVipSubscriptionAccess(int32_t benefitType) = 0;
  virtual void ShowVipTrialDialogByContentKey(const std::string& contentKey, const std::string& fromPlace) = 0;
  // The text popup `hint` (a widget) at `rect`, on top, with the VIP points comment.
  virtual void ShowVipHint(Vorl::Widgets::PopupWithText* hint, engine::Rect rect) = 0;
  virtual void ShowSuperVipCongratsDialog() = 0;
  // Asks whether the player gives the free VIP up; an empty title or text takes its default.
  virtual void ShowVipTrialOffer(std::function<void()> yesAction, std::function<void()> noAction, const std::string& statKey,
                                 const std::string& declineTitle, const std::string& declineDescription) = 0;
  virtual void ShowVorlPassDialog(std::any parameters) = 0;
  virtual void ShowVorlPassLevelsDialog(std::any parameters) = 0;
  virtual void CheckVorlPassPointsRewardDialog(std::any reward, std::function<void()> onCompleted) = 0;
  virtual void OpenEventGalleryDialog(const std::string& fromPlc) = 0;
  // Asks before another player's truth-or-dare answer is reported; yes runs `onYesPressed`.
  virtual void ShowToDVoteReportDialog(std::shared_ptr<Vorl::NameWithIconsData> nameData, std::function<void()> onYesPressed) = 0;
  virtual void ShowWinStreakStartDialog() = 0;
  // Where a task's go button leads (a room, a screen, a shop), for `profile`: whom the task is
  // about, the player for their own tasks; may be null.
  virtual void OpenDailyTaskTarget(const Vorl::IDailyTask& task, const Vorl::Profile* profile) = 0;
  virtual void ShowTaskListDialog(std::any buttonCanvas, const std::string& placeStatistic, int32_t taskTabPanel,
                                  int32_t screenPage) = 0;
  virtual void TryOpenZoomAvatarDialog(uint64_t userId, const Vorl::UserPhoto& photo) = 0;
  // A picture by its address at its own size (`placeStat` names the place in the statistics).
  virtual void ShowZoomImageDialog(const std::string& url, uint64_t userId, const std::string& placeStat) = 0;
  // The connection-problem dialog: its texts and what its one button does.
  virtual void ShowConnectionProblemDialog(const std::string& errorText, const std::string& description, const std::string& buttonName,
                                           std::function<void()> onButtonPressed) = 0;
  virtual void OpenHowToGetMutualVorlAnimatedDialog(int32_t effectId, const std::string& fromPlc) = 0;
  // How room effects are won: in the leagues, or (the rich ones) in the festive events.
  virtual void OpenHowToGetEffectsDialog() = 0;
  virtual void OpenHowToGetRichEffectsDialog() = 0;
  // The animation's preview with no title, text or button of its own.
  virtual void ShowPreviewMutualVorlAnimatedDialog(int32_t effectId, const std::string& fromPlc) = 0;
  virtual void ShowPasswordConfirmationDialog() = 0;
  virtual void OpenAccountRestoreDialog() = 0;
  virtual void QuitApp() = 0;
  virtual void ShowYouBannedDialog() = 0;
  virtual void ShowClanCooldownErrorDialog() = 0;
  virtual void ShowJoinFriendQueueDialog() = 0;
  virtual void ShowVipVorlLimitReachedDialog() = 0;
  virtual void ShowMergeDeniedDialog() = 0;
  virtual void ShowTaskConfirmationPopup(std::function<void()> yesAction) = 0;
  virtual void ShowSubscriptionDeleteWarning(const std::string& userName, std::function<void()> yesAction,
                                             std::function<void()> noAction, const std::string& statKey) = 0;
  virtual void ShowDivorceConfirmationDialog(std::function<void()> yesAction, std::function<void()> noAction) = 0;
  // Asks a speakers room's owner before a player is removed from the room for good.
  virtual void ShowKickConfirmationDialog(std::function<void()> yesAction, std::function<void()> noAction) = 0;
  virtual void ShowFruitRouletteConfirmationBetDialog(bool value, const std::string& fruitTitle, int64_t betValue,
                                                      std::function<void(bool)> yesAction) = 0;
  virtual void ShowNotEnoughMoneyDialog(int32_t reason, int64_t amount) = 0;
  virtual void ShowToastDialog(const std::string& messageText) = 0;
  // Notices
  virtual void ShowAccordingError(int32_t errorType) = 0;
  virtual void ShowErrorNotification(int32_t errorType) = 0;
  virtual void ShowErrorNotification(const std::string& error) = 0;

 protected:
  Openers() = default;
  ~Openers() = default;
};

}  // namespace Vorl::UI
