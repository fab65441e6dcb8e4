// The VIP system's new level with the system on: the third level's big badge over its number.
#include <any>
#include <memory>

#include "app/Game.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "dialogs/shop/VipRewardDialogs.h"
#include "engine/loop/Scene.h"
#include "gallery/GalleryRecords.h"
#include "ui/framework/Gallery.h"

namespace Vorl::FeatureDialogs {
namespace {

// The record whose VIP system controller the dialog reads its level from.
std::shared_ptr<Game> VipSystemRecord() { return std::make_shared<Game>(); }

std::any VipSystemAtLevelThree() {
  if (!GameConfig::hasInstance()) engine::SceneObject::Create("Boot")->MakeComponent<GameConfig>();
  auto& modules = Config::ModulesConfig::instance();
  modules.Setup();
  modules.UpdateModules({{"vip_system", true,
                          {R"({"currentLevel":3,"currentVipPoints":1200,"levels":[{"levelId":1,"benefits":[]},)"
                           R"({"levelId":2,"benefits":[]},{"levelId":3,"benefits":[]}]})"}}});
  return std::any();
}

}  // namespace

VORL_GALLERY_RECORD(VipSystemLevelIncreasedDialog, "level_three", VipSystemRecord)
VORL_GALLERY_SAMPLE(VipSystemLevelIncreasedDialog, "level_three", [] { return VipSystemAtLevelThree(); })

}  // namespace Vorl::FeatureDialogs
