// The module keys the client understands and the record type of each, in registration order.
// The registrations are split over three sources: each registration instantiates its module's
// container, and all of them in one source took over 2 GB to compile.

#include "data/config/ModulesConfig.h"

namespace Vorl::Config {

void ModulesConfig::Setup() {
  if (isSetUp()) return;
  SetupFirstModules();
  SetupMiddleModules();
  SetupLastModules();
}

}  // namespace Vorl::Config
