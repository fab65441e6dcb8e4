#pragma once
// The mini-games lobby: one page per configured game with a tab each and one play button. Play
// launches the game: carrom goes through its tutorial, its bets lobby or straight to
// matchmaking; a game that is coming soon only says so. While the first carrom step is open an
// overlay locks the screen but for the play button.

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/config/MiniGameRecords.h"
#include "ui/framework/Framework.h"

namespace engine {
class Text;
}

namespace Vorl {
class MiniGamesController;
}

namespace Vorl::MiniGames {

struct MiniGamesLobbyShowParameters {
  // The friend whose invitation opened the lobby.
  uint64_t spyFriendId = 0;
};

class MiniGamesLobbyScreenView;
class MiniGamesLobbyScreen : public UI::AScreenWith<MiniGamesLobbyShowParameters, MiniGamesLobbyScreenView> {
 public:
  using ShowParameters = MiniGamesLobbyShowParameters;
  VORL_UI_MODEL(MiniGamesLobbyScreen)
  bool canGoBack() const override { return true; }
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;

  void InitializeView();
  bool CheckTutorialStepAvailable(const std::string& gameType, int32_t step) const;
  void SetTutorialStepComplete(const std::string& gameType, int32_t step);
  void CheckCarromTutorial();
  void LaunchGame(const std::string& gameType);
  void OnSliderPlayPressed(const Config::MiniGameData* gameData);
  void GoToCarromScreen();
  void GoToCarromLobby(const std::string& from);
  void GoPreviousScreen();
  // The games the lobby offers, in the configuration's order (those the controller knows).
  std::vector<Config::MiniGameData> LobbyGames() const;

 private:
  Vorl::MiniGamesController* Controller() const;
};

class MiniGamesLobbyScreenView : public UI::AScreenView<MiniGamesLobbyScreen> {
 public:
  void InitWitSlider(std::vector<Config::MiniGameData> gamesData, std::function<void(const Config::MiniGameData*)> onPlay);
  void TryShowHardLockTutorial();
  void TryHideHardLockTutorial();
  bool hardLockShown() const;
  // The page on display and what its play button says.
  int currentPage() const { return _currentPage; }
  const Config::MiniGameData* currentActiveGame() const;
  void SetCurrentPage(int index);
  void OnPlayButtonPressed();
  const std::vector<Config::MiniGameData>& games() const { return _games; }

 protected:
  void OnShow() override;
  void OnInitialized() override;

 private:
  void OnSliderChange();
  void ClearTabs();
  VORL_BUTTON(_backButton, GoBack());
  VORL_BUTTON(_playButton, OnPlayButtonPressed());
  VORL_BUTTON(_prevButton, SetCurrentPage(_currentPage - 1));
  VORL_BUTTON(_nextButton, SetCurrentPage(_currentPage + 1));
  VORL_PART(engine::Text, _gameTitle);
  VORL_PART(engine::Text, _gameIcon);
  VORL_PART(engine::Text, _playButtonTitle);
  VORL_PART(engine::SceneObject, _playIcon);
  VORL_PART(engine::SceneObject, _tabs);
  VORL_PART(engine::SceneObject, _hardLockTutorial);
  void GoBack();

  std::vector<Config::MiniGameData> _games;
  std::function<void(const Config::MiniGameData*)> _onSliderPlayPressed;
  int _currentPage = 0;
  // The tabs on display and those kept for the next fill; a tab is never destroyed.
  std::vector<engine::SceneObject*> _visibleTabs;
  std::vector<engine::SceneObject*> _tabsPool;
  engine::SceneObject* _tabTemplate = nullptr;
};

}  // namespace Vorl::MiniGames
