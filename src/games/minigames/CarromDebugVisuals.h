#pragma once
// A developer's carrom table: a whole game against the bot on this device, on its own in-process
// server whose results stay here (nothing is sent to the backend and no stake is touched). The
// status line shows the game's state and score; R starts a new game; on the player's turn the
// left and right keys move the striker along its line, and a pull over the board from where the
// finger goes down to where it is let go shoots.

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Input.h"
#include "games/minigames/CarromView.h"
#include "games/session/GameGuid.h"
#include "net/records/GameSessionRecords.h"
#include "ui/framework/Framework.h"

namespace engine {
class Text;
}
namespace Vorl::Session {
class LocalEnterPoint;
}
namespace Vorl::Carrom {
class CarromGameContainer;
}

namespace Vorl::MiniGames {

class CarromDebugVisualsView;
class CarromDebugVisuals : public UI::AScreenViewModel<CarromDebugVisualsView> {
 public:
  VORL_UI_MODEL(CarromDebugVisuals)
  const UI::AppLinks* appLinks() const { return _links; }
  bool canGoBack() const override { return true; }
  bool destroyingOnHide() const override { return true; }
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;
};

class CarromDebugVisualsView : public UI::AScreenView<CarromDebugVisuals>,
                               public engine::IDragStartReceiver,
                               public engine::IDragReceiver,
                               public engine::IDragEndReceiver {
 public:
  static constexpr float kResetDelaySeconds = 0.1f;
  static constexpr float kShiftStep = 0.05f;
  static constexpr float kMinShotSquared = 0.05f;
  ~CarromDebugVisualsView() override;
  // Ends the game under way, if any, and starts a new one a moment later.
  void Reset();
  Carrom::CarromGameContainer* gameContainer() const { return _container; }
  const Session::GameGuid& localPlayerGuid() const { return _localGuid; }
  bool ready() const { return _ready; }
  bool isPlaying() const { return _boardView.isPlaying(); }
  float targetShift() const { return _targetShift; }
  const std::string& statusText() const { return _shownStatus; }
  const std::string& gameOverText() const { return _gameOverText; }
  int gamesStarted() const { return _gamesStarted; }
  Carrom::Visual::HighlightColor strikerHighlight() const { return _boardView.strikerHighlight(); }
  std::optional<engine::Vector2> PieceTexturePos(int32_t id) const { return _boardView.PieceTexturePos(id); }

  // A pull over the board: from where it went down towards where the finger is.
  void OnBeginDrag(engine::PointerInput& eventData) override;
  void OnDrag(engine::PointerInput& eventData) override;
  void OnEndDrag(engine::PointerInput& eventData) override;

 protected:
  void Update() override;
  void OnHide() override;
  void OnDestroying() override;

 private:
  void StartGame();
  void EndGame();
  void OnConnectionReady();
  void OnGameDone(const std::vector<MiniGamePlayerResult>& results);
  void OnConfirmedMove();
  void OnDoneVisualizingMove(const CarromViewMove& move);
  void PlaceStriker(float shift);
  bool IsLocalTurn() const;
  // A point of the screen as a board position; none off the board picture.
  std::optional<engine::Vector2> BoardPosAt(engine::Vector2 screen) const;
  void ShowDirection();
  void ShowStatus();
  void OnBack();

  VORL_PART(engine::SceneObject, _board);
  VORL_PART(engine::Text, _statusText);
  VORL_PART(engine::SceneObject, _direction);
  VORL_BUTTON(_backButton, OnBack());

  Session::LocalEnterPoint* _enterPoint = nullptr;
  Carrom::CarromGameContainer* _container = nullptr;
  // The game's callbacks reach this view only while the game they came with is the current one.
  std::shared_ptr<char> _gameLife;
  Session::GameGuid _localGuid;
  CarromView _boardView;
  engine::RoutineHandle _resetRoutine;
  int _emojiToken = 0, _moveToken = 0;
  bool _ready = false;
  // While a session is being asked for: a refusal then is no game's end.
  bool _requesting = false;
  int _gamesStarted = 0;
  float _targetShift = 0;
  int32_t _lastMoveNum = -1;
  int _blackPocketed = 0, _whitePocketed = 0;
  std::string _scoreText = "0:0";
  std::string _gameOverText;
  std::string _shownStatus;
  // The pull, as board positions: where it went down and where the finger is.
  std::optional<engine::Vector2> _pressedAt;
  engine::Vector2 _currentAt;
};

}  // namespace Vorl::MiniGames
