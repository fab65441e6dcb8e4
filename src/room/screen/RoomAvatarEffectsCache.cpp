#include "room/screen/RoomAvatarEffectsCache.h"

#include "core/utils/log/Logg.h"
#include "core/mapping/RecordMapping.h"
#include "core/utils/images/RemoteAssetBundle.h"
#include "data/config/GameConfig.h"
#include "engine/media/AssetBundle.h"
#include "ui/dialogs/common/DialogSupport.h"

namespace Vorl::Room {

namespace {
const char* EffectTypeName(EffectType type) {
  switch (type) {
    case EffectType::RoomExit: return "RoomExit";
    case EffectType::MoveToCenter: return "MoveToCenter";
    case EffectType::PlayerChoose: return "PlayerChoose";
    default: return "RoomEnter";
  }
}
}  // namespace

std::string RoomAvatarEffectsCache::Address(const std::string& addressTemplate, int id, EffectType type) {
  // This client is built for phones that take ETC2 textures; the iPhone's format is not used.
  std::string address = UI::Dialogs::ReplaceAll(addressTemplate, "{format}", "ETC2");
  address = UI::Dialogs::ReplaceAll(address, "{type}", EffectTypeName(type));
  return UI::Dialogs::ReplaceAll(address, "{id}", std::to_string(id));
}

std::shared_ptr<AnimationTemplateReference> RoomAvatarEffectsCache::GetAnimationTemplate(int id, EffectType type) {
  for (const auto& entry : _bundles) {
    if (entry->id != id || entry->type != type) continue;
    // A failed download is tried again by the seat that needs it next, up to the bound.
    if (entry->loaded() && !entry->error.empty() && entry->attempts < kMaxAttempts) {
      Utils::RemoteAssetBundle::ForgetFailed(entry->address);
      entry->loadingSync.Reset();
      entry->error.clear();
      StartRoutine(Load(entry));
    }
    return std::make_shared<AnimationTemplateReference>(entry);
  }
  auto entry = std::make_shared<AnimationBundle>();
  entry->id = id;
  entry->type = type;
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  entry->address = Address(config ? config->roomAvatarEffectTemplate : std::string(), id, type);
  _bundles.push_back(entry);
  StartRoutine(Load(entry));
  return std::make_shared<AnimationTemplateReference>(entry);
}

engine::Routine RoomAvatarEffectsCache::Load(std::shared_ptr<AnimationBundle> entry) {
  ++entry->attempts;
  std::string error;
  if (entry->address.empty()) {
    error = "no address";
  } else {
    std::unique_ptr<Utils::RemoteAssetBundle::Reference> bundle =
        Utils::RemoteAssetBundle::GetAssetBundle(entry->address, sceneObject());
    co_await engine::WaitFor(*bundle);
    if (bundle->isFailed() || !bundle->bundle()) {
      error = bundle->isFailed() ? bundle->error() : std::string("no bundle");
    } else {
      // The template is data: the effect's picture named Frame. Anything else under that name
      // gives a ready entry without a template.
      std::shared_ptr<engine::AssetBundle> b = bundle->bundle();
      if (b->KindOf("Frame") == engine::AssetBundle::Kind::Texture) entry->animationTemplate = b->LoadTexture("Frame");
    }
  }
  if (!error.empty())
    Logg::LogError("Can't load room avatar effect animation: failed to load from:" + entry->address + ", " + error);
  entry->error = error;
  entry->loadingSync.Continue();
}

}  // namespace Vorl::Room
