#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/utils/images/WebImageDownloaderError.h"
#include "engine/loop/Routine.h"

// One queued download of a URL, shared by every requester that wants it. Main thread only.
class WebImageDownloaderOperation {
 public:
  using Bytes = std::shared_ptr<const std::string>;
  using ProgressCallback = std::function<void(float)>;
  using CompletionCallback = std::function<void(const std::optional<WebImageDownloaderError>&, Bytes)>;

  WebImageDownloaderOperation(std::string url, int requesterId, ProgressCallback progress,
                              CompletionCallback completion, engine::Routine download);

  std::string url;
  bool running = false;
  bool finished = false;
  // The download, not started until the queue starts it; then its handle.
  engine::Routine downloadOperation;
  engine::RoutineHandle downloadHandle;
  engine::RoutineHandle downloadProgressTrackingOperation;
  // By requester id, in the order they were registered. A callback may be empty.
  std::vector<std::pair<int, ProgressCallback>> progressCallbacks;
  std::vector<std::pair<int, CompletionCallback>> completionCallbacks;

  void AddCallBacks(int requesterId, ProgressCallback progress, CompletionCallback completion);
  void RemoveCallbacks(int requesterId);
  bool IsIdIncluded(int requesterId) const;
  // Some requester still waits for it.
  bool IsValid() const;
  void CallProgressCallbacks(float fraction) const;
  // Calls from a copy, so a callback that makes a new request cannot disturb the iteration.
  void CallCompletionCallbacks(const std::optional<WebImageDownloaderError>& error, const Bytes& bytes) const;
};
