#include "games/minigames/MiniGamesLobbyScreen.h"

#include <algorithm>

#include "core/utils/log/Logg.h"
#include "core/utils/text/LocalizationData.h"
#include "data/config/ModulesConfig.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/minigames/CarromBetsLobbyScreen.h"
#include "games/minigames/MiniGameModels.h"
#include "games/minigames/MiniGamesCollaborators.h"
#include "games/minigames/MiniGamesController.h"
#include "games/minigames/MiniGameScreens.h"
#include "ui/dialogs/common/MessageDialogs.h"
#include "ui/framework/FrameworkStatistics.h"
#include "ui/framework/Gallery.h"

namespace Vorl::MiniGames {

VORL_SCREEN_RESOURCE(MiniGamesLobbyScreen, "MiniGamesLobbyScreen", MiniGamesLobbyScreenView)

namespace {
constexpr int32_t kSelectCarromStep = 100;

// The lobby shows what it knows how to draw: a game's own emoji stands for its remote picture.
std::string GameIcon(const std::string& gameType) {
  if (gameType == Config::MiniGameTypes::carrom) return "🎯";
  if (gameType == Config::MiniGameTypes::bottle) return "🍾";
  if (gameType == Config::MiniGameTypes::domino) return "🁫";
  if (gameType == Config::MiniGameTypes::spyfall) return "🕵";
  return "🎲";
}
}  // namespace

// ---- Screen

MiniGamesController* MiniGamesLobbyScreen::Controller() const {
  const auto* app = MiniGamesCollaborators::Of(_links);
  return app && !app->lifetime.expired() ? app->miniGames : nullptr;
}

engine::Routine MiniGamesLobbyScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  InitializeView();
  co_await AScreenWith::OnShowing(std::move(state), std::move(parameter));
}

std::vector<Config::MiniGameData> MiniGamesLobbyScreen::LobbyGames() const {
  std::vector<Config::MiniGameData> games;
  auto record = Config::ModulesConfig::instance().GetModuleConfig<Config::MiniGamesConfig>();
  if (!record) return games;
  MiniGamesController* controller = Controller();
  for (const auto& game : record->miniGames)
    if (!controller || !controller->enabled() || controller->ContainsGame(game.gameType)) games.push_back(game);
  return games;
}

void MiniGamesLobbyScreen::InitializeView() {
  auto* view = _view();
  if (!view) return;
  std::weak_ptr<IScreenViewModel> self = weak_from_this();
  view->InitWitSlider(LobbyGames(), [self](const Config::MiniGameData* game) {
    if (auto screen = std::static_pointer_cast<MiniGamesLobbyScreen>(self.lock())) screen->OnSliderPlayPressed(game);
  });
  CheckCarromTutorial();
}

bool MiniGamesLobbyScreen::CheckTutorialStepAvailable(const std::string& gameType, int32_t step) const {
  MiniGamesController* controller = Controller();
  return controller && controller->CheckTutorialStepAvailable(gameType, step);
}

void MiniGamesLobbyScreen::SetTutorialStepComplete(const std::string& gameType, int32_t step) {
  if (MiniGamesController* controller = Controller()) controller->SetTutorialStepComplete(gameType, step);
}

void MiniGamesLobbyScreen::CheckCarromTutorial() {
  auto* view = _view();
  if (!view) return;
  if (CheckTutorialStepAvailable(Config::MiniGameTypes::carrom, kSelectCarromStep)) view->TryShowHardLockTutorial();
  else view->TryHideHardLockTutorial();
}

void MiniGamesLobbyScreen::OnSliderPlayPressed(const Config::MiniGameData* gameData) {
  MiniGamesController* controller = Controller();
  if (!gameData || (controller && !controller->ContainsGame(gameData->gameType))) {
    Logg::LogError("Current game is null or can't be found!");
    return;
  }
  if (gameData->isComingSoon) {
    if (UI::UIManager* manager = ScreensOf(_links)) {
      const auto& texts = LocalizationData::instance();
      manager->ShowDialogOnce<UI::Dialogs::MessageDialog>(UI::Dialogs::MessageDialogData{
          texts.GetString("ostrel_mini_games_coming_soon_dlg_title", "Dear Player!"),
          texts.GetString("ostrel_mini_games_coming_soon_dlg_description", "This game is still in development. Keep for updates."),
          texts.GetString("ok", "ok"), nullptr, true});
    }
    return;
  }
  const std::string type = gameData->gameType;
  LaunchGame(type);
  UI::FrameworkStatistics::Send("mini_games_button_click", "playButton", "fromMiniGameModeSlider", type);
}

void MiniGamesLobbyScreen::LaunchGame(const std::string& gameType) {
  UI::FrameworkStatistics::Send("click_button", "playButton", "MiniGamesLobbyScreen", gameType);
  if (gameType == Config::MiniGameTypes::carrom) {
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
  // The web games and the spy room are offered by editions this app is not.
}

void MiniGamesLobbyScreen::GoToCarromScreen() {
  if ((CheckTutorialStepAvailable(Config::MiniGameTypes::carrom, 301) ||
       CheckTutorialStepAvailable(Config::MiniGameTypes::carrom, 303)) &&
      OpenScreenNamed(_links, "CarromBaseTutorialScreen"))
    return;
  GoToCarromLobby("fromMeta");
}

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
  if (!_tabTemplate) _tabTemplate = engine::Prefabs::FindTemplate(sceneObject(), "_tabTemplate");
}

void MiniGamesLobbyScreenView::OnShow() {
  UI::FrameworkStatistics::Send("mini_games_show", "MiniGamesLobbyScreen", "");
}

void MiniGamesLobbyScreenView::GoBack() {
  if (auto* model = _viewModel()) model->GoPreviousScreen();
}

void MiniGamesLobbyScreenView::ClearTabs() {
  for (engine::SceneObject* tab : _visibleTabs) {
    tab->SetActive(false);
    _tabsPool.push_back(tab);
  }
  _visibleTabs.clear();
}

void MiniGamesLobbyScreenView::InitWitSlider(std::vector<Config::MiniGameData> gamesData,
                                             std::function<void(const Config::MiniGameData*)> onPlay) {
  _onSliderPlayPressed = std::move(onPlay);
  _games = std::move(gamesData);
  ClearTabs();
  if (!_tabTemplate) _tabTemplate = engine::Prefabs::FindTemplate(sceneObject(), "_tabTemplate");
  for (size_t i = 0; i < _games.size(); ++i) {
    engine::SceneObject* tab = nullptr;
    if (!_tabsPool.empty()) {
      tab = _tabsPool.front();
      _tabsPool.erase(_tabsPool.begin());
    } else if (_tabTemplate) {
      tab = engine::Instantiate(_tabTemplate, _tabs);
    }
    if (!tab) break;
    tab->SetActive(true);
    if (auto* title = tab->FindChild("_title")) {
      if (auto* text = title->FindComponent<engine::Text>()) text->SetText(_games[i].gameTitle);
    }
    if (auto* icon = tab->FindChild("_tabIcon")) {
      if (auto* text = icon->FindComponent<engine::Text>()) text->SetText(GameIcon(_games[i].gameType));
    }
    if (auto* button = tab->FindComponent<engine::Button>()) {
      button->onClick.RemoveAllListeners();
      const int index = static_cast<int>(i);
      button->onClick.AddListener([self = weak<MiniGamesLobbyScreenView>(), index] {
        if (auto* v = self.get()) v->SetCurrentPage(index);
      });
    }
    _visibleTabs.push_back(tab);
  }
  _currentPage = 0;
  OnSliderChange();
}

const Config::MiniGameData* MiniGamesLobbyScreenView::currentActiveGame() const {
  return _currentPage >= 0 && _currentPage < static_cast<int>(_games.size()) ? &_games[static_cast<size_t>(_currentPage)]
                                                                              : nullptr;
}

void MiniGamesLobbyScreenView::SetCurrentPage(int index) {
  if (index < 0 || index >= static_cast<int>(_games.size()) || index == _currentPage) return;
  const std::string shownBefore = _games[static_cast<size_t>(_currentPage)].gameType;
  UI::FrameworkStatistics::Send("mini_games_button_click", "MiniGameModeSlider", "", shownBefore);
  _currentPage = index;
  OnSliderChange();
}

void MiniGamesLobbyScreenView::OnSliderChange() {
  const Config::MiniGameData* game = currentActiveGame();
  const bool comingSoon = game && game->isComingSoon;
  _playIcon->SetActive(!comingSoon);
  _playButtonTitle->SetText(comingSoon ? LocalizationData::instance().GetString("ostrel_coming_soon", "Coming soon")
                                       : LocalizationData::instance().GetString("play", "Play"));
  // A game's title is the configuration's text: shown as it stands.
  _gameTitle->SetText(game ? game->gameTitle : std::string());
  _gameIcon->SetText(game ? GameIcon(game->gameType) : std::string());
  for (size_t i = 0; i < _visibleTabs.size(); ++i)
    if (auto* group = _visibleTabs[i]->FindComponent<engine::OpacityGroup>())
      group->SetAlpha(static_cast<int>(i) == _currentPage ? 1.0f : 0.4f);
  _prevButton->SetInteractable(_currentPage > 0);
  _nextButton->SetInteractable(_currentPage + 1 < static_cast<int>(_games.size()));
}

void MiniGamesLobbyScreenView::OnPlayButtonPressed() {
  if (_onSliderPlayPressed) _onSliderPlayPressed(currentActiveGame());
}

void MiniGamesLobbyScreenView::TryShowHardLockTutorial() { _hardLockTutorial->SetActive(true); }
void MiniGamesLobbyScreenView::TryHideHardLockTutorial() { _hardLockTutorial->SetActive(false); }
bool MiniGamesLobbyScreenView::hardLockShown() const { return _hardLockTutorial->isActiveInTree(); }

}  // namespace Vorl::MiniGames
