/*
 * Gives features their downloaded assets and instances of the app's own prefabs, and keeps a list
 * of the instances it made. The instantiating routines do their work in one step, put a result or
 * an error into the shared state and then complete it. A skeleton effect joins both sources:
 * downloaded data shown in a shipped template. The list holds weak references, and a repeated pass
 * started in OnCreated drops the entries whose object is gone. ContentProvider only works out
 * which shipped dialog part to use.
 */
#include "app/shell/VorlAddressableResourcesProvider.h"

#include "engine/ui/SkeletonAnimation.h"

#include "core/reactive/CoroutinesHost.h"
#include "platform/ContentGroupService.h"
#include "engine/loop/RoutineLife.h"

namespace Vorl {

void VorlAddressableResourcesProvider::OnCreated() {
  Singleton<VorlAddressableResourcesProvider>::OnCreated();
  // The base call can leave this object destroyed, and then no release routine may be started for
  // it.
  if (isDestroyed()) return;
  // The repeated action holds only a weak reference, so a tick that finds the provider gone does
  // nothing.
  auto self = weak<VorlAddressableResourcesProvider>();
  _releaseRoutine = engine::StartAppWide([&] {
    return Merovint::Utils::CoroutinesHost::RunRepeated(ReleaseCheckIntervalS, Utils::Action([self] {
      if (auto* provider = self.get()) provider->ReleaseDestroyedInstances();
    }));
  });
}

void VorlAddressableResourcesProvider::OnDestroying() {
  if (!_releaseRoutine.empty()) Merovint::Utils::CoroutinesHost::StopCoroutine(_releaseRoutine);
  // The emptied handle keeps a second call from stopping the same routine again.
  _releaseRoutine = {};
}

void VorlAddressableResourcesProvider::ReleaseDestroyedInstances() {
  // Runs from the last entry to the first, so an erase shifts only entries already looked at.
  // Testing before the decrement also makes an empty list end at once, although the index is
  // unsigned.
  for (size_t i = _allInstances.size(); i-- > 0;) {
    engine::SceneObject* instance = _allInstances[i].instance.get();
    // An object counts as gone when the weak reference is empty, and also when it can still be
    // reached but is marked destroyed.
    if (instance && !instance->isDestroyed()) continue;
    Logg::LogTrace("Releasing " + _allInstances[i].name);
    _allInstances.erase(_allInstances.begin() + static_cast<std::ptrdiff_t>(i));
  }
  // Counts what survived the pass: 50 live instances are accepted, 51 are reported, and again on
  // each later pass while the number stays that high.
  if (_allInstances.size() > kInstancesWarning)
    Logg::LogWarning("[VorlAddressableResourcesProvider] A lot of instances left after cleaning: " +
                     std::to_string(_allInstances.size()) + ". Probably there is a memory leak.");
}

std::shared_ptr<engine::SkeletonDataAsset> AddressableAsset<engine::SkeletonDataAsset>::From(std::string_view bytes, const std::string& key,
                                                                                           std::string& error) {
  auto data = engine::ReadSkeletonData(bytes, error);
  if (!data) return nullptr;
  // The pages are looked up beside the document, hence the key. If loading them fails the document
  // is given up too, so a caller never receives a skeleton without its pages.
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
  // Asking first gives a missing template its own error text. Other prefab failures arrive as
  // PrefabError and are turned into text below, so callers only need to test for null.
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
  // The data is loaded before anything is instantiated, so a failed load leaves no object to clean
  // up.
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
  // Has to be asked before the next line moves the data away; `data` is empty after that.
  const bool hasDefault = data->FindAnimation(kEffectAnimationName) != nullptr;
  skeleton->SetSkeletonData(std::move(data));
  // The starting animation and loop are set before Initialize(), so they are in place when the
  // skeleton starts up. An empty name stands for no starting animation.
  skeleton->startingAnimation = hasDefault ? kEffectAnimationName : "";
  skeleton->startingLoop = true;
  skeleton->Initialize();
  return instance;
}

engine::SceneObject* VorlAddressableResourcesProvider::InstantiateTracked(const std::string& key, const Accepts& accepts,
                                                                       const std::string& componentName,
                                                                       Merovint::Utils::ProgressState& state) {
  std::string error;
  engine::SceneObject* instance = Instantiate(key, error);
  // The check needs a finished object, so the template is instantiated first and destroyed again
  // when refused. Both kinds of failure then share the report below.
  if (instance && !accepts(*instance)) {
    error = "The template has no " + componentName;
    engine::SceneObject::Destroy(instance);
    instance = nullptr;
  }
  if (!instance) {
    Fail("instantiate_asset_error", key, error, state);
    return nullptr;
  }
  Logg::LogTrace("LoadAssetAsync " + key + " complete");
  // Only accepted instances are listed. The entry is weak, so tracking does not keep the object
  // alive.
  _allInstances.push_back({key, instance->weak()});
  return instance;
}

engine::Routine VorlAddressableResourcesProvider::InstantiateTemplate(ObjectState state, std::string addressKey,
                                                                      Accepts accepts, std::string componentName) {
  // On failure the error is already in the state, so Complete() follows either outcome and a
  // waiting caller is let go.
  if (engine::SceneObject* instance = InstantiateTracked(addressKey, accepts, componentName, *state)) state->SetResult(instance);
  state->Complete();
  co_return;
}

engine::SceneObject* VorlAddressableResourcesProvider::InstantiateEffectTracked(const std::string& address, const Accepts& accepts,
                                                                             const std::string& componentName,
                                                                             const std::string& skeletonTemplate,
                                                                             Merovint::Utils::ProgressState& state) {
  // A shipped template wins over a downloaded skeleton of the same address, and skeletonTemplate
  // is then not used.
  if (engine::Prefabs::Exists(address)) return InstantiateTracked(address, accepts, componentName, state);
  std::string error;
  engine::SceneObject* instance = InstantiateSkeletonEffect(address, skeletonTemplate, error);
  // What is checked here is the skeleton template, while a failure is reported under the effect's
  // address.
  if (instance && !accepts(*instance)) {
    error = "The template has no " + componentName;
    engine::SceneObject::Destroy(instance);
    instance = nullptr;
  }
  if (!instance) {
    Fail("instantiate_asset_error", address, error, state);
    return nullptr;
  }
  Logg::LogTrace("LoadAssetAsync " + address + " complete");
  _allInstances.push_back({address, instance->weak()});
  return instance;
}

engine::Routine VorlAddressableResourcesProvider::InstantiateEffect(ObjectState state, std::string address, Accepts accepts,
                                                                    std::string componentName, std::string skeletonTemplate) {
  if (engine::SceneObject* instance = InstantiateEffectTracked(address, accepts, componentName, skeletonTemplate, *state))
    state->SetResult(instance);
  state->Complete();
  co_return;
}

// Sends the statistic, logs the line and sets the error, but does not complete the state; that
// stays with the calling routine.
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
  // An empty name would match at every position and never end, so it is left out. The search goes
  // on behind the inserted text; otherwise a resource called "Item" would be found again inside
  // "UniversalStatsItem" without end.
  if (!resource.empty())
    for (size_t at = universal.find(resource); at != std::string::npos; at = universal.find(resource, at + std::string(UniversalStatsItemId).size()))
      universal.replace(at, resource.size(), UniversalStatsItemId);
  return engine::Prefabs::Exists(universal) ? universal : std::string();
}

}  // namespace Vorl
