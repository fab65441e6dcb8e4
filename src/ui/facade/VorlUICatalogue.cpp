// The named dialog-opening operations of the facade.

#include "analytics/Logg.h"
#include "core/utils/text/LocalizationData.h"
#include "dialogs/games/RoomGameDialogs.h"
#include "dialogs/progress/ProgressionDialogs.h"
#include "dialogs/shop/MonetisationDialogs.h"
#include "engine/device/Preferences.h"
#include "engine/loop/Engine.h"
#include "data/player/ProfileSubRecords.h"
#include "ui/framework/FrameworkStatistics.h"
#include "ui/facade/NotificationManager.h"
#include "ui/dialogs/account/LinkDialogs.h"
#include "ui/dialogs/common/ToastDialog.h"
#include "ui/framework/UIManager.h"
#include "ui/facade/VorlUI.h"
#include "ui/facade/dialogs/AccountLossWarningDialog.h"
#include "ui/facade/dialogs/AccountRestoreDialog.h"
#include "ui/facade/dialogs/ZoomImageDialog.h"

namespace Vorl::UI {

using namespace Vorl::FeatureDialogs;
using L = VorlUILinks;

namespace {
VorlUILinks& Links() { return VorlUILinks::Get(); }
bool Offerable() { return L::Ask(Links().superVipOfferable) && !L::Ask(Links().isSuperVip); }
std::string VorlUICatalogueText(const char* key, const char* fallback) { return LocalizationData::instance().GetString(key, fallback); }
}  // namespace

// ---- VIP

void VorlUI::CheckVipTrialDialog(const std::string& plc) {
  if (Offerable() && L::Ask(Links().superVipShowTrial)) ShowVipTrialDialog(false, plc);
}

void VorlUI::ShowVipTrialDialog(bool showWhenPossible, const std::string& plc) {
  VipTrialDialogContentKeys key = VipTrialDialogContentKeys::superVip;
  if (L::Ask(Links().vipSubscriptionEnabled))
    key = L::Ask(Links().vipSubscriptionRedesign) ? VipTrialDialogContentKeys::vipSubscriptionType3
                                                  : VipTrialDialogContentKeys::vipSubscription;
  VipTrialDialogContentParams params{ToString(key), plc};
  if (showWhenPossible) ShowDialogWhenPossible<VipTrialDialog>(params, true);
  else ShowDialogImmediately<VipTrialDialog>(params, true);
}

void VorlUI::ShowVipTrialDialogByContentKey(const std::string& contentKey, const std::string& fromPlace) {
  if (contentKey.empty()) {
    Logg::LogError("[VorlUI] ShowVipTrialDialogByContentKey: Key is null or empty!");
    return;
  }
  ShowDialogImmediately<VipTrialDialog>(VipTrialDialogContentParams{contentKey, fromPlace}, true);
}

void VorlUI::CheckVipPromoDialog(const std::string& plc) {
  if (L::Ask(Links().vipSubscriptionTrialInsteadOfScreen) && !L::Ask(Links().isSuperVip)) {
    CheckVipTrialDialog("fromPopupModule");
    return;
  }
  if (Offerable()) ShowDialogImmediately<VipPromoDialog>(plc);
}

bool VorlUI::CheckVipSubscriptionAccess(int32_t benefitType) {
  if (L::Ask(Links().isSuperVip)) return true;
  if (L::Ask(Links().vipSubscriptionEnabled) && L::Ask(Links().vipSubscriptionRedesign)) {
    if (!L::Ask(Links().superVipConfigured) || !L::Ask(Links().superVipShowTrial)) CheckVipPromoDialog("fromPopupModule");
    else ShowDialogImmediately<VipSubscriptionFeatureWithSlideDialog>(benefitType);
  } else {
    ShowDialogImmediately<VipSubscriptionFeatureWallDialog>(benefitType);
  }
  return false;
}

void VorlUI::ShowVipHint(std::any hint, std::any rect) {
  const char* key = L::Ask(Links().vipSubscriptionEnabled) ? "ostrel_vip_subscription_point_comment" : "ostrel_super_vip_tooltip";
  L::Do(Links().showTextPopup, std::move(hint), std::move(rect),
        VorlUICatalogueText(key, "Earn <b>4 times more points</b> \nPoints are awarded only for the days you entered."));
}

void VorlUI::ShowSuperVipCongratsDialog() { ShowDialogImmediately<VipCongratsDialog>(); }
void VorlUI::ShowVipSystemSaleDialog() { ShowDialogImmediately<VipSystemSaleDialog>(); }
void VorlUI::ShowX4PromoDialog() { ShowDialogImmediately<X4PromoDialog>(); }

// ---- Season pass, leagues, contests, events

void VorlUI::ShowVorlPassDialog(std::any parameters) {
  if (L::Ask(Links().paymentsInitialized)) ShowDialogImmediately<VorlPassDialog>(std::move(parameters));
  else ShowDirect(&UiTypes::Of<IapsNotInitializedDialog>());
}

void VorlUI::ShowVorlPassLevelsDialog(std::any parameters) {
  if (L::Ask(Links().paymentsInitialized)) ShowDialogImmediately<VorlPassLevelsDialog>(std::move(parameters));
  else ShowDirect(&UiTypes::Of<IapsNotInitializedDialog>());
}

void VorlUI::CheckVorlPassPointsRewardDialog(std::any reward, std::function<void()> onCompleted) {
  if (!reward.has_value()) return;
  ShowDialogImmediately<VorlPassPointsRewardDialog>(VorlPassPointsRewardDialog::ShowParameters{std::move(reward), std::move(onCompleted)});
}

void VorlUI::CheckFullscreenPromoDialog() {
  const std::optional<int32_t> season = Links().vorlPassSeasonId ? Links().vorlPassSeasonId() : std::nullopt;
  if (!season) return;
  const char* key = "vorlPassFullscreenPromoDialogShownInSeasonFirstTime";
  if (engine::Preferences::GetInt(key, 0) == *season) return;
  engine::Preferences::SetInt(key, *season);
  ShowDialogImmediately<VorlPassFullScreenPromoDialog>(VpFullScreenOpenParams{false});
}

void VorlUI::CheckLeaguesReward(bool autoShow, std::function<void()> onHide) {
  auto& l = Links();
  const int count = l.pendingLeagueRewardCount ? l.pendingLeagueRewardCount() : 0;
  for (int i = 0; i < count; ++i) {
    LeagueRewardParameter p;
    p.reward = l.pendingLeagueReward ? l.pendingLeagueReward(i) : std::any();
    p.isAutoShow = autoShow;
    p.onHide = onHide;
    p.additionalPrizes = l.leagueAdditionalPrizes ? l.leagueAdditionalPrizes(p.reward) : std::any();
    p.isVorlPassPointsLeagueReward = L::Ask(l.vorlPassLeagueRewardExperiment);
    ShowDialogImmediately<LeagueRewardDialog>(std::move(p));
  }
}

void VorlUI::CheckContestRewards() {
  auto& l = Links();
  const int count = l.pendingContestRewardCount ? l.pendingContestRewardCount() : 0;
  for (int i = 0; i < count; ++i)
    ShowDialogImmediately<ContestRewardsDialog>(l.pendingContestReward ? l.pendingContestReward(i) : std::any());
}

void VorlUI::OpenEventGalleryDialog(const std::string& fromPlc) {
  ShowDialogImmediately<EventGalleryDialog>(EventGalleryDialog::ShowParameters{fromPlc});
}

void VorlUI::ShowWinStreakPreviousTourDialog() { L::Do(Links().winStreakPreviousTour); }

void VorlUI::ShowWinStreakStartDialog() {
  auto* manager = UIManager::hasInstance() ? UIManager::instance() : nullptr;
  UiTypePtr current = manager && manager->currentScreen() ? UiTypes::Find(typeid(*manager->currentScreen())) : nullptr;
  if (current && current->name() == "RoomScreen") L::Do(Links().winStreakStart, std::string("auto"));
}

void VorlUI::ShowTaskListDialog(std::any buttonCanvas, const std::string& placeStatistic, int32_t taskTabPanel, int32_t screenPage) {
  auto& l = Links();
  if (L::Ask(l.isVoiceChatEdition) && L::Ask(l.voiceGameEnabled)) {
    ShowScreenNamed("VoiceGameTasksScreen", std::pair<int32_t, std::string>(screenPage, placeStatistic));
    return;
  }
  if (IsDialogPresent(&UiTypes::Of<DailyTasksListDialog>()) || IsDialogPresent(&UiTypes::Of<TasksListDialog>())) return;
  FrameworkStatistics::Send("tasks_popup_click", "show", placeStatistic);
  if (!L::Ask(l.rewardTrackWithQuests) && !L::Ask(l.dailyTasksEnabled))
    ShowDialogImmediately<TasksListDialog>(std::move(buttonCanvas));
  else
    ShowDialogImmediately<DailyTasksListDialog>(static_cast<DailyTaskTabPanel>(taskTabPanel));
}

// ---- Relations and profiles

void VorlUI::CheckWeddingAvailableDialog() { L::Do(Links().weddingAvailableCheck); }
void VorlUI::CheckFlirtationAvailableDialog() { L::Do(Links().flirtationAvailableCheck); }

void VorlUI::OpenHowToGetMutualVorlAnimatedDialog(int32_t effectId, const std::string& fromPlc) {
  const std::string button = L::Ask(Links().relationsButtonLocked)
                                 ? std::string()
                                 : VorlUICatalogueText("ostrel_mutual_vorl_animated_how_to_get_button_title", "Go to relationship");
  ShowPreviewMutualVorlAnimatedDialog(
      effectId, fromPlc, VorlUICatalogueText("ostrel_mutual_vorl_animated_how_to_get_title", "Your special moment!"),
      VorlUICatalogueText("ostrel_mutual_vorl_animated_dlg_description", "Get a unique vorl animation as you progress in your relationship"),
      button, [weak = weak<VorlUI>(), fromPlc] {
        if (auto* self = weak.get()) self->OpenRelationsScreen(fromPlc);
      });
}

void VorlUI::ShowPreviewMutualVorlAnimatedDialog(int32_t effectId, const std::string& fromPlc, const std::string& title,
                                                 const std::string& description, const std::string& buttonText,
                                                 std::function<void()> onButtonPressed) {
  ShowDirect(&UiTypes::Of<PreviewMutualVorlAnimatedDialog>(),
             PreviewMutualVorlAnimatedDialog::ShowParameters{fromPlc, title, description, buttonText,
                                                             std::move(onButtonPressed), effectId});
}

void VorlUI::TryOpenZoomAvatarDialog(uint64_t userId, const Vorl::UserPhoto& photo) {
  if (L::Ask(Links().isBlackListed, userId)) return;
  ZoomImageDialog::ShowParametersPhoto p;
  p.photo = photo;
  p.userId = std::to_string(userId);
  ShowDialogImmediately<ZoomImageDialog>(std::move(p));
}

// ---- Accounts

void VorlUI::CheckShowPhoneNumberDialog() { L::Do(Links().checkShowPhoneNumberDialog, std::string("auto")); }
void VorlUI::CheckShowEmailDialog() { L::Do(Links().checkShowEmailDialog, std::string("auto")); }
void VorlUI::ShowPasswordConfirmationDialog() { L::Do(Links().showPasswordConfirmation); }
void VorlUI::ShowAccountLossWarningDialog() { ShowDialogImmediately<AccountLossWarningDialog>(); }

bool VorlUI::CheckShowLinkDialogs() {
  if (!L::Ask(Links().authAccountLossWarning)) return false;
  ShowAccountLossWarningDialog();
  return true;
}

void VorlUI::OpenAccountRestoreDialog() { ShowDialogImmediately<AccountRestoreDialog>(); }
void VorlUI::ShowMergeConflictDialog() { ShowDirect(&UiTypes::Of<Vorl::UI::Dialogs::MergeConflictDialog>()); }

void VorlUI::QuitApp() {
  if (Links().quitApp) Links().quitApp();
  else engine::Application::Quit(0);
}

// ---- Rooms, shop, money

void VorlUI::ShowBottleRoomIntroDialog() { ShowDialogImmediately<BottleRoomIntroDialog>(); }

void VorlUI::ShowNotEnoughMoneyDialog(int32_t reason, int64_t amount) {
  if (L::Ask(Links().niceOffersEnabled)) L::Do(Links().niceOffersTrigger);
  if (BankDialog::CanShow()) {
    ShowDialogOverOthers<NotEnoughMoneyDialog>(NotEnoughMoneyDialog::Parameters{amount, static_cast<NotEnoughMoneyReason>(reason)});
    return;
  }
  ShowMsgDialogInsufficientMoneyWithoutBank(amount);
}

void VorlUI::ShowToastDialog(const std::string& messageText) {
  ShowDialogOverOthers<Vorl::UI::Dialogs::ToastDialog>(messageText);
}

void VorlUI::ShowGiftAndCollectionsShop(std::any playerIcon, std::any freeGifts, CustomShortShop shopType,
                                        const std::string& placeFrom, bool blurBackground, std::function<void()> onGiftsSent,
                                        std::function<void()> onGiftSendFailed) {
  VorlUILinks::GiftShopRequest r;
  r.kind = VorlUILinks::GiftShopRequest::Kind::CustomShortShop;
  r.playerIcon = std::move(playerIcon);
  r.freeGifts = std::move(freeGifts);
  r.shortShopType = static_cast<int32_t>(shopType);
  r.placeFrom = placeFrom;
  r.blurBackground = blurBackground;
  r.onGiftsSent = std::move(onGiftsSent);
  r.onGiftSendFailed = std::move(onGiftSendFailed);
  L::Do(Links().showGiftShop, std::move(r));
}

void VorlUI::ShowGiftAndCollectionsShop(std::any playerIcon, std::any category, const std::string& placeFrom, bool blurBackground,
                                        std::function<void()> onGiftsSent, std::function<void()> onGiftSendFailed) {
  VorlUILinks::GiftShopRequest r;
  r.kind = VorlUILinks::GiftShopRequest::Kind::Category;
  r.playerIcon = std::move(playerIcon);
  r.category = std::move(category);
  r.placeFrom = placeFrom;
  r.blurBackground = blurBackground;
  r.onGiftsSent = std::move(onGiftsSent);
  r.onGiftSendFailed = std::move(onGiftSendFailed);
  L::Do(Links().showGiftShop, std::move(r));
}

void VorlUI::ShowGiftAndCollectionsShopToTarget(std::any animationTarget, const std::string& placeFrom, bool blurBackground,
                                                std::function<void()> onGiftsSent, std::function<void()> onGiftSendFailed) {
  VorlUILinks::GiftShopRequest r;
  r.kind = VorlUILinks::GiftShopRequest::Kind::AnimationTarget;
  r.animationTarget = std::move(animationTarget);
  r.placeFrom = placeFrom;
  r.blurBackground = blurBackground;
  r.onGiftsSent = std::move(onGiftsSent);
  r.onGiftSendFailed = std::move(onGiftSendFailed);
  L::Do(Links().showGiftShop, std::move(r));
}

void VorlUI::ShowGiftAndCollectionsShopMultiple(bool blurBackground, std::function<void()> onGiftsSent,
                                                std::function<void()> onGiftSendFailed, std::any category, std::any giftList) {
  VorlUILinks::GiftShopRequest r;
  r.kind = VorlUILinks::GiftShopRequest::Kind::Multiple;
  r.blurBackground = blurBackground;
  r.onGiftsSent = std::move(onGiftsSent);
  r.onGiftSendFailed = std::move(onGiftSendFailed);
  r.category = std::move(category);
  r.giftList = std::move(giftList);
  r.movePanelToMultiplePosition = true;
  L::Do(Links().showGiftShop, std::move(r));
}

void VorlUI::ShowCustomMultipleShortShop(std::any profileTargets, std::any players, std::any freeGifts, CustomShortShop shopType,
                                         const std::string& placeFrom, bool blurBackground, std::function<void()> onGiftsSent,
                                         std::function<void()> onGiftSendFailed) {
  VorlUILinks::GiftShopRequest r;
  r.kind = VorlUILinks::GiftShopRequest::Kind::CustomMultipleShortShop;
  r.profileTargets = std::move(profileTargets);
  r.playerIcon = std::move(players);
  r.freeGifts = std::move(freeGifts);
  r.shortShopType = static_cast<int32_t>(shopType);
  r.placeFrom = placeFrom;
  r.blurBackground = blurBackground;
  r.onGiftsSent = std::move(onGiftsSent);
  r.onGiftSendFailed = std::move(onGiftSendFailed);
  L::Do(Links().showGiftShop, std::move(r));
}

void VorlUI::HideGiftAndCollectionsShop() { L::Do(Links().hideGiftShop); }

// ---- Notices

void VorlUI::ShowAccordingError(int32_t errorType) {
  if (_notificationManager) _notificationManager->ShowAccordingError(static_cast<SettingsErrorType>(errorType));
}
void VorlUI::ShowErrorNotification(int32_t errorType) {
  if (_notificationManager) _notificationManager->ShowErrorNotification(static_cast<SettingsErrorType>(errorType));
}
void VorlUI::ShowErrorNotification(const std::string& error) {
  if (_notificationManager) _notificationManager->ShowErrorNotification(error);
}
void VorlUI::ShowTodVoteInfoNotification(int32_t infoType) { L::Do(Links().todVoteInfoNotification, infoType); }

#ifndef NDEBUG
void VorlUI::TestShowPetReceiveDialog(std::any food, std::any pets) {
  ShowDialogImmediately<PetsReceiveDialog>(PetReceiveOpenParams{std::move(food), std::move(pets)});
}
void VorlUI::ShowRemarketingBoxTest(std::any magicBoxData) { ShowDialogImmediately<RemarketingBoxDialog>(std::move(magicBoxData)); }
#endif

}  // namespace Vorl::UI
