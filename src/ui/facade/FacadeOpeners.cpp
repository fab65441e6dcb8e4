/*
 * Forwards the opener calls that features make on Openers to the VorlUI facade, so callers depend
 * on the interface alone. Openers::instance() hands out one shared FacadeOpeners object while a
 * facade stands. That object has no fields and looks the facade up at the time of a call, so a
 * pointer to it stays usable after the facade is gone: actions then do nothing, and queries answer
 * false or null. A few methods do more than forward: they fill dialog parameters, start a task, or
 * use the facade only as a gate. The Openers functions at the end go to VorlUI's static functions
 * instead.
 */
#include "ui/facade/VorlUI.h"

#include "progress/pass/DailyTaskTargetsUi.h"
#include "ui/framework/Openers.h"
#include "core/reactive/FunctionalTask.h"

#include "dialogs/games/ToDVoteReportDialog.h"
#include "room/extras/GiftsAndCollectionsShop.h"
#include "room/game/Player.h"
#include "ui/facade/dialogs/ConnectionProblemDialog.h"
#include "ui/facade/dialogs/ZoomImageDialog.h"
#include "ui/framework/GiftShop.h"

namespace Vorl::UI {

namespace {

// The facade that stands at the call; none once it is gone.
VorlUI* Facade() { return VorlUI::hasInstance() ? VorlUI::instance() : nullptr; }

// The features' openers: each call goes to the facade that stands, or does nothing (answers
// no) without one, as the features' own checks of the facade did.
class FacadeOpeners final : public Openers {
 public:
  // The parameter is moved on only when a facade takes the call. Without one it is destroyed on
  // return and the request is lost, not kept for a later facade. The other forwarders with
  // by-value arguments work the same way, so a caller that must know whether a facade was there
  // has to ask Openers::hasInstance() itself.
  void ShowDialogWhenPossible(UiTypePtr dialogType, std::any parameter, bool forceShow) override {
    if (VorlUI* facade = Facade()) facade->ShowDialogWhenPossible(dialogType, std::move(parameter), forceShow);
  }
  // forceShow and isAllowDuplicate are both bool, so a swapped pair would still compile. Their
  // order has to stay the same in the interface, here and in the facade.
  void ShowDialogImmediately(UiTypePtr dialogType, std::any parameter, bool forceShow, bool isAllowDuplicate) override {
    if (VorlUI* facade = Facade()) facade->ShowDialogImmediately(dialogType, std::move(parameter), forceShow, isAllowDuplicate);
  }
  void ShowDialogRepeatImmediately(UiTypePtr dialogType, std::any parameter, bool forceShow) override {
    if (VorlUI* facade = Facade()) facade->ShowDialogRepeatImmediately(dialogType, std::move(parameter), forceShow);
  }
  void ShowDialogAfterExitScreen(UiTypePtr dialogType, std::any parameter, bool forceShow) override {
    if (VorlUI* facade = Facade()) facade->ShowDialogAfterExitScreen(dialogType, std::move(parameter), forceShow);
  }
  void ShowDialogOverOthers(UiTypePtr dialogType, std::any parameter, bool forceShow) override {
    if (VorlUI* facade = Facade()) facade->ShowDialogOverOthers(dialogType, std::move(parameter), forceShow);
  }
  void HideDialog(UiTypePtr dialogType) override {
    if (VorlUI* facade = Facade()) facade->HideDialog(dialogType);
  }
  void RemoveDialogFromQueue(UiTypePtr dialogType) override {
    if (VorlUI* facade = Facade()) facade->RemoveDialogFromQueue(dialogType);
  }
  // False can mean that the facade refuses the dialog or that there is no facade; the caller can't
  // tell the two apart. The && also keeps the null pointer from being used.
  bool IsAllowedDialog(UiTypePtr dialogType) const override {
    VorlUI* facade = Facade();
    return facade && facade->IsAllowedDialog(dialogType);
  }
  void ShowScreenNamed(const std::string& screenName, std::any parameter) override {
    if (VorlUI* facade = Facade()) facade->ShowScreenNamed(screenName, std::move(parameter));
  }
  void ShowScreenNamedWithProgress(const std::string& screenName, std::any parameter) override {
    if (VorlUI* facade = Facade()) facade->ShowScreenNamedWithProgress(screenName, std::move(parameter));
  }
  void ShowPreviousScreen() override {
    if (VorlUI* facade = Facade()) facade->ShowPreviousScreen();
  }
  void OpenProceduralScreen(const std::string& screenName) override {
    if (VorlUI* facade = Facade()) facade->OpenProceduralScreen(screenName);
  }
  // The facade's method returns a routine that needs a progress state, while callers of this
  // interface have neither. The method therefore wraps the routine in a task and starts it, so the
  // caller gets no handle to wait on.
  void OpenBottleOrDSScreen(const std::string& from) override {
    VorlUI* facade = Facade();
    if (!facade) return;
    // The lambda captures from by value because the parameter is only a reference to the caller's
    // string, which may be gone by the time the task calls the lambda.
    auto task = std::make_shared<Merovint::Utils::FunctionalTask>(
        [facade, from](Merovint::Utils::ProgressStatePtr state) { return facade->OpenBottleOrDSScreen(state, from); });
    task->Start();
  }
  // This form takes no progress state and needs a facade object. The two-argument
  // Openers::OpenLobbyScreen near the end returns a routine to the caller instead.
  void OpenLobbyScreen() override {
    if (VorlUI* facade = Facade()) facade->OpenLobbyScreen();
  }
  void OpenRoomScreen(std::any parameter, const std::string& from, const std::string& val) override {
    if (VorlUI* facade = Facade()) facade->OpenRoomScreen(std::move(parameter), from, val);
  }
  void OpenSpyRoomScreen(std::any parameter, const std::string& from, const std::string& val) override {
    if (VorlUI* facade = Facade()) facade->OpenSpyRoomScreen(std::move(parameter), from, val);
  }
  void CheckTodIntroDialogOrOpenRoom(const std::string& plc) override {
    if (VorlUI* facade = Facade()) facade->CheckTodIntroDialogOrOpenRoom(plc);
  }
  // The OpenProfileScreen overloads are told apart by argument type alone, and each passes its
  // argument on in the same type so that the facade's matching overload is chosen.
  void OpenProfileScreen(const Vorl::ShortProfile& player) override {
    if (VorlUI* facade = Facade()) facade->OpenProfileScreen(player);
  }
  void OpenProfileScreen(const Vorl::ShortProfileReadOnly& player) override {
    if (VorlUI* facade = Facade()) facade->OpenProfileScreen(player);
  }
  void OpenProfileScreen(std::shared_ptr<Vorl::Profile> profile) override {
    if (VorlUI* facade = Facade()) facade->OpenProfileScreen(std::move(profile));
  }
  // A std::any can be made from nearly any copyable value, so a one-argument overload taking it
  // would compete with the three above. The userId argument keeps this one apart.
  void OpenProfileScreen(std::any profile, uint64_t userId) override {
    if (VorlUI* facade = Facade()) facade->OpenProfileScreen(std::move(profile), userId);
  }
  void TryOpenProfileScreen(std::any parameter) override {
    if (VorlUI* facade = Facade()) facade->TryOpenProfileScreen(std::move(parameter));
  }
  bool OwnProfileHasLoveHouse() const override {
    VorlUI* facade = Facade();
    return facade && facade->OwnProfileHasLoveHouse();
  }
  void OpenRetroStoreScreen(const std::string& plc) override {
    if (VorlUI* facade = Facade()) facade->OpenRetroStoreScreen(plc);
  }
  void OpenMentorStatsScreen() override {
    if (VorlUI* facade = Facade()) facade->OpenMentorStatsScreen();
  }
  void OpenVorlPassScreen(const std::string& plc) override {
    if (VorlUI* facade = Facade()) facade->OpenVorlPassScreen(plc);
  }
  void OpenRelationsScreen(const std::string& fromPlace) override {
    if (VorlUI* facade = Facade()) facade->OpenRelationsScreen(fromPlace);
  }
  void TryOpenClanSearchScreen(const std::string& from) override {
    if (VorlUI* facade = Facade()) facade->TryOpenClanSearchScreen(from);
  }
  void OpenCarromBetsScreen(const std::string& plc) override {
    if (VorlUI* facade = Facade()) facade->OpenCarromBetsScreen(plc);
  }
  void OpenMiniGamesLobbyByInvite(uint64_t userId) override {
    if (VorlUI* facade = Facade()) facade->OpenMiniGamesLobbyByInvite(userId);
  }
  void OpenSpeakersRoomTopRoom() override {
    if (VorlUI* facade = Facade()) facade->OpenSpeakersRoomTopRoom();
  }
  void ShowVipScreen(const std::string& fromPlace, const std::string& refStat) override {
    if (VorlUI* facade = Facade()) facade->ShowVipScreen(fromPlace, refStat);
  }
  void ShowVipSystemScreen(int pageIndex) override {
    if (VorlUI* facade = Facade()) facade->ShowVipSystemScreen(pageIndex);
  }
  // The task handle is passed by value and moved on, so this object keeps no share in the task.
  // HideLoadingSpinner takes no handle and so cannot say which task it is meant for.
  void ShowLoadingSpinner(Merovint::Utils::AsyncTaskPtr task) override {
    if (VorlUI* facade = Facade()) facade->ShowLoadingSpinner(std::move(task));
  }
  void HideLoadingSpinner() override {
    if (VorlUI* facade = Facade()) facade->HideLoadingSpinner();
  }
  void ShowHelixReward(int helixScore, bool isWin) override {
    if (VorlUI* facade = Facade()) facade->ShowHelixReward(helixScore, isWin);
  }
  void HelixGameHideSilent() override {
    if (VorlUI* facade = Facade()) facade->HelixGameHideSilent();
  }
  void SetBackButtonHandler(std::function<void()> handler) override {
    if (VorlUI* facade = Facade()) facade->SetBackButtonHandler(std::move(handler));
  }
  // The owner comes as a weak pointer, so registering a handler does not keep the owner alive. The
  // const void type lets a shared pointer to any object type be passed. A handler that itself
  // captures a shared pointer to the owner would undo this.
  void SetBackButtonHandlerWhile(std::weak_ptr<const void> owner, std::function<void()> handler) override {
    if (VorlUI* facade = Facade()) facade->SetBackButtonHandlerWhile(std::move(owner), std::move(handler));
  }
  // The pointer is the facade's own answer, or null without a facade. Callers have to test it
  // before use, and should fetch it again rather than store it, since nothing here ties its
  // lifetime to theirs.
  AppLinks* links() const override {
    VorlUI* facade = Facade();
    return facade ? facade->links() : nullptr;
  }
  // As with links(), null stands for a missing facade, so the result must be tested before it is
  // dereferenced.
  Vorl::PlayerStats* player() const override {
    VorlUI* facade = Facade();
    return facade ? facade->player() : nullptr;
  }
  // Without a facade this reads as not initialized, so code that waits for payments keeps waiting
  // instead of going on too early.
  bool PaymentsInitialized() const override {
    VorlUI* facade = Facade();
    return facade && facade->PaymentsInitialized();
  }
  void CheckStartupDialogs(bool fromTutorial) override {
    if (VorlUI* facade = Facade()) facade->CheckStartupDialogs(fromTutorial);
  }
  void CheckTroublesDialog() override {
    if (VorlUI* facade = Facade()) facade->CheckTroublesDialog();
  }
  void CheckSalePercentDialog(bool fastShow) override {
    if (VorlUI* facade = Facade()) facade->CheckSalePercentDialog(fastShow);
  }
  void CheckMagicalVorlDialog(const std::string& from) override {
    if (VorlUI* facade = Facade()) facade->CheckMagicalVorlDialog(from);
  }
  void CheckSalesX2Dialogs(const std::string& from) override {
    if (VorlUI* facade = Facade()) facade->CheckSalesX2Dialogs(from);
  }
  // The check is also an action on the facade, so the call must not be dropped or repeated just to
  // read the answer. Without a facade nothing runs and the answer is false.
  bool CheckCombinedSalesXNDialog(bool fastShow, const std::string& from) override {
    VorlUI* facade = Facade();
    return facade && facade->CheckCombinedSalesXNDialog(fastShow, from);
  }
  void CheckSalesNxPetsStorageDialog(bool fastShow) override {
    if (VorlUI* facade = Facade()) facade->CheckSalesNxPetsStorageDialog(fastShow);
  }
  void CheckContestRewards() override {
    if (VorlUI* facade = Facade()) facade->CheckContestRewards();
  }
  // onHide is handed to the facade and is not called here. Without a facade it is destroyed
  // uncalled, so a caller must not rely on it as the only way to continue its own sequence.
  void CheckLeaguesReward(bool autoShow, std::function<void()> onHide) override {
    if (VorlUI* facade = Facade()) facade->CheckLeaguesReward(autoShow, std::move(onHide));
  }
  bool CheckShowLinkDialogs() override {
    VorlUI* facade = Facade();
    return facade && facade->CheckShowLinkDialogs();
  }
  void CheckShowPhoneNumberDialog() override {
    if (VorlUI* facade = Facade()) facade->CheckShowPhoneNumberDialog();
  }
  void CheckShowEmailDialog() override {
    if (VorlUI* facade = Facade()) facade->CheckShowEmailDialog();
  }
  void CheckTasksDialog() override {
    if (VorlUI* facade = Facade()) facade->CheckTasksDialog();
  }
  void CheckVorlPassEndIsNearDialogs() override {
    if (VorlUI* facade = Facade()) facade->CheckVorlPassEndIsNearDialogs();
  }
  void CheckFullscreenPromoDialog() override {
    if (VorlUI* facade = Facade()) facade->CheckFullscreenPromoDialog();
  }
  bool IsActivePetStorageSaleNx() const override {
    VorlUI* facade = Facade();
    return facade && facade->IsActivePetStorageSaleNx();
  }
  // from is taken by value and moved, while val is a reference that is passed through. The
  // parameter is moved as well, so nothing may read from or parameter after this call.
  void OpenInternalLink(InternalLinkType linkType, std::string from, const std::string& val, std::any parameter) override {
    if (VorlUI* facade = Facade()) facade->OpenInternalLink(linkType, std::move(from), val, std::move(parameter));
  }
  void ShowWebView(const std::string& url) override {
    if (VorlUI* facade = Facade()) facade->ShowWebView(url);
  }
  // The callback is dropped without being called when no facade stands: no call means that no web
  // view was asked for, not that one was closed.
  void ShowWebViewWithCallback(const std::string& url, Vorl::Utils::Delegate<void()> callback) override {
    if (VorlUI* facade = Facade()) facade->ShowWebViewWithCallback(url, std::move(callback));
  }
  void HideWebView() override {
    if (VorlUI* facade = Facade()) facade->HideWebView();
  }
  void OpenTermsAndConditions() override {
    if (VorlUI* facade = Facade()) facade->OpenTermsAndConditions();
  }
  void OpenConfidentialityPolicy() override {
    if (VorlUI* facade = Facade()) facade->OpenConfidentialityPolicy();
  }
  void OpenChildPolicy() override {
    if (VorlUI* facade = Facade()) facade->OpenChildPolicy();
  }
  void CheckVipPromoDialog(const std::string& plc) override {
    if (VorlUI* facade = Facade()) facade->CheckVipPromoDialog(plc);
  }
  bool CheckVipSubscriptionAccess(int32_t benefitType) override {
    VorlUI* facade = Facade();
    return facade && facade->CheckVipSubscriptionAccess(benefitType);
  }
  void ShowVipTrialDialogByContentKey(const std::string& contentKey, const std::string& fromPlace) override {
    if (VorlUI* facade = Facade()) facade->ShowVipTrialDialogByContentKey(contentKey, fromPlace);
  }
  // The hint is a raw pointer that passes through untouched; this object neither keeps nor deletes
  // it. The rectangle is copied.
  void ShowVipHint(Vorl::Widgets::PopupWithText* hint, engine::Rect rect) override {
    if (VorlUI* facade = Facade()) facade->ShowVipHint(hint, rect);
  }
  void ShowSuperVipCongratsDialog() override {
    if (VorlUI* facade = Facade()) facade->ShowSuperVipCongratsDialog();
  }
  // Without a facade neither action runs, not even noAction. A missing facade is thus not reported
  // as a refusal, and callers must not treat one of the two calls as certain. Both actions share a
  // type, so their order has to be kept when the signature changes.
  void ShowVipTrialOffer(std::function<void()> yesAction, std::function<void()> noAction, const std::string& statKey,
                         const std::string& declineTitle, const std::string& declineDescription) override {
    if (VorlUI* facade = Facade())
      facade->ShowVipTrialOffer(std::move(yesAction), std::move(noAction), statKey, declineTitle, declineDescription);
  }
  void ShowVorlPassDialog(std::any parameters) override {
    if (VorlUI* facade = Facade()) facade->ShowVorlPassDialog(std::move(parameters));
  }
  void ShowVorlPassLevelsDialog(std::any parameters) override {
    if (VorlUI* facade = Facade()) facade->ShowVorlPassLevelsDialog(std::move(parameters));
  }
  // The reward stays type-erased here, so a wrong content type is not caught at this point.
  // onCompleted is moved to the facade and is lost uncalled if there is none.
  void CheckVorlPassPointsRewardDialog(std::any reward, std::function<void()> onCompleted) override {
    if (VorlUI* facade = Facade()) facade->CheckVorlPassPointsRewardDialog(std::move(reward), std::move(onCompleted));
  }
  void OpenEventGalleryDialog(const std::string& fromPlc) override {
    if (VorlUI* facade = Facade()) facade->OpenEventGalleryDialog(fromPlc);
  }
  // Builds the parameter record here instead of handing the arguments to a facade method. The
  // callback and the shared name data are moved into it, so the record holds the share that was
  // passed in.
  void ShowToDVoteReportDialog(std::shared_ptr<Vorl::NameWithIconsData> nameData, std::function<void()> onYesPressed) override {
    Dialogs::ToDVoteReportDialogParameters parameters;
    parameters.onYesPressed = std::move(onYesPressed);
    parameters.nameData = std::move(nameData);
    // The Openers:: qualifier is needed: the ShowDialogImmediately override declared in this class
    // hides the base's template of the same name, and an unqualified call would not find it.
    Openers::ShowDialogImmediately<Dialogs::ToDVoteReportDialog>(parameters);
  }
  void ShowWinStreakStartDialog() override {
    if (VorlUI* facade = Facade()) facade->ShowWinStreakStartDialog();
  }
  // The facade serves only as a gate here, and its pointer is not used. The work is done by
  // DailyTaskTargetsUi, which receives the task by reference and the profile as a raw pointer, so
  // both have to be alive during the call.
  void OpenDailyTaskTarget(const Vorl::IDailyTask& task, const Vorl::Profile* profile) override {
    if (Facade()) DailyTaskTargetsUi::OpenTargetUi(task, profile);
  }
  void ShowTaskListDialog(std::any buttonCanvas, const std::string& placeStatistic, int32_t taskTabPanel, int32_t screenPage) override {
    if (VorlUI* facade = Facade()) facade->ShowTaskListDialog(std::move(buttonCanvas), placeStatistic, taskTabPanel, screenPage);
  }
  void TryOpenZoomAvatarDialog(uint64_t userId, const Vorl::UserPhoto& photo) override {
    if (VorlUI* facade = Facade()) facade->TryOpenZoomAvatarDialog(userId, photo);
  }
  // The facade is checked first, so no parameters are built when nobody can show the dialog. The
  // url and placeStat are copied into the record, which therefore does not depend on the caller's
  // strings after this returns.
  void ShowZoomImageDialog(const std::string& url, uint64_t userId, const std::string& placeStat) override {
    VorlUI* facade = Facade();
    if (!facade) return;
    ZoomImageDialog::ShowParametersImage p;
    p.url = url;
    p.userId = userId;
    p.placeStat = placeStat;
    // The filled record is moved into a ZoomImageParameter wrapper, and the facade's template
    // takes the dialog type from the template argument. p must not be read after this line.
    facade->ShowDialogImmediately<ZoomImageDialog>(ZoomImageParameter(std::move(p)));
  }
  // Checks the facade although ShowDirect does not need the pointer: Openers::ShowDirect passes
  // its arguments to VorlUI without a check of its own, so this test is what makes the method do
  // nothing when no facade stands.
  void ShowConnectionProblemDialog(const std::string& errorText, const std::string& description, const std::string& buttonName,
                                   std::function<void()> onButtonPressed) override {
    if (!Facade()) return;
    // The braces fill ConnectionProblemDialogParameters by position. The first three values are
    // all strings, so reordering them would compile and put the texts in the wrong places.
    ShowDirect(&UiTypes::Of<ConnectionProblemDialog>(),
               std::any(ConnectionProblemDialogParameters{errorText, description, buttonName, std::move(onButtonPressed)}));
  }
  void OpenHowToGetMutualVorlAnimatedDialog(int32_t effectId, const std::string& fromPlc) override {
    if (VorlUI* facade = Facade()) facade->OpenHowToGetMutualVorlAnimatedDialog(effectId, fromPlc);
  }
  void OpenHowToGetEffectsDialog() override {
    if (VorlUI* facade = Facade()) facade->OpenHowToGetEffectsDialog();
  }
  void OpenHowToGetRichEffectsDialog() override {
    if (VorlUI* facade = Facade()) facade->OpenHowToGetRichEffectsDialog();
  }
  // The facade's method takes four more arguments than this interface offers, so they are filled
  // with empty values here. A feature that needs them would require a wider signature in Openers.
  void ShowPreviewMutualVorlAnimatedDialog(int32_t effectId, const std::string& fromPlc) override {
    if (VorlUI* facade = Facade()) facade->ShowPreviewMutualVorlAnimatedDialog(effectId, fromPlc, "", "", "", {});
  }
  void ShowPasswordConfirmationDialog() override {
    if (VorlUI* facade = Facade()) facade->ShowPasswordConfirmationDialog();
  }
  void OpenAccountRestoreDialog() override {
    if (VorlUI* facade = Facade()) facade->OpenAccountRestoreDialog();
  }
  void QuitApp() override {
    if (VorlUI* facade = Facade()) facade->QuitApp();
  }
  void ShowYouBannedDialog() override {
    if (VorlUI* facade = Facade()) facade->ShowYouBannedDialog();
  }
  void ShowClanCooldownErrorDialog() override {
    if (VorlUI* facade = Facade()) facade->ShowClanCooldownErrorDialog();
  }
  void ShowJoinFriendQueueDialog() override {
    if (VorlUI* facade = Facade()) facade->ShowJoinFriendQueueDialog();
  }
  void ShowVipVorlLimitReachedDialog() override {
    if (VorlUI* facade = Facade()) facade->ShowVipVorlLimitReachedDialog();
  }
  void ShowMergeDeniedDialog() override {
    if (VorlUI* facade = Facade()) facade->ShowMergeDeniedDialog();
  }
  void ShowTaskConfirmationPopup(std::function<void()> yesAction) override {
    if (VorlUI* facade = Facade()) facade->ShowTaskConfirmationPopup(std::move(yesAction));
  }
  // Only the two actions are moved; userName and statKey stay references to the caller's strings
  // for the length of the call. Neither action runs without a facade.
  void ShowSubscriptionDeleteWarning(const std::string& userName, std::function<void()> yesAction, std::function<void()> noAction, const std::string& statKey) override {
    if (VorlUI* facade = Facade()) facade->ShowSubscriptionDeleteWarning(userName, std::move(yesAction), std::move(noAction), statKey);
  }
  void ShowDivorceConfirmationDialog(std::function<void()> yesAction, std::function<void()> noAction) override {
    if (VorlUI* facade = Facade()) facade->ShowDivorceConfirmationDialog(std::move(yesAction), std::move(noAction));
  }
  void ShowKickConfirmationDialog(std::function<void()> yesAction, std::function<void()> noAction) override {
    if (VorlUI* facade = Facade()) facade->ShowKickConfirmationDialog(std::move(yesAction), std::move(noAction));
  }
  // Unlike the other confirmations, yesAction takes a bool, so the caller receives a value along
  // with the consent. This method passes the callback on and does not choose that value.
  void ShowFruitRouletteConfirmationBetDialog(bool value, const std::string& fruitTitle, int64_t betValue, std::function<void(bool)> yesAction) override {
    if (VorlUI* facade = Facade()) facade->ShowFruitRouletteConfirmationBetDialog(value, fruitTitle, betValue, std::move(yesAction));
  }
  void ShowNotEnoughMoneyDialog(int32_t reason, int64_t amount) override {
    if (VorlUI* facade = Facade()) facade->ShowNotEnoughMoneyDialog(reason, amount);
  }
  void ShowToastDialog(const std::string& messageText) override {
    if (VorlUI* facade = Facade()) facade->ShowToastDialog(messageText);
  }
  // The facade returns its footer by reference, which cannot express absence. Taking the address
  // lets null stand for a missing facade. The pointer refers to the facade's own object, so
  // callers must neither delete it nor hold it beyond the facade.
  Vorl::FooterInfoMessage* footer() override {
    VorlUI* facade = Facade();
    return facade ? &facade->footer() : nullptr;
  }
  // Returns a shared pointer, so the caller holds a share of the shop for as long as it keeps the
  // result. The result is empty without a facade and also when the facade's field is empty, so
  // test it before use.
  std::shared_ptr<GiftShop> giftShop() const override {
    VorlUI* facade = Facade();
    return facade ? facade->giftsAndCollectionsShop : nullptr;
  }
  // This overload carries the free gifts and the shop type; the next one has a category instead.
  // onGiftsSent and onGiftSendFailed have the same type, so swapping them compiles and would
  // report success as failure. That holds for the shop methods below too.
  void ShowGiftAndCollectionsShop(std::shared_ptr<Vorl::Profile> profile, Vorl::Widgets::PlayerIcon* icon,
                                  std::vector<uint32_t> freeGifts, Vorl::CustomShortShop shopType,
                                  const std::string& placeFrom, bool blurBackground, Vorl::GiftsSentCallback onGiftsSent,
                                  Vorl::GiftsSentCallback onGiftSendFailed) override {
    if (VorlUI* facade = Facade())
      facade->ShowGiftAndCollectionsShop(std::move(profile), icon, std::move(freeGifts), shopType, placeFrom,
                                         blurBackground, std::move(onGiftsSent), std::move(onGiftSendFailed));
  }
  // Here placeFrom comes third and category last, both strings, so a call that mixes them up is
  // not caught by the compiler. The icon is passed as a raw pointer and not kept here.
  void ShowGiftAndCollectionsShop(std::shared_ptr<Vorl::Profile> profile, Vorl::Widgets::PlayerIcon* icon,
                                  const std::string& placeFrom, bool blurBackground, Vorl::GiftsSentCallback onGiftsSent,
                                  Vorl::GiftsSentCallback onGiftSendFailed, const std::string& category) override {
    if (VorlUI* facade = Facade())
      facade->ShowGiftAndCollectionsShop(std::move(profile), icon, placeFrom, blurBackground, std::move(onGiftsSent),
                                         std::move(onGiftSendFailed), category);
  }
  // Has a name of its own and takes a RectTransform where the others take a player icon. With a
  // shared name, a null literal in that place could make the call ambiguous.
  void ShowGiftAndCollectionsShopToTarget(std::shared_ptr<Vorl::Profile> profile, engine::RectTransform* animationTarget,
                                          const std::string& placeFrom, bool blurBackground,
                                          Vorl::GiftsSentCallback onGiftsSent,
                                          Vorl::GiftsSentCallback onGiftSendFailed) override {
    if (VorlUI* facade = Facade())
      facade->ShowGiftAndCollectionsShopToTarget(std::move(profile), animationTarget, placeFrom, blurBackground,
                                                 std::move(onGiftsSent), std::move(onGiftSendFailed));
  }
  // Takes no profile, so the recipients are not named in this call. The gift list holds int, while
  // the freeGifts lists elsewhere hold uint32_t, so the two kinds of vector cannot be exchanged
  // without conversion.
  void ShowGiftAndCollectionsShopMultiple(bool blurBackground, Vorl::GiftsSentCallback onGiftsSent,
                                          Vorl::GiftsSentCallback onGiftSendFailed, const std::string& category,
                                          std::vector<int> giftList) override {
    if (VorlUI* facade = Facade())
      facade->ShowGiftAndCollectionsShopMultiple(blurBackground, std::move(onGiftsSent), std::move(onGiftSendFailed),
                                                 category, std::move(giftList));
  }
  // Targets and players are separate lists, moved on as they are. Their lengths are not compared
  // here, so no pairing between them is guaranteed by this method.
  void ShowCustomMultipleShortShop(std::vector<Vorl::ProfileTarget> profileTargets,
                                   std::vector<Vorl::PlayerReadOnly> players, std::vector<uint32_t> freeGifts,
                                   Vorl::CustomShortShop shopType, const std::string& placeFrom, bool blurBackground,
                                   Vorl::GiftsSentCallback onGiftsSent, Vorl::GiftsSentCallback onGiftSendFailed) override {
    if (VorlUI* facade = Facade())
      facade->ShowCustomMultipleShortShop(std::move(profileTargets), std::move(players), std::move(freeGifts), shopType,
                                          placeFrom, blurBackground, std::move(onGiftsSent), std::move(onGiftSendFailed));
  }
  void HideGiftAndCollectionsShop() override {
    if (VorlUI* facade = Facade()) facade->HideGiftAndCollectionsShop();
  }
  void ShowAccordingError(int32_t errorType) override {
    if (VorlUI* facade = Facade()) facade->ShowAccordingError(errorType);
  }
  void ShowErrorNotification(int32_t errorType) override {
    if (VorlUI* facade = Facade()) facade->ShowErrorNotification(errorType);
  }
  // A string argument selects this overload and a number the one above. The text is passed on as
  // given, with no lookup here.
  void ShowErrorNotification(const std::string& error) override {
    if (VorlUI* facade = Facade()) facade->ShowErrorNotification(error);
  }
};

// The function-local static is built on first use, with thread-safe initialization, and lives
// until the program ends. One object can serve whichever facade stands, because it has no state
// that would tie it to one.
FacadeOpeners& TheFacadeOpeners() {
  static FacadeOpeners openers;
  return openers;
}

}  // namespace

// Asks only whether a facade exists, without the log line that instance() writes when there is
// none. Use this for a silent check, as Facade() does before it calls VorlUI::instance().
bool Openers::hasInstance() { return VorlUI::hasInstance(); }

// The facade's own lookup, with its log line when there is none.
Openers* Openers::instance() { return VorlUI::instance() ? &TheFacadeOpeners() : nullptr; }

// Does not look the facade up; the decision is left to VorlUI's static function. Callers that must
// stay quiet without a facade check first, as ShowConnectionProblemDialog does.
void Openers::ShowDirect(UiTypePtr dialogType, std::any parameter, bool allowDuplicate) {
  VorlUI::ShowDirect(dialogType, std::move(parameter), allowDuplicate);
}

// Hands the routine back to the caller rather than wrapping it in a task as OpenBottleOrDSScreen
// does, so the caller can run it as a step of its own flow and share its progress state.
engine::Routine Openers::OpenLobbyScreen(Merovint::Utils::ProgressStatePtr state, bool storeInHistory) {
  return VorlUI::OpenLobbyScreen(std::move(state), storeInHistory);
}

// Needs no Openers instance, since it asks VorlUI's static function directly.
bool Openers::IsDialogPresent(UiTypePtr dialogType) { return VorlUI::IsDialogPresent(dialogType); }

// Returns VorlUI's result unchanged, so a caller can react when it is false.
bool Openers::OpenUrl(const std::string& url) { return VorlUI::OpenUrl(url); }

}  // namespace Vorl::UI
