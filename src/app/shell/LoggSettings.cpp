/*
 * Pushes the level and colour fields into Logg's static state.
 */
#include "app/shell/LoggSettings.h"

namespace Vorl {

void LoggSettings::UpdateLoggData() {
  Logg::SetFilter(logLevel);
  Logg::IsColoredModeActive = isLogColoredEnabled;
}

}  // namespace Vorl
