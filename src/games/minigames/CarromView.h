#pragma once
// The carrom board: each piece's picture at its board position, and moves played out over time.
// A shot plays at once as its prediction; the server's confirmation of the same move then blends
// each piece from where it is drawn into the confirmed path, so a mispredicted shot slides into the
// true result. Between moves the pieces stand where the synchronised state has them. Each frame it
// tells the hits, edges and pockets the playback passed, and the end of each confirmed move.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Tween.h"
#include "games/carrom_rules/CarromTypes.h"
#include "games/carrom_rules/RulesSettings.h"
#include "games/carrom_rules/physics/MoveTypes.h"
#include "games/carrom_rules/visual/PieceHighlight.h"

namespace engine {
class SceneObject;
}

namespace Vorl::MiniGames {

// Board coordinates and the picture's coordinates (layout units from the board's centre, y up):
// one affine map each way, turned half a turn when the local player sits at the top.
struct CarromBoardMapping {
  float boardSize = 5.0f;
  float pictureSize = 600.0f;
  bool turned = false;
  engine::Vector2 GamePosToTexturePos(engine::Vector2 game) const;
  engine::Vector2 TexturePosToGamePos(engine::Vector2 texture) const;
  // A direction on the picture as a direction on the board.
  engine::Vector2 TextureDirToGameDir(engine::Vector2 dir) const;
  // Centres a piece's picture on board position `at`, `diameter` board units across.
  void PlacePiece(engine::SceneObject* piece, engine::Vector2 at, float diameter) const;
};

struct CarromViewParameters {
  Carrom::RulesSettings rulesSettings;
  // Where a piece stands between moves; none when it is off the board.
  std::function<std::optional<engine::Vector2>(int32_t pieceId)> staticPosProvider;
  // The position along a motion segment at playback time `t`.
  std::function<engine::Vector2(const Carrom::Physics::MoveSegment& segment, float t)> posCalculator;
  // A prediction that ends unconfirmed keeps its final picture until the next Init (a board
  // with no server behind it); otherwise the pieces go back to their synchronised places.
  bool holdsUnconfirmedPrediction = false;
};

// A move as the board plays it, copied: the container's lists are reused by its next move.
struct CarromViewMove {
  int32_t moveNum = 0;
  int32_t playerIndex = 0;
  // Seconds of simulated time.
  float duration = 0;
  // Per piece id, its segments and why each began.
  std::vector<std::vector<Carrom::Physics::MoveSegment>> segments;
  std::vector<std::vector<Carrom::Physics::MovementReason>> reasons;
  std::vector<int32_t> pocketed;
  std::vector<Carrom::CarromFoulType> fouls;
  bool returnedPieces = false;

  // Copies each piece's segments of a simulated move, apart from why they began.
  void TakeSegments(const std::vector<std::vector<Carrom::Physics::MoveSegmentEx>>* lists);
};

// A game container's move as the board plays it (its segments, pocketed pieces and who shot).
template <class MoveData>
CarromViewMove ViewMoveOf(const MoveData& move) {
  CarromViewMove played;
  played.moveNum = move.MoveNum;
  played.playerIndex = move.PlayerIndex;
  played.duration = move.MovementDuration;
  played.TakeSegments(move.Segments);
  if (move.Pocketed) played.pocketed = *move.Pocketed;
  return played;
}

class CarromView {
 public:
  static constexpr int kMaxPieces = 20;
  // How long a confirmed path takes to take over from its prediction, in real seconds.
  static constexpr float kLerpToCorrectedSeconds = 0.25f;

  CarromView();
  ~CarromView();
  CarromView(const CarromView&) = delete;
  CarromView& operator=(const CarromView&) = delete;

  // Makes the pieces from `pieceTemplate` under `board` the first time; later calls keep them and
  // take the new parameters. The playback stops.
  void Init(engine::SceneObject* board, engine::SceneObject* pieceTemplate, CarromViewParameters parameters);
  void ShowPredictedMove(CarromViewMove move);
  // The server's move: it takes over the prediction of the same number, or else plays from where
  // the pieces are drawn, `startMoveDelay` seconds from now.
  void CorrectPredictionWithMove(CarromViewMove move, float startMoveDelay);
  void StopPlayback();
  // One frame: the playback goes on and every piece is placed.
  void Update();

  bool isPlaying() const;
  bool isPredicting() const;
  // A played-out prediction whose final picture stays.
  bool isHolding() const;
  std::optional<engine::Vector2> PieceTexturePos(int32_t id) const;
  // The disc under the striker or the queen: Unknown hides it, White, Yellow or Red shows it in
  // that colour (a striker that fits yellow, one that does not red, the queen to pot white).
  void SetStrikerHighlight(Carrom::Visual::HighlightColor color) { _strikerHighlight = color; }
  void SetQueenHighlight(Carrom::Visual::HighlightColor color) { _queenHighlight = color; }
  Carrom::Visual::HighlightColor strikerHighlight() const { return _strikerHighlight; }
  Carrom::Visual::HighlightColor queenHighlight() const { return _queenHighlight; }
  // While the local player places the striker it is drawn here, wherever the board has it; none
  // gives it back to the board.
  void ForceStrikerPos(std::optional<engine::Vector2> position) { _forcedStrikerPos = position; }
  const std::optional<engine::Vector2>& forcedStrikerPos() const { return _forcedStrikerPos; }
  // One sweep of the shine across the pieces (the board's "_chipsShine"), 0.8 s from left to right.
  void RunChipsShineEffect();
  bool chipsShineRunning() const;
  // The tutorial's pocket marker (the board's "_selection"): it pulses until hidden.
  void ShowTutorialPocketSelection();
  void HideTutorialPocketSelection();
  bool tutorialPocketSelectionShown() const;
  CarromBoardMapping& mapping() { return _mapping; }
  const CarromBoardMapping& mapping() const { return _mapping; }

  // Once a frame for each kind the playback passed: a piece met another, an edge, a pocket.
  std::function<void(Carrom::Physics::MovementReason reason)> onCollidedPiece;
  // A confirmed move has played out.
  std::function<void(const CarromViewMove& move)> onDoneVisualizingMove;

 private:
  struct Playback;
  void TellPassed(float t);
  std::vector<std::optional<engine::Vector2>> DrawnPositions() const;

  CarromViewParameters _parameters;
  CarromBoardMapping _mapping;
  std::vector<engine::SceneObject*> _pieces;
  std::unique_ptr<Playback> _playback;
  // The move whose contacts were told and how far into it: a confirmation of a prediction goes
  // on from there and tells nothing twice.
  int32_t _toldMove = -1;
  float _toldUpTo = -1;
  Carrom::Visual::HighlightColor _strikerHighlight = Carrom::Visual::HighlightColor::Unknown;
  Carrom::Visual::HighlightColor _queenHighlight = Carrom::Visual::HighlightColor::Unknown;
  std::optional<engine::Vector2> _forcedStrikerPos;
  engine::Weak<engine::SceneObject> _chipsShine;
  engine::Weak<engine::SceneObject> _pocketSelection;
  engine::Tween _chipsShineTween;
  engine::Tween _pocketSelectionTween;
};

}  // namespace Vorl::MiniGames
