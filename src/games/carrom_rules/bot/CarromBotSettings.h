#pragma once
// A carrom bot's preset: how likely its shots are to score, how it aims a miss, how long it thinks.

#include <optional>
#include <string>
#include <string_view>

#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Carrom {

struct CarromBotShotSettings {
  bool isBorderShotOn = true;
  bool queenDirectShot = true;
  bool isPocketOpponentPiecesWithOursOn = true;
  int32_t chainShotsDepth = 0;
  float minHitProbability = 0.0f;
  float maxHitProbability = 1.0f;
  float scoredStrikePocketShiftMin = 0.0f;
  float scoredStrikePocketShiftMax = 0.8f;
  float missedStrikePocketShiftMin = 1.5f;
  float missedStrikePocketShiftMax = 2.5f;
  float missedStrikePositionNoiseMin = 1.1f;
  float missedStrikePositionNoiseMax = 1.5f;
  float missedStrikeStartSpeedMin = 0.6f;
  float missedStrikeStartSpeedMax = 0.9f;
};
VORL_RECORD(CarromBotShotSettings, VORL_FIELD(isBorderShotOn), VORL_FIELD(queenDirectShot),
            VORL_FIELD(isPocketOpponentPiecesWithOursOn), VORL_FIELD(chainShotsDepth), VORL_FIELD(minHitProbability),
            VORL_FIELD(maxHitProbability), VORL_FIELD(scoredStrikePocketShiftMin),
            VORL_FIELD(scoredStrikePocketShiftMax), VORL_FIELD(missedStrikePocketShiftMin),
            VORL_FIELD(missedStrikePocketShiftMax), VORL_FIELD(missedStrikePositionNoiseMin),
            VORL_FIELD(missedStrikePositionNoiseMax), VORL_FIELD(missedStrikeStartSpeedMin),
            VORL_FIELD(missedStrikeStartSpeedMax))

struct CarromBotSettings {
  std::string botPresetId;
  bool tutorialNoWin = false;
  std::string tutorialAfterFirstMoveSmileId = "smileA";
  CarromBotShotSettings shotSettings;
  int32_t targetTurnsToWin = 10;
  float randomness = 0.1f;
  float moveDelaySecondsMin = 2.0f;
  float moveDelaySecondsMax = 6.0f;

  // Reads a preset: missing keys keep the defaults. A preset whose ranges are upside down (a
  // minimum above its maximum) or not finite is refused, as unreadable text is, with the reason
  // in `error`.
  static std::optional<CarromBotSettings> Read(std::string_view json, std::string& error);
  std::string Problem() const;
};
VORL_RECORD(CarromBotSettings, VORL_FIELD(botPresetId), VORL_FIELD(tutorialNoWin),
            VORL_FIELD(tutorialAfterFirstMoveSmileId), VORL_FIELD(shotSettings), VORL_FIELD(targetTurnsToWin),
            VORL_FIELD(randomness), VORL_FIELD(moveDelaySecondsMin), VORL_FIELD(moveDelaySecondsMax))

}  // namespace Vorl::Carrom
