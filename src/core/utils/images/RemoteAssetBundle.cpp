/*
 * Downloads asset bundles and shares one Container per URL. GetAssetBundle finds the container in
 * byUrl or creates it and starts the request, whose callbacks store the bundle or an error and
 * then mark it ready; the caller waits on the Reference it got. The containers list and byUrl hold
 * the same objects and have to change together. CheckAssetsUnloadingLoop looks at unloadQueue
 * about once a second, and ForgetFailed takes a failed container out so that its URL can be
 * requested anew.
 */
#include "core/utils/images/RemoteAssetBundle.h"

#include <algorithm>
#include <unordered_map>

#include "core/utils/log/Logg.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/utils/images/ContentRequests.h"
#include "core/utils/images/RemoteAssetBundlesRevisor.h"
#include "engine/media/AssetBundle.h"
#include "engine/loop/RoutineLife.h"

namespace Vorl::Utils {
namespace {

struct BundleState {
  std::vector<std::shared_ptr<RemoteAssetBundle::Container>> containers;
  std::unordered_map<std::string, std::shared_ptr<RemoteAssetBundle::Container>> byUrl;
  std::vector<std::shared_ptr<RemoteAssetBundle::Container>> unloadQueue;
  engine::RoutineHandle loop;
  // The thread of the first GetAssetBundle call, recorded once.
  std::thread::id _mainThread;
  bool initialised = false;
};

BundleState& Bundles() {
  static BundleState s;
  return s;
}

void BundleVerbose(const std::string& text) {
  if (RemoteAssetBundle::verboseLogging) Logg::Log(text);
}

// Before the first GetAssetBundle the stored id is a default one, which matches no running thread,
// so this returns false.
bool OnMainThread() { return std::this_thread::get_id() == Bundles()._mainThread; }

}  // namespace

const std::vector<std::shared_ptr<RemoteAssetBundle::Container>>& RemoteAssetBundle::containers() { return Bundles().containers; }
const std::vector<std::shared_ptr<RemoteAssetBundle::Container>>& RemoteAssetBundle::unloadQueue() {
  return Bundles().unloadQueue;
}

void RemoteAssetBundle::BindRevisor(RemoteAssetBundlesRevisor* revisor) {
  if (!revisor) return;
  revisor->containers = &Bundles().containers;
  revisor->unloadQueue = &Bundles().unloadQueue;
  // Seeds the revisor with the current flag: its Update copies `verbose` back every frame, and its
  // default of false would otherwise switch logging off.
  revisor->verbose = verboseLogging;
}

void RemoteAssetBundle::ForgetFailed(const std::string& url) {
  auto& s = Bundles();
  auto it = s.byUrl.find(url);
  // An empty error means loading or loaded, and both stay. A Reference to a forgotten container
  // still owns it and goes on reporting the error.
  if (it == s.byUrl.end() || it->second->error.empty()) return;
  std::erase(s.containers, it->second);
  std::erase(s.unloadQueue, it->second);
  // Erased last, because the two lines above still read the container through `it`.
  s.byUrl.erase(it);
}

RemoteAssetBundle::Reference::Reference(std::shared_ptr<Container> container) : _container(std::move(container)) {
  if (_container->addReference) _container->addReference();
}

std::unique_ptr<RemoteAssetBundle::Reference> RemoteAssetBundle::GetAssetBundle(const std::string& url,
                                                                               engine::SceneObject*) {
  auto& s = Bundles();
  if (!s.initialised) {
    s._mainThread = std::this_thread::get_id();
    s.initialised = true;
  }
  if (s.loop.empty() || !s.loop.IsRunning())
    s.loop = engine::StartAppWide([&] { return Merovint::Utils::CoroutinesHost::StartCoroutine(CheckAssetsUnloadingLoop()); });

  std::shared_ptr<Container> container;
  // A known container is returned in whatever state it is: loading, loaded or failed. A failed one
  // keeps giving its error until ForgetFailed removes it.
  if (auto it = s.byUrl.find(url); it != s.byUrl.end()) {
    container = it->second;
    BundleVerbose("-- Loading from cache: " + url + " (" + std::to_string(container->numReferences) + ")");
    return std::unique_ptr<Reference>(new Reference(container));
  }

  container = std::make_shared<Container>();
  container->url = url;
  // The functions are stored in the container itself, so capturing a shared_ptr would make it own
  // itself and never be freed.
  std::weak_ptr<Container> weak = container;
  container->addReference = [weak] {
    auto c = weak.lock();
    if (!c || !OnMainThread()) return;
    ++c->numReferences;
    std::erase(Bundles().unloadQueue, c);
  };
  container->removeReference = [weak] {
    auto c = weak.lock();
    if (!c || !OnMainThread()) return;
    const int32_t before = c->numReferences--;
    // Still loading, or failed: nothing to unload.
    if (before == 1 && c->bundle) Bundles().unloadQueue.push_back(c);
  };

  // Registered before the request starts, so a second call for the same URL during the download
  // joins this container and sends no second request.
  s.containers.push_back(container);
  s.byUrl.emplace(url, container);
  IContentRequests::Current().GetBytes(
      url,
      [container](const std::vector<uint8_t>& bytes) {
        const std::string_view body(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        container->bundle = engine::AssetBundle::LoadFromMemory(body);
        if (!container->bundle) {
          // The error is set before isReady, since readiness ends the holder's wait and isFailed
          // is read next.
          container->error = kLoadError;
          container->isReady = true;
          BundleVerbose("Loading bundle from " + container->url + " failed:" + container->error);
          return;
        }
        container->isReady = true;
        BundleVerbose(">> Loaded bundle:" + container->url);
      },
      [container](const std::string& error) {
        // isFailed and ForgetFailed recognise a failure only by a non-empty error, so an empty
        // message needs a substitute.
        container->error = error.empty() ? std::string("unknown") : error;
        container->isReady = true;
        BundleVerbose("Loading bundle from " + container->url + " failed:" + container->error);
      });
  return std::unique_ptr<Reference>(new Reference(container));
}

engine::Routine RemoteAssetBundle::CheckAssetsUnloadingLoop() {
  co_await engine::WaitSeconds(1.0);
  for (;;) {
    auto& s = Bundles();
    while (!s.unloadQueue.empty()) {
      auto container = s.unloadQueue.front();
      BundleVerbose("<< Bundle unloading: " + container->url);
      if (container->bundle) container->bundle->Unload(true);
      std::erase(s.containers, container);
      // Only an entry that holds this very container is erased; a newer container under the same
      // URL keeps its place.
      if (auto it = s.byUrl.find(container->url); it != s.byUrl.end() && it->second == container) s.byUrl.erase(it);
      s.unloadQueue.erase(s.unloadQueue.begin());
    }
    // Without this wait the endless loop would never give control back.
    co_await engine::WaitSeconds(1.0);
  }
}

}  // namespace Vorl::Utils
