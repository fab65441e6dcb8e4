/*
 * Turns statistics events into lines, stores them in packs and posts complete packs to the
 * endpoint. Log adds a line and, while no failure is outstanding, starts an upload; Flush, driven
 * by the timer and by a return to the foreground, also completes a part-filled pack. UploadTask
 * marks its packs as pending, waits for the answer and then removes them or sets the retry wait.
 * Storage exists only after OnCreated, so Log and Flush must come later.
 */
#include "analytics/MerovintEventLogger.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "core/utils/log/Logg.h"
#include "engine/device/Folders.h"
#include "engine/loop/ApplicationState.h"
#include "engine/loop/Time.h"
#include "engine/net/WebRequest.h"
#include "engine/loop/RoutineLife.h"

namespace Vorl {

namespace {
// Loggers in the order they were made; a logger leaves as it goes.
std::vector<MerovintEventLogger*>& LiveEventLoggers() {
  static std::vector<MerovintEventLogger*> loggers;
  return loggers;
}
}  // namespace

MerovintEventLogger::~MerovintEventLogger() {
  // A logger torn down without its destroying step must not stay listed either.
  auto& loggers = LiveEventLoggers();
  loggers.erase(std::remove(loggers.begin(), loggers.end(), this), loggers.end());
  if (_pauseToken) engine::ApplicationState::RemovePauseListener(_pauseToken);
}

// With the domain "game" the folder ends in MerovintEventLogger/game; without a domain it is the
// base folder.
std::string MerovintEventLogger::packDirectory() const {
  std::string dir = engine::Folders::persistentDataPath() + "/" + kFolderName;
  if (!_settings.Domain.empty()) dir += "/" + _settings.Domain;
  return dir;
}

void MerovintEventLogger::Console(const std::string& line) {
  if (_settings.AllowConsoleOutput) Logg::DebugLog(line);
}

MerovintEventLogger* MerovintEventLogger::First() {
  const auto& loggers = LiveEventLoggers();
  return loggers.empty() ? nullptr : loggers.front();
}

void MerovintEventLogger::OnCreated() {
  LiveEventLoggers().push_back(this);
  if (_settings.AllowConsoleOutput && _settings.Domain.empty())
    Logg::LogWarning("[MerovintEventLogger] Empty domain - nothing will be sent");
  // A provider set before creation is kept.
  if (!_timestampProvider) _timestampProvider = std::make_shared<ServerTimestampProvider>();
  _storage = std::make_unique<EventStorage>(packDirectory(), _settings.MaxPackSize);
  _pendingIds.clear();
  if (_settings.AllowConsoleOutput && _storage->loadedPackCount() > 0)
    Logg::Log("[MerovintEventLogger] Retrieved unsent events from persistent storage");
  // Runs outside the pack storage's own work: it only completes packs and starts uploads, so a
  // timeout of 0 leaves that to Log and to direct Flush calls.
  if (_settings.AutoFlushTimeout != 0) engine::StartAppWide([&] { return StartRoutine(FlushTimer()); });
  _pauseToken = engine::ApplicationState::AddPauseListener([this](bool paused) { OnPause(paused); });
}

void MerovintEventLogger::OnDestroying() {
  auto& loggers = LiveEventLoggers();
  loggers.erase(std::remove(loggers.begin(), loggers.end(), this), loggers.end());
  if (_pauseToken) engine::ApplicationState::RemovePauseListener(_pauseToken);
  // Zeroed so that the destructor does not remove the listener a second time.
  _pauseToken = 0;
}

// Starts no upload itself: waiting packs go with the next Log or Flush. The warning is re-armed in
// case the address becomes empty again.
void MerovintEventLogger::SetUri(const std::string& uri) {
  _settings.Uri = uri;
  _warnedNoUri = false;
}

void MerovintEventLogger::SetTimestampProvider(std::shared_ptr<ITimestampProvider> provider) {
  if (!provider) throw std::invalid_argument("provider");
  _timestampProvider = std::move(provider);
}

// The mark at the end of the text tells which step of Log failed.
void MerovintEventLogger::LogException(const std::exception& e, const char* mark) {
  Logg::LogCritical(std::runtime_error(std::string(e.what()) + mark));
}

// Each step has its own catch, so a failure while building or storing an event is logged with its
// mark and ends the call instead of reaching the caller.
void MerovintEventLogger::Log(const std::string& type, const StatisticData& keys,
                              const std::optional<StatisticData>& data) {
  try {
    if (_settings.Domain.empty()) {
      if (_settings.AllowConsoleOutput) Logg::LogWarning("[MerovintEventLogger] Empty domain - event will not be sent");
      return;
    }
  } catch (const std::exception& e) {
    return LogException(e, " - 1");
  }
  int32_t time = 0, id = 0;
  try {
    time = _timestampProvider->Get();
    // The id is drawn for this timestamp, so the time has to be fetched first.
    id = _idProvider.Get(time);
  } catch (const std::exception& e) {
    return LogException(e, " - 2");
  }
  std::string line;
  try {
    static const StatisticData kNoData;
    line = _stringifier.Stringify(_settings.Domain, type, time, keys, data ? *data : kNoData, id);
  } catch (const std::exception& e) {
    return LogException(e, " - 4");
  }
  try {
    _storage->AddEvent(line);
    BoundStoredPacks();
  } catch (const std::exception& e) {
    return LogException(e, " - 5");
  }
  try {
    // The log file masks the user and device ids these lines carry.
    if (_settings.AllowConsoleOutput) Logg::DebugLog("[MerovintEventLogger] Enqueued event: " + line);
  } catch (const std::exception& e) {
    return LogException(e, " - 6");
  }
  // After a failure the flush timer retries, not each event.
  if (_retryDelay == 0) StartUpload();
}

void MerovintEventLogger::BoundStoredPacks() {
  // A limit of zero or less counts as 1, so at least one complete pack is kept.
  const size_t limit = _settings.MaxStoredPacks > 0 ? static_cast<size_t>(_settings.MaxStoredPacks) : 1;
  if (_storage->CompletePacks().size() <= limit) return;
  // A pack of an upload in flight may go too: if that upload succeeds, the endpoint has it anyway.
  const int dropped = _storage->DropOldestBeyond(limit, [](const std::string&) { return true; });
  if (dropped > 0)
    Logg::LogWarning("[MerovintEventLogger] Too many unsent packs: dropped the oldest " + std::to_string(dropped) + " events");
}

// Completing comes first, because StartUpload looks only at complete packs; events from a
// part-filled pack would otherwise stay behind.
void MerovintEventLogger::Flush() {
  _storage->CompleteCurrentPack();
  StartUpload();
}

// True only until the wait runs out. After a failure at second 100 with a delay of 10 it holds at
// 105 but not at 112, while _retryDelay stays at 10 until an upload succeeds; that is why Log
// tests the delay itself.
bool MerovintEventLogger::WaitingToRetry() const {
  return _retryDelay > 0 && engine::Time::realtimeSinceStartup() < _retryAt;
}

void MerovintEventLogger::OnUploadFailed() {
  const double now = engine::Time::realtimeSinceStartup();
  // Uploads that were in flight together fail together: one outage, one step of the wait.
  if (WaitingToRetry()) return;
  // Successive failures wait 10, 20, 40, 80, 160, 320 and then 600 seconds, as 640 is over the
  // ceiling.
  _retryDelay = _retryDelay == 0 ? kFirstRetryDelaySeconds : std::min(_retryDelay * 2, kMaxRetryDelaySeconds);
  _retryAt = now + _retryDelay;
}

void MerovintEventLogger::StartUpload() {
  if (_storage->CompletePacks().empty() || WaitingToRetry()) return;
  // Without an endpoint there is nothing to start: no routine per event.
  if (_settings.Uri.empty()) {
    if (!_warnedNoUri) Logg::LogWarning("[MerovintEventLogger] No event-log endpoint set: packs wait on disk");
    _warnedNoUri = true;
    return;
  }
  engine::StartAppWide([&] { return StartRoutine(UploadTask()); });
}

// Sends one batch. The ids are copied out, because the stored packs can change while the routine
// waits for the answer.
engine::Routine MerovintEventLogger::UploadTask() {
  std::vector<std::string> ids;
  std::string body;
  for (const auto& [id, pack] : _storage->CompletePacks()) {
    if (static_cast<int>(ids.size()) >= _settings.MaxSendingPacksCount) break;
    // Packs already in another request are passed over and do not count towards the batch limit.
    if (_pendingIds.count(id)) continue;
    if (!ids.empty()) body += '\n';
    body += pack->GetContent();
    ids.push_back(id);
  }
  if (ids.empty()) co_return;
  // Marked before the first wait, so a task started meanwhile does not send the same packs. Each
  // way out below takes the marks off again.
  for (const auto& id : ids) _pendingIds.insert(id);
  Console("[MerovintEventLogger] Sending data\n\n" + body + "\n");
  if (body.empty()) {
    for (const auto& id : ids) _pendingIds.erase(id);
    co_return;
  }
  ++_uploadsInFlight;
  auto request = engine::WebRequest::Post(_settings.Uri, body, "");
  request->SetTimeout(_settings.UploadTimeoutSeconds);
  request->SendWebRequest();
  co_await engine::WaitFor(*request);
  --_uploadsInFlight;
  for (const auto& id : ids) _pendingIds.erase(id);
  const int64_t status = request->responseCode();
  // Only an answer that took the packs removes them: a server error, a time-out or a dropped
  // connection keeps them for the next task.
  if (request->result() != engine::WebRequest::Result::ConnectionError && status >= 200 && status < 300) {
    for (const auto& id : ids) _storage->RemovePack(id);
    _retryDelay = 0;
  } else {
    // Called before the message is built, so the text shows the new delay.
    OnUploadFailed();
    if (_settings.AllowConsoleOutput) {
      const std::string error = request->error().empty() ? "HTTP " + std::to_string(status) : request->error();
      Logg::LogError("[MerovintEventLogger] Failed to send data: " + error + "; next try in " +
                     std::to_string(static_cast<int>(_retryDelay)) + " s");
    }
    // Flush completes packs without checking the limit, so it is applied here as well.
    BoundStoredPacks();
  }
}

// Waits before the first flush, so _allowFlush stays false for one whole timeout after creation.
engine::Routine MerovintEventLogger::FlushTimer() {
  for (;;) {
    co_await engine::WaitRealSeconds(_settings.AutoFlushTimeout);
    _allowFlush = true;
    Flush();
  }
}

// Acts on the return to the foreground, not on the pause, and only once the timer has fired.
void MerovintEventLogger::OnPause(bool paused) {
  if (!paused && _allowFlush) Flush();
}

}  // namespace Vorl
