#pragma once
// The mini-games lobby: a slider of the configured games (a page and a tab each) and one play button. Play
// launches the game: carrom goes through its tutorial, its bets lobby or straight to
// matchmaking; a game that is coming soon only says so. While the first carrom step is open an
// overlay locks the screen but for the play button.

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/config/MiniGameRecords.h"
#include "engine/loop/Routine.h"
#include "games/minigames/CarromHardLockOverlay.h"
#include "ui/framework/Framework.h"

namespace engine {
class Text;
}

namespace Vorl {
class MiniGamesController;
}
namespace Vorl::UI {
class LobbyTutorialLockPanel;
}


namespace Vorl::MiniGames {

struct MiniGamesLobbyShowParameters {
  // The friend whose invitation opened the lobby.
  uint64_t spyFriendId = 0;
};

class MiniGamesLobbyScreenView;
class MiniGameModeSlider;
class MiniGamesLobbyScreen : public UI::AScreenWith<MiniGamesLobbyShowParameters, MiniGamesLobbyScreenView> {
 public:
  using ShowParameters = MiniGamesLobbyShowParameters;
  VORL_UI_MODEL(MiniGamesLobbyScreen)
  bool canGoBack() const override { return true; }
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;

  void InitializeView();
  // The spy hint is due: the first-time rules were never read to their end.
  static bool IsShowHint();
  // The game has no tutorial here, or none of its steps is left.
  bool IsTutorialCompleted(const std::string& gameType) const;
  bool CheckTutorialStepAvailable(const std::string& gameType, int32_t step) const;
  void SetTutorialStepComplete(const std::string& gameType, int32_t step);
  void CheckCarromTutorial();
  void LaunchGame(const std::string& gameType);
  void OnSliderPlayPressed(const Config::MiniGameData* gameData);
  void OpenComingSoonDialog();
  void GoToCarromScreen();
  void GoToCarromLobby(const std::string& from);
  void GoToWebGameScreen(const std::string& gameType);
  void GoPreviousScreen();
  // The options offer the spy game (its module on and the mini games listing it): the lobby then
  // chooses between the bottle room and the spy room.
  static bool IsAppWithSpyGame();
  // The first-time rules are due: never read to their end, and the spy game has some.
  static bool IsShowSpyFaq();
  void OpenSpyRoom();
  // Joins a friend's spy room (the invitation's friend): the room opens once the server agreed;
  // a full room offers another game, any other refusal is logged.
  void SendJoinSpyFriendRequest(uint64_t friendId);
  static constexpr const char* FULL_ROOM_ERROR = "room_is_full";
  // The statistics' and openers' place of what the lobby opens.
  static constexpr const char* fromMeta = "fromMeta";
  // The games the lobby offers, in the configuration's order (those the controller knows).
  std::vector<Config::MiniGameData> LobbyGames() const;

 private:
  Vorl::MiniGamesController* Controller() const;
};

class MiniGamesLobbyScreenView : public UI::AScreenView<MiniGamesLobbyScreen> {
 public:
  void InitWitSlider(std::vector<Config::MiniGameData> gamesData,
                     std::function<void(const Config::MiniGameData*)> onSliderPlayPressed);
  // The bottle-or-spy choice in place of the slider; `onGamePressed` takes the game chosen.
  void InitWithSelector(std::function<void(const std::string&)> onGamePressed);
  void InitializeMiniGamesSlider(std::vector<Config::MiniGameData> gamesData);
  void OnGamePressed(const std::string& gameName);
  bool selectorShown() const;
  void TryShowHardLockTutorial();
  void TryHideHardLockTutorial();
  bool hardLockShown() const;
  // The page on display.
  int currentPage() const;
  const Config::MiniGameData* currentActiveGame() const;
  void OnPlayButtonPressed();
  const std::vector<Config::MiniGameData>& games() const { return _games; }
  std::string hardLockText() const { return _hardLock.text(); }
  // What the first visit's overlay says; it points at the play button.
  Vorl::MiniGames::CarromHardLockSettings selectCarromTutorialSettings{"ostrel_mini_games_carrom_tutorial_hint",
                                                                       "Carrom is here! Tap Play to learn the game."};
  MiniGameModeSlider* gameModeSlider() const { return _gameModeSlider; }
  // The hint bubble at the selector's spy button; a tap or the spy button closes it.
  static constexpr const char* SPY_BUTTON_HINT = "SpyHint";
  void ShowSpyFallHint();
  void OnHideSpyHint();
  // What the spy hint says while it shows; empty otherwise.
  std::string shownSpyHint() const;

 protected:
  void OnShow() override;
  void OnInitialized() override;

 private:
  VORL_BUTTON(_backButton, GoBack());
  VORL_BUTTON(_playButton, OnPlayButtonPressed());
  VORL_PART(engine::SceneObject, _hardLockTutorial);
  // The bottle-or-spy choice: its "_vorlButton" and "_spyButton".
  VORL_OPTIONAL_PART(engine::SceneObject, _lobbyGameSelector);
  VORL_DECLARED_OPTIONAL_PART(UI::LobbyTutorialLockPanel, _tutorialLockPanel);
  std::function<void(const std::string&)> _onGamePressed;
  bool _selectorButtonsBound = false;
  engine::RoutineHandle _spyHintRoutine;
  MiniGameModeSlider* _gameModeSlider = nullptr;
  void GoBack();

  std::vector<Config::MiniGameData> _games;
  std::function<void(const Config::MiniGameData*)> _onSliderPlayPressed;
  CarromHardLockOverlay _hardLock;
};

}  // namespace Vorl::MiniGames
