/*
 * Decides what the mini-games lobby offers and where a chosen game leads, and draws it either as a
 * slider with one play button or as a two-button selector. InitializeView picks the form and hands
 * the view a callback; a press runs from the view through that callback into LaunchGame, which
 * opens the next screen. The callbacks hold the screen weakly, so a press or a server answer that
 * comes after it has gone opens nothing. Tutorial progress is read from and written to the mini
 * games controller, while the view only shows or hides the matching overlay and hint.
 */
#include "games/minigames/MiniGamesLobbyScreen.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/utils/log/Logg.h"
#include "core/utils/text/LocalizationData.h"
#include "data/config/GameConfig.h"
#include "data/config/ModuleConfigStandIns.h"
#include "data/config/ModulesConfig.h"
#include "engine/device/Preferences.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/minigames/CarromBetsLobbyScreen.h"
#include "games/minigames/MiniGameModeSlider.h"
#include "games/minigames/MiniGameModels.h"
#include "games/minigames/MiniGamesCollaborators.h"
#include "games/minigames/MiniGamesController.h"
#include "games/minigames/MiniGameScreens.h"
#include "games/minigames/WebGameScreen.h"
#include "dialogs/games/SpyGameDialogs.h"
#include "games/room_games/SpyStatusChecker.h"
#include "net/backend/BackendConnection.h"
#include "net/records/SpyOffersStatsRecords.h"
#include "ui/dialogs/common/MessageDialogs.h"
#include "ui/framework/FrameworkStatistics.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/popups/LobbyTutorialLockPanel.h"

namespace Vorl::MiniGames {

VORL_SCREEN_RESOURCE(MiniGamesLobbyScreen, "MiniGamesLobbyScreen", MiniGamesLobbyScreenView)
VORL_PART_BINDING(UI::LobbyTutorialLockPanel);

namespace {
// CheckCarromTutorial shows the overlay while this step is available, and LaunchGame completes it
// on the way to carrom.
constexpr int32_t kSelectCarromStep = 100;
}  // namespace

// ---- Screen

MiniGamesController* MiniGamesLobbyScreen::Controller() const {
  // The collaborators are raw pointers, so their lifetime token is tested before one is handed
  // out. Callers must accept null: LobbyGames then filters nothing, and the tutorial queries
  // report no step.
  const auto* app = MiniGamesCollaborators::Of(_links);
  return app && !app->lifetime.expired() ? app->miniGames : nullptr;
}

engine::Routine MiniGamesLobbyScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  // The pointer form of any_cast gives null for an empty or differently typed parameter, so the
  // lobby also opens without one. A friend id of 0 means no invitation. The parameter has to be
  // read here, before it is moved into the base call below.
  if (const auto* invite = std::any_cast<ShowParameters>(&parameter); invite && invite->spyFriendId && IsAppWithSpyGame())
    SendJoinSpyFriendRequest(invite->spyFriendId);
  InitializeView();
  co_await AScreenWith::OnShowing(std::move(state), std::move(parameter));
}

// Filters by the controller only when there is one and it is enabled; otherwise the configured
// list passes whole. With games A and B configured and a controller that knows only A, the result
// is A alone; with no controller it is A and B. Without a configuration record it is empty.
std::vector<Config::MiniGameData> MiniGamesLobbyScreen::LobbyGames() const {
  std::vector<Config::MiniGameData> games;
  auto record = Config::ModulesConfig::instance().GetModuleConfig<Config::MiniGamesConfig>();
  if (!record) return games;
  MiniGamesController* controller = Controller();
  for (const auto& game : record->miniGames)
    if (!controller || !controller->enabled() || controller->ContainsGame(game.gameType)) games.push_back(game);
  return games;
}

// The selector form returns early, so the carrom tutorial is checked only with the slider form,
// where the play button it points at is visible.
void MiniGamesLobbyScreen::InitializeView() {
  auto* view = _view();
  if (!view) return;
  // The view stores the callbacks made below. A strong pointer in them would keep this screen
  // alive for as long as the view holds them.
  std::weak_ptr<IScreenViewModel> self = weak_from_this();
  if (IsAppWithSpyGame()) {
    view->InitWithSelector([self](const std::string& gameType) {
      if (auto screen = std::static_pointer_cast<MiniGamesLobbyScreen>(self.lock())) screen->LaunchGame(gameType);
    });
    // Both outcomes act, so a hint left from an earlier showing goes away once the rules have been
    // read.
    if (IsShowHint()) view->ShowSpyFallHint();
    else view->OnHideSpyHint();
    return;
  }
  view->InitWitSlider(LobbyGames(), [self](const Config::MiniGameData* game) {
    if (auto screen = std::static_pointer_cast<MiniGamesLobbyScreen>(self.lock())) screen->OnSliderPlayPressed(game);
  });
  CheckCarromTutorial();
}

// The key's presence alone counts, not the value stored under it.
bool MiniGamesLobbyScreen::IsShowHint() { return !engine::Preferences::HasKey(FeatureDialogs::SpyGameFaqDialog::seenKey); }

// With no controller or no tutorial service the answer is true, as there is nothing left to teach.
// CheckTutorialStepAvailable answers false in the same situation, so neither holds the player
// back.
bool MiniGamesLobbyScreen::IsTutorialCompleted(const std::string& gameType) const {
  MiniGamesController* controller = Controller();
  MiniGameTutorialService* tutorial = controller ? controller->GetTutorialServiceByType(gameType) : nullptr;
  return !tutorial || !tutorial->GetFirstUnfinishedStep().has_value();
}

bool MiniGamesLobbyScreen::CheckTutorialStepAvailable(const std::string& gameType, int32_t step) const {
  MiniGamesController* controller = Controller();
  return controller && controller->CheckTutorialStepAvailable(gameType, step);
}

void MiniGamesLobbyScreen::SetTutorialStepComplete(const std::string& gameType, int32_t step) {
  if (MiniGamesController* controller = Controller()) controller->SetTutorialStepComplete(gameType, step);
}

// Safe to repeat: each call brings the overlay in line with the step's present state, hiding it as
// well as showing it.
void MiniGamesLobbyScreen::CheckCarromTutorial() {
  auto* view = _view();
  if (!view) return;
  if (CheckTutorialStepAvailable(Config::MiniGameTypes::carrom, kSelectCarromStep)) view->TryShowHardLockTutorial();
  else view->TryHideHardLockTutorial();
}

// The game is null when the view has no slider or the slider has no active game. A missing
// controller skips the membership test, matching LobbyGames, which then lists every configured
// game.
void MiniGamesLobbyScreen::OnSliderPlayPressed(const Config::MiniGameData* gameData) {
  MiniGamesController* controller = Controller();
  if (!gameData || (controller && !controller->ContainsGame(gameData->gameType))) {
    Logg::LogError("Current game is null or can't be found!");
    return;
  }
  if (gameData->isComingSoon) {
    OpenComingSoonDialog();
    return;
  }
  // Copied before launching, because the statistics below need the type after another screen may
  // have opened, when the slider's data should no longer be relied on.
  const std::string type = gameData->gameType;
  LaunchGame(type);
  // A slider press sends two events, this one and the one at the start of LaunchGame; a selector
  // press sends only the latter.
  UI::FrameworkStatistics::Send("mini_games_button_click", "playButton", "fromMiniGameModeSlider", type);
}

void MiniGamesLobbyScreen::OpenComingSoonDialog() {
  UI::UIManager* manager = ScreensOf(_links);
  if (!manager) return;
  const auto& texts = LocalizationData::instance();
  manager->ShowDialogOnce<UI::Dialogs::MessageDialog>(UI::Dialogs::MessageDialogData{
      texts.GetString("ostrel_mini_games_coming_soon_dlg_title", "Dear Player!"),
      texts.GetString("ostrel_mini_games_coming_soon_dlg_description", "This game is still in development. Keep for updates."),
      texts.GetString("ok", "ok"), nullptr, true});
}

// Takes presses from both forms of the lobby. The branches are tried in order and each ends the
// launch, so carrom and bottle never reach the web game test. A type that matches no branch opens
// nothing, though its click is still counted.
void MiniGamesLobbyScreen::LaunchGame(const std::string& gameType) {
  UI::FrameworkStatistics::Send("click_button", "playButton", "MiniGamesLobbyScreen", gameType);
  if (gameType == Config::MiniGameTypes::carrom) {
    // The step is completed before GoToCarromScreen, which asks about later steps of the same
    // tutorial and must find this one already done.
    if (CheckTutorialStepAvailable(gameType, kSelectCarromStep)) {
      SetTutorialStepComplete(gameType, kSelectCarromStep);
      if (auto* view = _view()) view->TryHideHardLockTutorial();
    }
    GoToCarromScreen();
    return;
  }
  if (gameType == Config::MiniGameTypes::bottle) {
    // The bottle room is this app's home.
    OpenHomeScreen(_links);
    return;
  }
  // A listed game the device has no rules for is a web game (the list keeps no other).
  MiniGamesController* controller = Controller();
  // An empty version list is what marks a web game. The membership test comes first, so a type the
  // controller doesn't list, such as the spy game, goes on to the branch below.
  if (controller && controller->ContainsGame(gameType) && controller->rulesProvider().GetAvailableVersions(gameType).empty()) {
    GoToWebGameScreen(gameType);
    return;
  }
  if (gameType == "spyfall" && IsAppWithSpyGame()) {
    // A player barred from the game learns until when, and stays in the lobby.
    const auto* app = MiniGamesCollaborators::Of(_links);
    const SpyStatusChecker* ban = app && !app->lifetime.expired() ? app->spyStatusChecker : nullptr;
    // The ban is looked at before the rules, so a barred player isn't led through them first.
    // Without a checker the player counts as not barred.
    if (ban && ban->IsBanned()) {
      if (UI::Openers* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr)
        ui->ShowDialogImmediately<FeatureDialogs::SpyGameLimitDialog>(
            FeatureDialogs::SpyGameLimitDialogParameters{ban->unbanTime, SpyStatusChecker::deviceSeconds});
      return;
    }
    // Before the first game the rules, read through; their end opens the room.
    if (IsShowSpyFaq()) {
      // IsShowSpyFaq has just returned true, which requires this configuration to exist, so it is
      // used without another null test.
      const auto config = GameConfig::ModuleConfig<Config::SpyGameConfig>();
      std::weak_ptr<IScreenViewModel> self = weak_from_this();
      if (UI::Openers* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr)
        ui->ShowDialogImmediately<FeatureDialogs::SpyGameFaqDialog>(
            FeatureDialogs::SpyGameFaqDialogParameters{false, config->GetSpyFaqDataFromConfig(Config::MiniGameTypes::GetGameTypeByBundle()),
                                                       [self] {
                                                         if (auto screen = std::static_pointer_cast<MiniGamesLobbyScreen>(self.lock()))
                                                           screen->OpenSpyRoom();
                                                       }});
      return;
    }
    OpenSpyRoom();
  }
}

// Stricter than IsShowHint, which looks at the key alone. With the key absent and an empty
// category the hint still shows, but the launch skips the dialog and goes straight to the room.
bool MiniGamesLobbyScreen::IsShowSpyFaq() {
  const auto config = GameConfig::ModuleConfig<Config::SpyGameConfig>();
  return !engine::Preferences::HasKey(FeatureDialogs::SpyGameFaqDialog::seenKey) && config && config->faq &&
         !config->faq->category.empty();
}

bool MiniGamesLobbyScreen::IsAppWithSpyGame() {
  // The spy game's module on, and the mini games' list as the server sent it offering it: the
  // controller takes the spy game off the list, since the device has no mini-game rules for it.
  const auto games = Config::ModulesConfig::instance().GetModuleConfig<Config::MiniGamesConfig>();
  return GameConfig::ModuleEnabled<Config::SpyGameConfig>() && GameConfig::ModuleConfig<Config::SpyGameConfig>() != nullptr &&
         games && games->WasOffered(Config::MiniGameTypes::spyfall);
}

// The request is asynchronous and the lobby carries on showing meanwhile. A refusal can come as a
// failed request or as an error inside a delivered answer; both end in the same handler, so a full
// room is recognised either way.
void MiniGamesLobbyScreen::SendJoinSpyFriendRequest(uint64_t friendId) {
  const auto* app = MiniGamesCollaborators::Of(_links);
  if (!app || !app->backendConnection) {
    Logg::LogError("[MiniGamesLobbyScreen] SendJoinSpyFriendRequest failed: no connection");
    return;
  }
  Network::JoinSpyFriendRequest request;
  request.userId = friendId;
  std::weak_ptr<IScreenViewModel> self = weak_from_this();
  // An answer that comes once the lobby has gone opens nothing.
  auto failed = [self](const std::string& error) {
    if (self.expired()) return;
    // A full room is an ordinary outcome, so the player gets a dialog and nothing is logged as an
    // error.
    if (error == FULL_ROOM_ERROR) {
      if (UI::Openers* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr)
        ui->ShowDialogImmediately<FeatureDialogs::SpyGameNotFoundDialog>();
      return;
    }
    Logg::LogError("[MiniGamesLobbyScreen] SendJoinSpyFriendRequest failed: " + error);
  };
  app->backendConnection->SendServerRequestAsync<Network::JoinSpyFriendRequest, Network::JoinSpyFriendResponse>(
      std::move(request),
      [self, failed](const std::shared_ptr<Network::JoinSpyFriendResponse>& answer) {
        if (answer && !answer->error.empty()) return failed(answer->error);
        if (auto screen = std::static_pointer_cast<MiniGamesLobbyScreen>(self.lock())) screen->OpenSpyRoom();
      },
      failed);
}

void MiniGamesLobbyScreen::OpenSpyRoom() {
  if (UI::Openers* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr) ui->OpenSpyRoomScreen({}, fromMeta, "");
}

void MiniGamesLobbyScreen::GoToWebGameScreen(const std::string& gameType) {
  OpenScreenNamed(_links, "WebGameScreen", WebGameParameter{gameType, fromMeta});
}

// Opening the tutorial is part of the condition: it is tried only while step 301 or 303 is
// available, and if the screen doesn't open, the player still gets to the carrom lobby.
void MiniGamesLobbyScreen::GoToCarromScreen() {
  if ((CheckTutorialStepAvailable(Config::MiniGameTypes::carrom, 301) ||
       CheckTutorialStepAvailable(Config::MiniGameTypes::carrom, 303)) &&
      OpenScreenNamed(_links, "CarromBaseTutorialScreen"))
    return;
  GoToCarromLobby(fromMeta);
}

// The bets lobby needs a bets model with valid data; without a controller, a model or valid data
// the player goes to matchmaking. The two screens take different parameter types: a ShowParameters
// for the first, a plain std::string for the second.
void MiniGamesLobbyScreen::GoToCarromLobby(const std::string& from) {
  MiniGamesController* controller = Controller();
  auto bets = controller ? controller->GetBetsModel(Config::MiniGameTypes::carrom) : nullptr;
  if (bets && bets->IsValidData()) OpenScreenNamed(_links, "CarromBetsLobbyScreen", CarromBetsLobbyScreen::ShowParameters{from, false});
  else OpenScreenNamed(_links, "CarromMatchmakingScreen", std::any(from));
}

void MiniGamesLobbyScreen::GoPreviousScreen() {
  OpenPreviousScreen(_links);
}

// ---- View

void MiniGamesLobbyScreenView::OnInitialized() {
  // InitWithSelector and InitializeMiniGamesSlider repeat this lookup, so either can also run
  // before the slider has been found.
  if (!_gameModeSlider) _gameModeSlider = sceneObject()->FindComponentInChildren<MiniGameModeSlider>(true);
}

void MiniGamesLobbyScreenView::OnShow() {
  UI::FrameworkStatistics::Send("mini_games_show", "MiniGamesLobbyScreen", "");
}

void MiniGamesLobbyScreenView::GoBack() {
  if (auto* model = _viewModel()) model->GoPreviousScreen();
}

void MiniGamesLobbyScreenView::InitWitSlider(std::vector<Config::MiniGameData> gamesData,
                                             std::function<void(const Config::MiniGameData*)> onSliderPlayPressed) {
  _onSliderPlayPressed = std::move(onSliderPlayPressed);
  InitializeMiniGamesSlider(std::move(gamesData));
}

// Replaces the slider and its play button with the selector. InitializeMiniGamesSlider undoes
// this, so the view can switch between the two forms.
void MiniGamesLobbyScreenView::InitWithSelector(std::function<void(const std::string&)> onGamePressed) {
  _onGamePressed = std::move(onGamePressed);
  if (!_gameModeSlider) _gameModeSlider = sceneObject()->FindComponentInChildren<MiniGameModeSlider>(true);
  if (_gameModeSlider) _gameModeSlider->sceneObject()->SetActive(false);
  _playButton->sceneObject()->SetActive(false);
  if (!_lobbyGameSelector) return;
  // This method runs at each InitializeView, and a second round of listeners would make one tap
  // launch the game twice. Binding once is enough, because the listeners go through _onGamePressed
  // and so use the newest callback.
  if (!_selectorButtonsBound) {
    _selectorButtonsBound = true;
    auto self = weak<MiniGamesLobbyScreenView>();
    for (const auto& [name, game] : {std::pair<const char*, const char*>{"_vorlButton", "bottle"}, {"_spyButton", "spyfall"}}) {
      engine::SceneObject* object = _lobbyGameSelector->FindChild(name, true);
      if (auto* button = object ? object->FindComponent<engine::Button>() : nullptr)
        button->onClick.AddListener([self, chosen = std::string(game)] {
          if (auto* v = self.get()) v->OnGamePressed(chosen);
        });
    }
  }
  _lobbyGameSelector->SetActive(true);
}

void MiniGamesLobbyScreenView::ShowSpyFallHint() {
  // Stops a routine still waiting from an earlier call, so that two calls don't both put up the
  // bubble.
  engine::Routines::Stop(_spyHintRoutine);
  // The selector was only just shown: the bubble points at the spy button once it is laid out.
  _spyHintRoutine = engine::Routines::Start(this, [](engine::Weak<MiniGamesLobbyScreenView> self) -> engine::Routine {
    co_await engine::NextFrame();
    auto* view = self.get();
    // A frame has passed, so the view may have gone or switched to the slider; everything is
    // looked up afresh.
    if (!view || !view->selectorShown() || !view->_tutorialLockPanel) co_return;
    engine::SceneObject* spyButton = view->_lobbyGameSelector->FindChild("_spyButton", true);
    if (!spyButton) co_return;
    view->_tutorialLockPanel->ShowHint(SPY_BUTTON_HINT, spyButton, [self] {
      if (auto* shown = self.get()) shown->OnHideSpyHint();
    }, true);
  }(weak<MiniGamesLobbyScreenView>()));
}

// The routine is stopped before the panel is hidden; otherwise one still waiting for its frame
// would bring the bubble back.
void MiniGamesLobbyScreenView::OnHideSpyHint() {
  engine::Routines::Stop(_spyHintRoutine);
  _spyHintRoutine = {};
  if (_tutorialLockPanel) _tutorialLockPanel->Hide();
}

std::string MiniGamesLobbyScreenView::shownSpyHint() const {
  return _tutorialLockPanel && _tutorialLockPanel->sceneObject()->isActive() ? _tutorialLockPanel->shownHint() : std::string();
}

// Overlay and hint are cleared first, since the callback may open another screen.
void MiniGamesLobbyScreenView::OnGamePressed(const std::string& gameName) {
  TryHideHardLockTutorial();
  OnHideSpyHint();
  if (_onGamePressed) _onGamePressed(gameName);
}

bool MiniGamesLobbyScreenView::selectorShown() const { return _lobbyGameSelector && _lobbyGameSelector->isActive(); }

// Called through InitWitSlider, after the play callback is stored. The hint is hidden because it
// points at a button of the selector being switched off.
void MiniGamesLobbyScreenView::InitializeMiniGamesSlider(std::vector<Config::MiniGameData> gamesData) {
  // Copied here, as the parameter itself is moved into the slider at the end.
  _games = gamesData;
  OnHideSpyHint();
  if (_lobbyGameSelector) _lobbyGameSelector->SetActive(false);
  _playButton->sceneObject()->SetActive(true);
  if (!_gameModeSlider) _gameModeSlider = sceneObject()->FindComponentInChildren<MiniGameModeSlider>(true);
  if (!_gameModeSlider) return;
  _gameModeSlider->sceneObject()->SetActive(true);
  auto record = Config::ModulesConfig::instance().GetModuleConfig<Config::MiniGamesConfig>();
  _gameModeSlider->Initialize(std::move(gamesData), record ? record->imgUrl : std::string());
}

// Page 0 stands both for the first page and for a slider that isn't there.
int MiniGamesLobbyScreenView::currentPage() const {
  return _gameModeSlider && _gameModeSlider->_miniGamesScroll ? _gameModeSlider->_miniGamesScroll->currentPage : 0;
}

const Config::MiniGameData* MiniGamesLobbyScreenView::currentActiveGame() const {
  return _gameModeSlider ? _gameModeSlider->currentActiveGame() : nullptr;
}

// Passes null on when there is no active game; OnSliderPlayPressed logs that case and stops.
void MiniGamesLobbyScreenView::OnPlayButtonPressed() {
  if (_onSliderPlayPressed) _onSliderPlayPressed(currentActiveGame());
}

void MiniGamesLobbyScreenView::TryShowHardLockTutorial() {
  _hardLock.Bind(_hardLockTutorial);
  _hardLock.Show(selectCarromTutorialSettings, _playButton->sceneObject());
}

void MiniGamesLobbyScreenView::TryHideHardLockTutorial() {
  // Bound here too, because hiding can come before any showing: CheckCarromTutorial goes straight
  // to it when the step isn't available.
  _hardLock.Bind(_hardLockTutorial);
  _hardLock.Hide();
}
bool MiniGamesLobbyScreenView::hardLockShown() const { return _hardLockTutorial->isActiveInTree(); }

}  // namespace Vorl::MiniGames
