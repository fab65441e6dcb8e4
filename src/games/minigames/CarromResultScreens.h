#pragma once
// After a carrom match: the results (the two players as winner and loser, the outcome; with
// stakes the pot going to the winner, whose prize joins the balance) and the ratings top of the
// day and of the month.

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "games/minigames/CarromScreen.h"
#include "games/minigames/MiniGameResultWidgets.h"
#include "net/records/MiniGameRequestsRecords.h"
#include "ui/framework/Framework.h"

namespace engine {
class Text;
}
namespace Vorl::Widgets {
class CarromRatingsOsaListAdapter;
}

namespace Vorl::MiniGames {
class BetsModel;
class PlayerRatingPanel;

struct CarromGameResultsShowParameters {
  CarromPlayer opponent;
  bool isWin = false;
};

class CarromGameResultsScreenView;
// The result of a match played for no stake: the two players as winner and loser, another game
// or back to the lobby.
class CarromGameResultsScreen : public UI::AScreenWith<CarromGameResultsShowParameters, CarromGameResultsScreenView> {
 public:
  using ShowParameters = CarromGameResultsShowParameters;
  VORL_UI_MODEL(CarromGameResultsScreen)
  bool destroyingOnHide() const override { return true; }
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;
  // A new plain search.
  void GoToMatchmakingScreen();
  void GoToLobbyScreen();
  // Every sound of the app stops (the result's own as it is left).
  void StopSounds() const;
};

class CarromGameResultsScreenView : public UI::AScreenView<CarromGameResultsScreen> {
 public:
  void Initialize(bool isWin, const CarromPlayer& opponent, const std::string& playerName);
  CarromPlayerResultPanel* playerResultPanel() const { return _playerResultPanel; }
  CarromPlayerResultPanel* opponentResultPanel() const { return _opponentResultPanel; }

 private:
  VORL_BUTTON(_playButton, OnPlayPressed());
  VORL_BUTTON(_exitButton, OnExitPressed());
  VORL_DECLARED_PART(MiniGamesResultTextInfoPanel, _resultInfo);
  VORL_PART(engine::Text, _playerNameText);
  VORL_PART(engine::Text, _opponentNameText);
  VORL_PART(engine::SceneObject, _playerWinnerBadge);
  VORL_PART(engine::SceneObject, _opponentWinnerBadge);
  VORL_OPTIONAL_PART(CarromPlayerResultPanel, _playerResultPanel);
  VORL_OPTIONAL_PART(CarromPlayerResultPanel, _opponentResultPanel);
  void OnPlayPressed();
  void OnExitPressed();
};

struct CarromBetsGameResultShowParameters {
  CarromPlayer opponent;
  bool isWin = false;
  bool isConceded = false;
  std::shared_ptr<BetsModel> betsModel;
  bool isTutorial = false;
};

class CarromBetsGameResultScreenView;
// The stake's result: a won stake's prize joins the balance once, as the screen shows.
class CarromBetsGameResultScreen : public UI::AScreenWith<CarromBetsGameResultShowParameters, CarromBetsGameResultScreenView> {
 public:
  using ShowParameters = CarromBetsGameResultShowParameters;
  VORL_UI_MODEL(CarromBetsGameResultScreen)
  const UI::AppLinks* appLinks() const { return _links; }
  bool destroyingOnHide() const override { return true; }
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;
  void OnExitButtonPressed();
  void OnRatingsPressed();
  void CompleteStepIfNeed(int32_t step);

 private:
  bool _shown = false;
};

class CarromBetsGameResultScreenView : public UI::AScreenView<CarromBetsGameResultScreen> {
 public:
  // `onExitButton` runs once, on the exit button's press after the pot has gone to the winner.
  void Initialize(const CarromBetsGameResultShowParameters& parameters, const std::string& playerName,
                  std::function<void()> onExitButton);
  CarromPlayerResultPanel* playerResultPanel() const { return _playerResultPanel; }
  CarromPlayerResultPanel* opponentResultPanel() const { return _opponentResultPanel; }
  // The pot has gone to the winner: the tutorial's step 401 and the exit button.
  void OnAnimationFinished();

 protected:
  void OnHide() override;

 private:
  VORL_BUTTON(_exitButton, OnExitButton());
  VORL_BUTTON(_ratingsButton, OnRatings());
  VORL_DECLARED_PART(MiniGamesResultTextInfoPanel, _resultInfo);
  VORL_PART(engine::Text, _playerNameText);
  VORL_PART(engine::Text, _opponentNameText);
  VORL_PART(engine::SceneObject, _playerWinnerBadge);
  VORL_PART(engine::SceneObject, _opponentWinnerBadge);
  VORL_OPTIONAL_PART(CarromPlayerResultPanel, _playerResultPanel);
  VORL_OPTIONAL_PART(CarromPlayerResultPanel, _opponentResultPanel);
  void OnExitButton();
  void OnRatings();
  std::function<void()> _onExitButton;
};

class CarromRatingsScreenView;
// The day's and the month's carrom top. Without the module, or when the top cannot be had, the
// screen goes back (the latter with the error).
class CarromRatingsScreen : public UI::AScreenViewModel<CarromRatingsScreenView> {
 public:
  VORL_UI_MODEL(CarromRatingsScreen)
  static constexpr const char* kRatingsError = "Get ratings request received an error state!";
  bool canGoBack() const override { return true; }
  bool destroyingOnHide() const override { return true; }
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;
  void GoBack();
  // A listed player's profile (not a black-listed one's), with its statistic.
  void OpenProfileScreen(const RatingProfile& ratingProfile);
  // Each time the lists show: the preference and the statistic.
  void OnRatingScreenShow();
  uint64_t ownUserId() const;
  std::shared_ptr<BetsModel> betsModel() const;
};

class CarromRatingsScreenView : public UI::AScreenView<CarromRatingsScreen> {
 public:
  void Initialize(const std::shared_ptr<Network::RatingList>& dayTop, const std::shared_ptr<Network::RatingList>& monthTop,
                  std::function<void()> onExitButton);
  void OnDayTopButtonPressed() { ChangeStateByButton(false); }
  void OnMonthTopButtonPressed() { ChangeStateByButton(true); }
  void ChangeStateByButton(bool isMonthlyTop);
  const std::vector<RatingProfile>& GetTop(bool isMonthly) const { return isMonthly ? _monthTop : _dayTop; }
  const RatingProfile& GetCurrentUserByTop(bool isMonthlyTop) const { return isMonthlyTop ? _ownMonth : _ownDay; }
  // The own line shows below a list that does not hold the player and holds at least two.
  bool IsShowPlayerPanel(const std::vector<RatingProfile>& list) const;
  const std::vector<RatingProfile>& shown() const { return _shown; }
  bool isMonthlyTop() const { return _isMonthlyTop; }
  uint64_t ownUserId() const;
  // The carrom stakes, which choose the points' icon.
  std::shared_ptr<BetsModel> betsModel() const;

 private:
  void InitScroll(const std::vector<RatingProfile>& ratingList);
  void OnElementPressed(const RatingProfile& profile);
  void OnBackButtonPressed();
  VORL_BUTTON(_backButton, OnBackButtonPressed());
  VORL_BUTTON(_dayTabButton, OnDayTopButtonPressed());
  VORL_BUTTON(_monthTabButton, OnMonthTopButtonPressed());
  VORL_DECLARED_PART(Widgets::CarromRatingsOsaListAdapter, _listAdapter);
  VORL_PART(engine::SceneObject, _emptyHint);
  VORL_DECLARED_PART(PlayerRatingPanel, _playerRatingPanel);
  std::function<void()> _onExitButton;
  std::vector<RatingProfile> _dayTop, _monthTop, _shown;
  RatingProfile _ownDay, _ownMonth;
  bool _isMonthlyTop = false;
};

}  // namespace Vorl::MiniGames
