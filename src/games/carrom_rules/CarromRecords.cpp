// The readers of the carrom records, instantiated once here.
#include <cmath>

#include "core/mapping/RecordImpl.h"
#include "core/mapping/RecordReader.h"
#include "games/carrom_rules/RulesSettings.h"
#include "games/carrom_rules/bot/CarromBotSettings.h"

namespace Vorl::Carrom {

VORL_RECORD_IMPL(RulesSettings, CarromBotShotSettings, CarromBotSettings)

std::optional<RulesSettings> RulesSettings::Read(std::string_view json, std::string& error) {
  RulesSettings settings;
  // Refuses in two stages: unreadable text first, then values that Problem() rejects. On success
  // error ends up empty, because it has just been assigned Problem()'s empty result.
  if (!Records::ReadJson(json, settings, error)) return std::nullopt;
  error = settings.Problem();
  if (!error.empty()) return std::nullopt;
  return settings;
}

std::string RulesSettings::ToJson() const { return VorlRecordToJson(*this).dump(); }

std::optional<CarromBotSettings> CarromBotSettings::Read(std::string_view json, std::string& error) {
  CarromBotSettings settings;
  if (!Records::ReadJson(json, settings, error)) return std::nullopt;
  // Problem() runs on the merged settings, so a default left in place is checked together with the
  // values that were read.
  error = settings.Problem();
  if (!error.empty()) return std::nullopt;
  return settings;
}

std::string CarromBotSettings::Problem() const {
  const auto& s = shotSettings;
  const struct {
    const char* name;
    float min;
    float max;
  } ranges[] = {
      {"moveDelaySeconds", moveDelaySecondsMin, moveDelaySecondsMax},
      {"hitProbability", s.minHitProbability, s.maxHitProbability},
      {"scoredStrikePocketShift", s.scoredStrikePocketShiftMin, s.scoredStrikePocketShiftMax},
      {"missedStrikePocketShift", s.missedStrikePocketShiftMin, s.missedStrikePocketShiftMax},
      {"missedStrikePositionNoise", s.missedStrikePositionNoiseMin, s.missedStrikePositionNoiseMax},
      {"missedStrikeStartSpeed", s.missedStrikeStartSpeedMin, s.missedStrikeStartSpeedMax},
  };
  for (const auto& r : ranges) {
    // Finiteness comes first because a comparison with NaN is false, so a NaN bound would slip
    // past the order check below.
    if (!std::isfinite(r.min) || !std::isfinite(r.max)) return std::string(r.name) + " must be finite";
    // The planner passes the hit probability pair to std::clamp, which is undefined when the low
    // bound exceeds the high one. Equal bounds are allowed and fix the value: 2 and 2 give a
    // constant delay of 2 seconds.
    if (r.min > r.max) return std::string(r.name) + " minimum is above its maximum";
  }
  if (!std::isfinite(randomness)) return "randomness must be finite";
  return {};
}

}  // namespace Vorl::Carrom
