#pragma once
// A developer's look at a whole carrom match: the moves the game server recorded (the history text
// of its statistics line at the match's end) played again on a board, one move at a time. The
// match's own wire carries only its last move, so this is the one place a whole match is seen
// again.

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "games/minigames/CarromView.h"
#include "ui/framework/Framework.h"

namespace engine {
class Text;
}
namespace Vorl::Carrom {
class CarromGameRulesV1;
struct ReplayedMove;
}  // namespace Vorl::Carrom

namespace Vorl::MiniGames {

struct CarromReplayShowParameters {
  // The recorded moves (Base64), the match's rules and its mode.
  std::string replayText;
  std::string rulesSettings = "{}";
  std::string modeType = "carrom";
};
// The full record, or the recorded moves' text alone (the developer console's command), played
// with the default rules.
using CarromReplayShowParameter = std::variant<CarromReplayShowParameters, std::string>;

class CarromReplayViewerView;
class CarromReplayViewer : public UI::AScreenWith<CarromReplayShowParameter, CarromReplayViewerView> {
 public:
  using ShowParameters = CarromReplayShowParameters;
  VORL_UI_MODEL(CarromReplayViewer)
  const UI::AppLinks* appLinks() const { return _links; }
  bool canGoBack() const override { return true; }
  bool destroyingOnHide() const override { return true; }
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;
};

class CarromReplayViewerView : public UI::AScreenView<CarromReplayViewer> {
 public:
  ~CarromReplayViewerView() override;
  // Plays the history again from a new game; an unreadable one shows why and nothing else.
  void Load(const CarromReplayShowParameters& parameters);
  // Shows move `moveNum` from its start; never below 0, and past the last move nothing moves.
  void ShowMove(int32_t moveNum);
  int32_t moveNum() const { return _moveNum; }
  size_t movesCount() const;
  const std::string& error() const { return _error; }
  bool isPlaying() const { return _boardView.isPlaying(); }

 protected:
  void Update() override;

 private:
  void ShowStatus();
  VORL_PART(engine::SceneObject, _board);
  VORL_PART(engine::Text, _statusText);
  VORL_BUTTON(_previousButton, ShowMove(_moveNum - 1));
  VORL_BUTTON(_nextButton, ShowMove(_moveNum + 1));
  VORL_BUTTON(_backButton, OnBack());
  void OnBack();
  std::shared_ptr<Carrom::CarromGameRulesV1> _rules;
  std::vector<Carrom::ReplayedMove> _moves;
  CarromView _boardView;
  int32_t _moveNum = 0;
  std::string _error;
};

}  // namespace Vorl::MiniGames
