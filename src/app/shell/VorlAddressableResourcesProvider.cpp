#include "app/shell/VorlAddressableResourcesProvider.h"

#include "engine/ui/SkeletonAnimation.h"

#include "core/reactive/CoroutinesHost.h"
#include "platform/ContentGroupService.h"
#include "engine/loop/RoutineLife.h"

namespace Vorl {

void VorlAddressableResourcesProvider::OnCreated() {
  Singleton<VorlAddressableResourcesProvider>::OnCreated();
  if (isDestroyed()) return;
  auto self = weak<VorlAddressableResourcesProvider>();
  _releaseRoutine = engine::StartAppWide([&] {
    return Merovint::Utils::CoroutinesHost::RunRepeated(ReleaseCheckIntervalS, Utils::Action([self] {
      if (auto* provider = self.get()) provider->ReleaseDestroyedInstances();
    }));
  });
}

void VorlAddressableResourcesProvider::OnDestroying() {
  if (!_releaseRoutine.empty()) Merovint::Utils::CoroutinesHost::StopCoroutine(_releaseRoutine);
  _releaseRoutine = {};
}

void VorlAddressableResourcesProvider::ReleaseDestroyedInstances() {
  for (size_t i = _allInstances.size(); i-- > 0;) {
    engine::SceneObject* instance = _allInstances[i].instance.get();
    if (instance && !instance->isDestroyed()) continue;
    Logg::LogTrace("Releasing " + _allInstances[i].name);
    _allInstances.erase(_allInstances.begin() + static_cast<std::ptrdiff_t>(i));
  }
  if (_allInstances.size() > kInstancesWarning)
    Logg::LogWarning("[VorlAddressableResourcesProvider] A lot of instances left after cleaning: " +
                     std::to_string(_allInstances.size()) + ". Probably there is a memory leak.");
}

std::shared_ptr<engine::SkeletonDataAsset> AddressableAsset<engine::SkeletonDataAsset>::From(std::string_view bytes, const std::string& key,
                                                                                           std::string& error) {
  auto data = engine::ReadSkeletonData(bytes, error);
  if (!data) return nullptr;
  const bool loaded = engine::LoadSkeletonPages(
      *data, [&](const std::string& name) { return Platform::ContentGroupService::instance().LoadAssetBeside(key, name); }, error);
  return loaded ? data : nullptr;
}

std::optional<std::string> VorlAddressableResourcesProvider::LoadBytes(const std::string& key, std::string& error) {
  auto bytes = Platform::ContentGroupService::instance().LoadAsset(key);
  if (!bytes) error = "No downloaded asset " + key;
  return bytes;
}

engine::SceneObject* VorlAddressableResourcesProvider::Instantiate(const std::string& key, std::string& error) {
  if (!engine::Prefabs::Exists(key)) {
    error = "No template " + key;
    return nullptr;
  }
  try {
    return engine::Prefabs::Instantiate(key, nullptr);
  } catch (const engine::PrefabError& e) {
    error = e.what();
    return nullptr;
  }
}

engine::SceneObject* VorlAddressableResourcesProvider::InstantiateSkeletonEffect(const std::string& address, const std::string& templatePath,
                                                                              std::string& error) {
  std::shared_ptr<engine::SkeletonDataAsset> data = Load<engine::SkeletonDataAsset>(address, error);
  if (!data) return nullptr;
  engine::SceneObject* instance = Instantiate(templatePath, error);
  if (!instance) return nullptr;
  auto* skeleton = instance->FindComponentInChildren<engine::SkeletonAnimation>(true);
  if (!skeleton) {
    error = "The template " + templatePath + " has no SkeletonAnimation";
    engine::SceneObject::Destroy(instance);
    return nullptr;
  }
  const bool hasDefault = data->FindAnimation(kEffectAnimationName) != nullptr;
  skeleton->SetSkeletonData(std::move(data));
  skeleton->startingAnimation = hasDefault ? kEffectAnimationName : "";
  skeleton->startingLoop = true;
  skeleton->Initialize();
  return instance;
}

void VorlAddressableResourcesProvider::Fail(const char* statistic, const std::string& key, const std::string& error,
                                            Merovint::Utils::ProgressState& state) {
  Statistic::Send(statistic, error, key);
  Logg::LogError("LoadAssetAsync " + key + " failed: " + error);
  state.SetError(error);
}

// ---- ContentProvider

std::string ContentProvider::GetContentPath(const std::string& resource, const std::string& feature) {
  const std::string path = "Dialogs/Resources/" + feature + "/" + resource;
  if (engine::Prefabs::Exists(path)) return path;
  std::string universal = path;
  if (!resource.empty())
    for (size_t at = universal.find(resource); at != std::string::npos; at = universal.find(resource, at + std::string(UniversalStatsItemId).size()))
      universal.replace(at, resource.size(), UniversalStatsItemId);
  return engine::Prefabs::Exists(universal) ? universal : std::string();
}

}  // namespace Vorl
