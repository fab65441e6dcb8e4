#pragma once
// Assets of the downloaded content groups for the features, and the shipped parts of dialogs by
// feature. Groups hold data only (pictures, texts); templates that are instantiated are always
// the app's own prefabs, so nothing downloaded is ever run. Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "core/reactive/ProgressState.h"
#include "core/utils/common/Singleton.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "engine/media/Texture.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/SkeletonDataAsset.h"
#include "ui/framework/TemplateInstances.h"

namespace Vorl {

// How a loaded asset is made from a downloaded file's bytes: its text, or a picture.
template <class T>
struct AddressableAsset;
template <>
struct AddressableAsset<std::string> {
  static std::shared_ptr<std::string> From(std::string_view bytes) { return std::make_shared<std::string>(bytes); }
};
template <>
struct AddressableAsset<engine::Texture> {
  static std::shared_ptr<engine::Texture> From(std::string_view bytes) { return engine::Texture::FromImageBytes(bytes); }
};

// A skeleton document; its pages are the files of those plain names in the document's own group.
template <>
struct AddressableAsset<engine::SkeletonDataAsset> {
  static std::shared_ptr<engine::SkeletonDataAsset> From(std::string_view bytes, const std::string& key, std::string& error);
};

class VorlAddressableResourcesProvider : public Singleton<VorlAddressableResourcesProvider>, public UI::ITemplateInstances {
 public:
  static constexpr float ReleaseCheckIntervalS = 5.0f;
  // More tracked instances than this after a release pass are reported as a probable leak.
  static constexpr size_t kInstancesWarning = 50;
  // The animation an effect's skeleton starts with, when it has one.
  static constexpr const char* kEffectAnimationName = "animation";

  template <class T>
  using AssetState = std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<T>>>;
  template <class T>
  using InstanceState = std::shared_ptr<Merovint::Utils::ProgressWithResultState<T*>>;

  // The asset of a key ("<group>/<file>", or an address: a file name without its extension)
  // from the downloaded groups.
  template <class T>
  engine::Routine LoadAsset(AssetState<T> state, std::string addressKey) {
    std::string error;
    std::shared_ptr<T> asset = Load<T>(addressKey, error);
    if (asset) {
      Logg::LogTrace("LoadAssetAsync " + addressKey + " complete");
      state->SetResult(asset);
    } else {
      Fail("load_asset_error", addressKey, error, *state);
    }
    state->Complete();
    co_return;
  }

  // A template of the app by its resource path, instantiated and tracked until it is destroyed;
  // the result is its component of type T.
  template <class T>
  engine::Routine InstantiateAsset(InstanceState<T> state, std::string addressKey) {
    engine::SceneObject* instance = InstantiateTracked(
        addressKey, [](const engine::SceneObject& made) { return made.FindComponent<T>() != nullptr; },
        engine::ShortTypeName(typeid(T)), *state);
    if (instance) state->SetResult(instance->FindComponent<T>());
    state->Complete();
    co_return;
  }

  // The same for the widgets, by the object (UI::ITemplateInstances).
  engine::Routine InstantiateTemplate(ObjectState state, std::string addressKey, Accepts accepts,
                                      std::string componentName) override;

  // An effect by its address ("rich_effect_7"): the app's own template of that name when one is
  // shipped, else the skeleton document of that address from the downloaded groups, drawn in T's
  // skeleton template (`T::kSkeletonTemplate`, an app prefab with T and a SkeletonAnimation); the
  // result is its component of type T. Fails with one logged line, nothing instantiated, when
  // neither is there or the skeleton does not read.
  template <class T>
  engine::Routine InstantiateEffect(InstanceState<T> state, std::string address) {
    engine::SceneObject* instance = InstantiateEffectTracked(
        address, [](const engine::SceneObject& made) { return made.FindComponent<T>() != nullptr; },
        engine::ShortTypeName(typeid(T)), T::kSkeletonTemplate, *state);
    if (instance) state->SetResult(instance->FindComponent<T>());
    state->Complete();
    co_return;
  }
  // The same for the widgets, by the object (UI::ITemplateInstances).
  engine::Routine InstantiateEffect(ObjectState state, std::string address, Accepts accepts, std::string componentName,
                                    std::string skeletonTemplate) override;

  // Hands a loaded asset back; it goes when its last holder lets it go.
  template <class T>
  void ReleaseAsset(std::shared_ptr<T>& asset) {
    asset.reset();
  }

  // The release pass: instances that were destroyed are released, last first.
  void ReleaseDestroyedInstances();
  size_t trackedInstances() const { return _allInstances.size(); }

 protected:
  void OnCreated() override;
  void OnDestroying() override;

 private:
  struct Tracked {
    std::string name;
    engine::Weak<engine::SceneObject> instance;
  };
  template <class T>
  static std::shared_ptr<T> Load(const std::string& key, std::string& error) {
    auto bytes = LoadBytes(key, error);
    if (!bytes) return nullptr;
    std::shared_ptr<T> asset;
    if constexpr (requires { AddressableAsset<T>::From(std::string_view(), key, error); }) {
      asset = AddressableAsset<T>::From(*bytes, key, error);
      if (!asset) error = "The asset " + key + " does not read: " + error;
    } else {
      asset = AddressableAsset<T>::From(*bytes);
      if (!asset) error = "The asset " + key + " does not read";
    }
    return asset;
  }
  static std::optional<std::string> LoadBytes(const std::string& key, std::string& error);
  static engine::SceneObject* Instantiate(const std::string& key, std::string& error);
  // The skeleton of `address` from the downloaded groups in a new instance of `templatePath`, its
  // SkeletonAnimation given the data and started on "animation" when it has one.
  static engine::SceneObject* InstantiateSkeletonEffect(const std::string& address, const std::string& templatePath, std::string& error);
  // The template instantiated and tracked when `accepts` takes it; else null, the object gone and
  // the state failed (and reported).
  engine::SceneObject* InstantiateTracked(const std::string& key, const Accepts& accepts, const std::string& componentName,
                                          Merovint::Utils::ProgressState& state);
  // The effect of `address` (see InstantiateEffect) instantiated and tracked when `accepts` takes
  // it; else null, the object gone and the state failed (and reported).
  engine::SceneObject* InstantiateEffectTracked(const std::string& address, const Accepts& accepts, const std::string& componentName,
                                                const std::string& skeletonTemplate, Merovint::Utils::ProgressState& state);
  static void Fail(const char* statistic, const std::string& key, const std::string& error,
                   Merovint::Utils::ProgressState& state);

  std::vector<Tracked> _allInstances;
  engine::RoutineHandle _releaseRoutine;
};

// Parts of dialogs shipped with the app, by feature and name.
class ContentProvider : public Singleton<ContentProvider> {
 public:
  static constexpr const char* UniversalStatsItemId = "UniversalStatsItem";

  // "Dialogs/Resources/<feature>/<resource>", or the same path with the feature's universal item
  // in place of the resource when that is missing; empty when neither is shipped.
  static std::string GetContentPath(const std::string& resource, const std::string& feature);
  // The content instantiated under `parent`, as its component of type T; null when neither
  // resource is shipped or the template has no T.
  template <class T>
  T* GetContent(const std::string& resource, const std::string& feature, engine::SceneObject* parent) {
    const std::string path = GetContentPath(resource, feature);
    if (path.empty()) return nullptr;
    engine::SceneObject* made = engine::Prefabs::Instantiate(path, parent);
    return made ? made->FindComponent<T>() : nullptr;
  }
};

}  // namespace Vorl
