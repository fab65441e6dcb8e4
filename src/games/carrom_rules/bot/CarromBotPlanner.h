#pragma once
// How a carrom bot plans one shot: whether it should score, which piece into which pocket from
// which striker place, tried out in the bot's own copy of the physics.

#include <array>
#include <functional>
#include <optional>
#include <random>
#include <vector>

#include "games/carrom_rules/bot/CarromBotSettings.h"
#include "games/carrom_rules/physics/CarromPhysics.h"

namespace Vorl::Carrom {

struct StrikerPos {
  Physics::Vector2 Abs;
  float Shift = 0.0f;
};

struct ExpectedMoveResult {
  Physics::MoveSegment Segment;
  std::optional<Physics::MoveSegment> Ricochet;
  Physics::Vector2 PocketPosition;
};

struct MoveOption {
  Physics::Vector2 PocketPosition;
  Physics::MoveSegment PieceSegment;
  std::optional<Physics::MoveSegment> Ricochet;
  Physics::MoveRay StrikerRay;
  float StrikerShift = 0.0f;
};

// A planned hit: the place on the line and the relative hit vector.
struct BotShot {
  float StrikerPlace = 0.0f;
  Physics::Vector2 HitVector;
};

// What the planner reads of the match when it is the bot's turn.
struct BotTurnView {
  const Physics::PiecePositions* positions = nullptr;
  bool isPlayingBlack = true;
  int32_t roundNumber = 0;
  // The board position of the bot's striker at that shift, when it may stand there.
  std::function<std::optional<Physics::Vector2>(float shift)> canPlaceStriker;
};

class CarromBotPlanner {
 public:
  static constexpr int CheckedStrikerPositionsOnOneSide = 3;
  static constexpr int MaxMoveOptionsChecks = 100;

  CarromBotPlanner(const RulesSettings& rules, CarromBotSettings preset, uint32_t seed);

  // The shot for this turn, or none when no striker place or no target is left.
  std::optional<BotShot> CalculateMove(const BotTurnView& view);
  // The chance that this turn's shot is meant to score.
  float HitProbability(const BotTurnView& view);

  const CarromBotSettings& preset() const { return _preset; }
  std::mt19937& random() { return _random; }
  Physics::CarromPhysics& physics() { return _physics; }

 private:
  std::optional<BotShot> CalculateStrike(const BotTurnView& view, bool isMissed);
  bool GenerateStrikerPositions(const BotTurnView& view);
  void AddSimplePocketShots(const std::vector<int32_t>& pieceIds, float pocketPosNoise);
  std::optional<Physics::MoveRay> ConstructClearHit(const Physics::MoveSegment& targetMovement, Physics::Vector2 strikerPos);
  std::optional<MoveOption> SimulateMoves(const BotTurnView& view, std::vector<ExpectedMoveResult>& candidates,
                                          bool isMissed);
  void FillMoveOptions(const std::vector<ExpectedMoveResult>& candidates, size_t minOptions, size_t maxOptions);
  std::optional<MoveOption> FindBestSimulatedOption(const BotTurnView& view, bool isMissed);
  std::optional<BotShot> GetRandomStrike(const BotTurnView& view, bool isMissStrike);
  bool IsOwn(int32_t id, bool isPlayingBlack) const;
  bool IsQueenShot(const BotTurnView& view) const;

  RulesSettings _rules;
  CarromBotSettings _preset;
  Physics::CarromPhysics _physics;
  std::mt19937 _random;
  std::array<std::optional<StrikerPos>, 9> _checkedStrikerPositions;
  std::vector<MoveOption> _options;
  std::vector<MoveOption> _reserveOptions;
  std::vector<int32_t> _pocketedIds;
  std::vector<int32_t> _targets;
  std::vector<ExpectedMoveResult> _scoringCandidates;
  size_t _uncheckedCandidates = 0;
  Physics::SegmentLists _segments;
};

}  // namespace Vorl::Carrom
