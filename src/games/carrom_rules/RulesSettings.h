#pragma once
// The per-session carrom parameters the backend sends as JSON text with the session, and the
// board geometry that follows from them.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"
#include "engine/ui/Geometry.h"
#include "games/carrom_rules/CarromTypes.h"

namespace Vorl::Carrom {

struct RulesSettings {
  int32_t secondsForBlackMove = 30;
  int32_t secondsForWhiteMove = 30;
  int32_t coloredPiecesCount = 6;
  float visualizationTimeScale = 5.0f;
  float boardSize = 5.0f;
  float pocketDiameter = 0.492f;
  float pocketShift = 0.03f;
  float colorPieceDiameter = 0.251f;
  float strikerPieceDiameter = 0.364f;
  float colorPieceMass = 0.00525f;
  float strikerPieceMass = 0.015f;
  float maxStartSpeed = 1.1f;
  float slowdownAcceler = 0.1f;
  float strikerPlacementLineRelOffset = 0.68f;
  float strikerPlacementLineWidthPart = 0.575f;
  float collisionStrikerPieceSlowdownCoeff = 0.8f;
  float collisionPiecePieceSlowdownCoeff = 0.9f;
  float collisionStrikerBoardSlowdownCoeff = 0.9f;
  float collisionPieceBoardSlowdownCoeff = 0.95f;
  uint32_t timeOutsToWin = 2;

  float HalfBoardSize() const { return boardSize * 0.5f; }
  int32_t MaxPieceId() const { return MaxPieceIdFor(coloredPiecesCount); }

  // Reads the JSON text: missing keys keep the defaults, unknown keys are ignored. Settings the
  // game cannot be played with are refused as unreadable text is: a zero deceleration would make
  // every stop time infinite, more than six pieces a colour do not fit the start table, and a
  // size, mass or speed that is not a positive number (or a speed factor outside (0, 1]) breaks
  // the motion model. Gives the reason in `error`.
  static std::optional<RulesSettings> Read(std::string_view json, std::string& error);
  // The settings as the session carries them (every key written), for a session the app rewrites.
  std::string ToJson() const;
  // Empty when the settings are usable, otherwise what is wrong.
  std::string Problem() const;
};
VORL_RECORD(RulesSettings, VORL_FIELD(secondsForBlackMove), VORL_FIELD(secondsForWhiteMove),
            VORL_FIELD(coloredPiecesCount), VORL_FIELD(visualizationTimeScale), VORL_FIELD(boardSize),
            VORL_FIELD(pocketDiameter), VORL_FIELD(pocketShift), VORL_FIELD(colorPieceDiameter),
            VORL_FIELD(strikerPieceDiameter), VORL_FIELD(colorPieceMass), VORL_FIELD(strikerPieceMass),
            VORL_FIELD(maxStartSpeed), VORL_FIELD(slowdownAcceler), VORL_FIELD(strikerPlacementLineRelOffset),
            VORL_FIELD(strikerPlacementLineWidthPart), VORL_FIELD(collisionStrikerPieceSlowdownCoeff),
            VORL_FIELD(collisionPiecePieceSlowdownCoeff), VORL_FIELD(collisionStrikerBoardSlowdownCoeff),
            VORL_FIELD(collisionPieceBoardSlowdownCoeff), VORL_FIELD(timeOutsToWin))

// The board geometry: pockets, striker lines and the start slots.
struct BoardGeometry {
  // Unit directions of a side's striker line: towards the line from the centre, and along it.
  // Throws std::invalid_argument("Unsupported side N") for a side outside the four.
  static engine::Vector2 DownToStrikerDir(PlayerSide side);
  static engine::Vector2 RightDir(PlayerSide side);
  // The striker's place on a side's line at shift s (-1 .. 1 along the line).
  static engine::Vector2 StrikerPosition(const RulesSettings& settings, PlayerSide side, float shift);
  static void GetPocket(const RulesSettings& settings, int32_t index, engine::Vector2& position, float& radius);
  static std::array<engine::Vector2, StartSlotsCount> StartSlots(const RulesSettings& settings);
};

}  // namespace Vorl::Carrom
