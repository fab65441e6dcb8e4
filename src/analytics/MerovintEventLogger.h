#pragma once
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "analytics/EventStorage.h"
#include "analytics/EventStringifier.h"
#include "analytics/IntOrString.h"
#include "analytics/TimestampProvider.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"

namespace Vorl {

// The app's own event log: each statistics event becomes one JSON line, lines go into packs of
// MaxPackSize kept in memory and in files under "MerovintEventLogger/<Domain>", and complete packs
// are posted, up to MaxSendingPacksCount at a time, to Uri. Packs survive restarts and stay until
// the endpoint has accepted them with a 2xx answer. Main thread only.
class MerovintEventLogger : public engine::Component {
 public:
  struct Settings {
    // Empty: packs wait on disk until SetUri names the endpoint.
    std::string Uri;
    int MaxPackSize = 10;
    int MaxSendingPacksCount = 10;
    int AutoFlushTimeout = 10;  // seconds; 0 switches the flush timer off
    std::string Domain;
    bool AllowConsoleOutput = true;
    // Most complete packs kept while uploads fail; the oldest go first.
    int MaxStoredPacks = 500;
    double UploadTimeoutSeconds = 15;
  };

  MerovintEventLogger() = default;
  explicit MerovintEventLogger(Settings settings) : _settings(std::move(settings)) {}
  ~MerovintEventLogger() override;

  const Settings& settings() const { return _settings; }

  void Log(const std::string& type, const StatisticData& keys, const std::optional<StatisticData>& data);
  // Completes the pending pack (when it holds an event) and starts an upload task.
  void Flush();
  // The endpoint the packs go to (the connection settings' event-log address); empty: packs wait.
  void SetUri(const std::string& uri);
  // Refuses a missing provider (std::invalid_argument naming "provider").
  void SetTimestampProvider(std::shared_ptr<ITimestampProvider> provider);

  EventStorage* storage() { return _storage.get(); }
  const std::set<std::string>& pendingIds() const { return _pendingIds; }
  bool allowFlush() const { return _allowFlush; }
  int uploadsInFlight() const { return _uploadsInFlight; }
  // Seconds an upload waits after the last failure (0 while uploads succeed).
  double retryDelaySeconds() const { return _retryDelay; }

  // After a failed upload the next one waits this long, doubling with each failure up to the
  // ceiling; events do not start uploads meanwhile, the flush timer does once the wait is over.
  static constexpr double kFirstRetryDelaySeconds = 10;
  static constexpr double kMaxRetryDelaySeconds = 600;
  std::string packDirectory() const;

  static constexpr const char* kFolderName = "MerovintEventLogger";
  // The first logger made that still stands, or none: the channels write through it.
  static MerovintEventLogger* First();

 protected:
  void OnCreated() override;
  void OnDestroying() override;

 private:
  void StartUpload();
  bool WaitingToRetry() const;
  void OnUploadFailed();
  void BoundStoredPacks();
  engine::Routine UploadTask();
  engine::Routine FlushTimer();
  void OnPause(bool paused);
  void LogException(const std::exception& e, const char* mark);
  void Console(const std::string& line);

  Settings _settings;
  std::shared_ptr<ITimestampProvider> _timestampProvider;
  IdProvider _idProvider;
  EventStringifier _stringifier;
  std::unique_ptr<EventStorage> _storage;
  std::set<std::string> _pendingIds;
  bool _allowFlush = false;
  int _uploadsInFlight = 0;
  int _pauseToken = 0;
  bool _warnedNoUri = false;
  double _retryDelay = 0;
  double _retryAt = 0;  // real seconds since start-up
};

}  // namespace Vorl
