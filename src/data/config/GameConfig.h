#pragma once
#include <memory>
#include <string>

#include "core/utils/common/SingletonComponent.h"

namespace Vorl {

struct BuildConfig;
struct PetsConfig;
struct EventContestConfig;

// The configuration of the running app: pre-login data, the options snapshot and the module
// records. Found in the scene on first use.
class GameConfig : public Merovint::Utils::SingletonComponent<GameConfig> {
 public:
  // The module records of the current options, or none.
  std::shared_ptr<PetsConfig> petsConfig;
  std::shared_ptr<EventContestConfig> eventContestConfig;
  // The running edition's short name (from the edition table by bundle name); sprite paths under
  // "ImagesPerApp" take it as the prefix of their atlas group.
  std::string shortAppName;
  // The edition's build settings (text colour theme and the like); none until start-up sets them.
  std::shared_ptr<BuildConfig> buildConfig;
};

}  // namespace Vorl
