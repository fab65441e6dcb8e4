#pragma once
// A story scene's skeleton as its content address gives it, and the fetch of the story's full
// content pack that the first scene shown starts.
#include <memory>
#include <string>
#include <string_view>

#include "app/shell/VorlAddressableResourcesProvider.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"

namespace engine {
struct SkeletonDataAsset;
}
namespace Merovint::Utils {
class ProgressState;
}

namespace Vorl {

namespace Config {
struct SaveTheGirlConfig;
}

class SaveTheGirlSceneAsset {
 public:
  explicit SaveTheGirlSceneAsset(std::shared_ptr<engine::SkeletonDataAsset> scene) : _sceneAsset(std::move(scene)) {}
  const std::shared_ptr<engine::SkeletonDataAsset>& scene() const { return _sceneAsset; }

 private:
  std::shared_ptr<engine::SkeletonDataAsset> _sceneAsset;
};

// A scene's skeleton kept on a scene object; nothing of the story reads it.
class SaveTheGirlSceneHolder : public engine::Component {
 public:
  const std::shared_ptr<engine::SkeletonDataAsset>& scene() const { return _scene; }
  void SetScene(std::shared_ptr<engine::SkeletonDataAsset> scene) { _scene = std::move(scene); }

 private:
  std::shared_ptr<engine::SkeletonDataAsset> _scene;
};

template <>
struct AddressableAsset<SaveTheGirlSceneAsset> {
  static std::shared_ptr<SaveTheGirlSceneAsset> From(std::string_view bytes, const std::string& key, std::string& error) {
    auto scene = AddressableAsset<engine::SkeletonDataAsset>::From(bytes, key, error);
    return scene ? std::make_shared<SaveTheGirlSceneAsset>(std::move(scene)) : nullptr;
  }
};

// The story's content pack: its group is fetched when the device lacks it and the pack's own
// scene read from it; once that has worked, the configuration remembers the whole pack is here
// (the next start downloads it with the rest). Fails with the error without marking anything.
struct SaveTheGirlFullPack {
  static constexpr const char* kDefaultAddress = "Scene_4_paid";
  static std::string Address(const Config::SaveTheGirlConfig& config);
  static engine::Routine Fetch(std::shared_ptr<Merovint::Utils::ProgressState> state, std::shared_ptr<Config::SaveTheGirlConfig> config);
};

}  // namespace Vorl
