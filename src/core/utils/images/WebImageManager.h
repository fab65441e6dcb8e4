#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

#include "core/utils/common/Singleton.h"
#include "core/utils/images/WebImageDownloaderError.h"
#include "core/utils/images/WebImageOptions.h"

// The web image chain's entry: answers from the cache when it can, otherwise downloads, and
// remembers for the rest of the run the URLs that failed for good. Main thread only.
class WebImageManager : public Singleton<WebImageManager> {
 public:
  using Bytes = std::shared_ptr<const std::string>;
  using ProgressCallback = std::function<void(float)>;
  using Completion = std::function<void(const std::optional<WebImageDownloaderError>&, Bytes)>;

  // Calls `completion` once with the bytes or an error, or never when the same requester asks
  // again first: a requester only ever hears about its latest request.
  void LoadImageWithURL(const std::string& url, int requesterId, WebImageOptions options, ProgressCallback progress,
                        Completion completion);

  const std::set<std::string>& failedURLs() const { return _failedURLs; }

  // An id for a requesting component, unique for the run.
  static int NewRequesterId();

  // Requesters whose latest request has not ended yet.
  size_t pendingRequesters() const { return _generations.size(); }

 protected:
  void OnCreated() override;

 private:
  bool IsCurrent(int requesterId, uint64_t generation) const;
  // True when the request is its requester's latest; the requester's entry then goes.
  bool Finish(int requesterId, uint64_t generation);

  std::set<std::string> _failedURLs;
  // The latest request of each requester whose request has not ended yet.
  std::unordered_map<int, uint64_t> _generations;
  uint64_t _lastGeneration = 0;
};
