#pragma once
// A server-configured module as it travels: the module registry reads its parameters into the
// typed record of its key.

#include <string>

#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Config {

struct Module {
  // The module key.
  std::string type;
  bool enabled = false;
  // The module's settings object, whatever its shape.
  Records::RawJson parameters;
};
VORL_RECORD(Module, VORL_FIELD(type), VORL_FIELD(enabled), VORL_FIELD(parameters))

}  // namespace Vorl::Config
