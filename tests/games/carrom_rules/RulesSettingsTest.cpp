/*
 * Checks how carrom rules and bot presets are read from JSON, and the board geometry and status
 * helpers that go with them. Reading gives either a complete settings object, with defaults for
 * absent keys, or nothing and an error text. The geometry tests use default settings, so their
 * numbers follow from a board of size 5. The status test checks which values count as a finished
 * game.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "games/carrom_rules/RulesSettings.h"
#include "games/carrom_rules/bot/CarromBotSettings.h"
#include "games/carrom_rules/physics/CarromPhysics.h"

using namespace Vorl::Carrom;

namespace {

TEST(CarromRulesSettings, EmptyObjectGivesTheDefaults) {
  std::string error;
  const auto s = RulesSettings::Read("{}", error);
  ASSERT_TRUE(s) << error;
  EXPECT_EQ(s->secondsForBlackMove, 30);
  EXPECT_EQ(s->coloredPiecesCount, 6);
  EXPECT_EQ(s->boardSize, 5.0f);
  EXPECT_EQ(s->pocketDiameter, 0.492f);
  EXPECT_EQ(s->slowdownAcceler, 0.1f);
  EXPECT_EQ(s->collisionPieceBoardSlowdownCoeff, 0.95f);
  EXPECT_EQ(s->timeOutsToWin, 2u);
  EXPECT_EQ(s->HalfBoardSize(), 2.5f);
}

TEST(CarromRulesSettings, ThreePiecesAColourLayOutSevenSlots) {
  std::string error;
  // Three a colour make seven slots with the queen: id 1, whites 2 to 4, blacks 5 to 7. The
  // unknown key is ignored and does not make the text invalid.
  const auto s = RulesSettings::Read(R"({"coloredPiecesCount":3,"unknownKey":[1,2]})", error);
  ASSERT_TRUE(s) << error;
  Physics::CarromPhysics physics(*s, true);
  EXPECT_EQ(physics.MaxPieceId(), 7);
  EXPECT_EQ(physics.startPositions().size(), 7u);
  EXPECT_TRUE(physics.IsWhitePiece(4));
  EXPECT_TRUE(physics.IsBlackPiece(5));
  EXPECT_FALSE(physics.IsWhitePiece(5));
  EXPECT_EQ(physics.CountWhite(), 3);
  EXPECT_EQ(physics.CountBlack(), 3);
}

// Settings the motion model cannot run on are refused as unreadable text is.
TEST(CarromRulesSettings, UnplayableSettingsAreRefused) {
  // The value 1e39 is valid JSON but lies beyond the largest float, about 3.4e38, so it cannot
  // become a usable setting. The piece count is refused on both sides of 1 to 6.
  const struct {
    const char* json;
    const char* reason;
  } rows[] = {
      {"not json", "Invalid JSON"},
      {R"({"boardSize":"wide"})", "boardSize"},
      {R"({"coloredPiecesCount":0})", "coloredPiecesCount"},
      {R"({"coloredPiecesCount":7})", "coloredPiecesCount"},
      {R"({"coloredPiecesCount":-3})", "coloredPiecesCount"},
      {R"({"slowdownAcceler":0})", "slowdownAcceler"},
      {R"({"slowdownAcceler":-0.1})", "slowdownAcceler"},
      {R"({"maxStartSpeed":1e39})", "maxStartSpeed"},
      {R"({"boardSize":0})", "boardSize"},
      {R"({"strikerPieceMass":-1})", "strikerPieceMass"},
      {R"({"colorPieceDiameter":0})", "colorPieceDiameter"},
      {R"({"pocketShift":1e39})", "pocketShift"},
      {R"({"collisionPiecePieceSlowdownCoeff":1.5})", "collisionPiecePieceSlowdownCoeff"},
      {R"({"collisionStrikerBoardSlowdownCoeff":0})", "collisionStrikerBoardSlowdownCoeff"},
      {R"({"strikerPlacementLineRelOffset":-0.5})", "strikerPlacementLineRelOffset"},
      {R"({"visualizationTimeScale":0})", "visualizationTimeScale"},
      {R"({"visualizationTimeScale":-2})", "visualizationTimeScale"},
      {R"({"visualizationTimeScale":1e39})", "visualizationTimeScale"},
      {R"({"secondsForBlackMove":0})", "secondsForBlackMove"},
      {R"({"secondsForWhiteMove":-5})", "secondsForWhiteMove"},
      {R"({"timeOutsToWin":0})", "timeOutsToWin"},
  };
  for (const auto& row : rows) {
    std::string error;
    EXPECT_FALSE(RulesSettings::Read(row.json, error)) << row.json;
    // The error has to name the offending key, so that whoever wrote the settings can find it.
    EXPECT_NE(error.find(row.reason), std::string::npos) << row.json << " -> " << error;
  }
  std::string error;
  // The edges are still allowed: a coefficient of exactly 1, one piece a colour, one-second turns
  // and a single time-out.
  EXPECT_TRUE(RulesSettings::Read(R"({"collisionPiecePieceSlowdownCoeff":1,"coloredPiecesCount":1})", error)) << error;
  EXPECT_TRUE(RulesSettings::Read(R"({"secondsForBlackMove":1,"secondsForWhiteMove":1,"timeOutsToWin":1,"visualizationTimeScale":0.1})", error)) << error;
}

TEST(CarromRulesSettings, BotPresetsWithUpsideDownRangesAreRefused) {
  std::string error;
  // A nested object may be partial: only maxHitProbability is given here, and the keys left out
  // keep their defaults.
  const auto preset = CarromBotSettings::Read(R"({"botPresetId":"easy","shotSettings":{"maxHitProbability":0.5}})", error);
  ASSERT_TRUE(preset) << error;
  EXPECT_EQ(preset->botPresetId, "easy");
  EXPECT_EQ(preset->shotSettings.maxHitProbability, 0.5f);
  EXPECT_EQ(preset->moveDelaySecondsMax, 6.0f);
  // A minimum delay of 7 is refused although no maximum is given, because it is compared with the
  // default maximum of 6. The last text is valid JSON, but an array and not an object.
  for (const char* json : {R"({"moveDelaySecondsMin":7})", R"({"shotSettings":{"minHitProbability":0.9,"maxHitProbability":0.1}})",
                           R"({"shotSettings":{"missedStrikeStartSpeedMin":1e39}})", R"({"randomness":1e39})", "[1]"}) {
    EXPECT_FALSE(CarromBotSettings::Read(json, error)) << json;
    EXPECT_FALSE(error.empty()) << json;
  }
}

TEST(CarromBoardGeometry, LinesPocketsAndStartLayout) {
  const RulesSettings s;
  const auto bottom = BoardGeometry::StrikerPosition(s, PlayerSide::Bottom, 0.0f);
  EXPECT_FLOAT_EQ(bottom.x, 0.0f);
  EXPECT_FLOAT_EQ(bottom.y, -1.7f);
  // Shift runs from -1 to 1 along the line, and +1 is the right hand of the player sitting there.
  // That is +x at the bottom, -x at the top, -y on the left and +y on the right, each 1.4375 from
  // the middle.
  EXPECT_FLOAT_EQ(BoardGeometry::StrikerPosition(s, PlayerSide::Bottom, 1.0f).x, 1.4375f);
  const auto top = BoardGeometry::StrikerPosition(s, PlayerSide::Top, 1.0f);
  EXPECT_FLOAT_EQ(top.x, -1.4375f);
  EXPECT_FLOAT_EQ(top.y, 1.7f);
  const auto left = BoardGeometry::StrikerPosition(s, PlayerSide::Left, 1.0f);
  EXPECT_FLOAT_EQ(left.x, -1.7f);
  EXPECT_FLOAT_EQ(left.y, -1.4375f);
  EXPECT_FLOAT_EQ(BoardGeometry::StrikerPosition(s, PlayerSide::Right, -1.0f).y, -1.4375f);
  // A side outside the four has no line, so the call throws instead of returning some position.
  EXPECT_THROW(BoardGeometry::StrikerPosition(s, static_cast<PlayerSide>(4), 0.0f), std::invalid_argument);

  engine::Vector2 pocket;
  float radius = 0;
  // Pocket 1 is the top left one. The diameter of 0.492 comes back as a radius of 0.246.
  BoardGeometry::GetPocket(s, 1, pocket, radius);
  EXPECT_FLOAT_EQ(pocket.x, -2.224f);
  EXPECT_FLOAT_EQ(pocket.y, 2.224f);
  EXPECT_FLOAT_EQ(radius, 0.246f);

  Physics::CarromPhysics physics(s, true);
  EXPECT_EQ(physics.GetPieceById(QueenId)->Position, (engine::Vector2{0.0f, 0.0f}));
  EXPECT_FLOAT_EQ(physics.GetPieceById(2)->Position.y, 0.261f);
  // Piece 8 sits beside the queen at half the height of piece 2: 0.261 / 2 = 0.1305.
  EXPECT_NEAR(physics.GetPieceById(8)->Position.x, 0.236f, 0.0005f);
  EXPECT_FLOAT_EQ(physics.GetPieceById(8)->Position.y, 0.1305f);
  // A fresh layout has no striker; it has to be placed before the first hit.
  EXPECT_FALSE(physics.GetPieceById(StrikerId));
  // The colours alternate around the queen: every slot is taken once.
  for (int32_t id = 2; id <= physics.MaxPieceId(); ++id)
    for (int32_t other = id + 1; other <= physics.MaxPieceId(); ++other)
      EXPECT_FALSE(physics.GetPieceById(id)->Position == physics.GetPieceById(other)->Position) << id << " " << other;
}

TEST(CarromStatus, WinsAndGameOver) {
  EXPECT_EQ(CarromGameStatusExtensions::GetWinByPlayerId(1), CarromGameStatus::WinPlayer1);
  // Player ids run from 0 to 3, so 4 and -1 both give Unknown, which does not count as the end of
  // a game.
  EXPECT_EQ(CarromGameStatusExtensions::GetWinByPlayerId(4), CarromGameStatus::Unknown);
  EXPECT_EQ(CarromGameStatusExtensions::GetWinByPlayerId(-1), CarromGameStatus::Unknown);
  EXPECT_FALSE(CarromGameStatusExtensions::IsGameOver(CarromGameStatus::Unknown));
  EXPECT_FALSE(CarromGameStatusExtensions::IsGameOver(CarromGameStatus::ExpectingMovePlayer3));
  EXPECT_TRUE(CarromGameStatusExtensions::IsGameOver(CarromGameStatus::WinPlayer3));
}

}  // namespace
