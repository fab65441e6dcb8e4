#include "core/utils/images/WebImageManager.h"

#include "core/utils/images/WebImageCache.h"
#include "core/utils/images/WebImageDownloader.h"

using ErrorType = WebImageDownloaderError::ErrorType;

int WebImageManager::NewRequesterId() {
  static int next = 0;
  return ++next;
}

void WebImageManager::OnCreated() {
  Singleton<WebImageManager>::OnCreated();
  if (sceneObject()->isDestroyed()) return;
  _failedURLs.clear();
}

bool WebImageManager::IsCurrent(int requesterId, uint64_t generation) const {
  auto it = _generations.find(requesterId);
  return it != _generations.end() && it->second == generation;
}

bool WebImageManager::Finish(int requesterId, uint64_t generation) {
  if (!IsCurrent(requesterId, generation)) return false;
  _generations.erase(requesterId);
  return true;
}

void WebImageManager::LoadImageWithURL(const std::string& url, int requesterId, WebImageOptions options,
                                       ProgressCallback progress, Completion completion) {
  // The new request replaces the requester's earlier one everywhere at once, also where that one
  // still waits for the disk cache: a recycled view must never get an older picture.
  // Generations count across requesters, so an entry removed when its request ended and made
  // again later can never match a callback of an earlier request.
  const uint64_t generation = ++_lastGeneration;
  _generations[requesterId] = generation;
  // Neither is there once the app's exit has begun: nothing loads then.
  auto* downloader = WebImageDownloader::instance();
  auto* cache = WebImageCache::instance();
  if (!downloader || !cache) return;
  downloader->RemoveOldInstanceOperationsFromQueue(requesterId);

  if (_failedURLs.count(url)) {
    Finish(requesterId, generation);
    if (completion) completion(WebImageDownloaderError(ErrorType::FailedURL), nullptr);
    return;
  }
  auto self = weak<WebImageManager>();
  cache->QueryImageDataFromCacheForURL(
      url, options,
      [self, url, requesterId, generation, options, progress = std::move(progress),
       completion = std::move(completion)](Bytes cached) mutable {
        auto* manager = self.get();
        if (!manager || !manager->IsCurrent(requesterId, generation)) return;
        if (cached) {
          manager->Finish(requesterId, generation);
          if (completion) completion(std::nullopt, std::move(cached));
          return;
        }
        auto handler = [self, url, requesterId, generation, options, completion](
                           const std::optional<WebImageDownloaderError>& error, Bytes bytes) {
          auto* manager = self.get();
          if (!manager) return;
          if (error) {
            const auto type = error->type;
            if (type == ErrorType::InvalidURL || type == ErrorType::NotFound || type == ErrorType::FailedURL)
              manager->_failedURLs.insert(url);
            if (manager->Finish(requesterId, generation) && completion) completion(error, nullptr);
            return;
          }
          if (manager->Finish(requesterId, generation) && completion) completion(std::nullopt, bytes);
          if (auto* cache = WebImageCache::instance()) cache->CacheImageDataForURL(url, bytes, options);
        };
        if (auto* downloader = WebImageDownloader::instance())
          downloader->DownloadImageWithURL(url, requesterId, std::move(progress), std::move(handler));
      });
}
