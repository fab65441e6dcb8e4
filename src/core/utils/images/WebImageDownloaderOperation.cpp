/*
 * Keeps two parallel lists of callbacks tagged with requester ids, through which several
 * requesters share one download. The lists also record who is waiting: an operation is valid while
 * either has an entry, and the downloader discards it once withdrawals have emptied both.
 */
#include "core/utils/images/WebImageDownloaderOperation.h"

#include <algorithm>

WebImageDownloaderOperation::WebImageDownloaderOperation(std::string address, int requesterId,
                                                         ProgressCallback progress, CompletionCallback completion,
                                                         engine::Routine download)
    : url(std::move(address)), downloadOperation(std::move(download)) {
  AddCallBacks(requesterId, std::move(progress), std::move(completion));
}

void WebImageDownloaderOperation::AddCallBacks(int requesterId, ProgressCallback progress,
                                               CompletionCallback completion) {
  // An empty callback is stored as well, so a requester that passed none still counts as waiting;
  // the emptiness check comes at call time.
  progressCallbacks.emplace_back(requesterId, std::move(progress));
  completionCallbacks.emplace_back(requesterId, std::move(completion));
}

void WebImageDownloaderOperation::RemoveCallbacks(int requesterId) {
  // Drops all entries under the id, including repeated ones.
  std::erase_if(progressCallbacks, [requesterId](const auto& e) { return e.first == requesterId; });
  std::erase_if(completionCallbacks, [requesterId](const auto& e) { return e.first == requesterId; });
}

bool WebImageDownloaderOperation::IsIdIncluded(int requesterId) const {
  auto has = [requesterId](const auto& list) {
    return std::any_of(list.begin(), list.end(), [requesterId](const auto& e) { return e.first == requesterId; });
  };
  return has(progressCallbacks) || has(completionCallbacks);
}

bool WebImageDownloaderOperation::IsValid() const { return !progressCallbacks.empty() || !completionCallbacks.empty(); }

void WebImageDownloaderOperation::CallProgressCallbacks(float fraction) const {
  // Iterates over a copy because a callback may add or remove entries. One removed during the
  // round is therefore still called in it.
  const auto callbacks = progressCallbacks;
  for (const auto& [id, callback] : callbacks)
    if (callback) callback(fraction);
}

void WebImageDownloaderOperation::CallCompletionCallbacks(const std::optional<WebImageDownloaderError>& error,
                                                          const Bytes& bytes) const {
  const auto callbacks = completionCallbacks;
  for (const auto& [id, callback] : callbacks)
    if (callback) callback(error, bytes);
}
