#pragma once
// The log filter level and colour mode, applied to the logger by the start-up and by the debug
// panel's log controls.

#include "core/utils/log/Logg.h"
#include "core/utils/common/SingletonComponent.h"

namespace Vorl {

class LoggSettings : public Merovint::Utils::SingletonComponent<LoggSettings> {
 public:
  LogLevelType logLevel = LogLevelType::trace;
  bool isLogColoredEnabled = true;

  // Every level below logLevel is switched off (none silences all); the colour mode follows.
  void UpdateLoggData();
};

}  // namespace Vorl
