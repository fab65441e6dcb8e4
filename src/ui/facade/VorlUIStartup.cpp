// The back key and the checks that run when the player arrives after start-up.

#include <algorithm>
#include <ctime>

#include "core/utils/log/Logg.h"
#include "app/Game.h"
#include "auth/accounts/AuthUserController.h"
#include "data/player/PlayerStats.h"
#include "data/player/Tasks.h"
#include "games/dating/DatingRoutesController.h"
#include "notifications/PopupsController.h"
#include "progress/events/EventContestController.h"
#include "progress/events/EventContestOffersController.h"
#include "progress/inventory/AlbumsController.h"
#include "progress/inventory/MagicBoxesController.h"
#include "progress/mentors/AchievementMedalsController.h"
#include "progress/pass/DailyTaskController.h"
#include "progress/pass/VorlPassController.h"
#include "progress/pets/PetOffersController.h"
#include "progress/pets/PetsController.h"
#include "room/extras/GiftsAndCollectionsShop.h"
#include "shop/offers/Advertising.h"
#include "shop/offers/RichEffectOffersController.h"
#include "shop/offers/SalesController.h"
#include "shop/offers/TripleOfferController.h"
#include "shop/offers/ValueOffersController.h"
#include "shop/payments/LandingPageController.h"
#include "shop/payments/MobilePayments.h"
#include "dialogs/games/RoomGameDialogs.h"
#include "dialogs/progress/ProgressionDialogs.h"
#include "dialogs/shop/MonetisationDialogs.h"
#include "engine/device/Preferences.h"
#include "platform/BackKey.h"
#include "platform/DatePicker.h"
#include "platform/GalleryPicker.h"
#include "ui/dialogs/common/AppStateDialogs.h"
#include "ui/framework/GameScenes.h"
#include "ui/framework/UIManager.h"
#include "ui/facade/FacadeConfig.h"
#include "ui/facade/VorlUI.h"
#include "ui/framework/WebPage.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"
#include "dialogs/shop/ValueOffersDialog.h"
#include "dialogs/shop/MagicalVorlDialog.h"

namespace Vorl::UI {

using namespace Vorl::FeatureDialogs;

namespace {
// Exact, case-sensitive search. An empty list contains nothing, so the promotions tied to names in
// it stay closed.
bool Listed(const std::vector<std::string>& list, const char* key) {
  return std::find(list.begin(), list.end(), key) != list.end();
}
// Joins the general setting with the player's own state: a player who already has super VIP is not
// offered it.
bool SuperVipOfferable(const VorlUI& ui) { return FacadeConfig::SuperVipOfferable() && !ui.IsSuperVip(); }
// Seconds since the epoch shifted by the zone's offset, so that the number reads as local wall
// time. At UTC+2 the result is the epoch time plus 7200. Such a value should be compared only with
// others on the same shifted scale.
int64_t VorlUIStartupLocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<int64_t>(now) + local.tm_gmtoff;
}
#ifdef NDEBUG
// In builds with NDEBUG the league pass may return after 86400 seconds, a full day.
constexpr int64_t kLeaguePassRepeatSeconds = 24 * 3600;
#else
// Debug builds shorten the pause to one hour, so the repeat can be seen within a working session.
constexpr int64_t kLeaguePassRepeatSeconds = 3600;
#endif
}  // namespace

// ---- Back key

void VorlUI::CheckBackButtonPressed() {
  // The press is consumed before anything else, so one press leads to at most one reaction. From
  // here the order runs from what lies on top down to the screen, and each layer that takes the
  // press returns.
  if (!platform::BackKey::ConsumePress()) return;
  // A handler registered with an owner is dropped once that owner is gone, since calling it could
  // reach a destroyed object. This has to come before either place below that calls the handler.
  if (_backButtonOwned && _backButtonOwner.expired()) SetBackButtonHandler(nullptr);
  // The device's gallery and its date picker lie over the whole app while the player picks.
  if (platform::GalleryPicker::IsPicking()) {
    platform::GalleryPicker::CancelPick();
    return;
  }
  if (platform::DatePicker::IsShown()) {
    platform::DatePicker::Close();
    return;
  }
  // A web page lies over everything, games and dialogs included: the key closes it first.
  if (auto* page = webPage(); page && page->isShown()) {
    page->OnBackPressed();
    return;
  }
  // In the tutorial room the press is swallowed: the player can neither leave the room nor bring
  // up the quit dialog with it.
  if (InTutorialRoom()) return;
  // A game over the app takes the key alone: the dialogs under it stay as they are.
  if (GameScenes::AnyShown()) {
    // The handler works once. A moved-from std::function has no guaranteed content, so the member
    // is cleared explicitly, and this happens before the call so that the handler may register its
    // successor. With no handler set, the game still uses up the press.
    if (auto handler = std::move(_backButtonHandler)) {
      _backButtonHandler = nullptr;
      handler();
    }
    return;
  }
  auto* manager = UIManager::hasInstance() ? UIManager::instance() : nullptr;
  // The newest dialog takes the press whether it closes or refuses: a refused press is used up,
  // never passed on to the screen behind it (nor to a second quit dialog).
  if (manager && manager->hasVisibleDialogs()) {
    manager->TryHideDialog();
    return;
  }
  if (_backButtonHandler) {
    // Taken out and cleared before the call for the same reason as above: clearing afterwards
    // would wipe a handler registered from inside the call.
    auto handler = std::move(_backButtonHandler);
    _backButtonHandler = nullptr;
    handler();
    return;
  }
  if (giftsAndCollectionsShop && giftsAndCollectionsShop->IsVisible()) {
    giftsAndCollectionsShop->Hide();
    return;
  }
  // The quit dialog is the last resort, reached only when the manager reports that it has no
  // previous screen to show.
  if (manager && manager->TryShowPreviousScreen()) return;
  if (manager) ShowDirect(&UiTypes::Of<Vorl::UI::Dialogs::QuitDialog>());
}

// ---- Start-up

void VorlUI::CheckStartupDialogs(bool fromTutorial) { StartRoutine(StartupRoutine(fromTutorial)); }

// Runs one of two programmes. With start popups enabled, the account warning comes first and the
// popups controller takes over. Otherwise the checks below run in sequence, with pauses after
// certain offers so that they do not land on top of each other. The order of the calls is the
// order in which immediate dialogs are requested.
engine::Routine VorlUI::StartupRoutine(bool fromTutorial) {
  if (!IsConnected() || TutorialRunning()) co_return;
  const auto connected = [this] { return IsConnected(); };
  if (FacadeConfig::StartPopupsEnabled()) {
    // Shared with the account flow, which continues it when finished. With no account user nobody
    // would do that, so it is continued right here and the wait below ends.
    auto wait = std::make_shared<Merovint::Utils::WaitCallback>();
    if (auto* account = AccountUser()) account->CheckShowFbLoginWarningDialog(wait);
    else wait->Continue();
    co_await engine::WaitFor(*wait);
    // The connection may have gone while the player was in the account flow: the start popups
    // would open over the connection's wait. They wait for it to come back.
    co_await engine::WaitUntil(connected);
    if (_game && _game->popupsController) _game->popupsController->CheckStartPopups();
    // Ends the routine, so the individual checks below never run in addition to the controller's
    // popups.
    co_return;
  }
  CheckTroublesDialog();
  CheckLandingPageItemsDialog(true);
  // After each pause the checks go on once connected, for the same reason.
  if (CheckAndShowPetOffersDialog()) {
    co_await engine::WaitSeconds(1);
    co_await engine::WaitUntil(connected);
    if (CheckAndShowValueOffersDialog()) co_await engine::WaitSeconds(1);
  } else if (CheckAndShowValueOffersDialog()) {
    co_await engine::WaitSeconds(1);
  }
  co_await engine::WaitUntil(connected);
  CheckAndShowEventContestSingleOfferDialog("auto");
  if (CheckAndShowRichEffectOffersDialog()) {
    co_await engine::WaitSeconds(1);
    co_await engine::WaitUntil(connected);
  }
  CheckNewLeagueLevelsUnlockedDialog();
  CheckEventContestStartedDialog();
  CheckAndShowTripleOfferDialog("auto");
  CheckVorlPassEndIsNearDialogs();
  CheckPetsWelcomeDialog();
  // Subscribes before CheckTasksDialog looks for finished tasks, so a task that finishes later
  // reaches the handler.
  SubscribeOnTaskUpdates();
  CheckFreeNoviceCoinsDialog(false);
  CheckPromoDialogs();
  SubscribeAndCheckChestDialog(fromTutorial);
  SubscribeOnMagicVorlSale();
  CheckMagicalVorlDialog("startup");
  CheckAdsReward();
  CheckSalesX2Dialogs("startup");
  CheckSalesNxPetsStorageDialog(false);
  CheckSalePercentDialog(false);
  CheckSaleX2StrickersDialog("startup");
  CheckTemporaryPetWelcomeDlgShow();
  CheckPetsStartupDialogs();
  // A player arriving from the tutorial is spared the league pass on this run.
  if (!fromTutorial) CheckLeaguePass("startup");
  CheckSuperVipRewardDialog();
  CheckTasksDialog();
  CheckAchievementMedalsPromoDialog();
  // Start-up can run more than once, and an earlier store check may still be waiting for the
  // store. It is stopped first, so the sale dialog is not requested twice. The check has its own
  // routine because that wait has no fixed length.
  StopRoutine(_storeDialogsRoutine);
  _storeDialogsRoutine = StartRoutine(CheckStoreDialogs());
}

// ---- The checks

void VorlUI::CheckTroublesDialog() {
  if (FacadeConfig::TroubleNoticeAtStartup()) {
    if (UiTypePtr t = DialogTypeNamed("TroublesDialog")) ShowDialogImmediately(t, {}, false, false);
  }
}

void VorlUI::CheckLandingPageItemsDialog(bool fromStartup) {
  // At start-up the purchases are checked without looking at the stored key. The other path needs
  // the key and consumes it.
  if (fromStartup) {
    if (_game && _game->landingPageController) _game->landingPageController->CheckLandingPagePurchases(true);
    return;
  }
  if (!engine::Preferences::HasKey("landingPageNeedCheck")) return;
  // Deleted before the check runs, so one stored request leads to one check, even if the
  // controller turns out to be missing.
  engine::Preferences::DeleteKey("landingPageNeedCheck");
  if (_game && _game->landingPageController) _game->landingPageController->CheckLandingPagePurchases(false);
}

// The result tells StartupRoutine whether to pause before the next offer. A missing controller
// gives false, so start-up goes on without delay.
bool VorlUI::CheckAndShowPetOffersDialog() {
  return _game && _game->petOffersController && _game->petOffersController->CheckAndShowOfferDialog("auto");
}
// Also decides a pause in start-up. TryShowActiveOfferDialog is the counterpart for the popup
// table and returns nothing.
bool VorlUI::CheckAndShowValueOffersDialog() {
  return _game && _game->valueOffersController && _game->valueOffersController->CheckAndShowActiveOfferDialog("auto");
}
bool VorlUI::CheckAndShowRichEffectOffersDialog() {
  return _game && _game->richEffectOffersController && _game->richEffectOffersController->CheckShowRichEffectOffersDialog("auto");
}
void VorlUI::CheckAndShowEventContestSingleOfferDialog(const std::string& fromPlc) {
  if (_game && _game->eventContestOffersController) _game->eventContestOffersController->CheckAndShowOfferDialog(fromPlc);
}
void VorlUI::CheckAndShowTripleOfferDialog(const std::string& fromPlc) {
  if (_game && _game->tripleOfferController) _game->tripleOfferController->CheckAndShowOfferDialog(fromPlc);
}
void VorlUI::TryShowActiveOfferDialog() {
  if (_game && _game->valueOffersController) _game->valueOffersController->TryShowActiveOfferDialog("auto");
}

void VorlUI::CheckNewLeagueLevelsUnlockedDialog() {
  const auto list = FacadeConfig::PopupsToShow();
  // Needs both a list of popups from the settings and a league; with either missing, the dialog is
  // not considered.
  if (list.empty() || !League()) return;
  if (Listed(list, "NewLeagueLevelsUnlockedDialog")) ShowDialogImmediately<NewLeagueLevelsUnlockedDialog>();
}

void VorlUI::CheckEventContestStartedDialog() {
  if (_game && _game->eventContestController) _game->eventContestController->CheckShowEventContestStartedDialog();
}
void VorlUI::CheckVorlPassEndIsNearDialogs() {
  if (_game && _game->vorlPassController) _game->vorlPassController->CheckVorlPassEndIsNearDialogs();
}
void VorlUI::CheckPetsWelcomeDialog() {
  if (_game && _game->petsController) _game->petsController->CheckPetsWelcomeDialog();
}
void VorlUI::CheckTemporaryPetWelcomeDlgShow() {
  if (_game && _game->petsController) _game->petsController->CheckTemporaryPetWelcomeDlgShow();
}

void VorlUI::CheckPetsStartupDialogs() {
  if (!_game || !_game->petsController) return;
  PetsController& pets = *_game->petsController;
  // While pets are not enabled the checks are handed to the controller for later, and the two
  // popups below are not requested now.
  if (!pets.isEnabled) {
    // The welcome and the temporary pet's checks above found no record either: all four wait.
    pets.CheckStartupDialogsWhenEnabled();
    return;
  }
  pets.CheckPetsPopup(1);  // rebalance
  pets.CheckPetsPopup(2);  // conversion
}

// Without force, the dialog also needs the key left by an earlier first showing, so the start-up
// call does nothing on a device that lacks it. Force skips that test but not the setting in front
// of it. The flag also goes on to the show call.
void VorlUI::CheckFreeNoviceCoinsDialog(bool isForce) {
  if (!FacadeConfig::FreeNoviceBonusNeedToShow()) return;
  if (!isForce && !engine::Preferences::HasKey("freeNoviceCoinsDialogShownFirstTime")) return;
  ShowDialogImmediately<FreeNoviceCoinsDialog>({}, isForce);
}

// Walks through the promotions named in the settings. Most are requested with
// ShowDialogWhenPossible, so several can be due at once and wait their turn. Names missing from
// the list have no effect here.
void VorlUI::CheckPromoDialogs() {
  const auto list = FacadeConfig::PopupsToShow();
  if (SuperVipOfferable(*this)) ShowVipTrialDialog(true, "");
  if (Listed(list, "league")) ShowDialogWhenPossible<LeaguePromoDialog>();
  if (Listed(list, "clan_league")) ShowDialogWhenPossible<UI::ClanLeaguePromoDialogKey>();
  if (FacadeConfig::SuperVipConfigured() && Listed(list, "vip") && !IsSuperVip() && SuperVipOfferable(*this))
    ShowDialogWhenPossible<VipPromoDialog>(std::string("fromOldPromoDialogs"));
  // An active sale is not enough: the dialog's own delay must have passed too, so frequent
  // restarts do not repeat it each time.
  if (FacadeConfig::CoinsSaleActive() && SaleDialog::canShowByDelay()) ShowDialogWhenPossible<SaleDialog>();
  if (Listed(list, "message_stickers_promo")) ShowDialogWhenPossible<UI::MessageStickersPromoDialogKey>();
  if (Listed(list, "album_may2") && _game && _game->albumsController && _game->albumsController->isEnabled())
    ShowDialogWhenPossible<UI::AlbumsPromoDialogKey>();
  // False when the game or the routes controller is missing, and in that case the season-end
  // dialog below is not held back.
  const bool passOutsideDatingRoutes = _game && _game->datingRoutesController &&
                                       !_game->datingRoutesController->CheckVorlPassInDatingRoutesActive();
  if (Listed(list, "vorl_pass_season_finished") && !(DatingRoutesConfigured() && passOutsideDatingRoutes))
    ShowDialogImmediately<UI::VorlPassEndDialogKey>();
  // The stored sense is inverted: 0 when the name is listed, 1 when it is not. Both keys are
  // written on each run, so a prompt taken off the list is switched off again, and they are
  // written before VipVorlDialog::CheckDlg is called.
  engine::Preferences::SetInt("rateUsDontShow", Listed(list, "rate_us") ? 0 : 1);
  engine::Preferences::SetInt("vipVorlDontShow", Listed(list, "vorles") ? 0 : 1);
  VipVorlDialog::CheckDlg();
}

void VorlUI::SubscribeAndCheckChestDialog(bool fromTutorial) {
  MagicBoxesController* boxes = _game ? _game->magicBoxesController : nullptr;
  if (!boxes) return;
  // One handler only, however often start-up runs: the earlier one goes first.
  boxes->initialized.RemoveRegistration(_magicBoxesInitializedId);
  // The handler holds a weak reference, because the controller's event may fire after this facade
  // has been destroyed. The returned id is stored so that the next run can remove this
  // registration.
  _magicBoxesInitializedId = boxes->initialized.Add([weak = weak<VorlUI>()] {
    if (auto* self = weak.get()) self->MagicBoxesInitialized();
  });
  // Outside the tutorial the boxes are tried at once, in case the event has already fired. After
  // the tutorial only the event can bring the dialog up.
  if (!fromTutorial) MagicBoxesInitialized();
}

void VorlUI::MagicBoxesInitialized() {
  MagicBoxesController* boxes = _game ? _game->magicBoxesController : nullptr;
  // Start-up and the event can both lead here, so a dialog already present stops the second
  // request.
  if (IsDialogPresent(&UiTypes::Of<MagicBoxesDialog>()) || !boxes) return;
  boxes->ShowMagicBoxesDialog("fromInitialize", true, false);
}

void VorlUI::CheckMagicalVorlDialog(const std::string& from) {
  // Three conditions in turn: the controllers exist, the sale is running, and the dialog's own
  // delay allows another showing.
  if (_game && _game->salesController && _game->salesController->magicVorl.isActive && MagicalVorlDialog::canShowByDelay())
    ShowDialogImmediately<MagicalVorlDialog>(from);
}

void VorlUI::SubscribeOnMagicVorlSale() {
  SalesController* sales = _game ? _game->salesController.get() : nullptr;
  if (!sales) return;
  // One handler only, however often start-up runs.
  sales->magicVorl.onCompleted.RemoveRegistration(_magicVorlCompletedId);
  // The sale can end after the facade is gone, hence the weak reference.
  _magicVorlCompletedId = sales->magicVorl.onCompleted.Add([weak = weak<VorlUI>()] {
    if (auto* self = weak.get()) self->OnMagicVorlCompleted();
  });
}

void VorlUI::OnMagicVorlCompleted() {
  // Takes the offer away when its sale ends, so the player is not left with a dialog for a sale
  // that is over.
  if (IsDialogPresent(&UiTypes::Of<MagicalVorlDialog>())) HideDialog<MagicalVorlDialog>();
}

void VorlUI::CheckAdsReward() {
  if (_game && _game->advertising) _game->advertising->CheckAdsReward();
}

// Returns true when the combined sale applies, and the dialog has then already been requested.
// Callers must not show the separate league sale on top of it. fastShow chooses between showing at
// once and waiting for a suitable moment.
bool VorlUI::CheckCombinedSalesXNDialog(bool fastShow, const std::string& from) {
  if (!PetsCombinedSaleEnabled() || !IsActivePetStorageSaleNx()) return false;
  if (fastShow) ShowDialogImmediately<CombinedSalesX2Dialog>(from);
  else ShowDialogWhenPossible<CombinedSalesX2Dialog>(from);
  return true;
}

void VorlUI::CheckSalesX2Dialogs(const std::string& from) {
  SalesController* sales = _game ? _game->salesController.get() : nullptr;
  // The combined check stands first on purpose, since it also requests the dialog. With the
  // combined sale enabled and the storage sale active, the player gets the combined dialog and the
  // league one is skipped. The clan and contest sales below are tested independently.
  if (!CheckCombinedSalesXNDialog(false, from) && sales && sales->x2League.isActive) ShowDialogWhenPossible<SalesX2Dialog>(from);
  if (sales && sales->x2ClanLeague.isActive) ShowDialogWhenPossible<X2ClanDialog>(from);
  if (sales && sales->x2Contest.isActive) ShowDialogWhenPossible<X2ContestDialog>(from);
}

void VorlUI::TryCheckSalesX2Dialogs() {
  // Tests the same two conditions as CheckCombinedSalesXNDialog but requests nothing, so this path
  // stays silent when the combined sale applies.
  const bool combined = PetsCombinedSaleEnabled() && IsActivePetStorageSaleNx();
  if (!combined && _game && _game->salesController && _game->salesController->x2League.isActive)
    ShowDialogImmediately<SalesX2Dialog>(std::string("startup"));
}

bool VorlUI::IsActivePetStorageSaleNx() const {
  return _game && _game->petsController && _game->petsController->petsSaleNxService().isSalesNxActive;
}

void VorlUI::CheckSalesNxPetsStorageDialog(bool fastShow) {
  // The complement of the combined sale: with combining enabled, the storage sale is announced
  // there and not here, so the player does not see it twice.
  if (PetsCombinedSaleEnabled() || !IsActivePetStorageSaleNx()) return;
  if (fastShow) ShowDialogImmediately<UI::PetsStorageWelcomeDialogKey>();
  else ShowDialogWhenPossible<UI::PetsStorageWelcomeDialogKey>();
}

void VorlUI::CheckSalePercentDialog(bool fastShow) {
  if (_game && _game->salesController) _game->salesController->CheckSalePercentDialog(fastShow);
}

void VorlUI::CheckSaleX2StrickersDialog(const std::string& from) {
  if (FacadeConfig::StickersSaleActive()) ShowDialogWhenPossible<X2StickersDialog>(from);
}

void VorlUI::CheckLeaguePass(const std::string& from) {
  const auto league = League();
  if (!league) return;
  const int64_t now = VorlUIStartupLocalNow();
  // A lastPlace below 6 gives a span of one day, 6 and above three days.
  const int64_t span = league->lastPlace < 6 ? 24 * 3600 : 3 * 24 * 3600;
  const int64_t reference = FacadeConfig::ReferenceTime();
  // Whole seconds in 64 bits leave no room for the date-time faults of a calendar type.
  const int64_t deadline = reference + league->expireSeconds - span + 24 * 3600;
  if (now > deadline) return;
  if (engine::Preferences::HasKey("leaguePassShownDate")) {
    try {
      const int64_t shown = std::stoll(engine::Preferences::GetString("leaguePassShownDate"));
      // In a release build a pass shown 86399 seconds ago is still held back, and at 86400 it may
      // appear again.
      if (now - shown < kLeaguePassRepeatSeconds) return;
    } catch (const std::exception& e) {
      // std::stoll throws when the stored text is no number or is out of range. Catching it here
      // keeps a damaged preference from breaking off the rest of start-up.
      Logg::LogWarning(std::string("Exception in DataTime class: ") + e.what());
      return;
    }
  }
  MagicBoxesController* boxes = _game ? _game->magicBoxesController : nullptr;
  // The time is stored only if the controller reports that the dialog was shown, so a failed
  // attempt does not start the pause. It is the same shifted clock that is read back above.
  if (boxes && boxes->ShowLeaguePassDialog(from)) engine::Preferences::SetString("leaguePassShownDate", std::to_string(now));
}

void VorlUI::CheckSuperVipRewardDialog() {
  if (FacadeConfig::SuperVipConfigured() && FacadeConfig::SuperVipHasReward()) ShowDialogImmediately<VipDailyRewardDialog>();
}

void VorlUI::CheckTasksDialog() {
  // The controller's own check runs regardless of whether a task is finished; only the part below
  // depends on that.
  if (_game && _game->dailyTaskController) _game->dailyTaskController->CheckTasksDialog();
  if (!HasFinishedTask()) return;
  if (FacadeConfig::DailyTasksEnabled())
    ShowNoviceTaskFinishedState();
  else
    ShowDialogImmediately<UI::TasksListDialogKey>();
}

void VorlUI::SubscribeOnTaskUpdates() {
  // Start-up may run twice (after the tutorial): one subscription is enough.
  if (_taskUpdatesSubscribed || !player()) return;
  // The task is copied into a std::any, so it can wait in the list after the event's reference has
  // ended. The weak reference covers a facade destroyed before the player's tasks.
  player()->tasks().onTaskFinished.Add([weak = weak<VorlUI>()](const Vorl::Task& task) {
    if (auto* self = weak.get()) self->OnTaskFinished(std::any(task));
  });
  // Set only after a real subscription. A call made before the player exists leaves it false, and
  // a later run can still subscribe.
  _taskUpdatesSubscribed = true;
}

void VorlUI::OnTaskFinished(const std::any& task) {
  if (FacadeConfig::DailyTasksEnabled()) ShowNoviceTaskFinishedState();
  else ShowTaskFinishedPopup(task);
}

void VorlUI::ShowNoviceTaskFinishedState() {
  // A flag, not a counter: three tasks finished while the news has to wait still open one task
  // list.
  _taskListWaiting = true;
  ReleaseTaskNews();
}

void VorlUI::ShowTaskFinishedPopup(const std::any& task) {
  // An empty value would later open a popup with no task in it, so it never enters the list.
  if (!task.has_value()) return;
  _finishedTasksWaiting.push_back(task);
  ReleaseTaskNews();
}

// Shared outlet for both kinds of task news. It does nothing when no news waits or when the
// current place does not take any; the flag and the list then keep their contents for a later
// call. The task list comes first, then one popup for each finished task in order of arrival.
void VorlUI::ReleaseTaskNews() {
  if ((!_taskListWaiting && _finishedTasksWaiting.empty()) || !PlaceTakesTaskNews()) return;
  if (_taskListWaiting) {
    // Lowered before the dialog is requested, so a call that comes back here during the request
    // does not open the list again.
    _taskListWaiting = false;
    ShowTaskListDialog({}, "auto_complete_novice_task", static_cast<int32_t>(DailyTaskTabPanel::NoviceTasks), 1);
  }
  // The waiting tasks are moved out and the member is cleared before the loop. A task added while
  // the popups are being requested goes into the fresh list and cannot disturb the iteration.
  auto finished = std::move(_finishedTasksWaiting);
  _finishedTasksWaiting.clear();
  for (const std::any& task : finished) ShowDialogImmediately<TaskFinishedDialog>(task);
}

void VorlUI::CheckAchievementMedalsPromoDialog() {
  if (_game && _game->achievementMedalsController) _game->achievementMedalsController->CheckPromoDialog();
}

engine::Routine VorlUI::CheckStoreDialogs() {
  MobilePayments* payments = _game ? _game->mobilePayments.get() : nullptr;
  if (!payments) co_return;
  // A store that is already initialised goes straight to the sale test. Otherwise the routine
  // waits first, since start-up may get here before the store has finished.
  if (!payments->isInitialized()) {
    // Held, so a reset of the payments while waiting leaves this wait object alive.
    if (const Merovint::Utils::WaitCallbackPtr wait = payments->storeInitialized()) co_await engine::WaitFor(*wait);
  }
  if (payments->isSaleActive() && CoinsBonusSaleEnabled() && CoinsBonusSalePromoDialog::canShowByDelay())
    ShowDialogWhenPossible<CoinsBonusSalePromoDialog>();
}

}  // namespace Vorl::UI
