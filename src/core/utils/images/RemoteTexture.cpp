/*
 * Fetches pictures by URL, shares them between holders and drops them when nobody holds them.
 * GetTexture finds or creates a container, which is filled from the disk cache, by Download or
 * with an error. Each Reference raises the container's count when made and lowers it once in
 * Dispose; at zero the container enters unloadQueue, and UnloadingLoop removes it on its next
 * round, about a second later at most, unless it was requested again. Count and lists belong to
 * the main thread, so a release from another thread is passed on through MainThread.
 */
#include "core/utils/images/RemoteTexture.h"

#include <algorithm>
#include <unordered_map>

#include "core/utils/log/Logg.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/utils/common/MainThread.h"
#include "core/utils/images/ContentRequests.h"
#include "core/utils/images/PhotoUtils.h"
#include "core/utils/images/RemoteTextureCache.h"
#include "core/utils/images/RemoteTexturesRevisor.h"
#include "engine/media/Texture.h"
#include "engine/ui/WebView.h"
#include "engine/loop/RoutineLife.h"

namespace Vorl::Utils {
namespace {

struct TextureState {
  std::vector<std::shared_ptr<RemoteTexture::Container>> containers;
  // The same containers by URL: a request for a loaded URL is the common case and stays cheap.
  std::unordered_map<std::string, std::shared_ptr<RemoteTexture::Container>> byUrl;
  // Containers whose count fell to zero, oldest first. Each stands here at most once, because
  // addReference takes it out before its count can fall to zero again.
  std::vector<std::shared_ptr<RemoteTexture::Container>> unloadQueue;
  engine::RoutineHandle loop;
  // Set to the calling thread by each GetTexture; Dispose compares against it.
  std::thread::id mainThread;
};

TextureState& Textures() {
  static TextureState s;
  return s;
}

// The lookup key of a container: a photo-decoded one apart from the same URL's ordinary one.
std::string KeyOf(const std::string& url, bool asPhoto) { return asPhoto ? "photo:" + url : url; }

void TextureVerbose(const std::string& text) {
  if (RemoteTexture::verboseLogging) Logg::Log(text);
}

}  // namespace

const std::vector<std::shared_ptr<RemoteTexture::Container>>& RemoteTexture::containers() { return Textures().containers; }
const std::vector<std::shared_ptr<RemoteTexture::Container>>& RemoteTexture::unloadQueue() { return Textures().unloadQueue; }

// Containers still held by a Reference survive the clearing, but later requests build new ones and
// start a new loop.
void RemoteTexture::ResetForTests() {
  auto& s = Textures();
  if (!s.loop.empty()) Merovint::Utils::CoroutinesHost::StopCoroutine(s.loop);
  s.loop = {};
  s.containers.clear();
  s.byUrl.clear();
  s.unloadQueue.clear();
  verboseLogging = false;
}

void RemoteTexture::BindRevisor(RemoteTexturesRevisor* revisor) {
  if (!revisor) return;
  // The revisor gets pointers to the lists themselves, not copies, so it sees later changes.
  revisor->containers = &Textures().containers;
  revisor->unloadQueue = &Textures().unloadQueue;
  revisor->verbose = verboseLogging;
}

std::shared_ptr<RemoteTexture::Container> RemoteTexture::MakeContainer(const std::string& url, bool asPhoto) {
  auto container = std::make_shared<Container>();
  container->url = url;
  container->asPhoto = asPhoto;
  // Both functions live inside the container; a weak pointer keeps it from owning itself, which
  // would hold its texture in memory for good.
  std::weak_ptr<Container> weak = container;
  container->addReference = [weak](engine::SceneObject* owner) {
    try {
      auto c = weak.lock();
      if (!c) return;
      ++c->numReferences;
      // A null owner still counts as a reference but leaves no entry in referencedObjects.
      if (owner) c->referencedObjects.push_back(owner->weak());
      std::erase(Textures().unloadQueue, c);
    } catch (...) {
    }
  };
  container->removeReference = [weak](engine::SceneObject* owner) {
    // This also runs from the destructor of Reference, where an escaping exception would end the
    // program.
    try {
      auto c = weak.lock();
      if (!c) return;
      --c->numReferences;
      if (owner) {
        // The owner may already be destroyed, so its address is only compared. An owner with two
        // references has two entries, and each release removes one.
        auto it = std::find_if(c->referencedObjects.begin(), c->referencedObjects.end(),
                               [owner](const auto& w) { return w.getUnchecked() == owner; });
        if (it != c->referencedObjects.end()) c->referencedObjects.erase(it);
      }
      // Only queued here, with the texture kept: a request that comes before the loop's next round
      // takes the container out again and needs no new download.
      if (c->numReferences == 0) Textures().unloadQueue.push_back(c);
    } catch (...) {
    }
  };
  return container;
}

std::unique_ptr<RemoteTexture::Reference> RemoteTexture::GetTexture(const std::string& url, engine::SceneObject* owner, bool asPhoto) {
  auto& s = Textures();
  s.mainThread = std::this_thread::get_id();
  if (s.loop.empty() || !s.loop.IsRunning()) s.loop = engine::StartAppWide([&] { return Merovint::Utils::CoroutinesHost::StartCoroutine(UnloadingLoop()); });

  std::shared_ptr<Container> container;
  const std::string key = KeyOf(url, asPhoto);
  // The container is shared whatever its state, so a failed one gives its error to new callers
  // too. The URL is tried again only after all holders have let go and the loop has removed the
  // container.
  if (auto it = s.byUrl.find(key); it != s.byUrl.end()) {
    container = it->second;
    TextureVerbose("-- Loading remote texture from cache: " + url + " (" + std::to_string(container->numReferences) + ")");
  } else {
    container = MakeContainer(url, asPhoto);
    std::weak_ptr<Container> weak = container;
    // Addresses come from the server: a picture is fetched over the web only, never read from a
    // local file or through another scheme the web request would follow.
    if (!engine::WebView::IsWebAddress(url)) {
      // A refused address still gets a container, ready and with an error, so the caller sees an
      // ordinary failure and needs no special case.
      container->error = "Picture address is not a web address";
      container->isReady = true;
      TextureVerbose("Loading remote texture from " + url + " refused: not a web address");
    } else if (asPhoto) {
      // Photos go round the disk cache, for reading here and for storing in Download, because they
      // are decoded within the limits of PhotoUtils.
      Download(container);
    } else if (auto* cache = RemoteTextureCache::instance())
      cache->LoadImageDataFromDisk(url, [weak](std::shared_ptr<engine::Texture> texture) {
        // If all holders let go and the container was unloaded during the disk read, the lock
        // fails and no download is started for a picture nobody wants.
        auto c = weak.lock();
        if (!c) return;
        if (!texture) {
          Download(c);
          return;
        }
        c->texture = std::move(texture);
        c->isReady = true;
        TextureVerbose(">> Loaded remote texture from cache:" + c->url);
      });
    s.containers.push_back(container);
    s.byUrl.emplace(key, container);
  }
  // The constructor does the counting and takes a found container out of unloadQueue, so a cached
  // picture with count 0 is at 1 before the caller sees it.
  return std::unique_ptr<Reference>(new Reference(container, owner));
}

// The callbacks own the container, so an answer that arrives after UnloadingLoop has dropped it
// still writes into a live object.
void RemoteTexture::Download(const std::shared_ptr<Container>& container) {
  IContentRequests::Current().GetBytes(
      container->url,
      [container](const std::vector<uint8_t>& bytes) {
        const std::string body(bytes.begin(), bytes.end());
        auto* cache = RemoteTextureCache::instance();
        if (container->asPhoto) {
          container->texture = PhotoUtils::DecodePicture(body);
          if (container->texture) container->texture->Apply(false, true);
        } else container->texture = cache ? cache->StoreImageDataInDisk(container->url, body) : nullptr;
        // A body that is no picture fails like any other download, instead of a container that
        // is ready without a texture and without an error.
        if (!container->texture)
          container->error = container->asPhoto ? "Downloaded data is not a PNG or JPEG picture within the photo limits"
                                                : "Downloaded data is not a PNG or JPEG picture";
        // Set last: keepWaiting turns false here, and by then either the texture or the error must
        // be in place.
        container->isReady = true;
        if (container->texture) TextureVerbose(">> Loaded remote texture:" + container->url);
        else TextureVerbose("Loading remote texture from " + container->url + " failed:" + container->error);
      },
      [container](const std::string& error) {
        // isFailed looks only at whether the text is empty, so a failure without a message would
        // pass for success.
        container->error = error.empty() ? std::string("unknown") : error;
        container->isReady = true;
        TextureVerbose("Loading remote texture from " + container->url + " failed:" + container->error);
      });
}

engine::Routine RemoteTexture::UnloadingLoop() {
  co_await engine::WaitSeconds(1.0);
  for (;;) {
    auto& s = Textures();
    while (!s.unloadQueue.empty()) {
      auto container = s.unloadQueue.front();
      s.unloadQueue.erase(s.unloadQueue.begin());
      // The count decides, not the place in the queue: 0 unloads, 1 or more keeps the texture.
      if (container->numReferences < 1) {
        TextureVerbose("<< Remote texture unloading: " + container->url);
        // Gives up the container's share only; a caller that kept the pointer from texture() still
        // has a valid texture.
        container->texture.reset();
        std::erase(s.containers, container);
        // The key is rebuilt with asPhoto, or a photo container would miss its own entry. The
        // comparison spares a newer container stored under the same key.
        if (auto it = s.byUrl.find(KeyOf(container->url, container->asPhoto)); it != s.byUrl.end() && it->second == container) s.byUrl.erase(it);
      } else {
        Logg::Log("<< Cancelled unloading of container: " + container->url + ": it got new references");
      }
    }
    // The pause returns control to the main thread and gives released pictures a short time in
    // which they can be requested again.
    co_await engine::WaitSeconds(1.0);
  }
}

// ---- Reference

RemoteTexture::Reference::Reference(std::shared_ptr<Container> container, engine::SceneObject* owner)
    : _container(std::move(container)), _owner(owner) {
  if (_container && _container->addReference) _container->addReference(_owner);
}

// Covers handles that were never disposed by hand; after an explicit Dispose it does nothing.
RemoteTexture::Reference::~Reference() { Dispose(); }

void RemoteTexture::Reference::Dispose() {
  if (_isRefRemoved) return;
  _isRefRemoved = true;
  // Moving the pointer out leaves the handle empty: texture() is then null, and url() and error()
  // are empty strings.
  std::shared_ptr<Container> container = std::move(_container);
  if (!container || !container->removeReference) return;
  // The count is a plain integer and the queue a plain vector, neither guarded by a lock, so they
  // may change on one thread only.
  if (std::this_thread::get_id() == Textures().mainThread) {
    container->removeReference(_owner);
    return;
  }
  // Counting and the unload queue belong to the main thread: a handle released by a worker
  // releases there.
  MainThread::Execute([container, owner = _owner] { container->removeReference(owner); });
}

std::shared_ptr<engine::Texture> RemoteTexture::Reference::texture() const {
  return _container ? _container->texture : nullptr;
}
std::string RemoteTexture::Reference::url() const { return _container ? _container->url : std::string(); }
std::string RemoteTexture::Reference::error() const { return _container ? _container->error : std::string(); }
bool RemoteTexture::Reference::isReady() const { return _container && _container->isReady; }
bool RemoteTexture::Reference::isFailed() const { return _container && !_container->error.empty(); }
// A disposed handle counts as still waiting: it is neither ready nor failed, so a routine must not
// wait on it after Dispose.
bool RemoteTexture::Reference::keepWaiting() const { return !_container || !_container->isReady; }

}  // namespace Vorl::Utils
