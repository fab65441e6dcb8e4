#pragma once
// The carrom stake screens: the bets lobby, where the player picks a stake by its card and starts,
// and the matchmaking screen, which asks the backend for a match, waits for its status push, shows
// the opponent and the stake going into the pot, then opens the match.

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/reactive/Subscription.h"
#include "games/minigames/MiniGameModels.h"
#include "net/records/GameSessionRecords.h"
#include "ui/framework/Framework.h"

namespace engine {
class Text;
}
namespace Vorl::Network::Events {
struct UpdateMiniGameSessionStatus;
}

namespace Vorl {
class MiniGamesController;
}

namespace Vorl::MiniGames {

class CarromBetsLobbySlider;

struct CarromBetsLobbyShowParameters {
  std::string fromPlace;
  // The current stake was chosen already (after the tutorial game).
  bool isStartBetSet = false;
};

class CarromBetsLobbyScreenView;
class CarromBetsLobbyScreen : public UI::AScreenWith<CarromBetsLobbyShowParameters, CarromBetsLobbyScreenView> {
 public:
  using ShowParameters = CarromBetsLobbyShowParameters;
  static constexpr const char* kStatPlace = "fromCarromBetsLobby";
  VORL_UI_MODEL(CarromBetsLobbyScreen)
  const UI::AppLinks* appLinks() const { return _links; }
  bool canGoBack() const override { return true; }
  // The back key leads to the lobby, as the exit button does, not to the screen shown before
  // (the stake's result or the matchmaking).
  bool OnGoBackHandle() override;
  bool destroyingOnHide() const override { return true; }
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;
  engine::Routine OnHiding(UI::ProgressStatePtr state) override;

  std::shared_ptr<BetsModel> betsModel() const;
  // Starts matchmaking with the current stake when the balance pays for it; otherwise says the
  // balance is short.
  void OnPlayButton();
  void GoToMatchmakingScreen();
  void OnBetSelected(const std::shared_ptr<BetModel>& bet);
  void OnRatingsButton();
  void OnExitButton();
  void ShowMiniGamesLobbyScreen();
  // The token shop.
  void OnShopButton();
  // The game's task list (the first time, its tutorial step is done with it).
  void OnDailyTaskButton();
  // The free rewards; `onHide` runs as their dialog hides.
  void OnDailyRewardButton(std::function<void()> onHide);
  int GetPeriodicalRewardsCount() const;
  // True while the game has daily tasks: their button shows in place of the free rewards'.
  bool dailyTasksActive() const;
  int dailyTasksCompleteCount() const;
  // The first time a task is done, the task button is pointed out until it is pressed.
  void CheckTutorialDailyTask();
  void OnTaskCompleted();

 private:
  MiniGamesController* Controller() const;
  void StopListeningTasks();
  uint64_t _taskListener = 0;
};

class CarromBetsLobbyScreenView : public UI::AScreenView<CarromBetsLobbyScreen> {
 public:
  void Initialize(int64_t currentTokens, const std::vector<std::shared_ptr<BetModel>>& bets);
  void ShowTokens(int64_t tokens);
  CarromBetsLobbySlider* slider() const { return _slider; }
  void UpdateRewardsCounter();
  void UpdateTaskCounter(int count);
  void ShowDailyTaskTutorialPanel();
  void HideDailyTaskTutorialPanel();
  bool dailyTaskTutorialShown() const;

 private:
  void OnPlayPressed();
  void OnDailyRewardPressed();
  void OnDailyTaskPressed();
  // The balance the bets model holds, followed while the lobby shows (a reward's tokens).
  RX::SubscriptionPtr _tokensSubscription;
  void OnHide() override;
  VORL_OPTIONAL_BUTTON(_dailyRewardButton, OnDailyRewardPressed());
  VORL_OPTIONAL_PART(engine::SceneObject, _dailyRewardBadge);
  VORL_OPTIONAL_BUTTON(_dailyTaskButton, OnDailyTaskPressed());
  VORL_OPTIONAL_PART(engine::SceneObject, _dailyTaskBadge);
  VORL_OPTIONAL_PART(engine::SceneObject, _dailyTaskTutorialPanel);
  VORL_BUTTON(_backButton, OnExit());
  VORL_BUTTON(_playButton, OnPlayPressed());
  VORL_OPTIONAL_BUTTON(_ratingsButton, OnRatings());
  VORL_OPTIONAL_BUTTON(_shopButton, OnShopPressed());
  VORL_PART(engine::Text, _tokensText);
  VORL_PART(engine::Text, _playerNameText);
  VORL_DECLARED_PART(CarromBetsLobbySlider, _slider);
  void OnExit();
  void OnRatings();
  void OnShopPressed();
};

struct CarromMatchmakingBetShowParameters {
  std::string fromPlace;
  // The bets model's current bet.
  std::shared_ptr<BetModel> currentBet;
};
// Matchmaking for a rematch, opened from a tapped push among others.
struct CarromMatchmakingShowParameters {
  bool isRevanche = false;
  std::string fromPlace;
};

class CarromMatchmakingScreenView;
class CarromMatchmakingScreen : public UI::AScreenViewModel<CarromMatchmakingScreenView> {
 public:
  using BetShowParameters = CarromMatchmakingBetShowParameters;
  using ShowParameters = CarromMatchmakingShowParameters;
  VORL_UI_MODEL(CarromMatchmakingScreen)
  const UI::AppLinks* appLinks() const { return _links; }
  ~CarromMatchmakingScreen() override;
  bool destroyingOnHide() const override { return true; }
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;
  engine::Routine OnHiding(UI::ProgressStatePtr state) override;

  void HandleGameStatus(const std::string& status, const std::shared_ptr<MiniGameSessionData>& sessionData,
                        const std::vector<ShortProfile>& users);
  void StartMatch(const std::shared_ptr<MiniGameSessionData>& sessionData, const std::vector<ShortProfile>& users);
  void CancelMiniGameSession();
  // The stake leaves the balance once, as the match takes over.
  void ChargeBetTokens();
  void GoToCarromScreen();
  void GoToLobbyScreen();
  const std::optional<CarromPlayer>& opponent() const { return _opponentPlayer; }
  bool startFailed() const { return _startFailed; }

 private:
  void OnGameStatus(const Network::Events::UpdateMiniGameSessionStatus& status);
  void StopListening();
  MiniGamesController* Controller() const;
  std::shared_ptr<MiniGameSessionData> _sessionData;
  std::optional<CarromPlayer> _opponentPlayer;
  double _matchmakingStartTime = 0;
  bool _listening = false;
  bool _startFailed = false;
  bool _leftForGame = false;
};

class CarromMatchmakingScreenView : public UI::AScreenView<CarromMatchmakingScreen> {
 public:
  static constexpr float kStartDelay = 2.0f;
  void Initialize(const std::any& showParameter);
  void StartMatch(const CarromPlayer& opponent);
  void OnCancelButtonPressed();
  void SwitchToGameScreen();
  // Whole seconds the search has counted, as its timer shows them.
  int searchSeconds() const { return _searchSeconds; }

 protected:
  void OnHide() override;

 private:
  engine::Routine SearchTimer();
  engine::Routine StartMatchRoutine(std::shared_ptr<BetModel> bet);
  void StopRoutines();
  VORL_BUTTON(_exitButton, OnCancelButtonPressed());
  VORL_PART(engine::Text, _timerText);
  VORL_PART(engine::Text, _playerNameText);
  VORL_PART(engine::Text, _opponentNameText);
  VORL_PART(engine::Text, _statusText);
  VORL_PART(engine::SceneObject, _betInfoPanel);
  VORL_PART(engine::SceneObject, _bottomPanel);
  std::optional<CarromMatchmakingBetShowParameters> _showParameters;
  engine::RoutineHandle _timerRoutine;
  engine::RoutineHandle _startMatchRoutine;
  int _searchSeconds = 0;
};

}  // namespace Vorl::MiniGames
