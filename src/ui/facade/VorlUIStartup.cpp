// The back key and the checks that run when the player arrives after start-up.

#include <algorithm>
#include <ctime>

#include "analytics/Logg.h"
#include "dialogs/games/RoomGameDialogs.h"
#include "dialogs/progress/ProgressionDialogs.h"
#include "dialogs/shop/MonetisationDialogs.h"
#include "engine/device/Preferences.h"
#include "platform/BackKey.h"
#include "ui/dialogs/common/AppStateDialogs.h"
#include "ui/framework/UIManager.h"
#include "ui/facade/VorlUI.h"

namespace Vorl::UI {

using namespace Vorl::FeatureDialogs;
using L = VorlUILinks;

namespace {
VorlUILinks& VorlUIStartupLinks() { return VorlUILinks::Get(); }
bool Listed(const std::vector<std::string>& list, const char* key) {
  return std::find(list.begin(), list.end(), key) != list.end();
}
std::vector<std::string> PopupsToShow() { return VorlUIStartupLinks().popupsToShow ? VorlUIStartupLinks().popupsToShow() : std::vector<std::string>{}; }
bool SuperVipOfferable() { return L::Ask(VorlUIStartupLinks().superVipOfferable) && !L::Ask(VorlUIStartupLinks().isSuperVip); }
int64_t VorlUIStartupLocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<int64_t>(now) + local.tm_gmtoff;
}
#ifdef NDEBUG
constexpr int64_t kLeaguePassRepeatSeconds = 24 * 3600;
#else
constexpr int64_t kLeaguePassRepeatSeconds = 3600;
#endif
}  // namespace

// ---- Back key

void VorlUI::CheckBackButtonPressed() {
  if (!platform::BackKey::ConsumePress()) return;
  if (L::Ask(VorlUIStartupLinks().isTutorialRoom)) return;
  auto* manager = UIManager::hasInstance() ? UIManager::instance() : nullptr;
  // The newest dialog takes the press whether it closes or refuses: a refused press is used up,
  // never passed on to the screen behind it (nor to a second quit dialog).
  if (manager && manager->hasVisibleDialogs()) {
    manager->TryHideDialog();
    return;
  }
  if (_backButtonHandler) {
    auto handler = std::move(_backButtonHandler);
    _backButtonHandler = nullptr;
    handler();
    return;
  }
  if (L::Ask(VorlUIStartupLinks().giftShopVisible)) {
    L::Do(VorlUIStartupLinks().hideGiftShop);
    return;
  }
  if (manager && manager->TryShowPreviousScreen()) return;
  if (manager) ShowDirect(&UiTypes::Of<Vorl::UI::Dialogs::QuitDialog>());
}

// ---- Start-up

void VorlUI::CheckStartupDialogs(bool fromTutorial) { StartCoroutine(StartupRoutine(fromTutorial)); }

engine::Routine VorlUI::StartupRoutine(bool fromTutorial) {
  auto& l = VorlUIStartupLinks();
  if (!L::Ask(l.isConnected) || L::Ask(l.isTutorialRunning)) co_return;
  if (L::Ask(l.startPopupsEnabled)) {
    auto wait = std::make_shared<Merovint::Utils::WaitCallback>();
    if (l.checkShowFbLoginWarning) l.checkShowFbLoginWarning(wait);
    else wait->Continue();
    co_await engine::WaitFor(*wait);
    L::Do(l.popupsCheckStartPopups);
    co_return;
  }
  CheckTroublesDialog();
  CheckLandingPageItemsDialog(true);
  if (CheckAndShowPetOffersDialog()) {
    co_await engine::WaitSeconds(1);
    if (CheckAndShowValueOffersDialog()) co_await engine::WaitSeconds(1);
  } else if (CheckAndShowValueOffersDialog()) {
    co_await engine::WaitSeconds(1);
  }
  CheckAndShowEventContestSingleOfferDialog("auto");
  if (CheckAndShowRichEffectOffersDialog()) co_await engine::WaitSeconds(1);
  CheckNewLeagueLevelsUnlockedDialog();
  CheckEventContestStartedDialog();
  CheckAndShowTripleOfferDialog("auto");
  CheckVorlPassEndIsNearDialogs();
  CheckPetsWelcomeDialog();
  SubscribeOnTaskUpdates();
  CheckFreeNoviceCoinsDialog(false);
  CheckPromoDialogs();
  SubscribeAndCheckChestDialog(fromTutorial);
  CheckMagicalVorlDialog("startup");
  CheckAdsReward();
  CheckSalesX2Dialogs("startup");
  CheckSalesNxPetsStorageDialog(false);
  CheckSalePercentDialog(false);
  CheckSaleX2StrickersDialog("startup");
  CheckTemporaryPetWelcomeDlgShow();
  CheckPetsStartupDialogs();
  if (!fromTutorial) CheckLeaguePass("startup");
  CheckSuperVipRewardDialog();
  CheckTasksDialog();
  CheckAchievementMedalsPromoDialog();
  StopCoroutine(_storeDialogsRoutine);
  _storeDialogsRoutine = StartCoroutine(CheckStoreDialogs());
}

// ---- The checks

void VorlUI::CheckTroublesDialog() {
  if (L::Ask(VorlUIStartupLinks().popupsHasTrouble) && L::Ask(VorlUIStartupLinks().troubleIsNeedShow)) {
    if (UiTypePtr t = DialogTypeNamed("TroublesDialog")) ShowDialogImmediately(t, {}, false, false);
  }
}

void VorlUI::CheckLandingPageItemsDialog(bool fromStartup) {
  if (fromStartup) {
    L::Do(VorlUIStartupLinks().landingPageCheck, true);
    return;
  }
  if (!engine::Preferences::HasKey("landingPageNeedCheck")) return;
  engine::Preferences::DeleteKey("landingPageNeedCheck");
  L::Do(VorlUIStartupLinks().landingPageCheck, false);
}

bool VorlUI::CheckAndShowPetOffersDialog() { return L::Ask(VorlUIStartupLinks().petOffersCheckAndShow, std::string("auto")); }
bool VorlUI::CheckAndShowValueOffersDialog() { return L::Ask(VorlUIStartupLinks().valueOffersCheckAndShow, std::string("auto")); }
bool VorlUI::CheckAndShowRichEffectOffersDialog() { return L::Ask(VorlUIStartupLinks().richEffectOffersCheck, std::string("auto")); }
void VorlUI::CheckAndShowEventContestSingleOfferDialog(const std::string& fromPlc) { L::Do(VorlUIStartupLinks().eventContestOfferCheck, fromPlc); }
void VorlUI::CheckAndShowTripleOfferDialog(const std::string& fromPlc) { L::Do(VorlUIStartupLinks().tripleOfferCheck, fromPlc); }
void VorlUI::TryShowActiveOfferDialog() { L::Do(VorlUIStartupLinks().valueOffersTryShowActive, std::string("auto")); }

void VorlUI::CheckNewLeagueLevelsUnlockedDialog() {
  const auto list = PopupsToShow();
  if (list.empty() || !VorlUIStartupLinks().league || !VorlUIStartupLinks().league()) return;
  if (Listed(list, "NewLeagueLevelsUnlockedDialog")) ShowDialogImmediately<NewLeagueLevelsUnlockedDialog>();
}

void VorlUI::CheckEventContestStartedDialog() { L::Do(VorlUIStartupLinks().eventContestStartedCheck); }
void VorlUI::CheckVorlPassEndIsNearDialogs() { L::Do(VorlUIStartupLinks().vorlPassEndIsNearCheck); }
void VorlUI::CheckPetsWelcomeDialog() { L::Do(VorlUIStartupLinks().petsWelcomeCheck); }
void VorlUI::CheckTemporaryPetWelcomeDlgShow() { L::Do(VorlUIStartupLinks().temporaryPetWelcomeCheck); }

void VorlUI::CheckPetsStartupDialogs() {
  L::Do(VorlUIStartupLinks().petsPopupCheck, 1);
  L::Do(VorlUIStartupLinks().petsPopupCheck, 2);
}

void VorlUI::CheckFreeNoviceCoinsDialog(bool isForce) {
  if (!L::Ask(VorlUIStartupLinks().freeNoviceBonusNeedToShow)) return;
  if (!isForce && !engine::Preferences::HasKey("freeNoviceCoinsDialogShownFirstTime")) return;
  ShowDialogImmediately<FreeNoviceCoinsDialog>({}, isForce);
}

void VorlUI::CheckPromoDialogs() {
  auto& l = VorlUIStartupLinks();
  if (!l.popupsToShow) return;
  const auto list = l.popupsToShow();
  if (SuperVipOfferable()) ShowVipTrialDialog(true, "");
  if (Listed(list, "league")) ShowDialogWhenPossible<LeaguePromoDialog>();
  if (Listed(list, "clan_league")) ShowDialogWhenPossible<ClanLeaguePromoDialog>();
  if (L::Ask(l.superVipConfigured) && Listed(list, "vip") && !L::Ask(l.isSuperVip) && SuperVipOfferable())
    ShowDialogWhenPossible<VipPromoDialog>(std::string("fromOldPromoDialogs"));
  if (L::Ask(l.coinsSaleActive) && L::Ask(l.saleCanShowByDelay)) ShowDialogWhenPossible<SaleDialog>();
  if (Listed(list, "message_stickers_promo")) ShowDialogWhenPossible<MessageStickersPromoDialog>();
  if (Listed(list, "album_may2") && L::Ask(l.albumsEnabled)) ShowDialogWhenPossible<AlbumsPromoDialog>();
  if (Listed(list, "vorl_pass_season_finished") &&
      !(L::Ask(l.datingRoutesEnabled) && !L::Ask(l.vorlPassInDatingRoutesActive)))
    ShowDialogImmediately<VorlPassEndDialog>();
  engine::Preferences::SetInt("rateUsDontShow", Listed(list, "rate_us") ? 0 : 1);
  engine::Preferences::SetInt("vipVorlDontShow", Listed(list, "vorles") ? 0 : 1);
}

void VorlUI::SubscribeAndCheckChestDialog(bool fromTutorial) {
  if (!L::Ask(VorlUIStartupLinks().magicBoxesExists)) return;
  // One handler only, however often start-up runs.
  L::Do(VorlUIStartupLinks().setMagicBoxesInitialized, std::function<void()>([weak = weak<VorlUI>()] {
          if (auto* self = weak.get()) self->MagicBoxesInitialized();
        }));
  if (!fromTutorial) MagicBoxesInitialized();
}

void VorlUI::MagicBoxesInitialized() {
  if (IsDialogPresent(&UiTypes::Of<MagicBoxesDialog>()) || !L::Ask(VorlUIStartupLinks().magicBoxesExists)) return;
  L::Do(VorlUIStartupLinks().showMagicBoxesDialog, std::string("fromInitialize"), true, false);
}

void VorlUI::CheckMagicalVorlDialog(const std::string& from) {
  if (L::Ask(VorlUIStartupLinks().magicVorlActive) && L::Ask(VorlUIStartupLinks().magicalVorlCanShowByDelay))
    ShowDialogImmediately<MagicalVorlDialog>(from);
}

void VorlUI::CheckAdsReward() { L::Do(VorlUIStartupLinks().adsRewardCheck); }

bool VorlUI::CheckCombinedSalesXNDialog(bool fastShow, const std::string& from) {
  if (!L::Ask(VorlUIStartupLinks().petsCombinedSaleEnabled) || !L::Ask(VorlUIStartupLinks().petsSaleNxActive)) return false;
  if (fastShow) ShowDialogImmediately<CombinedSalesX2Dialog>(from);
  else ShowDialogWhenPossible<CombinedSalesX2Dialog>(from);
  return true;
}

void VorlUI::CheckSalesX2Dialogs(const std::string& from) {
  auto& l = VorlUIStartupLinks();
  if (!CheckCombinedSalesXNDialog(false, from) && L::Ask(l.x2LeagueActive)) ShowDialogWhenPossible<SalesX2Dialog>(from);
  if (L::Ask(l.x2ClanLeagueActive)) ShowDialogWhenPossible<X2ClanDialog>(from);
  if (L::Ask(l.x2ContestActive)) ShowDialogWhenPossible<X2ContestDialog>(from);
}

void VorlUI::TryCheckSalesX2Dialogs() {
  const bool combined = L::Ask(VorlUIStartupLinks().petsCombinedSaleEnabled) && L::Ask(VorlUIStartupLinks().petsSaleNxActive);
  if (!combined && L::Ask(VorlUIStartupLinks().x2LeagueActive)) ShowDialogImmediately<SalesX2Dialog>(std::string("startup"));
}

bool VorlUI::IsActivePetStorageSaleNx() const { return L::Ask(VorlUIStartupLinks().petsSaleNxActive); }

void VorlUI::CheckSalesNxPetsStorageDialog(bool fastShow) {
  if (L::Ask(VorlUIStartupLinks().petsCombinedSaleEnabled) || !IsActivePetStorageSaleNx()) return;
  if (fastShow) ShowDialogImmediately<PetsStorageWelcomeDialog>();
  else ShowDialogWhenPossible<PetsStorageWelcomeDialog>();
}

void VorlUI::CheckSalePercentDialog(bool fastShow) { L::Do(VorlUIStartupLinks().salePercentCheck, fastShow); }

void VorlUI::CheckSaleX2StrickersDialog(const std::string& from) {
  if (L::Ask(VorlUIStartupLinks().stickersSaleActive)) ShowDialogWhenPossible<X2StickersDialog>(from);
}

void VorlUI::CheckLeaguePass(const std::string& from) {
  auto& l = VorlUIStartupLinks();
  const auto league = l.league ? l.league() : std::nullopt;
  if (!league) return;
  const int64_t now = VorlUIStartupLocalNow();
  const int64_t span = league->lastPlace < 6 ? 24 * 3600 : 3 * 24 * 3600;
  const int64_t reference = l.referenceTime ? l.referenceTime() : 0;
  // Whole seconds in 64 bits leave no room for the date-time faults of a calendar type.
  const int64_t deadline = reference + league->expireSeconds - span + 24 * 3600;
  if (now > deadline) return;
  if (engine::Preferences::HasKey("leaguePassShownDate")) {
    try {
      const int64_t shown = std::stoll(engine::Preferences::GetString("leaguePassShownDate"));
      if (now - shown < kLeaguePassRepeatSeconds) return;
    } catch (const std::exception& e) {
      Logg::LogWarning(std::string("Exception in DataTime class: ") + e.what());
      return;
    }
  }
  if (L::Ask(l.showLeaguePassDialog, from)) engine::Preferences::SetString("leaguePassShownDate", std::to_string(now));
}

void VorlUI::CheckSuperVipRewardDialog() {
  if (L::Ask(VorlUIStartupLinks().superVipConfigured) && L::Ask(VorlUIStartupLinks().superVipHasReward)) ShowDialogImmediately<VipDailyRewardDialog>();
}

void VorlUI::CheckTasksDialog() {
  L::Do(VorlUIStartupLinks().dailyTaskCheckTasksDialog);
  if (!L::Ask(VorlUIStartupLinks().hasFinishedTask)) return;
  if (L::Ask(VorlUIStartupLinks().dailyTasksEnabled))
    ShowTaskListDialog({}, "auto_complete_novice_task", static_cast<int32_t>(DailyTaskTabPanel::NoviceTasks), 1);
  else
    ShowDialogImmediately<TasksListDialog>();
}

void VorlUI::SubscribeOnTaskUpdates() {
  // Start-up may run twice (after the tutorial): one subscription is enough.
  if (_taskUpdatesSubscribed || !VorlUIStartupLinks().subscribeTaskFinished) return;
  _taskUpdatesSubscribed = VorlUIStartupLinks().subscribeTaskFinished([weak = weak<VorlUI>()](std::any task) {
    if (auto* self = weak.get()) self->OnTaskFinished(task);
  });
}

void VorlUI::OnTaskFinished(const std::any& task) {
  if (L::Ask(VorlUIStartupLinks().dailyTasksEnabled)) ShowNoviceTaskFinishedState();
  else ShowTaskFinishedPopup(task);
}

void VorlUI::ShowNoviceTaskFinishedState() {
  ShowTaskListDialog({}, "auto_complete_novice_task", static_cast<int32_t>(DailyTaskTabPanel::NoviceTasks), 1);
}

void VorlUI::ShowTaskFinishedPopup(const std::any& task) {
  if (!task.has_value()) return;
  ShowDialogImmediately<TaskFinishedDialog>(task);
}

void VorlUI::CheckAchievementMedalsPromoDialog() { L::Do(VorlUIStartupLinks().achievementMedalsPromoCheck); }

engine::Routine VorlUI::CheckStoreDialogs() {
  auto& l = VorlUIStartupLinks();
  if (!L::Ask(l.paymentsInitialized) && l.waitStoreInitialized) co_await l.waitStoreInitialized();
  if (L::Ask(l.paymentsSaleActive) && L::Ask(l.christmasEnabled) && L::Ask(l.coinsBonusCanShowByDelay))
    ShowDialogWhenPossible<CoinsBonusSalePromoDialog>();
}

}  // namespace Vorl::UI
