// The named dialog-opening operations of the facade.

#include "core/utils/log/Logg.h"
#include "app/Game.h"
#include "auth/accounts/AuthUserController.h"
#include "auth/accounts/AuthorizationController.h"
#include "notifications/InGameNotificationController.h"
#include "progress/leagues/LeagueOnboardingService.h"
#include "progress/pass/RewardTrackService.h"
#include "progress/pass/WinStreakService.h"
#include "room/extras/GiftsAndCollectionsShop.h"
#include "room/game/Player.h"
#include "shop/offers/NiceOffersController.h"
#include "social/relations/RelationsService.h"
#include "social/relations/RelationshipController.h"
#include "core/utils/text/LocalizationData.h"
#include "dialogs/games/PetsReceiveDialog.h"
#include "dialogs/games/RoomGameDialogs.h"
#include "dialogs/progress/EventGalleryDialog.h"
#include "dialogs/progress/ProgressionDialogs.h"
#include "dialogs/shop/MonetisationDialogs.h"
#include "engine/device/Preferences.h"
#include "engine/loop/Engine.h"
#include "data/player/ContestStats.h"
#include "net/records/LeagueRecords.h"
#include "data/player/PlayerStats.h"
#include "net/records/ProfileSubRecords.h"
#include "ui/framework/FrameworkStatistics.h"
#include "ui/facade/NotificationManager.h"
#include "ui/framework/VoiceGameTasksShowParameters.h"
#include "ui/dialogs/account/LinkDialogs.h"
#include "ui/dialogs/common/ToastDialog.h"
#include "ui/framework/UIManager.h"
#include "ui/facade/FacadeConfig.h"
#include "ui/facade/VorlUI.h"
#include "ui/framework/dialog_keys/GamesDialogKeys.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"
#include "ui/widgets/popups/TextPopups.h"
#include "ui/facade/dialogs/AccountLossWarningDialog.h"
#include "ui/facade/dialogs/AccountRestoreDialog.h"
#include "ui/facade/dialogs/ZoomImageDialog.h"

namespace Vorl::UI {

using namespace Vorl::FeatureDialogs;

namespace {
// True only while SuperVip can be offered and the user does not already have it. The trial and
// promo checks below share this test, so a change here moves both.
bool Offerable(const VorlUI& ui) { return FacadeConfig::SuperVipOfferable() && !ui.IsSuperVip(); }
std::string VorlUICatalogueText(const char* key, const char* fallback) { return LocalizationData::instance().GetString(key, fallback); }
}  // namespace

// ---- VIP

void VorlUI::CheckVipTrialDialog(const std::string& plc) {
  // Both gates sit here and not in ShowVipTrialDialog, which shows the dialog without checking
  // ownership or configuration. Code that calls that method directly skips them.
  if (Offerable(*this) && FacadeConfig::SuperVipShowsTrial()) ShowVipTrialDialog(false, plc);
}

void VorlUI::ShowVipTrialDialog(bool showWhenPossible, const std::string& plc) {
  // The content key starts at superVip and is replaced only while the VIP subscription is enabled.
  // The redesign flag is read only then: subscription on and redesign off gives vipSubscription,
  // both on gives vipSubscriptionType3, and subscription off gives superVip whatever the redesign
  // flag says.
  VipTrialDialogContentKeys key = VipTrialDialogContentKeys::superVip;
  if (FacadeConfig::VipSubscriptionEnabled())
    key = FacadeConfig::VipSubscriptionRedesign() ? VipTrialDialogContentKeys::vipSubscriptionType3
                                                  : VipTrialDialogContentKeys::vipSubscription;
  VipTrialDialogContentParams params{ToString(key), plc};
  // Both branches pass the same parameters; the flag decides only which show call receives them.
  if (showWhenPossible) ShowDialogWhenPossible<VipTrialDialog>(params, true);
  else ShowDialogImmediately<VipTrialDialog>(params, true);
}

// Takes the content key from the caller, so the configuration flags that ShowVipTrialDialog reads
// play no part. An empty key is logged and nothing opens; any other string is passed on unchecked.
void VorlUI::ShowVipTrialDialogByContentKey(const std::string& contentKey, const std::string& fromPlace) {
  if (contentKey.empty()) {
    Logg::LogError("[VorlUI] ShowVipTrialDialogByContentKey: Key is null or empty!");
    return;
  }
  ShowDialogImmediately<VipTrialDialog>(VipTrialDialogContentParams{contentKey, fromPlace}, true);
}

void VorlUI::CheckVipPromoDialog(const std::string& plc) {
  // This branch returns whatever CheckVipTrialDialog decides. That method tests offerability and
  // the trial flag again, so when either fails nothing opens, and the promo dialog is not used as
  // a fallback.
  if (FacadeConfig::VipSubscriptionTrialInsteadOfScreen() && !IsSuperVip()) {
    CheckVipTrialDialog("fromPopupModule");
    return;
  }
  if (Offerable(*this)) ShowDialogImmediately<VipPromoDialog>(plc);
}

// Returns true only when the user already has SuperVip. Otherwise it asks for a suitable dialog
// and returns false, so the caller must hold back the benefit at once; the result does not wait
// for what the user does in the dialog.
bool VorlUI::CheckVipSubscriptionAccess(int32_t benefitType) {
  if (IsSuperVip()) return true;
  if (FacadeConfig::VipSubscriptionEnabled() && FacadeConfig::VipSubscriptionRedesign()) {
    // The slide dialog needs SuperVip to be both configured and showing a trial. If either is
    // missing, control passes to CheckVipPromoDialog, which can itself open nothing when SuperVip
    // is not offerable; the result is still false.
    if (!FacadeConfig::SuperVipConfigured() || !FacadeConfig::SuperVipShowsTrial()) CheckVipPromoDialog("fromPopupModule");
    else ShowDialogImmediately<VipSubscriptionFeatureWithSlideDialog>(benefitType);
  } else {
    ShowDialogImmediately<VipSubscriptionFeatureWallDialog>(benefitType);
  }
  return false;
}

void VorlUI::ShowVipHint(Vorl::Widgets::PopupWithText* hint, engine::Rect rect) {
  if (!hint) return;
  // Only the localisation key depends on the subscription flag. The English fallback further down
  // is shared by both keys.
  const char* key = FacadeConfig::VipSubscriptionEnabled() ? "ostrel_vip_subscription_point_comment" : "ostrel_super_vip_tooltip";
  // Our own localised template: its bold tag is markup, and it carries no player value.
  const engine::Markup text(VorlUICatalogueText(key, "Earn <b>4 times more points</b> \nPoints are awarded only for the days you entered."));
  hint->Show(rect, text, true, false, nullptr);
}

void VorlUI::ShowSuperVipCongratsDialog() { ShowDialogImmediately<VipCongratsDialog>(); }
void VorlUI::ShowVipSystemSaleDialog() { ShowDialogImmediately<VipSystemSaleDialog>(); }
void VorlUI::ShowX4PromoDialog() { ShowDialogImmediately<X4PromoDialog>(); }

// ---- Season pass, leagues, contests, events

void VorlUI::ShowVorlPassDialog(std::any parameters) {
  // The pass dialog opens only once payments are initialised. Before that the parameters are
  // dropped and a notice is shown in its place, so the request is not kept for later.
  if (PaymentsInitialized()) ShowDialogImmediately<VorlPassDialog>(std::move(parameters));
  else ShowDirect(&UiTypes::Of<IapsNotInitializedDialog>());
}

void VorlUI::ShowVorlPassLevelsDialog(std::any parameters) {
  // Same payment gate as ShowVorlPassDialog; keep the two in step.
  if (PaymentsInitialized()) ShowDialogImmediately<VorlPassLevelsDialog>(std::move(parameters));
  else ShowDirect(&UiTypes::Of<IapsNotInitializedDialog>());
}

void VorlUI::CheckVorlPassPointsRewardDialog(std::any reward, std::function<void()> onCompleted) {
  // An empty any means there is no reward. The method then returns without calling onCompleted, so
  // a caller must not rely on that callback to continue in this case.
  if (!reward.has_value()) return;
  ShowDialogImmediately<UI::VorlPassPointsRewardDialogKey>(UI::VorlPassPointsRewardParameters{std::move(reward), std::move(onCompleted)});
}

void VorlUI::CheckFullscreenPromoDialog() {
  const std::optional<int32_t> season = FacadeConfig::VorlPassSeasonId();
  // No season id means no promo, and the stored preference stays untouched.
  if (!season) return;
  const char* key = "vorlPassFullscreenPromoDialogShownInSeasonFirstTime";
  // The preference holds the id of the last season whose promo was requested. With 7 stored,
  // season 7 returns here, while season 8 goes on, stores 8 and opens the dialog. With nothing
  // stored the default 0 is compared, so a season id of 0 would count as already shown.
  if (engine::Preferences::GetInt(key, 0) == *season) return;
  // Written before the dialog is requested, so a repeated call in the same season stops at the
  // check above.
  engine::Preferences::SetInt(key, *season);
  ShowDialogImmediately<UI::VorlPassFullScreenPromoDialogKey>(VpFullScreenOpenParams{false});
}

void VorlUI::CheckLeaguesReward(bool autoShow, std::function<void()> onHide) {
  PlayerStats* player = _game ? _game->playerStats : nullptr;
  if (!player) return;
  // A copy: a reward dialog may take its reward off the list.
  const auto rewards = player->league().rewards;
  // Requests one dialog for each reward, with a fresh parameter object every time. onHide is
  // copied into each one, not moved: with three rewards, three dialogs hold it, so it must
  // tolerate being called more than once.
  for (const auto& reward : rewards) {
    UI::LeagueRewardParameter p;
    p.reward = std::any(reward);
    p.isAutoShow = autoShow;
    p.onHide = onHide;
    // Reads p.reward, so the reward has to be assigned first. Without the onboarding service
    // additionalPrizes keeps its default value.
    if (_game && _game->leagueOnboardingService) p.additionalPrizes = _game->leagueOnboardingService->GetAdditionalPrizes(p.reward);
    p.isVorlPassPointsLeagueReward = FacadeConfig::VorlPassLeagueRewardExperiment();
    ShowDialogImmediately<UI::LeagueRewardDialogKey>(std::move(p));
  }
}

void VorlUI::CheckContestRewards() {
  PlayerStats* player = _game ? _game->playerStats : nullptr;
  if (!player) return;
  // Held by value for the same reason as the league rewards: the loop must not walk a list that a
  // dialog could change.
  const auto rewards = player->contestStats().rewards;
  for (const auto& reward : rewards) ShowDialogImmediately<UI::ContestRewardsDialogKey>(std::any(reward));
}

void VorlUI::OpenEventGalleryDialog(const std::string& fromPlc) {
  ShowDialogImmediately<EventGalleryDialog>(EventGalleryDialog::ShowParameters{fromPlc});
}

void VorlUI::ShowWinStreakPreviousTourDialog() {
  if (_game && _game->winStreakService) _game->winStreakService->CheckPreviousTourDialog();
}

void VorlUI::ShowWinStreakStartDialog() {
  // hasInstance is tested first so that asking for the current screen does not depend on the
  // manager existing.
  auto* manager = UIManager::hasInstance() ? UIManager::instance() : nullptr;
  const IScreenViewModel* screen = manager ? manager->currentScreen() : nullptr;
  // typeid on the dereferenced pointer yields the concrete screen type, not the interface. The
  // null test matters because typeid of a dereferenced null polymorphic pointer throws
  // std::bad_typeid.
  UiTypePtr current = screen ? UiTypes::Find(typeid(*screen)) : nullptr;
  // Find may give null for a type it does not know, hence the test on current. The match is by
  // name, so renaming the registered room screen would silently stop this dialog from appearing.
  if (current && current->name() == "RoomScreen" && _game && _game->winStreakService) _game->winStreakService->ShowWinStreakStartDialog("auto");
}

void VorlUI::ShowTaskListDialog(std::any buttonCanvas, const std::string& placeStatistic, int32_t taskTabPanel, int32_t screenPage) {
  // When the voice lobby is home, tasks open as a screen and not as a dialog. Only screenPage and
  // placeStatistic are used on this path; buttonCanvas and taskTabPanel are ignored.
  if (VoiceLobbyIsHome()) {
    VoiceGameTasksShowParameters parameters;
    parameters.screenPage = screenPage;
    parameters.plc = placeStatistic;
    ShowScreenNamed("VoiceGameTasksScreen", std::any(std::move(parameters)));
    return;
  }
  // Either list being present blocks both, since which one opens depends on flags that may differ
  // between calls. The test comes before the statistics call, so a click while a list is open is
  // not counted as a show.
  if (IsDialogPresent(&UiTypes::Of<UI::DailyTasksListDialogKey>()) || IsDialogPresent(&UiTypes::Of<UI::TasksListDialogKey>())) return;
  FrameworkStatistics::Send("tasks_popup_click", "show", placeStatistic);
  const bool rewardTrack = _game && _game->rewardTrackService && _game->rewardTrackService->IsActiveWithQuests();
  // The plain list is used only when both the reward track with quests and daily tasks are off;
  // either one being on selects the daily list. buttonCanvas reaches only the plain list, and
  // taskTabPanel only the daily one.
  if (!rewardTrack && !FacadeConfig::DailyTasksEnabled())
    ShowDialogImmediately<UI::TasksListDialogKey>(std::move(buttonCanvas));
  else
    ShowDialogImmediately<UI::DailyTasksListDialogKey>(static_cast<UI::DailyTaskTabPanel>(taskTabPanel));
}

// ---- Relations and profiles

void VorlUI::CheckWeddingAvailableDialog() {
  if (_game && _game->relationshipController) _game->relationshipController->CheckShowWeddingAvailableDialog();
}
void VorlUI::CheckFlirtationAvailableDialog() {
  if (_game && _game->relationshipController) _game->relationshipController->CheckShowFlirtationAvailableDialog();
}

void VorlUI::OpenHowToGetMutualVorlAnimatedDialog(int32_t effectId, const std::string& fromPlc) {
  // While the relations button is locked the button text is empty, though the callback is still
  // passed on. A missing game or service counts as not locked.
  const std::string button = _game && _game->relationsService && _game->relationsService->IsRelationsButtonLocked()
                                 ? std::string()
                                 : VorlUICatalogueText("ostrel_mutual_vorl_animated_how_to_get_button_title", "Go to relationship");
  ShowPreviewMutualVorlAnimatedDialog(
      effectId, fromPlc, VorlUICatalogueText("ostrel_mutual_vorl_animated_how_to_get_title", "Your special moment!"),
      VorlUICatalogueText("ostrel_mutual_vorl_animated_dlg_description", "Get a unique vorl animation as you progress in your relationship"),
      button, [weak = weak<VorlUI>(), fromPlc] {
        // The callback can outlive this call and the facade, so it holds a weak handle and its own
        // copy of fromPlc. If the facade is gone by then, pressing the button does nothing.
        if (auto* self = weak.get()) self->OpenRelationsScreen(fromPlc);
      });
}

void VorlUI::ShowPreviewMutualVorlAnimatedDialog(int32_t effectId, const std::string& fromPlc, const std::string& title,
                                                 const std::string& description, const std::string& buttonText,
                                                 std::function<void()> onButtonPressed) {
  // The parameter struct is filled by position and its order differs from this method's: fromPlc
  // comes first and effectId last.
  ShowDirect(&UiTypes::Of<PreviewMutualVorlAnimatedDialog>(),
             PreviewMutualVorlAnimatedDialog::ShowParameters{fromPlc, title, description, buttonText,
                                                             std::move(onButtonPressed), effectId});
}

void VorlUI::TryOpenZoomAvatarDialog(uint64_t userId, const Vorl::UserPhoto& photo) {
  // Avatars of blacklisted users are not enlarged, and the caller gets no sign that the request
  // was dropped.
  if (IsBlackListed(userId)) return;
  ZoomImageDialog::ShowParametersPhoto p;
  p.photo = photo;
  p.userId = std::to_string(userId);
  ShowDialogImmediately<ZoomImageDialog>(std::move(p));
}

// ---- Accounts

Vorl::Auth::AuthUserController* VorlUI::AccountUser() {
  // Goes from the facade instance to the game to the controller, and gives null if any link is
  // missing, so callers must test the result. The game keeps ownership of the controller; do not
  // delete the pointer or store it beyond the game's life.
  Vorl::Game* game = hasInstance() ? instance()->_game : nullptr;
  return game ? game->authUserController.get() : nullptr;
}

Vorl::Auth::AuthorizationController* VorlUI::Authorization() {
  // Follows the same chain as AccountUser, with the same null result and ownership.
  Vorl::Game* game = hasInstance() ? instance()->_game : nullptr;
  return game ? game->authorizationController.get() : nullptr;
}

void VorlUI::CheckShowPhoneNumberDialog() {
  if (auto* account = AccountUser()) account->CheckShowPhoneNumberDialog("auto");
}
void VorlUI::CheckShowEmailDialog() {
  if (auto* account = AccountUser()) account->CheckShowEmailDialog("auto");
}
void VorlUI::ShowPasswordConfirmationDialog() {
  if (auto* account = AccountUser()) account->ShowPasswordConfirmationDialog();
}
void VorlUI::ShowAccountLossWarningDialog() { ShowDialogImmediately<AccountLossWarningDialog>(); }

// Returns true when the warning was requested, which lets a caller skip its next step. The
// decision rests on the configuration flag alone.
bool VorlUI::CheckShowLinkDialogs() {
  if (!FacadeConfig::AccountLossWarning()) return false;
  ShowAccountLossWarningDialog();
  return true;
}

void VorlUI::OpenAccountRestoreDialog() { ShowDialogImmediately<AccountRestoreDialog>(); }
void VorlUI::ShowMergeConflictDialog() { ShowDirect(&UiTypes::Of<Vorl::UI::Dialogs::MergeConflictDialog>()); }

void VorlUI::QuitApp() {
  // An installed quit hook replaces the engine call completely, so the hook must end the
  // application itself. Exit code 0 applies only when no hook is set.
  if (auto& quit = VorlUILinks::Get().quitApp) quit();
  else engine::Application::Quit(0);
}

// ---- Rooms, shop, money

void VorlUI::ShowBottleRoomIntroDialog() { ShowDialogImmediately<UI::BottleRoomIntroDialogKey>(); }

void VorlUI::ShowNotEnoughMoneyDialog(int32_t reason, int64_t amount) {
  // The offer is triggered before the bank check, so it happens whichever of the two dialogs
  // follows.
  if (FacadeConfig::NiceOffersEnabled() && _game && _game->niceOffersController) _game->niceOffersController->TriggerOffer();
  // Without the bank only the amount is passed on and the reason is dropped. The cast in the bank
  // branch does no range check, so reason must already be a valid NotEnoughMoneyReason number.
  if (BankDialog::CanShow()) {
    ShowDialogOverOthers<NotEnoughMoneyDialog>(NotEnoughMoneyDialog::Parameters{amount, static_cast<NotEnoughMoneyReason>(reason)});
    return;
  }
  ShowMsgDialogInsufficientMoneyWithoutBank(amount);
}

void VorlUI::ShowToastDialog(const std::string& messageText) {
  ShowDialogOverOthers<Vorl::UI::Dialogs::ToastDialog>(messageText);
}

void VorlUI::ShowGiftAndCollectionsShop(std::shared_ptr<Vorl::Profile> profile, Vorl::Widgets::PlayerIcon* icon,
                                        std::vector<uint32_t> freeGifts, CustomShortShop shopType, const std::string& placeFrom,
                                        bool blurBackground, Vorl::GiftsSentCallback onGiftsSent,
                                        Vorl::GiftsSentCallback onGiftSendFailed) {
  // Without a shop object the call does nothing, and neither gift callback is run. The other shop
  // methods here behave the same way. Note that ShowCustomShortShop takes placeFrom before
  // shopType, the reverse of this signature.
  if (giftsAndCollectionsShop)
    giftsAndCollectionsShop->ShowCustomShortShop(std::move(profile), icon, std::move(freeGifts), placeFrom, shopType,
                                                 blurBackground, std::move(onGiftsSent), std::move(onGiftSendFailed));
}

void VorlUI::ShowGiftAndCollectionsShop(std::shared_ptr<Vorl::Profile> profile, Vorl::Widgets::PlayerIcon* icon,
                                        const std::string& placeFrom, bool blurBackground, Vorl::GiftsSentCallback onGiftsSent,
                                        Vorl::GiftsSentCallback onGiftSendFailed, const std::string& category) {
  if (giftsAndCollectionsShop)
    giftsAndCollectionsShop->Show(std::move(profile), icon, placeFrom, blurBackground, std::move(onGiftsSent),
                                  std::move(onGiftSendFailed), category);
}

void VorlUI::ShowGiftAndCollectionsShopToTarget(std::shared_ptr<Vorl::Profile> profile, engine::RectTransform* animationTarget,
                                                const std::string& placeFrom, bool blurBackground,
                                                Vorl::GiftsSentCallback onGiftsSent, Vorl::GiftsSentCallback onGiftSendFailed) {
  // Passing a RectTransform where the overload above passes a PlayerIcon selects a different Show
  // on the shop. No category is handed over here.
  if (giftsAndCollectionsShop)
    giftsAndCollectionsShop->Show(std::move(profile), animationTarget, placeFrom, blurBackground, std::move(onGiftsSent),
                                  std::move(onGiftSendFailed));
}

void VorlUI::ShowGiftAndCollectionsShopMultiple(bool blurBackground, Vorl::GiftsSentCallback onGiftsSent,
                                                Vorl::GiftsSentCallback onGiftSendFailed, const std::string& category,
                                                std::vector<int> giftList) {
  // One early return covers both calls below, which must reach the same shop object.
  if (!giftsAndCollectionsShop) return;
  giftsAndCollectionsShop->ShowMultiple(blurBackground, std::move(onGiftsSent), std::move(onGiftSendFailed), category,
                                        std::move(giftList));
  // Set after ShowMultiple and only on this path; the other show methods here leave the position
  // alone.
  giftsAndCollectionsShop->UseMultipleGiftsPosition();
}

void VorlUI::ShowCustomMultipleShortShop(std::vector<Vorl::ProfileTarget> profileTargets, std::vector<Vorl::PlayerReadOnly> players,
                                         std::vector<uint32_t> freeGifts, CustomShortShop shopType, const std::string& placeFrom,
                                         bool blurBackground, Vorl::GiftsSentCallback onGiftsSent,
                                         Vorl::GiftsSentCallback onGiftSendFailed) {
  if (giftsAndCollectionsShop)
    giftsAndCollectionsShop->ShowCustomMultipleShortShop(std::move(profileTargets), std::move(players), std::move(freeGifts),
                                                         placeFrom, shopType, blurBackground, std::move(onGiftsSent),
                                                         std::move(onGiftSendFailed));
}

void VorlUI::HideGiftAndCollectionsShop() {
  if (giftsAndCollectionsShop) giftsAndCollectionsShop->Hide();
}

// ---- Notices

void VorlUI::ShowAccordingError(int32_t errorType) {
  // The number is cast without a range check, so callers must pass a valid SettingsErrorType
  // value.
  if (_notificationManager) _notificationManager->ShowAccordingError(static_cast<SettingsErrorType>(errorType));
}
void VorlUI::ShowErrorNotification(int32_t errorType) {
  if (_notificationManager) _notificationManager->ShowErrorNotification(static_cast<SettingsErrorType>(errorType));
}
void VorlUI::ShowErrorNotification(const std::string& error) {
  // This overload passes ready text through unchanged, while the integer one sends an error type.
  // A string literal also lands here, by conversion to std::string.
  if (_notificationManager) _notificationManager->ShowErrorNotification(error);
}
void VorlUI::ShowTodVoteInfoNotification(int32_t infoType) {
  // Goes through the game's in-game notification controller and not through _notificationManager,
  // so it needs a game to be present.
  if (_game && _game->inGameNotificationController) _game->inGameNotificationController->CreateToDVoteInfoNotification(infoType);
}

#ifndef NDEBUG
// Exists only in builds without NDEBUG, so any caller needs the same guard or release builds will
// not compile.
void VorlUI::TestShowPetReceiveDialog(std::any food, std::any pets) {
  ShowDialogImmediately<PetsReceiveDialog>(PetReceiveOpenParams{std::move(food), std::move(pets)});
}
void VorlUI::ShowRemarketingBoxTest(std::any magicBoxData) { ShowDialogImmediately<RemarketingBoxDialog>(std::move(magicBoxData)); }
#endif

}  // namespace Vorl::UI
