#pragma once
// The carrom board: each piece's picture at its board position, and moves played out over time.
// A shot plays at once as its prediction; the server's confirmation of the same move then blends
// each piece from where it is drawn into the confirmed path, so a mispredicted shot slides into the
// true result. Between moves the pieces stand where the synchronised state has them. Each frame it
// tells the hits, edges and pockets the playback passed, and the end of each confirmed move.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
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
  engine::Vector2 GamePosToTexturePos(engine::Vector2 gamePos) const;
  engine::Vector2 TexturePosToGamePos(engine::Vector2 texture) const;
  // Whether there is a picture to map onto; logs the error when there is none.
  bool HasPicture() const;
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
  // Whether a piece id is black; without one the ids after the white pieces are.
  std::function<bool(int32_t pieceId)> blackPieceQualifier;
  // The player's striker, by its id in the game's data: which skin the striker wears.
  int32_t strikerId = 0;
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
  // Ended early by the confirmation of the next move, which plays on from here: what it potted and
  // its fouls are told, but the next turn is that move's to prepare.
  bool overtaken = false;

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
  // Template values: the longest blend from a prediction into its confirmed paths (playback
  // seconds), and the rate at which the pieces ease to their places between moves (per second).
  float _lerpToCorrectedDuration = 0.5f;
  float _chipStaticMovementSpeed = 3.0f;
  // The striker's skins by striker id, and the one for an id beyond them. The pieces are drawn
  // shapes: a skin is the colour of the striker's face, read from the board's template
  // (`strikerTextures` "#f4f1e8,#ffd54a", `defaultStrikerTexture`).
  std::vector<engine::Color> _strikerTextures;
  std::optional<engine::Color> _defaultStrikerTexture;

  CarromView();
  ~CarromView();
  CarromView(const CarromView&) = delete;
  CarromView& operator=(const CarromView&) = delete;

  // Makes the pieces from `pieceTemplate` under `board` the first time; later calls keep them and
  // take the new parameters. The playback stops.
  void Init(engine::SceneObject* board, engine::SceneObject* pieceTemplate, CarromViewParameters parameters);
  // The skin the striker wears now; none before one was put on.
  std::optional<engine::Color> strikerSkin() const { return _strikerSkin; }
  bool IsInitialized() const { return _isInitialized; }
  // The shot plays at once, from playback time 0. A prediction never ends by itself: its last
  // picture stays until the server's move comes.
  void ShowPredictedMove(CarromViewMove move);
  // The server's move: it blends into the prediction of the same number, or else plays from the
  // start, `startMoveDelay` seconds from now.
  void CorrectPredictionWithMove(CarromViewMove move, float startMoveDelay);
  // Playing (`active`) or at rest, from time 0, with nothing told yet.
  void ResetVisualization(bool active);
  void StopPlayback() { ResetVisualization(false); }
  // One frame: the playback goes on and every piece is placed. Called twice in one frame it
  // moves nothing further.
  void Update();

  // A move is playing out (a prediction that has reached its end and waits is not).
  bool isPlaying() const;
  // The shown move is a prediction the server has not confirmed yet.
  bool isPredicting() const;
  // A played-out prediction whose final picture waits for its confirmation.
  bool isHolding() const;
  float visualizationTime() const { return _visualizationTime; }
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

  // A piece the confirmed move pockets has reached its pocket (each once; those not reached
  // when the move ends are told before it ends).
  std::function<void(int32_t pieceId, const CarromViewMove& move)> OnPocketedPiece;
  // A piece began a new part of its path, for `reason` (a hit, an edge, a pocket).
  std::function<void(Carrom::Physics::MovementReason reason)> OnCollidedPiece;
  // A confirmed move has played out.
  std::function<void(const CarromViewMove& move)> OnDoneVisualizingMove;

 private:
  struct ActiveSegment {
    const Carrom::Physics::MoveSegment* segment = nullptr;
    Carrom::Physics::MovementReason reason = Carrom::Physics::MovementReason::None;
    int index = -1;
    bool pocketed = false;
  };
  static ActiveSegment ActiveSegmentOf(const CarromViewMove& move, int32_t id, float time);
  void PlayMove(float frameSeconds);
  void PlaceStatically(float frameSeconds);
  void PlacePiece(int32_t id, std::optional<engine::Vector2> at);
  void DressPieces();
  std::optional<engine::Vector2> DrawnPosition(int32_t id) const;
  engine::SceneObject* PieceOf(int32_t id) const;
  void FinishMove();

  CarromViewParameters _parameters;
  CarromBoardMapping _mapping;
  bool _isInitialized = false;
  // Every piece object by id, made once; the striker, the queen and each colour's pieces of the
  // current rules are among them.
  std::vector<engine::SceneObject*> _pieces;
  engine::SceneObject* _strikerPiece = nullptr;
  engine::SceneObject* _queenPiece = nullptr;
  std::vector<engine::SceneObject*> _whitePieces;
  std::vector<engine::SceneObject*> _blackPieces;

  bool _visualizingMovement = false;
  float _visualizationTime = 0;
  float _startMoveDelay = 0;
  std::optional<float> _correctionStartTime;
  CarromViewMove _predictedMove;
  CarromViewMove _correctedMove;
  std::set<int32_t> _pocketedToRaiseEvent;
  int _currentActiveSegment = -1;
  std::map<int32_t, std::vector<int>> _collisionExcludeList;
  int64_t _lastStepFrame = -1;
  // Changes whenever the shown move is replaced or the playback reset.
  uint64_t _playbackGeneration = 0;
  // A board just built shows its pieces in their places at once rather than easing them there.
  bool _snapNextPlacement = false;
  std::optional<engine::Color> _strikerSkin;
  bool _skinsRead = false;
  void ReadStrikerTextures(const engine::SceneObject* board);
  // Puts the skin of `strikerId` on the striker (the default one for an id beyond the table).
  void SetStrikerTexture(int32_t strikerId);

  Carrom::Visual::HighlightColor _strikerHighlight = Carrom::Visual::HighlightColor::Unknown;
  Carrom::Visual::HighlightColor _queenHighlight = Carrom::Visual::HighlightColor::Unknown;
  std::optional<engine::Vector2> _forcedStrikerPos;
  engine::Weak<engine::SceneObject> _chipsShine;
  engine::Weak<engine::SceneObject> _pocketSelection;
  engine::Tween _chipsShineTween;
  engine::Tween _pocketSelectionTween;
};

}  // namespace Vorl::MiniGames
