#pragma once
#include <memory>

#include "core/utils/SingletonComponent.h"

namespace Vorl {

struct PetsConfig;
struct EventContestConfig;

// The configuration of the running app: pre-login data, the options snapshot and the module
// records. Found in the scene on first use.
class GameConfig : public Merovint::Utils::SingletonComponent<GameConfig> {
 public:
  // The module records of the current options, or none.
  std::shared_ptr<PetsConfig> petsConfig;
  std::shared_ptr<EventContestConfig> eventContestConfig;
};

}  // namespace Vorl
