/*
 * Queues downloads and runs each as a routine that checks the URL and the network, fetches the
 * body, verifies that it is a picture and reports to the operation's requesters. A new request
 * first withdraws its requester's older ones, then joins a pending operation for the same URL or
 * queues its own. EndOperation is the common exit of the download routine: it marks the operation
 * finished, calls back and lets the queue move on. Callbacks may re-enter this class at that
 * point, which is why the finished flag and the update flags exist.
 */
#include "core/utils/images/WebImageDownloader.h"

#include <algorithm>

#include "core/utils/images/GifDecoder.h"
#include "engine/net/Reachability.h"
#include "engine/net/WebRequest.h"
#include "engine/loop/RoutineLife.h"

using ErrorType = WebImageDownloaderError::ErrorType;

bool WebImageDownloader::IsStillPicture(const std::string& body) {
  static constexpr char kPng[] = "\x89PNG\r\n\x1a\n";
  static constexpr char kJpeg[] = "\xff\xd8\xff";
  // The subtracted one leaves out the literal's terminating zero. A body shorter than a signature
  // compares unequal, so no length check is needed.
  return body.compare(0, sizeof(kPng) - 1, kPng) == 0 || body.compare(0, sizeof(kJpeg) - 1, kJpeg) == 0;
}

// Also accepts "https", since only the first four characters are compared; the comparison is
// case-sensitive.
bool WebImageDownloader::IsURLValid(const std::string& url) { return url.size() >= 4 && url.compare(0, 4, "http") == 0; }

std::shared_ptr<WebImageDownloaderOperation> WebImageDownloader::FindPending(const std::string& url) const {
  // A finished operation is only waiting to leave the queue: nobody may join it any more.
  for (const auto& op : operationsQueue)
    if (!op->finished && op->url == url) return op;
  return nullptr;
}

// Returns a separate list of shared pointers, so a caller can remove operations from the queue
// while walking the result.
std::vector<std::shared_ptr<WebImageDownloaderOperation>> WebImageDownloader::GetOperationsWithPredicate(
    const std::function<bool(const Operation&)>& predicate) const {
  std::vector<std::shared_ptr<Operation>> found;
  for (const auto& op : operationsQueue)
    if (predicate(*op)) found.push_back(op);
  return found;
}

void WebImageDownloader::DownloadImageWithURL(const std::string& url, int requesterId,
                                              Operation::ProgressCallback progress,
                                              Operation::CompletionCallback completion) {
  // Must come before the search for a pending operation. If requester 7 alone waits for a URL and
  // asks for it again, its operation is left empty and removed, and a fresh download is queued at
  // the end.
  RemoveOldInstanceOperationsFromQueue(requesterId);
  if (auto pending = FindPending(url)) {
    pending->AddCallBacks(requesterId, std::move(progress), std::move(completion));
    return;
  }
  auto op = std::make_shared<Operation>(url, requesterId, std::move(progress), std::move(completion), engine::Routine());
  // Set after construction because the routine needs a pointer to its operation. That pointer is
  // weak in the routine: a strong one would make the two keep each other alive.
  op->downloadOperation = Download(op, url);
  AddOperationToQueue(std::move(op));
}

void WebImageDownloader::RemoveOldInstanceOperationsFromQueue(int requesterId) {
  for (const auto& op : GetOperationsWithPredicate(
           [requesterId](const Operation& o) { return !o.finished && o.IsIdIncluded(requesterId); })) {
    op->RemoveCallbacks(requesterId);
    if (!op->IsValid()) RemoveOperation(op);
  }
}

void WebImageDownloader::AddOperationToQueue(std::shared_ptr<Operation> operation) {
  operationsQueue.push_back(std::move(operation));
  HandleOperationsQueueUpdate();
}

void WebImageDownloader::RemoveOperationFromQueue(const std::string& url) {
  if (auto op = FindPending(url)) RemoveOperation(op);
}

void WebImageDownloader::RemoveOperation(const std::shared_ptr<Operation>& op) {
  auto it = std::find(operationsQueue.begin(), operationsQueue.end(), op);
  if (it == operationsQueue.end()) return;
  // A finished operation's routine is in its last step: it ends by itself.
  if (!op->finished) {
    StopRoutine(op->downloadHandle);
    StopRoutine(op->downloadProgressTrackingOperation);
  }
  op->downloadOperation = engine::Routine();
  op->downloadHandle = {};
  op->downloadProgressTrackingOperation = {};
  // Searched for again instead of using the earlier iterator, which any change to the queue during
  // the stops above would invalidate.
  operationsQueue.erase(std::find(operationsQueue.begin(), operationsQueue.end(), op));
  HandleOperationsQueueUpdate();
}

void WebImageDownloader::HandleOperationsQueueUpdate() {
  // An operation that ends while the scan starts it asks for an update; it runs after the scan.
  if (_updating) {
    _updateAgain = true;
    return;
  }
  _updating = true;
  do {
    _updateAgain = false;
    std::erase_if(operationsQueue, [](const auto& op) { return op->finished; });
    const auto running = std::count_if(operationsQueue.begin(), operationsQueue.end(), [](const auto& op) { return op->running; });
    // With 8 operations queued and 4 running, 2 slots are free and the first two waiting ones
    // start.
    int freeSlots = maxConcurrentDownloads - static_cast<int>(running);
    // Starting an operation can run callbacks that add to or remove from the queue, so the scan
    // walks a copy.
    const auto snapshot = operationsQueue;
    for (const auto& op : snapshot) {
      if (freeSlots <= 0) break;
      if (op->running || op->finished) continue;
      // Skips an operation that was removed from the queue after the copy was taken.
      if (std::find(operationsQueue.begin(), operationsQueue.end(), op) == operationsQueue.end()) continue;
      op->running = true;
      --freeSlots;
      // A picture's download serves whoever shows it next; its queue slot is freed only as it ends.
      op->downloadHandle = engine::StartAppWide([&] { return StartRoutine(std::move(op->downloadOperation)); });
    }
  } while (_updateAgain);
  _updating = false;
}

// The URL is taken by value because the routine outlives the call that created it.
engine::Routine WebImageDownloader::Download(std::weak_ptr<Operation> operation, std::string url) {
  if (!IsURLValid(url)) {
    EndOperation(operation, Error(ErrorType::InvalidURL), nullptr);
    co_return;
  }
  if (engine::Reachability::internetReachability() == engine::NetworkReachability::NotReachable) {
    EndOperation(operation, Error(ErrorType::NoInternet), nullptr);
    co_return;
  }
  std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(url);
  request->SetTimeout(kTimeoutSeconds);
  // Both routines share the request, so it stays valid for the tracker whichever of them lets go
  // first.
  if (auto op = operation.lock()) op->downloadProgressTrackingOperation = engine::StartAppWide([&] { return StartRoutine(TrackProgress(request, url)); });
  request->SendWebRequest();
  co_await engine::WaitFor(*request);

  if (request->result() != engine::WebRequest::Result::Success) {
    // The engine words a missing file as its status line; any 404 counts as one.
    const std::string text = request->responseCode() == 404 ? "HTTP/1.1 404 Not Found" : request->error();
    EndOperation(operation, Error(ErrorType::Unknown, text), nullptr);
    co_return;
  }
  auto body = std::make_shared<const std::string>(request->data());
  request.reset();
  GifDecoder header;
  if (body->empty() || (!IsStillPicture(*body) && header.Read(body) != GifDecoder::Status::Ok)) {
    EndOperation(operation, Error(ErrorType::FailedURL), nullptr);
    co_return;
  }
  // The tracker reports only values below 1, so the final 1.0 is sent here, ahead of completion.
  if (auto op = operation.lock()) op->CallProgressCallbacks(1.0f);
  EndOperation(operation, std::nullopt, body);
}

engine::Routine WebImageDownloader::TrackProgress(std::shared_ptr<engine::WebRequest> request, std::string url) {
  while (!request->isDone()) {
    const float progress = request->downloadProgress();
    // The operation is looked up by URL on each round, so requesters that joined midway get
    // progress too.
    if (progress >= 0.0f && progress < 1.0f)
      if (auto op = FindPending(url)) op->CallProgressCallbacks(progress);
    co_await engine::WaitSeconds(0.1);
  }
}

void WebImageDownloader::EndOperation(const std::weak_ptr<Operation>& operation, const std::optional<Error>& error,
                                      const Operation::Bytes& bytes) {
  // The locked pointer keeps the operation alive through its callbacks, even if one of them drops
  // it from the queue.
  auto op = operation.lock();
  if (!op || op->finished) return;
  // Finished first: a callback that asks again must neither join this operation nor stop the
  // routine that is calling it.
  op->finished = true;
  // Stopped before the completion callbacks so that no progress report follows them.
  StopRoutine(op->downloadProgressTrackingOperation);
  op->downloadProgressTrackingOperation = {};
  op->CallCompletionCallbacks(error, bytes);
  HandleOperationsQueueUpdate();
}
