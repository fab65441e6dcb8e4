#pragma once
// The two modules that steer diagnostics: the remote settings (logging switches, applied from a
// cached copy at start) and the thresholds of the hang and frame-rate statistics.

#include <cstdint>

#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Config {

// Module "remote_settings". Keys missing from the module keep these defaults.
struct RemoteSettingsConfig {
  bool errorsLogging = true;
  // Error texts are cut to this many characters.
  int32_t errorsLength = 400;
  bool offlineNotifications = true;
  bool performanceLogging = true;
  int32_t performanceFirstDelay = 60;
  int32_t performanceSecondDelay = 60;
  int32_t performanceSendDelayHours = 12;
  // The coins-bonus sale flag of the player state.
  bool christmasEnabled = true;
  bool exceptionsTrace = true;
  bool crashlyticsLogging = true;
};
VORL_RECORD(RemoteSettingsConfig, VORL_FIELD(errorsLogging), VORL_FIELD(errorsLength), VORL_FIELD(offlineNotifications),
            VORL_FIELD(performanceLogging), VORL_FIELD(performanceFirstDelay), VORL_FIELD(performanceSecondDelay),
            VORL_FIELD(performanceSendDelayHours), VORL_FIELD(christmasEnabled), VORL_FIELD(exceptionsTrace),
            VORL_FIELD(crashlyticsLogging))

// Module "statistic_cfg": read by the hang statistics and, for `percent`, the backend client's
// socket-message sampling.
struct StatisticConfig {
  float percent = 0;
  bool isLowFpsStatActive = false;
  int32_t lowFpsThreshold = 0;
  // Seconds.
  int32_t lowFpsDuration = 0;
  int32_t lowFpsRepeatDelayS = 0;
  bool isNoResponseStatActive = false;
  int32_t noResponseThreshold = 0;
  int32_t noResponseDelayMs = 0;
  bool isEffectFpsStatActive = false;
  int32_t effectFpsDropThreshold = 0;
  bool isRoomEnterFpsDropStatActive = false;
  int32_t roomEnterFpsMeasureTimeS = 0;
  int32_t roomEnterFpsDropThreshold = 0;
};
VORL_RECORD(StatisticConfig, VORL_FIELD(percent), VORL_FIELD(isLowFpsStatActive), VORL_FIELD(lowFpsThreshold),
            VORL_FIELD(lowFpsDuration), VORL_FIELD(lowFpsRepeatDelayS), VORL_FIELD(isNoResponseStatActive),
            VORL_FIELD(noResponseThreshold), VORL_FIELD(noResponseDelayMs), VORL_FIELD(isEffectFpsStatActive),
            VORL_FIELD(effectFpsDropThreshold), VORL_FIELD(isRoomEnterFpsDropStatActive),
            VORL_FIELD(roomEnterFpsMeasureTimeS), VORL_FIELD(roomEnterFpsDropThreshold))

}  // namespace Vorl::Config
