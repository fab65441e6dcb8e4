#pragma once
// The carrom stake screens: the bets lobby, where the player picks a stake by its card and starts,
// and the matchmaking screen, which asks the backend for a match, waits for its status push, shows
// the opponent and the stake going into the pot, then opens the match.

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/reactive/Subscription.h"
#include "games/minigames/CarromBetsLobbySlider.h"
#include "games/minigames/CarromHardLockOverlay.h"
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

class BetsLobbyBottomPanel;
class CarromBetsLobbySlider;
class CarromPlayerPanel;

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
  // Seconds after a start before another start is taken.
  static constexpr float MATCH_START_INTERACTION_DELAY = 0.4f;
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
  // Short of tokens for the stake: the game's tasks, which pay them, or else the pack that covers
  // the lack.
  void ShowNotEnoughTokensDialog();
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
  uint64_t _activeTaskListener = 0;
  bool _isCanGoToMatchmaking = true;
};

class CarromBetsLobbyScreenView : public UI::AScreenView<CarromBetsLobbyScreen> {
 public:
  void Initialize(const BetsLobbyScreenViewParams& screenViewParams);
  CarromBetsLobbySlider* slider() const { return _slider; }
  // The balance as the player's card shows it.
  std::string shownTokens() const;
  void UpdateRewardsCounter();
  void UpdateTaskCounter(int count);
  // The hand by the task button while the current task asks for a carrom win.
  void CheckHandDailyTaskTutorial();
  void ShowDailyTaskTutorialPanel();
  void HideDailyTaskTutorialPanel();
  bool dailyTaskTutorialShown() const;
  void OnShopButton();
  // The balance counts from the old to the new one when the carrom tokens change.
  void OnTokensChanged(int64_t fromTokens, int64_t tokensAmount);

 private:
  void OnPlayPressed();
  void OnDailyRewardPressed();
  void OnDailyTaskPressed();
  void OnShopPressed();
  void StopFollowingTokens();
  // The balance the bets model holds, followed while the lobby shows (a reward's tokens).
  RX::SubscriptionPtr _tokensSubscription;
  void OnHide() override;
  BetsLobbyScreenViewParams _screenViewParams;
  // What the task button's pointer says the first time a task is done.
  CarromTutorialData _dailyTaskTutorialData{{"carrom_daily_task_tutorial", "A task is done! Open your tasks to take its prize."}};
  CarromHardLockOverlay _dailyTaskTutorial;
  VORL_OPTIONAL_BUTTON(_dailyRewardButton, OnDailyRewardPressed());
  VORL_OPTIONAL_PART(engine::SceneObject, _dailyRewardBadge);
  VORL_OPTIONAL_BUTTON(_dailyTaskButton, OnDailyTaskPressed());
  VORL_OPTIONAL_PART(engine::SceneObject, _dailyTaskBadge);
  VORL_OPTIONAL_PART(engine::SceneObject, _dailyTaskTutorialPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _handHint);
  VORL_OPTIONAL_BUTTON(_shopButton, OnShopPressed());
  VORL_DECLARED_PART(CarromPlayerPanel, _playerPanel);
  VORL_DECLARED_PART(CarromBetsLobbySlider, _slider);
  VORL_DECLARED_PART(BetsLobbyBottomPanel, _bottomPanel);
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
class IVoiceManager;
class CarromMatchmakingScreen : public UI::AScreenViewModel<CarromMatchmakingScreenView> {
 public:
  using BetShowParameters = CarromMatchmakingBetShowParameters;
  using ShowParameters = CarromMatchmakingShowParameters;
  VORL_UI_MODEL(CarromMatchmakingScreen)
  bool holdsQueuedDialogs() const override { return true; }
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
  // The search for a match at the current stake ("api/games_home/start"), and an entertainer's
  // match, which the answer itself brings.
  void StartMiniGameSession(MiniGamesController* controller, bool isRevanche);
  void StartEntertainerSession(MiniGamesController* controller);
  void OnGameStatus(const Network::Events::UpdateMiniGameSessionStatus& status);
  void StopListening();
  MiniGamesController* Controller() const;
  std::shared_ptr<MiniGameSessionData> _sessionData;
  std::optional<CarromPlayer> _opponentPlayer;
  // The match's voice, the controller's; none without a voice room.
  IVoiceManager* _carromVoice = nullptr;
  double _matchmakingStartTime = 0;
  bool _listening = false;
  bool _startFailed = false;
  bool _leftForGame = false;
};

class CarromMatchmakingScreenView : public UI::AScreenView<CarromMatchmakingScreen> {
 public:
  static constexpr float _startDelay = 2.0f;
  // `onAnimationFinished` runs once as the search switches to the match (the screen charges the stake).
  void Initialize(const std::any& showParameter, std::function<void()> onAnimationFinished);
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
  std::function<void()> _onAnimationFinished;
  engine::RoutineHandle _timerRoutine;
  engine::RoutineHandle _startMatchRoutine;
  int _searchSeconds = 0;
};

}  // namespace Vorl::MiniGames
