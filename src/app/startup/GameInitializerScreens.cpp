// The composition root's screens and dialogs, the first-run flow and the questions the start-up
// chain asks of features that are not built in full yet.
#include "app/startup/PurchasingSkus.h"
#include "shop/payments/MobilePayments.h"
#include <cstdlib>

#include "auth/accounts/AccountDialogs.h"
#include "ui/dialogs/common/SupportDialogs.h"
#include "analytics/ChannelUtils.h"
#include "analytics/FBStatisticService.h"
#include "analytics/HangStatistics.h"
#include "core/utils/log/Logg.h"
#include "analytics/SessionStatsHandler.h"
#include "analytics/Statistic.h"
#include "analytics/StatisticEventObserver.h"
#include "app/Game.h"
#include "app/LobbyWiring.h"
#include "app/OstrelDeeplinks.h"
#include "app/first_run/DatingAppModel.h"
#include "app/first_run/DatingAppScreen.h"
#include "app/first_run/DatingAppService.h"
#include "app/shell/AddressableCommonLoader.h"
#include "app/shell/GameAudio.h"
#include "app/shell/LocalizationData.h"
#include "app/shell/NativeSharing.h"
#include "app/shell/PushNotifications.h"
#include "app/shell/Version.h"
#include "app/shell/VorlNotifications.h"
#include "app/startup/GameInitializer.h"
#include "app/startup/GameInitializerHooks.h"
#include "app/startup/GameInitializerParts.h"
#include "auth/accounts/AuthUserController.h"
#include "auth/accounts/AuthorizationScreen.h"
#include "auth/providers/SocialNetwork.h"
#include "data/config/BuildConfig.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "data/config/RemoteSettings.h"
#include "net/records/GoodsRecords.h"
#include "data/player/PlayerConfigSource.h"
#include "data/player/PlayerStats.h"
#include "engine/device/Culture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/BackendProxyController.h"
#include "net/backend/ChannelFactory.h"
#include "net/backend/InternetChecker.h"
#include "net/backend/ServerTime.h"
#include "platform/NativeProxy.h"
#include "progress/inventory/MagicBoxesController.h"
#include "room/extras/GiftsNewbieToPlayerController.h"
#include "room/extras/ReportService.h"
#include "room/game/BottleWithFriendController.h"
#include "room/game/RoomState.h"
#include "room/game/tutorial/TutorialRoomController.h"
#include "ui/framework/RoomShowParameter.h"
#include "shop/offers/Advertising.h"
#include "shop/offers/OffersController.h"
#include "ui/dialogs/common/SupportService.h"
#include "social/profile/UserInfoTutorialController.h"
#include "ui/dialogs/account/AccountLinks.h"
#include "ui/dialogs/account/ProfileDialogs.h"
#include "ui/dialogs/account/SignInDialogs.h"
#include "ui/dialogs/common/AppStateDialogs.h"
#include "ui/framework/LoadingScreen.h"
#include "ui/framework/StartupLinks.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UiTypes.h"
#include "ui/facade/VorlUI.h"
#include "ui/framework/WebPage.h"
#include "ui/framework/LobbyControllers.h"
#include "ui/lobby/LobbyScreen.h"
#include "ui/procedural/ProceduralEventRouter.h"

namespace Vorl {

using Merovint::Utils::ProgressStatePtr;
using Composition::Socnet;

namespace {

// Shared way in for the start-up dialogs; without a UI manager it does nothing. `parameter`
// travels as std::any, which gives its value back only for the exact type put in, so each caller
// must pass precisely the type its dialog reads.
void ShowStartupDialog(Game& game, UI::UiTypePtr type, std::any parameter) {
  if (game.uiManager) game.uiManager->ShowDialogOnce(type, std::move(parameter));
}
// Finds the dialog by type alone, so a Hide method has to name the same dialog class as its Show
// counterpart.
void HideStartupDialog(Game& game, UI::UiTypePtr type) {
  if (game.uiManager) game.uiManager->HideDialog(type);
}

}  // namespace

void GameInitializer::ShowNoInternet(const std::string& description, Action onRetry) {
  using UI::Dialogs::NoInternetDialog;
  // The retry action is moved into the parameters, so the dialog owns it and does not depend on
  // the caller's copy.
  ShowStartupDialog(*_game, &UI::UiTypes::Of<NoInternetDialog>(), NoInternetDialog::ShowParameters{description, std::move(onRetry)});
}
void GameInitializer::HideNoInternet() { HideStartupDialog(*_game, &UI::UiTypes::Of<UI::Dialogs::NoInternetDialog>()); }
void GameInitializer::ShowSocnetError(const std::string& description, Action onChooseOtherSocnet) {
  using UI::Dialogs::SocnetConnectionErrorDialog;
  ShowStartupDialog(*_game, &UI::UiTypes::Of<SocnetConnectionErrorDialog>(),
                    SocnetConnectionErrorDialog::ShowParameters{description, std::move(onChooseOtherSocnet)});
}
void GameInitializer::HideSocnetError() {
  HideStartupDialog(*_game, &UI::UiTypes::Of<UI::Dialogs::SocnetConnectionErrorDialog>());
}
void GameInitializer::ShowBackendError(const std::string& description, Action onRetry, bool isAllowReportSending) {
  using UI::Dialogs::BackendConnectionErrorDialog;
  // isAllowReportSending is handed through unchanged; whether a report may be offered is the
  // caller's decision.
  ShowStartupDialog(*_game, &UI::UiTypes::Of<BackendConnectionErrorDialog>(),
                    BackendConnectionErrorDialog::ShowParameters{description, std::move(onRetry), isAllowReportSending});
}
void GameInitializer::HideBackendError() {
  HideStartupDialog(*_game, &UI::UiTypes::Of<UI::Dialogs::BackendConnectionErrorDialog>());
}
// Goes through the UI facade instead of the UI manager, and does nothing while the facade does not
// exist.
void GameInitializer::ShowBanned() {
  if (UI::VorlUI::hasInstance()) UI::VorlUI::instance()->ShowYouBannedDialog();
}
void GameInitializer::ShowVersionUpdate(const Network::ServerResponseNewVersionPopup& popup) {
  // The popup is copied into the std::any, so the dialog does not rely on the caller's reference.
  // For an update that cannot be closed, OnNewVersionPopup has already disconnected the backend
  // before it comes here.
  ShowStartupDialog(*_game, &UI::UiTypes::Of<UI::Dialogs::VersionUpdateDialog>(), popup);
}
// GetUser keeps its own reference to the same wait and stays suspended until it is continued, so
// the dialog has to call Continue once the player has answered.
void GameInitializer::ShowSexSelect(Merovint::Utils::WaitCallbackPtr wait) {
  ShowStartupDialog(*_game, &UI::UiTypes::Of<UI::Dialogs::SexSelectDialog>(), std::move(wait));
}
void GameInitializer::ShowGameSelect(Merovint::Utils::WaitCallbackPtr wait) {
  // The dialog is looked up by name because it may not be registered. The wait is then continued
  // at once, otherwise SelectGame would stay suspended with nothing on the screen to end it.
  if (UI::UiTypePtr type = UI::UiTypes::FindByName("SelectorGameDialog")) ShowStartupDialog(*_game, type, std::move(wait));
  else wait->Continue();
}


// A plain function that hands back the routine of TryConnect, not a coroutine of its own. Without
// the login facade there is no last network to ask for, so it completes `state`, if one was given,
// and returns an empty routine.
engine::Routine GameInitializer::TryConnectLastProvider(ProgressStatePtr state) {
  if (!Socnet()) {
    if (state) state->Complete();
    return {};
  }
  return TryConnect(std::move(state), Socnet()->GetLastLoggedNetwork());
}

engine::Routine GameInitializer::ShowAuthorizationScreen(ProgressStatePtr state) {
  // Network 0 stands for no network chosen in advance, the same value Logout tests for.
  return ShowAuthorization(std::move(state), static_cast<SocnetType>(0));
}

engine::Routine GameInitializer::LogoutAndSignIn(ProgressStatePtr state, std::optional<SocnetType> relogin) {
  // With no relogin network the value becomes 0, and Logout also signs out of the provider before
  // showing the authorization screen. With one, for example Google, the provider logout is skipped
  // and the network is passed on to that screen.
  return Logout(std::move(state), relogin.value_or(static_cast<SocnetType>(0)));
}

// ---- What the chain asks of features built later (each answers "no" until its feature lands)

bool GameInitializer::IsDatingAppActive() const { return _game->datingAppService && _game->datingAppService->IsActive(); }
// GetUser relies on this to leave out its question about the player's sex.
bool GameInitializer::IsDatingAppEnabled() const { return _game->datingAppService && _game->datingAppService->IsEnabled(); }

engine::Routine GameInitializer::ShowDatingApp(ProgressStatePtr state, std::function<void()> onExit) {
  using UI::DatingAppScreen::DatingAppScreen;
  DatingApp::DatingAppService* service = _game->datingAppService.get();
  // When there is nothing to show, the step completes so the chain can move on, and onExit is not
  // called.
  if (!_game->uiManager || !service || !service->IsActive()) {
    state->Complete();
    co_return;
  }
  // The screen receives the service and this initializer as plain pointers, so both must outlive
  // it. The parameter is a local of the routine and so stays alive through the await below.
  std::any parameter = DatingAppScreen::ShowParameters{service->GetModel(), std::move(onExit), service, this};
  co_await state->SafeContinue(_game->uiManager->ShowScreenAsync<DatingAppScreen>(state, parameter, false));
}

engine::Routine GameInitializer::LogoutAsync(ProgressStatePtr state) {
  // `state` may be null, hence the check in the branch that has no facade to hand it to.
  if (Socnet()) co_await Socnet()->LogoutAsync(std::move(state));
  else if (state) state->Complete();
}

// The sign-in page connects through the chain; only a connection that reached its end lets the
// flow move on, so a failed sign-in leaves the player on the sign-in page.
engine::Routine GameInitializer::SignIn(SocnetType type, ProgressStatePtr state) {
  // Taken before the await, because this object may be destroyed while the login is running.
  std::weak_ptr<char> life = _life;
  if (!_game->authorizationController) {
    state->OnFailed("not connected");
    co_return;
  }
  co_await state->SafeContinue(_game->authorizationController->LoginSocialNetworkAsync(type, false, state));
  // The order of the tests matters: `life` comes first, as _lastConnectSucceeded is a member and
  // may not be read once the object is gone. The isFailed test keeps an error already recorded
  // from being replaced by this general one.
  if (!life.expired() && !_lastConnectSucceeded && !state->isFailed()) state->OnFailed("not connected");
}

SocnetType GameInitializer::LastLoggedNetwork() const {
  // Disconnected stands in for the answer while there is no login facade.
  return Socnet() ? Socnet()->GetLastLoggedNetwork() : SocnetType::Disconnected;
}

std::shared_ptr<Config::UserInfoTutorialData> GameInitializer::TutorialData() const {
  // Null while the controller does not exist, so callers have to check it.
  return _game->userInfoTutorialController ? _game->userInfoTutorialController->tutorialData() : nullptr;
}

void GameInitializer::OpenRoom(const Room::RoomShowParameter& parameter, const std::string& from) {
  // The room parameter is copied into the std::any, so the caller's object need not outlive the
  // call.
  if (_game->vorlUI) _game->vorlUI->OpenRoomScreen(std::any(parameter), from, "");
}

// Push permission as the operating system reports it.
bool GameInitializer::PushNotificationsAllowed() const {
  // A missing push service counts as not allowed.
  return _game->pushNotifications && _game->pushNotifications->IsNotificationsAllowed();
}
void GameInitializer::RegisterPushListeners() {
  if (_game->pushNotifications) _game->pushNotifications->InitEvents();
}
void GameInitializer::StartNotifications() {
  if (_game->pushNotifications) _game->pushNotifications->CheckInitialization();
}
void GameInitializer::InitializeAdvertising() {
  // On the template path this is called from GetRealOptionsAfterInitialization, after the real
  // options have loaded.
  if (_game->advertising) _game->advertising->Initialize();
}
bool GameInitializer::CheckLinkingToScreen() {
  return _game->ostrelDeeplinks && _game->ostrelDeeplinks->CheckLinkingToScreen();
}
void GameInitializer::CheckStartupDialogs() {
  if (_game->vorlUI) _game->vorlUI->CheckStartupDialogs(false);
}
// Logout puts the facade back as it was before the first sign-in.
void GameInitializer::ResetUi() {
  // EndAccountSession calls this after the configuration and the player state are reset, so
  // whatever the facade reads from them at that point is already cleared.
  if (_game->vorlUI) _game->vorlUI->Reset();
}
void GameInitializer::UpdateRoomUserProfile() {
  // GetRealUser calls this right after the profile is loaded; with no room state there is no copy
  // to refresh.
  if (_game->roomState) _game->roomState->UpdateUserProfile();
}
// The product ids of every selling feature go to the store once per sign-in.
engine::Routine GameInitializer::InitializePurchasing() {
  // The ids are read from the configuration, so both it and the payments service must exist.
  // InitializeIap has waited for the options before it gets here; a call made earlier would gather
  // ids from a configuration not yet filled.
  if (!_game->mobilePayments || !GameConfig::hasInstance()) co_return;
  co_await _game->mobilePayments->InitializePurchasing(
      GatherPurchasingSkus(*GameConfig::instance(), _game->paymentOffersController.get()));
}

void GameInitializer::PreloadLobby() {
  if (_game->uiManager) _game->uiManager->PreloadScreen<UI::LobbyScreen>();
}

// `screen` is a reference and is read only before the co_await. Keep it so: once the routine is
// suspended, the caller's string may be gone, and a later use would need a copy.
engine::Routine GameInitializer::OpenScreenByName(ProgressStatePtr state, const std::string& screen, std::any parameter) {
  const UI::UiTypePtr type = UI::UiTypes::FindByName(screen);
  if (!_game->uiManager || !type) {
    Logg::LogWarning("[GameInitializer] The screen " + screen + " is not available in this build");
    // An unknown screen name is logged and completes the step instead of failing it, so the chain
    // goes on.
    state->Complete();
    co_return;
  }
  co_await state->SafeContinue(_game->uiManager->ShowScreenAsync(state, type, parameter, false));
}

engine::Routine GameInitializer::OpenRoomScreen(ProgressStatePtr state) {
  const UI::UiTypePtr type = UI::UiTypes::FindByName("RoomScreen");
  if (!_game->uiManager || !type) {
    Logg::LogWarning("[GameInitializer] The room screen is not available in this build; opening the lobby");
    // The lobby takes over `state` here, so the step still ends on a usable screen when the room
    // type is not registered or there is no UI manager.
    co_await state->SafeContinue(UI::VorlUI::OpenLobbyScreen(state, false));
    co_return;
  }
  // The room is opened without a parameter on this path; OpenRoom is the way in for a caller that
  // has a RoomShowParameter to pass.
  std::any none;
  co_await state->SafeContinue(_game->uiManager->ShowScreenAsync(state, type, none, true));
}

}  // namespace Vorl
