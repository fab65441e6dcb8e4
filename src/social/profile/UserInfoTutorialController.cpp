#include "social/profile/UserInfoTutorialController.h"

#include "data/config/ModulesConfig.h"
#include "data/config/UserProfileRecords.h"

namespace Vorl {

std::shared_ptr<Config::UserInfoTutorialData> UserInfoTutorialController::tutorialData() const {
  auto profile = Config::ModulesConfig::instance().GetModuleConfig<Config::UserProfileConfig>();
  return profile ? profile->tutorialData : nullptr;
}

}  // namespace Vorl
