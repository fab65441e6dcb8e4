#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"

namespace engine {
class AssetBundle;
}

class RemoteAssetBundlesRevisor;

namespace Vorl::Utils {

// Asset bundles downloaded by URL (animated avatar frames, hats, room avatar effects), one per
// URL and shared by every holder. A loaded bundle stays loaded until the app ends: holders make
// objects from it that must not lose their source. Main thread only.
class RemoteAssetBundle {
 public:
  struct Container {
    std::shared_ptr<engine::AssetBundle> bundle;
    std::string url;
    int32_t numReferences = 0;
    bool isReady = false;
    std::string error;
    std::vector<engine::Weak<engine::SceneObject>> referencedObjects;  // stays empty
    std::function<void()> addReference;
    std::function<void()> removeReference;
  };

  // A holder's handle and wait condition (holds while the download runs). It has no release:
  // see the class comment.
  class Reference : public engine::WaitCondition {
   public:
    std::shared_ptr<engine::AssetBundle> bundle() const { return _container->bundle; }
    const std::string& url() const { return _container->url; }
    bool isReady() const { return _container->isReady; }
    bool isFailed() const { return !_container->error.empty(); }
    const std::string& error() const { return _container->error; }
    bool keepWaiting() const override { return !_container->isReady; }

   private:
    friend class RemoteAssetBundle;
    explicit Reference(std::shared_ptr<Container> container);
    std::shared_ptr<Container> _container;
  };

  static inline bool verboseLogging = false;
  // The error of a download whose body is no bundle.
  static constexpr const char* kLoadError = "Couldn't load AssetBundle";

  // `owner` is not used.
  static std::unique_ptr<Reference> GetAssetBundle(const std::string& url, engine::SceneObject* owner);
  static void BindRevisor(RemoteAssetBundlesRevisor* revisor);
  // Drops a download of `url` that failed, so that the next request downloads it again; a bundle
  // that loaded or is still loading stays.
  static void ForgetFailed(const std::string& url);

  static const std::vector<std::shared_ptr<Container>>& containers();
  static const std::vector<std::shared_ptr<Container>>& unloadQueue();

 private:
  static engine::Routine CheckAssetsUnloadingLoop();
};

}  // namespace Vorl::Utils
