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
class Texture;
}

class RemoteTexturesRevisor;

namespace Vorl::Utils {

// Textures downloaded by URL (avatars, promo backgrounds, sticker pictures): one texture per URL
// for as long as a holder references it, read from the disk cache before the network is tried.
// A container whose last reference goes is unloaded at the next pass of a once-a-second loop,
// unless it was referenced again meanwhile. A failed URL keeps failing until it was unloaded.
// Main thread only.
class RemoteTexture {
 public:
  struct Container {
    std::shared_ptr<engine::Texture> texture;
    std::string url;
    int32_t numReferences = 0;
    bool isReady = false;  // loading ended, with or without success
    // Decoded as a photo (PhotoUtils::DecodePicture) and never kept in the disk cache.
    bool asPhoto = false;
    std::string error;
    // The owners given with requests, for inspection only.
    std::vector<engine::Weak<engine::SceneObject>> referencedObjects;
    std::function<void(engine::SceneObject*)> addReference;
    std::function<void(engine::SceneObject*)> removeReference;
  };

  // A holder's handle; also a wait condition that holds while loading runs. Released by
  // Dispose or when destroyed, at most once.
  class Reference : public engine::WaitCondition {
   public:
    ~Reference() override;
    Reference(const Reference&) = delete;
    Reference& operator=(const Reference&) = delete;

    void Dispose();
    // Each is empty once released.
    std::shared_ptr<engine::Texture> texture() const;
    std::string url() const;
    std::string error() const;
    bool isReady() const;
    bool isFailed() const;
    // True while loading runs, and for ever once released: a routine still waiting on a
    // released handle is its holder's to stop.
    bool keepWaiting() const override;

   private:
    friend class RemoteTexture;
    Reference(std::shared_ptr<Container> container, engine::SceneObject* owner);
    std::shared_ptr<Container> _container;
    bool _isRefRemoved = false;
    engine::SceneObject* _owner = nullptr;
  };

  static inline bool verboseLogging = false;

  // `asPhoto`: the body is outside input of any size (generated avatars): it is held to the
  // photo path's cap, signature check and bounds, and skips the disk cache, whose files are
  // decoded unbounded. Its container is not shared with the same URL's ordinary one.
  static std::unique_ptr<Reference> GetTexture(const std::string& url, engine::SceneObject* owner, bool asPhoto = false);
  static void BindRevisor(RemoteTexturesRevisor* revisor);

  // Forgets every container and stops the unloading loop; handles still held stay harmless.
  static void ResetForTests();

  static const std::vector<std::shared_ptr<Container>>& containers();
  static const std::vector<std::shared_ptr<Container>>& unloadQueue();

 private:
  static std::shared_ptr<Container> MakeContainer(const std::string& url, bool asPhoto);
  static void Download(const std::shared_ptr<Container>& container);
  static engine::Routine UnloadingLoop();
};

}  // namespace Vorl::Utils
