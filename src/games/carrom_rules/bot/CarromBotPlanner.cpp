/*
 * Chooses a bot's shot by trying hits on a private copy of the board. CalculateMove first decides
 * by chance whether the shot should score or miss, then CalculateStrike gathers striker places,
 * clear piece-to-pocket paths and striker hits that produce them, and simulates those hits. If
 * none is usable, it falls back to a simpler strike at one piece. The steps share member lists and
 * one physics object, so they must run in order, and the physics is reset to the real positions
 * before each simulation. All random choices draw from one seeded generator, so the order of draws
 * affects the result.
 */
#include "games/carrom_rules/bot/CarromBotPlanner.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/utils/log/Logg.h"
#include "games/carrom_rules/physics/VectorMath.h"

namespace Vorl::Carrom {

using namespace Physics;

CarromBotPlanner::CarromBotPlanner(const RulesSettings& rules, CarromBotSettings preset, uint32_t seed)
    : _rules(rules), _preset(std::move(preset)), _physics(rules, true), _random(seed) {
  // Made once and passed to every simulated hit.
  _segments = _physics.MakeSegmentLists();
}

bool CarromBotPlanner::IsOwn(int32_t id, bool isPlayingBlack) const {
  return isPlayingBlack ? _physics.IsBlackPiece(id) : _physics.IsWhitePiece(id);
}

bool CarromBotPlanner::IsQueenShot(const BotTurnView& view) const {
  const auto& p = *view.positions;
  if (!_preset.shotSettings.queenDirectShot || !p[QueenId]) return false;
  int32_t own = 0;
  for (int32_t id = 2; id <= _physics.MaxPieceId(); ++id) own += p[static_cast<size_t>(id)] && IsOwn(id, view.isPlayingBlack);
  // True only when a single own piece remains beside the queen. The queen then becomes the sole
  // target, since the own piece is left out of the list.
  return own == 1;
}

float CarromBotPlanner::HitProbability(const BotTurnView& view) {
  const auto& p = *view.positions;
  const auto& shot = _preset.shotSettings;
  int32_t own = 0;
  int32_t opponent = 0;
  for (int32_t id = 2; id <= _physics.MaxPieceId(); ++id) {
    if (!p[static_cast<size_t>(id)]) continue;
    (IsOwn(id, view.isPlayingBlack) ? own : opponent) += 1;
  }
  const bool queenOnBoard = p[QueenId].has_value();
  if (_preset.tutorialNoWin) {
    // Grows as the opponent's pieces leave the board, plus one once the queen is gone. With three
    // opponent pieces and no queen it is 1 + 5 - 3 = 3, so round 10 gives 0.3 before the limits
    // apply.
    const float numerator = std::max(0.0f, (queenOnBoard ? 0.0f : 1.0f) + 5.0f - static_cast<float>(opponent));
    float chance = 0.0f;
    // Round zero is handled apart because the other branch divides by the round number.
    if (view.roundNumber <= 0)
      chance = numerator > 0.0f ? shot.maxHitProbability : 0.0f;
    else
      chance = std::clamp(numerator / static_cast<float>(view.roundNumber), shot.minHitProbability, shot.maxHitProbability);
    // The tutorial bot never gets ahead of the player.
    return own < opponent ? 0.0f : std::clamp(chance, 0.0f, 1.0f);
  }
  const float spread = RandomRange(_random, -_preset.randomness, _preset.randomness);
  // Spreads the remaining pieces over the turns left: three own pieces and the queen over eight
  // turns give 0.5, and a spread of 0.2 raises that to 0.6. Past the target round the divisor
  // stays at 1.
  const float turnsLeft = static_cast<float>(std::max(1, _preset.targetTurnsToWin - view.roundNumber));
  const float chance = (1.0f + spread) * static_cast<float>(own + (queenOnBoard ? 1 : 0)) / turnsLeft;
  // The outer clamp is needed because the settings check only orders the two limits and does not
  // hold them within 0 to 1.
  return std::clamp(std::clamp(chance, shot.minHitProbability, shot.maxHitProbability), 0.0f, 1.0f);
}

std::optional<BotShot> CarromBotPlanner::CalculateMove(const BotTurnView& view) {
  if (!view.positions || !view.canPlaceStriker) return std::nullopt;
  const float chance = HitProbability(view);
  // A zero chance must miss even if the draw is also 0, hence the separate test; it also skips the
  // draw.
  const bool isMissed = !(chance > 0.0f && chance >= RandomRange(_random, 0.0f, 1.0f));
  return CalculateStrike(view, isMissed);
}

bool CarromBotPlanner::GenerateStrikerPositions(const BotTurnView& view) {
  float shifts[9] = {};
  // Each draw starts at the previous one, so 0 <= m0 <= m1 <= m2 <= 1. Values 0.2, 0.5 and 0.8 are
  // used on both sides of the centre, together with 0 and the two ends, giving nine shifts.
  const float m0 = RandomRange(_random, 0.0f, 1.0f / 3.0f);
  const float m1 = RandomRange(_random, m0, 2.0f / 3.0f);
  const float m2 = RandomRange(_random, m1, 1.0f);
  shifts[0] = -m2;
  shifts[1] = -m1;
  shifts[2] = -m0;
  shifts[3] = 0.0f;
  shifts[4] = m0;
  shifts[5] = m1;
  shifts[6] = m2;
  shifts[7] = -1.0f;
  shifts[8] = 1.0f;
  bool any = false;
  for (size_t i = 0; i < 9; ++i) {
    // Clears last turn's entry, or a place that is now blocked would still look usable.
    _checkedStrikerPositions[i].reset();
    if (const auto position = view.canPlaceStriker(shifts[i])) {
      _checkedStrikerPositions[i] = StrikerPos{*position, shifts[i]};
      any = true;
    }
  }
  return any;
}

void CarromBotPlanner::AddSimplePocketShots(const std::vector<int32_t>& pieceIds, float pocketPosNoise) {
  _scoringCandidates.clear();
  _uncheckedCandidates = 0;
  for (int32_t id : pieceIds) {
    const auto piece = _physics.GetPieceById(id);
    if (!piece) continue;
    for (int32_t pocket = 0; pocket < PocketsCount; ++pocket) {
      const auto [ray, aim] = _physics.collisions().GetSegmentToPocket(piece->Position, pocket, pocketPosNoise);
      const MoveSegment segment(id, 0.0f, ray);
      // Counted before the obstacle test, so it is four for each target still on the board,
      // however many paths are clear.
      ++_uncheckedCandidates;
      CollisionInfo blocked;
      if (!_physics.HasStaticCollision(segment, blocked)) _scoringCandidates.push_back({segment, std::nullopt, aim});
    }
  }
}

std::optional<MoveRay> CarromBotPlanner::ConstructClearHit(const MoveSegment& targetMovement, Vector2 strikerPos) {
  // Builds the full-speed striker path that would send the piece along its wanted ray. It is
  // usable only if the collision found on that path is with this very piece; otherwise something
  // else is in the way.
  const auto striker = _physics.collisions().ConstructHit(targetMovement, strikerPos, _rules.maxStartSpeed);
  if (!striker) return std::nullopt;
  CollisionInfo first;
  if (!_physics.HasStaticCollision(*striker, first)) {
    Logg::LogError("[CarromPhysics] Constructed hit has no collisions");
    return std::nullopt;
  }
  if (first.SecondPieceId != targetMovement.PieceId) return std::nullopt;
  return striker->Ray;
}

std::optional<BotShot> CarromBotPlanner::CalculateStrike(const BotTurnView& view, bool isMissed) {
  if (!GenerateStrikerPositions(view)) return std::nullopt;
  _targets.clear();
  _targets.push_back(QueenId);
  if (!IsQueenShot(view))
    for (int32_t id = 2; id <= _physics.MaxPieceId(); ++id)
      if (IsOwn(id, view.isPlayingBlack)) _targets.push_back(id);
  // Must come before AddSimplePocketShots, which reads piece positions from the physics object.
  _physics.ResetPhysicsTo(*view.positions);
  const auto& shot = _preset.shotSettings;
  // One draw shifts the pocket aim for all candidates of this strike; misses have their own range.
  const float noise = isMissed ? RandomRange(_random, shot.missedStrikePocketShiftMin, shot.missedStrikePocketShiftMax)
                               : RandomRange(_random, shot.scoredStrikePocketShiftMin, shot.scoredStrikePocketShiftMax);
  AddSimplePocketShots(_targets, noise);
  if (_scoringCandidates.empty() && _uncheckedCandidates == 0) return GetRandomStrike(view, isMissed);
  Logg::LogWarning("[CarromBot] No valid options for scoring hit, finding best backup moves");
  const auto option = SimulateMoves(view, _scoringCandidates, isMissed);
  if (!option) return GetRandomStrike(view, isMissed);
  return BotShot{option->StrikerShift, option->StrikerRay.Velocity};
}

std::optional<MoveOption> CarromBotPlanner::SimulateMoves(const BotTurnView& view, std::vector<ExpectedMoveResult>& candidates,
                                                          bool isMissed) {
  _physics.ResetPhysicsTo(*view.positions);
  const auto key = [isMissed](const ExpectedMoveResult& c) {
    const Vector2 path = c.PocketPosition - c.Segment.Ray.StartPoint;
    // A scoring shot prefers the shortest path. A miss prefers paths close to a diagonal: (1, 0.9)
    // gives 0.1 and sorts before (1, 0.1), which gives 0.9.
    const float value = isMissed ? std::fabs(1.0f - std::fabs(path.y / path.x)) : SqrMagnitude(path);
    // A piece already on its aim point has no slope; it sorts last instead of breaking the order.
    return std::isfinite(value) ? value : std::numeric_limits<float>::max();
  };
  // The stable sort keeps equal keys in the order they were added, so a replay sees the same list.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [&key](const ExpectedMoveResult& a, const ExpectedMoveResult& b) { return key(a) < key(b); });
  FillMoveOptions(candidates, 1, isMissed ? 1 : static_cast<size_t>(MaxMoveOptionsChecks));
  return FindBestSimulatedOption(view, isMissed);
}

void CarromBotPlanner::FillMoveOptions(const std::vector<ExpectedMoveResult>& candidates, size_t minOptions,
                                       size_t maxOptions) {
  _options.clear();
  int checks = 0;
  for (const ExpectedMoveResult& candidate : candidates) {
    const Vector2 piece = candidate.Segment.Ray.StartPoint;
    for (const auto& slot : _checkedStrikerPositions) {
      if (!slot || _options.size() >= maxOptions) continue;
      // A striker in front of the piece's path would have to pass through it.
      if (Dot(piece - slot->Abs, candidate.Segment.Ray.Direction) < 0.0f) continue;
      ++checks;
      if (const auto ray = ConstructClearHit(candidate.Segment, slot->Abs))
        _options.push_back({candidate.PocketPosition, candidate.Segment, candidate.Ricochet, *ray, slot->Shift});
    }
    // The budget is tested between candidates, so all slots of the current one are finished first.
    // While there are too few options, the search goes on past the budget.
    if ((checks > MaxMoveOptionsChecks && _options.size() > minOptions) || _options.size() >= maxOptions) break;
  }
}

std::optional<MoveOption> CarromBotPlanner::FindBestSimulatedOption(const BotTurnView& view, bool isMissed) {
  _reserveOptions.clear();
  const bool withOpponent = _preset.shotSettings.isPocketOpponentPiecesWithOursOn;
  std::optional<MoveOption> taken;
  while (!_options.empty() && !taken) {
    const size_t index = RandomIndex(_random, _options.size());
    const MoveOption option = _options[index];
    // Removing the drawn option means each is simulated at most once and the loop must end.
    _options.erase(_options.begin() + static_cast<std::ptrdiff_t>(index));
    _physics.ResetPhysicsTo(*view.positions);
    float duration = 0.0f;
    CollisionInfo first;
    if (!_physics.TryPlaceStriker(option.StrikerRay.StartPoint) ||
        !_physics.TryHitStriker(option.StrikerRay.Velocity, _segments, _pocketedIds, duration, first))
      continue;
    const bool strikerIn = std::find(_pocketedIds.begin(), _pocketedIds.end(), StrikerId) != _pocketedIds.end();
    // Pocketing the striker rules out any shot; pocketing nothing rules out only one meant to
    // score.
    if (strikerIn || (_pocketedIds.empty() && !isMissed)) continue;
    if (_pocketedIds.size() == 1 && _pocketedIds[0] == QueenId) {
      taken = option;
      break;
    }
    int good = 0;
    int bad = 0;
    bool acceptable = true;
    for (size_t i = 0; i < _pocketedIds.size(); ++i) {
      const int32_t id = _pocketedIds[i];
      if (id == QueenId || IsOwn(id, view.isPlayingBlack)) {
        ++good;
        continue;
      }
      ++bad;
      // An opponent piece is tolerated only if the setting allows it and it does not directly
      // follow the queen. With the setting on, own then opponent is acceptable, but queen then
      // opponent is not.
      if (!withOpponent || (i > 0 && _pocketedIds[i - 1] == QueenId)) acceptable = false;
    }
    if (acceptable && (isMissed || good > 0)) {
      taken = option;
      break;
    }
    // A scoring shot that pockets a good piece along with an unacceptable one is kept in case
    // nothing better turns up.
    if ((isMissed && bad == 0) || (!isMissed && good > 0)) _reserveOptions.push_back(option);
  }
  // The last simulation moved the pieces, so the real positions are put back.
  _physics.ResetPhysicsTo(*view.positions);
  if (taken) return taken;
  if (_reserveOptions.empty()) return std::nullopt;
  return _reserveOptions[RandomIndex(_random, _reserveOptions.size())];
}

std::optional<BotShot> CarromBotPlanner::GetRandomStrike(const BotTurnView& view, bool isMissStrike) {
  std::array<size_t, 9> valid{};
  size_t count = 0;
  // Packs the usable slot indexes together so one draw picks evenly among them: slots 0, 3 and 8
  // give a count of 3. GenerateStrikerPositions must have filled the slots for this turn.
  for (size_t i = 0; i < _checkedStrikerPositions.size(); ++i)
    if (_checkedStrikerPositions[i]) valid[count++] = i;
  if (count == 0) return std::nullopt;
  const StrikerPos slot = *_checkedStrikerPositions[valid[RandomIndex(_random, count)]];
  _physics.ResetPhysicsTo(*view.positions);
  std::optional<CarromPhysics::PieceInfo> target =
      IsQueenShot(view) ? _physics.GetPieceById(QueenId) : _physics.GetRandomPiece(QueenId, view.isPlayingBlack, _random);
  if (!target) return std::nullopt;
  const auto& shot = _preset.shotSettings;
  float k = RandomRange(_random, shot.missedStrikePositionNoiseMin, shot.missedStrikePositionNoiseMax);
  float f = RandomRange(_random, shot.missedStrikeStartSpeedMin, shot.missedStrikeStartSpeedMax);
  // Both values are drawn before being overwritten, so scoring and missing strikes use up the same
  // number of draws. For a miss, k scales the target's position about the board centre, so 0.5
  // aims halfway between the centre and the piece, and f scales the speed.
  if (!isMissStrike) k = f = 1.0f;
  const Vector2 direction = NormalizedOrZero(target->Position * k - slot.Abs);
  return BotShot{slot.Shift, direction * (_rules.maxStartSpeed * f)};
}

}  // namespace Vorl::Carrom
