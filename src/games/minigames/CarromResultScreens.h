#pragma once
// After a carrom match: the results (the two players as winner and loser, the outcome; with
// stakes the pot going to the winner, whose prize joins the balance) and the ratings top of the
// day and of the month.

#include <any>
#include <memory>
#include <vector>

#include "games/minigames/CarromScreen.h"
#include "net/records/MiniGameRequestsRecords.h"
#include "ui/framework/Framework.h"

namespace engine {
class Text;
}
namespace Vorl::Widgets {
class CarromRatingsOsaListAdapter;
}

namespace Vorl::MiniGames {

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
};

class CarromGameResultsScreenView : public UI::AScreenView<CarromGameResultsScreen> {
 public:
  void Initialize(bool isWin, const CarromPlayer& opponent, const std::string& playerName);

 private:
  VORL_BUTTON(_playButton, OnPlayPressed());
  VORL_BUTTON(_exitButton, OnExitPressed());
  VORL_PART(engine::Text, _outcomeText);
  VORL_PART(engine::Text, _playerNameText);
  VORL_PART(engine::Text, _opponentNameText);
  VORL_PART(engine::SceneObject, _playerWinnerBadge);
  VORL_PART(engine::SceneObject, _opponentWinnerBadge);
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

 private:
  bool _shown = false;
};

class CarromBetsGameResultScreenView : public UI::AScreenView<CarromBetsGameResultScreen> {
 public:
  void Initialize(const CarromBetsGameResultShowParameters& parameters, const std::string& playerName);

 protected:
  void OnHide() override;

 private:
  VORL_BUTTON(_exitButton, OnExit());
  VORL_BUTTON(_ratingsButton, OnRatings());
  VORL_PART(engine::Text, _outcomeText);
  VORL_PART(engine::Text, _reasonText);
  VORL_PART(engine::Text, _playerNameText);
  VORL_PART(engine::Text, _opponentNameText);
  VORL_PART(engine::SceneObject, _playerWinnerBadge);
  VORL_PART(engine::SceneObject, _opponentWinnerBadge);
  void OnExit();
  void OnRatings();
};

class CarromRatingsScreenView;
class CarromRatingsScreen : public UI::AScreenViewModel<CarromRatingsScreenView> {
 public:
  VORL_UI_MODEL(CarromRatingsScreen)
  bool canGoBack() const override { return true; }
  bool destroyingOnHide() const override { return true; }
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;
  void GoBack();
};

class CarromRatingsScreenView : public UI::AScreenView<CarromRatingsScreen> {
 public:
  void Init(const Network::RatingsInfo& ratings);
  void ShowDay(bool day);
  const std::vector<RatingProfile>& shown() const { return _shown; }

 private:
  VORL_BUTTON(_backButton, OnBack());
  VORL_BUTTON(_dayTabButton, ShowDay(true));
  VORL_BUTTON(_monthTabButton, ShowDay(false));
  VORL_DECLARED_PART(Widgets::CarromRatingsOsaListAdapter, _listAdapter);
  VORL_PART(engine::SceneObject, _emptyHint);
  VORL_PART(engine::Text, _ownPlaceText);
  VORL_PART(engine::Text, _ownPointsText);
  void OnBack();
  std::vector<RatingProfile> _dayTop, _monthTop, _shown;
  RatingProfile _ownDay, _ownMonth;
};

}  // namespace Vorl::MiniGames
