#pragma once
#include <memory>

#include "data/config/ModuleConfigStandIns.h"
#include "data/config/ModulesConfig.h"

namespace Vorl::Auth {

// The account module record, or null before it arrived.
inline std::shared_ptr<Config::AuthConfig> CurrentAuthConfig() {
  return Config::ModulesConfig::instance().GetModuleConfig<Config::AuthConfig>();
}

inline std::shared_ptr<Config::PopupsConfig> CurrentPopupsConfig() {
  return Config::ModulesConfig::instance().GetModuleConfig<Config::PopupsConfig>();
}

}  // namespace Vorl::Auth
