// The module accessors of GameConfig, apart from its other sources so that only this one needs
// every module record.

#include "data/config/EventContestConfig.h"
#include "data/config/GameConfig.h"
#include "data/config/ModuleConfigStandIns.h"
#include "data/config/PetsConfig.h"

namespace Vorl {

#define VORL_DEFINE_MODULE_CONFIG_(name, Type) \
  std::shared_ptr<Config::Type> GameConfig::name() const { return ModuleConfig<Config::Type>(); }
#define VORL_DEFINE_MODULE_ENABLED_(name, Type) \
  bool GameConfig::name() const { return ModuleEnabled<Config::Type>(); }
VORL_GAME_CONFIG_MODULES(VORL_DEFINE_MODULE_CONFIG_, VORL_DEFINE_MODULE_ENABLED_)
#undef VORL_DEFINE_MODULE_CONFIG_
#undef VORL_DEFINE_MODULE_ENABLED_

}  // namespace Vorl
