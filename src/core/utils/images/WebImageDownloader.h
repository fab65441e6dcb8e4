#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/utils/common/Singleton.h"
#include "core/utils/images/WebImageDownloaderOperation.h"

namespace engine {
class WebRequest;
}

// Downloads web images: one operation per URL shared by every requester that wants it, at most
// six transfers at once, operations started in the order they were queued. Only pictures are
// delivered: bodies that begin with a GIF header, or a PNG or JPEG signature (a still photo shown
// where an animated one may stand). A requester has at most one request pending: asking
// again drops its earlier callbacks. Main thread only; routines run on this component.
class WebImageDownloader : public Singleton<WebImageDownloader> {
 public:
  using Operation = WebImageDownloaderOperation;
  using Error = WebImageDownloaderError;

  static constexpr int maxConcurrentDownloads = 6;
  static constexpr double kTimeoutSeconds = 30;

  // A PNG's or a JPEG's signature: a still picture, which the animated chain cannot play.
  static bool IsStillPicture(const std::string& body);

  void DownloadImageWithURL(const std::string& url, int requesterId, Operation::ProgressCallback progress,
                            Operation::CompletionCallback completion);
  // Drops the requester's callbacks from every operation; operations left without any go.
  void RemoveOldInstanceOperationsFromQueue(int requesterId);
  std::vector<std::shared_ptr<Operation>> GetOperationsWithPredicate(
      const std::function<bool(const Operation&)>& predicate) const;
  void AddOperationToQueue(std::shared_ptr<Operation> operation);
  // Stops the URL's download (its transfer is abandoned) and removes the operation.
  void RemoveOperationFromQueue(const std::string& url);
  // Removes finished operations and starts waiting ones while slots are free.
  void HandleOperationsQueueUpdate();
  static bool IsURLValid(const std::string& url);

 private:
  std::shared_ptr<Operation> FindPending(const std::string& url) const;
  void RemoveOperation(const std::shared_ptr<Operation>& operation);
  engine::Routine Download(std::weak_ptr<Operation> operation, std::string url);
  engine::Routine TrackProgress(std::shared_ptr<engine::WebRequest> request, std::string url);
  void EndOperation(const std::weak_ptr<Operation>& operation, const std::optional<Error>& error,
                    const Operation::Bytes& bytes);

  std::vector<std::shared_ptr<Operation>> operationsQueue;
  bool _updating = false;
  bool _updateAgain = false;
};
