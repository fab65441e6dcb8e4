/*
 * Decides when a requested dialog reaches the UIManager. A request that is not forced is checked
 * against the current screen, then either shown at once or filed in one of three lists. Update
 * drains the next-frame list whenever no loading screen is visible and, after a new lobby or room
 * visit, takes up to maxPopupCounter entries from the visit queue; OnScreenChanged empties the
 * after-exit list. These paths meet in ShowDirect, which makes the final check for duplicates.
 * SetupDependencies has to run first, because it subscribes the facade to screen changes and
 * backend pushes, and Reset drops what still waits when the account changes.
 */
#include "ui/facade/VorlUI.h"

#include "app/Game.h"
#include "data/player/PlayerStats.h"
#include "data/player/SocialStores.h"
#include "games/dating/DatingRoutesController.h"
#include "progress/inventory/MagicBoxesController.h"
#include "shop/payments/MobilePayments.h"
#include "notifications/InGameNotificationController.h"

#include "room/extras/GiftsAndCollectionsShop.h"

#include <algorithm>

#include "core/utils/log/Logg.h"
#include "core/utils/images/PhotoUtils.h"
#include "dialogs/progress/ProgressionDialogs.h"
#include "net/records/SalesConfigRecords.h"
#include "dialogs/shop/MonetisationDialogs.h"
#include "engine/loop/ApplicationState.h"
#include "engine/loop/Time.h"
#include "net/backend/BackendEventDispatch.h"
#include "net/records/AlbumsOffersEventsRecords.h"
#include "net/records/ModulesInventoryEventsRecords.h"
#include "net/records/PopupsProfileEventsRecords.h"
#include "net/records/RelationsEventsRecords.h"
#include "platform/BackKey.h"
#include "ui/framework/GameScenes.h"
#include "ui/framework/LoadingScreen.h"
#include "data/config/PopupsConfigRecords.h"
#include "ui/facade/FacadeConfig.h"
#include "ui/facade/NotificationManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/WebPage.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"
#include "dialogs/shop/ValueOffersDialog.h"
#include "dialogs/shop/NiceOffersDialog.h"

namespace Vorl::UI {

using namespace Vorl::FeatureDialogs;

namespace {
// Falls back to a scene search while no instance is registered. The result can still be null, so
// callers test it.
UIManager* VorlUIManager() {
  return UIManager::hasInstance() ? UIManager::instance() : engine::Scene::FindFirstOfType<UIManager>(true);
}
bool VorlUIContains(const std::vector<UiTypePtr>& list, UiTypePtr type) {
  return std::find(list.begin(), list.end(), type) != list.end();
}
// The current screen's declared type; null without a screen.
UiTypePtr CurrentScreenType() {
  auto* manager = UIManager::hasInstance() ? UIManager::instance() : nullptr;
  const IScreenViewModel* screen = manager ? manager->currentScreen() : nullptr;
  return screen ? UiTypes::Find(typeid(*screen)) : nullptr;
}
// Compares names rather than types, so the screens' own headers are not needed here. A null type,
// meaning no current screen, matches nothing.
bool IsScreenNamed(UiTypePtr type, std::initializer_list<const char*> names) {
  if (!type) return false;
  for (const char* n : names)
    if (type->name() == n) return true;
  return false;
}
}  // namespace

VorlUILinks& VorlUILinks::Get() {
  static VorlUILinks links;
  return links;
}

// Both lists are read by IsAllowedDialog alone: this one applies on DatingRoutesScreen, the next
// one on the carrom screens of the web game. A dialog may stand in both, as VipTrialDialog does.
VorlUI::VorlUI() {
  _vorlTrashDialogs = {&UiTypes::Of<FreeNoviceCoinsDialog>(),
                       &UiTypes::Of<VipTrialDialog>(),
                       &UiTypes::Of<VipPromoDialog>(),
                       &UiTypes::Of<MagicBoxesDialog>(),
                       &UiTypes::Of<UI::VorlPassEndIsNearLevelsDialogKey>(),
                       &UiTypes::Of<UI::VorlPassEndIsNearNeverBuyDialogKey>(),
                       &UiTypes::Of<UI::VorlPassEndIsNearBuyInPastDialogKey>(),
                       &UiTypes::Of<UI::VorlPassPromoMultipageDialogKey>(),
                       &UiTypes::Of<UI::VorlPassEndDialogKey>(),
                       &UiTypes::Of<NiceOffersDialog>()};
  _carromScreenTrashDialogs = {&UiTypes::Of<X2ClanDialog>(),
                               &UiTypes::Of<X2ContestDialog>(),
                               &UiTypes::Of<X2StickersDialog>(),
                               &UiTypes::Of<SalesX2Dialog>(),
                               &UiTypes::Of<CombinedSalesX2Dialog>(),
                               &UiTypes::Of<UI::RatingRewardsDialogKey>(),
                               &UiTypes::Of<NewLeagueLevelsUnlockedDialog>(),
                               &UiTypes::Of<VipTrialDialog>(),
                               &UiTypes::Of<VipPromoDialog>(),
                               &UiTypes::Of<NiceOffersDialog>(),
                               &UiTypes::Of<ValueOffersDialog>()};
}

VorlUI::~VorlUI() = default;

void VorlUI::OnCreated() {
  SingletonComponent<VorlUI>::OnCreated();
  platform::BackKey::Install();
  // The listener holds a weak reference, so a pause reported after the component is gone does
  // nothing. The token is kept because OnDestroying needs it to remove the listener.
  _pauseToken = engine::ApplicationState::AddPauseListener([weak = weak<VorlUI>()](bool paused) {
    if (auto* self = weak.get()) self->OnApplicationPause(paused);
  });
  // A pick from the gallery without its permission explains first why the app asks.
  Vorl::Utils::PhotoUtils::SetGalleryPetitionDialog([weak = weak<VorlUI>()] {
    if (auto* self = weak.get()) self->ShowGalleryPetitionDialog();
  });
}

void VorlUI::OnDestroying() {
  engine::ApplicationState::RemovePauseListener(_pauseToken);
  Vorl::Utils::PhotoUtils::SetGalleryPetitionDialog(nullptr);
}

WebPage* VorlUI::webPage() const { return _webPage.get(); }
// The page is held weakly: the facade does not keep it alive, and webPage() gives null once it is
// gone. Passing null clears the link.
void VorlUI::SetWebPage(WebPage* page) { _webPage = page ? page->weak<WebPage>() : engine::Weak<WebPage>(); }

void VorlUI::SetupDependencies(Vorl::Game* game) {
  _game = game;
  // The same object seen through its AppLinks base, so both pointers are null together when no
  // game is given.
  _links = game;
  // The app's one shop panel, made once on the top layer unless the scene brought one.
  if (!_giftsAndCollectionsShopView && game) _giftsAndCollectionsShopView = Vorl::GiftsAndCollectionsShopView::CreateLayer();
  // Built after the view above, since the shop takes the view in its constructor.
  giftsAndCollectionsShop = std::make_shared<Vorl::GiftsAndCollectionsShop>(game, _giftsAndCollectionsShopView);
  _notificationManager = std::make_unique<NotificationManager>(game ? game->inGameNotificationController.get() : nullptr, &_footer);
  using Network::BackendEventDispatch;
  // In this order; the listeners stay for the whole run. They are bound to this component, so a
  // push after it is gone reaches nothing.
  BackendEventDispatch::AddEventsListener<Network::Events::PackBonusRewards>({this, &VorlUI::OnBonusPopupReceived});
  BackendEventDispatch::AddEventsListener<Network::Events::PopupSimpleShow>({this, &VorlUI::OnUniversalPopupReceived});
  BackendEventDispatch::AddEventsListener<Network::Events::VorlPointsLimit>({this, &VorlUI::OnVorlPointsLimitReceived});
  BackendEventDispatch::AddEventsListener<Network::Events::SpecialOfferShow>({this, &VorlUI::OnSpecialOfferShowed});
  BackendEventDispatch::AddEventsListener<Network::Events::TroubleShow>({this, &VorlUI::OnTroubleShow});
  BackendEventDispatch::AddEventsListener<Network::Events::RateUsShow>({this, &VorlUI::OnRateUsShow});
  BackendEventDispatch::AddEventsListener<Network::Events::InterviewShow>({this, &VorlUI::OnInterviewShow});
  if (auto* manager = VorlUIManager()) {
    manager->onScreenChanged.Add({this, &VorlUI::OnScreenChanged});
  } else {
    Logg::LogError("[VorlUI] No UIManager in the scene: dialogs queued for screen visits will wait");
  }
}

void VorlUI::Reset() {
  if (giftsAndCollectionsShop) giftsAndCollectionsShop->Reset();
  // The last account's dialogs, shown or waiting for their moment, never reach the next one.
  _requiredToShowDialogs.clear();
  _requiredToShowDialogsImmediately.clear();
  _requiredToShowDialogsAfterExitScreen.clear();
  _isShowPopup = false;
  // News of finished tasks belongs to the old account too, so both forms in which it waits are
  // dropped.
  _taskListWaiting = false;
  _finishedTasksWaiting.clear();
  if (auto* manager = VorlUIManager()) manager->HideAllDialogs();
  // A game played over the app ends with the account: its scene goes, the app's camera and
  // touches come back.
  GameScenes::EndAccountSession();
}

bool VorlUI::PaymentsInitialized() const { return _game && _game->mobilePayments && _game->mobilePayments->isInitialized(); }

// ---- Requests

bool VorlUI::IsDialogPresent(UiTypePtr dialogType) {
  // Asks the registered instance only, without the scene search; with no instance the answer is
  // that nothing is present.
  auto* manager = UIManager::hasInstance() ? UIManager::instance() : nullptr;
  return manager && manager->IsDialogPresent(dialogType);
}

void VorlUI::ShowDirect(UiTypePtr dialogType, std::any parameter, bool allowDuplicate) {
  if (!dialogType) return;
  auto* manager = VorlUIManager();
  if (!manager) {
    Logg::LogError("[VorlUI] No UIManager to show " + dialogType->name());
    return;
  }
  // The duplicate rule is applied here, at the moment of showing, so it also covers a dialog that
  // became present after its request was filed.
  if (allowDuplicate) manager->ShowDialog(dialogType, std::move(parameter));
  else manager->ShowDialogOnce(dialogType, std::move(parameter));
}

// A name that belongs to a screen is refused like an unknown one, so a caller gets either a dialog
// type or null. The show methods ignore a null type, so the result can be passed straight on.
UiTypePtr VorlUI::DialogTypeNamed(const std::string& name) {
  UiTypePtr type = UiTypes::FindByName(name);
  if (!type || type->kind() != UiKind::Dialog) {
    Logg::LogWarning("[VorlUI] The dialog " + name + " is not available in this build");
    return nullptr;
  }
  return type;
}

// The screen is checked now and not again at release, so an accepted request may come up on a
// screen that would have refused it. Repeated requests of one type are all queued; each uses up a
// place in the visit queue even if ShowDialogOnce then finds the dialog present.
void VorlUI::ShowDialogWhenPossible(UiTypePtr dialogType, std::any parameter, bool forceShow) {
  if (!dialogType || (!forceShow && !IsAllowedDialog(dialogType))) return;
  _requiredToShowDialogs.push_back({dialogType, std::move(parameter)});
}

void VorlUI::ShowDialogImmediately(UiTypePtr dialogType, std::any parameter, bool forceShow, bool isAllowDuplicate) {
  if (!dialogType) return;
  if (!isAllowDuplicate && IsDialogPresent(dialogType)) return;
  if (!forceShow && !IsAllowedDialog(dialogType)) return;
  // Presence in the manager does not cover requests still waiting here. Two calls in one frame for
  // the same type would both pass the test above; this one drops the second and keeps the first
  // call's parameter.
  if (!isAllowDuplicate &&
      std::any_of(_requiredToShowDialogsImmediately.begin(), _requiredToShowDialogsImmediately.end(),
                  [&](const DialogShowInfo& i) { return i.dialogType == dialogType; }))
    return;
  _requiredToShowDialogsImmediately.push_back({dialogType, std::move(parameter), isAllowDuplicate});
}

// Skips both duplicate tests and marks the entry, so two calls in one frame give two dialogs of
// the type.
void VorlUI::ShowDialogRepeatImmediately(UiTypePtr dialogType, std::any parameter, bool forceShow) {
  if (!dialogType || (!forceShow && !IsAllowedDialog(dialogType))) return;
  _requiredToShowDialogsImmediately.push_back({dialogType, std::move(parameter), true});
}

void VorlUI::ShowDialogAfterExitScreen(UiTypePtr dialogType, std::any parameter, bool forceShow) {
  if (!dialogType || IsDialogPresent(dialogType)) return;
  if (!forceShow && !IsAllowedDialog(dialogType)) return;
  // The first request of a type wins; a later one is dropped together with its parameter.
  if (std::any_of(_requiredToShowDialogsAfterExitScreen.begin(), _requiredToShowDialogsAfterExitScreen.end(),
                  [&](const DialogShowInfo& i) { return i.dialogType == dialogType; }))
    return;
  _requiredToShowDialogsAfterExitScreen.push_back({dialogType, std::move(parameter)});
}

void VorlUI::ShowDialogOverOthers(UiTypePtr dialogType, std::any parameter, bool forceShow) {
  if (!dialogType || IsDialogPresent(dialogType)) return;
  if (!forceShow && !IsAllowedDialog(dialogType)) return;
  // Goes out within this call, past all three lists, so it does not wait for the loading screen as
  // the queued forms do.
  Release({dialogType, std::move(parameter)});
}

void VorlUI::HideDialog(UiTypePtr dialogType) {
  if (!dialogType || !IsDialogPresent(dialogType)) return;
  // A dialog found present implies a registered instance, so the pointer needs no test of its own.
  UIManager::instance()->HideDialog(dialogType);
}

// Affects the visit queue only; requests in the next-frame and after-exit lists stay. The
// remaining entries keep their order.
void VorlUI::RemoveDialogFromQueue(UiTypePtr dialogType) {
  std::deque<DialogShowInfo> kept;
  for (auto& info : _requiredToShowDialogs)
    if (info.dialogType != dialogType) kept.push_back(std::move(info));
  _requiredToShowDialogs = std::move(kept);
}

bool VorlUI::IsAllowedDialog(UiTypePtr dialogType) const {
  const UiTypePtr screen = CurrentScreenType();
  // Before the first screen nothing can be judged unsuitable, so every dialog is allowed.
  if (!screen) return true;
  // A null configuration means the dating-sim lock is off, and the first list is then not applied.
  if (FacadeConfig::LockingDatingSimPopups() && screen->name() == "DatingRoutesScreen" &&
      VorlUIContains(_vorlTrashDialogs, dialogType))
    return false;
  if (FacadeConfig::IsWebGame() &&
      IsScreenNamed(screen, {"CarromScreen", "CarromMatchmakingScreen", "CarromGameResultsScreen"}) &&
      VorlUIContains(_carromScreenTrashDialogs, dialogType))
    return false;
  return true;
}

void VorlUI::Release(const DialogShowInfo& info) { ShowDirect(info.dialogType, info.parameter, info.allowDuplicate); }

// ---- The frame and the screen changes

void VorlUI::Update() {
  // Runs before the loading test so that the back key is still handled under a visible loading
  // screen. Everything below waits until that screen is gone.
  CheckBackButtonPressed();
  auto* loading = LoadingScreen::hasInstance() ? LoadingScreen::instance() : nullptr;
  if (loading && loading->visible()) return;
  ReleaseTaskNews();
  if (_isShowPopup) {
    int shown = 0;
    // With the default limit of 1, three queued dialogs need three visits. An entry without a type
    // is discarded without counting towards the limit.
    while (shown < maxPopupCounter && !_requiredToShowDialogs.empty()) {
      // Taken out of the queue before it is shown, so a release that queues another dialog cannot
      // disturb the entry in hand.
      DialogShowInfo info = std::move(_requiredToShowDialogs.front());
      _requiredToShowDialogs.pop_front();
      if (!info.dialogType) continue;
      Release(info);
      ++shown;
    }
    // Cleared even when the queue was empty: a dialog queued later in the same visit waits for the
    // next one.
    _isShowPopup = false;
  }
  // A release may file new next-frame requests; they wait for the next frame.
  auto immediate = std::move(_requiredToShowDialogsImmediately);
  _requiredToShowDialogsImmediately.clear();
  for (const auto& info : immediate) Release(info);
}

void VorlUI::OnScreenChanged(UiTypePtr screenType) {
  if (IsScreenNamed(screenType, {"LobbyScreen", "MiniGamesLobbyScreen", "VoiceGameLobbyScreen", "RoomScreen"})) {
    // A second report of one visit (the same change reported twice, a show of the screen that is
    // already current) must not release a second queued dialog.
    auto* manager = VorlUIManager();
    const uint64_t visit = manager ? manager->screenVisit() : 0;
    // If visit 7 is reported twice, the second report finds _lastVisit at 7 and is skipped. The
    // _visited flag lets the very first report through even if its number equals the initial 0.
    // Without a manager there is no number to compare, so every report counts as new.
    if (!manager || !_visited || visit != _lastVisit) {
      _visited = true;
      _lastVisit = visit;
      // Only a mark: Update does the release, once no loading screen is visible.
      _isShowPopup = true;
      ReleaseDatingSimPopups();
    }
  }
  // Done on every reported change, not just for the screens named above. The list is moved aside
  // first, so a request filed during these releases waits for the next change.
  auto afterExit = std::move(_requiredToShowDialogsAfterExitScreen);
  _requiredToShowDialogsAfterExitScreen.clear();
  for (const auto& info : afterExit) Release(info);
}

bool VorlUI::PlaceTakesTaskNews() const {
  if (giftsAndCollectionsShop && giftsAndCollectionsShop->IsVisible()) return false;
  auto* manager = VorlUIManager();
  const IScreenViewModel* screen = manager ? manager->currentScreen() : nullptr;
  // No screen at all also counts as a place that does not take the news.
  if (!screen || screen->inPlay() || screen->holdsQueuedDialogs()) return false;
  return !IsScreenNamed(CurrentScreenType(), {"RoomScreen", "SpyRoomScreen"});
}

void VorlUI::ReleaseDatingSimPopups() {
  // The shared pointer keeps the configuration alive through the loop, whatever the opened popups
  // do.
  const std::shared_ptr<Config::DatingSimPopupsConfig> datingSim = FacadeConfig::LockingDatingSimPopups();
  if (!datingSim) return;
  // Walked on a copy: what a released popup opens may change the live list.
  const std::vector<Config::DatingSimPopupsInfo> list = datingSim->popupList;
  DatingRoutesController* routes = _game ? _game->datingRoutesController.get() : nullptr;
  // Leaving here erases nothing, so the entries stay for a later visit.
  if (list.empty() || !routes || !routes->IsMainScene()) return;
  const int completed = routes->GetCompletedQuestCount();
  // Walked from the end so that erasing an entry does not shift those still to come. With
  // thresholds 1, 3 and 5 and 3 quests completed, the entry for 5 is skipped and stays, then those
  // for 3 and 1 are handled and erased.
  for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
    const Config::DatingSimPopupsInfo& entry = list[i];
    if (entry.questCompletedCount > completed) continue;
    if (entry.popupName == "MagicBoxesDialog") {
      if (_game && _game->magicBoxesController) _game->magicBoxesController->ShowMagicBoxesDialog("", false, true);
    } else if (entry.popupName == "FreeNoviceCoinsDialog") {
      CheckFreeNoviceCoinsDialog(true);
    } else if (entry.popupName == "VipTrialDialog") {
      // An entry marked immediate passes false for showWhenPossible. If a condition fails nothing
      // opens, yet the entry is still used up below.
      if (FacadeConfig::SuperVipOfferable() && FacadeConfig::SuperVipShowsTrial() && !IsSuperVip())
        ShowVipTrialDialog(!entry.isImmediatelyShow, "");
    } else if (entry.popupName == "VipPromoDialog") {
      CheckVipPromoDialog("DatingSimPopupsInfoType");
    }
    // Erased from the shared configuration itself, so a later visit does not open the same entry
    // again. The bounds test covers a live list that became shorter than the copy.
    auto& live = datingSim->popupList;
    if (static_cast<size_t>(i) < live.size()) live.erase(live.begin() + i);
  }
}

void VorlUI::OnApplicationPause(bool paused) {
  if (paused) return;
  // Without a connection the resume is ignored altogether, and the dialogs' content is not reset
  // either.
  if (!IsConnected()) return;
  // False tells the check that this is a resume and not the start-up.
  CheckLandingPageItemsDialog(false);
  if (player()) player()->dialogsContent().Reset();
}

}  // namespace Vorl::UI
