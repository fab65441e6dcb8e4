/*
 * Checks that a set of carrom rules is playable and derives the board layout from it. Problem()
 * reports the first fault it meets and returns an empty string when there is none. The geometry
 * functions keep no state and do not validate, so they rely on settings that have passed
 * Problem(). Positions are measured from the board centre, and a side's striker line is built from
 * two perpendicular unit directions.
 */
#include "games/carrom_rules/RulesSettings.h"

#include <cmath>
#include <stdexcept>


namespace Vorl::Carrom {

const char* StatusName(CarromGameStatus status) {
  switch (status) {
    case CarromGameStatus::ExpectingMovePlayer0: return "ExpectingMovePlayer0";
    case CarromGameStatus::ExpectingMovePlayer1: return "ExpectingMovePlayer1";
    case CarromGameStatus::ExpectingMovePlayer2: return "ExpectingMovePlayer2";
    case CarromGameStatus::ExpectingMovePlayer3: return "ExpectingMovePlayer3";
    case CarromGameStatus::WinPlayer0: return "WinPlayer0";
    case CarromGameStatus::WinPlayer1: return "WinPlayer1";
    case CarromGameStatus::WinPlayer2: return "WinPlayer2";
    case CarromGameStatus::WinPlayer3: return "WinPlayer3";
    case CarromGameStatus::Unknown: return "Unknown";
  }
  // Reached only by a value outside the enumerators, such as a raw 5 cast to the enum.
  return "Unknown";
}

namespace {

// The isfinite test is what stops infinity, which would pass the comparison with zero.
bool PositiveFinite(float v) { return std::isfinite(v) && v > 0.0f; }
bool Factor(float v) { return std::isfinite(v) && v > 0.0f && v <= 1.0f; }

}  // namespace

std::string RulesSettings::Problem() const {
  // The start table has 13 slots: one for the queen and twice six for the colours.
  if (coloredPiecesCount < 1 || coloredPiecesCount > MaxColoredPiecesCount)
    return "coloredPiecesCount must be 1 to 6, is " + std::to_string(coloredPiecesCount);
  // A turn of no seconds times out at once, and a match lost at no time-outs ends at the first.
  if (secondsForBlackMove < 1) return "secondsForBlackMove must be at least 1, is " + std::to_string(secondsForBlackMove);
  if (secondsForWhiteMove < 1) return "secondsForWhiteMove must be at least 1, is " + std::to_string(secondsForWhiteMove);
  if (timeOutsToWin < 1) return "timeOutsToWin must be at least 1";
  // A shot played back at no speed never ends, so its player's turn runs out watching it.
  const std::pair<const char*, float> positive[] = {
      {"visualizationTimeScale", visualizationTimeScale},
      {"boardSize", boardSize},
      {"pocketDiameter", pocketDiameter},
      {"colorPieceDiameter", colorPieceDiameter},
      {"strikerPieceDiameter", strikerPieceDiameter},
      {"colorPieceMass", colorPieceMass},
      {"strikerPieceMass", strikerPieceMass},
      {"maxStartSpeed", maxStartSpeed},
      {"slowdownAcceler", slowdownAcceler},
  };
  for (const auto& [name, value] : positive)
    if (!PositiveFinite(value)) return std::string(name) + " must be finite and positive";
  // Zero and negative shifts are accepted; a negative one moves the pockets outwards from the
  // centre.
  if (!std::isfinite(pocketShift)) return "pocketShift must be finite";
  const std::pair<const char*, float> factors[] = {
      {"strikerPlacementLineRelOffset", strikerPlacementLineRelOffset},
      {"strikerPlacementLineWidthPart", strikerPlacementLineWidthPart},
      {"collisionStrikerPieceSlowdownCoeff", collisionStrikerPieceSlowdownCoeff},
      {"collisionPiecePieceSlowdownCoeff", collisionPiecePieceSlowdownCoeff},
      {"collisionStrikerBoardSlowdownCoeff", collisionStrikerBoardSlowdownCoeff},
      {"collisionPieceBoardSlowdownCoeff", collisionPieceBoardSlowdownCoeff},
  };
  for (const auto& [name, value] : factors)
    if (!Factor(value)) return std::string(name) + " must lie in (0, 1]";
  return {};
}

engine::Vector2 BoardGeometry::DownToStrikerDir(PlayerSide side) {
  switch (side) {
    case PlayerSide::Bottom: return {0.0f, -1.0f};
    case PlayerSide::Top: return {0.0f, 1.0f};
    case PlayerSide::Left: return {-1.0f, 0.0f};
    case PlayerSide::Right: return {1.0f, 0.0f};
  }
  throw std::invalid_argument("Unsupported side " + std::to_string(static_cast<int32_t>(side)));
}

// For each side this is DownToStrikerDir turned a quarter turn counter-clockwise, which is the
// player's right when facing the centre. Change both together, or positive shifts will run the
// wrong way on that side.
engine::Vector2 BoardGeometry::RightDir(PlayerSide side) {
  switch (side) {
    case PlayerSide::Bottom: return {1.0f, 0.0f};
    case PlayerSide::Top: return {-1.0f, 0.0f};
    case PlayerSide::Left: return {0.0f, -1.0f};
    case PlayerSide::Right: return {0.0f, 1.0f};
  }
  throw std::invalid_argument("Unsupported side " + std::to_string(static_cast<int32_t>(side)));
}

engine::Vector2 BoardGeometry::StrikerPosition(const RulesSettings& s, PlayerSide side, float shift) {
  const engine::Vector2 downToStrikerDir = DownToStrikerDir(side);
  const engine::Vector2 rightDir = RightDir(side);
  // With the defaults the line lies 0.68 * 0.5 * 5 = 1.7 from the centre and reaches 5 * 0.575 *
  // 0.5 = 1.4375 to each side. Shift 1 is therefore (1.4375, -1.7) for Bottom and (-1.4375, 1.7)
  // for Top.
  const float offset = s.strikerPlacementLineRelOffset * 0.5f * s.boardSize;
  const float halfLine = s.boardSize * s.strikerPlacementLineWidthPart * 0.5f;
  return downToStrikerDir * offset + rightDir * (halfLine * shift);
}

void BoardGeometry::GetPocket(const RulesSettings& s, int32_t index, engine::Vector2& position, float& radius) {
  // Distance of a pocket centre from both axes; the defaults give 2.5 - 0.246 - 0.03 = 2.224.
  const float c = s.HalfBoardSize() - s.pocketDiameter / 2.0f - s.pocketShift;
  radius = s.pocketDiameter / 2.0f;
  switch (index) {
    case 0: position = {-c, -c}; break;
    case 1: position = {-c, c}; break;
    case 2: position = {c, -c}; break;
    case 3: position = {c, c}; break;
    // An unknown index does not throw as an unknown side does; the radius is still filled in.
    default: position = {}; break;
  }
}

std::array<engine::Vector2, StartSlotsCount> BoardGeometry::StartSlots(const RulesSettings& s) {
  // Hexagonal packing with small gaps so that pieces do not start in contact. The default diameter
  // 0.251 gives d = 0.261 and a column spacing a of about 0.236, so diagonal neighbours are about
  // 0.27 apart. Slot 0 is the centre, 1 to 6 the inner ring and 7 to 12 the outer one.
  const float d = s.colorPieceDiameter + 0.01f;
  const float a = d * 0.8660254f + 0.01f;
  return {{{0.0f, 0.0f},
           {0.0f, d},
           {a, d / 2.0f},
           {a, -d / 2.0f},
           {0.0f, -d},
           {-a, -d / 2.0f},
           {-a, d / 2.0f},
           {a, 1.5f * d},
           {2.0f * a, 0.0f},
           {a, -1.5f * d},
           {-a, -1.5f * d},
           {-2.0f * a, 0.0f},
           {-a, 1.5f * d}}};
}

}  // namespace Vorl::Carrom
